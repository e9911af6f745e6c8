#include "view/dialog/DlgOkay.h"

namespace {
std::vector<std::string>& shown() {
    static std::vector<std::string> list;
    return list;
}
}  // namespace

void DlgOkay::show(std::string message) { shown().push_back(std::move(message)); }

const std::vector<std::string>& DlgOkay::rgshown() { return shown(); }

void DlgOkay::clearForTests() { shown().clear(); }
