/*
 * Runs the progress reset, the full reset and the new new game plus against a game saved in a
 * store of its own, and checks what each takes, keeps and writes. A test brings the game to a
 * level with some stones, calls the reset, then compares the player, the stones, the leaderboard
 * and the save. Several tests also listen on hub::ngp, which is signalled while a reset is under
 * way, to look at the half-done state or to make the reset fail there. Much of the state is
 * static, so the fixture puts it back after each test.
 */
#include "data/GameReset.h"

#include <gtest/gtest.h>

#include <cmath>

#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ResetStones.h"
#include "NewGamePlusFixture.h"
#include "data/KresourceRefined.h"
#include "data/artifacts/KartifactPower.h"
#include "data/building/Kbuildable.h"
#include "data/leaderboard/Kleaderboard.h"
#include "data/ship/Kship.h"
#include "data/stones/Kstone.h"
#include "helpers/ClickHelper.h"
#include "helpers/Dispatcher.h"
#include "helpers/SaveHelper.h"
#include "helpers/TimeHelper.h"
#include "platform/storage/KeyValueStore.h"
#include "support/GuestSaveStore.h"
#include "support/ShippedLanguage.h"
#include "support/TempDir.h"

namespace {

using resetstones::reach;
using resetstones::setStones;
using resetstones::stones;

// A guest's game at some new-game-plus level, saved to a store of its own, with a leaderboard.
class GameResetTest : public NewGamePlusFixture {
protected:
    // The base fixture goes first, since the game date, the store and the leaderboard are laid on
    // top of the new game it sets up.
    void SetUp() override {
        NewGamePlusFixture::SetUp();
        // Saves are dated by the game time.
        TimeHelper::setDateServer(1'709'640'000'000.0);
        connectGuestSaves(folder.path() / "store.sqlite");
        ASSERT_NE(SaveHelper::getLocalSave(), nullptr);
        // The table keeps a pointer to a member of this fixture, so TearDown has to take it out
        // before the fixture object is destroyed.
        Kleaderboard::rg().push_back(&board);
    }
    // Undoes the shared state a reset may have changed, then hands over to the base fixture.
    // GoogleTest destroys the members only after this has run, so the temporary folder and the
    // board still exist during every step here.
    void TearDown() override {
        // Takes off the last entry, so a test must leave the board at the end of the table.
        Kleaderboard::rg().pop_back();
        Kleaderboard::kleaderboardCurrent().setCanJoin(true);
        NewGamePlus::iNewNewGamePlus = 0;
        SaveHelper::clearForTests();
        Kbuildable::resetBuildPhase(true);
        KartifactPower::ShipBottle.reset();
        for (Kship* kship : Kship::rg()) kship->resetMaxCanBuild();
        NewGamePlusFixture::TearDown();
    }


