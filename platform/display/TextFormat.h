#pragma once
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "platform/display/Color.h"

namespace plat {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

// How a text field's box follows its text.
enum class AutoSize {
    None,        // the box keeps its size; text wraps at its width
    Horizontal,  // one line per paragraph; the width follows the text
    Vertical,    // wraps at the width; the height follows the text
    Both,        // one line per paragraph; width and height follow the text
};

// A band of one colour around the glyphs so text reads on any background: solid for `width`
// stage units beyond the glyphs' edges, then fading out over `softness` more.
struct TextOutline {
    Color color = colors::kBlack;
    double width = 1.0;
    double softness = 0.0;

    // How far beyond the glyphs the outline shows.
    double reach() const { return width + softness; }
    // The solid part's whole pixels at a density: an outline with any solid part keeps a pixel of
    // it, so a thin glow still edges the letters where it is drawn small.
    int solidPixels(double pixelsPerUnit) const {
        return width > 0 ? std::max(1, static_cast<int>(std::lround(width * pixelsPerUnit))) : 0;
    }
    bool operator==(const TextOutline&) const = default;
};

struct TextFormat {
    std::string font{};  // a name registered with the FontRegistry; unknown names use the default font
    double size = 12.0;
    Color color = colors::kWhite;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;
    std::optional<TextOutline> outline{};  // drawn behind the glyphs
};

}  // namespace plat
