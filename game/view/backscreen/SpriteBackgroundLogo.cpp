/*
 * Puts a logo on the home scene and lets it swing up and down. buildPictures picks the source: the
 * running event's pictures, polled until they hold a logo, else logoSource, else the logo file.
 * Each route ends in placeLogo, which adds the image, starts the Bob and lifts the loading flag.
 * Bob sits on the juggler with a plain pointer to the screen, so stop must cut that pointer before
 * the screen is destroyed.
 */
#include "view/backscreen/SpriteBackgroundLogo.h"

#include <cmath>

#include "assets/AssetBlock.h"
#include "assets/AssetHost.h"
#include "assets/AssetScale.h"
#include "assets/AssetStore.h"
#include "assets/PictureLoader.h"
#include "data/Kgame.h"
#include "view/helpers/StageHelper.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Texture.h"
#include "special/Kspecialevent.h"
#include "view/backscreen/KspriteBackground.h"

SpriteBackgroundLogo::SpriteBackgroundLogo(std::shared_ptr<ScreenContext> context, KspriteBackground& kbackground, double dyLogo)
    : SpriteBackground(std::move(context), kbackground, nullptr), _dyLogo(dyLogo) {}

// The juggler shares ownership of the Bob and may hold it longer than the screen lives, so its
// pointer is cleared here even if dispose was never called.
SpriteBackgroundLogo::~SpriteBackgroundLogo() { stop(); }

// On a stage 1000 high with _dyLogo at 50 this gives 350. Bob asks for it at each step, so a
// changed stage height is picked up at once.
double SpriteBackgroundLogo::yBase() const { return 0.3 * StageHelper::stageHeight() + _dyLogo; }

void SpriteBackgroundLogo::buildPictures() {
    const Kspecialevent* event = Kspecialevent::current;
    if (event && event->fHasLogo) {
        waitForEventLogo();
    } else if (logoSource) {
        std::weak_ptr<SpriteBackground> weakSelf = std::static_pointer_cast<SpriteBackground>(shared_from_this());
        logoSource([weakSelf](std::shared_ptr<plat::Texture> texture) {
            auto self = std::static_pointer_cast<SpriteBackgroundLogo>(weakSelf.lock());
            if (self && !self->isDisposed()) self->placeLogo(std::move(texture));
        });
    } else {
        loadLogoFile();
    }
}

// Looks for the event's logo and, if neither name is there, schedules itself again after
// secondsRetryEventLogo. The event is read afresh at each try, and the chain ends when the screen
// is gone or disposed.
void SpriteBackgroundLogo::waitForEventLogo() {
    const Kspecialevent* event = Kspecialevent::current;
    AssetStore* store = event ? event->assetmanUI : nullptr;
    const bool fStandaloneLogo = Kgame::fStandalone() && Kgame::kgameCurrent() != &Kgame::Easter;
    if (store && (store->getTexture("logo") || store->getTexture("logoStandalone"))) {
        // A standalone game other than Easter prefers logoStandalone and falls back to logo; the
        // others go straight to logo.
        auto texture = fStandaloneLogo ? store->getTexture("logoStandalone") : nullptr;
        placeLogo(texture ? texture : store->getTexture("logo"));
        return;
    }
    plat::Juggler* juggler = AssetHost::juggler();
    if (!juggler) return;
    std::weak_ptr<SpriteBackground> weakSelf = std::static_pointer_cast<SpriteBackground>(shared_from_this());
    _callRetry = juggler->delayCall(secondsRetryEventLogo, [weakSelf] {
        if (auto self = std::static_pointer_cast<SpriteBackgroundLogo>(weakSelf.lock()); self && !self->isDisposed())
            self->waitForEventLogo();
    });
}

void SpriteBackgroundLogo::loadLogoFile() {
    _assetman = std::make_unique<AssetStore>();
    std::weak_ptr<SpriteBackground> weakSelf = std::static_pointer_cast<SpriteBackground>(shared_from_this());
    // The callback tests the screen as well as the store, since the file may arrive after the
    // player has moved on.
    PictureLoader::load(*_assetman, {{AssetBlock::getFolder("ui", AssetScale::Large) + "logo.png", "logo"}}, [weakSelf] {
        auto screen = std::static_pointer_cast<SpriteBackgroundLogo>(weakSelf.lock());
        if (screen && !screen->isDisposed() && screen->_assetman) screen->placeLogo(screen->_assetman->getTexture("logo"));
    });
}

// The logo is centred by its width: 600 wide on a stage of 1000 puts x at 200. The loading flag is
// removed last, when the image is already in place.
void SpriteBackgroundLogo::placeLogo(std::shared_ptr<plat::Texture> texture) {
    // The missing-file rule leaves a placeholder under the name, so this only guards a store
    // emptied under us.
    if (!texture) texture = PictureLoader::placeholderTexture();
    _imageLogo = std::make_shared<plat::Image>(std::move(texture));
    _imageLogo->setPosition((StageHelper::stageWidth() - _imageLogo->width()) / 2, yBase());
    addChild(_imageLogo);
    _bob = std::make_shared<Bob>(*this);
    if (plat::Juggler* juggler = AssetHost::juggler()) juggler->add(_bob);
    // The plain this is enough here, because the listener is a member and ends with the screen.
    _subRemoved = plat::ScopedListener(*this, plat::events::kRemovedFromStage, [this](plat::Event&) { stop(); });
    removeLoadFlag();
}

// Runs on removal from the stage, on dispose and in the destructor, so it must bear being called
// several times. Stopping the Bob makes isFinished true, which lets the juggler drop it.
void SpriteBackgroundLogo::stop() {
    if (_bob) _bob->stop();
    _bob.reset();
    if (_callRetry) _callRetry->cancel();
    if (_assetman) _assetman->purge();
}

void SpriteBackgroundLogo::dispose() {
    stop();
    SpriteBackground::dispose();
}

// The phase _t grows by one radian a second and starts at 0, so the logo sets out from its middle.
// At a scale of 2 the swing is 40 / 2 = 20 to either side of yBase.
void SpriteBackgroundLogo::Bob::advanceTime(double seconds) {
    if (!_screen || !_screen->_imageLogo) return;
    _screen->_t += seconds;
    _screen->_imageLogo->setY(_screen->yBase() + std::sin(_screen->_t) * dyBob / AssetScale::scale());
}
