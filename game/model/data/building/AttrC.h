#pragma once
#include <memory>

// What a building level costs. Costs have identity: a placed building keys what it has paid by
// the cost object, so costs are never merged and a copy is always a new object.
class AttrC : public std::enable_shared_from_this<AttrC> {
public:
    virtual ~AttrC() = default;
    // Once, when the level carrying the cost is finished; costs paid while building do nothing.
    virtual void trigger() {}
    // The cost of the iPlus-th new-game-plus copy; the copy takes every result, so never null.
    virtual std::shared_ptr<AttrC> makePlus(int iPlus) = 0;
};
