/*
 * Tests benefits tied to overall progress: the step to the next New Game Plus, click power inside
 * an event, leaderboard bonuses, artifact resets and building panels. Each test sets up the level,
 * event player or panel it needs, triggers the benefit, and checks both what should change and
 * what must stay as it was. The New Game Plus level is a static shared by the whole program, so
 * the fixture saves it and puts it back. The copies checked here are the original object itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BenefitFixture.h"
#include "data/Gconst.h"
#include "data/NewGamePlus.h"
#include "data/building/AttrBArtifactReset.h"
#include "data/building/AttrBLeaderBonus.h"
#include "data/building/AttrBNewGamePlus.h"
#include "data/building/AttrBSpecialClick.h"
#include "data/building/AttrBUI.h"
#include "data/building/BuildPhase.h"
#include "data/leaderboard/Kleaderboard.h"
#include "special/SpecialPlayer.h"

namespace {

// Keeps the static New Game Plus level from leaking out of a test that advances it, which would
// shift the starting point of tests run later.
class AttrBProgressTest : public BenefitTest {
protected:
    void SetUp() override {
        BenefitTest::SetUp();
        _iNewGamePlusSaved = NewGamePlus::iNewGamePlus;
    }
    void TearDown() override {
        // Restored before the base TearDown, so the base fixture is taken down with the original
        // level in place.
        NewGamePlus::iNewGamePlus = _iNewGamePlusSaved;
        BenefitTest::TearDown();
    }

private:
    int _iNewGamePlusSaved = 0;
};

constexpr const char* kStSell =
    "You can now sell your previous New Game Plus Cities!  Visit your first New Game Plus in the buildings menu for "
    "additional bonuses!";
constexpr const char* kStTenOpen =
    "You can only have 10 New Game Plus Cities enabled at once.  Once you sell some the next New Game Plus will "
    "unlock!";

struct NewGamePlusCase {
    const char* name;
    int levelBefore;
    int iNGPSold;
    int levelAfter;
    // An empty string rather than null, because the test reads its first character to choose
    // between the two checks.
    const char* message;  // empty: none
};

void PrintTo(const NewGamePlusCase& c, std::ostream* os) { *os << c.name; }

class AttrBNewGamePlusStep : public AttrBProgressTest, public ::testing::WithParamInterface<NewGamePlusCase> {};

TEST_P(AttrBNewGamePlusStep, AdvancesOneLevelUnlessTenAreOpen) {
    const NewGamePlusCase& c = GetParam();
    Player& player = Player::inst();
    // Level, sales and highest level are set together, as the outcome depends on the first two and
    // the third has to move along with the level.
    NewGamePlus::iNewGamePlus = c.levelBefore;
    player.setINGPSold(c.iNGPSold);
    player.cHighestNGP = c.levelBefore;
    auto benefit = std::make_shared<AttrBNewGamePlus>();
    EXPECT_EQ(benefit->getStDescriptor(), "?????");
    benefit->trigger();
    EXPECT_EQ(NewGamePlus::iNewGamePlus, c.levelAfter);
    EXPECT_EQ(player.cHighestNGP, c.levelAfter);
    // A row whose level stays the same stands for a refusal, so the stuck flag needs no column of
    // its own. The flag must also be false after a step that succeeds.
    const bool fRefused = c.levelAfter == c.levelBefore;
    EXPECT_EQ(player.fNewGameStuck, fRefused);
    if (*c.message)
        EXPECT_EQ(told->messages, std::vector<std::string>{c.message});
    else
        EXPECT_TRUE(told->messages.empty());
    EXPECT_EQ(benefit->makeAttrBPlus(4), benefit);
}

// The rows fit a limit on open cities, taken as the level less the number sold. At 10 with none
// sold, 10 are open and the step is refused; at 12 with 3 sold, 9 are open and the level goes to
// 13. Reaching level 3 brings the selling message if nothing has been sold yet, and one earlier
// sale keeps it silent.
INSTANTIATE_TEST_SUITE_P(Cases, AttrBNewGamePlusStep,
                         ::testing::Values(NewGamePlusCase{"FirstStep", 0, 0, 1, ""},
                                           NewGamePlusCase{"ToThreeNothingSold", 2, 0, 3, kStSell},
                                           NewGamePlusCase{"ToThreeAfterASale", 2, 1, 3, ""},
                                           NewGamePlusCase{"TenOpenIsRefused", 10, 0, 10, kStTenOpen},
                                           NewGamePlusCase{"TenOpenAfterSales", 12, 3, 13, ""}),
                         [](const auto& param) { return std::string(param.param.name); });

struct SpecialClickCase {
    const char* name;
    double factor;
    // Null picks the constructor without a lead, so the built-in wording is tested too.
    const char* lead;  // null: the usual one
    const char* text;
    double multiplierBefore;
    double multiplierAfter;
};

void PrintTo(const SpecialClickCase& c, std::ostream* os) { *os << c.name; }

class AttrBSpecialClicks : public AttrBProgressTest, public ::testing::WithParamInterface<SpecialClickCase> {};

// The event's click power is multiplied and rounded up; the base game's is left alone.
TEST_P(AttrBSpecialClicks, MultiplyTheEventsClickPower) {
    const SpecialClickCase& c = GetParam();
    // A player for the event alone, declared before the benefit because the callback below refers
    // to it and must not outlive it.
    SpecialPlayer specialplayer;
    specialplayer.setMultiplierBuilding(c.multiplierBefore);
    auto eventPlayer = [&specialplayer] { return &specialplayer; };
    auto benefit = c.lead ? std::make_shared<AttrBSpecialClick>(c.factor, eventPlayer, c.lead)
                          : std::make_shared<AttrBSpecialClick>(c.factor, eventPlayer);
    EXPECT_EQ(benefit->getStDescriptor(), c.text);
    // Noted before the trigger, so the last comparison shows that the base game's own multiplier
    // was not touched.
    const double multiplierBase = Player::inst().multiplierBuildingTrue();
    benefit->trigger();
    EXPECT_DOUBLE_EQ(specialplayer.multiplierBuildingTrue(), c.multiplierAfter);
    EXPECT_DOUBLE_EQ(Player::inst().multiplierBuildingTrue(), multiplierBase);
    EXPECT_EQ(benefit->makeAttrBPlus(3), benefit);
    // The trigger multiplies each time it runs, so repeating it whenever a save is loaded would
    // raise the click power again.
    EXPECT_FALSE(benefit->fTriggerBuildAttrOnLoad());
}

// The multiplier is rounded up, but the text gives the plain factor: 1 times 1.1 becomes 2 and
// still reads as 10%. The other fractions work the same way: 3 times 1.5 is 4.5, so 5, and 7 times
// 1.25 is 8.75, so 9.
INSTANTIATE_TEST_SUITE_P(
    Cases, AttrBSpecialClicks,
    ::testing::Values(SpecialClickCase{"HalfAgain", 1.5, nullptr, "Increase Click power by 50%", 3, 5},
                      SpecialClickCase{"Double", 2, nullptr, "Increase Click power by 2x", 3, 6},
                      SpecialClickCase{"OwnLeadQuarter", 1.25, "Stronger Taps: ", "Stronger Taps: 25%", 7, 9},
                      SpecialClickCase{"TenPercentOfOne", 1.1, nullptr, "Increase Click power by 10%", 1, 2}),
    [](const auto& param) { return std::string(param.param.name); });

// The callback may return null, and the trigger has to check for that before using the player.
TEST_F(AttrBProgressTest, AnEventClickBenefitOutsideItsEventGrantsNothing) {
    AttrBSpecialClick benefit(2, [] { return static_cast<SpecialPlayer*>(nullptr); });
    benefit.trigger();
    // Had the factor of 2 fallen through to the base game, this would read 4.
    EXPECT_DOUBLE_EQ(Player::inst().multiplierBuildingTrue(), 2);
}

TEST_F(AttrBProgressTest, LeaderboardBonusesGoToTotalScoreBoards) {
    // A copy of the list, compared at the end to show that granting a bonus neither adds, removes
    // nor reorders boards.
    const std::vector<Kleaderboard*> boards = Kleaderboard::rg();
    Kleaderboard& current = *Kleaderboard::rgShow()[0];
    Kleaderboard& previous = *Kleaderboard::rgShow()[1];
    auto benefit = std::make_shared<AttrBLeaderBonus>(10000);
    EXPECT_EQ(benefit->getStDescriptor(), LS("attrb.leader_bonus", Kfont::formatInteger(10000)));
    benefit->trigger();
    benefit->trigger();
    // The offered boards keep no total, so no bonus lands on them.
    EXPECT_EQ(current.scoreBonusStored(), 0);
    // Two triggers of 10000 still leave both at 0, so the benefit has to skip such boards and not
    // merely cap what it adds.
    EXPECT_EQ(previous.scoreBonusStored(), 0);
    EXPECT_EQ(benefit->makeAttrBPlus(2), benefit);
    EXPECT_EQ(Kleaderboard::rg(), boards);
}

TEST_F(AttrBProgressTest, ArtifactResetsAndPanelsShareTheirObjectInCopies) {
    auto reset = std::make_shared<AttrBArtifactReset>();
    EXPECT_EQ(reset->getStDescriptor(), "Resets all your Artifact Powers!");
    reset->trigger();
    EXPECT_EQ(reset->makeAttrBPlus(7), reset);

    // Must outlive the panel, which refers to this object and does not copy it, as the address
    // check at the end shows.
    BuildPhase level({}, {});
    auto panel = std::make_shared<AttrBUI>(level);
    EXPECT_EQ(panel->getStDescriptor(), "") << "the collect dialog lists nothing for a panel";
    panel->trigger();
    EXPECT_EQ(panel->makeAttrBPlus(1), panel);
    EXPECT_EQ(&panel->level(), &level);
}

}  // namespace
