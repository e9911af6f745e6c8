#include "app/CoreMobileH.h"

#include "helpers/PlatHelper.h"
#include "platform/dialogs/NativeDialogs.h"

bool CoreMobileH::fSupported() { return PlatHelper::fMobile() && plat::NativeDialogs::available(); }

void CoreMobileH::showAlert(const std::string& title, const std::string& message, Action callback) {
    if (!fSupported()) return;
    plat::NativeDialogs::show({title, message, {}, {"OK"}}, [callback](const plat::NativeDialogResult& result) {
        if (result.button == 1 && callback) callback();
    });
}

void CoreMobileH::showPopup(const std::string& title, const std::string& text, Action callback) {
    showAlert(title, text, std::move(callback));
}

void CoreMobileH::showYesNo(const std::string& title, const std::string& message, Action yes, Action no,
                            const std::string& yesLabel, const std::string& noLabel) {
    if (!fSupported()) return;
    plat::NativeDialogs::show({title, message, {}, {yesLabel, noLabel}},
                              [yes, no](const plat::NativeDialogResult& result) {
                                  if (result.button == 1 && yes) yes();
                                  if (result.button == 2 && no) no();
                              });
}
