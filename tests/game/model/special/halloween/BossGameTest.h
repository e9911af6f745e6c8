#pragma once
// What the tests of the bosses' mini games share: the modifier with its upgrades paid in the
// boss's resource (ModifierLadderWorld), its delayed calls held for the test to run, its sounds
// kept and the run's clock the test's.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "HalloweenWorld.h"
#include "ModifierLadderWorld.h"
#include "helpers/Dispatcher.h"
#include "special/halloween/Kmonster.h"

namespace bossgametest {

constexpr double kTolerance = 1e-9;

template <class Modifier>
class BossGameTest : public ModifierLadderWorld<Modifier> {
protected:
    explicit BossGameTest(Kresource HalloweenResources::*resourcePay) : ModifierLadderWorld<Modifier>(resourcePay) {}

    struct Delayed {
        double seconds;
        std::function<void()> call;
    };
    DispatcherHooks hooksBefore;
    MonsterHooks monsterHooksBefore;
    std::vector<Delayed> delayed;
    std::vector<std::string> sounds;
    double secondsClock = 0;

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
        ModifierLadderWorld<Modifier>::SetUp();
    }
    void TearDown() override {
        Kmonster::setHooks(monsterHooksBefore);
        Dispatcher::setHooks(hooksBefore);
    }

    // Runs the oldest delayed call, after checking its delay.
    void runDelayed(double secondsExpected) {
        ASSERT_FALSE(delayed.empty());
        const Delayed next = delayed.front();
        delayed.erase(delayed.begin());
        EXPECT_NEAR(next.seconds, secondsExpected, kTolerance);
        secondsClock += next.seconds;
        next.call();
    }
};

}  // namespace bossgametest
