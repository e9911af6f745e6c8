/*
 * Shows the result of a finished event as spoken lines followed by bold labels. Both sets of text
 * are worked out from the event and the finish during construction; the base speaks the lines, and
 * initAfter stacks the labels under them once the column's geometry is known.
 */
#include "view/special/DlgSpecialEventFinish.h"

#include "assets/AssetScale.h"
#include "data/Currency.h"
#include "data/Kfont.h"
#include "platform/display/TextField.h"
#include "special/Kspecialevent.h"
#include "special/SpecialData.h"
#include "view/helpers/DisplayH.h"

namespace {

double s() { return AssetScale::scale(); }

// An event without data, or whose data has an empty stEvent, goes by its own name.
std::string nameEvent(const Kspecialevent& event) {
    const SpecialData* data = event.specialdata();
    return data && !data->stEvent.empty() ? data->stEvent : event.name();
}

// Only the level line is certain. The goal line needs data with a goal text, and the conversion
// line needs a converted amount above zero as well as a currency to name.
std::vector<std::string> labels(const Kspecialevent& event, const EventCommands::Finish& finish) {
    const SpecialData* data = event.specialdata();
    std::vector<std::string> rgst;
    if (data && !data->stGoal.empty())
        rgst.push_back(data->stGoal + ": " + Kfont::formatInteger(finish.valueGoal, nullptr, false, false));
    rgst.push_back(nameEvent(event) + " Level: " + std::to_string(finish.rating));
    if (finish.cGemConverted > 0 && data && data->currencyMain)
        rgst.push_back("All of your bought unused " + data->currencyMain->name + " have been converted to Gem Stones!");
    return rgst;
}

}  // namespace

// Static because the constructor calls it to build the base's argument, before any member exists.
// Without event data just the two fixed lines are spoken.
std::vector<std::string> DlgSpecialEventFinish::lines(const Kspecialevent& event, int rating) {
    std::vector<std::string> rgst{"Thanks a ton for helping us out during " + nameEvent(event) + "!",
                                  "Let's see how you did..."};
    if (const SpecialData* data = event.specialdata())
        for (std::string& line : data->linesFinish(rating)) rgst.push_back(std::move(line));
    return rgst;
}

std::shared_ptr<DlgSpecialEventFinish> DlgSpecialEventFinish::show(const Kspecialevent& event,
                                                                   const EventCommands::Finish& finish,
                                                                   std::function<void()> callbackClose) {
    auto dlg = std::make_shared<DlgSpecialEventFinish>(event, finish, std::move(callbackClose));
    dlg->start();
    return dlg;
}

// With fClose false the base's init never adds a close delay, whatever the number of lines.
DlgSpecialEventFinish::DlgSpecialEventFinish(const Kspecialevent& event, const EventCommands::Finish& finish,
                                             std::function<void()> callbackClose)
    : DlgSpecialEvent(lines(event, finish.rating), Options{.fClose = false}, std::move(callbackClose)),
      _rgstLabel(labels(event, finish)) {}

// Starts at dyCurrent, just below the last message. At scale 1 a label 80 high puts the next one
// 100 further down, and the final updateHeight makes room for them all.
void DlgSpecialEventFinish::initAfter() {
    double y = dyCurrent;
    for (const std::string& st : _rgstLabel) {
        auto label = DisplayH::makeTextFieldWrap(st, 72 / s(), widthRight, Kfont::KoriganBold);
        label->setName("finishLabel");
        label->setPosition(leftX, y);
        addChild(label);
        y += label->height() + 20 / s();
    }
    updateHeight();
}
