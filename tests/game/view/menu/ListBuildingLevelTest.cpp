/*
 * Drives a ListBuildingLevel on a live test stage and checks which tile it selects, which building
 * or level it reports, and what marks and counts its tiles carry. The fixture builds the list with
 * two callbacks that log into one vector, and the tests compare that log with the tile selected in
 * the list's toggle group. A test makes its kind first, then places buildings, then builds the
 * list, since the first selection is already reported while the list is being made. Loops that
 * build several lists take each one off the stage before dropping the buildings it showed.
 */
#include "view/menu/ListBuildingLevel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BuildingPageFixture.h"
#include "view/helpers/CalloutH.h"
#include "platform/display/TextField.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ToggleGroup.h"
#include "view/menu/ItemRendererBuildLevel.h"

namespace {

class ListBuildingLevelTest : public BuildingPageTest {
protected:
    // Tall enough that every tile is drawn.
    std::shared_ptr<ListBuildingLevel> makeList(Kbuildable& kind, int iDefault = 0, double height = 4000) {
        // Both callbacks write to the same vector, so the order between them is kept as well:
        // "L0", "B1" means level 0 was reported as a bare level first and a building of level 1
        // after it.
        auto list = std::make_shared<ListBuildingLevel>(
            assetman, hud.context, kind, height, 300, [this](int level) { chosen.push_back("L" + std::to_string(level)); },
            [this](Building& building) { chosen.push_back("B" + std::to_string(building.level())); }, iDefault);
        hud.world.stage().addChild(list);
        return list;
    }
    // Searches the drawn rows alone, so a level scrolled out of view counts as missing. It throws
    // instead of returning null, which lets callers take a reference and still fails the test with
    // the level named.
    static ItemRendererBuildLevel& row(const ListBuildingLevel& list, int level) {
        for (const auto& shown : list.rowsInView())
            if (auto* tile = dynamic_cast<ItemRendererBuildLevel*>(shown.get()); tile && tile->level() == level)
                return *tile;
        throw std::logic_error("no row of level " + std::to_string(level));
    }
    // Compares the toggle group's selected item with the tile of each drawn row. The result is -1
    // both when nothing is selected and when the selected tile is out of view, so a match also
    // proves that the tile is on screen.
    static int levelSelected(const ListBuildingLevel& list) {
        for (const auto& shown : list.rowsInView())
            if (auto* tile = dynamic_cast<ItemRendererBuildLevel*>(shown.get());
                tile && list.toggleGroup()->selectedItem() == tile->tile())
                return tile->level();
        return -1;
    }
    // Tiles are tapped near a corner, clear of the marks on their picture.
    void tapOn(const plat::DisplayObject& dob, double fraction = 0.5) {
        // The bounds are taken in stage coordinates, as the tap is given in them. The fraction
        // applies to both axes: a tile at (10, 20) of size 200 by 100 tapped with 0.1 is hit at
        // (30, 30).
        const plat::Rect bounds = dob.getBounds(&hud.world.stage());
        hud.world.engine->tap({bounds.x + fraction * bounds.width, bounds.y + fraction * bounds.height});
    }

