#include "view/dialog/DlgOkay.h"

#include "app/CoreMobileH.h"

namespace {
std::vector<std::string>& shown() {
    static std::vector<std::string> list;
    return list;
}
}  // namespace

void DlgOkay::show(std::string message, std::function<void()> onClose) {
    shown().push_back(message);
    CoreMobileH::showPopup("", message, std::move(onClose));
}

const std::vector<std::string>& DlgOkay::rgshown() { return shown(); }

void DlgOkay::clearForTests() { shown().clear(); }
