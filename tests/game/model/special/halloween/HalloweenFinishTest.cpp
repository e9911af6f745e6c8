// The finish of a Halloween event the base edition played: the reward artifact ends at the
// event's level, one per game won and five for any new world, however high it stood before; each
// bought candy becomes one gem stone and leaves the stock, the earned ones stay; all in one write.
// The event's own edition never finishes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HalloweenWorld.h"
#include "data/Kgame.h"
#include "data/Player.h"
#include "data/artifacts/KartifactLevel.h"
#include "data/commands/EventCommands.h"
#include "data/stones/Kstone.h"

namespace {

class HalloweenFinishTest : public HalloweenWorld {
protected:
    void SetUp() override {
        HalloweenWorld::SetUp();
        resetCity();
        // A game of the city with no record of the event yet.
        storeGame(SaveObject::object());
        startEvent();
        // The store's clock is in March, past the event's window: its finish is due.
        ASSERT_TRUE(row().fNeedsFinish());
    }
    void TearDown() override {
        resetCity();
        HalloweenWorld::TearDown();
    }
    static void resetCity() {
        KartifactLevel::HalloweenEvent.reset();
        const double gems = gemStones();
        if (gems > 0) Player::inst().removeStone(KstoneOther::Gem, gems);
    }
    static double gemStones() { return Player::inst().getStoneValue(KstoneOther::Gem); }
    EventCommands::Finish finish() {
        const auto finished = EventCommands::finish(row());
        EXPECT_TRUE(finished.fDone) << finished.refusal;
        return finished.changed;
    }
};

TEST_F(HalloweenFinishTest, TheRewardArtifactEndsAtTheLevelOfTheGamesAndWorldsWon) {
    struct Case {
        const char* name;
        int iNewGame;
        int iNewWorld;
        int levelArtifactBefore;
        int level;
    };
    const std::vector<Case> cases = {
        {"the first game", 0, 0, 0, 1},
        {"after two new games", 2, 0, 0, 3},
        {"after four new games", 4, 0, 0, 5},
        {"any new world is the cap", 0, 1, 0, 5},
        {"later worlds stay at the cap", 3, 2, 0, 5},
        {"an artifact collected higher before comes down", 1, 0, 6, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KartifactLevel::HalloweenEvent.reset();
        for (int i = 0; i < c.levelArtifactBefore; ++i) KartifactLevel::HalloweenEvent.setCollected(true);
        hplayer().iNewGame = c.iNewGame;
        hplayer().iNewWorld = c.iNewWorld;
        hplayer().fFinishedEvent = false;
        hplayer().fCollected = false;
        EXPECT_EQ(finish().rating, c.level);
        EXPECT_EQ(KartifactLevel::HalloweenEvent.level(), c.level);
        EXPECT_TRUE(KartifactLevel::HalloweenEvent.fCollected());
    }
}

TEST_F(HalloweenFinishTest, EachBoughtCandyBecomesAGemStoneAndTheEarnedOnesStay) {
    struct Case {
        const char* name;
        std::vector<int> bought;  // per candy, in the event's order
        int earned;
        double gems;
    };
    const std::vector<Case> cases = {
        {"no bought candy gives no gem", {0, 0, 0, 0, 0, 0, 0}, 4, 0},
        {"seven of mixed kinds give seven", {2, 0, 1, 0, 3, 0, 1}, 4, 7},
        {"one of each kind gives seven", {1, 1, 1, 1, 1, 1, 1}, 0, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetCity();
        hplayer().fFinishedEvent = false;
        hplayer().fCollected = false;
        const auto& candies = data().rgkstone;
        ASSERT_EQ(candies.size(), c.bought.size());
        for (std::size_t i = 0; i < candies.size(); ++i)
            if (c.bought[i] > 0) hplayer().addStone(*candies[i], c.bought[i], true);
        hplayer().addStone(*candies[0], c.earned, false);

        EXPECT_DOUBLE_EQ(finish().cGemConverted, c.gems);
        EXPECT_DOUBLE_EQ(gemStones(), c.gems);
        EXPECT_DOUBLE_EQ(hplayer().getStoneValue(*candies[0]), c.earned) << "earned candies are not traded";
        EXPECT_DOUBLE_EQ(hplayer().getStoneValueTotal(), c.earned);
        const SaveObject record = storedSave().at("Special_Event").at(row().stidSave());
        EXPECT_EQ(record.at("stoneBought"), SaveObject::object()) << "the trade is in the finish's write";
        if (c.earned > 0) hplayer().removeStone(*candies[0], c.earned);
    }
}

TEST_F(HalloweenFinishTest, TheEventsOwnEditionNeverFinishesItAndChangesNothing) {
    hplayer().addStone(*data().rgkstone[0], 3, true);
    Kgame& chosen = Kgame::kgameBuild();
    Kgame::chooseEdition(Kgame::Monster);
    Kgame::initStatic();
    const auto finished = EventCommands::finish(row());
    Kgame::chooseEdition(chosen);
    Kgame::initStatic();
    EXPECT_FALSE(finished.fDone) << "Gravenwick plays Halloween for good";
    EXPECT_FALSE(hplayer().fFinishedEvent);
    EXPECT_FALSE(KartifactLevel::HalloweenEvent.fCollected());
    EXPECT_DOUBLE_EQ(gemStones(), 0);
    EXPECT_DOUBLE_EQ(hplayer().getStoneValue(*data().rgkstone[0]), 3) << "the bought candies stay";
}

}  // namespace
