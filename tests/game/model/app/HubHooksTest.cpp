/*
 * Uses up mine stones one at a time and counts how often the super-mine hint is shown. The hooks
 * are filled from the player's state by connectHubHooks(), two of them are replaced by the test,
 * and the dispatcher gets the set before its global listeners are added.
 */
#include "app/HubHooks.h"

#include <gtest/gtest.h>

#include <ostream>

#include "data/PlayerFixture.h"
#include "data/NewGamePlus.h"
#include "data/Player.h"
#include "data/stones/Kstone.h"
#include "helpers/DispatcherHooks.h"

namespace {

class HubHooksTest : public PlayerTest {
protected:
    void TearDown() override {
        // Both run counters are static and would carry a new game plus run into later tests.
        NewGamePlus::iNewGamePlus = 0;
        NewGamePlus::iNewNewGamePlus = 0;
        PlayerTest::TearDown();
    }
};

struct HintCase {
    const char* name;
    double usedBefore;
    int iNewGamePlus;
    int iNewNewGamePlus;
    int shown;
    friend std::ostream& operator<<(std::ostream& os, const HintCase& c) { return os << c.name; }
};

// The hub's rule for the super-mine hint, on the answers the game gives it from the player's state.
TEST_F(HubHooksTest, TheSuperMineHintFollowsTheMineStonesThePlayerUsedAndTheRun) {
    for (const HintCase& c : {HintCase{"a first mine stone", 0, 0, 0, 1}, HintCase{"six used before", 6, 0, 0, 1},
                              HintCase{"seven used before", 7, 0, 0, 0}, HintCase{"a new game plus run", 0, 1, 0, 0},
                              HintCase{"a new new game plus run", 0, 0, 1, 0}}) {
        SCOPED_TRACE(c);
        fresh();
        NewGamePlus::iNewGamePlus = c.iNewGamePlus;
        NewGamePlus::iNewNewGamePlus = c.iNewNewGamePlus;
        Player& player = Player::inst();
        player.addStoneUsed(KstoneOther::Mine, c.usedBefore, false);
        int shown = 0;
        DispatcherHooks hooks;
        connectHubHooks(hooks);
        // Set after connectHubHooks(), so that these two replace whatever it may have filled in.
        hooks.kstoneMine = [] { return &KstoneOther::Mine; };
        hooks.showSuperMineHint = [&shown] { ++shown; };
        Dispatcher::setHooks(std::move(hooks));
        Dispatcher::addGlobalListeners();
        // Six used before gives uses 7, 8 and 9 and one hint; seven before gives 8 and 9 and none.
        // So the seventh use brings the hint, and starting from 0 shows it once in nine uses.
        for (double used = c.usedBefore; used < 9; ++used) player.addStoneUsed(KstoneOther::Mine, 1, true);
        EXPECT_EQ(shown, c.shown);
    }
}

}  // namespace
