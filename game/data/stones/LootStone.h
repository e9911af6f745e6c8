#pragma once
#include "data/treasure/Loot.h"

class Kstone;

// One stone of a kind, found on a tap.
class LootStone : public Loot {
public:
    explicit LootStone(Kstone& kstoneIn) : kstone(kstoneIn) {}

    Kstone& kstone;

    std::string getName() const override;
    std::string getKsound() const override;
    void collect() override;
};
