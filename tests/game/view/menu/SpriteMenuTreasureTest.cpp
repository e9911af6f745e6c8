/*
 * Tests the treasure menu's three tabs: chests with their filter, maps with their picker mode, and
 * artifacts on shelves. The helpers change tabs or filters through the real controls, advance the
 * world a little, and then read the list's data or its rendered rows. Chest, map and artifact
 * state lives in Player and the shared kinds, outside the menu, so tests set it up there and check
 * whether the lists sort a copy or the original. Picture loading is replaced by named images,
 * which lets a test tell by name what a place shows.
 */
#include "view/menu/SpriteMenuTreasure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "TreasureMenuFixture.h"
#include "assets/AssetBlockFamily.h"
#include "assets/KlabelTabbar.h"
#include "data/artifacts/Kartifact.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "platform/ui/PickerList.h"
#include "platform/ui/TabBar.h"
#include "view/PickerListVH.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "view/dialog/DlgUnlockArtifact.h"
#include "view/menu/ArtifactPictures.h"
#include "view/menu/ItemRendererArtifact.h"
#include "view/menu/ItemRendererListMap.h"
#include "view/menu/ItemRendererListTreasure.h"
#include "view/menu/ListArtifacts.h"
#include "view/menu/ListMaps.h"
#include "view/menu/ListTreasure.h"

namespace {

class SpriteMenuTreasureTest : public TreasureMenuTest {
protected:
    void SetUp() override {
        TreasureMenuTest::SetUp();
        // The pictures arrive at once, named by their number and whether dark.
        ArtifactPictures::imageSource = [](int iasset, bool fBlack, ArtifactPictures::Deliver deliver) {
            // The image has no texture and serves just to carry a name: picture 5 in its dark form
            // would be called "5 dark", the plain one "5".
            auto image = std::make_shared<plat::Image>(nullptr);
            image->setName(std::to_string(iasset) + (fBlack ? " dark" : ""));
            deliver(image);
        };
    }
    void TearDown() override {
        ArtifactPictures::imageSource = {};
        // Tests mark artifacts as collected on the shared kind objects, so the marks are wiped
        // before the next test runs.
        Kartifact::resetAll();
        TreasureMenuTest::TearDown();
    }
    // The name of the picture a place on a shelf holds, "" for none.
    static std::string pictureIn(const plat::Sprite& place) {
        // Requires exactly one child. A place where a new picture was laid over an old one
        // therefore also reads as empty and fails the comparison.
        return place.numChildren() == 1 ? place.getChildAt(0)->name() : "";
    }
    void tab(int index) {
        menu->tabbar()->setSelectedIndex(index);
        hud.world.advance(0.1);
    }
    ListTreasure& list() { return *menu->listTreasure(); }
    std::vector<const Treasure*> rows() {
        std::vector<const Treasure*> shown;
        for (const auto& item : list().listcollection()->items()) shown.push_back(static_cast<const ItemTreasure&>(*item).treasure);
        return shown;
    }
    std::vector<std::string> filterEntries() {
        std::vector<std::string> entries;
        for (const auto& entry : list().pickerFilter()->list()->dataProvider()->items())
            entries.push_back(static_cast<const ItemVH&>(*entry).text);
        return entries;
    }
    void filter(const std::string& name) {
        auto& picker = *list().pickerFilter()->list();
        const auto& entries = picker.dataProvider()->items();
        // The entry is chosen by its displayed text. A name that is not in the list leaves the
        // selection as it was, so a mistyped filter shows up in the checks that follow.
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (static_cast<const ItemVH&>(*entries[i]).text == name) picker.setSelectedIndex(static_cast<int>(i));
        hud.world.advance(0.1);
    }
    // The label object exists all the time and is attached to a parent just while the message is
    // showing.
    bool fEmptyShown() { return list().labelEmpty()->parent() != nullptr; }
    ItemRendererListMap& mapRow(std::size_t index) {
        ListMaps& maps = *menu->listMaps();
        maps.validate();
        const auto& rendered = maps.rowsInView();
        auto* row = index < rendered.size() ? dynamic_cast<ItemRendererListMap*>(rendered[index].get()) : nullptr;
        // A helper that returns a reference cannot use ASSERT, so a missing row is thrown as an
        // exception, which googletest reports as a failure of the test. The index counts rendered
        // rows in view, not all items.
        if (!row) throw std::logic_error("no map row " + std::to_string(index));
        return *row;
    }
    ItemRendererArtifact& shelfRow(ListArtifacts& shelves, std::size_t index) {
        shelves.validate();
        auto* row = dynamic_cast<ItemRendererArtifact*>(shelves.rowsInView().at(index).get());
        if (!row) throw std::logic_error("no shelf " + std::to_string(index));
        return *row;
    }
    void addMap(double meters) { Player::inst().addMapMeters(meters); }
};

TEST_F(SpriteMenuTreasureTest, ChestsAreListedByKindInTableOrderWhateverOrderTheyWereFound) {
    Treasure& majestic = give(Ktreasure::Platinum);
    Treasure& commonFirst = give(Ktreasure::Bronze);
    Treasure& grand = give(Ktreasure::Gold);
    // The second argument is the number of locks already opened. It shows up below as "Locks: 1 /
    // 3" and in the icon name "chest0_1", on row 1, where this chest lands after sorting.
    Treasure& commonSecond = give(Ktreasure::Bronze, 1);
    open();
    EXPECT_EQ(menu->tabbar()->selectedIndex(), 0);
    // Found as Platinum, Bronze, Gold, Bronze, the chests are shown as Bronze, Bronze, Gold,
    // Platinum, and the two of the same kind keep the order in which they were found.
    EXPECT_EQ(rows(), (std::vector<const Treasure*>{&commonFirst, &commonSecond, &grand, &majestic}));
    EXPECT_EQ(Player::inst().rgtreasure.front().get(), &majestic) << "the player's own list keeps its order";
    EXPECT_FALSE(fEmptyShown());

    list().validate();
    auto* row = dynamic_cast<ItemRendererListTreasure*>(list().rowsInView().at(1).get());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->labelName()->text(), "Common Chest");
    EXPECT_EQ(row->labelLocks()->text(), "Locks: 1 / 3");
    ASSERT_NE(row->dobIcon(), nullptr);
    EXPECT_EQ(row->dobIcon()->name(), "chest0_1");
}

