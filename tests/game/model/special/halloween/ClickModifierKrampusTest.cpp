/*
 * Tests the Krampus catching game from its single numbers up to the running event. A caught kid
 * raises a count and leaves a multiplier waiting for the next tap; when the count reaches the
 * number needed, a timed bonus takes over the taps until a delayed call ends it. The fixture's
 * clock and its queue of delayed calls let the tests move through that time by hand. Falling and
 * catching are tested apart from this, as geometry on a fixed stage stepped by given seconds. The
 * last tests meet the modifier inside an event, where its progress must outlast new games and
 * worlds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "BossGameTest.h"
#include "MonsterTestEvent.h"
#include "data/building/AttrCRes.h"
#include "special/halloween/ClickModifierKrampus.h"
#include "special/halloween/ClickModifierKrampusCatch.h"
#include "special/halloween/ClickModifierTap.h"
#include "special/halloween/CostIncreaserMult.h"
#include "special/halloween/KmonsterSolo.h"
#include "special/halloween/MonsterRandom.h"

namespace krampustest {
namespace {

using bossgametest::kTolerance;

// A 1080 x 1920 stage at asset scale 2 (a unit is half a stage unit), a column of 1000 and a
// 192 x 192 basket: its centre starts at (444, 1613) and may go from 136 to 944.
KrampusCatchLayout layoutStage() {
    // The column is centred, so it runs from 40 to 1040. The basket starts half its width left of
    // the middle, 540 - 96 = 444. Steering keeps its sides in the column, which gives 40 + 96 =
    // 136 and 1040 - 96 = 944.
    return {.widthStage = 1080, .heightStage = 1920, .widthColumn = 1000, .widthBasket = 192, .heightBasket = 192, .unit = 0.5};
}

// The modifier with its upgrades paid in Coal (BossGameTest).
class ClickModifierKrampusTest : public bossgametest::BossGameTest<ClickModifierKrampus> {
protected:
    ClickModifierKrampus& krampus = clickmod;
    // The list a tap passes through holds this modifier alone, so the multiplier that comes back
    // is its own work.
    std::vector<ClickModifier*> rgclickmod{&krampus};

    ClickModifierKrampusTest() : BossGameTest(&HalloweenResources::kresourceCoal) {}
    // More than a reading: a tap uses up a waiting catch, so two calls in a row may give two
    // answers.
    double tap(bool fAuto = false) { return ClickModifierTap::before(rgclickmod, fAuto).multiplier; }

    // Catches kids as the fight screen does: each catch's tap follows at once.
    std::vector<double> catchAndTap(int cKid) {
        std::vector<double> rgmultiplier;
        // The catch comes before the tap in each round, so a catch that starts the bonus is
        // already answered by the bonus.
        for (int i = 0; i < cKid; ++i) {
            krampus.catchKid();
            rgmultiplier.push_back(tap());
        }
        return rgmultiplier;
    }
};

TEST_F(ClickModifierKrampusTest, EachUpgradeClimbsItsLadderToItsMaximumAndThenStops) {
    // A row gives the first values, the number of purchases to the maximum, the last value and the
    // first texts; the last text stands beside it. Percentage steps round up: the chance goes from
    // 0.08 to 0.088, kept as 0.09, and Kid Stamina from 7 to 7.35, kept as 8. The last chance,
    // 1.04, is more than certainty and is still shown as 104%.
    const struct {
        LadderCase<ClickModifierKrampus> row;
        std::string stCurrentLast;
    } cases[] = {
        {{0, "Hide and Seeker", "Increase chance Kid falls by 10%", [](const auto& k) { return k.chanceKid(); },
          {0.08, 0.09, 0.10, 0.11, 0.13, 0.15, 0.17, 0.19, 0.21, 0.24, 0.27, 0.30}, 23, 1.04, {"8%", "9%", "10%", "11%"}},
         "104%"},
        {{1, "Eviler Children", "Increase Kid Capture multiplier by 10%", [](const auto& k) { return k.multiplierKid(); },
          {5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 21, 24}, 74, 10'512, {"5x", "6x"}},
         "10,512x"},
        {{2, "Jail Break", "Decrease Kids needed for Bonus by 1", [](const auto& k) { return k.kidsNeeded(); },
          {20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2}, 18, 2, {"20", "19"}},
         "2"},
        {{3, "Kid Strength", "Increase Bonus Multiplier by 10%", [](const auto& k) { return k.multiplierBonus(); },
          {3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15}, 76, 10'512, {"3x", "4x"}},
         "10,512x"},
        {{4, "Kid Stamina", "Increase Bonus time by 5%", [](const auto& k) { return k.secondsBonus(); },
          {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 23, 25}, 31, 62, {"7 seconds", "8 seconds"}},
         "62 seconds"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.row.name);
        const LadderClimb climbed = expectLadder(each.row);
        EXPECT_EQ(climbed.rgst.back(), each.stCurrentLast);
    }
}

TEST_F(ClickModifierKrampusTest, TheUpgradesArePaidInCoalFromOneHundredEachCostMultipliedByItsFactor) {
    // With its factor of 5, Jail Break asks 100, 500, 2,500 and 12,500 for the four purchases
    // below.
    const struct {
        std::size_t iUpgrade;
        double factor;
    } cases[] = {{0, 2}, {1, 2}, {2, 5}, {3, 3}, {4, 2}};
    for (const auto& row : cases) {
        UpgradeItemMonster& upgradeitem = upgrade(row.iUpgrade);
        SCOPED_TRACE(upgradeitem.name());
        ASSERT_EQ(upgradeitem.rgattrcRes().size(), 1u);
        EXPECT_EQ(&upgradeitem.rgattrcRes().front()->kresource, &r.kresourceCoal);
        ASSERT_NE(dynamic_cast<const CostIncreaserMult*>(&upgradeitem.rule()), nullptr);
        double cost = 100;
        for (int purchase = 0; purchase < 4; ++purchase, cost *= row.factor) {
            ASSERT_NEAR(upgradeitem.rgattrcRes().front()->value(), cost, kTolerance);
            r.kresourceCoal.setValue(cost);
            ASSERT_TRUE(upgradeitem.buy());
            EXPECT_EQ(r.kresourceCoal.getValue(), 0) << "paid exactly the cost";
        }
    }
    // Buying Jail Break queues a delayed step, so the queue is emptied before the modifier starts
    // again.
    delayed.clear();
    krampus.reset();
    EXPECT_EQ(upgrade(2).rgattrcRes().front()->value(), 100) << "a reset brings the starting cost back";
    EXPECT_EQ(krampus.kidsNeeded(), 20);
    EXPECT_EQ(krampus.multiplierBonus(), 3);
    EXPECT_EQ(krampus.secondsBonus(), 7);
    EXPECT_EQ(krampus.multiplierKid(), 5);
    EXPECT_NEAR(krampus.chanceKid(), 0.08, kTolerance);
}

TEST_F(ClickModifierKrampusTest, ACatchMultipliesTheOneTapItDeliversAndNoOther) {
    struct TapCase {
        std::string name;
        bool fCatch;
        std::vector<bool> rgfAuto;
        std::vector<double> rgmultiplier;
    };
    // The multiplier waits for the next tap of either kind and is used up by it, so two taps after
    // one catch give 5 and then 1.
    const TapCase cases[] = {
        {"no catch: every tap at 1", false, {false, true}, {1, 1}},
        {"a catch: its tap at 5, the next at 1", true, {false, false}, {5, 1}},
        {"a catch left pending goes to the next auto tap", true, {true, true}, {5, 1}},
    };
    for (const TapCase& row : cases) {
        SCOPED_TRACE(row.name);
        krampus.reset();
        if (row.fCatch) krampus.catchKid();
        std::vector<double> rgmultiplier;
        for (const bool fAuto : row.rgfAuto) rgmultiplier.push_back(tap(fAuto));
        EXPECT_EQ(rgmultiplier, row.rgmultiplier);
    }
    // The sounds are not cleared between rows, so they hold one laugh from each of the two rows
    // with a catch. The count was reset before the last row, so it stands at 1 of 20, a fill of
    // 0.05.
    EXPECT_EQ(sounds, (std::vector<std::string>{"KidLaugh", "KidLaugh"}));
    EXPECT_EQ(krampus.kidCount(), 1);
    EXPECT_EQ(krampus.stLabel(), "1 / 20");
    EXPECT_NEAR(krampus.fractionFill(), 0.05, kTolerance);
}

TEST_F(ClickModifierKrampusTest, TheTwentiethCatchStartsASevenSecondBonusAtThreeTimesAndItsKidGoesToTheFirstTapAfter) {
    // Both listeners write to one list, so the order of start and end is checked along with their
    // number.
    std::vector<std::string> rgevent;
    plat::ScopedListener start(krampus.events(), ClickModifierKrampus::eventBonusStart, [&](plat::Event&) { rgevent.push_back("start"); });
    plat::ScopedListener end(krampus.events(), ClickModifierKrampus::eventBonusEnd, [&](plat::Event&) { rgevent.push_back("end"); });
    const std::vector<double> rgmultiplier = catchAndTap(20);
    // The first 19 catches tap at 5. The twentieth starts the bonus before its own tap, which
    // therefore gets 3; its 5 stays waiting, and the taps during the bonus do not use it up.
    EXPECT_EQ(std::vector<double>(rgmultiplier.begin(), rgmultiplier.end() - 1), std::vector<double>(19, 5));
    EXPECT_EQ(rgmultiplier.back(), 3) << "the catch that fills the count taps at the bonus";
    EXPECT_TRUE(krampus.fBonus());
    EXPECT_EQ(krampus.kidCount(), 0);
    EXPECT_EQ(krampus.stLabel(), "3x!");
    EXPECT_EQ(sounds.back(), "KidCheer");
    for (const bool fAuto : {false, true}) EXPECT_EQ(tap(fAuto), 3) << fAuto;
    // At the starting chance of 0.08, 200 ticks without a fall would come up about 6 times in 100
    // million, so a run without one shows the bonus holding the kids back.
    MonsterRandom random(MonsterTestEvent::kSeed);
    for (int tick = 0; tick < 200; ++tick) ASSERT_FALSE(krampus.fKidFalls(random)) << "no kid falls in the bonus";

    // The bar follows the clock as 1 - seconds / 7, so 3.5 gives 0.5, and it stays at 0 once the
    // time is over. Moving the clock does not end the bonus; that is left to the delayed call run
    // further down.
    const struct {
        double seconds;
        double fraction;
    } drains[] = {{0, 1}, {3.5, 0.5}, {7, 0}, {9, 0}};
    for (const auto& row : drains) {
        secondsClock = row.seconds;
        EXPECT_NEAR(krampus.fractionFill(), row.fraction, kTolerance) << row.seconds << " s in";
    }
    secondsClock = 0;
    ASSERT_EQ(delayed.size(), 1u);
    // Runs the one queued call, the bonus's end. The count then reads 0 of 20, because it was
    // emptied when the bonus began.
    runDelayed(7);
    EXPECT_FALSE(krampus.fBonus());
    EXPECT_EQ(sounds.back(), "EmptyClip");
    EXPECT_EQ(rgevent, (std::vector<std::string>{"start", "end"}));
    EXPECT_EQ(krampus.stLabel(), "0 / 20");
    EXPECT_EQ(krampus.fractionFill(), 0);
    EXPECT_EQ(tap(true), 5) << "the last catch's kid multiplier waited for the first tap after the bonus";
    EXPECT_EQ(tap(), 1);
}

TEST_F(ClickModifierKrampusTest, JailBreakRedrawsAHundredthOfASecondLaterAndStartsTheBonusWhenTheCountReachesTheNeed) {
    struct JailCase {
        std::string name;
        int cKid;
        bool fBonus;
    };
    // Both counts are below the starting need of 20, so no bonus is running when the purchase
    // lowers the need to 19.
    const JailCase cases[] = {{"18 caught, 19 needed: no bonus", 18, false}, {"19 caught, 19 needed: the bonus", 19, true}};
    for (const JailCase& row : cases) {
        SCOPED_TRACE(row.name);
        krampus.reset();
        // Empties the queue, so the size checked at the end counts only what this row put there.
        delayed.clear();
        catchAndTap(row.cKid);
        int cRedraw = 0;
        // Subscribed after the catches, so it counts only what the purchase sets off.
        plat::ScopedListener count(krampus.events(), ClickModifierKrampus::eventCount, [&](plat::Event&) { ++cRedraw; });
        // Enough in both rows, because the reset above brings the price back to 100.
        r.kresourceCoal.setValue(100);
        ASSERT_TRUE(upgrade(2).buy());
        EXPECT_EQ(krampus.kidsNeeded(), 19);
        EXPECT_FALSE(krampus.fBonus()) << "not at the purchase";
        // The purchase leaves the comparison to this delayed call. Below the need it sends one
        // count event, and the text reads 18 / 19. At the need it starts the bonus instead, whose
        // end is then the single call left in the queue.
        runDelayed(0.01);
        EXPECT_EQ(krampus.fBonus(), row.fBonus);
        EXPECT_EQ(cRedraw, row.fBonus ? 0 : 1);
        EXPECT_EQ(krampus.stLabel(), row.fBonus ? "3x!" : "18 / 19");
        EXPECT_EQ(delayed.size(), row.fBonus ? 1u : 0u) << "the bonus's end";
    }
}

TEST_F(ClickModifierKrampusTest, ACompleteResetEndsARunningBonusAndItsOldEndDoesNothing) {
    catchAndTap(20);
    ASSERT_TRUE(krampus.fBonus());
    krampus.reset();
    EXPECT_FALSE(krampus.fBonus());
    // The twentieth catch had left its multiplier of 5 waiting. The reset must drop that too, or
    // this tap would read 5.
    EXPECT_EQ(tap(), 1);
    // The end of the old bonus is still queued. Run after the reset it must do nothing, since it
    // could otherwise cut short a bonus started later.
    sounds.clear();
    runDelayed(7);
    EXPECT_TRUE(sounds.empty());
    catchAndTap(19);
    EXPECT_FALSE(krampus.fBonus());
    catchAndTap(1);
    EXPECT_TRUE(krampus.fBonus()) << "a fresh count of 20 after the reset";
}

TEST_F(ClickModifierKrampusTest, TheKidCountIsSavedWithTheUpgradesAndABadCountIsRefused) {
    ASSERT_TRUE(upgrade(1).buyFree());
    ASSERT_TRUE(upgrade(4).buyFree());
    catchAndTap(7);
    const SaveObject record = krampus.getObjectSave();
    EXPECT_EQ(record.size(), 2u) << record.dump();
    EXPECT_EQ(record.at("cPieceCurrent"), 7);

    ClickModifierKrampus loaded;
    // The upgrade list is generated before the record is loaded, so the saved levels have items to
    // go to. One level each gives 6 in place of 5 and 8 seconds in place of 7.
    loaded.generateRgUpgradeItem(ladder, r.kresourceCoal);
    ASSERT_EQ(loaded.checkObject(record), "");
    loaded.load(record);
    EXPECT_EQ(loaded.kidCount(), 7);
    EXPECT_EQ(loaded.multiplierKid(), 6);
    EXPECT_EQ(loaded.secondsBonus(), 8);
    EXPECT_EQ(loaded.stLabel(), "7 / 20");

    SaveObject withoutCount = record;
    withoutCount.erase("cPieceCurrent");
    loaded.load(withoutCount);
    EXPECT_EQ(loaded.kidCount(), 7) << "a record without the count leaves it";

    // A text, a negative number, a fraction and a number far too large each get a message back
    // from checkObject. None of these records is loaded.
    for (const SaveObject& bad : {SaveObject("seven"), SaveObject(-1), SaveObject(2.5), SaveObject(1e12)}) {
        SaveObject broken = record;
        broken["cPieceCurrent"] = bad;
        EXPECT_NE(loaded.checkObject(broken), "") << bad.dump();
    }
}

TEST_F(ClickModifierKrampusTest, AKidFallsOnAboutEightTicksInAHundred) {
    MonsterRandom random(MonsterTestEvent::kSeed);
    // Over 100,000 draws the share typically strays from 0.08 by about 0.0009, well inside the
    // 0.005 allowed, and the fixed seed makes the run repeatable.
    constexpr int cTick = 100'000;
    int cFall = 0;
    for (int tick = 0; tick < cTick; ++tick) cFall += krampus.fKidFalls(random);
    EXPECT_NEAR(static_cast<double>(cFall) / cTick, 0.08, 0.005);
    // 0.08 a tick and 0.16 a second together hold the tick at about half a second.
    EXPECT_NEAR(cFall / (cTick * ClickModifierKrampus::secondsKidTick), 0.16, 0.01) << "kids a second";
}

TEST(KrampusCatchTest, TheBasketStartsLeftOfTheCentreLowOnTheScreenAboveTheBottomBarAndStaysInThePlayColumn) {
    // The basket takes the higher of two places. Over a bar of 200 its centre could stand at 1920
    // - 200 - 96 = 1624, which is lower on the screen than 1613, so nothing changes. A bar of 400
    // lifts it to 1424, half a basket above the bar.
    const struct {
        double heightBar;
        double yBasket;
    } bars[] = {{0, 1920 - 192 - 115}, {200, 1920 - 192 - 115}, {400, 1920 - 400 - 96}};
    for (const auto& row : bars) {
        KrampusCatchLayout layout = layoutStage();
        layout.heightBarBottom = row.heightBar;
        EXPECT_NEAR(KrampusCatch(layout).yBasket(), row.yBasket, kTolerance) << "under a bar of " << row.heightBar;
    }
    KrampusCatch game(layoutStage());
    EXPECT_NEAR(game.xBasket(), 444, kTolerance);
    // One game runs through the rows, so a move starts where the last one was stopped, not where
    // it was aimed: 136 + 30 = 166 and 944 - 44 = 900.
    const struct {
        double dx;
        double xAfter;
    } cases[] = {{-10'000, 136}, {30, 166}, {10'000, 944}, {-44, 900}};
    for (const auto& row : cases) {
        game.steer(row.dx);
        EXPECT_NEAR(game.xBasket(), row.xAfter, kTolerance) << "by " << row.dx;
    }
}

TEST(KrampusCatchTest, WithAMouseTheBasketsCentreGoesToThePointerBetweenTheColumnsSides) {
    // The column runs from 40 to 1040: the basket may stand half outside it.
    KrampusCatch game(layoutStage());
    const struct {
        double x;
        double xAfter;
    } cases[] = {{700, 700}, {0, 40}, {39, 40}, {1040, 1040}, {5000, 1040}, {540, 540}};
    for (const auto& row : cases) {
        game.pointAt(row.x);
        EXPECT_NEAR(game.xBasket(), row.xAfter, kTolerance) << "at " << row.x;
    }
    // Steering by 0 must not throw the basket back to its starting 444. The 540 it stands at lies
    // within steering's narrower range of 136 to 944, so it stays.
    game.steer(0);
    EXPECT_NEAR(game.xBasket(), 540, kTolerance) << "a finger's steering from there";
}

TEST(KrampusCatchTest, AKidIsCaughtOnlyWithItsMiddleTwoThirdsInsideTheBasketAndBelowItsRim) {
    // The basket at (444, 1613): its sides at 348 and 540, its top at 1517; a kid is held down to
    // 1677. The kid is 100 x 100; turned by a quarter of pi its box is 141 wide.
    struct CatchCase {
        std::string name;
        double x, y, radians;
        bool fCaught;
    };
    // Across, a third of the kid's width, 33.3, must fit on both sides of its centre between 348
    // and 540: 383 passes and 380 does not. Down, its centre must be a quarter of its height, 25,
    // below the rim at 1517: 1544 passes and 1540 does not. Turned, a third of 141 is 47, and 500
    // + 47 lies beyond 540, while upright it would fit.
    const CatchCase cases[] = {
        {"in the middle", 444, 1600, 0, true},
        {"too high: its lower quarter not yet past the rim", 444, 1540, 0, false},
        {"just low enough", 444, 1544, 0, true},
        {"too low: fallen past", 444, 1680, 0, false},
        {"past the left side", 380, 1600, 0, false},
        {"just inside the left side", 383, 1600, 0, true},
        {"just inside the right side", 505, 1600, 0, true},
        {"past the right side", 508, 1600, 0, false},
        {"turned, its wider box past the right side", 500, 1600, std::numbers::pi / 4, false},
    };
    for (const CatchCase& row : cases) {
        SCOPED_TRACE(row.name);
        KrampusCatch game(layoutStage());
        game.placeKid(row.x, row.y, 100, 100);
        // This is a copy, so turning it leaves the game's own kid upright. That is why the step
        // below is checked for the unturned rows alone.
        FallingKid kid = game.kids().front();
        kid.radians = row.radians;
        EXPECT_EQ(game.fInBasket(kid), row.fCaught);
        if (row.radians == 0) {
            // A step of 0 seconds moves nothing but still looks for a catch, so it must agree with
            // fInBasket.
            const KrampusCatch::Step step = game.step(0);
            EXPECT_EQ(step.caught.has_value(), row.fCaught);
            EXPECT_EQ(game.kids().size(), row.fCaught ? 0u : 1u);
        }
    }
}

TEST(KrampusCatchTest, KidsFallAndTurnWithTheFrameClockOneCatchAFrameAndTheMissedGoBelowTheScreen) {
    KrampusCatch game(layoutStage());
    game.placeKid(444, 1600, 100, 100);
    game.placeKid(444, 1610, 100, 100);
    game.placeKid(800, 1850, 100, 100);
    // Both kids at 444 are inside the basket, yet one step takes only one of them and the other
    // stays in the list.
    KrampusCatch::Step step = game.step(0);
    ASSERT_TRUE(step.caught);
    EXPECT_EQ(step.caught->id, 0) << "the first to start";
    ASSERT_EQ(game.kids().size(), 2u);
    // The third kid goes from 1850 to 1950, beyond the stage's 1920, and leaves the list. The
    // second stays listed although it can no longer be caught. A turn of 0.5 in a quarter of a
    // second is 2 radians a second.
    step = game.step(0.25);
    EXPECT_EQ(step.cGone, 1) << "800 u a second at half a stage unit: 100 down, past the bottom";
    EXPECT_FALSE(step.caught) << "the second kid fell to 1710, below the basket's hold";
    ASSERT_EQ(game.kids().size(), 1u);
    EXPECT_NEAR(game.kids().front().y, 1710, kTolerance);
    EXPECT_NEAR(game.kids().front().radians, 0.5, kTolerance);
}

TEST(KrampusCatchTest, AKidStartsAboveTheTopOverTheMiddleNineTenthsOfTheColumnEitherPicture) {
    KrampusCatch game(layoutStage());
    MonsterRandom random(MonsterTestEvent::kSeed);
    int rgcPicture[2] = {0, 0};
    for (int i = 0; i < 2'000; ++i) {
        // A kid starts its full height, 120, above the top edge. Nine tenths of the 1000 wide
        // column is 900, so its x lies within 450 of the middle at 540.
        const FallingKid& kid = game.dropKid(random, 100, 120);
        ASSERT_NEAR(kid.y, -120, kTolerance);
        ASSERT_GE(kid.x, 540 - 450 - kTolerance);
        ASSERT_LE(kid.x, 540 + 450 + kTolerance);
        // iPicture indexes an array of two, so it has to be 0 or 1.
        ++rgcPicture[kid.iPicture];
    }
    EXPECT_NEAR(rgcPicture[0] / 2'000.0, 0.5, 0.05);
}

class ClickModifierKrampusEventTest : public HalloweenWorld {
protected:
    void TearDown() override {
        // The table lives for the run: the next test meets Krampus as a new player does.
        KmonsterSolo::Krampus().reset(true);
        // Comes last, so that Krampus is reset while the world still stands.
        HalloweenWorld::TearDown();
    }
};

TEST_F(ClickModifierKrampusEventTest, ANewGameOrWorldKeepsTheKidsAndUpgradesAndOnlyACompleteResetStartsThemAgain) {
    startFreshEvent();
    KmonsterSolo& boss = KmonsterSolo::Krampus();
    // A dynamic_cast to a reference throws if the first modifier is of another type, which ends
    // the test here.
    auto& game = dynamic_cast<ClickModifierKrampus&>(*boss.getRgClickMod().at(0));
    // The bare address is kept for a later comparison: the same address with its level still 1
    // shows that the item was kept and not made anew.
    const UpgradeItemMonster* upgradeitem = game.getRgUpgradeItem().at(1).get();
    ASSERT_TRUE(game.getRgUpgradeItem().at(1)->buyFree());
    // The kids are counted directly, with no tap between them.
    for (int i = 0; i < 3; ++i) game.addPieceCollected();
    data().addNewGame();
    data().addNewWorld();
    EXPECT_EQ(game.kidCount(), 3);
    EXPECT_EQ(game.multiplierKid(), 6);
    EXPECT_EQ(game.getRgUpgradeItem().at(1).get(), upgradeitem) << "the upgrade list is not rebuilt";
    EXPECT_EQ(game.getRgUpgradeItem().at(1)->level(), 1);
    // The reset works on the same modifier, so the reference taken above reads the count, the
    // multiplier and the level back at their start.
    data().resetProgress();
    EXPECT_EQ(game.kidCount(), 0);
    EXPECT_EQ(game.multiplierKid(), 5);
    EXPECT_EQ(game.getRgUpgradeItem().at(1)->level(), 0);
}

TEST_F(ClickModifierKrampusEventTest, KrampusFightsWithTheCatchingGameItsUpgradesInCoalAndItsCatchReadsTenTimes) {
    startFreshEvent();
    KmonsterSolo& boss = KmonsterSolo::Krampus();
    ASSERT_EQ(boss.getRgClickMod().size(), 1u);
    auto* game = dynamic_cast<ClickModifierKrampus*>(boss.getRgClickMod().front());
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->fIncreaseAuto());
    ASSERT_EQ(game->getRgUpgradeItem().size(), 5u);
    for (const auto& upgradeitem : game->getRgUpgradeItem())
        EXPECT_EQ(&upgradeitem->rgattrcRes().front()->kresource, &data().resources.kresourceCoal) << upgradeitem->name();
    // The boss is handed over before the text is read, because the text multiplies in the boss's
    // click factor. The hit callback is left empty, as no tap is made here.
    game->setKmonster(boss, [] {});
    EXPECT_EQ(game->stCatch(), "10x") << "5 times the boss's click factor of 2";
}

}  // namespace
}  // namespace krampustest
