// The artifact dialogs in the running game, each reached by a player's taps: the Chinese Dragon's
// use, the Magic Mushrooms planted from the shelves, and the one-time Gem offer after a stone
// trade, remembered across a restart. The Big Red Button has its own test.
#include <gtest/gtest.h>

#include <string>

#include "DriverPlay.h"

using drivertest::artifactRow;
using drivertest::ChildDriver;
using drivertest::fHasNode;
using drivertest::GameSetup;
using drivertest::tapOn;
using drivertest::treeOf;

namespace {

constexpr const char* kOffer = "You could use some more Gem Stones!";

int gems(ChildDriver& game) {
    auto answer = game.ask("stone 0 Gem");
    return answer && answer->contains("count") ? answer->at("count").get<int>() : -1;
}

// Steps the game until the dialog of that type stands, its pictures come in real time.
bool waitForDialog(ChildDriver& game, const std::string& type) {
    if (!drivertest::waitForNode(game, type)) return false;
    // Past the fades and the Okay button's first two seconds.
    ask(game, "wait 3");
    return true;
}

bool tapNamed(ChildDriver& game, const std::string& type, const std::string& name) {
    const auto answer = game.ask("tap-node " + type + " " + name);
    game.ask("wait 1");
    return answer && answer->value("found", false);
}

class ArtifactDialogsEndToEnd : public drivertest::SettledGame {};

}  // namespace

// The Dragon's dialog spends its one use after a question; from the shelves it then says the power
// is used up and its USE button takes no taps.
TEST_F(ArtifactDialogsEndToEnd, TheDragonsUseIsSpentFromItsDialogOnceAndItsShelfDialogSaysSo) {
    ask(game, "artifact dragon");
    ASSERT_TRUE(waitForDialog(game, "DlgUnlockArtifact"));
    EXPECT_TRUE(fShows(game, "POWER:  All your Daily Stones gain 2 Levels  (1 uses left)"))
        << testing::PrintToString(drivertest::textsOf(game));
    ASSERT_TRUE(tapNamed(game, "Button", "artifactUse"));
    EXPECT_TRUE(fShows(game, "Are you sure you want to use this Power now? All your Daily Stones gain 2 Levels."));
    ask(game, "tap-text YES");
    ask(game, "wait 1");
    EXPECT_FALSE(fHasNode(treeOf(game), "DlgUnlockArtifact")) << "the dialog closes with the use";
    EXPECT_EQ(artifactRow(game, "dragon").value("uses", -1), 0);

    drivertest::openFromShelf(game, "dragon");
    ASSERT_TRUE(waitForDialog(game, "DlgUnlockArtifact"));
    EXPECT_TRUE(fShows(game, "POWER:  All your Daily Stones gain 2 Levels\n\nYou've used all of this Power!"))
        << testing::PrintToString(drivertest::textsOf(game));
    EXPECT_FALSE(fShows(game, "You found a new Artifact!")) << "a look from the shelves is no find";
    ASSERT_TRUE(tapNamed(game, "Button", "artifactUse"));
    EXPECT_FALSE(fShows(game, "Are you sure you want to use this Power now?")) << "no use is left to ask about";
    EXPECT_EQ(artifactRow(game, "dragon").value("uses", -1), 0);
}

