/*
 * On each timer tick asks the modifier for a target and places it at a fraction of the touch
 * area's bounds, measured at set-up. The timer subscription is what marks the view as set up, and
 * the area is held weakly, so ticks after it has gone do nothing.
 */
#include "view/special/halloween/ClickModifierCriticalView.h"

#include "assets/AssetStore.h"
#include "helpers/TimerGlobalSeconds.h"
#include "platform/display/DisplayObjectContainer.h"
#include "special/halloween/ClickModifierCritical.h"
#include "view/special/halloween/SpriteCrit.h"

ClickModifierCriticalView::ClickModifierCriticalView(ClickModifierCritical& clickmod, const ClickModifierScene& scene)
    : _clickmod(clickmod), _scene(scene) {}

ClickModifierCriticalView::~ClickModifierCriticalView() { destroy(); }

void ClickModifierCriticalView::setup(plat::DisplayObjectContainer& /*screen*/,
                                      std::shared_ptr<plat::DisplayObjectContainer> touchArea) {
    // Taken now: the targets and their bursts widen the area's bounds later.
    _boundsArea = touchArea->getBounds(touchArea.get());
    _touchArea = touchArea;
    _subTimer = TimerGlobalSeconds::addEventListener([this] { onTick(); });
}

void ClickModifierCriticalView::destroy() {
    _subTimer.reset();
    _touchArea.reset();
}

void ClickModifierCriticalView::onTick() {
    const auto touchArea = _touchArea.lock();
    if (!touchArea) return;
    const std::optional<CriticalTarget> target = _clickmod.rollTarget(_scene.random);
    if (!target) return;
    // The callback captures the modifier and not this view, since a target may outlive the view;
    // the modifier must outlive its targets.
    ClickModifierCritical& clickmod = _clickmod;
    auto crit = SpriteCrit::create(touchArea, target->secondsLife, [&clickmod](TapPoint point) { clickmod.onTargetHit(point); },
                                   _scene.assetmanUI.getTexture("target"), _scene.juggler);
    // With bounds from x 10 and 200 wide, a fraction of 0.25 gives x 60.
    crit->setPosition(_boundsArea.x + _boundsArea.width * target->fx, _boundsArea.y + _boundsArea.height * target->fy);
    touchArea->addChild(crit);
}
