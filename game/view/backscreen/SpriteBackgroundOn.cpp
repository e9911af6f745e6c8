/*
 * Lights a scene's main picture while work goes on. A subclass supplies the main picture and asks
 * for its lit copy, which arrives through a callback and is kept at alpha 0. From then on
 * addOnSprite fades the copy in if it is dark and restarts a countdown, and darken fades it out
 * when the countdown ends. The picture set and level are stored together with the copy, so that
 * pausing particles and handing back the texture concern the level that was lit.
 */
#include "view/backscreen/SpriteBackgroundOn.h"

#include <algorithm>
#include <utility>

#include "assets/AssetBlock.h"
#include "assets/AssetScale.h"
#include "view/ScreenContext.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Tween.h"

SpriteBackgroundOn::SpriteBackgroundOn(std::shared_ptr<ScreenContext> context, KspriteBackground& kspriteBackground,
                                       PopupFunction functionPopup, double dy)
    : SpriteBackground(std::move(context), kspriteBackground, std::move(functionPopup), dy) {}

// Touches go off before the request because the picture may arrive at once; in the other order the
// callback's setTouchable(true) would be undone and the screen would stay untouchable. The scene
// must already be owned by a shared_ptr, so this cannot run in a constructor.
void SpriteBackgroundOn::loadSpriteOn(AssetBlock& assetblock, int level, int iPlus) {
    setTouchable(false);
    std::weak_ptr<SpriteBackgroundOn> weakSelf = std::static_pointer_cast<SpriteBackgroundOn>(shared_from_this());
    getSpriteOn(assetblock, level, iPlus, [weakSelf, &assetblock, level](std::shared_ptr<plat::DisplayObject> on) {
        auto self = weakSelf.lock();
        if (!self || self->isDisposed()) return;
        self->setSpriteOn(self->_spriteFull, std::move(on), assetblock, level);
        self->setTouchable(true);
        self->removeLoadFlag();
    });
}

void SpriteBackgroundOn::getSpriteOn(AssetBlock& assetblock, int level, int iPlus, PictureCallback callback) {
    if (pictureSourceOn) {
        pictureSourceOn(assetblock, level, std::move(callback));
        return;
    }
    assetblock.getImage(level, AssetScale::Large, true,
                        [callback = std::move(callback)](std::shared_ptr<plat::Image> image) { callback(std::move(image)); },
                        iPlus);
}

void SpriteBackgroundOn::setSpriteOn(std::shared_ptr<plat::DisplayObjectContainer> spriteFull,
                                     std::shared_ptr<plat::DisplayObject> spriteOn, AssetBlock& assetblock, int level) {
    // The old copy goes first, while _assetblockOn and _levelOn still name its level, since
    // removeSpriteOn pauses the particles through them.
    removeSpriteOn();
    _spriteFull = std::move(spriteFull);
    _spriteOn = std::move(spriteOn);
    _assetblockOn = &assetblock;
    _levelOn = level;
    if (!_spriteOn) return;
    _spriteOn->setAlpha(0);
    _spriteOn->setTouchable(false);
    if (!_spriteFull) return;
    assetblock.addFlagAnimation(_spriteFull, level, AssetScale::Large);
    assetblock.addParticleEffects(_spriteFull, level, AssetScale::Large);
    assetblock.pauseParticles(level);
}

void SpriteBackgroundOn::removeSpriteOn() {
    if (_fLit && _assetblockOn) _assetblockOn->pauseParticles(_levelOn);
    if (_tweenFade) _tweenFade->cancel();
    _tweenFade.reset();
    if (_spriteOn) _spriteOn->removeFromParent();
    _spriteOn.reset();
    _fLit = false;
}

void SpriteBackgroundOn::addOnSprite(double secondTween) {
    // The countdown restarts even when the picture is already lit: work at 0 s and again at 1.5 s
    // darkens it at 3.5 s, not at 2 s.
    if (_callOff) _callOff->cancel();
    std::weak_ptr<SpriteBackgroundOn> weakSelf = std::static_pointer_cast<SpriteBackgroundOn>(shared_from_this());
    if (plat::Juggler* j = context()->juggler()) {
        _callOff = j->delayCall(secondsLit, [weakSelf] {
            if (auto self = weakSelf.lock()) self->darken();
        });
    }
    // Work that comes while it goes dark lights it again at once, rather than being lost.
    if (_fLit || !_spriteOn || !_spriteFull) return;
    _fLit = true;
    // Index 1 lies just above the plain picture at 0; an empty container gives min(1, 0) = 0. The
    // copy stays a child after fading out, hence the parent check.
    if (!_spriteOn->parent()) _spriteFull->addChildAt(_spriteOn, std::min(1, _spriteFull->numChildren()));
    fadeTo(1, secondTween);
    _assetblockOn->startParticles(_levelOn);
}

void SpriteBackgroundOn::darken() {
    _callOff.reset();
    if (!_fLit || !_spriteOn) return;
    _fLit = false;
    fadeTo(0, secondsFadeOut);
    _assetblockOn->pauseParticles(_levelOn);
}

// Replaces a running fade and goes on from the alpha reached so far. Callers check _spriteOn
// first, as it is used here unguarded.
void SpriteBackgroundOn::fadeTo(double alpha, double seconds) {
    if (_tweenFade) _tweenFade->cancel();
    _tweenFade.reset();
    plat::Juggler* j = context()->juggler();
    if (!j || seconds <= 0) {
        _spriteOn->setAlpha(alpha);
        return;
    }
    _tweenFade = std::make_shared<plat::Tween>(_spriteOn, seconds);
    _tweenFade->fadeTo(alpha);
    j->add(_tweenFade);
}

void SpriteBackgroundOn::cleanup(bool fDisposeBackground, bool fDisposeAssets) {
    if (_callOff) _callOff->cancel();
    _callOff.reset();
    if (_tweenFade) _tweenFade->cancel();
    _tweenFade.reset();
    if (fDisposeAssets && _assetblockOn) _assetblockOn->disposeTexture(_levelOn, AssetScale::Large, true);
    SpriteBackground::cleanup(fDisposeBackground, fDisposeAssets);
}
