/*
 * Checks how much building benefits grant, what their texts say and what their plus copies carry.
 * Most tests build a benefit, read its amount or descriptor, call trigger and then look for the
 * change in the static resources, stats or the player. That state lives outside the benefit, so
 * several tests set a known start or take a baseline before they trigger. Benefits that carry an
 * amount return a new, larger object from makeAttrBPlus, while shares, regeneration and durations
 * return themselves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "BenefitFixture.h"
#include "data/Kfont.h"
#include "data/KresourceRegen.h"
#include "data/building/AttrBGenStat.h"
#include "data/building/AttrBKGenStatMultiply.h"
#include "data/building/AttrBRes.h"
#include "data/building/AttrBResConfine.h"
#include "data/building/AttrBResConfineRegen.h"
#include "data/building/AttrBResRegen.h"
#include "data/building/AttrBResSupply.h"
#include "data/building/AttrBShipFaster.h"
#include "data/building/AttrbShipExploreMax.h"

namespace {

using AttrBAmountsTest = BenefitTest;

// One member with the amount its copies carry.
struct CopyCase {
    const char* name;
    // A factory rather than a finished object, because the test divides the benefit in place and
    // each run needs a fresh one.
    std::function<std::shared_ptr<AttrB>()> make;
    // Fetches the number to compare, since the members keep it in different places, such as value,
    // valueSupply or mps.
    std::function<double(AttrB&)> amount;
    int iPlus;
    // The original amount times growth to the power iPlus: 500 at plus two with growth 2600 is 500
    // x 6,760,000 = 3,380,000,000.
    double expected;
    double growth;  // per plus level
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failures instead
// of the struct's raw bytes.
void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.name; }

class AttrBAmountCopy : public AttrBAmountsTest, public ::testing::WithParamInterface<CopyCase> {};

// A copy grows by its member's rule, is a new object, and dividing the economy by that growth,
// or shrinking and growing it back, gives the catalogue amount again.
TEST_P(AttrBAmountCopy, GrowsByItsRuleAndDividesBack) {
    const CopyCase& c = GetParam();
    std::shared_ptr<AttrB> benefit = c.make();
    const double original = c.amount(*benefit);
    std::shared_ptr<AttrB> plus = benefit->makeAttrBPlus(c.iPlus);
    // Ends the test on null, because the lines below dereference the copy.
    ASSERT_TRUE(plus);
    EXPECT_NE(plus, benefit) << "a member whose amount divides must not share itself";
    // The tolerance is relative because the expected amounts run from 20,000 to about 7 x 10^11,
    // too wide for one fixed margin.
    EXPECT_NEAR(c.amount(*plus), c.expected, c.expected * 1e-12);
    EXPECT_DOUBLE_EQ(c.amount(*benefit), original) << "copying leaves the table's benefit alone";
    // Takes the growth out again; for CoinPlusTwo, 3,380,000,000 / 6,760,000 is 500.
    plus->divideNGPSold(std::pow(c.growth, c.iPlus));
    EXPECT_NEAR(c.amount(*plus), original, original * 1e-12);
    // This changes the original in place, so it has to come after the check that copying left it
    // alone.
    benefit->divideNGPSold(1000);
    EXPECT_NEAR(c.amount(*benefit), original / 1000, original * 1e-15);
    // Dividing by 1/1000 multiplies by 1000, so the coin case goes from 0.5 back to 500.
    benefit->divideNGPSold(1.0 / 1000);
    EXPECT_NEAR(c.amount(*benefit), original, original * 1e-12);
    EXPECT_FALSE(benefit->fTriggerBuildAttrOnLoad()) << "what it grants is saved by its owner";
}

// The caller names T and the compiler deduces F. If a case pairs a reader with the wrong member,
// the reference cast throws std::bad_cast and the test fails.
template <typename T, typename F>
std::function<double(AttrB&)> read(F f) {
    return [f](AttrB& b) { return f(dynamic_cast<T&>(b)); };
}

// Growth depends on more than the class: InnCoin and Wool are both AttrBResConfine, yet one grows
// by 2600 and the other by 2500. Ship speed grows by 1000 per level, so 20 becomes 20,000 and then
// 20,000,000.
INSTANTIATE_TEST_SUITE_P(
    Cases, AttrBAmountCopy,
    ::testing::Values(
        CopyCase{"CoinPlusTwo", [] { return std::make_shared<AttrBRes>(&KresourceRefined::Coin, 500); },
                 read<AttrBRes>([](AttrBRes& b) { return b.value; }), 2, 3380000000, 2600},
        CopyCase{"InnCoinPlusOne", [] { return std::make_shared<AttrBResConfine>(KresourceConfined::InnCoin, 600000); },
                 read<AttrBResConfine>([](AttrBResConfine& b) { return b.value; }), 1, 1560000000, 2600},
        CopyCase{"WoolPlusOne", [] { return std::make_shared<AttrBResConfine>(KresourceConfined::Wool, 30000); },
                 read<AttrBResConfine>([](AttrBResConfine& b) { return b.value; }), 1, 75000000, 2500},
        CopyCase{"LumberSupplyPlusThree", [] { return std::make_shared<AttrBResSupply>(KresourceSupply::Lumber, 40); },
                 read<AttrBResSupply>([](AttrBResSupply& b) { return b.valueSupply; }), 3, 40 * std::pow(2600.0, 3), 2600},
        CopyCase{"PopulationPlusOne", [] { return std::make_shared<AttrBGenStat>(KgenStat::Population, 300); },
                 read<AttrBGenStat>([](AttrBGenStat& b) { return b.value(); }), 1, 780000, 2600},
        CopyCase{"ShipsPlusOne", [] { return std::make_shared<AttrBShipFaster>(20); },
                 read<AttrBShipFaster>([](AttrBShipFaster& b) { return b.mps; }), 1, 20000, 1000},
        CopyCase{"ShipsPlusTwo", [] { return std::make_shared<AttrBShipFaster>(20); },
                 read<AttrBShipFaster>([](AttrBShipFaster& b) { return b.mps; }), 2, 20000000, 1000}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(AttrBAmountsTest, AMissingResourceIsRefused) {
    // This constructor takes its resource by pointer, so null can reach it and has to be rejected
    // there.
    EXPECT_THROW(AttrBRes(nullptr, 5), std::invalid_argument);
}

TEST_F(AttrBAmountsTest, ResourceBenefitsGrantTheirAmountsInFullEachTime) {
    auto coin = std::make_shared<AttrBRes>(&KresourceRefined::Coin, 500);
    coin->trigger();
    // The second call must add another 500, which shows that a benefit is not used up by its first
    // grant.
    coin->trigger();
    EXPECT_DOUBLE_EQ(KresourceRefined::Coin.getValue(), 1000);
    EXPECT_DOUBLE_EQ(KresourceRefined::Coin.getValueTotalHarvested(), 0) << "a grant is not a harvest";
    EXPECT_EQ(coin->getStDescriptor(), "500 " + KresourceRefined::Coin.getNameDisplay());

    // The pool may already hold wool, so the grant is measured against this baseline; the lumber
    // check below does the same with its supply limit.
    const double totalWool = KresourceConfined::Wool.getValueCanHarvestTotal();
    auto wool = std::make_shared<AttrBResConfine>(KresourceConfined::Wool, 30000);
    wool->trigger();
    EXPECT_DOUBLE_EQ(KresourceConfined::Wool.getValueCanHarvestTotal(), totalWool + 30000);
    EXPECT_EQ(wool->getStDescriptor(), "30,000 " + KresourceConfined::Wool.nameHarvest());

    const double supply = KresourceSupply::Lumber.valueMaxSupply();
    auto lumber = std::make_shared<AttrBResSupply>(KresourceSupply::Lumber, 1500);
    lumber->trigger();
    EXPECT_DOUBLE_EQ(KresourceSupply::Lumber.valueMaxSupply(), supply + 1500);
    EXPECT_EQ(lumber->getStDescriptor(), "+1,500 " + KresourceSupply::Lumber.getNameDisplay() + " Max Supply");
}

TEST_F(AttrBAmountsTest, TextsShowTheDigitsDivisionTookAwayButShipSpeedDoesNot) {
    // These are static settings that formatInteger reads, so they must be in place before the
    // first descriptor is built.
    Kfont::style.fDivideNGP = true;
    Kfont::style.iNGPSold = 1;
    Kfont::style.divisorNGP = 1000;
    auto coin = std::make_shared<AttrBRes>(&KresourceRefined::Coin, 3380000);
    EXPECT_EQ(coin->getStDescriptor(), Kfont::formatInteger(3380000) + " " + KresourceRefined::Coin.getNameDisplay());
    // Both sides of the check above use formatInteger and would agree even if the style had no
    // effect; this line proves that it does.
    EXPECT_NE(Kfont::formatInteger(3380000), "3,380,000") << "the formatter restores the divided digits";
    auto ships = std::make_shared<AttrBShipFaster>(20);
    EXPECT_EQ(ships->getStDescriptor(), "All Ships travel 20 mps faster");
    ships->trigger();
    EXPECT_DOUBLE_EQ(Player::inst().cmpsShipFaster, 20);
}

struct GenStatCase {
    const char* name;
    // Takes precedence when it is not zero: with fixed 5 and percent 1.25 the grant is 5, whatever
    // the stat holds.
    double fixed;
    // A multiplier of the stat, of which only the part above one is granted: 1.25 on a stat of 10
    // gives 2.5, which becomes 3. Zero means no percentage.
    double percent;
    double stat;
    double grant;
};

void PrintTo(const GenStatCase& c, std::ostream* os) { *os << c.name; }

class AttrBGenStatGrant : public AttrBAmountsTest, public ::testing::WithParamInterface<GenStatCase> {};

TEST_P(AttrBGenStatGrant, FollowsTheStatWhenRead) {
    const GenStatCase& c = GetParam();
    // Sets the stat before anything reads the benefit, because a percentage grant is worked out
    // from the stat's present value.
    KgenStat::Coin.addValueTotal(c.stat);
    auto benefit = std::make_shared<AttrBGenStat>(KgenStat::Coin, c.fixed, c.percent);
    EXPECT_DOUBLE_EQ(benefit->value(), c.grant);
    EXPECT_EQ(benefit->getStDescriptor(), "+ " + KgenStat::Coin.nameDisplay() + " " + Kfont::formatInteger(c.grant));
    // The copy freezes the grant of this moment, however the stat moves on.
    auto plus = std::dynamic_pointer_cast<AttrBGenStat>(benefit->makeAttrBPlus(1));
    // Must run after the copy is made. In PercentOfTen the stat goes from 10 to 13 here, and the
    // copy still has to hold 3 x 2600 = 7800.
    benefit->trigger();
    EXPECT_DOUBLE_EQ(KgenStat::Coin.getValue(), c.stat + c.grant);
    EXPECT_DOUBLE_EQ(plus->value(), c.grant * 2600);
    // A percentage left on the copy would tie it to the stat again, so the copy carries a fixed
    // amount only.
    EXPECT_DOUBLE_EQ(plus->percent, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, AttrBGenStatGrant,
                         ::testing::Values(GenStatCase{"Fixed", 300, 0, 50, 300},
                                           GenStatCase{"FixedWinsOverPercent", 5, 1.25, 10, 5},
                                           GenStatCase{"PercentOfTen", 0, 1.25, 10, 3},
                                           GenStatCase{"PercentOfSeven", 0, 1.25, 7, 2},
                                           GenStatCase{"PercentOfNothing", 0, 1.25, 0, 0},
                                           GenStatCase{"NeitherGrantsNothing", 0, 0, 40, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(AttrBAmountsTest, PopulationReadsShort) {
    auto benefit = std::make_shared<AttrBGenStat>(KgenStat::Population, 300);
    EXPECT_EQ(benefit->getStDescriptor(), "+ Pop. 300");
}

struct MultiplyCase {
    const char* name;
    // The share added on top of the stat, not the resulting multiple: 4 on a stat of 10 adds 40,
    // makes 50 and so reads as 5x.
    double percent;
    double stat;
    double added;
    std::string text;  // after the stat's name
};

void PrintTo(const MultiplyCase& c, std::ostream* os) { *os << c.name; }

class AttrBGenStatMultiply : public AttrBAmountsTest, public ::testing::WithParamInterface<MultiplyCase> {};

TEST_P(AttrBGenStatMultiply, AddsTheCeilingOfTheShare) {
    const MultiplyCase& c = GetParam();
    KgenStat::Coin.addValueTotal(c.stat);
    auto benefit = std::make_shared<AttrBKGenStatMultiply>(KgenStat::Coin, c.percent);
    const std::string name = KgenStat::Coin.nameDisplay();
    const std::string text = benefit->getStDescriptor();
    ASSERT_NE(text.find(name), std::string::npos);
    // Swaps the stat's display name for NAME, so the expected texts stay independent of it. The
    // assertion above ensures there is a position to cut at.
    EXPECT_EQ(text.substr(0, text.find(name)) + "NAME" + text.substr(text.find(name) + name.size()), c.text);
    benefit->trigger();
    EXPECT_DOUBLE_EQ(KgenStat::Coin.getValue(), c.stat + c.added);
    // A share scales with the stat by itself, so the plus copy is the same object.
    EXPECT_EQ(benefit->makeAttrBPlus(4), benefit);
}

// The percentage in the text and the amount added are rounded separately: 0.125 reads as 13%,
// while 0.125 x 8 adds exactly 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, AttrBGenStatMultiply,
    ::testing::Values(MultiplyCase{"ShareOfTwenty", 0.55, 20, 11, "+55% More NAME!\n(11 more)"},
                      // 100 x 0.55 lies just above 55 in doubles.
                      MultiplyCase{"ShareOfHundred", 0.55, 100, 56, "+55% More NAME!\n(56 more)"},
                      MultiplyCase{"HalfRoundsUp", 0.125, 8, 1, "+13% More NAME!\n(1 more)"},
                      MultiplyCase{"AboveOneReadsAsTimes", 4, 10, 40, "5x More NAME"}),
    [](const auto& param) { return std::string(param.param.name); });

struct RegenCase {
    const char* name;
    double factor;
    // Text before the pool's name. Factors of 2 and above read as times; smaller ones show the
    // gain in two digits, so 1.25 is 25% and 1.05 is 5.0%.
    const char* lead;
};

void PrintTo(const RegenCase& c, std::ostream* os) { *os << c.name; }

class AttrBPoolRegen : public AttrBAmountsTest, public ::testing::WithParamInterface<RegenCase> {};

TEST_P(AttrBPoolRegen, ReadsAsTimesOrTwoDigitPercent) {
    const RegenCase& c = GetParam();
    KresourceConfined& wool = KresourceConfined::Wool;
    // Fixes the starting rate, so the result is known: a factor of 1.25 has to bring 4 to 5.
    wool.setRegen(4);
    auto benefit = std::make_shared<AttrBResConfineRegen>(wool, c.factor);
    EXPECT_EQ(benefit->getStDescriptor(), std::string(c.lead) + wool.nameHarvest() + " Regeneration");
    benefit->trigger();
    EXPECT_NEAR(wool.dRegen(), 4 * c.factor, 0.01);
    EXPECT_EQ(benefit->makeAttrBPlus(2), benefit);
}

INSTANTIATE_TEST_SUITE_P(Cases, AttrBPoolRegen,
                         ::testing::Values(RegenCase{"Double", 2, "+2x "}, RegenCase{"TwoAndAHalf", 2.5, "+2.5x "},
                                           RegenCase{"Quarter", 1.25, "+25% "}, RegenCase{"Twentieth", 1.05, "+5.0% "}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(AttrBAmountsTest, RegenerationAndExploringAreSharedByEveryCopy) {
    // The flag is up only while this resource is constructed and is lowered at once, so later
    // constructions do not see it.
    Kspecialevent::fOverrideInit = true;
    KresourceRegen snow("Snowfall", "resource.snowfall");
    Kspecialevent::fOverrideInit = false;
    auto regen = std::make_shared<AttrBResRegen>(snow, 3);
    EXPECT_EQ(regen->getStDescriptor(), "Adds 3 " + snow.getNameDisplay() + " every second");
    regen->trigger();
    regen->trigger();
    // Each trigger adds its 3 to the rate, so two give 6.
    EXPECT_DOUBLE_EQ(snow.getRegen(), 6);
    EXPECT_EQ(regen->makeAttrBPlus(3), regen);

    const double dtickBefore = Player::inst().timeExploreMax->dtick();
    auto explore = std::make_shared<AttrbShipExploreMax>(21600000);
    EXPECT_EQ(explore->getStDescriptor(), "Explore for " + TimeLeft(21600000).getString() + "longer");
    // Comes before the trigger on purpose: had the division touched the duration, the grant below
    // would fall short of 21600000.
    explore->divideNGPSold(1000);
    explore->trigger();
    EXPECT_DOUBLE_EQ(Player::inst().timeExploreMax->dtick(), dtickBefore + 21600000) << "a duration is never divided";
    EXPECT_EQ(explore->makeAttrBPlus(2), explore);
}

}  // namespace
