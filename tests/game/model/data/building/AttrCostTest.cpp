/*
 * Checks how costs are priced, copied and applied, and how a basic benefit runs its callbacks. A
 * resource cost holds a current value beside its original one: re-pricing works from the original,
 * a plus copy starts from the original too, and a plain copy takes the current value as its new
 * original. The multiplier cost acts on the shared player, so its test sets every multiplier it
 * reads before triggering. Results of repeated multiplication are compared with a tolerance
 * relative to the expected value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/PlayerFixture.h"
#include "data/building/AttrBBasic.h"
#include "data/building/AttrCMultiplier.h"
#include "data/building/AttrCRes.h"

namespace {

// The expected value is base * (1 + percent) ^ cBuilt. Two built at 0.25 turn 1000 into 1000 *
// 1.25 * 1.25 = 1562.5, and none built leaves 1000.
struct RepriceCase {
    const char* name;
    double base;
    int cBuilt;
    double percent;
    double expected;
};

void PrintTo(const RepriceCase& c, std::ostream* os) { *os << c.name; }

class AttrCResReprice : public ::testing::TestWithParam<RepriceCase> {};

TEST_P(AttrCResReprice, GrowsFromTheBaseByTheCompletedCount) {
    const RepriceCase& c = GetParam();
    AttrCRes cost(Kresource::Stone, c.base);
    cost.addCost(c.cBuilt, c.percent);
    EXPECT_NEAR(cost.value(), c.expected, c.expected * 1e-12);
    EXPECT_DOUBLE_EQ(cost.valueOriginal(), c.base) << "re-pricing keeps the base";
    cost.addCost(c.cBuilt, c.percent);
    EXPECT_NEAR(cost.value(), c.expected, c.expected * 1e-12) << "re-pricing twice does not compound";
}

INSTANTIATE_TEST_SUITE_P(Cases, AttrCResReprice,
                         ::testing::Values(RepriceCase{"NoneCompleted", 1000, 0, 0.25, 1000},
                                           RepriceCase{"OneCompleted", 1000, 1, 0.25, 1250},
                                           RepriceCase{"TwoCompleted", 1000, 2, 0.25, 1562.5},
                                           RepriceCase{"TenCompletedAtHalf", 64, 10, 0.5, 64 * std::pow(1.5, 10)}),
                         [](const auto& param) { return std::string(param.param.name); });

// Here 2 ^ 1000 is about 1.07e301 and still fits a double, but multiplied by 1e300 it passes the
// largest double, near 1.8e308. The value must come out as infinity, not as NaN or a capped
// number.
TEST(AttrCResTest, OverflowingRepriceStaysInfinite) {
    AttrCRes cost(Kresource::Stone, 1e300);
    cost.addCost(1000, 1);
    EXPECT_TRUE(std::isinf(cost.value()));
}

// The expected value is base * 2600 ^ iPlus: 1000 gives 2,600,000 for one step and 6,760,000,000
// for two.
struct PlusCase {
    const char* name;
    double base;
    int iPlus;
    double expected;
};

void PrintTo(const PlusCase& c, std::ostream* os) { *os << c.name; }

class AttrCResPlus : public ::testing::TestWithParam<PlusCase> {};

// The copy comes from the base, never from a re-priced amount, and dividing the economy by the
// copy's growth gives the catalogue amount back.
TEST_P(AttrCResPlus, CopiesFromTheBaseAndDividesBack) {
    const PlusCase& c = GetParam();
    AttrCRes cost(Kresource::Gold, c.base);
    // Moves the current value away from the base first. With a base of 1000 it becomes 1562.5, and
    // a copy wrongly taken from that would show 4,062,500 instead of 2,600,000.
    cost.addCost(2, 0.25);
    auto plus = std::dynamic_pointer_cast<AttrCRes>(cost.makePlus(c.iPlus));
    ASSERT_TRUE(plus);
    EXPECT_NE(plus.get(), &cost);
    EXPECT_EQ(&plus->kresource, &Kresource::Gold);
    EXPECT_NEAR(plus->value(), c.expected, c.expected * 1e-12);
    EXPECT_NEAR(plus->valueOriginal(), c.expected, c.expected * 1e-12);
    const double num = std::pow(2600.0, c.iPlus);
    // The value and the original have separate setters, so both are divided; changing one alone
    // would leave the copy's reset returning to an amount on another scale.
    plus->setValue(plus->value() / num);
    plus->setValueOriginal(plus->valueOriginal() / num);
    EXPECT_NEAR(plus->value(), c.base, c.base * 1e-12);
    EXPECT_NEAR(plus->valueOriginal(), c.base, c.base * 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Cases, AttrCResPlus,
                         ::testing::Values(PlusCase{"PlusOne", 1000, 1, 2600000},
                                           PlusCase{"PlusTwo", 1000, 2, 6760000000},
                                           PlusCase{"PlusFive", 3, 5, 3 * std::pow(2600.0, 5)}),
                         [](const auto& param) { return std::string(param.param.name); });

// Unlike makePlus, copy starts from the re-priced 1562.5 and forgets the 1000 behind it, so only
// the source cost can reset to 1000.
TEST(AttrCResTest, CopyTakesTheRepricedAmountAsItsBase) {
    AttrCRes cost(Kresource::Stone, 1000);
    cost.addCost(2, 0.25);
    auto copy = cost.copy();
    EXPECT_NE(copy.get(), &cost) << "costs have identity";
    EXPECT_DOUBLE_EQ(copy->value(), 1562.5);
    copy->reset();
    EXPECT_DOUBLE_EQ(copy->value(), 1562.5) << "the copy's reset does not reach the catalogue amount";
    cost.reset();
    EXPECT_DOUBLE_EQ(cost.value(), 1000);
}

struct MultiplierCutCase {
    const char* name;
    double percent;
    double multiplier;
    double expected;
    const char* text;
};

void PrintTo(const MultiplierCutCase& c, std::ostream* os) { *os << c.name; }

class AttrCMultiplierCut : public PlayerTest, public ::testing::WithParamInterface<MultiplierCutCase> {};

TEST_P(AttrCMultiplierCut, KeepsTheCeilingOfThePercent) {
    const MultiplierCutCase& c = GetParam();
    Player& player = Player::inst();
    player.setMultiplierBuilding(c.multiplier);
    player.setMultiplierRefining(c.multiplier);
    player.setMultiplierMining(c.multiplier);
    player.setMultiplierXP(1);
    // Created after the setters, so it counts only what the trigger announces. Three events are
    // expected even where 3 stays 3, so an unchanged value is announced too.
    HubRecorder hub({Kmultipliercat::Building.name, Kmultipliercat::Refining.name, Kmultipliercat::Mining.name});
    auto cost = std::make_shared<AttrCMultiplier>(c.percent);
    cost->trigger();
    EXPECT_DOUBLE_EQ(player.multiplierBuildingTrue(), c.expected);
    EXPECT_DOUBLE_EQ(player.multiplierRefiningTrue(), c.expected);
    EXPECT_DOUBLE_EQ(player.multiplierMiningTrue(), c.expected);
    EXPECT_NEAR(player.multiplierXP(), c.percent, 1e-12) << "XP loses 1 - percent";
    EXPECT_EQ(hub.heard.size(), 3u) << "each change is announced";
    EXPECT_EQ(cost->getStringPercent(), c.text);
    EXPECT_EQ(cost->makePlus(3), cost) << "every copy shares the cut";
}

// In floating point 1 - 0.8 falls just below 0.2, so the last case fails if the shown percent is
// cut off to 19 instead of rounded to 20.
INSTANTIATE_TEST_SUITE_P(
    Cases, AttrCMultiplierCut,
    ::testing::Values(MultiplierCutCase{"SmallStays", 0.9, 3, 3, "-0.1 XP Per Click\n-10% to All Multipliers"},
                      MultiplierCutCase{"TwentyToEighteen", 0.9, 20, 18, "-0.1 XP Per Click\n-10% to All Multipliers"},
                      MultiplierCutCase{"HalfOfSeven", 0.5, 7, 4, "-0.1 XP Per Click\n-50% to All Multipliers"},
                      MultiplierCutCase{"ShownPercentRounded", 0.8, 7, 6, "-0.1 XP Per Click\n-20% to All Multipliers"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(AttrBBasicTest, GrantsOnEveryTriggerAndPrefersTheTextCallback) {
    int cTriggered = 0;
    std::string current = "first";
    auto fixed = std::make_shared<AttrBBasic>("fixed", [&] { ++cTriggered; });
    // This benefit has no action, and triggering it below must do nothing rather than call an
    // empty function. The text callback captures current by reference, so it sees later changes.
    auto live = std::make_shared<AttrBBasic>("fixed", nullptr, [&] { return current; });
    fixed->trigger();
    fixed->trigger();
    EXPECT_EQ(cTriggered, 2) << "a benefit grants again in full";
    EXPECT_EQ(fixed->getStDescriptor(), "fixed");
    EXPECT_EQ(live->getStDescriptor(), "first");
    current = "second";
    EXPECT_EQ(live->getStDescriptor(), "second") << "the text is computed at every call";
    live->trigger();
    EXPECT_EQ(live->makeAttrBPlus(2), live) << "copies share the object";
    EXPECT_FALSE(live->fTriggerBuildAttrOnLoad());
}

}  // namespace
