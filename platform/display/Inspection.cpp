#include "platform/display/Inspection.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <unordered_set>

#include <nlohmann/json.hpp>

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

// A string as JSON; one of plain printable ASCII, as names and most texts are, without a detour.
void appendJsonString(std::string_view text, std::string& out) {
    const bool fPlain = std::all_of(text.begin(), text.end(), [](char c) {
        return c >= 0x20 && c < 0x7f && c != '"' && c != '\\';
    });
    if (!fPlain) {
        out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return;
    }
    out += '"';
    out += text;
    out += '"';
}

// A number as the JSON library writes a real: the shortest form that reads back the same, with a
// decimal point; null when not finite.
void appendJsonReal(double v, std::string& out) {
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    out.append(buffer, end);
    if (std::find_if(buffer, end, [](char c) { return c == '.' || c == 'e'; }) == end) out += ".0";
}

// Written straight out rather than built as a document first: the driver asks for the whole
// stage after nearly every step, and a document of it costs more than the writing.
void describeJsonInto(const DisplayObject& object, std::string& out) {
    const Rect b = object.getBounds(nullptr);
    out += "{\"type\":";
    appendJsonString(object.typeName(), out);
    out += ",\"name\":";
    appendJsonString(object.name(), out);
    out += ",\"text\":";
    appendJsonString(ownText(object), out);
    out += object.visible() ? ",\"visible\":true" : ",\"visible\":false";
    out += object.touchable() ? ",\"touchable\":true" : ",\"touchable\":false";
    out += ",\"bounds\":[";
    for (double v : {b.x, b.y, b.width, b.height}) {
        appendJsonReal(v, out);
        out += ',';
    }
    out.back() = ']';
    out += ",\"children\":[";
    bool fFirst = true;
    if (auto* container = dynamic_cast<const DisplayObjectContainer*>(&object))
        for (const auto& child : container->children()) {
            if (!fFirst) out += ',';
            fFirst = false;
            describeJsonInto(*child, out);
        }
    out += "]}";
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

std::string describeJson(const DisplayObject& root) {
    std::string out;
    describeJsonInto(root, out);
    return out;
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
