#pragma once
#include <memory>

#include "app/LangH.h"
#include "view/dialog/DlgOkay.h"

// The player's statistics.
// Its content comes with the feature dialogs; until then it shows its title and Okay.
class DlgStats {
public:
    static std::shared_ptr<DlgOkay> show() { return DlgOkay::show(LS("stats.title")); }
};
