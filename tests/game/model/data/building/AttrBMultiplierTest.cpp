/*
 * Tests benefits that raise the click multipliers, experience and ship speed, in two families. One
 * multiplies the stored value and rounds it up, with a sound; the other adds a plain amount,
 * without rounding or notification. Two parameterised tests run the same steps over build, mine
 * and refine by way of a small getter and setter pair, while experience, ship speed and the
 * all-in-one multiplier have tests of their own. All of them act on the shared Player, so a test
 * sets its starting value before it reads a text or triggers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BenefitFixture.h"
#include "data/building/AttrBMultiplier.h"
#include "data/building/AttrBMultiplierStatic.h"

namespace {

using AttrBMultiplierTest = BenefitSoundTest;

// Lets one test body work on any of the stored multipliers. Both functions look up Player::inst()
// when called, so a pair built while the cases are registered still reaches the player in use
// during the test.
struct Multiplier {
    std::function<double()> get;
    std::function<void(double)> set;
};

Multiplier building() {
    return {[] { return Player::inst().multiplierBuildingTrue(); }, [](double v) { Player::inst().setMultiplierBuilding(v); }};
}
Multiplier mining() {
    return {[] { return Player::inst().multiplierMiningTrue(); }, [](double v) { Player::inst().setMultiplierMining(v); }};
}
Multiplier refining() {
    return {[] { return Player::inst().multiplierRefiningTrue(); }, [](double v) { Player::inst().setMultiplierRefining(v); }};
}

struct MultiplyingCase {
    const char* name;
    std::function<std::shared_ptr<AttrB>()> make;
    Multiplier multiplier;
    // Set before the benefit's text is read, since the text depends on it as much as on the
    // factor.
    double before;
    // The product rounded up to a whole number: 11 times 1.2 is 13.2, which gives 14.
    double after;
    const char* text;  // read before triggering
    const char* sound;
};

// Shows a failing row by its name in place of the raw bytes of its members.
void PrintTo(const MultiplyingCase& c, std::ostream* os) { *os << c.name; }

class AttrBMultiplying : public AttrBMultiplierTest, public ::testing::WithParamInterface<MultiplyingCase> {};

// The text tells what the next trigger really adds once rounded up.
TEST_P(AttrBMultiplying, RoundsUpAndTellsTheRealGain) {
    const MultiplyingCase& c = GetParam();
    // Has to come before the text is read: a factor of 1.2 reads as +100% from 1 but as +20% from
    // 10.
    c.multiplier.set(c.before);
    std::shared_ptr<AttrB> benefit = c.make();
    EXPECT_EQ(benefit->getStDescriptor(), c.text);
    // Dividing by 1000 must have no effect on this family. If it reached the factor, the value
    // after the trigger would be far from the expected one.
    benefit->divideNGPSold(1000);
    benefit->trigger();
    EXPECT_DOUBLE_EQ(c.multiplier.get(), c.after) << "a factor is never divided";
    // Compares the whole list, so a second sound or a missing one fails too.
    EXPECT_EQ(sounds, std::vector<std::string>{c.sound});
    EXPECT_EQ(benefit->makeAttrBPlus(3), benefit);
}

// The percentage is the real gain over the value before. From 1, a factor of 1.2 gives 1.2,
// rounded up to 2, so the text says +100%; from 2 it gives 2.4, so 3 and +50%. From 11 the result
// is 14, and 3 over 11 reads as +27%. Mining at 3 times 1.5 is 4.5, so 5, and 2 over 3 rounds to
// +67%. Refining at 4 times 1.1 is 4.4, so 5 and +25%. The factors of 2 and 3 are shown as
// factors, and building words its own differently, as +2x.
INSTANTIATE_TEST_SUITE_P(
    Cases, AttrBMultiplying,
    ::testing::Values(
        MultiplyingCase{"BuildOneToTwo", [] { return std::make_shared<AttrBMultiplierBuild>(1.2); }, building(), 1, 2,
                        "+100% Build per Click", "Mine_Click"},
        MultiplyingCase{"BuildTwoToThree", [] { return std::make_shared<AttrBMultiplierBuild>(1.2); }, building(), 2, 3,
                        "+50% Build per Click", "Mine_Click"},
        MultiplyingCase{"BuildTenToTwelve", [] { return std::make_shared<AttrBMultiplierBuild>(1.2); }, building(), 10,
                        12, "+20% Build per Click", "Mine_Click"},
        MultiplyingCase{"BuildElevenToFourteen", [] { return std::make_shared<AttrBMultiplierBuild>(1.2); }, building(),
                        11, 14, "+27% Build per Click", "Mine_Click"},
        MultiplyingCase{"BuildDoubled", [] { return std::make_shared<AttrBMultiplierBuild>(); }, building(), 3, 6,
                        "+2x Build per Click", "Mine_Click"},
        MultiplyingCase{"MineDoubled", [] { return std::make_shared<AttrBMultiplierMine>(); }, mining(), 5, 10,
                        "x2 Mine per Click", "Mine_Click"},
        MultiplyingCase{"MineHalfAgainRoundsUp", [] { return std::make_shared<AttrBMultiplierMine>(1.5); }, mining(), 3,
                        5, "+67% Mine per Click", "Mine_Click"},
        MultiplyingCase{"RefineTripled", [] { return std::make_shared<AttrBMultiplierRefine>(3); }, refining(), 1, 3,
                        "x3 Refine per Click", "Refine_Click"},
        MultiplyingCase{"RefineTenthRoundsUp", [] { return std::make_shared<AttrBMultiplierRefine>(1.1); }, refining(), 4,
                        5, "+25% Refine per Click", "Refine_Click"}),
    [](const auto& param) { return std::string(param.param.name); });

// One benefit object serves both systems, because it looks at fNewLevelSystem whenever it is read
// or triggered. The two systems keep separate stored values, so each half sets and checks its own.
TEST_F(AttrBMultiplierTest, ExperienceFollowsTheLevelSystemInForce) {
    Player& player = Player::inst();
    auto benefit = std::make_shared<AttrBMultiplierXP>(1.1);
    player.fNewLevelSystem = false;
    player.setMultiplierXP(1);
    EXPECT_EQ(benefit->getStDescriptor(), "+0.1 XP Multiplier");
    benefit->trigger();
    // The old system adds the factor less one: 1 plus 0.1 is 1.1, and the text names that amount.
    // The tolerance is there because 1.1 has no exact binary form.
    EXPECT_NEAR(player.multiplierXP(), 1.1, 1e-12) << "the old system adds";
    player.fNewLevelSystem = true;
    player.setMultiplierXPNew(2);
    EXPECT_EQ(benefit->getStDescriptor(), "+10% XP Multiplier");
    benefit->trigger();
    // Here 2 times 1.1 gives 2.2, with no rounding up to a whole number as the click multipliers
    // have.
    EXPECT_NEAR(player.multiplierXPNew(), 2.2, 1e-12) << "the new system multiplies";
    EXPECT_TRUE(sounds.empty());
}

TEST_F(AttrBMultiplierTest, ShipSpeedBelowOneIsRefusedWithAMessage) {
    Player& player = Player::inst();
    player.percentShipFaster = 1;
    auto faster = std::make_shared<AttrBMultiplierShipSpeed>(1.05);
    EXPECT_EQ(faster->getStDescriptor(), "+5% Ship Speed");
    faster->trigger();
    EXPECT_NEAR(player.percentShipFaster, 1.05, 1e-12);
    EXPECT_TRUE(told->messages.empty());

    // Applied to 1.05, a factor of 0.9 would give 0.945. The player must be left at 1.05 and told
    // why.
    auto slower = std::make_shared<AttrBMultiplierShipSpeed>(0.9);
    slower->trigger();
    EXPECT_NEAR(player.percentShipFaster, 1.05, 1e-12) << "nothing changes";
    // Guards the index below, and also shows that one refusal gives one message.
    ASSERT_EQ(told->messages.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this is a
    // starts-with check; the rest of the message is left open.
    EXPECT_EQ(told->messages[0].rfind("Error: Ship multiplier cannot be less than one. Contact ", 0), 0u);
    EXPECT_EQ(sounds, (std::vector<std::string>{"Ship_Sail", "Ship_Sail"})) << "the sound plays before the refusal";
}

// Uses three different starting values, so that a mix-up between the multipliers shows: 3, 5 and
// 1.5 double to 6, 10 and 3. None of these results needs rounding.
TEST_F(AttrBMultiplierTest, AllMultipliersGoRefiningMiningThenBuilding) {
    Player& player = Player::inst();
    player.setMultiplierBuilding(3);
    player.setMultiplierMining(5);
    player.setMultiplierRefining(1.5);
    EXPECT_EQ(std::make_shared<AttrBMultiplierAll>(1.5)->getStDescriptor(), "+50% All Click Multipliers");
    auto doubled = std::make_shared<AttrBMultiplierAll>(2);
    EXPECT_EQ(doubled->getStDescriptor(), "x2 All Click Multipliers");
    // Created after the three setters, so what it hears can come only from the trigger. The names
    // are listed in a different order from the one expected below, which makes the order heard the
    // benefit's own.
    HubRecorder hub({Kmultipliercat::Building.name, Kmultipliercat::Refining.name, Kmultipliercat::Mining.name});
    doubled->trigger();
    EXPECT_DOUBLE_EQ(player.multiplierBuildingTrue(), 6);
    EXPECT_DOUBLE_EQ(player.multiplierMiningTrue(), 10);
    EXPECT_DOUBLE_EQ(player.multiplierRefiningTrue(), 3);
    ASSERT_EQ(hub.heard.size(), 3u);
    EXPECT_EQ(hub.heard[0].name, Kmultipliercat::Refining.name);
    EXPECT_EQ(hub.heard[1].name, Kmultipliercat::Mining.name);
    EXPECT_EQ(hub.heard[2].name, Kmultipliercat::Building.name);
    // The sounds follow the same order as the notifications; mining and building share one.
    EXPECT_EQ(sounds, (std::vector<std::string>{"Refine_Click", "Mine_Click", "Mine_Click"}));
}

struct AddingCase {
    const char* name;
    // Takes the amount as an argument, since the test always passes 300 and the expected texts are
    // written for that.
    std::function<std::shared_ptr<AttrB>(double)> make;
    Multiplier multiplier;
    const char* text;  // for 300
};

void PrintTo(const AddingCase& c, std::ostream* os) { *os << c.name; }

class AttrBAdding : public AttrBMultiplierTest, public ::testing::WithParamInterface<AddingCase> {};

// Adding goes straight to the stored multiplier, unrounded and unannounced; copies grow with the
// economy and a division shrinks what is added.
TEST_P(AttrBAdding, AddsUnroundedGrowsAndDivides) {
    const AddingCase& c = GetParam();
    c.multiplier.set(2);
    std::shared_ptr<AttrB> benefit = c.make(300);
    EXPECT_EQ(benefit->getStDescriptor(), c.text);
    // Copied before the original is divided, so the copy grows from the full 300: the checks below
    // expect 300 times 2600, which is 780000, for plus 1.
    std::shared_ptr<AttrB> plus = benefit->makeAttrBPlus(1);
    // Must be a separate object, or dividing the original would shrink the copy as well.
    ASSERT_NE(plus, benefit);
    benefit->divideNGPSold(1000);
    HubRecorder hub({Kmultipliercat::Building.name, Kmultipliercat::Refining.name, Kmultipliercat::Mining.name});
    benefit->trigger();
    // 300 divided by 1000 is 0.3, and 2 plus 0.3 stays 2.3; rounding up would have made it 3.
    EXPECT_NEAR(c.multiplier.get(), 2.3, 1e-12);
    EXPECT_TRUE(hub.heard.empty());
    plus->trigger();
    // The tolerance is wider than above because neighbouring doubles near 780000 lie about 1e-10
    // apart, so 1e-12 would ask for more precision than the type has.
    EXPECT_NEAR(c.multiplier.get(), 2.3 + 780000, 1e-6);
    plus->divideNGPSold(2600);
    plus->trigger();
    // 780000 divided by 2600 is 300, which is added to the 780000 already there.
    EXPECT_NEAR(c.multiplier.get(), 2.3 + 780300, 1e-6) << "division gives the table's amount back";
}

// The all-in-one benefit has two rows, because the test watches a single multiplier at a time: one
// row follows building and the other refining.
INSTANTIATE_TEST_SUITE_P(
    Cases, AttrBAdding,
    ::testing::Values(
        AddingCase{"Build", [](double v) { return std::make_shared<AttrBMultiplierStaticBuild>(v); }, building(),
                   "+300 Build per Click"},
        AddingCase{"Mine", [](double v) { return std::make_shared<AttrBMultiplierStaticMine>(v); }, mining(),
                   "+300 Mine per Click"},
        AddingCase{"Refine", [](double v) { return std::make_shared<AttrBMultiplierStaticRefine>(v); }, refining(),
                   "+300 Refine per Click"},
        AddingCase{"AllReachesBuilding", [](double v) { return std::make_shared<AttrBMultiplierStaticAll>(v); },
                   building(), "Add 300 to all Click Multipliers"},
        AddingCase{"AllReachesRefining", [](double v) { return std::make_shared<AttrBMultiplierStaticAll>(v); },
                   refining(), "Add 300 to all Click Multipliers"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
