/*
 * Reminds the player that the event is ending and lists the standing so far. The labels are turned
 * into text at construction, so later changes to the event's data do not alter an open dialog;
 * initAfter places them when the base has finished its layout.
 */
#include "view/special/DlgSpecialEventProgress.h"

#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "platform/display/TextField.h"
#include "special/SpecialData.h"
#include "view/helpers/DisplayH.h"

namespace {
double s() { return AssetScale::scale(); }
}  // namespace

std::vector<std::string> DlgSpecialEventProgress::labels(const SpecialData& data) {
    const auto format = [](double value) { return Kfont::formatInteger(value, nullptr, false, false); };
    std::vector<std::string> rgst{data.stGoal + ": " + format(data.valueGoal()),
                                  data.stEvent + " Level: " + std::to_string(data.getLevelEvent())};
    // Levels are counted from 1 on screen, so entry 0 of rgcvalueLevel is shown as "Level 1". An
    // empty list leaves just the goal and level lines.
    for (std::size_t i = 0; i < data.rgcvalueLevel.size(); ++i)
        rgst.push_back("Level " + std::to_string(i + 1) + ": " + format(data.rgcvalueLevel[i]) + " " + data.stGoal);
    return rgst;
}

std::shared_ptr<DlgSpecialEventProgress> DlgSpecialEventProgress::show(const SpecialData& data) {
    auto dlg = std::make_shared<DlgSpecialEventProgress>(data);
    dlg->start();
    return dlg;
}

DlgSpecialEventProgress::DlgSpecialEventProgress(const SpecialData& data)
    : DlgSpecialEvent({"Hurry, " + data.stEvent + " is ending soon!"}, Options{}), _rgstLabel(labels(data)) {}

void DlgSpecialEventProgress::initAfter() {
    double y = dyCurrent;
    for (const std::string& st : _rgstLabel) {
        auto label = DisplayH::makeTextFieldWrap(st, 60 / s(), widthRight, Kfont::KoriganBold);
        label->setName("progressLabel");
        label->setPosition(leftX, y);
        addChild(label);
        y += label->height() + 12 / s();
    }
    // The base fitted the height before these labels were added, so it is fitted again.
    updateHeight();
}
