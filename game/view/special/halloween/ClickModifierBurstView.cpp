/*
 * Shows the modifier's burst: a tick may drop a piece, a collected piece is counted and flown to
 * the meter, and its landing starts the bonus if the count is complete. The counts and the bonus
 * state belong to the modifier, whose events drive the redraws; this view holds only the display
 * and its timers. The layer marks a standing set-up, and everything reached from the callbacks
 * relies on the meter made with it.
 */
#include "view/special/halloween/ClickModifierBurstView.h"

#include <algorithm>
#include <optional>

#include "assets/AssetStore.h"
#include "assets/PictureLoader.h"
#include "helpers/TimerGlobalSeconds.h"
#include "platform/display/Animatable.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Juggler.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"
#include "platform/display/Transitions.h"
#include "platform/display/Tween.h"
#include "special/halloween/ClickModifierBurst.h"
#include "view/ScreenContext.h"
#include "view/ScreenMan.h"
#include "view/bottombar/SpriteBottomBar.h"
#include "view/helpers/StageHelper.h"
#include "view/special/SpriteUISpecial.h"
#include "view/special/halloween/SpriteBurstMeter.h"
#include "view/special/halloween/SpriteBurstPiece.h"

// Empties the meter's colour gun once a frame while the bonus shows.
class ClickModifierBurstView::DrainClock : public plat::Animatable {
public:
    explicit DrainClock(ClickModifierBurstView& view) : _view(view) {}
    void advanceTime(double /*seconds*/) override {
        // Reads the same juggler clock that startBonus hands to the modifier, so the fraction left
        // is measured on one time line.
        if (!_fStopped && _view._meter) _view._meter->drain(_view._clickmod.fractionBonusLeft(_view._scene.juggler.elapsedTime()));
    }
    bool isFinished() const override { return _fStopped; }
    void stop() { _fStopped = true; }

private:
    ClickModifierBurstView& _view;
    bool _fStopped = false;
};

namespace {

// The height of the event HUD's bottom bar, 0 without one.
double heightBottomBar() {
    const auto context = ScreenMan::current ? ScreenMan::current->context() : nullptr;
    const SpriteUISpecial* hud = context ? context->hudSpecial.get() : nullptr;
    return hud && hud->spriteBottomBar() ? hud->spriteBottomBar()->height() : 0;
}

}  // namespace

ClickModifierBurstView::ClickModifierBurstView(ClickModifierBurst& clickmod, const ClickModifierScene& scene)
    : _clickmod(clickmod), _scene(scene) {}

ClickModifierBurstView::~ClickModifierBurstView() { destroy(); }

void ClickModifierBurstView::setup(plat::DisplayObjectContainer& screen,
                                   std::shared_ptr<plat::DisplayObjectContainer> /*touchArea*/) {
    destroy();
    _textureGun = _scene.assetmanUI.getTexture("gun");
    // The meter and the slices need a texture to work from, so a missing picture gets the
    // placeholder.
    if (!_textureGun) _textureGun = PictureLoader::placeholderTexture();
    _layer = std::make_shared<plat::Sprite>();
    _layer->setName("burst");
    screen.addChild(_layer);
    _meter = SpriteBurstMeter::create(_textureGun, StageHelper::stageWidth(), StageHelper::stageHeight(), heightBottomBar());
    _layer->addChild(_meter);
    _subTimer = TimerGlobalSeconds::addEventListener([this] { onTick(); });
    _subChange = plat::ScopedListener(_clickmod.events(), plat::events::kChange, [this](plat::Event&) { onChange(); });
    _subNeed = plat::ScopedListener(_clickmod.events(), ClickModifierBurst::kNeedShown, [this](plat::Event&) { onNeedShown(); });
    redrawMeter();
    // A complete count without a bonus can be met here: a piece is counted when tapped, but the
    // bonus waits for its landing, which destroy() may have cut off.
    if (_clickmod.fBonus() || _clickmod.fComplete()) startBonus();
}

void ClickModifierBurstView::destroy() {
    // A second call, such as the destructor's after an explicit destroy(), ends here.
    if (!_layer) return;
    _subTimer.reset();
    _subChange.reset();
    _subNeed.reset();
    stopBonusShown();
    // Only the falling piece is reported lost; those in flight have been counted already and just
    // leave the screen.
    if (_piece) {
        _piece->stop();
        _clickmod.onPieceLost();
        _piece.reset();
    }
    // The tweens' callbacks hold this view, so they must go before the pieces do.
    for (const auto& piece : _rgpieceFlying) _scene.juggler.removeTweens(piece.get());
    _rgpieceFlying.clear();
    _rgpieceLaid.clear();
    _layer->removeFromParent(true);
    _layer.reset();
    _meter.reset();
}

