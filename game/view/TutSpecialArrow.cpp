/*
 * Shows one arrow at a time, held in a static slot: adding a new one first takes the old one off
 * its parent, and a delayed call on the engine's juggler clears it later.
 */
#include "view/TutSpecialArrow.h"

#include <numbers>
#include <utility>

#include "app/MainUITester.h"
#include "platform/app/Engine.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "view/helpers/DisplayH.h"

namespace {

std::shared_ptr<plat::Image>& current() {
    static std::shared_ptr<plat::Image> image;
    return image;
}

}  // namespace

void TutSpecialArrow::addArrow(plat::DisplayObjectContainer& parent, double x, double y, double rotation) {
    if (current()) current()->removeFromParent(true);
    const bool fHorizontal = rotation == std::numbers::pi / 2 || rotation == -std::numbers::pi / 2;
    auto image = DisplayH::buildImageArrowTweening(fHorizontal);
    image->setTouchable(false);
    image->setPosition(x, y);
    image->setRotation(rotation);
    parent.addChild(image);
    setImageArrow(std::move(image));
}

const std::shared_ptr<plat::Image>& TutSpecialArrow::imageArrow() { return current(); }

void TutSpecialArrow::setImageArrow(std::shared_ptr<plat::Image> image) {
    current() = image;
    if (!image || !MainUITester::engine) return;
    // The timer holds its own image weakly, so it does not prolong its life.
    std::weak_ptr<plat::Image> weak = image;
    MainUITester::engine->juggler().delayCall(secondsShown, [weak] {
        auto shown = weak.lock();
        if (!shown || !shown->parent()) return;
        shown->removeFromParent(true);
        // The timer of an older arrow must not empty the slot once a newer arrow is in it.
        if (current() == shown) current().reset();
    });
}
