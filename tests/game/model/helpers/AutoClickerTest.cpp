/*
 * Drives the static AutoClicker through its life: a level sets its delay, activate starts it, and
 * advanceTime produces taps that go to the scene listener or to a focused target such as a chest.
 * Upgrades, idleness and a paused power stone must each stop it. Switches are announced on the
 * hub, where a small recorder picks them up. The clicker's own time comes from
 * AutoClicker::advanceTime, while tick() moves the game's seconds that idleness and the tap cap
 * depend on.
 */
#include "data/PlayerFixture.h"

#include <optional>

#include "data/stones/KstonePower.h"
#include "helpers/PlatHelper.h"

using AutoClickerTest = PlayerTest;

namespace {

// The listener captures this, so a recorder has to stay where it was built. It hears only switches
// sent during its life, and tests create it at the point from which they want to count.
struct AutoClickRecorder {
    AutoClickRecorder()
        : sub(Dispatcher::listen(hub::autoStarted, [this](const EventData& e) { heard.push_back(e.fStart); })) {}
    plat::ScopedListener sub;
    std::vector<bool> heard;
};

}  // namespace

TEST_F(AutoClickerTest, DelayFollowsTheLevel) {
    // Delays are in milliseconds. Levels past 9 keep its 38, as level 12 shows.
    const std::pair<int, double> cases[] = {{0, 0},   {1, 500}, {2, 250}, {3, 167}, {4, 125}, {5, 100},
                                            {6, 71},  {7, 55},  {8, 45},  {9, 38},  {12, 38}};
    for (auto [level, dtick] : cases) {
        SCOPED_TRACE(level);
        EXPECT_EQ(AutoClicker::delayForLevel(level), dtick);
    }
    AutoClicker::init(3);
    EXPECT_EQ(AutoClicker::delay(), 167);
    AutoClicker::init(0);
    EXPECT_EQ(AutoClicker::delay(), 167) << "level 0 keeps the old delay";
}

TEST_F(AutoClickerTest, TicksTapTheSceneOrTheChestAsAutomaticTaps) {
    int cScene = 0;
    int cChest = 0;
    std::optional<bool> fAutoSeen;
    bool fFrameSeen = false;
    AutoClicker::addListener([&](bool fAuto) {
        ++cScene;
        fAutoSeen = fAuto;
        fFrameSeen = AutoClicker::fClickFrame;
    });
    AutoClicker::init(1);
    AutoClicker::activate();
    // At 500 ms a tap, 1.2 s gives taps at 0.5 and 1.0 and leaves 0.2 s over, which counts towards
    // the next tap.
    AutoClicker::advanceTime(1.2);
    EXPECT_EQ(cScene, 2);
    EXPECT_EQ(fAutoSeen, true);
    EXPECT_TRUE(fFrameSeen);
    // The flag is up only while the tap is being delivered; ClickHelper reads it to tell automatic
    // taps from those of a hand.
    EXPECT_FALSE(AutoClicker::fClickFrame);

    AutoClicker::changeFocus([&] { ++cChest; });
    AutoClicker::advanceTime(0.8);  // 2.0 s in all: two more ticks
    EXPECT_EQ(cChest, 2);
    EXPECT_EQ(cScene, 2);
    // Gives the taps back to the scene: the next one falls at 2.5 s.
    AutoClicker::revertPrev();
    AutoClicker::advanceTime(0.5);
    EXPECT_EQ(cScene, 3);
}

TEST_F(AutoClickerTest, LevelZeroNeverStartsYetAnnouncesTheSwitch) {
    AutoClickRecorder hub;
    int cTap = 0;
    AutoClicker::addListener([&](bool) { ++cTap; });
    AutoClicker::activate();
    AutoClicker::advanceTime(5);
    EXPECT_FALSE(AutoClicker::fActivated());
    EXPECT_EQ(cTap, 0);
    // The hub hears true although the clicker did not start, so the event tells of the switch and
    // not of running taps.
    EXPECT_EQ(hub.heard, (std::vector<bool>{true}));
}

TEST_F(AutoClickerTest, UpgradingWhileRunningStopsItAndTellsTheSwitch) {
    AutoClicker::init(2);
    AutoClicker::activate();
    AutoClickRecorder hub;
    AutoClicker::init(3);
    EXPECT_FALSE(AutoClicker::fActivated());
    EXPECT_EQ(hub.heard, (std::vector<bool>{false}));
    AutoClicker::init(4);
    EXPECT_EQ(hub.heard.size(), 1U) << "a stopped clicker has nothing to announce";
}

TEST_F(AutoClickerTest, IdleStopComesAtThe421stSecondAfterTheLastTouch) {
    AutoClicker::init(1);
    AutoClicker::activate();
    // An upgrade stops the running clicker, hence the second activate. The restart must leave one
    // idle count, not two, or the stop would come early.
    AutoClicker::init(2);
    AutoClicker::init(3);
    AutoClicker::activate();
    tick(200);
    // The touch sets the idle count back to zero; without it the limit would be reached 200
    // seconds sooner.
    AutoClicker::onTouchEnded();
    tick(420);
    EXPECT_TRUE(AutoClicker::fActivated());
    tick();
    EXPECT_FALSE(AutoClicker::fActivated());
    EXPECT_EQ(told->messages, (std::vector<std::string>{"Auto Clicker has been disabled due to inactivity..."}));
    EXPECT_EQ(AutoClicker::secondsInactive(), 0);
}

TEST_F(AutoClickerTest, AutoTapsInAFullSecondAreRefusedAndNeverCounted) {
    ClickHelper rules(Kresource::Experience);
    int cRefused = 0;
    AutoClicker::addListener([&](bool) {
        if (!rules.onDoAction().fSuccess()) ++cRefused;
    });
    AutoClicker::init(12);  // 26 taps a second
    AutoClicker::activate();
    // At 38 ms a tap, 0.99 s holds 26 taps, well over the cap, yet none is refused because
    // automatic taps leave the count at 0.
    AutoClicker::advanceTime(0.99);
    EXPECT_EQ(cRefused, 0);
    EXPECT_EQ(rules.cclickSecond(), 0);
    for (int i = 0; i < ClickHelper::cClickSecondMax(PlatHelper::fMobile()); ++i)
        EXPECT_TRUE(rules.onDoAction().fSuccess()) << "hand tap " << i + 1;
    // Hand taps have now filled the second, so the automatic ones that follow are refused until
    // tick() opens a new one.
    AutoClicker::advanceTime(0.2);
    EXPECT_GT(cRefused, 0);
    tick();
    const int cRefusedBefore = cRefused;
    AutoClicker::advanceTime(0.2);
    EXPECT_EQ(cRefused, cRefusedBefore) << "a new second lets them through again";
}

TEST_F(AutoClickerTest, PausingAPowerStoneSwitchesTheClickerOff) {
    AutoClicker::init(5);
    AutoClicker::activate();
    // A stone must be running before the pause, since it is the pause of its timer that stops the
    // clicker.
    Player::inst().setKstonePower(KstonePower::RarePower);
    Player::inst().pausePowerStoneTimer();
    EXPECT_FALSE(AutoClicker::fActivated());
    Player::inst().unpausePowerStoneTimer();
    EXPECT_FALSE(AutoClicker::fActivated()) << "it stays off";
}
