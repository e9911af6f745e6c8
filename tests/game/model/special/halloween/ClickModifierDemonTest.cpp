/*
 * Exercises a click modifier that earns its bonus through a ball-and-paddle game. Each frame moves
 * the ball, and contact with the flask counts hits until the needed number breaks it; a wait then
 * follows, after which the game is dropped and taps are multiplied for a limited time. The
 * geometry is tested on game objects directly, and the bonus through the modifier, which owns the
 * game in play. Time is driven by hand: the tests run the queued waits themselves and set the
 * clock from which the remaining bonus is computed. Upgrades alter the hits needed, the multiplier
 * and the duration.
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
#include "special/halloween/ClickModifierDemon.h"
#include "special/halloween/ClickModifierTap.h"
#include "special/halloween/CostIncreaserMult.h"
#include "special/halloween/KmonsterSolo.h"
#include "special/halloween/MonsterCommands.h"
#include "special/halloween/MonsterRandom.h"

namespace demontest {
namespace {

using bossgametest::kTolerance;

// A 1080 x 1920 stage at asset scale 2 (a unit is half a stage unit), a column of 1000, the
// Demon's touch area from 700 to 1300 and a 120 x 150 flask.
DemonPongLayout layoutStage() {
    DemonPongLayout layout;
    layout.widthStage = 1080;
    layout.heightStage = 1920;
    // Centred on the stage, the column leaves (1080 - 1000) / 2 = 40 on each side, hence the walls
    // at 40 and 1040 in the checks.
    layout.widthColumn = 1000;
    layout.yAreaTop = 700;
    layout.yAreaBottom = 1300;
    layout.widthFlask = 120;
    layout.heightFlask = 150;
    layout.unit = 0.5;
    return layout;
}

// At half a stage unit per unit, the ball moves at 450 stage units a second and is 46 wide.
constexpr double kSpeedStage = 900 * 0.5;
constexpr double kSizeBall = 92 * 0.5;

// Stage y grows downwards, so positive angles point down the screen and 90 is straight down.
double degreesOf(double vx, double vy) { return std::atan2(vy, vx) * 180 / std::numbers::pi; }

// The modifier with its upgrades paid in Souls (BossGameTest).
class ClickModifierDemonTest : public bossgametest::BossGameTest<ClickModifierDemon> {
protected:
    ClickModifierDemon& demon = clickmod;
    // The generator lives as long as the test, so successive games draw on along one stream and
    // differ from each other.
    MonsterRandom random{MonsterTestEvent::kSeed};
    int cHit = 0;

    ClickModifierDemonTest() : BossGameTest(&HalloweenResources::kresourceSouls) {}

    // A game whose ball sits inside the flask, moving down slowly so no bounce frees it.
    DemonPong& gameOnFlask() {
        // The reference is to the modifier's own game, so advanceGame() moves this same object. It
        // must not be used once the bonus has begun, because the modifier then drops the game.
        DemonPong& game = demon.startGame(layoutStage(), random);
        const PongBox& flask = game.flask();
        // At one unit a second, ten frames of 0.001 s move the ball only 0.01, far from any edge
        // of the flask.
        game.placeBall(flask.centreX(), flask.centreY(), 0, 1);
        return game;
    }
};

TEST_F(ClickModifierDemonTest, EachUpgradeClimbsItsLadderToItsMaximumAndThenStops) {
    const struct {
        LadderCase<ClickModifierDemon> row;
        // The row lists just the first texts, so the text at the maximum is kept apart. It also
        // shows the thousands separator in 10,512x.
        std::string stCurrentLast;
    } cases[] = {
        {{0, "Breakable Flask", "Decrease Hits Needed to Break by 1", [](const auto& d) { return d.hitsNeeded(); },
          {7, 6, 5, 4, 3, 2, 1}, 6, 1, {"7", "6", "5"}},
         "1"},
        {{1, "Holy Water Purity", "Increase Bonus Multiplier by 10%", [](const auto& d) { return d.multiplierBonus(); },
          {3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15}, 76, 10'512, {"3x", "4x", "5x"}},
         "10,512x"},
        {{2, "Fuel Canister", "Increase Bonus time by 10%", [](const auto& d) { return d.secondsBonus(); },
          {4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 21}, 12, 21, {"4 seconds", "5 seconds"}},
         "21 seconds"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.row.name);
        const LadderClimb climbed = expectLadder(each.row);
        EXPECT_EQ(climbed.rgst.back(), each.stCurrentLast);
    }
}

TEST_F(ClickModifierDemonTest, TheUpgradesArePaidInSoulsEachCostMultipliedByItsFactorAtEveryPurchase) {
    struct CostCase {
        std::size_t iUpgrade;
        std::vector<double> rgcost;
    };
    // The factors are 20, 3 and 7, so the third upgrade goes 500, 3,500, 24,500, 171,500.
    const CostCase cases[] = {{0, {1'000, 20'000, 400'000, 8'000'000}},
                              {1, {100, 300, 900, 2'700}},
                              {2, {500, 3'500, 24'500, 171'500}}};
    for (const CostCase& row : cases) {
        UpgradeItemMonster& upgradeitem = upgrade(row.iUpgrade);
        SCOPED_TRACE(upgradeitem.name());
        ASSERT_EQ(upgradeitem.rgattrcRes().size(), 1u);
        EXPECT_EQ(&upgradeitem.rgattrcRes().front()->kresource, &r.kresourceSouls);
        ASSERT_NE(dynamic_cast<const CostIncreaserMult*>(&upgradeitem.rule()), nullptr);
        for (const double cost : row.rgcost) {
            ASSERT_NEAR(upgradeitem.rgattrcRes().front()->value(), cost, kTolerance);
            // Exactly the expected cost is put in, so a higher price would refuse the purchase and
            // a lower one would leave a remainder.
            r.kresourceSouls.setValue(cost);
            ASSERT_TRUE(upgradeitem.buy());
            EXPECT_EQ(r.kresourceSouls.getValue(), 0) << "paid exactly the cost";
        }
    }
    demon.reset();
    EXPECT_EQ(upgrade(0).rgattrcRes().front()->value(), 1'000) << "a reset brings the starting cost back";
    EXPECT_EQ(demon.hitsNeeded(), 7);
    EXPECT_EQ(demon.multiplierBonus(), 3);
    EXPECT_EQ(demon.secondsBonus(), 4);
}

TEST_F(ClickModifierDemonTest, ANewGameHangsOnTheTouchAreaWithTheBallHeadingDownAtFullSpeed) {
    const DemonPongLayout layout = layoutStage();
    // The flask's place and the ball's direction are random, so many games are started to test
    // their ranges rather than one outcome.
    for (int i = 0; i < 500; ++i) {
        const DemonPong& game = demon.startGame(layout, random);
        ASSERT_NEAR(game.ball().centreX(), 540, kTolerance);
        ASSERT_NEAR(game.ball().centreY(), 960, kTolerance);
        ASSERT_NEAR(game.ball().width, kSizeBall, kTolerance);
        ASSERT_NEAR(game.speed(), kSpeedStage, kTolerance);
        const double degrees = degreesOf(game.vx(), game.vy());
        // The ball leaves at least 15 degrees off the horizontal, so it always heads down and
        // never runs almost level between the walls.
        ASSERT_GE(degrees, 15 - kTolerance);
        ASSERT_LE(degrees, 165 + kTolerance);
        ASSERT_NEAR(game.paddle().centreX(), 540, kTolerance);
        ASSERT_NEAR(game.paddle().top(), 1300, kTolerance);
        ASSERT_NEAR(game.paddle().width, 160, kTolerance);
        ASSERT_NEAR(game.paddle().height, 60, kTolerance);
        // The flask hangs 16 below the top line of the touch area, so with its height of 150 it
        // spans 566 to 716.
        ASSERT_NEAR(game.flask().bottom(), 700 + 16, kTolerance);
        // The flask's centre keeps 7.5 percent of the column from either wall, so it lies between
        // 115 and 965.
        ASSERT_GE(game.flask().centreX(), 40 + 0.075 * 1000 - kTolerance);
        ASSERT_LE(game.flask().centreX(), 40 + 0.925 * 1000 + kTolerance);
        ASSERT_EQ(game.cHit(), 0);
        ASSERT_EQ(game.hitsNeeded(), 7);
    }
}

TEST_F(ClickModifierDemonTest, TheBallBouncesOffTheWallsTheFlaskAndThePaddleKeepingItsSpeed) {
    // A game whose flask stands near the middle, with room for the ball on either side, and its
    // paddle moved to 380 .. 540.
    const DemonPongLayout layout = layoutStage();
    DemonPong game(layout, 7, random);
    while (game.flask().centreX() < 400 || game.flask().centreX() > 680) game = DemonPong(layout, 7, random);
    // steer() takes a distance, not a position, so the difference is what brings the left edge to
    // 380.
    game.steer(380 - game.paddle().x);
    const PongBox flask = game.flask();
    ASSERT_NEAR(flask.top(), 566, kTolerance);
    ASSERT_NEAR(flask.bottom(), 716, kTolerance);
    // The ceiling case needs a spot clear of the flask, so it takes the side with more room, 100
    // beyond the flask's edge.
    const double xAway = flask.centreX() > 540 ? flask.left() - 100 : flask.right() + 100;

    // The ball's centre after one frame's move of 1/100 s with velocity (vx, vy), then what the
    // checks made of it: the velocity, the box's left or top edge (NAN where the move decides)
    // and the hits and loss.
    struct BounceCase {
        std::string name;
        double x, y, vx, vy;
        double vxAfter, vyAfter;
        double leftAfter, topAfter;
        int cHit;
        bool fLost;
    };
    const double s = kSpeedStage;
    const double c45 = s * std::cos(std::numbers::pi / 4);
    const double c15 = s * std::cos(15 * std::numbers::pi / 180), s15 = s * std::sin(15 * std::numbers::pi / 180);
    const double yFlask = flask.centreY();
    // With half a ball being 23, a centre at 60 puts the left edge at 37, past the wall at 40, so
    // the ball is set back to 40 and turned. In the last row a centre at 1944 puts the top at
    // 1921, just below the stage height of 1920, so the ball counts as lost.
    const BounceCase cases[] = {
        {"the left wall", 60, 1000, -c45, c45, c45, c45, 40, NAN, 0, false},
        {"the right wall", 1020, 1000, c45, c45, -c45, c45, 1040 - kSizeBall, NAN, 0, false},
        {"the ceiling on the flask's top line", xAway, 585, -c45, -c45, -c45, c45, NAN, 566, 0, false},
        {"the flask's left side, moving right", flask.left() - 10, yFlask, c45, c45, -c45, c45, flask.left() - kSizeBall, NAN, 1,
         false},
        {"the flask's right side, moving left", flask.right() + 10, yFlask, -c45, c45, c45, c45, flask.right(), NAN, 1, false},
        {"the flask's bottom, moving up", flask.centreX(), flask.bottom() + 10, 0, -s, 0, s, NAN, flask.bottom(), 1, false},
        {"the flask's left side moving left: a hit, no bounce", flask.left() - 10, yFlask, -c45, c45, -c45, c45, NAN, NAN, 1,
         false},
        {"the paddle's left end: up and to the left", 380, 1290, 0, s, -c15, -s15, NAN, 1300 - kSizeBall, 0, false},
        {"the paddle's middle: straight up", 460, 1290, 0, s, 0, -s, NAN, 1300 - kSizeBall, 0, false},
        {"the paddle's right end: up and to the right", 540, 1290, 0, s, c15, -s15, NAN, 1300 - kSizeBall, 0, false},
        {"beside the paddle: no bounce", 800, 1290, 0, s, 0, s, NAN, NAN, 0, false},
        {"below the screen: back at the centre, moving on", 800, 1944, c45, c45, c45, c45, 540 - kSizeBall / 2,
         960 - kSizeBall / 2, 0, true},
    };
    for (const BounceCase& row : cases) {
        SCOPED_TRACE(row.name);
        // Each case works on a copy, so hits and positions from one row cannot reach the next.
        DemonPong placed = game;
        // The ball starts one frame back along its path, so the step of 0.01 s brings it to (x, y)
        // before the edges are checked.
        placed.placeBall(row.x - row.vx / 100, row.y - row.vy / 100, row.vx, row.vy);
        const DemonPongStep step = placed.step(0.01);
        EXPECT_NEAR(placed.vx(), row.vxAfter, 1e-6);
        EXPECT_NEAR(placed.vy(), row.vyAfter, 1e-6);
        // NAN marks an edge the bounce does not set. Comparing with it would always fail, so those
        // checks are skipped.
        if (!std::isnan(row.leftAfter)) { EXPECT_NEAR(placed.ball().left(), row.leftAfter, 1e-6); }
        if (!std::isnan(row.topAfter)) { EXPECT_NEAR(placed.ball().top(), row.topAfter, 1e-6); }
        EXPECT_EQ(placed.cHit(), row.cHit);
        EXPECT_EQ(step.fFlaskHit, row.cHit == 1);
        EXPECT_EQ(step.fLost, row.fLost);
        EXPECT_NEAR(placed.speed(), kSpeedStage, 1e-6) << "a bounce turns the ball only";
    }
}

TEST_F(ClickModifierDemonTest, ALongRallyKeepsTheBallInTheColumnAtFullSpeedAndALostBallMendsTheFlask) {
    DemonPong& game = demon.startGame(layoutStage(), random);
    // The game adds at most one hit a frame, so in 36,000 frames a flask needing a million cannot
    // break and the rally goes on.
    ASSERT_FALSE(game.setHitsMax(1'000'000));
    // Steering has a generator of its own, so the player's moves take no draws from the fixture's
    // stream.
    MonsterRandom steering(7);
    int cLost = 0;
    int cFlaskHit = 0;
    // At 60 frames a second this is ten minutes of play.
    for (int frame = 0; frame < 60 * 600; ++frame) {
        // The player wanders about, now and then reaching for the ball.
        if (frame % 3 == 0) game.steer((steering.unit() - 0.5) * 60);
        // The paddle covers a random share of the distance to the ball, so it often falls short
        // and some balls get past.
        if (frame % 20 == 0) game.steer((game.ball().centreX() - game.paddle().centreX()) * steering.unit());
        // The count is read before the step because a step may add a hit or, when the ball is
        // lost, clear them all.
        const int cHitBefore = game.cHit();
        const DemonPongStep step = game.step(1.0 / 60);
        ASSERT_NEAR(game.speed(), kSpeedStage, 1e-6) << "frame " << frame;
        // A bounce off a flask by the wall may push the ball past it for a frame, never further.
        ASSERT_GE(game.ball().left(), 40 - kSizeBall) << "frame " << frame;
        ASSERT_LE(game.ball().right(), 1040 + kSizeBall) << "frame " << frame;
        ASSERT_GE(game.paddle().left(), 40 - 1e-9);
        ASSERT_LE(game.paddle().right(), 1040 + 1e-9);
        if (step.fLost) {
            ++cLost;
            EXPECT_EQ(game.cHit(), 0) << "the flask is whole again";
            EXPECT_NEAR(game.ball().centreX(), 540, 1e-6);
            EXPECT_NEAR(game.ball().centreY(), 960, 1e-6);
            EXPECT_GT(game.vy(), 0) << "still moving down, the way it left";
        } else {
            ASSERT_EQ(game.cHit(), cHitBefore + (step.fFlaskHit ? 1 : 0));
            cFlaskHit += step.fFlaskHit;
        }
        // The picture stops at index 6 however many hits are counted, which matters here because
        // the raised limit lets the count go further.
        ASSERT_EQ(game.iPicture(), std::min(6, game.cHit()));
    }
    // Without at least one loss and one flask hit, the checks in the two branches above would have
    // proved nothing.
    EXPECT_GT(cLost, 0) << "the clumsy player loses balls";
    EXPECT_GT(cFlaskHit, 0) << "and cracks the flask";
}

TEST_F(ClickModifierDemonTest, ThePaddleReachesBothWallsOfTheColumnAndNeverLeavesIt) {
    const struct {
        double dx;
        double leftAfter;
    } cases[] = {{-10'000, 40}, {10'000, 1040 - 160}, {-30, 1040 - 190}, {30, 1040 - 160}};
    DemonPong& game = demon.startGame(layoutStage(), random);
    // The rows build on each other, so their order matters. The excess of a long move is not
    // remembered: after 10,000 to the right the edge rests at 880, and 30 to the left brings it to
    // 850 at once.
    for (const auto& row : cases) {
        demon.steerPaddle(row.dx);
        EXPECT_NEAR(game.paddle().left(), row.leftAfter, kTolerance) << "by " << row.dx;
    }
}

TEST_F(ClickModifierDemonTest, WithAMouseThePaddlesLeftEdgeGoesToThePointerBetweenTheColumnsSides) {
    // The column runs from 40 to 1040.
    const struct {
        double x;
        double leftAfter;
    } cases[] = {{500, 500}, {0, 40}, {1040, 1040}, {2000, 1040}, {41, 41}};
    DemonPong& game = demon.startGame(layoutStage(), random);
    for (const auto& row : cases) {
        // The position is absolute and only the left edge is limited, to 40 .. 1040. The paddle
        // can therefore stand beyond the right wall, whereas steering stops it at 880.
        demon.pointPaddleAt(row.x);
        EXPECT_NEAR(game.paddle().left(), row.leftAfter, kTolerance) << "at " << row.x;
    }
}

TEST_F(ClickModifierDemonTest, EveryFrameOnTheFlaskScoresAHitAndTheSeventhBreaksItOnce) {
    DemonPong& game = gameOnFlask();
    int cBroke = 0;
    // The listener lasts as long as this variable, so it must stay named and in scope while the
    // frames run.
    plat::ScopedListener broke(demon.events(), ClickModifierDemon::eventBroke, [&cBroke](plat::Event&) { ++cBroke; });
    // Three frames go past the breaking seventh, to show that neither the hit count nor the event
    // moves on after it.
    for (int frame = 1; frame <= 10; ++frame) {
        demon.advanceGame(0.001);
        EXPECT_EQ(game.cHit(), std::min(frame, 7)) << "frame " << frame;
    }
    EXPECT_TRUE(game.fBroken());
    EXPECT_EQ(game.iPicture(), 6);
    EXPECT_EQ(cBroke, 1) << "a broken flask takes no more hits";
    EXPECT_TRUE(demon.fBreaking());
    ASSERT_EQ(delayed.size(), 1u) << "one wait for the bonus";
}

TEST_F(ClickModifierDemonTest, TheBreakWaitsThenTheBonusMultipliesEveryTapForItsTimeAndANewGameMayBegin) {
    demon.setKmonster(KmonsterSolo::Demon(), [this] { ++cHit; });
    gameOnFlask();
    for (int i = 0; i < 7; ++i) demon.advanceGame(0.001);
    ASSERT_TRUE(demon.fBreaking());
    ASSERT_NE(demon.game(), nullptr) << "the ball runs on while the flask bursts";
    const std::vector<ClickModifier*> rgclickmod{&demon};
    EXPECT_EQ(ClickModifierTap::before(rgclickmod, false).multiplier, 1) << "taps in the wait are not multiplied";

    std::vector<std::string> rgevent;
    plat::ScopedListener start(demon.events(), ClickModifierDemon::eventBonusStart, [&](plat::Event&) { rgevent.push_back("start"); });
    plat::ScopedListener end(demon.events(), ClickModifierDemon::eventBonusEnd, [&](plat::Event&) { rgevent.push_back("end"); });
    // The wait queued by the break is run here by hand; until then the flask is breaking and no
    // bonus applies.
    runDelayed(1.5);
    EXPECT_TRUE(demon.fBonus());
    EXPECT_FALSE(demon.fBreaking());
    EXPECT_EQ(demon.game(), nullptr) << "the game gives way to the bonus";
    EXPECT_EQ(cHit, 1) << "the hit plays as the bonus lands";
    EXPECT_EQ(sounds, std::vector<std::string>{"Fireup_Bonus"});
    for (const bool fAuto : {false, true}) EXPECT_EQ(ClickModifierTap::before(rgclickmod, fAuto).multiplier, 3) << fAuto;

    struct DrainCase {
        double seconds;
        double fraction;
    };
    const double secondsStart = secondsClock;
    // The share left is 1 - seconds / 4: one second in leaves 0.75. At five seconds it stays at 0
    // instead of turning negative.
    for (const DrainCase& row : {DrainCase{0, 1}, DrainCase{1, 0.75}, DrainCase{3, 0.25}, DrainCase{5, 0}}) {
        secondsClock = secondsStart + row.seconds;
        EXPECT_NEAR(demon.fractionBonusLeft(), row.fraction, kTolerance) << row.seconds << " s in";
    }
    // The drain checks moved the clock to 5 s, so it goes back to the bonus's start before its end
    // is run.
    secondsClock = secondsStart;
    runDelayed(4);
    EXPECT_FALSE(demon.fBonus());
    EXPECT_EQ(demon.getMultiplier(), 1);
    EXPECT_EQ(sounds, (std::vector<std::string>{"Fireup_Bonus", "EmptyClip"}));
    EXPECT_EQ(rgevent, (std::vector<std::string>{"start", "end"}));
    EXPECT_TRUE(delayed.empty());
    EXPECT_EQ(demon.startGame(layoutStage(), random).cHit(), 0) << "a new game with a whole flask";
}

TEST_F(ClickModifierDemonTest, ASecondBonusWhileOneRunsKeepsTheEarlierStartAndEnd) {
    // A screen set up in the wait starts a game whose flask breaks too.
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(upgrade(0).buyFree());
    // Six levels have brought the hits needed down to one, so a single frame breaks each of these
    // flasks.
    gameOnFlask();
    demon.advanceGame(0.001);
    // The second break comes one second after the first, so the two waits end at different times.
    secondsClock = 1;
    gameOnFlask();
    demon.advanceGame(0.001);
    ASSERT_EQ(delayed.size(), 2u);
    runDelayed(1.5);
    const double fractionAtStart = demon.fractionBonusLeft();
    // The second wait ends while the bonus is running. It must neither restart the drain nor queue
    // another end.
    runDelayed(1.5);
    EXPECT_TRUE(demon.fBonus());
    EXPECT_LT(demon.fractionBonusLeft(), fractionAtStart) << "the drain counts from the first start";
    ASSERT_EQ(delayed.size(), 1u) << "one end only";
    runDelayed(4);
    EXPECT_FALSE(demon.fBonus());
}

TEST_F(ClickModifierDemonTest, BreakableFlaskTakesEffectOnTheFlaskInPlay) {
    struct NeedCase {
        std::string name;
        int cLevelBefore;
        int cHitBefore;
        bool fBreaksAtPurchase;
    };
    // The hits needed before the purchase are 7 less the levels owned. In the second row six hits
    // are in when the need falls from 7 to 6, so the purchase itself breaks the flask without
    // another frame.
    const NeedCase cases[] = {{"seven needed, two hits in: six needed, no break", 0, 2, false},
                              {"seven needed, six hits in: six needed, it breaks", 0, 6, true},
                              {"three needed, one hit in: two needed, no break", 4, 1, false},
                              {"two needed, one hit in: the last level breaks it", 5, 1, true}};
    for (const NeedCase& row : cases) {
        SCOPED_TRACE(row.name);
        demon.reset();
        // The queue belongs to the test, not to the modifier, so a wait left by a row that broke
        // its flask is dropped here.
        delayed.clear();
        for (int i = 0; i < row.cLevelBefore; ++i) ASSERT_TRUE(upgrade(0).buyFree());
        DemonPong& game = gameOnFlask();
        for (int i = 0; i < row.cHitBefore; ++i) demon.advanceGame(0.001);
        ASSERT_EQ(game.cHit(), row.cHitBefore);
        // Even the sixth level costs no more than 1,000 * 20^5 = 3.2 billion, so every row can
        // pay.
        r.kresourceSouls.setValue(1e12);
        ASSERT_TRUE(upgrade(0).buy());
        EXPECT_EQ(game.hitsNeeded(), demon.hitsNeeded());
        EXPECT_EQ(game.fBroken(), row.fBreaksAtPurchase);
        EXPECT_EQ(demon.fBreaking(), row.fBreaksAtPurchase);
    }
}

TEST_F(ClickModifierDemonTest, AtOneHitNeededTheFirstTouchOfTheFlaskBreaksIt) {
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(upgrade(0).buyFree());
    DemonPong& game = demon.startGame(layoutStage(), random);
    // The ball's top starts 1 below the flask and a frame moves it up 450 * 0.01 = 4.5, so they
    // overlap by 3.5 after one step.
    game.placeBall(game.flask().centreX(), game.flask().bottom() + kSizeBall / 2 + 1, 0, -kSpeedStage);
    const DemonPongStep step = demon.advanceGame(0.01);
    EXPECT_TRUE(step.fBroke);
    EXPECT_TRUE(demon.fBreaking());
}

TEST_F(ClickModifierDemonTest, ACompleteResetEndsAWaitingBreakAndARunningBonus) {
    gameOnFlask();
    for (int i = 0; i < 7; ++i) demon.advanceGame(0.001);
    runDelayed(1.5);
    ASSERT_TRUE(demon.fBonus());
    demon.reset();
    EXPECT_FALSE(demon.fBonus());
    EXPECT_EQ(demon.getMultiplier(), 1);
    // The start of the bonus has already played a sound, so the list is emptied to catch only what
    // the old end would add.
    sounds.clear();
    // The reset does not take back the queued end, so that call still arrives and must find no
    // bonus to finish.
    runDelayed(4);
    EXPECT_TRUE(sounds.empty()) << "the old bonus's end does nothing";
    EXPECT_FALSE(demon.fBonus());
}

TEST_F(ClickModifierDemonTest, OnlyTheUpgradeLevelsAreSavedAndLoadingReplaysThem) {
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(upgrade(1).buyFree());
    ASSERT_TRUE(upgrade(2).buyFree());
    // A game with one hit is in play while saving, so the single key in the record shows that
    // nothing of the game is stored.
    gameOnFlask();
    demon.advanceGame(0.001);
    const SaveObject record = demon.getObjectSave();
    EXPECT_EQ(record.size(), 1u) << record.dump();
    ASSERT_TRUE(record.contains("rgupgradeitem"));

    ClickModifierDemon loaded;
    loaded.generateRgUpgradeItem(ladder, r.kresourceSouls);
    ASSERT_EQ(loaded.checkObject(record), "");
    loaded.load(record);
    // Three levels replayed from 3 give 4, 5 and then 6, while the hits needed stay at 7 because
    // that upgrade was never bought.
    EXPECT_EQ(loaded.multiplierBonus(), 6);
    EXPECT_EQ(loaded.secondsBonus(), 5);
    EXPECT_EQ(loaded.hitsNeeded(), 7);
    EXPECT_EQ(loaded.game(), nullptr);
}

class ClickModifierDemonEventTest : public HalloweenWorld {};

TEST_F(ClickModifierDemonEventTest, TheDemonFightsWithTheGameAndItsUpgradesAreInSouls) {
    startFreshEvent();
    KmonsterSolo& demon = KmonsterSolo::Demon();
    ASSERT_EQ(demon.getRgClickMod().size(), 1u);
    // The pointer form of the cast gives null for another type, so the assertion below can stop
    // the test before the modifier is used.
    auto* game = dynamic_cast<ClickModifierDemon*>(demon.getRgClickMod().front());
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->fIncreaseAuto());
    ASSERT_EQ(game->getRgUpgradeItem().size(), 3u);
    for (const auto& upgradeitem : game->getRgUpgradeItem())
        EXPECT_EQ(&upgradeitem->rgattrcRes().front()->kresource, &data().resources.kresourceSouls) << upgradeitem->name();
}

}  // namespace
}  // namespace demontest