TEST_F(SpriteMenuTreasureTest, TheFilterNarrowsToOneKindAndAKindWithoutChestsShowsTheMessage) {
    Treasure& rare = give(Ktreasure::Silver);
    give(Ktreasure::Bronze);
    open();
    EXPECT_EQ(filterEntries(), (std::vector<std::string>{"All", "Common", "Rare", "Grand", "Majestic"}));
    EXPECT_EQ(list().pickerFilter()->title()->text(), "Filter:");

    filter("Rare");
    EXPECT_EQ(list().ktreasureFilter(), &Ktreasure::Silver);
    EXPECT_EQ(rows(), (std::vector<const Treasure*>{&rare}));
    // No Majestic chest was given, so the list is empty even though the player owns two others.
    filter("Majestic");
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(fEmptyShown());
    EXPECT_EQ(list().labelEmpty()->text(), "You have no Treasure Chests right now...");
    filter("All");
    EXPECT_EQ(rows().size(), 2u);
    EXPECT_FALSE(fEmptyShown());
}

TEST_F(SpriteMenuTreasureTest, AFilterChangeWhileTheChestPicturesLoadIsIgnored) {
    give(Ktreasure::Silver);
    give(Ktreasure::Bronze);
    // Holds back the chest pictures, so the list is still loading and has no rows when the filter
    // is changed.
    holdChests = true;
    open();
    EXPECT_TRUE(list().fLoading());
    EXPECT_TRUE(rows().empty());
    filter("Majestic");
    // Had the filter taken effect, no row would appear, since neither chest is Majestic; two rows
    // show that the unfiltered fill went through.
    releaseChests();
    EXPECT_FALSE(list().fLoading());
    EXPECT_EQ(rows().size(), 2u) << "the fill that was loading stands";
}

TEST_F(SpriteMenuTreasureTest, WithTheTreasureMapAbilityLockedTheMenuOpensOnTheArtifacts) {
    Kability::TreasureMap.lock();
    give(Ktreasure::Bronze);
    open();
    EXPECT_EQ(menu->tabbar()->selectedIndex(), 2);
    ASSERT_NE(menu->listArtifacts(), nullptr);
    EXPECT_TRUE(menu->listArtifacts()->stage());
    // Being null also proves that the menu did not open on the chests first and then move on.
    EXPECT_EQ(menu->listTreasure(), nullptr) << "the chest list is built on first use";
    EXPECT_FALSE(menu->rgimageLock().empty()) << "the chest and map tabs carry locks";
}