void ClickModifierBurstView::onTick() {
    const std::optional<BurstPieceDrop> drop = _clickmod.rollPiece(_scene.random);
    if (!drop) return;
    // Cuts an upright strip out of the gun: at a width of 300 in 3 slices, slice 2 starts at 200
    // and is 100 wide.
    const double widthSlice = _textureGun->width() / drop->cSlice;
    const plat::Rect region{widthSlice * drop->iSlice, 0, widthSlice, _textureGun->height()};
    _piece = SpriteBurstPiece::create(plat::Texture::subTexture(_textureGun, region),
                                      drop->fx * StageHelper::stageWidth(), StageHelper::stageHeight(), _scene.juggler,
                                      [this](bool fCollected) { onPieceDone(fCollected); });
    _layer->addChild(_piece);
}

void ClickModifierBurstView::onPieceDone(bool fCollected) {
    // The local pointer keeps the piece alive while its own callback runs, and _piece is empty
    // before the modifier hears of it.
    std::shared_ptr<SpriteBurstPiece> piece = std::move(_piece);
    _piece.reset();
    if (!fCollected) {
        _clickmod.onPieceLost();
        // Taken away after the frame that moved it: the frame clock is still on it.
        _scene.juggler.delayCall(0, [piece] { piece->removeFromParent(true); });
        return;
    }
    // Counted before the flight, because flyToMeter takes the slot from the new count.
    _clickmod.addPieceCollected();
    flyToMeter(std::move(piece));
}

void ClickModifierBurstView::flyToMeter(std::shared_ptr<SpriteBurstPiece> piece) {
    const plat::Rect gun = _meter->rectGun();
    const double widthSlot = gun.width / std::max(1, _clickmod.cPieceNeeded());
    // The middle of the slot, counted from 1: with the gun at x 100, 300 wide and 3 pieces needed,
    // the second piece flies to 100 + 100 + 50 = 250. The lower bound of 1 above avoids dividing
    // by zero.
    const double x = gun.x + widthSlot * (_clickmod.cPieceCurrent() - 1) + widthSlot / 2;
    const double y = gun.y + gun.height / 2;
    _rgpieceFlying.push_back(piece);
    _scene.juggler.tween(piece, secondsFlight,
                         {{plat::TweenProperty::X, x}, {plat::TweenProperty::Y, y}, {plat::TweenProperty::Rotation, 0}},
                         {.transition = plat::transitions::easeInOut, .onComplete = [this, weak = std::weak_ptr(piece)] {
                              if (auto landed = weak.lock()) onLanded(landed);
                          }});
}

void ClickModifierBurstView::onLanded(const std::shared_ptr<SpriteBurstPiece>& piece) {
    const auto it = std::find(_rgpieceFlying.begin(), _rgpieceFlying.end(), piece);
    // A piece no longer listed as flying is left alone.
    if (it == _rgpieceFlying.end()) return;
    _rgpieceFlying.erase(it);
    _rgpieceLaid.push_back(piece);
    if (_clickmod.fComplete()) startBonus();
}

void ClickModifierBurstView::onChange() {
    // A running bonus owns the meter, so changes are passed over. Once it is over, the first
    // change with the bonus still on show ends the display; otherwise only the label follows the
    // count, as the gun is redrawn elsewhere.
    if (_clickmod.fBonus()) return;
    if (fBonusShown()) {
        endBonusShown();
        return;
    }
    _meter->showLabelCount(_clickmod.cPieceCurrent(), _clickmod.cPieceNeeded());
}

void ClickModifierBurstView::onNeedShown() {
    if (_clickmod.fBonus()) return;
    redrawMeter();
    if (_clickmod.fComplete()) startBonus();
}

void ClickModifierBurstView::redrawMeter() {
    // The laid pieces lie over the meter, so they go when the gun is drawn with the current count.
    clearLaid();
    _meter->showCount(_clickmod.cPieceCurrent(), _clickmod.cPieceNeeded());
}

void ClickModifierBurstView::startBonus() {
    _clickmod.startBonus(_scene.juggler.elapsedTime());
    // The beat and the clock below are made only if absent, so repeated starts leave one of each.
    // The beat also serves as the mark that the bonus is shown.
    if (!_beat) _beat = _scene.juggler.repeatCall(secondsBeat, [this] { _clickmod.onBonusBeat(); });
    clearLaid();
    _meter->showBonus(_clickmod.multiplierBonus());
    if (!_drain) {
        _drain = std::make_shared<DrainClock>(*this);
        _scene.juggler.add(_drain);
    }
    // Sets the gun to the time really left at once, without waiting for the next frame.
    _drain->advanceTime(0);
}

void ClickModifierBurstView::endBonusShown() {
    // The clock stops first, so it cannot drain the gun after the count is drawn again.
    stopBonusShown();
    redrawMeter();
}

void ClickModifierBurstView::stopBonusShown() {
    if (_drain) {
        _drain->stop();
        _scene.juggler.remove(_drain.get());
        _drain.reset();
    }
    if (_beat) {
        _beat->cancel();
        _beat.reset();
    }
}

void ClickModifierBurstView::clearLaid() {
    for (const auto& piece : _rgpieceLaid) piece->removeFromParent(true);
    _rgpieceLaid.clear();
}
