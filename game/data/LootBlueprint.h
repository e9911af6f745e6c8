#pragma once
#include "data/treasure/Loot.h"

// A blueprint as something found: chests and shop bags hand it out.
class LootBlueprint : public Loot {
public:
    std::string getName() const override;
    std::string getKsound() const override { return "Blueprint_Find"; }
    void collect() override;
};
