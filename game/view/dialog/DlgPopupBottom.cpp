#include "view/dialog/DlgPopupBottom.h"

namespace {
std::vector<DlgPopupBottom::Notice>& shown() {
    static std::vector<DlgPopupBottom::Notice> list;
    return list;
}
}  // namespace

void DlgPopupBottom::show(std::string text, bool fImportant, const Workable*) {
    shown().push_back({std::move(text), fImportant});
}

const std::vector<DlgPopupBottom::Notice>& DlgPopupBottom::rgshown() { return shown(); }

void DlgPopupBottom::clearForTests() { shown().clear(); }
