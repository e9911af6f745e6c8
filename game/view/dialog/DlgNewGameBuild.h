#pragma once
#include <memory>

#include "app/LangH.h"
#include "view/dialog/DlgOkay.h"

// Starts the next new-game-plus round with the New Game+ stone.
// Its content comes with the feature dialogs; until then it shows its title and Okay.
class DlgNewGameBuild {
public:
    static std::shared_ptr<DlgOkay> show() { return DlgOkay::show(LS("new_game_build.title")); }
};
