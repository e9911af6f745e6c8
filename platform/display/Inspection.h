#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace plat::inspect {

// One line per object, indented two spaces per level:
//   Button "ok" visible bounds=(10, 20, 100, 40) text="Okay"
// Bounds are global (stage units when the object is on stage). For debugging and tests.
std::string describe(const DisplayObject& root);
// The same as JSON text: {"type", "name", "text", "visible", "touchable", "bounds": [x, y, w, h], "children": [...]}.
std::string describeJson(const DisplayObject& root);

// Text the player can see: text fields and button captions whose whole chain is visible and not
// transparent, topmost (last drawn) first.
struct VisibleText {
    std::string text;
    Rect bounds;  // global
    std::shared_ptr<DisplayObject> object;
    bool touchable = false;  // the object and all its ancestors take touches
};
std::vector<VisibleText> visibleTexts(const DisplayObject& root);

// The topmost visible, touchable object whose text or caption contains `part`, or nullptr.
// The test driver taps the centre of its bounds.
std::shared_ptr<DisplayObject> findTouchableWithText(const DisplayObject& root, std::string_view part);

}  // namespace plat::inspect