TEST_F(SpriteMenuTreasureTest, MapsAreListedNearestFirstAndOutsideAPickARowDoesNothing) {
    addMap(900);
    addMap(120);
    addMap(4500);
    open();
    tab(1);
    ASSERT_NE(menu->listMaps(), nullptr);
    // This refers to the player's own list, not a copy, so the order checked here is that of the
    // player's data. The chest list, by contrast, leaves the player's order alone.
    const auto& rgmap = Player::inst().rgmap;
    EXPECT_EQ(rgmap[0]->metersAway(), 120);
    EXPECT_EQ(rgmap[2]->metersAway(), 4500) << "the player's maps are sorted in place";
    auto& nearest = mapRow(0);
    EXPECT_EQ(nearest.labelDistance()->text(), "120 M");
    EXPECT_EQ(mapRow(2).labelDistance()->text(), "4,500 M");
    ASSERT_NE(nearest.dobIcon(), nullptr);
    EXPECT_EQ(nearest.dobIcon()->name(), "city" + std::to_string(AssetBlockCity::iassetMap));
    EXPECT_FALSE(nearest.buttonChoose()->visible());
    EXPECT_EQ(nearest.button(), nullptr) << "a map row is no button";
}

TEST_F(SpriteMenuTreasureTest, TheMapPickerHandsOnTheChosenMapOnceAndCloses) {
    addMap(900);
    addMap(120);
    open();
    std::vector<MapTreasure*> chosen;
    // Switches the menu to the maps tab and turns on the rows' choose buttons until a map is
    // chosen or the tab is left.
    menu->selectMapsMenu([&](MapTreasure& map) { chosen.push_back(&map); });
    hud.world.advance(0.1);
    EXPECT_EQ(menu->tabbar()->selectedIndex(), 1);
    // After sorting, row 1 is the map at 900 metres, the one added first, so handing on the wrong
    // position would be noticed.
    auto& far = mapRow(1);
    ASSERT_TRUE(far.buttonChoose()->visible());
    press(*far.buttonChoose());
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], Player::inst().rgmap[1].get());
    EXPECT_EQ(chosen[0]->metersAway(), 900);
    // The callback is static and would outlive this menu, so it must be empty once the choice has
    // been made.
    EXPECT_FALSE(SpriteMenuTreasure::callbackChooseMap);
    EXPECT_FALSE(fMenuShown());

    open();
    tab(1);
    EXPECT_FALSE(mapRow(0).buttonChoose()->visible()) << "the next showing is no pick";
}

TEST_F(SpriteMenuTreasureTest, LeavingTheMapsTabDuringAPickCancelsItWithoutACall) {
    addMap(300);
    open();
    int cChosen = 0;
    menu->selectMapsMenu([&](MapTreasure&) { ++cChosen; });
    hud.world.advance(0.1);
    ASSERT_TRUE(mapRow(0).buttonChoose()->visible());
    // Leaving the tab drops the callback, and coming back does not resume the pick: the choose
    // button stays hidden and nothing was called.
    tab(0);
    EXPECT_FALSE(SpriteMenuTreasure::callbackChooseMap);
    tab(1);
    EXPECT_FALSE(mapRow(0).buttonChoose()->visible());
    EXPECT_EQ(cChosen, 0);
}

