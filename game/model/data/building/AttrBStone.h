#pragma once
#include "data/building/AttrB.h"

class Kstone;

// Stones of one kind. Later new-game-plus copies grow faster than stones could keep up, so
// only copies up to plus 4 carry them.
class AttrBStone : public AttrB {
public:
    AttrBStone(Kstone& kstoneIn, int c = 1) : _kstone(kstoneIn), _c(c) {}

    // Folds the gift of one more stone altar into this benefit.
    void addValue() { ++_c; }
    int c() const { return _c; }
    void trigger() override;
    std::shared_ptr<AttrB> makeAttrBPlus(int iPlus) override;
    std::string getStDescriptor() const override;
    std::optional<LootPicture> getIcon() const override;
    Kstone& kstone() const { return _kstone; }

private:
    Kstone& _kstone;
    int _c;
};
