#include "platform/display/Inspection.h"

#include <cmath>
#include <sstream>
#include <unordered_set>

#include "platform/display/Button.h"
#include "platform/display/DisplayObjectContainer.h"

namespace plat::inspect {

namespace {

std::string number(double v) {
    double rounded = std::round(v * 100.0) / 100.0;
    if (rounded == 0.0) rounded = 0.0;
    std::ostringstream out;
    out << rounded;
    return out.str();
}

// Text the inspection reports for an object; a button's caption field is reported by the button.
std::string ownText(const DisplayObject& object) { return object.textContent(); }

bool isCaptionOfButton(const DisplayObject& object) {
    const DisplayObject* p = object.parent();
    for (int up = 0; p && up < 2; ++up, p = p->parent())
        if (auto* button = dynamic_cast<const Button*>(p)) return button->captionField() == &object;
    return false;
}

void describeInto(const DisplayObject& object, int depth, std::ostringstream& out) {
    Rect b = object.getBounds(nullptr);
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << object.typeName();
    if (!object.name().empty()) out << " \"" << object.name() << "\"";
    out << (object.visible() ? " visible" : " hidden");
    out << " bounds=(" << number(b.x) << ", " << number(b.y) << ", " << number(b.width) << ", " << number(b.height)
        << ")";
    std::string text = ownText(object);
    if (!text.empty()) out << " text=\"" << text << "\"";
    out << '\n';
    if (auto* container = dynamic_cast<const DisplayObjectContainer*>(&object))
        for (const auto& child : container->children()) describeInto(*child, depth + 1, out);
}

void collectTexts(const DisplayObject& object, bool touchable, std::vector<VisibleText>& out) {
    if (!object.visible() || object.alpha() <= 0.0 || object.isDisposed()) return;
    touchable = touchable && object.touchable();
    if (auto* container = dynamic_cast<const DisplayObjectContainer*>(&object)) {
        const auto& children = container->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) collectTexts(**it, touchable, out);
    }
    std::string text = ownText(object);
    if (text.empty() || isCaptionOfButton(object)) return;
    auto held = std::const_pointer_cast<DisplayObject>(object.weak_from_this().lock());
    out.push_back(VisibleText{text, object.getBounds(nullptr), held, touchable});
}

// Whether every ancestor above `root`'s own chain lets the object be seen and touched.
bool chainAllows(const DisplayObject& root, bool& touchable) {
    touchable = true;
    for (const DisplayObject* p = root.parent(); p; p = p->parent()) {
        if (!p->visible() || p->alpha() <= 0.0) return false;
        touchable = touchable && p->touchable();
    }
    return true;
}

}  // namespace

std::string describe(const DisplayObject& root) {
    std::ostringstream out;
    describeInto(root, 0, out);
    return out.str();
}

nlohmann::json describeJson(const DisplayObject& root) {
    Rect b = root.getBounds(nullptr);
    nlohmann::json node{{"type", root.typeName()},   {"name", root.name()},
                        {"text", ownText(root)},     {"visible", root.visible()},
                        {"touchable", root.touchable()}, {"bounds", {b.x, b.y, b.width, b.height}}};
    nlohmann::json children = nlohmann::json::array();
    if (auto* container = dynamic_cast<const DisplayObjectContainer*>(&root))
        for (const auto& child : container->children()) children.push_back(describeJson(*child));
    node["children"] = std::move(children);
    return node;
}

std::vector<VisibleText> visibleTexts(const DisplayObject& root) {
    std::vector<VisibleText> out;
    bool touchable = true;
    if (!chainAllows(root, touchable)) return out;
    collectTexts(root, touchable, out);
    return out;
}

std::shared_ptr<DisplayObject> findTouchableWithText(const DisplayObject& root, std::string_view part) {
    for (const auto& entry : visibleTexts(root))
        if (entry.touchable && entry.text.find(part) != std::string::npos) return entry.object;
    return nullptr;
}

}  // namespace plat::inspect
