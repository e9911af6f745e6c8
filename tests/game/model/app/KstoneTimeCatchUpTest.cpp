/*
 * Checks that a time stone moves the economy as far as the same time away would, and that stones
 * and gems are spent only if time moved. startGame() sets up a fresh game with one worker and its
 * own save, whose date is where the catch-up starts counting. The tests then trigger stones and
 * compare the economy, the stones held and used, and the messages told. Clearing SaveHelper takes
 * the save date away and so makes a catch-up fail.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PlayerFixture.h"
#include "app/CatchUpOwners.h"
#include "app/LangH.h"
#include "data/Kresource.h"
#include "data/KresourceRefined.h"
#include "data/KresourceSupply.h"
#include "data/building/BuildPhaseResearch.h"
#include "data/building/Kbuilding.h"
#include "data/stones/KstoneTime.h"
#include "helpers/SaveHelper.h"
#include "helpers/SaveHooks.h"
#include "helpers/TimeHelper.h"
#include "support/TempDir.h"

namespace {

// 2024-03-05 10:20:30 UTC.
constexpr double kCatchUpNow = 1'709'634'030'000.0;
constexpr double kHour = 3'600'000;

// A time stone runs the same catch-up as time away, wired as the game wires it.
class KstoneTimeCatchUpTest : public PlayerTest {
protected:
    struct Economy {
        double lumber, coin, experience;
    };

    void TearDown() override {
        // The charging hook captures a test's local variables by reference, so it must not stay
        // set after the test body has ended.
        KstoneTime::setHooks({});
        SaveHelper::clearForTests();
        TimeHelper::resetForTests();
        PlayerTest::TearDown();
    }

    // A new game with a worker on Lumber, saved at `dateSave` and played on at kCatchUpNow.
    void startGame(double dateSave) {
        fresh();
        newGame();
        // Each game its own store, so that no game loads another's save.
        SaveHelper::setStoreFile(dir.path() / ("store" + std::to_string(++cGame) + ".sqlite"));
        SaveHooks hooks;
        hooks.fInit = [] { return true; };
        SaveHelper::setHooks(hooks);
        SaveHelper::initNormal(false, {});
        TimeHelperHooks timeHooks;
        connectCatchUpOwners(timeHooks);
        TimeHelper::setHooks(timeHooks);
        fund(5000, 10);
        ASSERT_TRUE(KresourceSupply::Lumber.addWorker(true));
        // The save takes its date from the server clock, so the clock is set to dateSave before
        // saving and moved to the present only afterwards. In the other order no time would have
        // passed since the save.
        TimeHelper::setDateServer(dateSave);
        SaveHelper::save();
        TimeHelper::setDateServer(kCatchUpNow);
    }

    static Economy economy() {
        return {KresourceSupply::Lumber.getValue(), KresourceRefined::Coin.getValue(), Kresource::Experience.getValue()};
    }

    testsupport::TempDir dir;
    int cGame = 0;
};

TEST_F(KstoneTimeCatchUpTest, AnHourStoneIsAnHourAwayAndCostsItsGemsOnce) {
    startGame(kCatchUpNow - kHour);
    // Called without a date, it counts from the last save, which startGame() dated one hour back.
    ASSERT_TRUE(TimeHelper::updateGameSinceLastTimeLoaded());
    const Economy away = economy();
    ASSERT_GT(away.lumber, 0);

    // This game is saved at the present moment, so whatever it gains comes from the stone and not
    // from time away.
    startGame(kCatchUpNow);
    Player& player = Player::inst();
    // Two time stones but a single Gem: the first trigger can be paid for, the second cannot.
    player.addStone(KstoneTime::Common, 2, false);
    player.addStone(KstoneOther::Gem, 1, false);
    KstoneTime::Common.trigger();
    const Economy stone = economy();
    EXPECT_NEAR(stone.lumber, away.lumber, 1e-6);
    EXPECT_NEAR(stone.coin, away.coin, 1e-6);
    EXPECT_NEAR(stone.experience, away.experience, 1e-6);
    EXPECT_EQ(player.cGem(), 0);
    EXPECT_EQ(player.getStoneValue(KstoneTime::Common), 1);
    EXPECT_EQ(player.getValueStoneUsed(KstoneOther::Gem), 1);
    EXPECT_EQ(player.getValueStoneUsed(KstoneTime::Common), 1);

    // Without the Gem stone for it the second stone moves nothing and costs nothing.
    ASSERT_TRUE(TimeHelper::fCanRun) << "the catch-up's save completed";
    KstoneTime::Common.trigger();
    // The whole list is compared, so the first trigger must have told the player nothing.
    EXPECT_EQ(told->messages, std::vector<std::string>{LS("kstone.time.gems", 1)});
    EXPECT_EQ(player.getStoneValue(KstoneTime::Common), 1);
    EXPECT_NEAR(economy().lumber, stone.lumber, 1e-6);
}

TEST_F(KstoneTimeCatchUpTest, TheStoneIsUsedWhenTheChargingCloses) {
    startGame(kCatchUpNow);
    Player& player = Player::inst();
    player.addStone(KstoneTime::Rare, 1, false);
    player.addStone(KstoneOther::Gem, 3, false);
    std::function<void()> close;
    const KstoneTime* charged = nullptr;
    KstoneTimeHooks hooks;
    // Keeps the callback instead of calling it, which holds the stone in its charging state until
    // the test closes it.
    hooks.openCharging = [&](const KstoneTime& kstone, std::function<void()> done) {
        charged = &kstone;
        close = std::move(done);
    };
    KstoneTime::setHooks(hooks);
    KstoneTime::Rare.trigger();
    EXPECT_EQ(charged, &KstoneTime::Rare);
    EXPECT_EQ(player.getStoneValue(KstoneTime::Rare), 1) << "nothing is taken while it charges";
    close();
    EXPECT_EQ(player.getStoneValue(KstoneTime::Rare), 0);
    // Three Gem stones were given and one is left, so the Rare stone costs two where the Common
    // one costs one.
    EXPECT_EQ(player.cGem(), 1);
    EXPECT_GT(KresourceSupply::Lumber.getValue(), 0);
}

TEST_F(KstoneTimeCatchUpTest, WhenTimeCannotMoveEveryStoneIsKept) {
    startGame(kCatchUpNow);
    Player& player = Player::inst();
    player.addStone(KstoneTime::Common, 1, false);
    player.addStone(KstoneOther::Gem, 1, false);

    // The first of two ways to fail: time is barred from running at all, which has its own
    // message.
    TimeHelper::fCanRun = false;
    KstoneTime::Common.trigger();
    ASSERT_EQ(told->messages.size(), 1u);
    EXPECT_NE(told->messages[0].find("Can't move forward time"), std::string::npos);
    TimeHelper::fCanRun = true;

    // No save date to count from: the catch-up does not run, and both stones come back.
    SaveHelper::clearForTests();
    KstoneTime::Common.trigger();
    ASSERT_EQ(told->messages.size(), 2u);
    EXPECT_NE(told->messages[1].find("You have kept all your Stones"), std::string::npos);
    EXPECT_EQ(player.getStoneValue(KstoneTime::Common), 1);
    EXPECT_EQ(player.cGem(), 1);
    // The counts of used stones have to be taken back along with the stones themselves, or a
    // failed attempt would still count as a use.
    EXPECT_EQ(player.getValueStoneUsed(KstoneTime::Common), 0);
    EXPECT_EQ(player.getValueStoneUsed(KstoneOther::Gem), 0);
    // A worker is on Lumber, so even a short stretch of moved time would show here.
    EXPECT_EQ(KresourceSupply::Lumber.getValue(), 0);
}

TEST_F(KstoneTimeCatchUpTest, TheRunningResearchMovesWithTheStoneAndOnlyWhenTimeMoved) {
    startGame(kCatchUpNow);
    Kbuilding::init();
    BuildPhaseResearch::initRgAttrBResearch();
    // A cast to a reference throws if the Library's first phase is not a research phase, so the
    // test fails here and not on a null pointer later.
    auto& library = dynamic_cast<BuildPhaseResearch&>(*Kbuilding::Library->getBuildPhaseAt(0));
    // The phase is reached through the static Library kind and can hold state from elsewhere; it
    // is reset here and again at the end, so that no research stays running.
    library.reset();
    library.setBuilt(0);
    library.startResearch();
    ASSERT_EQ(library.dateResearch(), kCatchUpNow);
    Player& player = Player::inst();
    player.addStone(KstoneTime::Common, 2, false);
    player.addStone(KstoneOther::Gem, 2, false);
    KstoneTime::Common.trigger();
    ASSERT_TRUE(library.dateResearch());
    // The start of the research is moved back by the stone's span, as if it had begun that much
    // earlier, so it gains the same time as the rest of the game.
    EXPECT_DOUBLE_EQ(*library.dateResearch(), kCatchUpNow - KstoneTime::Common.dtickForward());

    // A stone that moves no time leaves the research where it was.
    SaveHelper::clearForTests();
    KstoneTime::Common.trigger();
    // Still one span back, not two, although a second stone was triggered.
    EXPECT_DOUBLE_EQ(*library.dateResearch(), kCatchUpNow - KstoneTime::Common.dtickForward());
    library.reset();
}

}  // namespace
