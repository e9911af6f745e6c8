/*
 * Assembles a message box from a text, an Okay button and an optional close button that shares its
 * callback, then stages it.
 */
#include "view/dlgNative/DlgNativeOkay.h"

std::shared_ptr<DlgNativeOkay> DlgNativeOkay::show(const std::string& st, std::function<void()> callback, bool fClose) {
    auto dlg = std::make_shared<DlgNativeOkay>();
    dlg->setName("DlgNativeOkay");
    dlg->addText(st);
    dlg->addButtonOkay(callback);
    dlg->redrawBack();
    if (fClose) dlg->addButtonClose(callback);
    dlg->addToStage();
    return dlg;
}
