// The Vampire's slingshot stakes: the upgrades' ladders and costs, the stake roll, what a crossing
// of the heart leaves waiting for the next tap, and the flight of one stake from its stand.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "CostIncreaserLadderFake.h"
#include "HalloweenWorld.h"
#include "ModifierLadderWorld.h"
#include "MonsterTestEvent.h"
#include "data/building/AttrB.h"
#include "data/building/AttrCRes.h"
#include "special/halloween/CandyCommands.h"
#include "special/halloween/ClickModifierStake.h"
#include "special/halloween/ClickModifierStakeFlight.h"
#include "special/halloween/ClickModifierTap.h"
#include "special/halloween/CostIncreaserMultHallow.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/MonsterRandom.h"

namespace {

constexpr double piStake = std::numbers::pi;

class ClickModifierStakeTest : public ModifierLadderWorld<ClickModifierStake> {
protected:
    // Hands over a pointer to a member, not a resource: the base picks the Blood out of its own
    // resources with it.
    ClickModifierStakeTest() : ModifierLadderWorld(&HalloweenResources::kresourceBlood) {}
    ClickModifierStake& stake = clickmod;
};

TEST_F(ClickModifierStakeTest, EachUpgradeClimbsItsLadderToItsMaximumAndThenStops) {
    // Chance, multiplier and radius are rounded up at each level, and the next level starts from
    // the rounded number: 6% * 1.2 = 7.2% becomes 8%, then 9.6% becomes 10%; 216 * 1.2 = 259.2
    // becomes 260. The radius does so in hundredths: 1.05 * 1.05 = 1.1025 becomes 1.11. The speed
    // keeps its fractions, so its getter here rounds to the nearest whole number for the
    // comparison.
    const LadderCase<ClickModifierStake> cases[] = {
        {0, "Quick Hands", "Improve Stake Speed by 20%", [](const auto& s) { return std::floor(s.speedStake() + 0.5); },
         {10, 12, 14, 17, 21, 25, 30, 36, 43, 52, 62, 74, 89, 107}, 13, 107, {"10", "12", "14", "17", "21"}},
        {1, "Stake Production", "Increase Odds of Stake by 20%", [](const auto& s) { return s.chance(); },
         {0.05, 0.06, 0.08, 0.1, 0.12, 0.15, 0.18, 0.22, 0.27, 0.33, 0.4, 0.48, 0.58}, 12, 0.58,
         {"5%", "6%", "8%", "10%", "12%", "15%"}},
        {2, "Sharpen Spikes", "Increase Crit Multiplier by 20%", [](const auto& s) { return s.multiplierStake(); },
         {150, 180, 216, 260, 312, 375, 450, 540, 648, 778, 934}, 23, 10'014, {"150x", "180x", "216x", "260x"}},
        {3, "Enlarged Heart", "Enlarge Target radius by 5%", [](const auto& s) { return std::floor(s.radius() * 100 + 0.5); },
         {100, 105, 111, 117, 123, 130, 137, 144, 152, 160, 168, 177, 186, 196, 206, 217, 228, 240, 252, 265,
          279, 293, 308, 324, 341, 359, 377, 396, 416, 437, 459, 482, 507, 533, 560, 588, 618, 649, 682, 717},
         39, 717, {"100", "105", "111", "117"}},
    };
    for (const LadderCase<ClickModifierStake>& row : cases) {
        SCOPED_TRACE(row.name);
        expectLadder(row);
        // Relies on expectLadder() leaving the upgrade at its maximum, level 13, where the speed
        // is about 106.99 and not the listed 107.
        if (row.iUpgrade == 0) { EXPECT_NEAR(stake.speedStake(), 10 * std::pow(1.2, 13), 1e-9) << "the speed is never rounded"; }
    }
}

TEST_F(ClickModifierStakeTest, TheUpgradesArePaidInBloodFromThirtyBillionTripledEverySixLevels) {
    for (std::size_t i = 0; i < 4; ++i) {
        const UpgradeItemMonster& upgradeitem = upgrade(i);
        SCOPED_TRACE(upgradeitem.name());
        ASSERT_EQ(upgradeitem.rgattrcRes().size(), 1u);
        EXPECT_EQ(&upgradeitem.rgattrcRes().front()->kresource, &r.kresourceBlood);
        EXPECT_EQ(upgradeitem.rgattrcRes().front()->value(), 30'000'000'000);
        const auto* rule = dynamic_cast<const CostIncreaserMultHallow*>(&upgradeitem.rule());
        ASSERT_NE(rule, nullptr);
        EXPECT_EQ(rule->factor(), 3);
        EXPECT_EQ(rule->levelStep(), 6);
    }
    // Exactly one starting price, so a balance of 0 afterwards proves the amount taken.
    r.kresourceBlood.setValue(30'000'000'000);
    ASSERT_TRUE(upgrade(2).buy());
    EXPECT_EQ(r.kresourceBlood.getValue(), 0);
    EXPECT_EQ(stake.multiplierStake(), 180);
    // The refused purchase must not raise the level either, hence the look at the speed after it.
    EXPECT_FALSE(upgrade(0).buy()) << "nothing left to pay with";
    EXPECT_EQ(stake.speedStake(), 10);
}

TEST_F(ClickModifierStakeTest, AStakeShowsUpAtATickWithTheChanceAtAnAngleAllRoundTheHeart) {
    struct StakeRollCase {
        std::string name;
        int cProduction;
    };
    // Six levels climb 5, 6, 8, 10, 12, 15, 18 percent, each rounded up to a whole percent.
    const StakeRollCase cases[] = {{"the starting odds of 5%", 0}, {"six Stake Productions: 18%", 6}};
    constexpr int cTick = 40'000;
    for (const StakeRollCase& row : cases) {
        SCOPED_TRACE(row.name);
        stake.reset();
        for (int i = 0; i < row.cProduction; ++i) ASSERT_TRUE(upgrade(1).buyFree());
        // Two generators with the same seed give the same numbers, so mirror can foretell each
        // roll as long as both are drawn from equally often.
        MonsterRandom random(MonsterTestEvent::kSeed);
        MonsterRandom mirror(MonsterTestEvent::kSeed);
        int cStake = 0;
        int cLowerHalf = 0;
        for (int tick = 0; tick < cTick; ++tick) {
            const std::optional<double> angle = stake.rollStake(random);
            // The same draws in the roll's order: the odds, then the angle.
            const bool fDue = mirror.unit() < stake.chance();
            ASSERT_EQ(angle.has_value(), fDue) << "tick " << tick;
            // Without a stake the mirror draws no angle. The roll must not draw one either, or the
            // two would drift apart and a later tick would fail.
            if (!angle) continue;
            ++cStake;
            ASSERT_DOUBLE_EQ(*angle, mirror.unit() * 2 * piStake);
            ASSERT_GE(*angle, 0);
            ASSERT_LT(*angle, 2 * piStake);
            // Adds 1 for an angle beyond pi, thus counting one half of the circle.
            cLowerHalf += *angle > piStake;
        }
        // 2000 stakes at 5% and 7200 at 18%. The margin of five square roots, about 224 and 424,
        // is slightly wider than five standard deviations of such a count.
        const double cExpected = stake.chance() * cTick;
        EXPECT_NEAR(cStake, cExpected, 5 * std::sqrt(cExpected));
        // Each half should get half of the stakes. The spread of that count is the root of a
        // quarter of them, so for 2000 stakes the margin is about 112.
        EXPECT_NEAR(cLowerHalf, cStake / 2.0, 5 * std::sqrt(cStake / 4.0)) << "all round the heart";
    }
}

TEST_F(ClickModifierStakeTest, ACrossingInsideTheDiscWaitsForTheFullMultiplierInsideTheRingForHalfElseNothingChanges) {
    struct StakeCrossingCase {
        std::string name;
        int cEnlarged;
        int cSharpen;
        std::vector<double> rgdistance;
        double multiplierWaiting;
    };
    // At level 0 the disc reaches to 25 and the ring to 50, both edges excluded, and the radius
    // factor scales both: 1.05 gives 26.25 and 52.5. A hit replaces what was waiting, even with
    // less, while a miss leaves it alone. Five Sharpen Spikes give 375, whose half stays 187.5.
    const StakeCrossingCase cases[] = {
        {"the centre", 0, 0, {0}, 150},
        {"just inside the disc", 0, 0, {24.99}, 150},
        {"the disc's edge is the ring's", 0, 0, {25}, 75},
        {"just inside the ring", 0, 0, {49.99}, 75},
        {"the ring's edge misses", 0, 0, {50}, 1},
        {"a ring after the disc lowers it", 0, 0, {3, 40}, 75},
        {"a miss after the disc leaves it", 0, 0, {3, 80}, 150},
        {"the disc after the ring raises it", 0, 0, {40, 3}, 150},
        {"an enlarged disc reaches 26.25", 1, 0, {26.2}, 150},
        {"an enlarged ring reaches 52.5", 1, 0, {52.4}, 75},
        {"half of 375 is not rounded", 0, 5, {30}, 187.5},
    };
    int cHit = 0;
    stake.setKmonster(Kmonster::Vampire(), [&cHit] { ++cHit; });
    const std::vector<ClickModifier*> rgclickmod{&stake};
    for (const StakeCrossingCase& row : cases) {
        SCOPED_TRACE(row.name);
        // Clears the levels but not a waiting multiplier. That each row starts from 1, which the
        // row with the plain miss needs, is due to the taps at the end of the row before.
        stake.reset();
        for (int i = 0; i < row.cEnlarged; ++i) ASSERT_TRUE(upgrade(3).buyFree());
        for (int i = 0; i < row.cSharpen; ++i) ASSERT_TRUE(upgrade(2).buyFree());
        double waiting = 0;
        // Only the answer to the last crossing is kept, since that is what the next tap will find.
        for (const double distance : row.rgdistance) waiting = stake.onStakeCrossed(distance);
        EXPECT_EQ(waiting, row.multiplierWaiting);
        EXPECT_EQ(stake.multiplierCurrent(), row.multiplierWaiting);

        EXPECT_EQ(ClickModifierTap::before(rgclickmod, true).multiplier, 1) << "an auto tap does not use it";
        // Counted from here so that only the manual tap's before() can add a hit.
        const int cHitBefore = cHit;
        EXPECT_EQ(ClickModifierTap::before(rgclickmod, false).multiplier, row.multiplierWaiting) << "nor spend it";
        // Compared with the current full multiplier, so a ring hit of 75 or a plain 1 has to stay
        // silent.
        EXPECT_EQ(cHit - cHitBefore, row.multiplierWaiting == stake.multiplierStake() ? 1 : 0)
            << "only the full multiplier plays the hit";
        // The spending belongs to after(): before() can be asked repeatedly and gives the
        // multiplier until then.
        ClickModifierTap::after(rgclickmod);
        EXPECT_EQ(ClickModifierTap::before(rgclickmod, false).multiplier, 1) << "the manual tap spent it";
        ClickModifierTap::after(rgclickmod);
    }
}

TEST_F(ClickModifierStakeTest, TheRecordHoldsOnlyTheUpgradeLevelsAndAResetKeepsTheWaitingMultiplier) {
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(upgrade(0).buyFree());
    ASSERT_TRUE(upgrade(1).buyFree());
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(upgrade(2).buyFree());
    ASSERT_TRUE(upgrade(3).buyFree());
    // Leaves 260 waiting, the full multiplier at three Sharpen Spikes. The record below must not
    // show it.
    stake.onStakeCrossed(0);
    const SaveObject record = stake.getObjectSave();
    EXPECT_EQ(record, (SaveObject{{"rgupgradeitem",
                                   {{{"level", 2}, {"name", "Quick Hands"}},
                                    {{"level", 1}, {"name", "Stake Production"}},
                                    {{"level", 3}, {"name", "Sharpen Spikes"}},
                                    {{"level", 1}, {"name", "Enlarged Heart"}}}}}));

    // A separate object, so that whatever it holds after the load can only come from the record.
    ClickModifierStake loaded;
    loaded.generateRgUpgradeItem(ladder, r.kresourceBlood);
    ASSERT_EQ(loaded.checkObject(record), "");
    loaded.load(record);
    // The numbers are worked out again from the levels: 10 * 1.2 * 1.2 = 14.4 for two Quick Hands.
    EXPECT_NEAR(loaded.speedStake(), 14.4, 1e-9);
    EXPECT_DOUBLE_EQ(loaded.chance(), 0.06);
    EXPECT_EQ(loaded.multiplierStake(), 260);
    EXPECT_DOUBLE_EQ(loaded.radius(), 1.05);
    EXPECT_EQ(loaded.multiplierCurrent(), 1) << "a waiting multiplier is not saved";

    stake.reset();
    EXPECT_EQ(stake.speedStake(), 10);
    EXPECT_EQ(stake.chance(), 0.05);
    EXPECT_EQ(stake.multiplierStake(), 150);
    EXPECT_EQ(stake.radius(), 1);
    for (const auto& upgradeitem : stake.getRgUpgradeItem()) EXPECT_EQ(upgradeitem->level(), 0);
    // The amount was fixed at the crossing, so it stays 260 although a new crossing would now give
    // only 150.
    EXPECT_EQ(stake.multiplierCurrent(), 260) << "the waiting multiplier outlives a reset";
}

// A stake standing 380 below the heart's home at the origin, flying up at it.
ClickModifierStakeFlight stakeBelow() { return ClickModifierStakeFlight({0, 380}, {0, 0}); }

// Flies the stake at a heart standing at centre until it crosses, at most a minute.
std::optional<StakePoint> flyToCrossing(ClickModifierStakeFlight& flight, StakePoint centre, double dt, double speedFactor = 10) {
    // The time is taken as frame * dt, so the limit is the same minute for each frame length: 600
    // frames at 0.1 s. Without a crossing in that time the result is empty.
    for (int frame = 0; frame * dt < 60; ++frame)
        if (auto crossing = flight.advance(dt, centre, speedFactor)) return crossing;
    return std::nullopt;
}

TEST(ClickModifierStakeFlight, AReleasedStakeFliesOppositeToTheDragWithThePowerOfItsLength) {
    struct StakeThrowCase {
        std::string name;
        StakePoint drag;
        // The heading's direction and the stage units flown in the first second at speed 10.
        StakePoint heading;
        double distanceFirstSecond;
    };
    // The power is the drag's length over 60, held between 0.5 and 1: 45 gives 0.75. The stake
    // flies 20 * speed * power units a second, so at speed 10 that is 150. A drag of 30 already
    // turns the stake, one of 10 leaves it aimed at the home. On this stage y grows downwards, so
    // up is negative.
    const StakeThrowCase cases[] = {
        {"a tap keeps the first aim at the home with power 0.5", {0, 0}, {0, -1}, 100},
        {"a drag of 10 does not aim yet", {10, 0}, {0, -1}, 100},
        {"dragged down 30: up at power 0.5", {0, 30}, {0, -1}, 100},
        {"dragged left 45: right at power 0.75", {-45, 0}, {1, 0}, 150},
        {"dragged down and right 60: up and left at full power", {60 / std::sqrt(2.0), 60 / std::sqrt(2.0)},
         {-1 / std::sqrt(2.0), -1 / std::sqrt(2.0)}, 200},
        {"dragged 500 up: down at full power", {0, -500}, {0, 1}, 200},
    };
    // Away from the origin on purpose: only the difference between touch and start may count.
    const StakePoint start{7, 11};
    for (const StakeThrowCase& row : cases) {
        SCOPED_TRACE(row.name);
        ClickModifierStakeFlight flight = stakeBelow();
        const StakePoint touch{start.x + row.drag.x, start.y + row.drag.y};
        flight.drag(start, touch, 1);
        flight.release(start, touch);
        ASSERT_TRUE(flight.fFlying());
        // Read after the release, because a drag has already moved the stake from its stand and
        // that shift is not part of the flight.
        const StakePoint from = flight.point();
        // Far from the heart: no crossing in the first second.
        for (int frame = 0; frame < 60; ++frame) ASSERT_FALSE(flight.advance(1.0 / 60, {5000, 0}, 10));
        const StakePoint flown{flight.point().x - from.x, flight.point().y - from.y};
        EXPECT_NEAR(flown.x, row.heading.x * row.distanceFirstSecond, 1e-6);
        EXPECT_NEAR(flown.y, row.heading.y * row.distanceFirstSecond, 1e-6);
    }
}

TEST(ClickModifierStakeFlight, ThePictureIsPulledBackOutwardsByTheDragToThePowerOfSevenTenthsUpTo120) {
    struct StakePullCase {
        std::string name;
        double d;
        double unit;
        double pull;
    };
    // The pull grows as the drag to the power of 0.7, so 100 gives about 25. A drag of 2000 would
    // give about 204 and is held at 120. The limit grows with the unit: 2 * 120 = 240.
    const StakePullCase cases[] = {
        {"no drag", 0, 1, 0},
        {"a drag of 100", 100, 1, std::pow(100, 0.7)},
        {"a long drag stops at 120", 2000, 1, 120},
        {"at asset scale 0.5 at 240 units", 20000, 2, 240},
    };
    for (const StakePullCase& row : cases) {
        SCOPED_TRACE(row.name);
        // Standing right of the home: pulled further right, whichever way the drag goes.
        ClickModifierStakeFlight flight({380, 0}, {0, 0});
        const StakePoint pull = flight.drag({0, 0}, {0, row.d}, row.unit);
        EXPECT_NEAR(pull.x, row.pull, 1e-9);
        EXPECT_NEAR(pull.y, 0, 1e-9);
        // Letting go must not snap the stake back: with the longest pull at unit 1 the flight
        // starts at 380 + 120 = 500.
        flight.release({0, 0}, {0, row.d});
        EXPECT_NEAR(flight.point().x, 380 + row.pull, 1e-9) << "it flies from where it was pulled";
    }
}

TEST(ClickModifierStakeFlight, TheCrossingIsWhereThePathMeetsTheLineThroughTheHeartWhateverTheFrameLength) {
    struct StakeCrossingCase {
        std::string name;
        double dxHeart;
    };
    const StakeCrossingCase cases[] = {{"the heart on the path", 0}, {"24 to the side", 24}, {"30 to the other", -30},
                                  {"200 off", 200}};
    for (const StakeCrossingCase& row : cases) {
        // The same crossing is expected for each frame length, although at 0.1 s the stake moves
        // 10 units a frame. It therefore has to be computed within the frame, not taken from where
        // the frame ends.
        for (const double dt : {1.0 / 60, 1.0 / 30, 0.1}) {
            SCOPED_TRACE(row.name + ", frames of " + std::to_string(dt));
            ClickModifierStakeFlight flight = stakeBelow();
            // Released without a drag, the stake flies straight up at power 0.5, which at speed 10
            // is 100 units a second.
            flight.release({0, 0}, {0, 0});
            const StakePoint centre{row.dxHeart, 0};
            const std::optional<StakePoint> crossing = flyToCrossing(flight, centre, dt);
            ASSERT_TRUE(crossing);
            // The path is x = 0; the line runs through the heart at right angles to the
            // direction to the stand.
            EXPECT_NEAR(crossing->x, 0, 1e-9);
            // The line is at right angles to the direction from the heart to the stand, so it
            // tilts when the heart stands aside. For 24 it meets the path at -576 / 380, about 1.5
            // above the heart's height.
            EXPECT_NEAR(crossing->y, -row.dxHeart * row.dxHeart / 380, 1e-9);
            const double distance = std::hypot(crossing->x - centre.x, crossing->y - centre.y);
            // The tilt makes the distance slightly longer than the sideways offset: 24 becomes
            // about 24.05, and 200 becomes about 226.
            EXPECT_NEAR(distance, std::abs(row.dxHeart) * std::sqrt(1 + row.dxHeart * row.dxHeart / (380.0 * 380)), 1e-9);
            EXPECT_TRUE(flight.fStopped());
            const StakePoint rest = flight.point();
            // The stake comes to rest a whole frame's travel beyond the crossing, 10 units further
            // up at 0.1 s, so its resting point must not be taken for the crossing.
            EXPECT_NEAR(rest.y, crossing->y - dt * 100, 1e-9) << "the crossing frame still moves";
            // A stopped stake gives no second crossing, so one throw can count only once.
            EXPECT_FALSE(flight.advance(dt, centre, 10));
            EXPECT_EQ(flight.point(), rest) << "and then it moves no more";
        }
    }
}

TEST(ClickModifierStakeFlight, AStakeFlyingAlongTheLineOrNotYetThrownNeverCrosses) {
    // Neither dragged nor released: time alone must not set the stake moving.
    ClickModifierStakeFlight standing = stakeBelow();
    EXPECT_FALSE(flyToCrossing(standing, {0, 0}, 0.1)) << "a standing stake does not fly";
    EXPECT_EQ(standing.point(), (StakePoint{0, 380}));

    // Dragged left from its stand below the heart, it flies right along y = 380, parallel to the
    // line through the heart.
    ClickModifierStakeFlight sideways = stakeBelow();
    sideways.drag({0, 0}, {-100, 0}, 1);
    sideways.release({0, 0}, {-100, 0});
    EXPECT_FALSE(flyToCrossing(sideways, {0, 0}, 1.0 / 60));
    // Full power covers 200 units a second, about 12,000 in the minute. Passing 10,000 shows that
    // the stake kept flying and was not stopped on the way.
    EXPECT_GT(sideways.point().x, 10'000);
}

class ClickModifierStakeEventTest : public HalloweenWorld {};

TEST_F(ClickModifierStakeEventTest, TheVampireShadowCthulhuAndCthulhuForeverFightWithTheOneStakeModifier) {
    startEvent();
    // The pointer form of the cast yields null if the first modifier is of another kind, which the
    // assert catches before the comparisons use it.
    auto* stake = dynamic_cast<ClickModifierStake*>(Kmonster::Vampire().getRgClickMod().at(0));
    ASSERT_NE(stake, nullptr);
    // The same object is expected, not an equal one: upgrades bought and a multiplier left waiting
    // at one of these monsters hold for the others too.
    EXPECT_EQ(Kmonster::ShadowCthulhu().getRgClickMod().at(3), stake);
    EXPECT_EQ(Kmonster::CthulhuForever().getRgClickMod().at(1), stake);
    // This is why an auto tap gets a multiplier of 1 while a stake's bonus is waiting.
    EXPECT_FALSE(stake->fIncreaseAuto());
    // The costs have to refer to the resource object the Vampire itself uses, so that purchases
    // are paid from that Blood.
    EXPECT_EQ(&stake->getRgUpgradeItem()[0]->rgattrcRes().front()->kresource, Kmonster::Vampire().kresource());
    EXPECT_EQ(Kmonster::Vampire().kresource()->getName(), "Blood");
}

}  // namespace
