#pragma once
#include <memory>

#include "app/LangH.h"
#include "view/dialog/DlgOkay.h"

// Forges level bonuses from Gem stones, at gemsPerBonus each.
// Its chooser comes with the feature dialogs; until then it shows its title and Okay.
class DlgTradeLevelup {
public:
    static std::shared_ptr<DlgOkay> show(int /*gemsPerBonus*/) { return DlgOkay::show(LS("trade_levelup.title")); }
};
