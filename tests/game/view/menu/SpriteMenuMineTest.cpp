/*
 * Checks the mines menu: which mines it lists, how the resource filter narrows them, what a row
 * draws and where a tap leads. Filling the list is asynchronous, because a picture is requested
 * for the mines and rows appear only when the pictures are there. The fixture replaces the picture
 * source with one that answers at once or, on request, queues its answers so a test can pick the
 * moment. A recording screen manager notes the mine a tap asks for, so no scene has to be built.
 */
#include "view/menu/SpriteMenuMine.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "view/WidgetWorld.h"
#include "support/ShippedLanguage.h"
#include "assets/AssetStore.h"
#include "data/Kresource.h"
#include "data/mine/Kmine.h"
#include "data/mine/Mine.h"
#include "helpers/Tutorial.h"
#include "platform/display/Button.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/ui/List.h"
#include "platform/ui/PickerList.h"
#include "view/PickerListVH.h"
#include "view/ScreenContext.h"
#include "view/ScreenMan.h"
#include "view/SpriteUI.h"
#include "view/bottombar/Koptionbottom.h"
#include "view/TutorialArrow.h"
#include "view/menu/ItemRendererListMine.h"
#include "view/menu/ItemRendererVH.h"
#include "view/menu/ListMine.h"

namespace {

// Remembers the mine the menu sent the player to instead of building its scene.
class RecordingScreenMan : public ScreenMan {
public:
    using ScreenMan::ScreenMan;
    void switchToMine(Mine& mine) override { mineShown = &mine; }
    // Stays null until a switch is requested, which lets a test also prove that this manager was
    // not used. The mine is not owned.
    Mine* mineShown = nullptr;
};

class SpriteMenuMineTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The tests compare literal texts such as "Filter:" and the resource names, so the
        // language has to be loaded before any widget is made.
        ASSERT_EQ(language.load(), "");
        ItemRendererVH::resetStandardSize();
        ScreenMan::current = std::make_unique<RecordingScreenMan>(hud.context);
        // The hook is static and captures the fixture, so TearDown has to clear it before the
        // fixture goes away.
        ListMine::pictureSource = [this](AssetBlock&, int level, ListMine::PictureCallback callback) {
            ++cPicturesAsked;
            auto picture = std::make_shared<plat::Quad>(120, 80);
            picture->setName("level" + std::to_string(level));
            // When holding, the callback is stored with its picture and the menu keeps waiting
            // until releasePictures runs.
            if (holdPictures) heldPictures.emplace_back(std::move(callback), std::move(picture));
            else callback(std::move(picture));
        };
    }
    // The menu goes first, because its list items keep plain pointers to the mines that are
    // destroyed right after it. The static hook, screen manager and arrow are cleared before the
    // base class takes the world down.
    void TearDown() override {
        if (menu) menu->removeFromParent(true);
        menu.reset();
        mines.clear();
        ListMine::pictureSource = {};
        ScreenMan::current.reset();
        TutorialArrow::resetForTests();
        ItemRendererVH::resetStandardSize();
        WidgetTest::TearDown();
    }
    // Constructing the mine is enough for the menu to list it; nothing here adds it to a player's
    // list. Holding it by unique_ptr keeps the returned reference valid when the vector grows.
    Mine& found(Kmine& kmine, double cresources) {
        mines.push_back(std::make_unique<Mine>(kmine, cresources));
        return *mines.back();
    }
    // Only the first call builds the menu. Later calls reinitialise the same object, which is how
    // a filter can survive from one opening to the next.
    void open() {
        if (!menu) menu = std::make_shared<SpriteMenuMine>(assetman, hud.context);
        else menu->reinit();
        stage().addChild(menu);
        hud.world.advance(0.1);
    }
    ListMine& list() { return *menu->listMine(); }
    // Reads the list's data and not its drawn rows, so mines scrolled out of view are included and
    // the order is that of the data.
    std::vector<const Mine*> rows() {
        std::vector<const Mine*> shown;
        for (const auto& item : list().listcollection()->items()) shown.push_back(static_cast<const ItemMine&>(*item).mine);
        return shown;
    }
    bool fEmptyShown() { return list().labelEmpty()->parent() != nullptr; }
    // Picks the entry by its displayed text, as a player would. A name that matches no entry
    // leaves the selection alone, so a misspelt one shows up only in the later checks.
    void filter(const std::string& name) {
        auto& picker = *list().pickerFilter()->list();
        const auto& entries = picker.dataProvider()->items();
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (static_cast<const ItemVH&>(*entries[i]).text == name) picker.setSelectedIndex(static_cast<int>(i));
        hud.world.advance(0.1);
    }
    // The index counts the rows currently in view, not the items of the collection. Past the end,
    // or for another kind of row, the result is null, so callers assert before using it.
    ItemRendererListMine* row(std::size_t index) {
        list().validate();
        const auto& rendered = list().rowsInView();
        return index < rendered.size() ? dynamic_cast<ItemRendererListMine*>(rendered[index].get()) : nullptr;
    }
    void releasePictures() {
        while (!heldPictures.empty()) {
            // Callback and picture are moved out and the entry popped before the call, so the
            // queue is already consistent if the callback asks for another picture.
            auto [callback, picture] = std::move(heldPictures.front());
            heldPictures.pop_front();
            callback(std::move(picture));
        }
    }

    ShippedLanguage language;
    AssetStore assetman;
    std::shared_ptr<SpriteMenuMine> menu;
    std::vector<std::unique_ptr<Mine>> mines;
    int cPicturesAsked = 0;
    bool holdPictures = false;
    std::deque<std::pair<ListMine::PictureCallback, std::shared_ptr<plat::Quad>>> heldPictures;
};