    // GoogleTest builds a new fixture object for each test, so each one gets a new folder and no
    // save passes from one test to the next.
    testsupport::TempDir folder;
    // A total board a reset may zero, as no board of the table is.
    Kleaderboard board{"Total", "Total", 900, {.fTotalScore = true, .fCanReset = true, .fCanJoinDefault = true}};
};

// One row of the condition table: the level reached, the Reset Stones held, the price asked, and
// whether a progress reset should then be allowed.
struct CanCase {
    const char* name;
    int level, cResetStone, price;
    bool fCan;
    friend void PrintTo(const CanCase& c, std::ostream* os) { *os << c.name; }
};

// The first row holds five stones against a price of 1 and is still refused, so stones do not make
// up for a missing new game plus. The last two rows share level 2 and price 2 and differ only in
// the stones: 1 is too few, while 2 is enough, so holding exactly the price counts.
TEST_F(GameResetTest, AProgressResetNeedsANewGamePlusAndThePriceInResetStones) {
    for (const CanCase& c : {CanCase{"first game, stones held", 0, 5, 1, false},
                             CanCase{"no stone", 1, 0, 1, false},
                             CanCase{"fewer than the price", 2, 1, 2, false},
                             CanCase{"the price held", 2, 2, 2, true}}) {
        SCOPED_TRACE(c.name);
        reach(c.level, c.cResetStone);
        // The price is written straight to the player, so a price of 2 can be tried without an
        // earlier reset having raised it.
        Player::inst().cResetStoneNeeded = c.price;
        EXPECT_EQ(GameReset::fCanProgressReset(), c.fCan);
    }
}

// Starts with 3 stones. The first reset costs 1, leaving 2 and a price of 2; the second costs 2,
// leaving 0 and a price of 3, so the third is refused.
TEST_F(GameResetTest, TwoProgressResetsInARowCostOneStoneThenTwo) {
    Player& player = Player::inst();
    reach(6, 3);
    // With level 6 reached the starting level is 2. Both resets below must land there and not at
    // the first game.
    ASSERT_EQ(player.iNGPSkip(), 2);

    ASSERT_TRUE(GameReset::progressReset());
    EXPECT_EQ(NewGamePlus::iNewGamePlus, 2);
    EXPECT_EQ(stones(KstoneOther::Reset), 2);
    EXPECT_EQ(player.cResetStoneNeeded, 2);

    // The run now stands at level 2, which is still a new game plus, so a second reset is allowed
    // without climbing again.
    ASSERT_TRUE(GameReset::fCanProgressReset());
    ASSERT_TRUE(GameReset::progressReset());
    EXPECT_EQ(NewGamePlus::iNewGamePlus, 2);
    EXPECT_EQ(stones(KstoneOther::Reset), 0);
    EXPECT_EQ(player.cResetStoneNeeded, 3);
    EXPECT_EQ(player.cResetTimes(), 2);
    EXPECT_FALSE(GameReset::progressReset()) << "the third costs 3";
    // A refused reset must not be counted, so the number stays at 2.
    EXPECT_EQ(player.cResetTimes(), 2);
}

TEST_F(GameResetTest, UpToTheFourthNewGamePlusAProgressResetStartsAgainAtTheFirstGame) {
    // Level 4 gives a starting level of 0, while level 6 gives 2 in the test above. The stone is
    // spent all the same.
    reach(4, 1);
    ASSERT_EQ(Player::inst().iNGPSkip(), 0);
    ASSERT_TRUE(GameReset::progressReset());
    EXPECT_EQ(NewGamePlus::iNewGamePlus, 0);
    EXPECT_EQ(stones(KstoneOther::Reset), 0);
}

TEST_F(GameResetTest, RaisingTheRunToTheStartingLevelHoldsEverySaveBack) {
    // Level 6 fixes the starting level at 2, and the next line puts the run back to 1. The reset
    // therefore has to raise the run before it can start again, and that raise is the step watched
    // here.
    reach(6, 0);
    NewGamePlus::initNewGamePlus(1);
    setStones(KstoneOther::Reset, 1);
    // Stores a known save to compare with. The listener expects the stored text to stay the same
    // as this one, character for character.
    SaveHelper::save();
    const auto stored = SaveHelper::getObjectSave();
    ASSERT_TRUE(stored);
    bool fHeard = false;
    auto listener = Dispatcher::listen(hub::ngp, [&] {
        // The signal may come more than once during a reset; only the first is examined.
        if (fHeard) return;
        fHeard = true;
        EXPECT_TRUE(SaveHelper::fSaveLocked());
        // Changes the game before trying to save. Without a change, a save that got through could
        // write the same text and go unnoticed.
        KresourceRefined::Coin.setValue(1234);
        SaveHelper::save();
        EXPECT_EQ(SaveHelper::getObjectSave()->dump(), stored->dump()) << "nothing reaches the store halfway";
    });
    ASSERT_TRUE(GameReset::progressReset());
    // Shows that the listener ran; otherwise its checks would pass by never being made.
    EXPECT_TRUE(fHeard);
    EXPECT_FALSE(SaveHelper::fSaveLocked());
    EXPECT_EQ(NewGamePlus::iNewGamePlus, 2);
}

// A point at which the reset is made to fail, picked by the level the run stands at when the reset
// is called.
struct FailCase {
    const char* name;
    int level;  // below the starting level of 2 the run is first raised to it
    friend void PrintTo(const FailCase& c, std::ostream* os) { *os << c.name; }
};

// Adds a parameter to the fixture, so the failure test runs once for each step, with the same
// setup and clean-up as the other tests.
class GameResetFailure : public GameResetTest, public ::testing::WithParamInterface<FailCase> {};

TEST_P(GameResetFailure, ChargesNothingAndPutsTheSavedGameBackWithSavingOn) {
    ShippedLanguage language;
    ASSERT_EQ(language.load(), "");
    // Fixes the starting level at 2 as above; the parameter then decides whether the run is below
    // it.
    reach(6, 0);
    NewGamePlus::initNewGamePlus(GetParam().level);
    setStones(KstoneOther::Reset, 2);
    // The test does not save this amount itself. Getting 500 back means the game restored is the
    // one that was running when the reset was called, and not an older save.
    KresourceRefined::Coin.setValue(500);
    bool fThrown = false;
    // Throws on the first signal only, so that any signal sent while the old game is put back goes
    // through.
    auto listener = Dispatcher::listen(hub::ngp, [&] {
        if (fThrown) return;
        fThrown = true;
        // Spoils the running game before the throw. If nothing were restored, the coin would read
        // 1 at the end and not 500.
        KresourceRefined::Coin.setValue(1);
        throw std::runtime_error("copies could not be made");
    });

    // The exception must not leave progressReset; the caller sees only false.
    EXPECT_FALSE(GameReset::progressReset());

    ASSERT_TRUE(fThrown);
    Player& player = Player::inst();
    EXPECT_EQ(stones(KstoneOther::Reset), 2);
    EXPECT_EQ(player.cResetStoneNeeded, 1);
    EXPECT_EQ(player.cResetTimes(), 0);
    EXPECT_FALSE(SaveHelper::fSaveLocked()) << "saving goes on for the rest of the run";
    // The level check has a lock of its own, which has to be released on the failing path as well,
    // just as the save lock is.
    EXPECT_FALSE(ClickHelper::fLevelCheckLocked());
    EXPECT_EQ(NewGamePlus::iNewGamePlus, GetParam().level);
    EXPECT_NEAR(KresourceRefined::Coin.getValue(), 500, 1e-9) << "the game as it was before the reset";
    // The player gets exactly one message, and it carries the text of the exception.
    ASSERT_EQ(told->messages.size(), 1u);
    EXPECT_NE(told->messages[0].find("copies could not be made"), std::string::npos);
}

// At level 1 the run is below the starting level of 2, so the first signal comes while it is being
// raised. At level 6 no raise is needed and the failure falls in the reset itself. The names
// become part of the test names, where GoogleTest allows no blanks.
INSTANTIATE_TEST_SUITE_P(Steps, GameResetFailure,
                         ::testing::Values(FailCase{"RaisingTheLevel", 1}, FailCase{"ResettingThePlayer", 6}),
                         [](const ::testing::TestParamInfo<FailCase>& step) { return std::string(step.param.name); });

// The order of the two gem steps shows in the total: 3,100 is cut to 3,000 and the 12 levels left
// are added, giving 3,012. Adding first and cutting afterwards would give 3,000.
TEST_F(GameResetTest, AFullResetCapsTheGemsThenAddsTheLevelLeftAndKeepsTheResetStones) {
    reach(12, 2);
    setStones(KstoneOther::Gem, 3100);
    setStones(KstoneOther::Mine, 50);
    board.setValue(77, 0, "id77");

    ASSERT_TRUE(GameReset::fullReset());

    EXPECT_EQ(stones(KstoneOther::Gem), 3012);
    EXPECT_EQ(stones(KstoneOther::Mine), 0);
    EXPECT_EQ(stones(KstoneOther::Reset), 2);
    EXPECT_EQ(NewGamePlus::iNewGamePlus, 0);
    // The price goes back to 1 although the Reset Stones themselves are kept.
    EXPECT_EQ(Player::inst().cResetStoneNeeded, 1);
    EXPECT_EQ(board.scoreStored(), 0) << "a fresh game starts its scores anew";
    EXPECT_FALSE(board.fHasScore());
    EXPECT_FALSE(board.fCanJoin()) << "a total board is joined again only as its event allows";
    // Only the total board loses its open entry; the current board can still be joined.
    EXPECT_TRUE(Kleaderboard::kleaderboardCurrent().fCanJoin());
    EXPECT_EQ(SaveHelper::getObjectSave()->at("Player").at("iNewNewGamePlus"), 0);
}

// The 2,999 gems and 4 Mine stones make 3,003, cut to 3,000, and the 2 Reset Stones bring it to
// 3,002. Without the Mine stones the total would be 3,001. The level of 3 is not paid in gems as
// in a full reset but goes into the new new game plus count.
TEST_F(GameResetTest, ANewNewGamePlusTurnsEveryOtherStoneIntoGemsAndCarriesTheCountAndScores) {
    reach(3, 2);
    setStones(KstoneOther::Gem, 2999);
    setStones(KstoneOther::Mine, 4);
    board.setValue(77, 0, "id77");

    ASSERT_TRUE(GameReset::newNewGamePlus());

    EXPECT_EQ(stones(KstoneOther::Gem), 3002) << "capped at 3,000 by the erase, then the Reset Stones on top";
    EXPECT_EQ(stones(KstoneOther::Reset), 0);
    EXPECT_EQ(NewGamePlus::iNewGamePlus, 0);
    EXPECT_EQ(NewGamePlus::iNewNewGamePlus, 3);
    EXPECT_EQ(NewGamePlus::iNewGamePlusDisplay(), 3);
    EXPECT_EQ(board.scoreStored(), 77) << "the scores go on rising";
    EXPECT_EQ(board.getScoreId(), "id77");
    // Unlike after a full reset, the total board stays open, in line with the scores being carried
    // on.
    EXPECT_TRUE(board.fCanJoin());
    EXPECT_EQ(SaveHelper::getObjectSave()->at("Player").at("iNewNewGamePlus"), 3) << "saved at once";
}

// The fresh game applies each gem held once more, then the new one doubles again: the fourth
// round's Diamond doubles once more although it is held.
TEST_F(GameResetTest, EachNewNewGamePlusGrantsTheNextGemAndItsPowerEvenWhenHeld) {
    std::vector<std::string> granted;
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        // Asked before the reset, because the gem just granted may change the answer.
        const Kartifact& next = KartifactPower::fromNewNewGamePlus();
        ASSERT_TRUE(GameReset::newNewGamePlus());
        ASSERT_TRUE(next.fCollected());
        granted.push_back(next.id());
        const Player& player = Player::inst();
        // The factor is 2, 4, 8 and 16 over the four rounds. The building multiplier is expected
        // at twice that, so it runs 4, 8, 16 and 32.
        const double factor = std::pow(2.0, round + 1);
        EXPECT_NEAR(player.multiplierXPNew(), factor, 1e-12) << "the fresh game's multiplier, doubled per gem";
        EXPECT_NEAR(player.multiplierBuildingTrue(), 2 * factor, 1e-12);
        EXPECT_NEAR(player.percentShipFaster, factor, 1e-12);
    }
    EXPECT_EQ(granted, (std::vector<std::string>{"ruby", "emerald", "diamond", "diamond"}));
}

