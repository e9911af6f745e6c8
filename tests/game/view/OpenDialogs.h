#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "app/LangH.h"
#include "view/helpers/PopupManMine.h"
#include "platform/display/Inspection.h"
#include "view/dialog/Dlg.h"
#include "view/dialog/DlgYesNo.h"

// Closes the dialogs a test left open, the top one first, as the player would.
inline void closeOpenDialogs() {
    while (PopupManMine::inst()->popUpCount() > 0) {
        auto& root = PopupManMine::inst()->root();
        auto* top = dynamic_cast<Dlg*>(root.getChildAt(root.numChildren() - 1).get());
        if (!top) break;
        top->close();
    }
}

// The texts every open dialog shows (dialogs grow in: let their frames run first).
inline std::vector<std::string> openDialogTexts() {
    std::vector<std::string> texts;
    for (const auto& text : plat::inspect::visibleTexts(PopupManMine::inst()->root())) texts.push_back(text.text);
    return texts;
}

inline bool fOpenDialogSays(const std::string& key) {
    const auto texts = openDialogTexts();
    return std::find(texts.begin(), texts.end(), LS(key)) != texts.end();
}

// The question on top, if the top dialog asks one.
inline DlgYesNo* topYesNo() {
    auto& root = PopupManMine::inst()->root();
    return root.numChildren() ? dynamic_cast<DlgYesNo*>(root.getChildAt(root.numChildren() - 1).get()) : nullptr;
}