TEST_F(SpriteMenuMineTest, WithoutMinesOnlyTheMessageShowsUnderAFilterOfTheMinedResources) {
    open();
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(fEmptyShown());
    EXPECT_EQ(list().labelEmpty()->text(), "You have no Mines.\nUse a Ship to discover more!");
    const auto& picker = *list().pickerFilter()->list();
    std::vector<std::string> entries;
    for (const auto& entry : picker.dataProvider()->items()) entries.push_back(static_cast<const ItemVH&>(*entry).text);
    EXPECT_EQ(entries, (std::vector<std::string>{"All", "Stone", "Clay", "Iron", "Marble", "Coal", "Gold"}));
    EXPECT_EQ(picker.selectedIndex(), 0);
    EXPECT_EQ(list().pickerFilter()->title()->text(), "Filter:");
}

// The filter's drop-down, under its button, does not show the button's "All" a second time.
TEST_F(SpriteMenuMineTest, TheFilterListsUnderItsButtonOnlyTheOtherChoices) {
    open();
    auto& picker = *list().pickerFilter()->list();
    picker.open();
    ASSERT_TRUE(picker.isOpen());
    std::vector<std::string> listed;
    // Reads the drop-down's own collection; the picker's collection still begins with "All".
    for (const auto& entry : picker.dropDown()->dataProvider()->items()) listed.push_back(static_cast<const ItemVH&>(*entry).text);
    EXPECT_EQ(listed, (std::vector<std::string>{"Stone", "Clay", "Iron", "Marble", "Coal", "Gold"}));
    picker.close();
}

TEST_F(SpriteMenuMineTest, TheFilterNarrowsToOneResourceAndAllBringsEveryMineBackInThePlayersOrder) {
    // The coal mine stands between the two iron ones, so filtering by iron has to skip over it and
    // still keep the order of the other two.
    Mine& ironFirst = found(Kmine::IronMine, 500);
    Mine& coal = found(Kmine::CoalMine, 400);
    Mine& ironSecond = found(Kmine::IronMine, 300);
    open();
    EXPECT_EQ(rows(), (std::vector<const Mine*>{&ironFirst, &coal, &ironSecond}));
    EXPECT_FALSE(fEmptyShown());

    filter("Gold");
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(fEmptyShown()) << "no gold mine, though others are owned";
    filter("Iron");
    EXPECT_EQ(rows(), (std::vector<const Mine*>{&ironFirst, &ironSecond}));
    EXPECT_FALSE(fEmptyShown());

    menu->close();
    open();
    EXPECT_EQ(list().kresourceSelected(), &Kresource::Iron) << "the filter stays between openings";
    EXPECT_EQ(rows(), (std::vector<const Mine*>{&ironFirst, &ironSecond}));
    filter("All");
    EXPECT_EQ(rows().size(), 3u);
}

TEST_F(SpriteMenuMineTest, RowsComeOnlyOnceEveryPictureHasArrivedAndALaterFillDropsTheEarlierOne) {
    found(Kmine::IronMine, 500);
    Mine& coal = found(Kmine::CoalMine, 400);
    // Has to be set before the menu opens, since the source otherwise answers within the request
    // itself.
    holdPictures = true;
    open();
    ASSERT_EQ(heldPictures.size(), 2u);
    EXPECT_TRUE(rows().empty());
    EXPECT_FALSE(fEmptyShown()) << "waiting for pictures is not having no mines";

    // Changing the filter starts a second fill while both pictures of the first are still queued.
    // They are released oldest first, so the outdated answers reach the menu before any newer one;
    // if they counted, the iron mine would appear or coal would be listed twice.
    filter("Coal");
    releasePictures();
    EXPECT_EQ(rows(), (std::vector<const Mine*>{&coal})) << "the pictures of the first fill add nothing";
}

