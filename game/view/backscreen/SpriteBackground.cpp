/*
 * Runs the part of a scene screen that its subclasses share: loading, the tap action, held presses
 * and loot pop-ups. start counts the pictures to wait for, asks for the background and lets the
 * subclass load its own. Each arrival lowers the count through removeLoadFlag, until fFullyLoaded
 * holds. A press on the target set by setupHold starts a repeating call to doAction, which
 * stopHold ends. Callbacks hold the screen weakly, so a late picture or touch finds either a live
 * screen or nothing.
 */
#include "view/backscreen/SpriteBackground.h"

#include "data/Settings.h"
#include "helpers/AutoClicker.h"
#include "helpers/Taps.h"
#include "view/helpers/StageHelper.h"
#include "view/ScreenContext.h"
#include "view/backscreen/KspriteBackground.h"
#include "view/backscreen/SpriteScreenBack.h"
#include "view/effects/LootFloat.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"
#include "platform/input/Touch.h"

SpriteBackground::SpriteBackground(std::shared_ptr<ScreenContext> context, KspriteBackground& kspriteBackground,
                                   PopupFunction functionPopup, double dy)
    : _context(std::move(context)),
      _kspriteBackground(&kspriteBackground),
      _functionPopup(std::move(functionPopup)),
      _dy(dy) {}

void SpriteBackground::start() {
    // Set before anything is requested, because a picture may arrive during the request itself.
    // With one extra picture the count goes 2, 1, 0.
    _cLoadPending = 1 + cLoadExtra();
    std::weak_ptr<SpriteBackground> weakSelf = std::static_pointer_cast<SpriteBackground>(shared_from_this());
    // The newest screen takes the auto clicker over, even before it is shown.
    AutoClicker::addListener([weakSelf](bool fAuto) {
        if (auto self = weakSelf.lock()) self->doAction(fAuto);
    });
    auto arrive = [weakSelf](std::shared_ptr<plat::Sprite> background) {
        auto self = weakSelf.lock();
        if (!self || self->isDisposed()) return;
        // Index 0 keeps the background behind a main picture that came first.
        if (background) self->addChildAt(std::move(background), 0);
        // A null background still counts as arrived, so a failed picture doesn't block the scene
        // swap. Flag and count are up to date before listeners hear "complete".
        self->_fBackgroundComplete = true;
        self->removeLoadFlag();
        self->dispatchEventWith("complete");
    };
    if (backgroundSource) backgroundSource(*_kspriteBackground, std::move(arrive));
    else _kspriteBackground->buildSprite(std::move(arrive));
    buildPictures();
    // Set last: a background that arrives at once still finds the previous screen here.
    current = weakSelf;
}

void SpriteBackground::doAction(bool fAuto) {
    // Only a manual tap switches the auto clicker on; its own ticks and held presses pass fAuto
    // and stop here.
    if (Settings::inst().fAutoClicker && !fAuto && !AutoClicker::fActivated()) AutoClicker::activate();
}

void SpriteBackground::cleanup(bool, bool) {
    stopHold();
    _subHoldTarget.reset();
}

void SpriteBackground::setupHold(const std::shared_ptr<plat::DisplayObject>& target) {
    if (!fHoldRepeats || !target) return;
    std::weak_ptr<SpriteBackground> weakSelf = std::static_pointer_cast<SpriteBackground>(shared_from_this());
    std::weak_ptr<plat::DisplayObject> weakTarget = target;
    _subHoldTarget = plat::ScopedListener(*target, plat::events::kTouch, [weakSelf, weakTarget](plat::Event& e) {
        auto self = weakSelf.lock();
        auto held = weakTarget.lock();
        if (self && held) self->onHoldTouch(e, *held);
    });
    // A target that leaves the stage mid-press would otherwise go on being tapped.
    _subHoldLeave = plat::ScopedListener(*target, plat::events::kRemovedFromStage, [weakSelf](plat::Event&) {
        if (auto self = weakSelf.lock()) self->stopHold();
    });
}

void SpriteBackground::onHoldTouch(plat::Event& e, plat::DisplayObject& target) {
    const auto& touch = static_cast<plat::TouchEvent&>(e);
    plat::Juggler* juggler = _context->juggler();
    // The _callHold check keeps a second finger from starting a second repeat.
    if (touch.getTouch(target, plat::TouchPhase::Began) && juggler && !_callHold) {
        std::weak_ptr<SpriteBackground> weakSelf = std::static_pointer_cast<SpriteBackground>(shared_from_this());
        _callHold = juggler->repeatCall(secondsHoldRepeat, [weakSelf] {
            if (auto self = weakSelf.lock()) self->doAction(true);
        });
    }
    // The press may end off the target, so its end is watched for on the whole stage.
    plat::Stage* stage = target.stage();
    // One stage listener serves the whole hold; later touches on the target return here.
    if (!stage || _subHoldStage.isActive()) return;
    std::weak_ptr<SpriteBackground> weakSelf = std::static_pointer_cast<SpriteBackground>(shared_from_this());
    _subHoldStage = plat::ScopedListener(*stage, plat::events::kTouch, [weakSelf](plat::Event& stageEvent) {
        auto self = weakSelf.lock();
        if (self && static_cast<plat::TouchEvent&>(stageEvent).phase() == plat::TouchPhase::Ended) self->stopHold();
    });
}

void SpriteBackground::stopHold() {
    // Harmless without a hold, so cleanup and the listeners may call it at any time.
    if (_callHold) _callHold->cancel();
    _callHold.reset();
    _subHoldStage.reset();
}

void SpriteBackground::addBuildingSprite(const std::shared_ptr<plat::DisplayObject>& spriteDone) {
    spriteDone->setX(StageHelper::stageWidth() / 2 - spriteDone->width() / 2);
    spriteDone->setY(StageHelper::stageHeight() * 0.83 - spriteDone->height() + _dy);
    addChild(spriteDone);
    removeLoadFlag();
}

void SpriteBackground::removeLoadFlag() {
    // Stops at zero: fFullyLoaded tests for exactly 0, so a surplus arrival going to -1 would
    // leave the screen loading for good.
    if (_cLoadPending > 0) --_cLoadPending;
}

void SpriteBackground::popupLoot(const TapResult& tap,
                                 const std::shared_ptr<plat::DisplayObjectContainer>& picture) const {
    if (!tap.loot || !_functionPopup) return;
    // Held weakly, as the icon may come after the picture has gone; it is then dropped.
    std::weak_ptr<plat::DisplayObjectContainer> weakPicture = picture;
    LootFloat::show(*tap.loot, tap.cRepeatFloatTween, [weakPicture](std::shared_ptr<plat::DisplayObject> dob) {
        if (auto tapped = weakPicture.lock()) SpriteScreenBack::inst()->popupDob(dob, tapped.get());
    });
}
