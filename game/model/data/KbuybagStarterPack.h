#pragma once
#include <vector>

#include "data/Kbuybag.h"

// The starter pack: 80 gem stones (raised as every bag's are), the Support Coin and the Auto Click
// at level 3, both collected without their found dialogs. On sale while its offer's countdown runs.
class KbuybagStarterPack : public Kbuybag {
public:
    static const std::vector<KbuybagStarterPack*>& rg();

    KbuybagStarterPack();

    bool fShow() const override;
    std::string desc() const override;
    std::vector<std::shared_ptr<Loot>> generateLoot() const override;

    static constexpr int cGem = 80;
    static constexpr int levelAutoClick = 3;
};
