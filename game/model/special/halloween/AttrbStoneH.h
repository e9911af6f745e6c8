#pragma once
#include <string>

#include "data/building/AttrBStone.h"

// Candy for the running event: "Gives 1 Pixie Sticks!", as earned candy, with the candy's sound.
class AttrbStoneH : public AttrBStone {
public:
    explicit AttrbStoneH(Kstone& kstone, int count = 1) : AttrBStone(kstone, count) {}

    void trigger() override;
    std::string getStDescriptor() const override;
};
