/*
 * Loads the strip's atlases, then lays out the level bar, the workers and coins box and the Stones
 * button from left to right. create() returns the strip before it is built; the loader's callback
 * runs build(), which places the parts, fits them to the stage and only then lets the work-level
 * and gem bars join. The constructor publishes the store in the static assetman, which the level
 * bar reads when build() makes it. Later changes of the level system arrive through the
 * dispatcher.
 */
#include "view/topbar/SpriteTopbar.h"

#include <cmath>

#include "assets/AssetBlock.h"
#include "assets/AssetBlockStones.h"
#include "helpers/Tutorial.h"
#include "view/TutorialArrow.h"
#include "assets/AssetScale.h"
#include "assets/AssetStore.h"
#include "assets/PictureLoader.h"
#include "data/Player.h"
#include "data/stones/Kstone.h"
#include "view/helpers/ButtonTouchExtendable.h"
#include "helpers/ClickHelper.h"
#include "helpers/Dispatcher.h"
#include "helpers/HubEvent.h"
#include "helpers/PlatHelper.h"
#include "view/helpers/StageHelper.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "view/SpriteGembar.h"
#include "view/topbar/SpriteLevelbar.h"
#include "view/topbar/SpriteWorkerCoins.h"
#include "view/topbar/SpriteWorkerbar.h"

namespace {

double s() { return AssetScale::scale(); }

}  // namespace

// Callers build images straight from the result, so a missing atlas or name falls through to the
// next source instead of giving null.
std::shared_ptr<plat::Texture> SpriteTopbar::texture(AssetStore& store, const std::string& name, const std::string& atlas) {
    if (auto textureAtlas = store.getTextureAtlas(atlas))
        if (auto found = textureAtlas->getTexture(name)) return found;
    if (auto single = store.getTexture(name)) return single;
    return PictureLoader::placeholderTexture();
}

SpriteTopbar::SpriteTopbar() : _assetman(std::make_unique<AssetStore>()) { assetman = _assetman.get(); }

// A newer strip may already have published its own store; the pointer is cleared only if it still
// refers to this one.
SpriteTopbar::~SpriteTopbar() {
    if (assetman == _assetman.get()) assetman = nullptr;
}

std::shared_ptr<SpriteTopbar> SpriteTopbar::create(std::function<void()> callbackLoad,
                                                   std::function<void()> callbackStoneClick) {
    auto bar = std::make_shared<SpriteTopbar>();
    std::weak_ptr<SpriteTopbar> weak = bar;
    const std::string folder = AssetBlock::getFolder("ui", AssetScale::Large);
    const std::string folderXml = AssetBlock::getFolderXML("ui");
    // A picture and its XML share one key, the atlas name that texture() looks up.
    PictureLoader::Files files{{folder + "top_ui.png", "top_ui"},
                               {folder + "numbers_level.png", "numbers_level"},
                               {folderXml + "top_ui.xml", "top_ui"},
                               {folderXml + "numbers_level.xml", "numbers_level"}};
    // The weak pointer keeps a pending load from holding on to a dropped strip; in that case
    // callbackLoad is not called either. build() comes first so that callbackLoad finds the level
    // bar, coins box and button in place.
    auto loaded = [weak, callbackLoad = std::move(callbackLoad), callbackStoneClick = std::move(callbackStoneClick)] {
        auto self = weak.lock();
        if (!self) return;
        self->build(callbackStoneClick);
        if (callbackLoad) callbackLoad();
    };
    PictureLoader::load(*bar->_assetman, std::move(files), std::move(loaded));
    return bar;
}

