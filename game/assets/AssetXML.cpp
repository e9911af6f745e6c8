/*
 * Turns one level's layout document into typed lists and values, replacing whatever is absent or
 * unreadable with a default, so callers see no parse errors. The layoutvalue functions hold the
 * text rules, and the read functions apply them to one entry each. The constructor walks the
 * root's children once and fills the lists for parts, armatures, flags and locks. Particles, the
 * colour, the atlas name and the plain numbers are read from the document at each call, which is
 * why the object keeps it.
 */
#include "assets/AssetXML.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace layoutvalue {

namespace {

// Trailing text is ignored, so "12px" gives 12. Text without a leading number gives nothing, as do
// infinities, NaN and overflow such as "1e999", so no such value reaches the layout arithmetic.
std::optional<double> parseReal(const char* text) {
    while (*text == ' ' || *text == '\t' || *text == '\n' || *text == '\r') ++text;
    if (*text == '\0') return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    if (end == text || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

double number(const pugi::xml_node& parent, const char* element) {
    const pugi::xml_node child = parent.child(element);
    if (!child) return 0;
    return parseReal(child.child_value()).value_or(0);
}

int integer(const pugi::xml_node& parent, const char* element) {
    const double value = std::trunc(number(parent, element));
    // The range is checked before the cast, since casting a double that does not fit an int is
    // undefined. "-3.7" becomes -3, while "3000000000" becomes 0 rather than the nearest limit.
    if (value > 2147483647.0 || value < -2147483648.0) return 0;
    return static_cast<int>(value);
}

std::optional<std::uint32_t> colour(const pugi::xml_node& parent, const char* element) {
    const pugi::xml_node child = parent.child(element);
    if (!child) return std::nullopt;
    const char* text = child.child_value();
    while (*text == ' ') ++text;
    // Only the 0x prefix selects base 16; a leading zero does not mean octal, so "010" is 10.
    const bool fHex = std::strncmp(text, "0x", 2) == 0 || std::strncmp(text, "0X", 2) == 0;
    if (fHex) text += 2;
    if (*text == '\0') return std::nullopt;
    char* end = nullptr;
    // strtoul sets errno on overflow but never clears it, so a value left by an earlier call would
    // reject a good colour.
    errno = 0;
    const unsigned long value = std::strtoul(text, &end, fHex ? 16 : 10);
    // The upper bound also catches a negative number: strtoul wraps "-1" to its largest value. A
    // bare "0x" was already refused above.
    if (end == text || errno != 0 || value > 0xFFFFFFul) return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

// A missing element yields an empty node whose text is "", so absence counts as false.
bool flag(const pugi::xml_node& parent, const char* element) {
    return std::strcmp(parent.child(element).child_value(), "true") == 0;
}

}  // namespace layoutvalue

namespace {

using namespace layoutvalue;

// The two words are matched exactly; other text goes through number, so "0.25" is 0.25 and an
// unknown word is 0.
double pivotFraction(const pugi::xml_node& entry, const char* element) {
    const std::string text = entry.child(element).child_value();
    if (text == "center") return 0.5;
    if (text == "bottom") return 1;
    return number(entry, element);
}

// A written 0 stays 0 for parts; only an absent factor is 1.
double factor(const pugi::xml_node& entry, const char* element) {
    return entry.child(element) ? number(entry, element) : 1;
}

// An empty element counts like an absent one, so a part is hidden only by a state that is really
// written.
std::string stateAppearOf(const pugi::xml_node& entry) {
    if (!entry.child("stateAppear")) return "always";
    const std::string text = entry.child("stateAppear").child_value();
    return text.empty() ? "always" : text;
}

bool appears(const std::string& stateAppear, bool fOn) {
    if (stateAppear == "always") return true;
    if (stateAppear == "on") return fOn;
    if (stateAppear == "off") return !fOn;
    return false;
}

// Only a value that reads as 0 puts the entry beneath. That includes an empty or unreadable "at",
// while a missing one means above.
bool above(const pugi::xml_node& entry) { return !entry.child("at") || number(entry, "at") != 0; }

XMLSubtexture readSubtexture(const pugi::xml_node& entry) {
    XMLSubtexture part;
    part.name = entry.child("name").child_value();
    part.x = number(entry, "x");
    part.y = number(entry, "y");
    part.mc = flag(entry, "mc");
    // A rate of 0 cannot be written: it falls back to 45 just as an absent one does.
    part.fps = number(entry, "fps") == 0 ? 45 : number(entry, "fps");
    part.rotation = number(entry, "rotation");
    part.skewX = number(entry, "skewX");
    part.skewY = number(entry, "skewY");
    part.pivotX = pivotFraction(entry, "pivotX");
    part.pivotY = pivotFraction(entry, "pivotY");
    part.scaleX = factor(entry, "scaleX");
    part.scaleY = factor(entry, "scaleY");
    part.fAbove = above(entry);
    part.stateAppear = stateAppearOf(entry);
    // An empty idAnim element gives an empty string, which stays distinct from no value at all.
    if (entry.child("idAnim")) part.idAnim = entry.child("idAnim").child_value();
    return part;
}

XMLArmature readArmature(const pugi::xml_node& entry) {
    XMLArmature armature;
    armature.name = entry.child("name").child_value();
    armature.x = number(entry, "x");
    armature.y = number(entry, "y");
    armature.rotation = number(entry, "rotation");
    armature.skewX = number(entry, "skewX");
    armature.skewY = number(entry, "skewY");
    // Unlike the parts' factor, a written 0 becomes 1 here, so an armature cannot be scaled away
    // to nothing.
    armature.scaleX = number(entry, "scaleX") == 0 ? 1 : number(entry, "scaleX");
    armature.scaleY = number(entry, "scaleY") == 0 ? 1 : number(entry, "scaleY");
    armature.fAbove = above(entry);
    armature.stateAppear = stateAppearOf(entry);
    armature.duration = number(entry, "duration") == 0 ? 6 : number(entry, "duration");
    // integer cuts first, so "0.5" counts as 0 and gives 1; negative numbers pass through
    // unchanged.
    armature.cAnim = integer(entry, "cAnim") == 0 ? 1 : integer(entry, "cAnim");
    return armature;
}

}  // namespace

bool XMLSubtexture::fAppears(bool fOn) const { return appears(stateAppear, fOn); }
bool XMLArmature::fAppears(bool fOn) const { return appears(stateAppear, fOn); }

AssetXML::AssetXML(int level, std::shared_ptr<pugi::xml_document> xml) : _level(level), _xml(std::move(xml)) {
    if (!_xml) return;
    const pugi::xml_node root = _xml->document_element();
    bool fFirstFlag = true;
    // Entries are stored in document order and repeated names are kept. Elements of other kinds
    // are skipped here without an error.
    for (const pugi::xml_node& entry : root.children()) {
        const std::string_view kind = entry.name();
        if (kind == "subtexture") {
            _subtextures.push_back(readSubtexture(entry));
        } else if (kind == "armatures") {
            // The entries are the "folder" children; several "armatures" elements add to the same
            // list.
            for (const pugi::xml_node& folder : entry.children("folder")) _armatures.push_back(readArmature(folder));
        } else if (kind == "flag") {
            _flags.push_back({layoutvalue::number(entry, "x"), layoutvalue::number(entry, "y"), layoutvalue::number(entry, "scale")});
            // Decided by position, not by content: if the first flag lacks wind, wave or align,
            // later flags do not supply them.
            if (fFirstFlag) {
                _flagWind = layoutvalue::number(entry, "wind");
                _flagWave = layoutvalue::number(entry, "wave");
                _flagAlign = entry.child("align").child_value();
                fFirstFlag = false;
            }
        } else if (kind == "lock") {
            _locks.push_back({layoutvalue::number(entry, "x"), layoutvalue::number(entry, "y")});
        }
    }
}

double AssetXML::number(const char* element) const {
    return _xml ? layoutvalue::number(_xml->document_element(), element) : 0;
}

std::uint32_t AssetXML::color() const {
    if (!_xml) return 0xFFFFFF;
    // White stands in only for an absent or unreadable colour; a written "0" stays black.
    return layoutvalue::colour(_xml->document_element(), "color").value_or(0xFFFFFF);
}

std::optional<std::string> AssetXML::getAtlasName() const {
    if (!_xml) return std::nullopt;
    // The name is an attribute here, not element text. A missing atlas element needs no check,
    // because pugixml's empty nodes and attributes yield "".
    const std::string name = _xml->document_element().child("atlas").attribute("name").value();
    if (name.empty()) return std::nullopt;
    return name;
}

// Returns copies of all parts with that name, since one atlas picture may be placed several times;
// an unknown name gives an empty list.
std::vector<XMLSubtexture> AssetXML::getXMLSubtexture(const std::string& name) const {
    std::vector<XMLSubtexture> parts;
    for (const XMLSubtexture& part : _subtextures) {
        if (part.name == name) parts.push_back(part);
    }
    return parts;
}

std::vector<XMLParticle> AssetXML::getParticleEffects() const {
    std::vector<XMLParticle> placements;
    if (!_xml) return placements;
    for (const pugi::xml_node& entry : _xml->document_element().children("particle")) {
        std::string name = entry.child("name").child_value();
        if (name.empty()) continue;
        const auto colour = layoutvalue::colour(entry, "color");
        // A missing colour is passed as -1, which no parsed colour can equal, as they run from 0
        // to 0xFFFFFF; black therefore stays distinguishable. Likewise only an absent scale
        // becomes 1, and a written 0 is passed on.
        placements.emplace_back(std::move(name), layoutvalue::number(entry, "x"), layoutvalue::number(entry, "y"),
                                layoutvalue::integer(entry, "width"), colour ? static_cast<int>(*colour) : -1,
                                layoutvalue::integer(entry, "dx"), layoutvalue::number(entry, "lifespan"),
                                layoutvalue::flag(entry, "fBeneath"),
                                entry.child("scale") ? layoutvalue::number(entry, "scale") : 1);
    }
    return placements;
}
