#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// What the view needs to draw a monster's skeletal figure and its still icon; the model says what
// to draw, the view draws it.
struct MonsterTint {
    // 0xRRGGBB, multiplied into the figure's colours.
    std::uint32_t rgb = 0xFFFFFF;
    // 1 is opaque.
    double alpha = 1;
    bool operator==(const MonsterTint&) const = default;
};

struct MonsterFigure {
    static constexpr std::string_view folderRoot = "special_event/halloween/monster/";
    // The figure's two animations cross-fade both ways in this many seconds.
    static constexpr double secondsMixIdleHit = 0.2;
    // The icon fits a square box this many layout units wide at asset scale 1.
    static constexpr double sizeIconBox = 1060;

    std::string folder;
    std::string skin;

    // The figure in folder under the monsters' picture root: the Demon's wears "diablo".
    static MonsterFigure forFolder(std::string_view folder);
    // A colour text read as a tint: "#" and up to six hex digits of red, green and blue, then two
    // optional alpha digits; missing channels read as 0, so "#0" is opaque black. A text that is
    // no colour leaves the figure untinted.
    static MonsterTint tintFromColor(std::string_view color);
};
