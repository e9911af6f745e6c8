#pragma once
#include "data/ResVal.h"
#include "data/treasure/Loot.h"

// An amount of a resource as loot. It is added straight to the stock: not counted as harvested.
class LootResource : public Loot {
public:
    explicit LootResource(ResVal resvalIn) : resval(std::move(resvalIn)) {}

    ResVal resval;

    // An amount that is not a number adds nothing; a negative one lowers the stock, never below 0.
    void collect() override;
    LootPoint getPointTweenEnd() const override { return {0, 0.13}; }
    std::string getName() const override;
    void getDob(const PictureCallback& callback) const override;
};
