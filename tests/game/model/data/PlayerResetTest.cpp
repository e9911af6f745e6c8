/*
 * Checks how far different resets cut the player back: a new game, a logout, a progress reset that
 * skips low New Game+ levels, and a complete erase. The tests share Player::inst() and the static
 * kind tables, so each moves values away from their defaults, runs a reset call and compares what
 * went back with what stayed. Where levels were sold, tables and stored amounts are divided by
 * powers of 1000, and the checks follow that scale through the reset.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "NewGamePlusFixture.h"
#include "app/SaveOwners.h"
#include "helpers/SaveHooks.h"
#include "data/Kability.h"
#include "data/NewGamePlus.h"
#include "data/building/AttrCRes.h"
#include "data/building/Building.h"
#include "data/building/Kbuilding.h"
#include "data/city/City.h"
#include "data/city/Kcity.h"
#include "data/ship/Kship.h"
#include "data/stones/Kstone.h"

namespace {

// Build phases, artifact flags and ship limits live in static objects that outlast a test, so
// whatever a test changes there has to be put back for the next one.
class PlayerReset : public NewGamePlusFixture {
protected:
    // The catalogue goes back to its table state too.
    void TearDown() override {
        Kbuildable::resetBuildPhase(true);
        KartifactPower::ShipBottle.reset();
        for (Kship* kship : Kship::rg()) kship->resetMaxCanBuild();
        NewGamePlusFixture::TearDown();
    }

    // Takes the first resource that the first build phase asks for. One figure is enough to see
    // whether the tables are divided, because the tests compare it with the value read before any
    // division. The kind needs a first phase with at least one cost, as front() on an empty list
    // is undefined.
    static double firstCost(const Kbuildable& kind) { return kind.getBuildPhaseAt(0)->getRgAttrCRes().front()->value(); }

    // Leaves 10 + 5 + 2 = 17 stones of other kinds beside 2990 gems.
    static void holdStones() {
        Player& player = Player::inst();
        player.addStone(KstoneOther::Mine, 10, false);
        player.addStone(KstoneOther::Sheep, 5, false);
        player.addStone(KstoneOther::Reset, 2, false);
        player.addStone(KstoneOther::Gem, 2990, false);
    }
};

// The skip is the highest level less 4, held at 0: 5 gives 1 and 101 gives 97, while 0 and 4 both
// give 0.
TEST(PlayerResetSkip, AProgressResetSkipsAllButTheFourHighestLevelsReached) {
    struct Case {
        int highest, skip;
    };
    for (const Case& c : {Case{0, 0}, Case{4, 0}, Case{5, 1}, Case{7, 3}, Case{101, 97}}) {
        Player::inst().cHighestNGP = c.highest;
        EXPECT_EQ(Player::inst().iNGPSkip(), c.skip) << "highest " << c.highest;
    }
    // A plain TEST has no fixture, so no TearDown would put the level back for later tests.
    Player::inst().cHighestNGP = 0;
}

TEST_F(PlayerReset, ConvertingEveryNonGemStoneCountsThemAsUsedAndHasNoCap) {
    holdStones();
    Player& player = Player::inst();
    player.convertNonGemStones();
    // 2990 gems plus one for each of the 17 other stones; the sum passes 3000 without being cut.
    EXPECT_EQ(player.cGem(), 3007);
    EXPECT_EQ(player.getStoneValue(KstoneOther::Reset), 0);
    EXPECT_EQ(player.getStoneValue(KstoneOther::Mine), 0);
    EXPECT_EQ(player.getValueStoneUsed(KstoneOther::Reset), 2);
    EXPECT_EQ(player.getValueStoneUsed(KstoneOther::Sheep), 5);
    // Gems are what the conversion pays out, so they gain no used count, unlike the stones given
    // up.
    EXPECT_EQ(player.getValueStoneUsed(KstoneOther::Gem), 0);
    EXPECT_TRUE(told->stonesExplained.empty() && told->stonesQueued.empty()) << "no tutorials";
}

TEST_F(PlayerReset, ClearStartsANewGameButKeepsWhatIsNotTheGames) {
    Player& player = Player::inst();
    player.setFDivideNGP(true);
    player.setCDivisor(3);
    player.dtickPlayed = 9000;
    player.stCode = "A,";
    player.fLoggedIn = true;
    player.fNewLevelSystem = false;
    player.cShipFound = 2;
    // Raised by hand, as found ships would do it, so that the clear has something to take back to
    // 2.
    Kship::Knarr->maxCanBuild = 3;
    player.addStone(KstoneOther::Gem, 5, false);
    // 5 gems added and 1 removed leave 4 held and 1 used, two separate numbers that must both
    // survive the clear.
    player.removeStone(KstoneOther::Gem, 1);
    player.cResetBonus = 2;
    player.fNewGameStuck = true;
    player.meterNearestShip = 7;
    KartifactPower::ShipBottle.setCollected();
    // The bottle is already collected when the Battleship is hidden, so the check below sees the
    // ship only if the clear reveals it.
    Kship::Battleship->setHidden(true);

    player.clear(true, 0);

    EXPECT_EQ(player.cShipFound, 0);
    EXPECT_EQ(Kship::Knarr->maxCanBuild, 2) << "the build limits found ships raised go back";
    EXPECT_EQ(player.cResetBonus, 0);
    EXPECT_FALSE(player.fNewGameStuck);
    EXPECT_EQ(player.meterNearestShip, 500000);
    EXPECT_FALSE(Kship::Battleship->fHidden()) << "Ship in a Bottle acts again";
    // Not the game's to clear.
    EXPECT_TRUE(player.fDivideNGP());
    EXPECT_EQ(player.cDivisor(), 3);
    EXPECT_EQ(player.dtickPlayed, 9000);
    EXPECT_EQ(player.stCode, "A,");
    EXPECT_TRUE(player.fLoggedIn);
    EXPECT_FALSE(player.fNewLevelSystem);
    EXPECT_EQ(player.getValueStoneUsed(KstoneOther::Gem), 1);
    EXPECT_EQ(player.cGem(), 4);
    // The divisor was only set, nothing was divided: the tables must not be multiplied back.
    player.setCDivisor(0);
}

TEST_F(PlayerReset, AResetClearsThePlayerAndOnlyACompleteOneEndsTheDivision) {
    // Each pass sets the whole sold and divided state again, because the reset before it has
    // cleared part of it. Among these checks the flag decides one thing: fDivideNGP stays on after
    // a reset that is not complete and goes off after a complete one.
    for (bool fComplete : {false, true}) {
        SCOPED_TRACE(fComplete ? "complete" : "not complete");
        Player& player = Player::inst();
        player.setFDivideNGP(true);
        player.setINGPSold(2);
        player.setMultiplierBuilding(80);
        // With no city left beforehand, the single city found later must come from the reset.
        player.rgcity.clear();
        Building farm(*Kbuilding::FarmBasic);

        player.reset(fComplete);

        EXPECT_EQ(player.fDivideNGP(), !fComplete);
        EXPECT_EQ(player.iNGPSold(), 0);
        EXPECT_EQ(player.multiplierBuildingTrue(), 2);
        EXPECT_TRUE(player.rgbuilding.empty());
        ASSERT_EQ(player.rgcity.size(), 1u) << "a new game's city";
        EXPECT_EQ(player.rgcity.front()->metersAway(), 500);
    }
}

TEST_F(PlayerReset, LogOutDropsWhatBelongsToThePerson) {
    Player& player = Player::inst();
    holdStones();
    // Gives the used counts an entry; without one, finding them empty after clearOut would prove
    // nothing.
    player.removeStone(KstoneOther::Mine, 1);
    player.leaderinfo = std::make_shared<LeaderInfo>();
    player.fLoggedIn = true;
    KartifactPower::Sapphire.setCollected();
    // Unlike clear(true, 0), which keeps gems, used counts and the login in the test above,
    // clearOut drops all three.
    player.clearOut();
    EXPECT_TRUE(player.mpkstone_value.empty());
    EXPECT_TRUE(player.mpkstone_valueUsed().empty());
    EXPECT_EQ(player.leaderinfo, nullptr);
    EXPECT_FALSE(player.fLoggedIn);
    EXPECT_FALSE(KartifactPower::Sapphire.fCollected());
}

TEST_F(PlayerReset, APendingResetBonusIsTakenWithTheTimeAsItsSeed) {
    Player& player = Player::inst();
    TimeHelper::setDateServer(1'700'000'000'000);
    player.seedResetBonus = 42;
    // With no bonus waiting, the call returns false and must leave the seed alone, hence the
    // second look at 42.
    EXPECT_FALSE(player.removeResetBonus());
    EXPECT_EQ(player.seedResetBonus, 42);
    player.cResetBonus = 2;
    EXPECT_TRUE(player.removeResetBonus());
    EXPECT_EQ(player.cResetBonus, 1);
    // The seed is the server time in milliseconds. The clock may move on between setting and
    // reading it, so a minute is allowed.
    EXPECT_NEAR(player.seedResetBonus, 1'700'000'000'000, 60'000);
}

// A progress reset from the highest level reached, with levels sold below it.
struct ProgressCase {
    const char* name;
    // The skip follows from highest alone: 4 gives 0 and 6 gives 2. The tables are divided by sold
    // levels before the reset.
    int highest, sold;
    bool fDivide;
};

TEST_F(PlayerReset, AProgressResetRestartsTheCityAtTheFirstLevelWorthKeeping) {
    for (const ProgressCase& c : {ProgressCase{"nothing skipped", 4, 0, false}, ProgressCase{"two skipped", 6, 0, false},
                                  ProgressCase{"two skipped, four sold", 6, 4, true}}) {
        SCOPED_TRACE(c.name);
        // Every case needs fresh tables and a fresh player. Closing the fixture before opening it
        // again keeps these calls paired with the SetUp before the body and the TearDown after it.
        TearDown();
        SetUp();
        Player& player = Player::inst();
        // Read before divideFull changes the table, as the base of the ratio checked after the
        // reset.
        const double farmCost = firstCost(*Kbuilding::FarmBasic);
        player.setFDivideNGP(c.fDivide);
        NewGamePlus::divideFull(c.sold);
        player.setINGPSold(c.sold);
        NewGamePlus::initNewGamePlus(c.highest);
        // Has to follow initNewGamePlus, which raises the highest level that the skip is computed
        // from.
        const int skip = player.iNGPSkip();
        KresourceRefined::Coin.setValue(7);
        player.rgcity.clear();
        player.addCity(std::make_unique<City>(Kcity::Basic, 9000));
        player.addStone(KstoneOther::Mine, 3, false);
        Building farm(*Kbuilding::FarmBasic);
        Building altar(*Kbuilding::Altar);
        Building forge(*Kbuilding::Dragon_Forge);
        // Constructing the farm, altar and forge is enough to enter them in rgbuilding, while this
        // ship is pushed by hand. The lists hold plain pointers, so the objects must live until
        // the checks are over.
        Building ship(*Kship::Galley, 0, false);
        player.rgship.push_back(&ship);

        player.resetProgress();

        EXPECT_EQ(NewGamePlus::iNewGamePlus, skip);
        EXPECT_EQ(player.iNGPSold(), skip);
        EXPECT_EQ(player.cDivisor(), c.fDivide ? skip : 0);
        EXPECT_EQ(player.cHighestNGP, c.highest) << "the highest level reached stays";
        EXPECT_EQ(player.cResetTimes(), 1);
        EXPECT_NEAR(player.multiplierXPNew(), 1.25, 1e-12);
        EXPECT_NEAR(player.percentShipFaster, 1.2, 1e-12);
        EXPECT_EQ(player.getStoneValue(KstoneOther::Mine), 3) << "stones stay";
        // Going from 4 sold levels to 2 removes two divisions by 1000, so stored amounts grow by
        // 1000^2: 7 coins become 7'000'000 and the city at 9000 moves to 9'000'000'000. Without
        // division the factor is 1.
        const double rescale = c.fDivide ? std::pow(1000.0, c.sold - skip) : 1;
        EXPECT_NEAR(KresourceRefined::Coin.getValue(), 7 * rescale, 1e-9);
        // The cost should be the undivided one over 1000 for each level of the divisor. Checking
        // the ratio against 1 makes the tolerance relative, whatever the size of the cost.
        EXPECT_NEAR(firstCost(*Kbuilding::FarmBasic) / (farmCost / std::pow(1000.0, player.cDivisor())), 1, 1e-12);

        // The cities stay, rescaled; with nothing skipped a new game's city joins them.
        ASSERT_EQ(player.rgcity.size(), skip == 0 ? 2u : 1u);
        EXPECT_NEAR(player.rgcity.front()->metersAway(), 9000 * rescale, 1e-6);

        std::vector<const Kbuildable*> kinds;
        for (const Building* building : player.rgbuilding) kinds.push_back(&building->getKbuildable());
        // With nothing skipped, the farm, altar and ship go and the forge alone is left. The
        // checks further down concern what skipped levels hand out, so this case ends here.
        if (skip == 0) {
            EXPECT_EQ(kinds, std::vector<const Kbuildable*>{Kbuilding::Dragon_Forge});
            EXPECT_TRUE(player.rgship.empty());
            continue;
        }
        // The altar of a skipped level and the kind without copies stay; the free wonders come.
        EXPECT_EQ(kinds, (std::vector<const Kbuildable*>{Kbuilding::Altar, Kbuilding::Dragon_Forge, Kbuilding::Inn,
                                                         Kbuilding::Time_Portal}));
        for (const Building* building : player.rgbuilding) {
            // These two were placed by the test itself. The others are handed out by the reset and
            // must arrive finished and collected.
            if (&building->getKbuildable() == Kbuilding::Altar || &building->getKbuildable() == Kbuilding::Dragon_Forge) continue;
            EXPECT_TRUE(building->fPhaseFinished() && building->fAttrbCollected()) << building->getKbuildable().getName();
        }
        std::vector<const Kbuildable*> shipKinds;
        for (const Building* s : player.rgship) {
            shipKinds.push_back(&s->getKbuildable());
            EXPECT_EQ(s->level(), 6);
        }
        // Comparing vectors takes order and repeats into account: Knarr comes twice, every other
        // kind once.
        EXPECT_EQ(shipKinds, (std::vector<const Kbuildable*>{Kship::Knarr, Kship::Knarr, Kship::Galley, Kship::Clipper,
                                                             Kship::Carrack, Kship::Steamship, Kship::Airship,
                                                             Kship::Battleship}));
        for (const Kbuilding* kind : {Kbuilding::University, Kbuilding::PaperMill, Kbuilding::Observatory, Kbuilding::Library})
            EXPECT_FALSE(kind->fHidden()) << kind->getName();
        for (const Kability* kability : Kability::rg()) EXPECT_TRUE(kability->fUnlocked());
    }
}

TEST_F(PlayerReset, AnOldSaveMovesToTheNewLevelSystemOnAProgressReset) {
    Player& player = Player::inst();
    NewGamePlus::initNewGamePlus(1);
    player.fNewLevelSystem = false;
    // The recorder has to exist before the reset, or the event would pass unheard.
    HubRecorder hub({"newlevelsystem"});
    player.resetProgress();
    EXPECT_TRUE(player.fNewLevelSystem);
    EXPECT_EQ(player.multiplierXPWork(), 1);
    EXPECT_EQ(hub.heard.size(), 1u);
    EXPECT_FALSE(ClickHelper::fLevelCheckLocked()) << "every lock the reset took is given back";
}

TEST_F(PlayerReset, ACompleteEraseBringsTheTablesBackAndStartsAgainAtTheFirstCity) {
    SaveHooks hooks;
    connectSaveOwners(hooks);
    SaveHelper::setHooks(hooks);
    Player& player = Player::inst();
    const double farmCost = firstCost(*Kbuilding::FarmBasic);
    player.setFDivideNGP(true);
    // The erase needs something to undo: two levels divided out of the costs, and the copied kinds
    // of higher levels, of which Farm+ is looked up afterwards.
    NewGamePlus::divideFull(2);
    player.setINGPSold(2);
    NewGamePlus::initNewGamePlus(5);
    KresourceRefined::Coin.setValue(40);
    Building farm(*Kbuilding::FarmBasic);

    SaveHelper::eraseSave(false, true, false);

    EXPECT_EQ(NewGamePlus::iNewGamePlus, 0);
    EXPECT_EQ(Kbuildable::fromName("Farm+"), nullptr);
    EXPECT_EQ(player.cHighestNGP, 0);
    EXPECT_FALSE(player.fDivideNGP());
    EXPECT_EQ(player.cDivisor(), 0);
    EXPECT_EQ(player.iNGPSold(), 0);
    EXPECT_NEAR(firstCost(*Kbuilding::FarmBasic) / farmCost, 1, 1e-12);
    EXPECT_EQ(KresourceRefined::Coin.getValue(), 0);
    EXPECT_TRUE(player.rgbuilding.empty());
    // SaveHelper is used through static calls, so the hooks set above would otherwise stay for
    // later tests.
    SaveHelper::clearForTests();
}

}  // namespace
