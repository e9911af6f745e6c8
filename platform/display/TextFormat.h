#pragma once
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

struct TextFormat {
    std::string font{};  // a name registered with the FontRegistry; unknown names use the default font
    double size = 12.0;
    Color color = colors::kWhite;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;
};

}  // namespace plat
