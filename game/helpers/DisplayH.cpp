/*
 * Builds text labels at the size of the stage and then lets each one shrink or grow to its own
 * text.
 */
#include "helpers/DisplayH.h"

#include <cmath>

#include "app/MainUITester.h"
#include "helpers/StageHelper.h"
#include "platform/app/Engine.h"

std::shared_ptr<plat::TextField> DisplayH::makeTextFieldSmall(const std::string& text, double size,
                                                              const Kfont& font, plat::Color color) {
    plat::TextFormat format;
    format.font = font.name;
    format.size = std::trunc(size);
    format.color = color;
    format.hAlign = plat::HAlign::Left;
    format.vAlign = plat::VAlign::Top;
    // Without an engine the label gets a font registry of its own, so one can be built before the
    // engine exists.
    auto fonts = MainUITester::engine ? MainUITester::engine->fonts() : std::make_shared<plat::FontRegistry>();
    auto field = std::make_shared<plat::TextField>(fonts, StageHelper::stageWidth(), StageHelper::stageHeight(), text,
                                                   format);
    field->setAutoSize(plat::AutoSize::Both);
    return field;
}
