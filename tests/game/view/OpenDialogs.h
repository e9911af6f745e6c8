#pragma once
#include "helpers/PopupManMine.h"
#include "view/dialog/Dlg.h"

// Closes the dialogs a test left open, the top one first, as the player would.
inline void closeOpenDialogs() {
    while (PopupManMine::inst()->popUpCount() > 0) {
        auto& root = PopupManMine::inst()->root();
        auto* top = dynamic_cast<Dlg*>(root.getChildAt(root.numChildren() - 1).get());
        if (!top) break;
        top->close();
    }
}
