/*
 * Checks how the build menu sorts a category for a new game plus level, when it offers the level
 * selector and the sell button, and when it remakes its rows. The sorting tests call the static
 * sorter and compare it with the unsorted table, while the others put a list into a holder sprite
 * and work its stepper or send hub events. The chosen level is the static ListKbuildableCat::iNGP,
 * shared by tabs and lists, so the tests move the game to a level before they build a list.
 */
#include "view/menu/ListKbuildableCat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>

#include "BuildListWorld.h"
#include "data/building/Kbuildcat.h"
#include "helpers/Dispatcher.h"
#include "helpers/DispatcherHooks.h"
#include "platform/display/Button.h"
#include "platform/display/Sprite.h"
#include "view/effects/SpriteNumberFlipper.h"

namespace {

// One page to sort. The name is printed on failure and also ends the test's name, where GoogleTest
// accepts only letters, digits and underscores.
struct OrderCase {
    const char* name;
    const Kbuildcat* kbuildcat;
    int iNGP;
};
// Lets GoogleTest print the case by its name in place of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const OrderCase& c) { return os << c.name; }

class ListKbuildableCatOrderTest : public BuildListTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(ListKbuildableCatOrderTest, CopiesComeFirstTheOthersFollowAndTheResearchLabKeepsItsPlace) {
    const OrderCase& c = GetParam();
    // Level 2 is the highest that the cases ask for, so one call serves them all.
    reachNewGamePlus(2);
    const auto table = Kbuildable::rgkbuildableInCat(*c.kbuildcat, c.iNGP);
    const auto sorted = ListKbuildableCat::rgkbuildableSorted(*c.kbuildcat, c.iNGP);
    ASSERT_FALSE(sorted.empty());
    // Sorting may only reorder: a kind lost, added or doubled fails here before the order is
    // looked at.
    EXPECT_TRUE(std::is_permutation(sorted.begin(), sorted.end(), table.begin(), table.end()));

    Kbuildable* lab = Kbuilding::Blueprint;
    const auto labTable = std::find(table.begin(), table.end(), lab);
    // Categories without the lab skip this check. Where it is listed, its index must be the same
    // before and after sorting, whatever moves around it.
    if (labTable != table.end()) {
        EXPECT_EQ(std::find(sorted.begin(), sorted.end(), lab) - sorted.begin(), labTable - table.begin());
    }