// Needs both atlases loaded and ClickHelper::Game set, since the level bar is made from it.
void SpriteTopbar::build(const std::function<void()>& callbackStoneClick) {
    _spriteBars = std::make_shared<plat::Sprite>();
    addChild(_spriteBars);
    _spriteLevelbar = std::make_shared<SpriteLevelbar>(*ClickHelper::Game);
    _spriteLevelbar->setName("levelbar");
    _spriteLevelbar->setPosition(20 / s(), 24 / s());
    _spriteBars->addChild(_spriteLevelbar);
    // The work-level bar's place, under the level bar (once the stamina bar's).
    _xSlot = 20 / s();
    // At asset scale 1 a level bar 100 high at y = 24 puts the slot at 24 + 108 = 132.
    _ySlot = std::floor(_spriteLevelbar->y() + 1.08 * _spriteLevelbar->height());

    // Stamina is out of play, so the stamina bar that would stand in the slot is never made.
    double dx = std::floor(_spriteBars->width() + 30 / s());
    // The bars shrink later in addGembar(), so the box moves left to follow: 430 becomes 344.
    if (PlatHelper::fUnderground()) dx = std::floor(0.8 * dx);
    _spriteWorkerCoins = std::make_shared<SpriteWorkerCoins>(*_assetman);
    _spriteWorkerCoins->setName("workers_coins");
    _spriteWorkerCoins->setPosition(dx, 10 / s());
    addChild(_spriteWorkerCoins);

    _buttonStones = std::make_shared<ButtonTouchExtendable>(texture(*_assetman, "Button_Stones"));
    _buttonStones->setName("stones");
    _buttonStones->setPosition(_spriteWorkerCoins->x() + 1.03 * _spriteWorkerCoins->width(), 30 / s());
    _buttonStones->addEventListener(plat::events::kTriggered, [callbackStoneClick](plat::Event&) {
        if (callbackStoneClick) callbackStoneClick();
    });
    addChild(_buttonStones);
    // The first game's power stone is found on a mine, then used from here.
    std::weak_ptr<plat::DisplayObject> weakStones = _buttonStones;
    // The listener may outlast the strip, hence the weak pointer. The button is made visible and
    // tappable before the arrow points at it.
    Tutorial::addEventListenerStepComplete(TutStep::FindPower, [weakStones] {
        auto stones = weakStones.lock();
        if (!stones) return;
        stones->setAlpha(1);
        stones->setTouchable(true);
        TutorialArrow::point(stones, "bottom", TutStep::ClickStoneButton2);
    });

    // This first fit measures the strip before the work-level and gem bars join, so they have no
    // part in its scale.
    fitToStage(StageHelper::stageWidth());
    followLevelSystem();
    // The event reports later changes only, which is why followLevelSystem() is also called
    // directly above.
    _listenLevelSystem = Dispatcher::listen(hub::newLevelSystem, [this] { followLevelSystem(); });
    if (PlatHelper::fUnderground()) addGembar();
}

// Called after followLevelSystem(), so that a work-level bar is already there to be placed under,
// even if the picture arrives at once.
void SpriteTopbar::addGembar() {
    _spriteBars->setScale(0.66);
    std::weak_ptr<SpriteTopbar> weak = std::static_pointer_cast<SpriteTopbar>(shared_from_this());
    AssetBlockStones::inst().getImage(
        KstoneOther::Gem.iasset(), AssetScale::Medium, false, [weak](std::shared_ptr<plat::Image> imageGem) {
            auto self = weak.lock();
            if (!self || self->isDisposed() || !imageGem || self->_spriteGembar) return;
            self->_spriteGembar = std::make_shared<SpriteGembar>(*self->_assetman, imageGem);
            self->_spriteGembar->setName("gembar");
            // With the work-level bar at (20, 132), 80 high and asset scale 1, the gem bar goes to
            // (0, 220).
            if (const auto& workerbar = self->_spriteWorkerbar)
                self->_spriteGembar->setPosition(workerbar->x() - 20 / s(),
                                                 workerbar->y() + workerbar->height() + 8 / s());
            else self->_spriteGembar->setPosition(self->_xSlot, self->_ySlot);
            self->_spriteBars->addChild(self->_spriteGembar);
        });
}

// Scale and x are reset first, so repeated calls measure the natural width and do not build on
// each other. Natural width 1000 on a stage of 800 gives scaleX 0.784 and scaleY 0.892. On 1200
// the scale of 1.176 is cut to 1.1, and at asset scale 1 x = 600 - 550 - 20 = 30. Between 1 and
// 1.1 the height stays as drawn.
void SpriteTopbar::fitToStage(double dxStage) {
    setScale(1);
    setX(0);
    const double dxNatural = width();
    // A strip not yet built has no width to divide by.
    if (dxNatural <= 0) return;
    const double scale = 0.98 * dxStage / dxNatural;
    if (scale > 1.1) {
        setScaleX(1.1);
        setX(dxStage / 2 - width() / 2 - 20 / s());
        return;
    }
    setScaleX(scale);
    if (scale < 1) setScaleY(1 - (1 - scale) / 2);
}

// Can be called repeatedly: an existing bar is kept and not added twice. Under the new system the
// pointer is cleared too, so a return to the old one makes a fresh bar.
void SpriteTopbar::followLevelSystem() {
    if (Player::inst().fNewLevelSystem) {
        if (_spriteWorkerbar) _spriteWorkerbar->removeFromParent(true);
        _spriteWorkerbar.reset();
        return;
    }
    if (!_spriteWorkerbar) {
        _spriteWorkerbar = SpriteWorkerbar::create(*_assetman);
        _spriteWorkerbar->setName("workerbar");
        _spriteWorkerbar->setPosition(_xSlot, _ySlot);
    }
    if (_spriteWorkerbar->parent() != _spriteBars.get()) _spriteBars->addChild(_spriteWorkerbar);
}
