#pragma once
#include <memory>
#include <string>

#include "view/dialog/DlgTradeStone.h"

// The forge of bonus level-ups, 10 Gem stones each: traded as soon as the player says Yes, then
// reported.
class DlgTradeLevelup : public DlgTradeStone {
public:
    static std::shared_ptr<DlgTradeLevelup> show();
    DlgTradeLevelup() : DlgTradeStone(nullptr) {}
    std::string typeName() const override { return "DlgTradeLevelup"; }
};
