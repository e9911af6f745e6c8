#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/Kbuybag.h"
#include "data/treasure/LootStoneMany.h"

class SpecialDataHalloween;

// Several candies of one kind, to the running event's bought or earned stock.
class LootCandies : public LootStoneMany {
public:
    LootCandies(Kstone& candy, double count, bool fToBought) : LootStoneMany(candy, count), fBought(fToBought) {}
    bool fBought;
    void collect() override;
};

// A bag of random candies: sold under one of the event bag products, or (no product) handed out
// free by a reward. It holds N candies raised by 30 %, doubled in a flash sale or in winter,
// drawn one by one by the candies' weights, bought candies when the bag is sold.
class KbuybagCandy : public Kbuybag {
public:
    static constexpr int iproductNone = -1;

    KbuybagCandy(int iproduct, const std::string& nameShown, int cCandy, SpecialDataHalloween& specialdata);

    int cCandy() const { return _cCandy; }
    // The candies one opening holds now.
    int cCandyRaised() const;
    static int cCandyRaised(int cCandy, bool fDoubled);
    bool fSold() const { return _fSold; }

    std::string desc() const override { return "Candies!"; }
    // A group per candy drawn, in the order the candies first came up.
    std::vector<std::shared_ptr<Loot>> generateLoot() const override;

private:
    static Sale saleOf(int iproduct, const std::string& nameShown);

    int _cCandy;
    bool _fSold;
    SpecialDataHalloween* _specialdata;
};