// From the shelves the owned mushrooms finish the building on screen for one use; on a finished
// building they say why they cannot.
TEST_F(ArtifactDialogsEndToEnd, MushroomsPlantedFromTheShelvesFinishTheBuildingOnScreen) {
    ask(game, "give Coin 100000");
    ask(game, "build Farm");
    ask(game, "artifact magic_mushroom");
    ASSERT_TRUE(waitForDialog(game, "DlgUnlockArtifact"));
    EXPECT_FALSE(fHasNode(treeOf(game), "Button", "artifactPlant")) << "a fresh find offers no planting";
    ask(game, "tap-text OKAY");
    ask(game, "wait 1");

    drivertest::openFromShelf(game, "magic_mushroom");
    ASSERT_TRUE(waitForDialog(game, "DlgUnlockArtifact"));
    EXPECT_TRUE(fShows(game, "POWER:  Finish a Building instantly  (3 uses left)"));
    ASSERT_TRUE(tapNamed(game, "Button", "artifactPlant"));
    ASSERT_TRUE(fShows(game, "Are you sure you want to finish your Basic Farm immediately and for NO resources?"))
        << testing::PrintToString(drivertest::textsOf(game));
    ask(game, "tap-text YES");
    ask(game, "wait 3");
    EXPECT_FALSE(fHasNode(treeOf(game), "DlgUnlockArtifact"));
    EXPECT_FALSE(fHasNode(treeOf(game), "ListArtifacts")) << "the menus close";
    EXPECT_EQ(artifactRow(game, "magic_mushroom").value("uses", -1), 2);
    // The Farm is finished: its first level's benefits come to be collected.
    ASSERT_TRUE(drivertest::waitForNode(game, "DlgAttrBCollect"));
    EXPECT_TRUE(fShows(game, "What you Got:"));
    ask(game, "tap-text OK");
    ask(game, "wait 1");

    drivertest::openFromShelf(game, "magic_mushroom");
    ASSERT_TRUE(waitForDialog(game, "DlgUnlockArtifact"));
    ASSERT_TRUE(tapNamed(game, "Button", "artifactPlant"));
    EXPECT_TRUE(fShows(game, "Your main screen isn't currently showing an incomplete building.  Change your screen to a "
                             "building that's not finished to plant these mushrooms!"))
        << "the Farm is finished now";
    EXPECT_EQ(artifactRow(game, "magic_mushroom").value("uses", -1), 2);
}

namespace {

// Forges `amount` Rare Power stones from the Stones menu and takes the finish's Okay.
void forgeRarePower(ChildDriver& game, int amount) {
    ask(game, "menu stones");
    ask(game, "wait 1");
    ASSERT_TRUE(tapNamed(game, "Button", "stoneTrade"));
    // The dialogs show once their stone pictures are in, which may come from the server.
    ASSERT_TRUE(drivertest::waitForNode(game, "SpriteNumberFlipper", "forgeAmount"));
    ask(game, "wait 1");
    for (int i = 0; i < amount; ++i) ask(game, "tap-node ButtonTouchExtendable wheelUp");
    ASSERT_TRUE(tapNamed(game, "Button", "buttonForge"));
    ask(game, "tap-text YES");
    ASSERT_TRUE(drivertest::waitForNode(game, "Button", "buttonOkay"));
    ask(game, "wait 1");  // past the dialog's fade in, which starts at nothing
    ASSERT_TRUE(tapNamed(game, "Button", "buttonOkay"));
    ask(game, "wait 3");
}

}  // namespace

// The offer follows a trade that leaves 5 Gem stones or fewer, not one that leaves 6; once
// answered, even when the game is killed right after, it comes no more.
TEST(ArtifactDialogsEndToEndRestart, TheGemOfferFollowsATradeLeavingFiveGemsOrFewerOnlyOnce) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    {
        ChildDriver game(setup.args());
        ASSERT_TRUE(game.started());
        ASSERT_TRUE(drivertest::waitSettled(game));
        ask(game, "stone 10 Gem");
        forgeRarePower(game, 2);
        ASSERT_EQ(gems(game), 6);
        EXPECT_FALSE(fShows(game, kOffer)) << "6 Gem stones left";
        forgeRarePower(game, 1);
        ASSERT_EQ(gems(game), 4);
        ASSERT_TRUE(fShows(game, kOffer));
        EXPECT_TRUE(fShows(game, "One Time Only!"));
        ASSERT_TRUE(tapNamed(game, "Button", "offerNo"));
        EXPECT_FALSE(fShows(game, kOffer));
        // Killed at once: the answer was written out with it.
        game.kill();
    }
    ChildDriver game(setup.args());
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(drivertest::waitSettled(game));
    ASSERT_EQ(gems(game), 4);
    forgeRarePower(game, 1);
    EXPECT_EQ(gems(game), 2);
    EXPECT_FALSE(fShows(game, kOffer)) << "answered once, before the restart";
    game.ask("quit");
    EXPECT_EQ(game.waitExit(), 0);
}