TEST_F(SpriteMenuMineTest, AMineRowShowsWhatIsLeftOfItsTotalWithABarSizedWhenDrawn) {
    Mine& mine = found(Kmine::IronMine, 200);
    mine.setCurrentResources(150);
    open();
    ItemRendererListMine* shown = row(0);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->labelName()->text(), Kmine::IronMine.nameDisplay());
    EXPECT_EQ(shown->labelValue()->text(), "150/\n200");
    const double dxBackground = shown->imageBg()->getBounds(shown->sprite().get()).width;
    // A full bar takes 0.76 of the background's width, and 150 of 200 leaves 0.75 of that: a
    // background 100 wide gives a bar of 57.
    EXPECT_NEAR(shown->barDepletion()->width(), 0.76 * dxBackground * 0.75, 1e-6);
    EXPECT_EQ(shown->barDepletion()->color(), Kresource::Iron.getColor());

    const double barBefore = shown->barDepletion()->width();
    // Harvesting takes 150 down to 100. The label follows at once, whereas the bar keeps its width
    // and would need a new drawing to shrink to half of its full length.
    mine.harvest(50);
    EXPECT_EQ(shown->labelValue()->text(), "100/\n200");
    EXPECT_NEAR(shown->barDepletion()->width(), barBefore, 1e-9) << "the bar shows the state at the drawing";
}

TEST_F(SpriteMenuMineTest, TappingARowGoesToItsMineAndClosesTheMenu) {
    found(Kmine::IronMine, 500);
    Mine& coal = found(Kmine::CoalMine, 400);
    open();
    // Rows follow the order in which the mines were found, so index 1 is the coal mine.
    ItemRendererListMine* shown = row(1);
    ASSERT_NE(shown, nullptr);
    shown->button()->dispatchEventWith(plat::events::kTriggered, true);
    EXPECT_EQ(static_cast<RecordingScreenMan&>(*ScreenMan::current).mineShown, &coal);
    EXPECT_EQ(menu->parent(), nullptr);
}

TEST_F(SpriteMenuMineTest, WhileTheTutorialRunsEachRowDrawnPointsTheMineStepAtItself) {
    found(Kmine::IronMine, 500);
    open();
    EXPECT_FALSE(TutorialArrow::shown()) << "no step without the tutorial";
    // The menu is closed and opened again because the arrow is set while rows are drawn. The test
    // chooses no tutorial step itself; the drawing alone brings up MineChoose.
    menu->close();
    Tutorial::fEnabled = true;
    open();
    ASSERT_TRUE(TutorialArrow::shown());
    EXPECT_EQ(TutorialArrow::shown()->tutstep, TutStep::MineChoose);
}

}  // namespace

TEST_F(SpriteMenuMineTest, AMenuMadeByAnEventsHudGoesToTheEventsScreenManager) {
    // As an event brings its own screen manager and HUD.
    auto eventContext = std::make_shared<ScreenContext>();
    eventContext->engine = hud.world.engine.get();
    eventContext->hud = std::make_shared<SpriteUI>(eventContext);
    eventContext->hud->setTopbar(std::make_shared<plat::Quad>(hud.world.stage().stageWidth(), 50));
    // This manager belongs to the event's context and is not installed as ScreenMan::current,
    // which remains the one from SetUp. The two separate records therefore tell which manager the
    // tapped row used.
    RecordingScreenMan eventScreens(eventContext);
    found(Kmine::IronMine, 500);
    Mine& coal = found(Kmine::CoalMine, 400);
    stage().addChild(eventContext->hud);
    eventContext->hud->onButtonBottomClick(Koptionbottom::Mines);
    // Storing the menu in the fixture's member lets row() work on it and leaves its removal to
    // TearDown.
    menu = std::dynamic_pointer_cast<SpriteMenuMine>(eventContext->hud->spriteMenuBottom());
    ASSERT_TRUE(menu);
    hud.world.advance(0.1);
    ItemRendererListMine* shown = row(1);
    ASSERT_NE(shown, nullptr);
    shown->button()->dispatchEventWith(plat::events::kTriggered, true);
    EXPECT_EQ(eventScreens.mineShown, &coal);
    EXPECT_EQ(static_cast<RecordingScreenMan&>(*ScreenMan::current).mineShown, nullptr) << "the base game's is left alone";
    EXPECT_EQ(menu->parent(), nullptr);
    // Takes the event's HUD off the shared stage before the local screen manager and context go
    // out of scope.
    eventContext->hud->removeFromParent(false);
}
