/*
 * Builds a button from one or two textures and replaces the hit test with one on an enlarged
 * rectangle. The padding affects touches only, not the picture, and a change to it counts from the
 * next hit test.
 */
#include "view/helpers/ButtonTouchExtendable.h"

#include <utility>

#include "app/MainUITester.h"
#include "platform/app/Engine.h"
#include "platform/display/Image.h"

ButtonTouchExtendable::ButtonTouchExtendable(std::shared_ptr<plat::Texture> upState, const std::string& text,
                                             double dxPadding, double dyPadding,
                                             std::shared_ptr<plat::Texture> downState)
    : plat::Button(std::make_shared<plat::Image>(std::move(upState)),
                   downState ? std::make_shared<plat::Image>(std::move(downState)) : nullptr),
      _dxPadding(dxPadding),
      _dyPadding(dyPadding) {
    // The caption needs the engine's fonts, so without an engine the button stays without text.
    if (!text.empty() && MainUITester::engine) setCaption(MainUITester::engine->fonts(), text, {});
}

void ButtonTouchExtendable::setPadding(double dxPadding, double dyPadding) {
    _dxPadding = dxPadding;
    _dyPadding = dyPadding;
}

plat::DisplayObject* ButtonTouchExtendable::hitTest(plat::Point local) {
    if (!isHitTestable()) return nullptr;
    // Padding is added on both sides, hence twice in the size. Bounds of 40 by 40 at 0, 0 with
    // padding 10 and 5 become 60 by 50 starting at -10, -5. A hit returns the button itself, not
    // one of its children.
    plat::Rect bounds = getBounds(this);
    bounds = {bounds.x - _dxPadding, bounds.y - _dyPadding, bounds.width + 2 * _dxPadding,
              bounds.height + 2 * _dyPadding};
    return bounds.contains(local) ? this : nullptr;
}
