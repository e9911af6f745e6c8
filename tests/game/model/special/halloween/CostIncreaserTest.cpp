/*
 * Runs the rules that raise upgrade costs and compares the cost list after each purchase with
 * worked amounts. A test builds a list with costsOf, passes it to init so that the rule can take
 * its base, then calls trigger with the level held before the purchase. The rules change the list
 * in place: trigger grows the costs already there, and the Halloween multiplying rule may also
 * append one from the next monster on the ladder. A joining cost is computed from the base that
 * init took, so init has to come before the first trigger.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CostIncreaserLadderFake.h"
#include "data/building/AttrCRes.h"
#include "special/halloween/CostIncreaserAdd.h"
#include "special/halloween/CostIncreaserMult.h"
#include "special/halloween/CostIncreaserMultHallow.h"
#include "special/halloween/CostIncreaserSpecial.h"
#include "support/CaseName.h"
#include "support/ExpectClose.h"

namespace {

using Price = std::vector<std::pair<std::string, double>>;

// Reduces the shared cost objects to plain names and amounts, so that lists are compared by
// content and not by pointer.
Price priceOf(const UpgradeCosts& costs) {
    Price price;
    for (const auto& cost : costs) price.emplace_back(cost->kresource.getName(), cost->value());
    return price;
}

// The size check is fatal because the loop indexes expected by the size of price. It ends just
// this helper, so a calling test goes on with its next step.
void expectPrice(const UpgradeCosts& costs, const Price& expected, const std::string& when) {
    const Price price = priceOf(costs);
    ASSERT_EQ(price.size(), expected.size()) << when;
    for (std::size_t i = 0; i < price.size(); ++i) {
        EXPECT_EQ(price[i].first, expected[i].first) << when << ", cost " << i;
        EXPECT_CLOSE(price[i].second, expected[i].second);
    }
}

// "words n", for the message of a failed row.
std::string numbered(const char* words, int n) {
    std::string text(words);
    text += ' ';
    text += std::to_string(n);
    return text;
}

// Makes a new AttrCRes for each entry, so growth in one list cannot reach another list built from
// the same values. The resource pointers are dereferenced at once and must not be null.
UpgradeCosts costsOf(std::initializer_list<std::pair<Kresource*, double>> list) {
    UpgradeCosts costs;
    for (const auto& [kresource, value] : list) costs.push_back(std::make_shared<AttrCRes>(*kresource, value));
    return costs;
}

class CostIncreaserTest : public testing::Test {
protected:
    CostIncreaserLadderFake ladder;
    // Refers into ladder, which therefore has to be declared first: members are initialised in the
    // order of their declaration.
    HalloweenResources& r = ladder.resources();
};

TEST_F(CostIncreaserTest, TheBaseCostIsTheFirstCostAtTheLastInitAndFiveHundredWithoutOne) {
    CostIncreaser rule;
    EXPECT_EQ(rule.cResBase(), 500);
    // Two costs show which one counts: the base becomes 300 from the first, and the 70 has no say
    // in it.
    UpgradeCosts costs = costsOf({{&r.kresourceBones, 300}, {&r.kresourceBandage, 70}});
    rule.init(costs);
    EXPECT_EQ(rule.cResBase(), 300);
    rule.init({});
    EXPECT_EQ(rule.cResBase(), 300) << "an empty list keeps the base";
    // Level 4 is arbitrary here; the plain rule leaves both amounts and the length of the list as
    // they were.
    rule.trigger(costs, 4);
    expectPrice(costs, {{"Bones", 300}, {"Gauze", 70}}, "the base rule grows nothing");
}

// "Hunter Training": 300 Bones, factor 3, a further cost every 5 levels.
TEST_F(CostIncreaserTest, HunterTrainingTriplesForFivePurchasesThenTheMummysGauzeJoins) {
    CostIncreaserMultHallow rule(ladder, 3, 5);
    UpgradeCosts costs = costsOf({{&r.kresourceBones, 300}});
    rule.init(costs);
    const double after[] = {900, 2'700, 8'100, 24'300, 72'900};
    for (int purchase = 1; purchase <= 5; ++purchase) {
        // trigger takes the level before the purchase, so purchase 1 passes 0 and gives 300 x 3 =
        // 900. No cost joins at levels 0 to 4.
        rule.trigger(costs, purchase - 1);
        expectPrice(costs, {{"Bones", after[purchase - 1]}}, numbered("after purchase", purchase));
    }
    // Level 5 is the first multiple of the step. Bones go from 72,900 to 218,700, while Gauze
    // joins at 300 x 3^5 = 72,900, not yet multiplied by this purchase.
    rule.trigger(costs, 5);
    expectPrice(costs, {{"Bones", 218'700}, {"Gauze", 72'900}}, "the sixth purchase adds 300 x 3^5 Gauze");
}

// One expected arrival: the level passed to trigger, the resource that joins and its amount at
// that moment, before any growth of its own.
struct JoinCase {
    int level;
    std::string resource;
    double amount;
};

// Every fifth purchase of "Hunter Training" brings in the next monster up the ladder at
// 300 x 3^(level - (k - 1)), the Cthulhus skipped, until the ladder ends.
TEST_F(CostIncreaserTest, HunterTrainingTakesInTheLadderEveryFiveLevelsUntilItEnds) {
    // The k-th arrival comes at level 5k. For k = 2 that is level 10 with exponent 10 - 1 = 9, so
    // 300 x 19,683 = 5,904,900; for k = 3 it is level 15 with exponent 13.
    const JoinCase cases[] = {
        {5, "Gauze", 300 * std::pow(3, 5)},       {10, "Hands", 5'904'900},
        {15, "Claws", 300 * std::pow(3, 13)},     {20, "Blood", 300 * std::pow(3, 17)},
        {25, "Rayguns", 300 * std::pow(3, 21)},   {30, "Clicks", 300 * std::pow(3, 25)},
        {35, "Ectoplasm", 300 * std::pow(3, 29)},
    };
    CostIncreaserMultHallow rule(ladder, 3, 5);
    UpgradeCosts costs = costsOf({{&r.kresourceBones, 300}});
    rule.init(costs);
    // The number of costs expected so far, starting with the Bones. It goes up inside the size
    // check of an arrival, so the check after the inner loop already sees the new count.
    std::size_t cCost = 1;
    // Runs well past the last arrival at level 35, so that levels 40, 45, 50 and 55, also
    // multiples of the step, are seen to add nothing.
    for (int level = 0; level < 60; ++level) {
        rule.trigger(costs, level);
        for (const JoinCase& joining : cases) {
            if (joining.level != level) continue;
            ASSERT_EQ(costs.size(), ++cCost) << "level " << level;
            EXPECT_EQ(costs.back()->kresource.getName(), joining.resource) << "level " << level;
            EXPECT_CLOSE(costs.back()->value(), joining.amount);
        }
        EXPECT_EQ(costs.size(), cCost) << "nothing else joins, level " << level;
    }
    EXPECT_EQ(costs.size(), 8u) << "from level 40 on, nothing more joins";
}

// A Mummy modifier's upgrade, 50,000 Gauze with the default rule (factor 3, so a step of 6).
TEST_F(CostIncreaserTest, AMummyUpgradeTakesInTheSkeletonAtOnceAndTheZombieAtLevelSix) {
    CostIncreaserMultHallow rule(ladder);
    EXPECT_EQ(rule.levelStep(), 6);
    UpgradeCosts costs = costsOf({{&r.kresourceBandage, 50'000}});
    rule.init(costs);
    rule.trigger(costs, 0);
    expectPrice(costs, {{"Gauze", 150'000}, {"Bones", 50'000}}, "the first purchase");
    // Bones joined at level 0, so the next arrival waits for level 6, one full step on. Hands then
    // start at 50,000 x 3^6 = 36,450,000.
    for (int level = 1; level <= 6; ++level) rule.trigger(costs, level);
    ASSERT_EQ(costs.size(), 3u);
    EXPECT_EQ(costs.back()->kresource.getName(), "Hands");
    EXPECT_CLOSE(costs.back()->value(), 36'450'000.0);
}

TEST_F(CostIncreaserTest, TheFirstPurchaseTakesInTheMonsterBeforeSkippingTheCthulhus) {
    // The second value is the resource that joins at level 0; null means that the list stays at
    // its one starting cost.
    const std::pair<Kresource*, const char*> rows[] = {
        {&r.kresourceBones, nullptr},        // the Skeleton is first
        {&r.kresourceClaw, "Hands"},         // the Werewolf: the Cthulhu between is skipped
        {&r.kresourcePlasma, "Clicks"},      // the Ghost, walked as any ladder monster
        {&r.kresourceSkull, nullptr},        // a rare resource finds no monster
        {&r.kresourceSouls, nullptr},        // a special boss has no neighbour
    };
    for (const auto& [kresource, prev] : rows) {
        CostIncreaserMultHallow rule(ladder);
        UpgradeCosts costs = costsOf({{kresource, 10}});
        rule.init(costs);
        rule.trigger(costs, 0);
        // Without an arrival the last cost is the starting one, so the checks on the back of the
        // list would look at the wrong entry.
        if (!prev) {
            EXPECT_EQ(costs.size(), 1u) << kresource->getName();
            continue;
        }
        ASSERT_EQ(costs.size(), 2u) << kresource->getName();
        EXPECT_EQ(costs.back()->kresource.getName(), prev);
        EXPECT_EQ(costs.back()->value(), 10) << "joins at the base, first multiplied at the next purchase";
    }
}

// The factor expected for each of the three costs, in list order, on one purchase at the given
// level.
struct DoublingCase {
    int level;
    double factors[3];
};

// With factor 3 and step 5 the first cost doubles from the purchase at level 20, the second from
// 22 and the third from 24. Costs in a rare resource take in no neighbours.
TEST_F(CostIncreaserTest, CostsSwitchFromTheFactorToDoublingOneAfterAnother) {
    const DoublingCase cases[] = {
        {19, {3, 3, 3}}, {20, {2, 3, 3}}, {21, {2, 3, 3}}, {22, {2, 2, 3}}, {23, {2, 2, 3}}, {24, {2, 2, 2}},
    };
    for (const DoublingCase& row : cases) {
        // A new rule is triggered straight at the row's level, so the switch to doubling must
        // follow from the level passed in and not from earlier calls.
        CostIncreaserMultHallow rule(ladder, 3, 5);
        // All three start at 1, so the amounts after a single purchase are the factors themselves.
        UpgradeCosts costs = costsOf({{&r.kresourceSkull, 1}, {&r.kresourceAnkh, 1}, {&r.kresourceBrains, 1}});
        rule.init(costs);
        rule.trigger(costs, row.level);
        expectPrice(costs, {{"Skulls", row.factors[0]}, {"Ankhs", row.factors[1]}, {"Brains", row.factors[2]}},
                    numbered("the purchase at level", row.level));
    }
}

TEST_F(CostIncreaserTest, WithoutAStepTheFactorChoosesOne) {
    // The pairs sit on both sides of the limits: 2.99 still gives 8 while 3 gives 6, and 3.99
    // still gives 6 while 4 gives 3.
    const std::pair<double, int> cases[] = {{1.5, 8}, {2.99, 8}, {3, 6}, {3.99, 6}, {4, 3}, {7, 3}};
    for (const auto& [factor, step] : cases) EXPECT_EQ(CostIncreaserMultHallow(ladder, factor).levelStep(), step) << factor;
    EXPECT_EQ(CostIncreaserMultHallow(ladder, 4, 6).levelStep(), 6) << "a step given is kept";
}

struct GrowthCase {
    std::string name;
    // A factory and not a finished rule: test parameters are copied, which a unique_ptr does not
    // allow, and each run gets a rule with no earlier init behind it.
    std::function<std::unique_ptr<CostIncreaser>()> rule;
    double start;
    std::vector<double> amounts;  // after each purchase
};

// gtest finds this by argument-dependent lookup and prints the row's name in place of the raw
// bytes of the struct.
void PrintTo(const GrowthCase& row, std::ostream* os) { *os << row.name; }

class CostGrowth : public CostIncreaserTest, public testing::WithParamInterface<GrowthCase> {};

TEST_P(CostGrowth, FollowsItsRule) {
    const GrowthCase& row = GetParam();
    const std::unique_ptr<CostIncreaser> rule = row.rule();
    UpgradeCosts costs = costsOf({{&r.kresourceSkull, row.start}});
    rule->init(costs);
    // The index doubles as the level before the purchase, and the length of amounts sets how many
    // purchases are made.
    for (std::size_t purchase = 0; purchase < row.amounts.size(); ++purchase) {
        rule->trigger(costs, static_cast<int>(purchase));
        ASSERT_EQ(costs.size(), 1u);
        EXPECT_CLOSE(costs.front()->value(), row.amounts[purchase]);
    }
}

// Amounts build on one another: 50 x 200 = 10,000 and then x 200 = 2,000,000. Two rows start at
// -2, so adding also has to work from below zero: -2 + 5 = 3, then 8 and 13.
const GrowthCase growthCases[] = {
    {"a shield break doubles", [] { return std::make_unique<CostIncreaserMult>(2); }, 400'000,
     {800'000, 1'600'000, 3'200'000}},
    {"the multiplying rule triples by default", [] { return std::make_unique<CostIncreaserMult>(); }, 100, {300, 900}},
    {"pixie sticks grow by twice their growth number", [] { return std::make_unique<CostIncreaserMult>(200); }, 50,
     {10'000, 2'000'000}},
    {"the adding rule adds its amount", [] { return std::make_unique<CostIncreaserAdd>(5); }, -2, {3, 8, 13}},
    {"the adding rule adds nothing by default", [] { return std::make_unique<CostIncreaserAdd>(); }, 7, {7, 7}},
    {"the special rule adds one", [] { return std::make_unique<CostIncreaserSpecial>(); }, -2, {-1, 0, 1, 2}},
};

// gtest accepts only letters, digits and underscores in a parameter's name, and the rows' names
// hold spaces, so they pass through caseName.
INSTANTIATE_TEST_SUITE_P(EveryRule, CostGrowth, testing::ValuesIn(growthCases),
                         [](const testing::TestParamInfo<GrowthCase>& param) { return caseName(param.param.name); });

}  // namespace
