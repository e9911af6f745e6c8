/*
 * Works out what the view needs to draw a monster: the folder and skin of its figure, and a tint
 * parsed from a colour text. Malformed colours fall back to the default tint, opaque white,
 * instead of failing.
 */
#include "special/halloween/MonsterFigure.h"

#include <cctype>

namespace {

bool fHexDigits(std::string_view digits) {
    for (const char c : digits)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// Expects digits that fHexDigits has passed, at most eight, so the value fits 32 bits; an empty
// text gives 0.
std::uint32_t hexValue(std::string_view digits) {
    std::uint32_t value = 0;
    for (const char c : digits) {
        const auto u = static_cast<unsigned char>(c);
        value = value * 16 + static_cast<std::uint32_t>(std::isdigit(u) ? u - '0' : std::tolower(u) - 'a' + 10);
    }
    return value;
}

}  // namespace

MonsterFigure MonsterFigure::forFolder(std::string_view folder) {
    std::string path = std::string(folderRoot) + std::string(folder);
    std::string skin = path.find("demon") != std::string::npos ? "diablo" : "default";
    return {std::move(path), std::move(skin)};
}

MonsterTint MonsterFigure::tintFromColor(std::string_view color) {
    if (color.empty() || color.front() != '#') return {};
    const std::string_view digits = color.substr(1);
    // The length is limited before anything is converted, which also keeps the shifts below from
    // going negative.
    if (digits.size() > 8 || !fHexDigits(digits)) return {};
    const std::string_view rgb = digits.substr(0, 6);
    // The digits given are the leading ones: "#FF" is red.
    const std::uint32_t value = hexValue(rgb) << (4 * (6 - rgb.size()));
    if (digits.size() <= 6) return {value, 1};
    const std::string_view alpha = digits.substr(6);
    // A single alpha digit is the high one: "#FF00008" has alpha 0x80, and 128 / 255 is about 0.5.
    return {value, static_cast<double>(hexValue(alpha) << (4 * (2 - alpha.size()))) / 0xFF};
}
