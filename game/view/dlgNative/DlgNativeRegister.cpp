/*
 * Gathers three inputs into a form, checks their texts when Okay is pressed, and passes on either
 * a fault message or the credentials.
 */
#include "view/dlgNative/DlgNativeRegister.h"

#include <algorithm>
#include <cctype>

#include "platform/ui/TextInput.h"
#include "view/dlgNative/DlgNativeOkay.h"
#include "view/helpers/DisplayH.h"

namespace {

std::string lower(std::string st) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF.
    std::transform(st.begin(), st.end(), st.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return st;
}

}  // namespace

// The first fault found wins: "abc" against "abd" is told as a mismatch, not as too short.
std::string DlgNativeRegister::stFault(const std::string& email, const std::string& password, const std::string& confirm) {
    if (!DisplayH::isValidEmail(lower(email))) return "Invalid Email";
    if (lower(password) != lower(confirm)) return "Your passwords did not match";
    if (password.size() < 6) return "Your password must be at least 6 characters";
    return {};
}

std::shared_ptr<DlgNativeRegister> DlgNativeRegister::show(Callback callback) {
    auto dlg = std::make_shared<DlgNativeRegister>();
    dlg->setName("DlgNativeRegister");
    dlg->_callback = std::move(callback);
    dlg->_inputEmail = dlg->addInput("Email");
    dlg->_inputPassword = dlg->addInput("Password", true);
    dlg->_inputConfirm = dlg->addInput("Confirm Password", true);
    // The form owns the button, so its callback holds the form weakly and does not keep it alive.
    std::weak_ptr<DlgNativeRegister> weak = dlg;
    dlg->addButtonOkay([weak] {
        if (auto form = weak.lock()) form->onOkay();
    });
    dlg->addButtonClose();
    dlg->addToStage();
    dlg->_inputEmail->setFocus();
    return dlg;
}

void DlgNativeRegister::onOkay() {
    std::string email = _inputEmail->text(), password = _inputPassword->text();
    const std::string confirm = _inputConfirm->text();
    _inputPassword->clearText();
    _inputConfirm->clearText();
    if (const std::string fault = stFault(email, password, confirm); !fault.empty()) {
        plat::eraseSecret(password);
        DlgNativeOkay::show(fault);
        return;
    }
    // The password is passed by reference and wiped right after this call, so a callback must copy
    // what it wants to keep.
    if (_callback) _callback(lower(email), password);
    plat::eraseSecret(password);
}
