#pragma once
#include <string>
#include <vector>

#include "data/stones/Kstone.h"

class KstonePower;

// The stamina stones. Stamina is removed in this build: the kinds stand in the registry, as old
// saves may name them, but hidden and outside the family list, which stays empty.
class KstoneStamina : public Kstone {
public:
    KstoneStamina(std::string name, std::string ksound, int iasset, int ratioGem, double valueIn);

    static KstoneStamina Common;
    static KstoneStamina Rare;
    static KstoneStamina Majestic;
    // Enters the kinds into the family list where stamina exists. Once at start-up.
    static void init();
    static const std::vector<Kstone*>& rg();
    static std::string getStMaxStone() { return "Full Stamina"; }

    double value;
    // The power stone that takes this stone's place where stamina is removed.
    KstonePower& getKstonePower() const;

    std::string getDescMenu() const override { return "Stamina Stone"; }
    std::string getDesc() const override;
    void trigger() override;
};
