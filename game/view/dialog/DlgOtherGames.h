#pragma once
#include <memory>

#include "app/LangH.h"
#include "view/dialog/DlgOkay.h"

// The other games of the series.
// Its content comes with the feature dialogs; until then it shows its title and Okay.
class DlgOtherGames {
public:
    static std::shared_ptr<DlgOkay> show() { return DlgOkay::show(LS("other_games.title")); }
};
