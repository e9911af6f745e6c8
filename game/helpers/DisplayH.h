#pragma once
#include <memory>
#include <string>

#include "data/Kfont.h"
#include "platform/display/Color.h"
#include "platform/display/TextField.h"

// The label factories every view builds its texts with, so fonts and alignment follow one rule.
class DisplayH {
public:
    // A left-aligned label that sizes itself to its text in both directions. Sizes are whole
    // numbers: a fraction is dropped.
    static std::shared_ptr<plat::TextField> makeTextFieldSmall(const std::string& text, double size,
                                                               const Kfont& font = Kfont::Korigan,
                                                               plat::Color color = 0x000000);
};
