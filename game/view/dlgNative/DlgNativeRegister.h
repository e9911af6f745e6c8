#pragma once
#include <functional>
#include <memory>
#include <string>

#include "view/dlgNative/DlgNativeInput.h"

// The e-mail registration form of the native layer: "Email", "Password" and "Confirm Password".
// Its Okay closes the form and checks it: an address that is not one, passwords that differ
// (letter case aside) or a password under 6 characters is told in a native message box, one fault
// at a time, and the player opens the form again from where it came; else the callback gets the
// e-mail in lower case and the password as typed. Its close button only closes.
class DlgNativeRegister : public DlgNativeInput {
public:
    using Callback = std::function<void(const std::string& email, const std::string& password)>;
    // Builds and shows the form.
    static std::shared_ptr<DlgNativeRegister> show(Callback callback);
    // Why the form's texts cannot be registered, or "" when they can.
    static std::string stFault(const std::string& email, const std::string& password, const std::string& confirm);

    std::string typeName() const override { return "DlgNativeRegister"; }

private:
    void onOkay();

    std::shared_ptr<plat::TextInput> _inputEmail, _inputPassword, _inputConfirm;
    Callback _callback;
};
