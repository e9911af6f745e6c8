/*
 * Checks how an upgrade is bought, given free, refused, saved, replayed, bound to a monster's
 * resource and reset. The fixture builds upgrades on resources owned by a ladder fake and counts
 * two signals: runs of the upgrade's effect and events of an upgrade counted. Table-driven tests
 * cover purchases with growing prices and refusals that must leave everything untouched, and
 * single tests cover the rest. A typical test makes an upgrade, sets the resources held, acts once
 * or more, then compares the level, the cost amounts, the holdings and the two counters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CostIncreaserLadderFake.h"
#include "data/building/AttrBBasic.h"
#include "data/building/AttrCRes.h"
#include "helpers/Dispatcher.h"
#include "special/halloween/CostIncreaserMult.h"
#include "special/halloween/CostIncreaserMultHallow.h"
#include "special/halloween/CostIncreaserSpecial.h"
#include "special/halloween/UpgradeItemMonster.h"
#include "support/CaseName.h"
#include "support/ExpectClose.h"

namespace {

// The members are public because the rows of the refusal table are plain lambdas that receive the
// fixture and call its helpers from outside the class. Declaration order matters: r refers into
// ladder, and the listener writes to cHubUpgrade, so each comes after what it uses and is
// destroyed before it.
class UpgradeItemTest : public testing::Test {
public:
    CostIncreaserLadderFake ladder;
    HalloweenResources& r = ladder.resources();
    int cEffect = 0;
    int cHubUpgrade = 0;
    plat::ScopedListener hubListener = Dispatcher::listen(UpgradeItemMonster::hubUpgrade, [this] { ++cHubUpgrade; });

    UpgradeCosts costsOf(std::initializer_list<std::pair<Kresource*, double>> list) {
        UpgradeCosts costs;
        for (const auto& [kresource, value] : list) costs.push_back(std::make_shared<AttrCRes>(*kresource, value));
        return costs;
    }

    // An upgrade whose one effect counts its triggers; maxed, when a maximum is given, once the
    // effect has run that often.
    std::unique_ptr<UpgradeItemMonster> make(UpgradeCosts costs, std::unique_ptr<CostIncreaser> rule,
                                             std::optional<int> cEffectMax = std::nullopt) {
        // Without a maximum the function stays empty. With one it reads cEffect, which belongs to
        // the fixture and not to the upgrade, so every upgrade made in one test shares the count.
        // A maximum of 0 holds at once, since 0 >= 0.
        std::function<bool()> functionMax;
        if (cEffectMax) functionMax = [this, cEffectMax] { return cEffect >= *cEffectMax; };
        return std::make_unique<UpgradeItemMonster>(
            "Hollow Point", UpgradeItem::Effects{std::make_shared<AttrBBasic>("Counts", [this] { ++cEffect; })},
            [this] { return std::to_string(cEffect) + "x"; }, std::move(functionMax), std::move(costs), std::move(rule));
    }

    // Reads the amounts in list order, including those of zero or below. The resources are left
    // out, so two equal results do not prove that the same resources are asked for.
    std::vector<double> amounts(const UpgradeItem& upgradeitem) const {
        std::vector<double> values;
        for (const auto& cost : upgradeitem.rgattrcRes()) values.push_back(cost->value());
        return values;
    }

    void give(std::initializer_list<Kresource*> rgkresource, double value) {
        for (Kresource* kresource : rgkresource) kresource->setValue(value);
    }
};

// Both lists are indexed without a bounds check, so starting and each row of paid need three
// entries, in the order skulls, brains, wings.
struct PurchaseCase {
    std::string name;
    std::vector<double> starting;           // Skulls-like first cost, then two more
    std::vector<std::vector<double>> paid;  // what each purchase takes of the three resources
};

// googletest finds this by argument-dependent lookup and prints the row's name in its messages
// instead of a dump of the object's bytes.
void PrintTo(const PurchaseCase& row, std::ostream* os) { *os << row.name; }

class SpecialUpgradePurchases : public UpgradeItemTest, public testing::WithParamInterface<PurchaseCase> {};

// The special upgrades add 1 to every amount per purchase, so their second and third resources
// join the price once their amounts reach 1.
TEST_P(SpecialUpgradePurchases, TakeWhatTheirGrowingAmountsAsk) {
    const PurchaseCase& row = GetParam();
    Kresource* rgkresource[] = {&r.kresourceSkull, &r.kresourceBrains, &r.kresourceWing};
    const auto upgradeitem = make(costsOf({{rgkresource[0], row.starting[0]}, {rgkresource[1], row.starting[1]},
                                           {rgkresource[2], row.starting[2]}}),
                                  std::make_unique<CostIncreaserSpecial>());
    // A thousand of each outlasts the longest row, whose seven purchases take 1 + 2 + ... + 7 = 28
    // of the first resource, so a refusal here can't come from running short.
    give({rgkresource[0], rgkresource[1], rgkresource[2]}, 1'000);
    for (std::size_t purchase = 0; purchase < row.paid.size(); ++purchase) {
        // Holdings are read again before each purchase, so the difference is what that one
        // purchase took and not a running total.
        double before[3];
        for (int i = 0; i < 3; ++i) before[i] = rgkresource[i]->getValue();
        ASSERT_TRUE(upgradeitem->buy()) << "purchase " << purchase + 1;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(before[i] - rgkresource[i]->getValue(), row.paid[purchase][i])
                << "purchase " << purchase + 1 << " of " << rgkresource[i]->getName();
    }
    EXPECT_EQ(upgradeitem->level(), static_cast<int>(row.paid.size()));
    EXPECT_EQ(cEffect, upgradeitem->level());
    EXPECT_EQ(cHubUpgrade, upgradeitem->level()) << "every paid purchase counts as an upgrade";
}

// An amount before purchase n is its start plus n - 1, and an amount of zero or below takes
// nothing. Starting at -1, the second cost is -1, 0, 1 over the first three purchases and is first
// paid on the third. Starting at -5, the third cost reaches 1 on the seventh.
const PurchaseCase purchaseCases[] = {
    {"cannibal 1 skulls, -1 brains, -2 bat wings", {1, -1, -2}, {{1, 0, 0}, {2, 0, 0}, {3, 1, 0}, {4, 2, 1}}},
    {"company perks asks for its third resource from the seventh purchase",
     {1, -1, -5},
     {{1, 0, 0}, {2, 0, 0}, {3, 1, 0}, {4, 2, 0}, {5, 3, 0}, {6, 4, 0}, {7, 5, 1}}},
};

INSTANTIATE_TEST_SUITE_P(Catalogue, SpecialUpgradePurchases, testing::ValuesIn(purchaseCases),
                         [](const testing::TestParamInfo<PurchaseCase>& param) { return caseName(param.param.name); });

// The rows are built before any fixture exists, while the resources belong to the fixture of the
// running test. Each row therefore holds functions that take that fixture, not a finished upgrade.
struct RefusalCase {
    std::string name;
    std::function<std::unique_ptr<UpgradeItemMonster>(UpgradeItemTest&)> make;
    std::function<void(UpgradeItemTest&)> give;
};

void PrintTo(const RefusalCase& row, std::ostream* os) { *os << row.name; }

class RefusedPurchase : public UpgradeItemTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedPurchase, ChangesNothing) {
    const RefusalCase& row = GetParam();
    const auto upgradeitem = row.make(*this);
    row.give(*this);
    const std::vector<double> costsBefore = amounts(*upgradeitem);
    std::vector<double> heldBefore;
    // Holdings are taken from the whole list r.rg() gives, not only from the resources in the
    // price, so a payment from the wrong one among them shows too.
    for (const Kresource* kresource : r.rg()) heldBefore.push_back(kresource->getValue());
    const int cEffectBefore = cEffect;

    EXPECT_FALSE(upgradeitem->buy());

    const std::vector<double> costsAfter = amounts(*upgradeitem);
    ASSERT_EQ(costsAfter.size(), costsBefore.size()) << "no cost joined";
    // NaN is unequal even to itself, so a plain comparison would report the untouched NaN cost as
    // changed. The size assertion above keeps the index within both lists.
    for (std::size_t i = 0; i < costsAfter.size(); ++i)
        EXPECT_TRUE(costsAfter[i] == costsBefore[i] || (std::isnan(costsAfter[i]) && std::isnan(costsBefore[i])))
            << "cost " << i << " grew";
    std::vector<double> held;
    for (const Kresource* kresource : r.rg()) held.push_back(kresource->getValue());
    EXPECT_EQ(held, heldBefore) << "no payment";
    EXPECT_EQ(upgradeitem->level(), 0);
    EXPECT_EQ(cEffect, cEffectBefore) << "no effect";
    EXPECT_EQ(cHubUpgrade, 0) << "no upgrade counted";
}

const RefusalCase refusalCases[] = {
    {"one unit short of the second cost",
     [](UpgradeItemTest& t) {
         // The first cost is held exactly and the second is short by one, 69 against 70. A
         // purchase that paid cost by cost while checking would already have taken the 300 Bones.
         return t.make(t.costsOf({{&t.r.kresourceBones, 300}, {&t.r.kresourceBandage, 70}}),
                       std::make_unique<CostIncreaserMultHallow>(t.ladder, 3, 5));
     },
     [](UpgradeItemTest& t) {
         t.r.kresourceBones.setValue(300);
         t.r.kresourceBandage.setValue(69);
     }},
    {"a resource asked twice, each amount held but not both",
     [](UpgradeItemTest& t) {
         // 599 covers either 300 alone but not the 600 they come to together, so amounts for the
         // same resource have to be added up before they are compared.
         return t.make(t.costsOf({{&t.r.kresourceBones, 300}, {&t.r.kresourceBones, 300}}),
                       std::make_unique<CostIncreaserMult>(2));
     },
     [](UpgradeItemTest& t) { t.r.kresourceBones.setValue(599); }},
    {"a cost that is no number",
     [](UpgradeItemTest& t) {
         // Every ordered comparison with NaN is false, so a check that only looks for holdings
         // below the cost would let this one through. The plentiful Bones leave the NaN cost as
         // the reason for refusal.
         return t.make(t.costsOf({{&t.r.kresourceBones, 300}, {&t.r.kresourceBandage, std::nan("")}}),
                       std::make_unique<CostIncreaserMult>(2));
     },
     [](UpgradeItemTest& t) { t.r.kresourceBones.setValue(1e9); }},
    {"at its maximum with every cost held",
     [](UpgradeItemTest& t) {
         // The last argument is the maximum: 0 is reached before any effect has run. With the cost
         // amply held, only the maximum can refuse.
         return t.make(t.costsOf({{&t.r.kresourceBones, 300}}), std::make_unique<CostIncreaserMult>(2), 0);
     },
     [](UpgradeItemTest& t) { t.r.kresourceBones.setValue(1e9); }},
};

INSTANTIATE_TEST_SUITE_P(EveryReason, RefusedPurchase, testing::ValuesIn(refusalCases),
                         [](const testing::TestParamInfo<RefusalCase>& param) { return caseName(param.param.name); });

TEST_F(UpgradeItemTest, HoldingTheAmountExactlyIsEnoughAndCostsOfNothingNeverBlock) {
    // Brains and wings are never given anything, so fHasCosts can turn true at 300 Bones only if
    // the costs of 0 and -2 are passed over.
    const auto upgradeitem = make(costsOf({{&r.kresourceBones, 300}, {&r.kresourceBrains, 0}, {&r.kresourceWing, -2}}),
                                  std::make_unique<CostIncreaserSpecial>());
    r.kresourceBones.setValue(299);
    EXPECT_FALSE(upgradeitem->fHasCosts());
    r.kresourceBones.setValue(300);
    EXPECT_TRUE(upgradeitem->fHasCosts());
    ASSERT_TRUE(upgradeitem->buy());
    EXPECT_EQ(r.kresourceBones.getValue(), 0);
    EXPECT_EQ(r.kresourceBrains.getValue(), 0) << "a cost of 0 is not paid";
}

TEST_F(UpgradeItemTest, AFreeLevelTakesNothingButGrowsTheCostsAndCountsNoUpgrade) {
    const auto upgradeitem = make(costsOf({{&r.kresourceBones, 400'000}}), std::make_unique<CostIncreaserMult>(2), 2);
    ASSERT_TRUE(upgradeitem->buyFree()) << "with nothing held";
    EXPECT_EQ(r.kresourceBones.getValue(), 0);
    EXPECT_EQ(amounts(*upgradeitem), std::vector<double>{800'000});
    EXPECT_EQ(upgradeitem->level(), 1);
    EXPECT_EQ(cEffect, 1);
    EXPECT_EQ(cHubUpgrade, 0);

    // This second level brings cEffect to the maximum of 2. The refused third call must leave the
    // price at 400,000 * 2 * 2 = 1,600,000.
    ASSERT_TRUE(upgradeitem->buyFree());
    EXPECT_FALSE(upgradeitem->buyFree()) << "refused at the maximum";
    EXPECT_EQ(upgradeitem->level(), 2);
    EXPECT_EQ(amounts(*upgradeitem), std::vector<double>{1'600'000});
}

TEST_F(UpgradeItemTest, APaidPurchaseTakesTheCostsThenGrowsThem) {
    const auto upgradeitem = make(costsOf({{&r.kresourceBones, 300}}), std::make_unique<CostIncreaserMultHallow>(ladder, 3, 5));
    r.kresourceBones.setValue(1'000);
    ASSERT_TRUE(upgradeitem->buy());
    // Paying comes first: 1,000 - 300 leaves 700, and only then does the price triple to 900.
    // Growing first would have left 100.
    EXPECT_EQ(r.kresourceBones.getValue(), 700) << "the price before the growth";
    EXPECT_EQ(amounts(*upgradeitem), std::vector<double>{900});
    EXPECT_EQ(upgradeitem->getStCurrent(), "1x");
}

TEST_F(UpgradeItemTest, ALoadedLevelReplaysItsGrowthWithoutPayingAndItsEffectsOnlyWhenAsked) {
    for (const bool fEffects : {false, true}) {
        // The counter outlives the upgrade of the previous round, so it starts again from zero for
        // each value of fEffects.
        cEffect = 0;
        // Pixie Sticks in the ghost's shop: 50, growing by 200.
        const auto upgradeitem = make(costsOf({{&r.kresourcePlasma, 50}}), std::make_unique<CostIncreaserMult>(200));
        upgradeitem->load(SaveObject{{"level", 3}, {"name", "Hollow Point"}}, fEffects);
        EXPECT_EQ(upgradeitem->level(), 3);
        EXPECT_CLOSE(upgradeitem->rgattrcRes().front()->value(), 50 * 200.0 * 200 * 200);
        EXPECT_EQ(cEffect, fEffects ? 3 : 0);
        EXPECT_EQ(r.kresourcePlasma.getValue(), 0);
        EXPECT_EQ(cHubUpgrade, 0) << "a replay is no purchase";
    }
}

TEST_F(UpgradeItemTest, AReplayThatReachesTheMaximumStopsButKeepsTheLevelSaved) {
    const auto upgradeitem = make(costsOf({{&r.kresourceBones, 100}}), std::make_unique<CostIncreaserMult>(2), 2);
    // Effects are asked for because the maximum depends on cEffect, which only they raise. The
    // replay stops after two levels, with 100 grown to 200 and then 400, yet the level stays at
    // the saved 5.
    upgradeitem->load(SaveObject{{"level", 5}}, true);
    EXPECT_EQ(upgradeitem->level(), 5);
    EXPECT_EQ(cEffect, 2);
    EXPECT_EQ(amounts(*upgradeitem), std::vector<double>{400}) << "two levels of growth";
}

TEST_F(UpgradeItemTest, TheRecordHoldsTheLevelAndNameAndLoadsBackToTheSameCosts) {
    const auto bought = make(costsOf({{&r.kresourceBones, 300}}), std::make_unique<CostIncreaserMultHallow>(ladder, 3, 5));
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(bought->buyFree());
    // The record carries no amounts. Loading has to rebuild them by applying the growth rule once
    // per level, which is why the second upgrade is made with the same starting cost and rule.
    const SaveObject record = bought->getObjectSave();
    EXPECT_EQ(record, (SaveObject{{"level", 6}, {"name", "Hollow Point"}}));
    ASSERT_EQ(UpgradeItem::checkObject(record), "");

    const auto loaded = make(costsOf({{&r.kresourceBones, 300}}), std::make_unique<CostIncreaserMultHallow>(ladder, 3, 5));
    loaded->load(record, false);
    EXPECT_EQ(loaded->level(), 6);
    EXPECT_EQ(amounts(*loaded), amounts(*bought));
    // Equal amounts say nothing about which resources they are in, so the last cost is also
    // checked by name.
    EXPECT_EQ(loaded->rgattrcRes().back()->kresource.getName(), "Gauze");
}

TEST_F(UpgradeItemTest, AnUnsoundRecordIsRefusedNamingTheKey) {
    // A fraction counts as out of range, not as a wrong type. 1e300 fits no integer type, and C++
    // leaves such a conversion undefined, so a range check made after a cast could not be relied
    // on. The row with a bad name has a sound level, so that the name is what gets reported.
    const std::pair<SaveObject, std::string> cases[] = {
        {SaveObject{{"level", -1}}, "level is out of range"},
        {SaveObject{{"level", 1.5}}, "level is out of range"},
        {SaveObject{{"level", UpgradeItem::levelMax + 1}}, "level is out of range"},
        {SaveObject{{"level", 1e300}}, "level is out of range"},
        {SaveObject{{"level", "3"}}, "level is not a number"},
        {SaveObject{{"level", nullptr}}, "level is not a number"},
        {SaveObject{{"level", 2}, {"name", 7}}, "name is not a text"},
        {SaveObject::array({1, 2}), "the record is not a map"},
    };
    for (const auto& [record, why] : cases) EXPECT_EQ(UpgradeItem::checkObject(record), why) << record.dump();
    // The largest level is itself allowed; together with the row for levelMax + 1 this fixes the
    // limit on both sides.
    EXPECT_EQ(UpgradeItem::checkObject(SaveObject{{"level", UpgradeItem::levelMax}}), "");
}

TEST_F(UpgradeItemTest, ARecordWithoutALevelLeavesTheUpgradeAsItIs) {
    const auto upgradeitem = make(costsOf({{&r.kresourceBones, 300}}), std::make_unique<CostIncreaserMult>(2));
    ASSERT_EQ(UpgradeItem::checkObject(SaveObject{{"name", "Hollow Point"}}), "");
    // Effects are asked for, yet without a level there is nothing to replay: the level, the price
    // and the effect count stay as they were.
    upgradeitem->load(SaveObject{{"name", "Hollow Point"}}, true);
    EXPECT_EQ(upgradeitem->level(), 0);
    EXPECT_EQ(amounts(*upgradeitem), std::vector<double>{300});
    EXPECT_EQ(cEffect, 0);
}

TEST_F(UpgradeItemTest, BindingPaysTheFirstCostInTheMonstersResource) {
    // A modifier's upgrade is made with an empty resource and its starting amount.
    const auto modifierUpgrade = make(costsOf({{&Kresource::None, 50'000}}), std::make_unique<CostIncreaserMultHallow>(ladder));
    modifierUpgrade->bindToMonster(r.kresourceBandage);
    ASSERT_EQ(modifierUpgrade->rgattrcRes().size(), 1u);
    // Addresses are compared because the cost must refer to the monster's own resource object, the
    // one payments are taken from, and not to an equal copy.
    EXPECT_EQ(&modifierUpgrade->rgattrcRes().front()->kresource, &r.kresourceBandage);
    EXPECT_EQ(modifierUpgrade->rgattrcRes().front()->value(), 50'000);
    // Binding also hands the starting amount to the rule as its base.
    EXPECT_EQ(modifierUpgrade->rule().cResBase(), 50'000);

    const auto withoutCosts = make({}, std::make_unique<CostIncreaserMult>(2));
    withoutCosts->bindToMonster(r.kresourceHand);
    ASSERT_EQ(withoutCosts->rgattrcRes().size(), 1u);
    EXPECT_EQ(&withoutCosts->rgattrcRes().front()->kresource, &r.kresourceHand);
    EXPECT_EQ(withoutCosts->rgattrcRes().front()->value(), 500) << "a list without costs takes the rule's base";
}

TEST_F(UpgradeItemTest, AResetBringsBackLevelZeroAndTheStartingCosts) {
    const auto bound = make(costsOf({{&Kresource::None, 50'000}}), std::make_unique<CostIncreaserMultHallow>(ladder));
    bound->bindToMonster(r.kresourceBandage);
    for (int i = 0; i < 7; ++i) ASSERT_TRUE(bound->buyFree());
    ASSERT_EQ(bound->rgattrcRes().size(), 3u) << "Bones and Hands joined";
    // Reset goes back to the list as bound, not as made: the costs that joined are dropped and the
    // remaining one stays in the monster's resource instead of returning to Kresource::None.
    bound->reset();
    EXPECT_EQ(bound->level(), 0);
    ASSERT_EQ(bound->rgattrcRes().size(), 1u);
    EXPECT_EQ(&bound->rgattrcRes().front()->kresource, &r.kresourceBandage);
    EXPECT_EQ(bound->rgattrcRes().front()->value(), 50'000);

    // Three free levels bring the amounts from 1 and -1 to 4 and 2. Reset must restore the
    // negative start as well, or the second cost would join the price too early the next time.
    const auto unbound = make(costsOf({{&r.kresourceSkull, 1}, {&r.kresourceBrains, -1}}), std::make_unique<CostIncreaserSpecial>());
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(unbound->buyFree());
    unbound->reset();
    EXPECT_EQ(unbound->level(), 0);
    EXPECT_EQ(amounts(*unbound), (std::vector<double>{1, -1}));
    // One more level after the reset shows that the rule works on the list now in use: 1 and -1
    // become 2 and 0.
    ASSERT_TRUE(unbound->buyFree());
    EXPECT_EQ(amounts(*unbound), (std::vector<double>{2, 0})) << "the rule still acts on the restored list";
}

}  // namespace
