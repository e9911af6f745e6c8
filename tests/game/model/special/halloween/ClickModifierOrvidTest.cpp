/*
 * Follows the Orvids' pie from thrown slices to the bonus and back. rollDrop() decides on a throw,
 * drawSlice() gives the slice its tier and multiplier, and addMultiplier() stores a caught one in
 * its slot. Once six slots are filled, onPieShown() moves the pie from Collecting to Full; a
 * delayed call starts the Bonus, which multiplies taps by the sum of the slices until it runs out.
 * PieClock replaces the delayed calls, sounds and frame clock, so these phases move only when a
 * test advances it. Random tests use a fixed seed and therefore repeat exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "CostIncreaserLadderFake.h"
#include "HalloweenWorld.h"
#include "MonsterTestEvent.h"
#include "data/building/AttrB.h"
#include "data/building/AttrCRes.h"
#include "helpers/Dispatcher.h"
#include "special/halloween/ClickModifierOrvid.h"
#include "special/halloween/ClickModifierTap.h"
#include "special/halloween/CostIncreaserMultHallow.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/MonsterCommands.h"
#include "special/halloween/MonsterRandom.h"

namespace {

// The delayed calls of the frame clock, the clock itself and the sounds, held by the test; the
// clock moves by hand.
class PieClock {
public:
    // Starts from copies of the hooks in force and replaces just the delayed call, the sound and
    // the frame clock, so the other hooks keep working. The new hooks hold this object's address,
    // so it must stay where it is while they are installed.
    PieClock() : _hooksBefore(Dispatcher::hooks()), _monsterhooksBefore(Kmonster::hooks()) {
        DispatcherHooks hooks = _hooksBefore;
        hooks.delayedCall = [this](double seconds, std::function<void()> call) {
            // Calls are stored with the absolute time they fall due and not with their delay, so
            // calls made at different moments can be compared directly.
            _rgcall.push_back({_seconds + seconds, std::move(call)});
        };
        hooks.playSound = [this](const std::string& name) { sounds.push_back(name); };
        Dispatcher::setHooks(std::move(hooks));
        MonsterHooks monsterhooks = _monsterhooksBefore;
        monsterhooks.secondsFrameClock = [this] { return _seconds; };
        Kmonster::setHooks(std::move(monsterhooks));
    }
    // Puts both sets of hooks back before the members go; otherwise later code would call into a
    // destroyed clock.
    ~PieClock() {
        Kmonster::setHooks(_monsterhooksBefore);
        Dispatcher::setHooks(_hooksBefore);
    }
    // A copy would share the installed hooks, which still point at the first object, and its
    // destructor would restore the old hooks too early.
    PieClock(const PieClock&) = delete;
    PieClock& operator=(const PieClock&) = delete;

    // Runs every call due by then, in the order they fall due.
    void advance(double seconds) {
        const double secondsEnd = _seconds + seconds;
        // The earliest call is looked up again on each pass, because a call that runs may add
        // another that is also due within this step. Calls due at the same time run in the order
        // they were made, since min_element returns the first of equals.
        for (;;) {
            auto due = std::min_element(_rgcall.begin(), _rgcall.end(),
                                        [](const Call& a, const Call& b) { return a.secondsDue < b.secondsDue; });
            // The slack lets steps such as 1.99 and then 0.01 reach a call due after 2 seconds
            // even when the rounded sum falls just short of it.
            if (due == _rgcall.end() || due->secondsDue > secondsEnd + 1e-9) break;
            // The clock shows the call's own due time while it runs, so a delay it starts counts
            // from there and not from the end of the step. The max keeps time from running
            // backwards when a call is due marginally before now.
            _seconds = std::max(_seconds, due->secondsDue);
            // The call is moved out and erased before it runs, because it may push a new entry
            // into the vector, and that would leave the iterator invalid.
            auto call = std::move(due->call);
            _rgcall.erase(due);
            call();
        }
        _seconds = secondsEnd;
    }
    std::size_t cPending() const { return _rgcall.size(); }

    std::vector<std::string> sounds;

private:
    struct Call {
        double secondsDue;
        std::function<void()> call;
    };
    DispatcherHooks _hooksBefore;
    MonsterHooks _monsterhooksBefore;
    // Starting at 100 and not at 0 keeps a clock reading distinct from an elapsed time, so code
    // that mixed up the two would give wrong fractions here.
    double _seconds = 100;
    std::vector<Call> _rgcall;
};

// The member order matters. r refers into ladder, so ladder comes first, and the clock is built
// before the pie, so it is destroyed after it: its hooks and waiting calls are still there while
// the pie goes away.
class ClickModifierOrvidTest : public testing::Test {
protected:
    CostIncreaserLadderFake ladder;
    HalloweenResources& r = ladder.resources();
    PieClock clock;
    ClickModifierOrvid pie;

    void SetUp() override { pie.generateRgUpgradeItem(ladder, r.kresourceClicks); }
    UpgradeItemMonster& upgrade(std::size_t i) { return *pie.getRgUpgradeItem().at(i); }
    // Six slices caught, one per slot, with the multipliers given.
    void fill(const std::vector<long long>& rgmultiplier) {
        // A list shorter than six makes at() throw. A refused slice ends only this helper, not the
        // test that called it, but is still reported as a failure.
        for (int slot = 0; slot < ClickModifierOrvid::cSlot; ++slot) ASSERT_TRUE(pie.addMultiplier(slot, rgmultiplier.at(slot)));
    }
    // Makes one complete tap, with before() and after() paired as in play, and returns the
    // multiplier the pie gave it. With no bonus running that is 1, not 0.
    double tapMultiplier(bool fAuto = false) {
        const std::vector<ClickModifier*> rgclickmod{&pie};
        const double multiplier = ClickModifierTap::before(rgclickmod, fAuto).multiplier;
        ClickModifierTap::after(rgclickmod);
        return multiplier;
    }
};

TEST_F(ClickModifierOrvidTest, EachUpgradeClimbsItsSequenceToItsMaximumShowingItsValue) {
    struct PieLadderCase {
        std::size_t iUpgrade;
        std::string name;
        std::string stEffect;
        std::function<double(const ClickModifierOrvid&)> value;
        std::vector<double> rgvalueFirst;
        int cLevelToMax;
        double valueLast;
        std::vector<std::string> rgstCurrent;
        std::string stCurrentLast;
    };
    const PieLadderCase cases[] = {
        {0, "Efficient Baker", "Increase Chance to see piece by 20%", [](const auto& p) { return p.chance(); },
         {0.10, 0.12, 0.15, 0.18, 0.22, 0.27, 0.33, 0.40, 0.48, 0.58, 0.70, 0.84, 1.01}, 12, 1.01,
         {"10%", "12%", "15%"}, "101%"},
        {1, "Fruit Injection", "Increase Bonus Multiplier by 20%", [](const auto& p) { return p.multiplierBase(); },
         {2, 3, 4, 5, 6, 8, 10, 12, 15, 18, 22}, 44, 11'862, {"2x", "3x", "4x"}, "11862x"},
        {2, "Metabolic Reduction", "Increase Bonus time by 20%", [](const auto& p) { return p.secondsBonus(); },
         {10, 12, 15, 18, 22, 27, 33, 40, 48, 58, 70}, 10, 70, {"10 seconds", "12 seconds"}, "70 seconds"},
        {3, "Ingredient Import", "Pie Rarity boost by 20%", [](const auto& p) { return p.rarity(); },
         {1, 1.2, 1.44, 1.73, 2.08, 2.5, 3, 3.6, 4.32, 5.19, 6.23, 7.48, 8.98, 10.78}, 13, 10.78, {"100%", "120%", "144%"},
         "1078%"},
    };
    for (const PieLadderCase& row : cases) {
        SCOPED_TRACE(row.name);
        pie.reset();
        UpgradeItemMonster& upgradeitem = upgrade(row.iUpgrade);
        EXPECT_EQ(upgradeitem.name(), row.name);
        ASSERT_EQ(upgradeitem.rgattrb().size(), 1u);
        EXPECT_EQ(upgradeitem.rgattrb().front()->getStDescriptor(), row.stEffect);
        std::vector<double> rgvalue{row.value(pie)};
        std::vector<std::string> rgst{upgradeitem.getStCurrent()};
        // buyFree() returns false at the maximum, which ends the loop. The check on level 100
        // stops the test if an upgrade never reaches one.
        while (upgradeitem.buyFree()) {
            ASSERT_LT(upgradeitem.level(), 100) << "no maximum";
            rgvalue.push_back(row.value(pie));
            rgst.push_back(upgradeitem.getStCurrent());
        }
        EXPECT_EQ(upgradeitem.level(), row.cLevelToMax);
        EXPECT_TRUE(upgradeitem.fMax());
        EXPECT_NEAR(rgvalue.back(), row.valueLast, 1e-9);
        EXPECT_EQ(rgst.back(), row.stCurrentLast);
        for (std::size_t i = 0; i < row.rgvalueFirst.size(); ++i)
            EXPECT_NEAR(rgvalue.at(i), row.rgvalueFirst[i], 1e-9) << "level " << i;
        for (std::size_t i = 0; i < row.rgstCurrent.size(); ++i) EXPECT_EQ(rgst.at(i), row.rgstCurrent[i]) << "level " << i;
        r.kresourceClicks.setValue(1e300);
        EXPECT_FALSE(upgradeitem.buy()) << "a purchase at the maximum does nothing";
    }
}

// The first purchase costs Clicks alone and adds a Raygun cost at the starting 2.5e15. From then
// on both triple: the Clicks go 2.5e15, 7.5e15, 22.5e15 and the Rayguns follow one purchase
// behind. Each upgrade keeps its own costs, so buying one leaves the next at its start.
TEST_F(ClickModifierOrvidTest, EachUpgradeCostsClicksThenJoinsRaygunsAtItsFirstPurchase) {
    for (std::size_t i = 0; i < 4; ++i) {
        UpgradeItemMonster& upgradeitem = upgrade(i);
        SCOPED_TRACE(upgradeitem.name());
        const auto* rule = dynamic_cast<const CostIncreaserMultHallow*>(&upgradeitem.rule());
        ASSERT_NE(rule, nullptr);
        EXPECT_EQ(rule->factor(), 3);
        EXPECT_EQ(rule->levelStep(), 6);
        ASSERT_EQ(upgradeitem.rgattrcRes().size(), 1u);
        EXPECT_EQ(&upgradeitem.rgattrcRes()[0]->kresource, &r.kresourceClicks);
        EXPECT_EQ(upgradeitem.rgattrcRes()[0]->value(), 2.5e15);

        // Still exact: a double holds every whole number up to 2^53, about 9e15, so one Click less
        // is a different value.
        r.kresourceClicks.setValue(2.5e15 - 1);
        EXPECT_FALSE(upgradeitem.buy()) << "one Click short";
        r.kresourceClicks.setValue(2.5e15);
        ASSERT_TRUE(upgradeitem.buy());
        EXPECT_EQ(r.kresourceClicks.getValue(), 0);
        ASSERT_EQ(upgradeitem.rgattrcRes().size(), 2u);
        EXPECT_EQ(upgradeitem.rgattrcRes()[0]->value(), 7.5e15);
        EXPECT_EQ(&upgradeitem.rgattrcRes()[1]->kresource, &r.kresourceGun);
        EXPECT_EQ(upgradeitem.rgattrcRes()[1]->value(), 2.5e15);

        r.kresourceClicks.setValue(7.5e15);
        r.kresourceGun.setValue(2.5e15);
        ASSERT_TRUE(upgradeitem.buy());
        EXPECT_EQ(upgradeitem.rgattrcRes()[0]->value(), 22.5e15);
        EXPECT_EQ(upgradeitem.rgattrcRes()[1]->value(), 7.5e15);
    }
}

// A tier begins at its lower bound: 0.5 is already tier 2 and 0.92 tier 4, and anything above
// stays tier 4, since a draw scaled by the rarity can exceed 1. The tiers carry 1, 1.5, 2.5 and 4
// times the base, rounded down: base 3 gives 3, 4 (from 4.5), 7 (from 7.5) and 12.
TEST_F(ClickModifierOrvidTest, ASliceTierFollowsItsDrawAndCarriesItsShareOfTheBaseMultiplier) {
    struct TierCase {
        double x;
        int tier;
    };
    const TierCase tiers[] = {{0, 1},    {std::nextafter(0.5, 0.0), 1}, {0.5, 2}, {std::nextafter(0.75, 0.0), 2},
                              {0.75, 3}, {std::nextafter(0.92, 0.0), 3}, {0.92, 4}, {10.7, 4}};
    for (const TierCase& row : tiers) EXPECT_EQ(ClickModifierOrvid::tierAt(row.x), row.tier) << "x " << row.x;

    struct MultiplierCase {
        double base;
        std::vector<long long> rgmultiplier;
    };
    const MultiplierCase multipliers[] = {{2, {2, 3, 5, 8}}, {3, {3, 4, 7, 12}}, {5, {5, 7, 12, 20}}, {11'862, {11'862, 17'793, 29'655, 47'448}}};
    for (const MultiplierCase& row : multipliers)
        for (int tier = 1; tier <= 4; ++tier)
            EXPECT_EQ(ClickModifierOrvid::multiplierOf(tier, row.base), row.rgmultiplier[tier - 1]) << row.base << " tier " << tier;
}

// The draw is stretched by the rarity while the tier bounds stay put, so tiers 1 to 3 shrink by
// that factor and tier 4 takes the remainder. At rarity 2 tier 1 has 0.5 / 2 = 0.25 and tier 4 has
// 1 - 0.92 / 2 = 0.54.
TEST_F(ClickModifierOrvidTest, TheTiersComeAsOftenAsTheRarityMakesThem) {
    struct ShareCase {
        double rarity;
        std::vector<double> rgshare;
    };
    const ShareCase cases[] = {{1, {0.5, 0.25, 0.17, 0.08}},
                               {2, {0.25, 0.125, 0.085, 0.54}},
                               {10.78, {0.5 / 10.78, 0.25 / 10.78, 0.17 / 10.78, 0.915}}};
    // With this many draws the typical random error of a share is about 0.001, well inside the
    // tolerance of 0.005.
    constexpr int cDraw = 200'000;
    for (const ShareCase& row : cases) {
        SCOPED_TRACE("rarity " + std::to_string(row.rarity));
        MonsterRandom random(MonsterTestEvent::kSeed);
        std::vector<int> rgcount(4);
        for (int i = 0; i < cDraw; ++i) ++rgcount.at(ClickModifierOrvid::tierAt(random.unit() * row.rarity) - 1);
        for (int tier = 0; tier < 4; ++tier)
            EXPECT_NEAR(rgcount[tier] / static_cast<double>(cDraw), row.rgshare[tier], 0.005) << "tier " << tier + 1;
    }
}

TEST_F(ClickModifierOrvidTest, ADrawnSliceTakesOneDrawTimesTheRarityNowAndTheBaseMultiplierNow) {
    struct DrawCase {
        int cImport;
        int cInjection;
        double rarity;
        double base;
    };
    const DrawCase cases[] = {{0, 0, 1, 2}, {13, 0, 10.78, 2}, {4, 5, 2.08, 8}};
    for (const DrawCase& row : cases) {
        SCOPED_TRACE(std::to_string(row.cImport) + " imports, " + std::to_string(row.cInjection) + " injections");
        pie.reset();
        for (int i = 0; i < row.cImport; ++i) ASSERT_TRUE(upgrade(3).buyFree());
        for (int i = 0; i < row.cInjection; ++i) ASSERT_TRUE(upgrade(1).buyFree());
        ASSERT_NEAR(pie.rarity(), row.rarity, 1e-9);
        ASSERT_EQ(pie.multiplierBase(), row.base);
        // Two generators with the same seed run side by side. If drawSlice() took more or less
        // than one draw per slice, they would drift apart and the slices would soon differ from
        // the mirrored ones.
        MonsterRandom random(MonsterTestEvent::kSeed);
        MonsterRandom mirror(MonsterTestEvent::kSeed);
        for (int i = 0; i < 1000; ++i) {
            const int tier = ClickModifierOrvid::tierAt(mirror.unit() * row.rarity);
            ASSERT_EQ(pie.drawSlice(random), (PieSlice{tier, ClickModifierOrvid::multiplierOf(tier, row.base)})) << i;
        }
    }
}

// A throw needs the chance to succeed and its random slot to be empty, so the share is the chance
// times the empty slots out of six: with three slices 0.1 x 3/6 = 0.05. A chance of 1.01 counts as
// certain, which leaves 2/6 when two slots are free.
TEST_F(ClickModifierOrvidTest, AThrowIsTriedEachTickWithTheChanceAndOnlyForAnEmptySlotWithNothingInFlight) {
    struct DropCase {
        std::string name;
        std::vector<int> rgslotFilled;
        int cBaker;
        double shareExpected;
    };
    const DropCase cases[] = {{"an empty pie", {}, 0, 0.1},
                              {"half a pie", {0, 2, 4}, 0, 0.05},
                              {"five slices", {0, 1, 2, 3, 4}, 0, 0.1 / 6},
                              {"a throw every tick at 101%", {}, 12, 1},
                              {"at 101% with two slots left", {0, 1, 2, 3}, 12, 2.0 / 6}};
    constexpr int cTick = 60'000;
    for (const DropCase& row : cases) {
        SCOPED_TRACE(row.name);
        pie.reset();
        for (int i = 0; i < row.cBaker; ++i) ASSERT_TRUE(upgrade(0).buyFree());
        for (int slot : row.rgslotFilled) ASSERT_TRUE(pie.addMultiplier(slot, 2));
        MonsterRandom random(MonsterTestEvent::kSeed);
        int cThrow = 0;
        for (int tick = 0; tick < cTick; ++tick) {
            const std::optional<int> slot = pie.rollDrop(random);
            if (!slot) continue;
            ++cThrow;
            ASSERT_GE(*slot, 0);
            ASSERT_LT(*slot, ClickModifierOrvid::cSlot);
            EXPECT_FALSE(pie.rgmultiplierCurrent().contains(*slot)) << "a filled slot throws nothing";
            ASSERT_TRUE(pie.fSliceInFlight());
            EXPECT_FALSE(pie.rollDrop(random)) << "one slice in flight at a time";
            // Ends the flight without a catch. Without this the pie would go on waiting for the
            // slice and no later tick could throw, so the count would stop at 1.
            pie.onSliceLost();
        }
        EXPECT_NEAR(cThrow / static_cast<double>(cTick), row.shareExpected, 0.01);
        EXPECT_EQ(pie.rgmultiplierCurrent().size(), row.rgslotFilled.size()) << "lost slices change nothing";
    }
}

// Walks through one whole round and counts its events. Six caught slices alone start nothing;
// onPieShown() does, and a second call while Full is ignored. The multiplier is the sum of the
// slices, 2 + 2 + 3 + 5 + 8 + 2 = 22, and holds for manual and auto taps alike.
TEST_F(ClickModifierOrvidTest, AFullPieIsEatenTwoSecondsLaterForTheBonusTimeWithTheSumOfItsSlices) {
    int cFull = 0, cStart = 0, cEnd = 0;
    plat::ScopedListener full(pie.events(), ClickModifierOrvid::kFull, [&](plat::Event&) { ++cFull; });
    plat::ScopedListener start(pie.events(), ClickModifierOrvid::kBonusStart, [&](plat::Event&) { ++cStart; });
    plat::ScopedListener end(pie.events(), ClickModifierOrvid::kBonusEnd, [&](plat::Event&) { ++cEnd; });
    fill({2, 2, 3, 5, 8, 2});
    EXPECT_EQ(tapMultiplier(), 1) << "slices in the table give nothing yet";
    pie.onPieShown();
    EXPECT_EQ(pie.phase(), ClickModifierOrvid::Phase::Full);
    EXPECT_EQ(cFull, 1);
    pie.onPieShown();
    EXPECT_EQ(cFull, 1) << "a pie already being eaten is not started again";
    MonsterRandom random(MonsterTestEvent::kSeed);
    for (int i = 0; i < 100; ++i) ASSERT_FALSE(pie.rollDrop(random)) << "nothing is thrown while full";

    clock.advance(1.99);
    EXPECT_EQ(tapMultiplier(), 1) << "a tap during the wait is not multiplied";
    clock.advance(0.01);
    EXPECT_EQ(pie.phase(), ClickModifierOrvid::Phase::Bonus);
    EXPECT_EQ(cStart, 1);
    EXPECT_EQ(clock.sounds, std::vector<std::string>{"Eating"});
    // The slices leave the table when the bonus starts, so the total has to be kept apart from
    // them for as long as it runs.
    EXPECT_TRUE(pie.rgmultiplierCurrent().empty()) << "the slices are eaten";
    EXPECT_EQ(tapMultiplier(), 22);
    EXPECT_EQ(tapMultiplier(true), 22) << "auto taps too";
    for (int i = 0; i < 100; ++i) ASSERT_FALSE(pie.rollDrop(random)) << "nothing is thrown during the bonus";

    // The steps add up to 2.5, 5 and 9.9 of the 10 bonus seconds, leaving 0.75, 0.5 and 0.01 of
    // it. The last tenth of a second below then ends the bonus.
    const std::pair<double, double> rgsecondsFraction[] = {{2.5, 0.75}, {2.5, 0.5}, {4.9, 0.01}};
    for (const auto& [seconds, fraction] : rgsecondsFraction) {
        clock.advance(seconds);
        EXPECT_NEAR(pie.fractionBonusLeft(), fraction, 1e-9);
    }
    EXPECT_TRUE(pie.fBonus());
    clock.advance(0.1);
    EXPECT_FALSE(pie.fBonus());
    EXPECT_EQ(pie.bonusTotal(), 0);
    EXPECT_EQ(pie.fractionBonusLeft(), 0);
    EXPECT_EQ(cEnd, 1);
    EXPECT_EQ(clock.sounds, (std::vector<std::string>{"Eating", "Burp"}));
    EXPECT_EQ(tapMultiplier(), 1);
    EXPECT_EQ(pie.phase(), ClickModifierOrvid::Phase::Collecting);
}

// With the starting base of 2 a slice carries between 2 and 8, so six of them add up to between 12
// and 48. Three levels of Metabolic Reduction take the time from 10 through 12 and 15 to 18
// seconds.
TEST_F(ClickModifierOrvidTest, TheBonusRangesFromTwelveToFortyEightAtTheStartAndLastsAsLongAsMetabolicReductionSays) {
    struct BonusCase {
        std::string name;
        std::vector<long long> rgmultiplier;
        int cMetabolic;
        double total;
        double secondsBonus;
    };
    const BonusCase cases[] = {{"six tier-1 slices", {2, 2, 2, 2, 2, 2}, 0, 12, 10},
                               {"six tier-4 slices", {8, 8, 8, 8, 8, 8}, 0, 48, 10},
                               {"a longer bonus", {2, 3, 5, 8, 2, 3}, 3, 23, 18}};
    for (const BonusCase& row : cases) {
        SCOPED_TRACE(row.name);
        pie.reset();
        for (int i = 0; i < row.cMetabolic; ++i) ASSERT_TRUE(upgrade(2).buyFree());
        fill(row.rgmultiplier);
        pie.onPieShown();
        clock.advance(ClickModifierOrvid::secondsFullToBonus);
        EXPECT_EQ(tapMultiplier(), row.total);
        // The two steps land 0.01 seconds before and after the end. They also finish the bonus,
        // which the next row depends on, because reset() does not stop a running one.
        clock.advance(row.secondsBonus - 0.01);
        EXPECT_TRUE(pie.fBonus());
        clock.advance(0.02);
        EXPECT_FALSE(pie.fBonus());
    }
}

// The multiplier is fixed when the slice is drawn and stored as a number. The purchase raises the
// base from 2 to 3, which the next draw uses, while the slice in slot 0 stays at 2.
TEST_F(ClickModifierOrvidTest, FruitInjectionChangesOnlySlicesThrownLater) {
    ASSERT_TRUE(pie.addMultiplier(0, ClickModifierOrvid::multiplierOf(1, pie.multiplierBase())));
    ASSERT_TRUE(upgrade(1).buyFree());
    MonsterRandom random(MonsterTestEvent::kSeed);
    const PieSlice slice = pie.drawSlice(random);
    EXPECT_EQ(slice.multiplier, ClickModifierOrvid::multiplierOf(slice.tier, 3));
    EXPECT_EQ(pie.rgmultiplierCurrent().at(0), 2) << "the caught slice keeps its value";
}

TEST_F(ClickModifierOrvidTest, ACaughtSliceIsRefusedForATakenOrUnknownSlotOrAMultiplierNoSliceCarries) {
    ASSERT_TRUE(pie.addMultiplier(3, 5));
    struct RefusedCase {
        int slot;
        long long multiplier;
    };
    // In turn: a slot already taken, slots on either side of 0 to 5, a zero and a negative
    // multiplier, and one above the largest allowed. The check after the loop makes sure that no
    // refusal changed the table, the taken slot included.
    const RefusedCase cases[] = {{3, 8}, {-1, 2}, {6, 2}, {0, 0}, {0, -4}, {0, ClickModifierOrvid::multiplierSliceMax + 1}};
    for (const RefusedCase& row : cases)
        EXPECT_FALSE(pie.addMultiplier(row.slot, row.multiplier)) << row.slot << " " << row.multiplier;
    EXPECT_EQ(pie.rgmultiplierCurrent(), (std::map<int, long long>{{3, 5}}));
}

// reset() takes the upgrades back to their start, so the base of 3 returns to 2, but the running
// total of 12 and its end time stay as they were.
TEST_F(ClickModifierOrvidTest, AResetEmptiesThePieButLetsARunningBonusEndOnTime) {
    fill({2, 2, 2, 2, 2, 2});
    pie.onPieShown();
    clock.advance(2);
    ASSERT_TRUE(pie.fBonus());
    ASSERT_TRUE(upgrade(1).buyFree());
    pie.reset();
    EXPECT_EQ(pie.multiplierBase(), 2);
    EXPECT_EQ(tapMultiplier(), 12) << "the bonus goes on";
    clock.advance(10);
    EXPECT_FALSE(pie.fBonus());
}

// The call that would start the bonus is already queued and still comes due after the reset, when
// no slices are left to add up. It must then do nothing: a bonus with the sum 0 would make taps
// worthless. The screen still gets kBonusEnd once, so it can clear the pie away.
TEST_F(ClickModifierOrvidTest, AResetWhileAFullPieWaitsCallsTheEatingOffInsteadOfABonusOfNothing) {
    int cEnd = 0;
    plat::ScopedListener end(pie.events(), ClickModifierOrvid::kBonusEnd, [&](plat::Event&) { ++cEnd; });
    fill({2, 2, 2, 2, 2, 2});
    pie.onPieShown();
    pie.reset();
    clock.advance(2);
    EXPECT_FALSE(pie.fBonus());
    EXPECT_EQ(pie.phase(), ClickModifierOrvid::Phase::Collecting);
    EXPECT_EQ(tapMultiplier(), 1) << "never 0";
    EXPECT_EQ(cEnd, 1) << "the screen hears the pie is gone";
    EXPECT_TRUE(clock.sounds.empty());
}

// The inner block destroys the pie while its call is waiting. The call stays in the clock's queue,
// as the count of 1 shows, so it has to notice by itself that its pie no longer exists before
// touching it or playing a sound.
TEST_F(ClickModifierOrvidTest, APieGoneBeforeItsCallsDoesNotHearThem) {
    {
        ClickModifierOrvid gone;
        gone.generateRgUpgradeItem(ladder, r.kresourceClicks);
        for (int slot = 0; slot < ClickModifierOrvid::cSlot; ++slot) ASSERT_TRUE(gone.addMultiplier(slot, 2));
        gone.onPieShown();
    }
    ASSERT_EQ(clock.cPending(), 1u);
    clock.advance(20);
    EXPECT_TRUE(clock.sounds.empty());
}

// Slots are saved as text keys, so each key has to be read back as a number from 0 to 5 and each
// value has to be a whole multiplier within range. Slices already caught are stored with their own
// values: 12 is kept although the base is only 3.
TEST_F(ClickModifierOrvidTest, TheRecordKeepsTheSlicesAndTheUpgradeLevelsAndRefusesABadSliceTable) {
    ASSERT_TRUE(upgrade(1).buyFree());
    ASSERT_TRUE(upgrade(3).buyFree());
    ASSERT_TRUE(pie.addMultiplier(1, 3));
    ASSERT_TRUE(pie.addMultiplier(5, 12));
    const SaveObject record = pie.getObjectSave();
    EXPECT_EQ(record.at("rgmultiplierCurrent"), (SaveObject{{"1", 3}, {"5", 12}}));
    ASSERT_EQ(record.at("rgupgradeitem").size(), 4u);

    ClickModifierOrvid loaded;
    loaded.generateRgUpgradeItem(ladder, r.kresourceClicks);
    loaded.reset();
    ASSERT_EQ(loaded.checkObject(record), "");
    loaded.load(record);
    EXPECT_EQ(loaded.rgmultiplierCurrent(), (std::map<int, long long>{{1, 3}, {5, 12}}));
    EXPECT_EQ(loaded.multiplierBase(), 3);
    EXPECT_NEAR(loaded.rarity(), 1.2, 1e-12);

    ClickModifierOrvid fresh;
    fresh.generateRgUpgradeItem(ladder, r.kresourceClicks);
    // This record has no slice table at all, which is accepted as an empty pie, unlike a table of
    // the wrong shape.
    fresh.load(SaveObject{{"rgupgradeitem", SaveObject::array()}});
    EXPECT_TRUE(fresh.rgmultiplierCurrent().empty()) << "a record without slices leaves the pie empty";

    struct BadCase {
        std::string name;
        SaveObject slices;
        std::string why;
    };
    const BadCase cases[] = {
        {"a list", SaveObject::array({2, 3}), "rgmultiplierCurrent is not a map"},
        {"slot 6", {{"6", 2}}, "rgmultiplierCurrent: \"6\" is not a slot from 0 to 5"},
        {"a word", {{"x", 2}}, "rgmultiplierCurrent: \"x\" is not a slot from 0 to 5"},
        {"a text", {{"0", "2"}}, "rgmultiplierCurrent 0: not a slice's multiplier"},
        {"a fraction", {{"0", 2.5}}, "rgmultiplierCurrent 0: not a slice's multiplier"},
        {"zero", {{"2", 0}}, "rgmultiplierCurrent 2: not a slice's multiplier"},
        {"too big", {{"2", 1e12}}, "rgmultiplierCurrent 2: not a slice's multiplier"},
    };
    for (const BadCase& row : cases) {
        // Each bad record is a copy of the good one with just the slice table replaced, so the
        // reason returned can come from nothing else.
        SaveObject bad = record;
        bad["rgmultiplierCurrent"] = row.slices;
        EXPECT_EQ(loaded.checkObject(bad), row.why) << row.name;
    }
}

// Gives the tests that run in the full event their own suite, apart from the fixture that holds a
// lone pie.
class ClickModifierOrvidEventTest : public HalloweenWorld {};

TEST_F(ClickModifierOrvidEventTest, TheOrvidsAndCthulhuForeverEatTheOnePieAndItsBonusMultipliesTheirTaps) {
    startEvent();
    // Created after the event has started, so it builds on the hooks in force by then, and before
    // the pie is shown, so the eating call lands in its queue.
    PieClock clock;
    ClickModifierOrvid* pie = ClickModifierOrvid::of(Kmonster::Orvid());
    ASSERT_NE(pie, nullptr);
    // Equal pointers mean one pie for both monsters: a slice caught for one counts for the other,
    // and the bonus starts for both together.
    EXPECT_EQ(ClickModifierOrvid::of(Kmonster::CthulhuForever()), pie);
    EXPECT_TRUE(pie->fIncreaseAuto());
    EXPECT_EQ(&pie->getRgUpgradeItem()[0]->rgattrcRes().front()->kresource, Kmonster::Orvid().kresource());
    EXPECT_EQ(Kmonster::Orvid().kresource()->getName(), "Clicks");

    // Auto taps: only the modifiers that take part in them, the Orvids' pie among them.
    const Kmonster* rgkmonster[] = {&Kmonster::Orvid(), &Kmonster::CthulhuForever()};
    // Other modifiers may act on auto taps too, so their product is measured before the pie is
    // filled. The bonus is then checked as a factor on top of it: six slices of 2 make 12 times
    // the earlier value for each monster.
    std::vector<double> rgmultiplierBefore;
    for (const Kmonster* kmonster : rgkmonster)
        rgmultiplierBefore.push_back(ClickModifierTap::before(kmonster->getRgClickMod(), true).multiplier);
    for (int slot = 0; slot < ClickModifierOrvid::cSlot; ++slot) ASSERT_TRUE(pie->addMultiplier(slot, 2));
    pie->onPieShown();
    clock.advance(2);
    ASSERT_TRUE(pie->fBonus());
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_EQ(ClickModifierTap::before(rgkmonster[i]->getRgClickMod(), true).multiplier, 12 * rgmultiplierBefore[i])
            << rgkmonster[i]->name();
}

}  // namespace
