#pragma once
#include <memory>

#include "app/LangH.h"
#include "view/dialog/DlgOkay.h"

// The new new game plus: the fresh start that grants a gem artifact.
// Its content comes with the feature dialogs; until then it shows its title and Okay.
class DlgNewNewGame {
public:
    static std::shared_ptr<DlgOkay> show() { return DlgOkay::show(LS("new_new_game.title")); }
};
