#pragma once
// What the tests of the bosses' mini games share: the modifier with its upgrades paid in the
// boss's resource, its delayed calls held for the test to run, its sounds kept and the run's clock
// the test's; and the climb of each upgrade up its ladder to its maximum.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CostIncreaserLadderFake.h"
#include "HalloweenWorld.h"
#include "data/Kresource.h"
#include "data/building/AttrB.h"
#include "helpers/Dispatcher.h"
#include "special/halloween/Kmonster.h"

namespace bossgametest {

constexpr double kTolerance = 1e-9;

template <class Modifier>
class BossGameTest : public testing::Test {
protected:
    CostIncreaserLadderFake ladder;
    HalloweenResources& r = ladder.resources();
    Modifier clickmod;

    struct Delayed {
        double seconds;
        std::function<void()> call;
    };
    DispatcherHooks hooksBefore;
    MonsterHooks monsterHooksBefore;
    std::vector<Delayed> delayed;
    std::vector<std::string> sounds;
    double secondsClock = 0;

    // The boss's resource, which pays for the upgrades.
    virtual Kresource& kresourceMain() = 0;

    void SetUp() override {
        hooksBefore = Dispatcher::hooks();
        DispatcherHooks hooks = hooksBefore;
        hooks.delayedCall = [this](double seconds, std::function<void()> call) {
            delayed.push_back({seconds, std::move(call)});
        };
        hooks.playSound = [this](const std::string& name) { sounds.push_back(name); };
        Dispatcher::setHooks(std::move(hooks));
        monsterHooksBefore = Kmonster::hooks();
        MonsterHooks monsterhooks = monsterHooksBefore;
        monsterhooks.secondsFrameClock = [this] { return secondsClock; };
        Kmonster::setHooks(std::move(monsterhooks));
        clickmod.generateRgUpgradeItem(ladder, kresourceMain());
    }
    void TearDown() override {
        Kmonster::setHooks(monsterHooksBefore);
        Dispatcher::setHooks(hooksBefore);
    }

    UpgradeItemMonster& upgrade(std::size_t i) { return *clickmod.getRgUpgradeItem().at(i); }

    // Runs the oldest delayed call, after checking its delay.
    void runDelayed(double secondsExpected) {
        ASSERT_FALSE(delayed.empty());
        const Delayed next = delayed.front();
        delayed.erase(delayed.begin());
        EXPECT_NEAR(next.seconds, secondsExpected, kTolerance);
        secondsClock += next.seconds;
        next.call();
    }

    // One upgrade's ladder: its name and text, the value it raises at its first levels, how many
    // levels reach its maximum and the value there, and the shown value at the first levels and
    // at the last.
    struct LadderCase {
        std::size_t iUpgrade;
        std::string name;
        std::string stEffect;
        std::function<double(const Modifier&)> value;
        std::vector<double> rgvalueFirst;
        int cLevelToMax;
        double valueLast;
        std::vector<std::string> rgstCurrent;
        std::string stCurrentLast;
    };

    // From a reset, each upgrade bought free to its maximum climbs its ladder, and a purchase
    // there, however rich the player, does nothing.
    void climbLadders(const std::vector<LadderCase>& cases) {
        for (const LadderCase& row : cases) {
            SCOPED_TRACE(row.name);
            clickmod.reset();
            UpgradeItemMonster& upgradeitem = upgrade(row.iUpgrade);
            EXPECT_EQ(upgradeitem.name(), row.name);
            ASSERT_EQ(upgradeitem.rgattrb().size(), 1u);
            EXPECT_EQ(upgradeitem.rgattrb().front()->getStDescriptor(), row.stEffect);
            std::vector<double> rgvalue{row.value(clickmod)};
            std::vector<std::string> rgst{upgradeitem.getStCurrent()};
            while (upgradeitem.buyFree()) {
                ASSERT_LT(upgradeitem.level(), 200) << "no maximum";
                rgvalue.push_back(row.value(clickmod));
                rgst.push_back(upgradeitem.getStCurrent());
            }
            EXPECT_EQ(upgradeitem.level(), row.cLevelToMax);
            EXPECT_TRUE(upgradeitem.fMax());
            EXPECT_NEAR(rgvalue.back(), row.valueLast, kTolerance);
            EXPECT_EQ(rgst.back(), row.stCurrentLast);
            for (std::size_t i = 0; i < row.rgvalueFirst.size(); ++i)
                EXPECT_NEAR(rgvalue.at(i), row.rgvalueFirst[i], kTolerance) << "level " << i;
            for (std::size_t i = 0; i < row.rgstCurrent.size(); ++i) EXPECT_EQ(rgst.at(i), row.rgstCurrent[i]) << "level " << i;
            kresourceMain().setValue(1e300);
            EXPECT_FALSE(upgradeitem.buy()) << "a purchase at the maximum does nothing";
            EXPECT_NEAR(row.value(clickmod), row.valueLast, kTolerance);
        }
    }
};

}  // namespace bossgametest