    // Apart from the lab: those taking part in new game plus, then the others, each in table order.
    std::vector<Kbuildable*> rest, expected;
    std::copy_if(sorted.begin(), sorted.end(), std::back_inserter(rest), [&](Kbuildable* k) { return k != lab; });
    // Two passes over the table build the expected order. If the table reads A, lab, B, C and only
    // B and C take part in new game plus, this gives B, C, A, and with the lab back at index 1 the
    // sorted page is B, lab, C, A.
    for (bool fNGP : {true, false})
        for (Kbuildable* k : table)
            if (k != lab && k->fNGPEnabled() == fNGP) expected.push_back(k);
    EXPECT_EQ(rest, expected);
    // Only kinds taking part in new game plus are tied to a level. The others may appear on a page
    // of any level.
    for (Kbuildable* k : sorted)
        EXPECT_TRUE(!k->fNGPEnabled() || k->iPlusMenu() == c.iNGP) << k->getName() << " belongs to another level";
}

INSTANTIATE_TEST_SUITE_P(Pages, ListKbuildableCatOrderTest,
                         ::testing::Values(OrderCase{"basic0", &Kbuildcat::Basic, 0},
                                           OrderCase{"basic1", &Kbuildcat::Basic, 1},
                                           OrderCase{"refining2", &Kbuildcat::Refining, 2},
                                           OrderCase{"guilds1", &Kbuildcat::Guilds, 1},
                                           OrderCase{"special0", &Kbuildcat::Special, 0},
                                           OrderCase{"special2", &Kbuildcat::Special, 2}),
                         [](const ::testing::TestParamInfo<OrderCase>& param) { return std::string(param.param.name); });

// Looks at the ends of the page: a level 1 copy at the front and a kind without copies at the
// back. On the Special pages the lab comes first even ahead of the copies, because that is its
// place in the table.
TEST_F(BuildListTest, ALevelPageListsItsCopiesAheadOfTheKindsWithoutCopies) {
    reachNewGamePlus(1);
    const auto basic = ListKbuildableCat::rgkbuildableSorted(Kbuildcat::Basic, 1);
    ASSERT_FALSE(basic.empty());
    EXPECT_EQ(basic.front()->iPlusMenu(), 1);
    EXPECT_TRUE(basic.front()->fNGPEnabled());
    EXPECT_FALSE(basic.back()->fNGPEnabled());
    for (int level : {0, 1}) {
        const auto special = ListKbuildableCat::rgkbuildableSorted(Kbuildcat::Special, level);
        ASSERT_FALSE(special.empty());
        EXPECT_EQ(special.front(), Kbuilding::Blueprint) << "the Research Lab heads every Special page";
    }
}

// One state of the menu: the level the game has reached, the tab, the level picked on the stepper,
// and whether selector and sell button are then on display.
struct SelectorCase {
    const char* name;
    int iNewGamePlus;
    const Kbuildcat* kbuildcat;
    int chosen;  // the level moved to on the stepper; -1 leaves it
    bool fSelector;
    bool fSell;
};
std::ostream& operator<<(std::ostream& os, const SelectorCase& c) { return os << c.name; }

class ListKbuildableCatSelectorTest : public BuildListTest, public ::testing::WithParamInterface<SelectorCase> {};

TEST_P(ListKbuildableCatSelectorTest, TheSelectorShowsFromTheFirstLevelAndSellOnlyThreeLevelsBack) {
    const SelectorCase& c = GetParam();
    reachNewGamePlus(c.iNewGamePlus);
    // The list adds its selector to its own parent, not to itself, so it gets a holder that the
    // test can compare with.
    auto holder = std::make_shared<plat::Sprite>();
    stage().addChild(holder);
    auto list =
        std::make_shared<ListKbuildableCat>(assetman, hud.context, *c.kbuildcat, 600, 500, [](Kbuildable&) {});
    holder->addChild(list);
    if (c.chosen >= 0) {
        // The value is set and the change event sent by hand, which stands in for a player working
        // the stepper.
        list->flipper()->setValue(c.chosen);
        list->flipper()->dispatchEventWith(plat::events::kChange);
    }
    hud.world.advance(0.05);
    EXPECT_EQ(list->spriteSelector()->parent() == holder.get(), c.fSelector);
    EXPECT_EQ(list->buttonSell()->parent() != nullptr, c.fSell);
    if (c.fSelector) {
        EXPECT_LT(list->viewHeight(), 600) << "the rows make room for the selector";
        // The list may begin up to 40 units above the selector's lower edge, but no higher. With a
        // selector at y 0 and 100 high, it starts at 60 or below.
        EXPECT_GE(list->y(), list->spriteSelector()->y() + list->spriteSelector()->height() - 40.0 - 1e-6);
    } else {
        EXPECT_NEAR(list->viewHeight(), 600, 1e-6);
    }
    // With chosen at -1 the list is expected to open on the level the game has reached.
    const int level = c.chosen >= 0 ? c.chosen : c.iNewGamePlus;
    EXPECT_EQ(ListKbuildableCat::iNGP, level);
    EXPECT_EQ(list->rgkbuildable(), ListKbuildableCat::rgkbuildableSorted(*c.kbuildcat, level));
}

// The sell button depends on the distance from the reached level: at level 5, picking 3 is two
// back and gives none, while 2 and 0 are three or more back and give one. The Refining tab has no
// selector even at level 5.
INSTANTIATE_TEST_SUITE_P(
    Levels, ListKbuildableCatSelectorTest,
    ::testing::Values(SelectorCase{"baseGame", 0, &Kbuildcat::Basic, -1, false, false},
                      SelectorCase{"refiningTab", 5, &Kbuildcat::Refining, -1, false, false},
                      SelectorCase{"currentLevel", 5, &Kbuildcat::Basic, -1, true, false},
                      SelectorCase{"twoBack", 5, &Kbuildcat::Guilds, 3, true, false},
                      SelectorCase{"threeBack", 5, &Kbuildcat::Basic, 2, true, true},
                      SelectorCase{"firstLevel", 5, &Kbuildcat::Special, 0, true, true}),
    [](const ::testing::TestParamInfo<SelectorCase>& param) { return std::string(param.param.name); });

// The choice is static, so level 1 picked on the Basic tab also governs Guilds. A new game plus
// overrides it and moves the choice to the new level.
TEST_F(BuildListTest, TheChosenLevelStaysAcrossTabsUntilTheNextNewGamePlus) {
    reachNewGamePlus(4);
    auto holder = std::make_shared<plat::Sprite>();
    stage().addChild(holder);
    auto list =
        std::make_shared<ListKbuildableCat>(assetman, hud.context, Kbuildcat::Basic, 600, 500, [](Kbuildable&) {});
    holder->addChild(list);
    EXPECT_NEAR(list->flipper()->valueMax(), 4, 1e-9);
    list->flipper()->setValue(1);
    list->flipper()->dispatchEventWith(plat::events::kChange);
    list->updateKbuildcat(Kbuildcat::Guilds);
    EXPECT_EQ(ListKbuildableCat::iNGP, 1);
    EXPECT_EQ(list->rgkbuildable(), ListKbuildableCat::rgkbuildableSorted(Kbuildcat::Guilds, 1));
    EXPECT_EQ(list->listcollection()->length(), list->rgkbuildable().size());

    // Both the kinds and the game's level are at 5 before the event goes out, so listeners find
    // the new state when they hear it.
    Kbuildable::updateNewGamePlus(5);
    NewGamePlus::iNewGamePlus = 5;
    Dispatcher::dispatch(hub::ngp);
    EXPECT_EQ(ListKbuildableCat::iNGP, 5);
    // The flipper is fetched again, since the list has replaced its selector and the earlier one
    // still ended at 4.
    EXPECT_NEAR(list->flipper()->valueMax(), 5, 1e-9) << "a new selector for the new level";
}

// The menu stays open while a building finishes: its rows are made again for what that unlocks,
// and a list put away does that work only when it is shown again.
TEST_F(BuildListTest, ABuildingFinishedWhileTheListIsShownRemakesItsRows) {
    // The finish waits for the achievement list, as in the running game once it has loaded.
    struct CheevosLoaded {
        // The hooks are copied before the constructor changes one of them, and the destructor puts
        // the copy back, also when an ASSERT leaves the test early. Being declared ahead of the
        // holder and the list, this object is destroyed after them.
        DispatcherHooks saved = Dispatcher::hooks();
        CheevosLoaded() {
            DispatcherHooks hooks = saved;
            hooks.fCheevoLoaded = [] { return true; };
            Dispatcher::setHooks(hooks);
        }
        ~CheevosLoaded() { Dispatcher::setHooks(saved); }
    } loaded;
    auto holder = std::make_shared<plat::Sprite>();
    stage().addChild(holder);
    auto list =
        std::make_shared<ListKbuildableCat>(assetman, hud.context, Kbuildcat::Basic, 600, 500, [](Kbuildable&) {});
    holder->addChild(list);
    ASSERT_GT(list->listcollection()->length(), 0u);
    // The first item is remembered to compare identity, not content: remaking the rows yields a
    // different item even for the same kind.
    const auto before = list->listcollection()->at(0);
    Dispatcher::dispatch(hub::buildComplete);
    EXPECT_NE(list->listcollection()->at(0), before) << "made again for the finished building";

    // Taking the holder off the stage hides the list while it keeps its parent, so the check is
    // about being on the stage, not about having a parent.
    holder->removeFromParent();
    const auto hidden = list->listcollection()->at(0);
    Dispatcher::dispatch(hub::buildComplete);
    EXPECT_EQ(list->listcollection()->at(0), hidden) << "nothing made while it is not shown";
}

}  // namespace
