#pragma once
#include "data/treasure/Loot.h"

class Kstone;

// Several stones of one kind as one item. It is named, pictured and flies like a single stone,
// so the reveal counts its value on that stone's label.
class LootStoneMany : public Loot {
public:
    LootStoneMany(Kstone& kstoneIn, double valueIn) : kstone(&kstoneIn), value(valueIn) {}

    Kstone* kstone;
    double value;

    void collect() override;
    LootPoint getPointTweenEnd() const override;
    std::string getName() const override;
    void getDob(const PictureCallback& callback) const override;
    std::string getKsound() const override;
};
