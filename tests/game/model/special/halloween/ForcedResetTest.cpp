// The forced reset of a save the city's Halloween event took past its first game: progress goes,
// bought candy stays, the save lock goes and the reset is saved; a save that needs none is
// refused, changing nothing.
#include <gtest/gtest.h>

#include <map>

#include "HalloweenWorld.h"
#include "data/Kbuybag.h"
#include "data/treasure/LootStoneMany.h"
#include "helpers/SaveHelper.h"
#include "special/halloween/ForcedReset.h"

namespace {

class ForcedResetTest : public HalloweenWorld {};

TEST_F(ForcedResetTest, ASaveTakenPastItsFirstGameStartsOverKeepsBoughtCandyAndIsSavedUnlocked) {
    storeGame(SaveObject::object());
    startEvent();
    // A reset is due when this flag is set and iNewGame is past the first game. Here 2 is enough,
    // while the next test shows 1 refused.
    hplayer().fFirstStandaloneRun = true;
    hplayer().iNewGame = 2;
    // The last argument marks these three as bought; the four of the next line, added without it,
    // count as earned.
    hplayer().addStone(data().kstoneClick, 3, true);
    hplayer().addStone(data().kstoneFighter, 4);
    // The lock is set by hand, so that its absence at the end can be put down to the reset.
    SaveHelper::addSaveLock(SpecialPlayerHalloween::stSaveLockForceReset);
    ASSERT_TRUE(hplayer().fShowForceReset());

    const auto result = ForcedReset::run(data(), hplayer());
    ASSERT_TRUE(result.fDone) << result.refusal;
    ASSERT_TRUE(result.changed.kbuybag);
    EXPECT_EQ(result.changed.kbuybag->name(), "Snack Bag");
    // The reset also hands out a bag whose loot may hold the two candies checked below. Its
    // contents are summed by kind and added to the expected stock; a kind not in the bag reads as
    // 0 from the map.
    std::map<const Kstone*, double> given;
    for (const auto& loot : result.changed.rgloot) {
        const auto& group = static_cast<const LootStoneMany&>(*loot);
        given[group.kstone] += group.value;
    }
    EXPECT_EQ(hplayer().iNewGame, 0);
    EXPECT_EQ(hplayer().getStoneValue(data().kstoneClick), 3 + given[&data().kstoneClick]) << "bought candy stays";
    EXPECT_EQ(hplayer().getStoneValue(data().kstoneFighter), given[&data().kstoneFighter]) << "earned candy goes";
    EXPECT_FALSE(SaveHelper::fSaveLocked());
    // Read from the stored save and not from the player in memory, which would show 0 even if
    // nothing had been written.
    const SaveObject record = storedSave().at("Special_Event").at(row().stidSave());
    EXPECT_EQ(record.at("iNewGame"), 0) << "the reset is saved";
    EXPECT_FALSE(hplayer().fShowForceReset());
}

TEST_F(ForcedResetTest, ASaveThatNeedsNoResetIsRefusedAndKeepsItsProgress) {
    // Each row fails one of the two conditions and meets the other: three games on without the
    // flag, or the flag in a game numbered 1.
    const struct Case {
        const char* what;
        bool fFirstStandaloneRun;
        int iNewGame;
    } cases[] = {
        {"played here before", false, 3},
        {"still in its first game", true, 1},
    };
    storeGame(SaveObject::object());
    startEvent();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hplayer().fFirstStandaloneRun = c.fFirstStandaloneRun;
        hplayer().iNewGame = c.iNewGame;
        const auto result = ForcedReset::run(data(), hplayer());
        EXPECT_FALSE(result.fDone);
        EXPECT_EQ(result.refusal, ForcedReset::stNothingToReset);
        EXPECT_EQ(hplayer().iNewGame, c.iNewGame);
    }
}

}  // namespace
