/*
 * Turns the base dialog's Okay button into the answer to a question, with functionYes as its
 * callback.
 */
#include "view/special/DlgSpecialEventYesNo.h"

std::shared_ptr<DlgSpecialEventYesNo> DlgSpecialEventYesNo::show(std::vector<std::string> rgstmessage,
                                                                 std::function<void()> functionYes) {
    auto dlg = std::make_shared<DlgSpecialEventYesNo>(std::move(rgstmessage), std::move(functionYes));
    dlg->start();
    return dlg;
}

DlgSpecialEventYesNo::DlgSpecialEventYesNo(std::vector<std::string> rgstmessage, std::function<void()> functionYes)
    : DlgSpecialEvent(std::move(rgstmessage), Options{}, std::move(functionYes)) {
    // Only the caption changes here; the base already holds the answer's callback.
    setOkayText("Yes!");
}
