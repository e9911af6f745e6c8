#pragma once
#include <memory>
#include <string>

#include "view/dialog/DlgOffer.h"

// The advisor's offer of the Ship in a Bottle, which brings the Battleship, once the Sailing
// School has its second level; shown once, which the player's save keeps.
class DlgBattleshipUpsell : public DlgOffer {
public:
    static std::shared_ptr<DlgBattleshipUpsell> show();
    DlgBattleshipUpsell();
    std::string typeName() const override { return "DlgBattleshipUpsell"; }
};
