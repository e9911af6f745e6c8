#pragma once
#include <memory>

#include "app/LangH.h"
#include "data/stones/Kstone.h"
#include "view/dialog/DlgOkay.h"

// Forges stones of a kind from Gem stones, as many as the player chooses, at the kind's ratio.
// Its chooser comes with the feature dialogs; until then it shows its title and Okay.
class DlgTradeStone {
public:
    static std::shared_ptr<DlgOkay> show(const Kstone& kstone) {
        return DlgOkay::show(LS("trade_stone.title", kstone.nameDisplay()));
    }
};