    // Log of the reports since the last clear(). Building a list adds to it, so tests about later
    // taps empty it first.
    std::vector<std::string> chosen;
};

// The log shows selection as a run of steps, not one decision. With an unfinished building at
// level 1 and default 3 the tiles report "L0", "B1" and "L3" in drawing order, and the last of
// them stays selected.
TEST_F(ListBuildingLevelTest, TheListSelectsTheDefaultLevelUnlessALaterDrawnTileAsksForIt) {
    const struct Case {
        const char* name;
        int iDefault;
        std::vector<std::pair<int, Placed>> placed;
        int levelSelected;
        std::vector<std::string> chosen;
    } cases[] = {
        {"nothing placed, default 0", 0, {}, 0, {"L0"}},
        {"default level 2 after the first tile", 2, {}, 2, {"L0", "L2"}},
        {"an unfinished building wins", 0, {{1, Placed::Unfinished}}, 1, {"L0", "B1"}},
        {"the tile drawn last that asks wins", 3, {{1, Placed::Unfinished}}, 3, {"L0", "B1", "L3"}},
        {"a finished building at the default level", 0, {{0, Placed::Finished}}, 0, {"B0"}},
        {"unfinished and finished at one level: the unfinished",
         0,
         {{2, Placed::Finished}, {2, Placed::Unfinished}},
         2,
         {"L0", "B2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kbuilding& kind = makeKind({{}, {}, {}, {}});
        for (const auto& [level, placed] : c.placed) place(kind, level, placed);
        chosen.clear();
        auto list = makeList(kind, c.iDefault);
        EXPECT_EQ(levelSelected(*list), c.levelSelected);
        EXPECT_EQ(chosen, c.chosen);
        // Compares the tile's building with the one placed last, and only when that one stands at
        // the selected level. This is why the last case places the finished copy first: the
        // unfinished one must be both last in the list and the one shown.
        if (!c.placed.empty() && c.placed.back().first == c.levelSelected) {
            Building* shown = row(*list, c.levelSelected).building();
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->fPhaseFinished(), c.placed.back().second == Placed::Finished);
        }
        // The tiles hand out plain pointers to buildings, so the list is disposed of before the
        // buildings go.
        list->removeFromParent(true);
        buildings.clear();
    }
}

// The list is only 300 high, so level 6 of eight starts out of view. Selection has to reach past
// the drawn tiles and then scroll, or levelSelected would give -1.
TEST_F(ListBuildingLevelTest, ANewKindStartsItsSelectionAfreshAndAShortListScrollsToTheChosenTile) {
    Kbuilding& first = makeKind({{}, {}});
    Kbuilding& second = makeKind({{}, {}, {}, {}, {}, {}, {}, {}});
    place(second, 6, Placed::Unfinished);
    auto list = makeList(first, 1, 300);
    EXPECT_EQ(chosen.back(), "L1");
    chosen.clear();
    // The first kind left level 1 selected. Passing default 0 with an unfinished building at level
    // 6 shows that neither the old choice nor the default holds against the building.
    list->updateKbuildable(second, 0);
    EXPECT_EQ(chosen.back(), "B6") << "the unfinished building below the fold is still found";
    EXPECT_EQ(levelSelected(*list), 6);
}

TEST_F(ListBuildingLevelTest, ALockedTileTakesNoTapAndItsLockSaysWhy) {
    Kbuilding& kind = makeKind({{}, {}, {.fBlueprintLocked = true, .fSecret = true}});
    auto list = makeList(kind);
    chosen.clear();
    hud.world.advance(0.5);

    ItemRendererBuildLevel& locked = row(*list, 2);
    ASSERT_NE(locked.markBlueprint(), nullptr);
    ASSERT_NE(locked.markLock(), nullptr);
    // The tap lands on the tile itself, away from the lock. Both the log and the selection must
    // stay as they were, with level 0 still chosen from the list's making.
    tapOn(*locked.tile(), 0.1);
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(levelSelected(*list), 0);

    tapOn(*row(*list, 1).tile(), 0.1);
    EXPECT_EQ(chosen, std::vector<std::string>{"L1"});
    EXPECT_EQ(row(*list, 1).markLock(), nullptr);

    // The number of open callouts is static, not held by this list, so the test confirms it starts
    // at 0 and closes its callout at the end.
    ASSERT_EQ(CalloutH::cOpen(), 0u);
    tapOn(*locked.markLock());
    EXPECT_EQ(CalloutH::cOpen(), 1u);
    CalloutH::destroyCallouts();
}

TEST_F(ListBuildingLevelTest, AFreshUnlockBurnsAwayOnceAndIsMarkedSeen) {
    Kbuilding& kind = makeKind({{}, {.fUnlockSeen = false}});
    auto list = makeList(kind);
    ItemRendererBuildLevel& fresh = row(*list, 1);
    ASSERT_NE(fresh.markLock(), nullptr);
    // The seen flag is set as soon as the list is made, not when the lock has burnt away, so a
    // list closed halfway does not play the effect again.
    EXPECT_TRUE(kind.getBuildPhaseAt(1)->fBuildingUnlockedSeen);
    EXPECT_TRUE(fresh.tile()->isHitTestable()) << "an opened level takes taps at once";
    // The loop ends at disposal and is capped at 60 steps of 0.5, that is 30 seconds of stage
    // time, so an effect that never ends fails the test instead of hanging it.
    for (int i = 0; i < 60 && !fresh.markLock()->isDisposed(); ++i) hud.world.advance(0.5);
    EXPECT_TRUE(fresh.markLock()->isDisposed()) << "burnt away";

    // The update makes the tiles anew, so the row is looked up again and the earlier reference is
    // no longer used.
    list->updateKbuildable(kind);
    EXPECT_EQ(row(*list, 1).markLock(), nullptr);
}

TEST_F(ListBuildingLevelTest, EachCountStandsAboveItsOwnTileClearOfTheTileBefore) {
    // A limit of 10 makes the kind stackable, which shows a count on each of the three tiles, also
    // on levels 0 and 2 where nothing stands.
    Kbuilding& kind = makeKind({{}, {}, {}}, {.maxCanBuild = 10});
    place(kind, 1, Placed::Collected);
    auto list = makeList(kind);
    hud.world.advance(0.1);
    const plat::Stage& stage = hud.world.stage();
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        const ItemRendererBuildLevel& shown = row(*list, level);
        ASSERT_TRUE(shown.labelCount()->visible());
        const plat::Rect count = shown.labelCount()->getBounds(&stage);
        const plat::Rect tile = shown.tile()->getBounds(&stage);
        // y grows downwards, so the count's bottom edge may reach the tile's top edge but not pass
        // it. The 1e-6 allows for rounding in the bounds.
        EXPECT_LE(count.bottom(), tile.y + 1e-6) << "the count sits on its tile";
        EXPECT_GE(count.x, tile.x - 1e-6);
        EXPECT_LE(count.right(), tile.right() + 1e-6);
        if (level == 0) continue;
        const plat::Rect before = row(*list, level - 1).tile()->getBounds(&stage);
        EXPECT_GT(count.y, before.bottom()) << "the count touches the tile before";
    }
}

// Single kinds get a check and, while benefits wait, a badge. Stackable kinds get a count instead,
// so one collected and one unfinished copy with limit 10 read "x1 / 10".
TEST_F(ListBuildingLevelTest, TilesCountFinishedCopiesAndMarkWhatWaits) {
    const struct Case {
        const char* name;
        int maxCanBuild;
        std::vector<Placed> placed;  // at level 0
        std::string count;           // "" for no count label
        bool fCheck;
        bool fBadge;
    } cases[] = {
        {"single kind, finished, benefits waiting", 1, {Placed::Finished}, "", true, true},
        {"single kind, collected", 1, {Placed::Collected}, "", true, false},
        {"single kind, under construction", 1, {Placed::Unfinished}, "", false, false},
        {"stackable with a limit", 10, {Placed::Collected, Placed::Collected}, "x2 / 10", false, false},
        {"stackable without a shown limit", 30000, {Placed::Collected}, "x1", false, false},
        {"an unfinished copy does not count", 10, {Placed::Collected, Placed::Unfinished}, "x1 / 10", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kbuilding& kind = makeKind({{}, {}}, {.maxCanBuild = c.maxCanBuild});
        for (Placed placed : c.placed) place(kind, 0, placed);
        auto list = makeList(kind);
        ItemRendererBuildLevel& tile = row(*list, 0);
        // A hidden label is read as an empty string, so one comparison covers both its visibility
        // and its text.
        EXPECT_EQ(tile.labelCount()->visible() ? tile.labelCount()->text() : "", c.count);
        EXPECT_EQ(tile.check() != nullptr, c.fCheck);
        EXPECT_EQ(tile.badge() != nullptr, c.fBadge);
        EXPECT_EQ(row(*list, 1).check(), nullptr) << "nothing stands at level 1";
        list->removeFromParent(true);
        buildings.clear();
    }
}

}  // namespace
