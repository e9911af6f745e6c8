#pragma once
#include <functional>
#include <memory>

namespace plat {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace plat
class ButtonF;

// Wraps display objects in buttons of the primary style.
class ControlsH {
public:
    // A ButtonF whose skin is the primary-button picture, nine-sliced to the object plus a 20/S
    // margin all round (or to the given size, the object centred in it), with the object on it.
    // Added to parent at (x, y); callback, when given, hears "triggered".
    static std::shared_ptr<ButtonF> makeButtonDob(const std::shared_ptr<plat::DisplayObject>& dob,
                                                  plat::DisplayObjectContainer* parent, double x, double y,
                                                  std::function<void()> callback, int dxWidthOverride = -1,
                                                  int dyHeightOverride = -1);
};