// The store file as a start after a kill would read it: the stored save's player section.
SaveObject playerOnDisk(const std::filesystem::path& file) {
    // Opens the file anew and does not ask SaveHelper, so only what has reached the disk is seen.
    auto opened = plat::KeyValueStore::open(file);
    EXPECT_TRUE(opened) << opened.error();
    if (!opened) return {};
    // The entry is a JSON string whose text is itself a JSON document, hence the second parse
    // below.
    const nlohmann::json text = (*opened)->get("save", "objectSave");
    if (!text.is_string()) return {};
    const SaveObject object = SaveObject::parse(text.get<std::string>());
    // A save without a player section gives a value that is not an object, which callers test with
    // is_object().
    return object.is_object() && object.contains("Player") ? object.at("Player") : SaveObject();
}

// Reads the amount of one kind of stone from a stored player, matching by name. A missing list or
// a missing record counts as 0.
double stonesIn(const SaveObject& player, const Kstone& kstone) {
    if (!player.contains("stone")) return 0;
    for (const SaveObject& record : player.at("stone"))
        if (record.at("name") == kstone.name()) return record.at("value").get<double>();
    return 0;
}

// A kill at any moment of a reset restarts either the old game or the whole new one, with what
// the reset promised: never an empty store, which would start a new game without it.
TEST_F(GameResetTest, TheFileHoldsTheOldGameOrTheWholeNewOneThroughAReset) {
    const std::filesystem::path file = folder.path() / "store.sqlite";
    struct Case {
        const char* name;
        bool (*reset)();
    };
    for (const Case& c : {Case{"full reset", &GameReset::fullReset}, Case{"new new game plus", &GameReset::newNewGamePlus}}) {
        SCOPED_TRACE(c.name);
        reach(3, 2);
        setStones(KstoneOther::Gem, 100);
        SaveHelper::save();
        // Pushes the save through to the file, so that the old game is on disk before the reset
        // begins; the next check relies on it.
        SaveHelper::flush();
        const double iNewNewGamePlus = NewGamePlus::iNewNewGamePlus;
        ASSERT_EQ(playerOnDisk(file).at("iNewGamePlus"), 3);

        int cChecked = 0;
        // Both resets go back to the first round after the store is emptied, and the new new game
        // plus starts its next series after that.
        auto listener = Dispatcher::listen(hub::ngp, [&] {
            const SaveObject onDisk = playerOnDisk(file);
            // Inside the lambda a failed ASSERT leaves only the lambda. The test itself goes on,
            // and this signal is then not counted.
            ASSERT_TRUE(onDisk.is_object()) << "the store on disk is empty";
            EXPECT_EQ(onDisk.at("iNewGamePlus"), 3) << "still the old game";
            ++cChecked;
        });
        ASSERT_TRUE(c.reset());
        // At least one signal must have been checked, or the test would say nothing about the
        // middle of the reset.
        EXPECT_GT(cChecked, 0);

        // There is no flush here on purpose of the check: the reset must have brought the new game
        // to the file by the time it returns.
        const SaveObject onDisk = playerOnDisk(file);
        ASSERT_TRUE(onDisk.is_object()) << "the store on disk is empty";
        EXPECT_EQ(onDisk.at("iNewGamePlus"), 0);
        EXPECT_EQ(stonesIn(onDisk, KstoneOther::Gem), stones(KstoneOther::Gem)) << "the promised gems are stored";
        EXPECT_EQ(onDisk.at("iNewNewGamePlus"), NewGamePlus::iNewNewGamePlus);
        EXPECT_GE(NewGamePlus::iNewNewGamePlus, iNewNewGamePlus);
    }
}

// Both resets must refuse before changing anything, so the level, the Mine stones and the count
// are all compared. Ruby is the first gem a new new game plus grants, so finding it uncollected
// shows that the grant was not reached either.
TEST_F(GameResetTest, UnderASaveLockNeitherEraseRunsAndTheGameStays) {
    reach(3, 1);
    setStones(KstoneOther::Mine, 4);
    SaveHelper::addSaveLock("loadError");
    EXPECT_FALSE(GameReset::fullReset());
    EXPECT_FALSE(GameReset::newNewGamePlus());
    EXPECT_EQ(NewGamePlus::iNewGamePlus, 3);
    EXPECT_EQ(stones(KstoneOther::Mine), 4);
    EXPECT_EQ(NewGamePlus::iNewNewGamePlus, 0);
    EXPECT_FALSE(KartifactPower::Ruby.fCollected());
    // Locks go by name, so the same name is needed to release it. The checks above are EXPECTs,
    // which do not stop the test, so a failing one does not skip this line.
    SaveHelper::removeSaveLock("loadError");
}

}  // namespace
