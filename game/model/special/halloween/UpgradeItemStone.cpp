/*
 * Turns a candy into a shop upgrade: the candy's name selects a row of the price table, and that
 * row supplies both the first cost and the cost multiplier. Names are compared exactly, so a
 * renamed candy falls back to the default price.
 */
#include "special/halloween/UpgradeItemStone.h"

#include "data/Kresource.h"
#include "data/building/AttrCRes.h"
#include "data/stones/Kstone.h"
#include "special/halloween/AttrbStoneH.h"
#include "special/halloween/CostIncreaserMult.h"

namespace {

struct CandyPrice {
    std::string_view nameCandy;
    UpgradeItemStone::Price price;
};

constexpr CandyPrice kCandyPrices[] = {
    {"Candy Corn", {40, 90}},
    {"Free Cupcake", {100, 105}},
    {"Jawbreaker", {500, 90}},
    {"Surprise Egg", {1'000'000, 120}},
    {"Moon Cookie", {1'000'000, 110}},
};
// Every other candy, the Pixie Sticks among them.
constexpr UpgradeItemStone::Price kPriceDefault{50, 100};

}  // namespace

UpgradeItemStone::Price UpgradeItemStone::priceOf(std::string_view nameCandy) {
    for (const CandyPrice& row : kCandyPrices)
        if (row.nameCandy == nameCandy) return row.price;
    return kPriceDefault;
}

// The base is built before _kstone is bound, so its arguments read the parameter. Candy Corn, with
// {40, 90}, starts at 40 and gets the multiplier 2 * 90 = 180.
UpgradeItemStone::UpgradeItemStone(Kstone& kstone)
    : UpgradeItemMonster("Trick or Treat\n" + kstone.name(), Effects{std::make_shared<AttrbStoneH>(kstone)}, nullptr,
                         nullptr, UpgradeCosts{std::make_shared<AttrCRes>(Kresource::None, priceOf(kstone.name()).costStart)},
                         std::make_unique<CostIncreaserMult>(2 * priceOf(kstone.name()).growth)),
      _kstone(kstone) {}

bool UpgradeItemStone::fShow() const { return !_kstone.fHidden(); }

void UpgradeItemStone::load(const SaveObject& record, bool /*fReplayEffects*/) { UpgradeItem::load(record, false); }