TEST_F(SpriteMenuTreasureTest, TheShelvesHoldThreeArtifactsEachAndTheLastStandsOnTheFloor) {
    open();
    tab(2);
    ListArtifacts& shelves = *menu->listArtifacts();
    const auto& items = shelves.listcollection()->items();
    const std::size_t cArtifact = Kartifact::rgMenu().size();
    // Adding 2 before dividing by 3 rounds up: 6 artifacts need 2 shelves, 7 need 3.
    ASSERT_EQ(items.size(), (cArtifact + 2) / 3);
    std::size_t cPlaced = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& shelf = static_cast<const ItemArtifacts&>(*items[i]);
        EXPECT_EQ(shelf.fBottom, i + 1 == items.size()) << "shelf " << i;
        // The last shelf takes what is left; with 7 artifacts the shelves would hold 3, 3 and 1.
        EXPECT_EQ(shelf.rgkartifact.size(), std::min<std::size_t>(3, cArtifact - cPlaced)) << "shelf " << i;
        cPlaced += shelf.rgkartifact.size();
    }
    EXPECT_EQ(cPlaced, cArtifact);

    auto* first = &shelfRow(shelves, 0);
    ASSERT_EQ(first->rgartifact().size(), 3u);
    const double width = shelves.viewWidth();
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& artifact = *first->rgartifact()[i];
        const Kartifact& kartifact = *Kartifact::rgMenu()[i];
        EXPECT_EQ(artifact.name(), "artifact_" + kartifact.id());
        // Places are a quarter of the list's width apart, so the three stand at 0, 0.25 and 0.5 of
        // the width from the first.
        EXPECT_NEAR(artifact.x() - first->rgartifact()[0]->x(), i / 4.0 * width, 1e-6) << "artifact " << i;
        EXPECT_EQ(pictureIn(artifact), std::to_string(kartifact.iasset()) + " dark") << "not collected: its silhouette";
    }
    EXPECT_EQ(pictureIn(*first->shelf()), "0") << "a middle board";

    // Just the second artifact is marked, so after reopening its picture must lose the "dark"
    // while its neighbour keeps it.
    Kartifact::rgMenu()[1]->setCollected();
    menu->close();
    open();
    tab(2);
    first = &shelfRow(shelves, 0);
    EXPECT_EQ(pictureIn(*first->rgartifact()[1]), std::to_string(Kartifact::rgMenu()[1]->iasset()))
        << "collected since the last showing";
    EXPECT_EQ(pictureIn(*first->rgartifact()[0]), std::to_string(Kartifact::rgMenu()[0]->iasset()) + " dark");
}

}  // namespace

namespace {

// "You found an Artifact!" waits for the player's first artifact, then greets it once.
TEST_F(SpriteMenuTreasureTest, TheShelvesExplainArtifactsOnceTheFirstIsOwned) {
    const std::string explanation = LS("tutorial.artifact");
    // Counts how often the explanation has been told so far, so each step can check the running
    // total.
    const auto cTold = [&] { return std::count(told->messages.begin(), told->messages.end(), explanation); };
    open();
    tab(2);
    tab(0);
    EXPECT_EQ(cTold(), 0) << "none owned: nothing found to greet";
    // The earlier look at the shelves without an artifact must not have used up the message, so it
    // is still due at the next visit.
    Kartifact::rgMenu()[0]->setCollected(true);
    tab(2);
    EXPECT_EQ(cTold(), 1) << "the first look with one owned";
    tab(0);
    tab(2);
    EXPECT_EQ(cTold(), 1) << "once";
}

// A tap on a shelf's artifact opens its dialog, not as a new find.
TEST_F(SpriteMenuTreasureTest, ATapOnAShelfArtifactShowsIt) {
    open();
    tab(2);
    ListArtifacts& shelves = *menu->listArtifacts();
    const auto& artifact = *shelfRow(shelves, 0).rgartifact()[0];
    // The tap goes to the middle of the artifact's bounds and through the engine's own touch
    // handling, so unlike a dispatched event it also proves that the artifact can be hit.
    const plat::Rect b = artifact.getBounds(nullptr);
    hud.world.engine->tap({b.x + b.width / 2, b.y + b.height / 2});
    std::shared_ptr<DlgUnlockArtifact> dialog;
    // The dialog need not be there at once: the loop advances up to 50 steps of 0.1, 5 seconds in
    // all, and stops as soon as the dialog is found among the stage's children.
    for (int i = 0; i < 50 && !dialog; ++i) {
        hud.world.advance(0.1);
        auto& root = hud.world.engine->stage();
        for (int k = 0; k < root.numChildren() && !dialog; ++k)
            dialog = std::dynamic_pointer_cast<DlgUnlockArtifact>(root.getChildAt(k));
    }
    ASSERT_TRUE(dialog);
    EXPECT_EQ(&dialog->kartifact(), Kartifact::rgMenu()[0]);
    EXPECT_FALSE(dialog->fNew());
    EXPECT_TRUE(dialog->silhouette()) << "not collected: black";
}

}  // namespace
