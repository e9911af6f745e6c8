/*
 * Turns the scroll figures handed to show into the length and place of one half-transparent quad.
 */
#include "platform/ui/ScrollBar.h"

#include <algorithm>

#include "platform/display/Quad.h"

namespace plat {

ScrollBar::ScrollBar() : thumb_(std::make_shared<Quad>(kThickness, kMinimumThumb, 0x202020)) {
    thumb_->setAlpha(0.5);
    thumb_->setName("thumb");
    addChild(thumb_);
    setTouchable(false);
}

void ScrollBar::show(double viewHeight, double contentHeight, double position) {
    const double maximum = std::max(0.0, contentHeight - viewHeight);
    const double share = contentHeight > 0 ? std::min(1.0, viewHeight / contentHeight) : 1.0;
    const double length = std::min(viewHeight, std::max(kMinimumThumb, viewHeight * share));
    thumb_->setQuadSize(kThickness, length);
    // With view 200, content 800 and position 300, the length is 50, maximum is 600 and y is 150 *
    // 0.5 = 75.
    thumb_->setY(maximum > 0 ? (viewHeight - length) * std::clamp(position / maximum, 0.0, 1.0) : 0.0);
}

}  // namespace plat
