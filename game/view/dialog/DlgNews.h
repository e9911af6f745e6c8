#pragma once
#include <memory>

#include "app/LangH.h"
#include "view/dialog/DlgOkay.h"

// What is new in the game, shown as a pop-up that leaves the screen below it usable. Its content
// comes with the feature dialogs; until then it shows its title and Okay.
class DlgNews {
public:
    static std::shared_ptr<DlgOkay> show() {
        auto dlg = std::make_shared<DlgOkay>(LS("news.title"));
        dlg->showModal(false);
        return dlg;
    }
};
