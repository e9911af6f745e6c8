/*
 * Hangs an arrow and a touch listener on the building's picture when the base scene hands it over
 * through setupHold; the tap then goes through the screen context to the Halloween screen manager.
 */
#include "view/special/halloween/SpriteBackgroundPortal.h"

#include <numbers>
#include <utility>

#include "platform/display/Image.h"
#include "platform/input/Touch.h"
#include "special/halloween/KmonsterSolo.h"
#include "view/ScreenContext.h"
#include "view/helpers/DisplayH.h"
#include "view/special/halloween/ScreenManHalloween.h"

SpriteBackgroundPortal::SpriteBackgroundPortal(std::shared_ptr<ScreenContext> context, Building& portal,
                                               PopupFunction functionPopup, double dy)
    : SpriteBackgroundBuildFinished(std::move(context), portal, std::move(functionPopup), dy) {}

void SpriteBackgroundPortal::setupHold(const std::shared_ptr<plat::DisplayObject>& target) {
    SpriteBackgroundBuildFinished::setupHold(target);
    // Without a picture there is neither arrow nor listener, and imageArrow() stays null.
    if (!target) return;
    const plat::Rect bounds = target->getBounds(this);
    _imageArrow = DisplayH::buildImageArrowTweening(true);
    _imageArrow->setName("portalArrow");
    // The arrow lies over the portal's left part, so a touchable one would catch touches meant for
    // the portal.
    _imageArrow->setTouchable(false);
    // Turned a quarter turn about its corner, its picture's height lies left of that corner.
    const double width = _imageArrow->width(), height = _imageArrow->height();
    _imageArrow->setRotation(std::numbers::pi / 2);
    // For a 40 by 100 picture and bounds at (200, 300), 200 high, the corner goes to (300, 380):
    // the turned arrow covers x 200 to 300 and is centred on y 400.
    _imageArrow->setPosition(bounds.x + height, bounds.y + bounds.height / 2 - width / 2);
    addChild(_imageArrow);
    std::weak_ptr<plat::DisplayObject> weakTarget = target;
    // The listener holds the portal weakly, so it does not keep alive the object it listens to.
    _subPortalTouch = plat::ScopedListener(*target, plat::events::kTouch, [context = context(), weakTarget](plat::Event& e) {
        const auto portal = weakTarget.lock();
        const auto& touch = static_cast<plat::TouchEvent&>(e);
        if (!portal || !touch.getTouch(*portal, plat::TouchPhase::Ended)) return;
        if (auto* screens = dynamic_cast<ScreenManHalloween*>(context->screens))
            screens->gotoMonsterScreen(KmonsterSolo::Demon());
    });
}
