// The Halloween event's screens as the base edition runs them: its screen manager sends the player
// home and to a monster's fight, drops a change asked for while a scene still loads and the fight
// on show, rebuilds the home when asked again, tells on the home when the event ends, pauses a
// fight under a menu and leads through the Demonic Portal to the Demon; its HUD stands with the
// level bar, the six options and the home button, a locked option tells how to unlock it, and
// "Special" opens the bosses' menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "view/OpenDialogs.h"
#include "view/SceneLayerFixture.h"
#include "assets/AssetScale.h"
#include "helpers/SaveHelper.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Inspection.h"
#include "platform/display/LayoutCheck.h"
#include "special/Kspecialevent.h"
#include "special/halloween/SpecialDataHalloween.h"
#include "special/halloween/SpecialPlayerHalloween.h"
#include "view/bottombar/ButtonBottom.h"
#include "view/bottombar/SpriteBottomBar.h"
#include "view/helpers/DisplayH.h"
#include "view/helpers/StageHelper.h"
#include "view/menu/ItemRendererVH.h"
#include "platform/display/TextureSource.h"
#include "platform/display/Quad.h"
#include "HalloweenHudWorld.h"
#include "MonsterViewWorld.h"
#include "special/halloween/Kmonster.h"
#include "view/special/halloween/DlgCompleteGame.h"
#include "view/special/halloween/MonsterViewHooks.h"
#include "data/Player.h"
#include "data/building/Building.h"
#include "data/building/Kbuilding.h"
#include "helpers/TimeLeft.h"
#include "app/Ktimespecial.h"
#include "platform/display/TextField.h"
#include "special/halloween/KmonsterSolo.h"
#include "view/backscreen/SpriteBackgroundBuildFinished.h"
#include "view/backscreen/SpriteBackgroundBuilding.h"
#include "view/backscreen/SpriteBackgroundLogo.h"
#include "view/special/halloween/HalloweenBackgrounds.h"
#include "view/special/halloween/ItemRendererMonster.h"
#include "view/special/halloween/ListMonSpecial.h"
#include "view/special/halloween/ScreenManHalloween.h"
#include "view/special/halloween/SpriteBackgroundPortal.h"
#include "view/special/halloween/SpriteMenuMonSpecial.h"
#include "view/special/halloween/SpriteBackgroundMonster.h"
#include "view/special/halloween/SpriteJobInfoMonster.h"
#include "view/special/halloween/ItemRendererListUpdateH.h"
#include "view/special/halloween/ListUpdatesH.h"
#include "view/special/halloween/SpriteJobInfoHomeHalloween.h"
#include "view/special/halloween/SpriteMenuCheevo.h"
#include "view/special/halloween/SpriteMenuUpdatesHalloween.h"
#include "view/special/halloween/SpriteUIHalloween.h"
#include "view/topbar/SpriteLevelbar.h"

namespace {

// Lengths in units, as the screens are written.
double units(double n) { return n / AssetScale::scale(); }

// The event's HUD world (HalloweenHudTest) with the fights' figures left to each test, in a
// context whose way back to the city is counted.
class HalloweenScreensTest : public HalloweenHudTest {
protected:
    // The base set-up runs first, so what it installs is overridden here. Statics such as the
    // figure source are shared by the whole test program, which is why they are set again for each
    // test.
    void SetUp() override {
        HalloweenHudTest::SetUp();
        // A test that shows a fight gives its own source, and does so before startHud().
        SpriteBackgroundMonster::figureSource = nullptr;
        // Replaces the way back to the city with a counter, so a press on the home button can be
        // checked without leaving the event.
        context->goHomeFromEvent = [this] { ++cGoneHome; };
    }
    // Undoes what a test may have left in statics, which would otherwise carry over into the next
    // one, and only then lets the base take its world down.
    void TearDown() override {
        // The bosses are single shared objects and the portal test unlocks the Demon. The boss
        // menu test expects all three locked, so the locks go back here whatever the order of the
        // tests.
        for (KmonsterSolo* boss : KmonsterSolo::rgSolo()) boss->setLocked(true);
        SpriteBackgroundBuildFinished::pictureSource = nullptr;
        DisplayH::setMenuTextures({});
        // The rows' standard size is measured from the first row drawn with the pictures below.
        ItemRendererVH::resetStandardSize();
        // The scene layer is one shared instance that showLayer() hangs on this test's stage. It
        // is taken off before the base tear-down so that it does not stay a child of a stage that
        // is going away.
        SpriteScreenBack::inst()->removeFromParent();
        HalloweenHudTest::TearDown();
    }

    // The scene layer behind the event's HUD, as the running game has it, for figures that move
    // and taps that reach the scenes.
    void showLayer() { hud.world.stage().addChildAt(SpriteScreenBack::inst(), 0); }
    // The menus' row pictures at their sizes.
    static void giveMenuPictures() {
        // A size measured from rows drawn earlier, without these pictures, would otherwise be kept
        // for the rows to come.
        ItemRendererVH::resetStandardSize();
        const double S = AssetScale::scale();
        // Sizes are written in units and divided by the asset scale, then cut to whole pixels: at
        // a scale of 2 the group's 1360 by 342 becomes 680 by 171. A name other than the two gets
        // no texture.
        DisplayH::setMenuTextures([S](const std::string& name) -> std::shared_ptr<plat::Texture> {
            if (name == "Bg_MenuGroup") return plat::Texture::fromSource(plat::TextureSource::blank(static_cast<int>(1360 / S), static_cast<int>(342 / S)));
            if (name == "Bg_MenuGroup_Arrow") return plat::Texture::fromSource(plat::TextureSource::blank(static_cast<int>(60 / S), static_cast<int>(90 / S)));
            return nullptr;
        });
    }
    // The special bosses' menu as a tap on "Special" opens it, its rows laid out.
    std::shared_ptr<SpriteMenuMonSpecial> openBossMenu() {
        // Goes through the bottom bar's own button, so the HUD's handling of the option is tested
        // along with the menu. The result is null when some other menu, or none, is open
        // afterwards; callers assert on it before using the rows.
        hudEvent->spriteBottomBar()->getButtonBottomByName("Special").dispatchEventWith(plat::events::kTriggered);
        auto menu = std::dynamic_pointer_cast<SpriteMenuMonSpecial>(hudEvent->spriteMenuCurrent());
        if (!menu) return nullptr;
        // Rows are looked up through rowsInView(), so the menu gets a moment and the list is laid
        // out at once, before a test asks for them.
        hud.world.advance(0.1);
        menu->list()->validate();
        return menu;
    }
    // Finds the row by the monster's address, which works because each monster is one shared
    // object. The result is null when the boss has no row in view.
    static ItemRendererMonster* rowOf(const ListMonster& list, const Kmonster& kmonster) {
        for (const auto& shown : list.rowsInView())
            if (auto* rendered = dynamic_cast<ItemRendererMonster*>(shown.get()); rendered && rendered->kmonster() == &kmonster)
                return rendered;
        return nullptr;
    }
    // The second argument lets the event bubble up from the button, so that the containers around
    // the row can hear it as well.
    static void tap(const ItemRendererMonster& rendered) { rendered.button()->dispatchEventWith(plat::events::kTriggered, true); }
    // Counts the player's buildings of the event's portal kind, compared by address. It tells a
    // portal reused from one placed a second time, which finding a single portal could not.
    static int cPortal() {
        int count = 0;
        for (const Building* building : Player::inst().rgbuilding)
            count += &building->getKbuildable() == data().kbuildingPortal.get() ? 1 : 0;
        return count;
    }
    // Gives null while the layer is still loading as well as when the scene is of another type, so
    // it can serve directly as the condition of a wait.
    template <class Scene>
    Scene* sceneShown() {
        return layer().fCurrentScreenLoaded() ? dynamic_cast<Scene*>(layer().spriteMain().get()) : nullptr;
    }

    // How often the event asked to go back to the city.
    int cGoneHome = 0;
};

// Holds each scene back by keeping its background callback until arrive(), which opens a window in
// which a second request meets a load under way.
TEST_F(HalloweenScreensTest, HomeShowsTheEventsPanelAndAChangeAskedForWhileItLoadsIsDropped) {
    // The scenes' backgrounds wait for the test.
    SpriteBackground::backgroundSource = [this](KspriteBackground&, SpriteBackground::SpriteCallback callback) {
        // One entry stands for one scene asked for, so the size of pending shows whether a request
        // was taken up or dropped.
        pending.push_back(std::move(callback));
    };
    ASSERT_TRUE(startHud());
    int cFirst = 0;
    screens().gotoHomeScreen([&] { ++cFirst; });
    arrive();
    ASSERT_TRUE(until([&] { return cFirst == 1; }));
    const auto panel = std::dynamic_pointer_cast<SpriteJobInfoHomeHalloween>(hudEvent->spriteJob());
    ASSERT_TRUE(panel) << "the event's home panel is on the event's HUD";
    // The expected place is 52 units plus the panel's own offset, turned into stage lengths by
    // units().
    EXPECT_NEAR(panel->y(), units(52 + SpriteJobInfoHomeHalloween::dyBelowUnits), 1e-6) << "280 units below its place";
    EXPECT_EQ(hudEvent->kmonsterCurrent(), nullptr);
    EXPECT_EQ(panel->buttonCode()->textContent(), "CANDY CODE");
    // All visible texts are gathered because the check is for an absence: the links' line must be
    // nowhere in the panel.
    std::vector<std::string> texts;
    for (const auto& text : plat::inspect::visibleTexts(*panel)) texts.push_back(text.text);
    EXPECT_EQ(std::find(texts.begin(), texts.end(), SpriteJobInfoHomeHalloween::stLinks), texts.end())
        << "the base edition shows the links of none of its events";
    EXPECT_EQ(layoutFaults(*hudEvent, "halloween-home"), "");

    // Asked for while shown, the home is built anew; asked for again while that one loads, dropped.
    int cAgain = 0, cDropped = 0;
    // Nothing arrives between these two calls. The first finds a loaded home and starts a new one;
    // the second finds that one loading, so pending holds 1 entry and not 2.
    screens().gotoHomeScreen([&] { ++cAgain; });
    screens().gotoHomeScreen([&] { ++cDropped; });
    EXPECT_EQ(pending.size(), 1u) << "one scene asked for";
    arrive();
    ASSERT_TRUE(until([&] { return cAgain == 1; }));
    // A further second gives a request that had been queued instead of dropped the time to show
    // itself, either through cDropped or as a new entry in pending.
    hud.world.advance(1);
    EXPECT_EQ(cDropped, 0) << "dropped, never run later";
    EXPECT_TRUE(pending.empty());
    // The old panel is still owned by the local pointer, so the new one cannot have been given the
    // same address and the comparison is reliable.
    EXPECT_NE(hudEvent->spriteJob(), panel) << "a new panel for the old";
}

// Visits a fight and then the home, recording which background row each asks for, so that the two
// can be compared by identity.
TEST_F(HalloweenScreensTest, TheHomeStandsOnTheFightsBackgroundWhoseLiftTheBottomBarCovers) {
    std::vector<KspriteBackground*> rows;
    SpriteBackground::backgroundSource = [&rows](KspriteBackground& row, SpriteBackground::SpriteCallback callback) {
        // The row's address is kept, not its contents: the home must use the very same row as the
        // fight. The callback runs at once, so no arrive() is needed here.
        rows.push_back(&row);
        callback(std::make_shared<plat::Sprite>());
    };
    SpriteBackgroundMonster::figureSource = [](const Kmonster&, SpriteBackgroundMonster::FigureCallback callback) {
        callback(makeTestFigure());
    };
    ASSERT_TRUE(startHud());
    screens().gotoMonsterScreen(Kmonster::Skeleton());
    ASSERT_TRUE(until([&] { return sceneShown<SpriteBackgroundMonster>() != nullptr && hudEvent->spriteJob(); }));
    bool fHome = false;
    screens().gotoHomeScreen([&] { fHome = true; });
    ASSERT_TRUE(until([&] { return fHome; }));
    // Exactly one request for each scene: rows[0] belongs to the fight and rows[1] to the home.
    // The comparisons below depend on that order.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1], rows[0]) << "the home on the Skeletons' background";
    EXPECT_EQ(rows[1], &HalloweenBackgrounds::row(data(), 0));
    EXPECT_NE(rows[1], &KspriteBackground::Building) << "not the city's meadow";
    const auto* home = sceneShown<SpriteBackgroundLogo>();
    ASSERT_TRUE(home);
    // The logo's base line lies at three tenths of the stage height, less 100 units.
    EXPECT_NEAR(home->yBase(), 0.3 * StageHelper::stageHeight() - units(100), 1e-9);

    // Stretched over the stage and lifted, a background leaves its strip at the bottom under the bar.
    const double heightBar = hudEvent->spriteBottomBar()->height();
    for (const int index : {0, 2}) {
        SCOPED_TRACE(index);
        // A lift is stored as a negative offset, so its negation is the height of the strip left
        // open at the bottom, here 210 units. The strip stays hidden as long as the bar is higher
        // than that.
        const double lift = -HalloweenBackgrounds::row(data(), index).dyOffset;
        EXPECT_NEAR(lift, units(210), 1e-9);
        EXPECT_LT(lift, heightBar);
    }
}

// Compares the places of three things from different owners: the badge of the scene, the fighters'
// column of the job panel and the bar of the HUD.
TEST_F(HalloweenScreensTest, TheArmorBadgeStandsOnTheBottomBarBesideTheFightersBoxes) {
    SpriteBackgroundMonster::figureSource = [](const Kmonster&, SpriteBackgroundMonster::FigureCallback callback) {
        callback(makeTestFigure());
    };
    ASSERT_TRUE(startHud());
    showLayer();
    // Marked as met, so no first-sight lines come up over the scene.
    Kmonster::Skeleton().fSeen = true;
    screens().gotoMonsterScreen(Kmonster::Skeleton());
    SpriteBackgroundMonster* scene = nullptr;
    // The predicate assigns scene on each poll, so the pointer is the loaded scene once the wait
    // succeeds. The armor label and the panel are waited for too, since both are measured below.
    ASSERT_TRUE(until([&] { return (scene = sceneShown<SpriteBackgroundMonster>()) && scene->labelArmor() && hudEvent->spriteJob(); }));
    const auto* panel = dynamic_cast<const SpriteJobInfoMonster*>(hudEvent->spriteJob().get());
    ASSERT_TRUE(panel && panel->columnFighters());
    // The badge is the label's parent. All three rectangles are asked for with the same null
    // target, so their numbers share one coordinate space and can be compared.
    const plat::Rect badge = scene->labelArmor()->parent()->getBounds(nullptr);
    const plat::Rect bar = hudEvent->spriteBottomBar()->getBounds(nullptr);
    const plat::Rect column = panel->columnFighters()->getBounds(nullptr);
    // The badge's bottom edge may touch the bar's top edge but not pass it.
    EXPECT_LE(badge.y + badge.height, bar.y) << "not under the bar";
    EXPECT_GE(badge.x, column.x + column.width) << "beside the fighters' boxes";
    EXPECT_EQ(layoutFaults(*scene, "halloween-fight"), "");
}

// Walks through three requests that meet different states: the fight already on show, one made
// while another loads, and the way home. Backgrounds are held in pending so that each state lasts
// as long as the test needs it.
TEST_F(HalloweenScreensTest, AFightShowsTheMonstersSceneAndPanelAndTheFightOnShowOrOneAskedWhileLoadingIsDropped) {
    SpriteBackground::backgroundSource = [this](KspriteBackground&, SpriteBackground::SpriteCallback callback) {
        pending.push_back(std::move(callback));
    };
    SpriteBackgroundMonster::figureSource = [](const Kmonster&, SpriteBackgroundMonster::FigureCallback callback) {
        callback(makeTestFigure());
    };
    ASSERT_TRUE(startHud());
    // A fight counts as shown only when scene, panel and HUD agree on it: the scene's monster and
    // the one the HUD follows must both be this very object, and the job panel must be a
    // monster's.
    auto fighting = [this](const Kmonster& kmonster) {
        const auto* scene = dynamic_cast<const SpriteBackgroundMonster*>(layer().spriteMain().get());
        const auto* panel = dynamic_cast<const SpriteJobInfoMonster*>(hudEvent->spriteJob().get());
        return scene && &scene->kmonster() == &kmonster && panel && hudEvent->kmonsterCurrent() == &kmonster;
    };
    screens().gotoMonsterScreen(Kmonster::Skeleton());
    arrive();
    ASSERT_TRUE(until([&] { return fighting(Kmonster::Skeleton()); }));
    // Kept to prove below that asking again leaves the same scene object standing, not an equal
    // one built anew.
    const auto scene = layer().spriteMain();

    screens().gotoMonsterScreen(Kmonster::Skeleton());
    EXPECT_TRUE(pending.empty()) << "the fight on show is not asked for again";
    EXPECT_EQ(layer().spriteMain(), scene);

    // The Mummy's scene is now loading, so the Zombie's request adds nothing to pending. The first
    // request wins, not the latest: once the background arrives, it is the Mummy that stands.
    screens().gotoMonsterScreen(Kmonster::Mummy());
    screens().gotoMonsterScreen(Kmonster::Zombie());
    EXPECT_EQ(pending.size(), 1u) << "the second, asked for while the first loads, is dropped";
    arrive();
    ASSERT_TRUE(until([&] { return fighting(Kmonster::Mummy()); }));
    // Time for a Zombie wrongly kept for later to be asked for; pending must stay empty.
    hud.world.advance(1);
    EXPECT_TRUE(pending.empty());

    // Called without a callback this time, so the wait below looks for the home's panel instead.
    screens().gotoHomeScreen();
    arrive();
    ASSERT_TRUE(until([&] { return dynamic_cast<SpriteJobInfoHomeHalloween*>(hudEvent->spriteJob().get()) != nullptr; }));
    EXPECT_EQ(hudEvent->kmonsterCurrent(), nullptr) << "the home follows no monster";
}

// Opens one menu over the other and then follows a row of the inbox into a fight, so the bar, the
// menu, its list and the screen manager are tested as one path.
TEST_F(HalloweenScreensTest, UpdatesAndCheevoOpenTheEventsMenusAndABeatenMonstersRowGoesToItsFight) {
    SpriteBackground::backgroundSource = [this](KspriteBackground&, SpriteBackground::SpriteCallback callback) {
        pending.push_back(std::move(callback));
    };
    SpriteBackgroundMonster::figureSource = [](const Kmonster&, SpriteBackgroundMonster::FigureCallback callback) {
        callback(makeTestFigure());
    };
    ASSERT_TRUE(startHud());
    const auto& bar = hudEvent->spriteBottomBar();
    // The achievements are left open on purpose: the next option must put its own menu in their
    // place.
    bar->getButtonBottomByName("Cheevo").dispatchEventWith(plat::events::kTriggered);
    EXPECT_TRUE(std::dynamic_pointer_cast<SpriteMenuCheevo>(hudEvent->spriteMenuCurrent()));

    Kmonster& cthulhu = Kmonster::Cthulhu();
    // Taking all its hit points beats Cthulhu, and that gives it a row in the inbox opened next.
    cthulhu.removeHp(cthulhu.getHpTotal());
    bar->getButtonBottomByName("Updates").dispatchEventWith(plat::events::kTriggered);
    auto menu = std::dynamic_pointer_cast<SpriteMenuUpdatesHalloween>(hudEvent->spriteMenuCurrent());
    ASSERT_TRUE(menu) << "a new menu in the achievements' place";
    hud.world.advance(0.1);
    ListUpdatesH& list = *menu->listUpdatesH();
    // Lays the rows out now, because the first of them is read straight away.
    list.validate();
    ASSERT_FALSE(list.rowsInView().empty());
    auto* row = dynamic_cast<ItemRendererListUpdateH*>(list.rowsInView()[0].get());
    ASSERT_TRUE(row);
    // The row is known by its name, "monster_" and the monster's id, which shows that the first
    // row is Cthulhu's and not some other news.
    EXPECT_EQ(row->name(), "monster_" + cthulhu.id());
    row->button()->dispatchEventWith(plat::events::kTriggered, true);
    EXPECT_FALSE(hudEvent->spriteMenuCurrent()) << "the inbox closes";
    arrive();
    // The outcome is stored and checked only after the hit points are back. Cthulhu is shared
    // between tests, and it must be restored whether or not this wait succeeds.
    const bool fFight = until([&] {
        const auto* scene = dynamic_cast<const SpriteBackgroundMonster*>(layer().spriteMain().get());
        return scene && &scene->kmonster() == &cthulhu;
    });
    cthulhu.setHpCurrent(cthulhu.getHpTotal());
    EXPECT_TRUE(fFight) << "the beaten Cthulhu's fight, where it is collected";
}

// Checks the HUD as it stands right after the start, before any scene has been asked for.
TEST_F(HalloweenScreensTest, TheHudStandsWithTheLevelBarTheSixOptionsAndTheHomeButton) {
    ASSERT_TRUE(startHud());
    const auto& bar = hudEvent->spriteBottomBar();
    ASSERT_TRUE(bar && bar->parent());
    std::vector<std::string> options;
    // Names are collected in the bar's own order, so the comparison covers the order of the
    // options as well as their number.
    for (const auto& button : bar->rgbuttonbottom()) options.push_back(button->koptionBottom().stname);
    EXPECT_EQ(options, (std::vector<std::string>{"Upgrades", "Stones", "Updates", "Cheevo", "Ghost", "Special"}));
    const auto& levelbar = hudEvent->spriteLevelbar();
    ASSERT_TRUE(levelbar);
    EXPECT_EQ(levelbar->parent(), hudEvent->spriteBottom().get());
    // Measured from the bar's middle, with one stage length of tolerance.
    EXPECT_NEAR(levelbar->x() + levelbar->width() / 2, StageHelper::stageWidth() / 2, 1) << "centred";
    EXPECT_NEAR(levelbar->y(), units(100), 1e-6);
    const auto& home = hudEvent->buttonHome();
    ASSERT_TRUE(home);
    // The button's right edge, not its left, is tied to the stage: it ends 50 units short of the
    // stage's right side.
    EXPECT_NEAR(home->x() + home->width(), StageHelper::stageWidth() - units(50), 1e-6) << "top right";
    home->dispatchEventWith(plat::events::kTriggered);
    EXPECT_EQ(cGoneHome, 1) << "in the base edition the home button leaves the event";
    EXPECT_EQ(layoutFaults(*hudEvent, "halloween-hud"), "");
}

// Takes the locks through a full round: open for a new player, closed by the flags, explained by a
// dialog and opened again.
TEST_F(HalloweenScreensTest, ALockedOptionTellsHowToUnlockItAndItsLockFollowsThePlayer) {
    ASSERT_TRUE(startHud());
    const auto& bar = hudEvent->spriteBottomBar();
    EXPECT_FALSE(hudEvent->imageLockSpecial()->visible()) << "a new player has every option";
    EXPECT_FALSE(hudEvent->imageLockCheevo()->visible());
    // The flags are plain fields, so setting them tells nobody. The change event that follows is
    // what makes the HUD bring its lock pictures up to date.
    hplayer().fGhostLocked = hplayer().fAchievementsLocked = hplayer().fSpecialMonLocked = true;
    hplayer().events().dispatchEventWith(plat::events::kChange);
    EXPECT_TRUE(hudEvent->imageLockSpecial()->visible());
    EXPECT_TRUE(hudEvent->imageLockCheevo()->visible());
    // The lock lies over its button. If it took touches itself, a tap on a locked option would
    // never get to the button that explains the lock.
    EXPECT_FALSE(hudEvent->imageLockSpecial()->touchable()) << "taps reach the button under it";
    // The Ghost has a text of its own; the other two options share one.
    const struct Case {
        const char* option;
        const char* told;
    } cases[] = {
        {"Ghost", SpriteUIHalloween::stLockedGhost},
        {"Cheevo", SpriteUIHalloween::stLocked},
        {"Special", SpriteUIHalloween::stLocked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        bar->getButtonBottomByName(c.option).dispatchEventWith(plat::events::kTriggered);
        // The dialog gets a little over a second to come up before its texts are read.
        hud.world.advance(1.1);
        const auto texts = openDialogTexts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.told), texts.end()) << testing::PrintToString(texts);
        // Needed between the cases: Cheevo and Special expect the same words, so a dialog left
        // open by the first would let the second pass without having told anything.
        closeOpenDialogs();
    }
    // Only the two flags behind the lock pictures checked here are cleared, and again the event
    // has to follow them.
    hplayer().fAchievementsLocked = hplayer().fSpecialMonLocked = false;
    hplayer().events().dispatchEventWith(plat::events::kChange);
    EXPECT_FALSE(hudEvent->imageLockSpecial()->visible()) << "a reset unlocks";
}

// Beats Cthulhu while its fight is on show and then only waits: the collection, the new game, the
// way home and the story must all follow without another tap.
TEST_F(HalloweenScreensTest, ACthulhuBeatenOnItsFightTellsItsStoryAndTheNextGameStartsAtHome) {
    SpriteBackgroundMonster::figureSource = [](const Kmonster&, SpriteBackgroundMonster::FigureCallback callback) {
        callback(makeTestFigure());
    };
    // Connects the monsters to the event's views for this test. The hooks are static, so they are
    // emptied again at the end.
    Kmonster::setHooks(monsterViewHooks());
    ASSERT_TRUE(startHud());
    Kmonster& cthulhu = Kmonster::Cthulhu();
    cthulhu.fSeen = true;
    screens().gotoMonsterScreen(cthulhu);
    ASSERT_TRUE(until([&] { return hudEvent->kmonsterCurrent() == &cthulhu; }));
    // The one action of the test. What comes after it is driven by the hooks and the passing time.
    cthulhu.removeHp(cthulhu.getHpTotal());
    // The count goes from 0 to 1, so the game just won is number 0, the index used for the story
    // below.
    ASSERT_TRUE(until([&] { return hplayer().iNewGame == 1; })) << "the collection starts the next game";
    ASSERT_TRUE(until([&] { return std::dynamic_pointer_cast<SpriteJobInfoHomeHalloween>(hudEvent->spriteJob()) != nullptr; }))
        << "at home";
    const auto& story = DlgCompleteGame::lines(0);
    // The dialog may come up later than the home, so the open texts are read anew on each poll.
    // The story's first line is enough to know it by.
    EXPECT_TRUE(until([&] {
        const auto texts = openDialogTexts();
        return std::find(texts.begin(), texts.end(), story.front()) != texts.end();
    })) << "the mascot tells the story of the game won";
    const auto& locks = SaveHelper::rgSaveLock();
    // The save locks are a list of names; the one named here must not be left in it after the
    // fight has been collected.
    EXPECT_EQ(std::find(locks.begin(), locks.end(), "cthulhuerror"), locks.end());
    Kmonster::setHooks({});
}

// Works through the menu with every boss still locked: what each row hides, what it tells and that
// a tap on it changes nothing.
TEST_F(HalloweenScreensTest, TheSpecialOptionOpensTheBossMenuWhoseLockedRowsTellWhatOpensEachFight) {
    SpriteBackgroundMonster::figureSource = [](const Kmonster&, SpriteBackgroundMonster::FigureCallback callback) {
        callback(makeTestFigure());
    };
    // Given before the menu is built, so that its rows are drawn and measured with these pictures.
    giveMenuPictures();
    ASSERT_TRUE(startHud());
    const auto menu = openBossMenu();
    ASSERT_TRUE(menu) << "the Special option opens the bosses' menu";
    std::vector<std::string> names;
    // Read from the list's data and not from the rows in view, so the result does not depend on
    // how many rows fit on the screen.
    for (const auto& item : menu->list()->listcollection()->items())
        names.push_back(static_cast<const ItemMonster&>(*item).kmonster->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Demon", "T-Rex", "Krampus"}));

    // For each boss the exact text and the scale of its label, so a changed text has to be matched
    // with its size here.
    const struct Case {
        Kmonster& boss;
        const char* told;
        double scale;
    } cases[] = {
        {KmonsterSolo::Demon(), "Defeat Cthulhu Forever\nand build the Portal", 0.7},
        {KmonsterSolo::Trex(), "Defeat Red Cthulhu Forever", 0.65},
        {KmonsterSolo::Krampus(), "Defeat Gold Cthulhu Forever", 0.6},
    };
    // Remembered so that the end of the test can show that none of the three taps led to another
    // scene.
    const auto sceneBefore = layer().spriteMain();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boss.name());
        ItemRendererMonster* rendered = rowOf(*menu->list(), c.boss);
        ASSERT_NE(rendered, nullptr);
        EXPECT_EQ(rendered->labelName()->text(), "????");
        ASSERT_TRUE(rendered->labelLocked());
        EXPECT_EQ(rendered->labelLocked()->text(), c.told);
        EXPECT_DOUBLE_EQ(rendered->labelLocked()->scaleX(), c.scale);
        const auto picture = std::dynamic_pointer_cast<plat::Image>(rendered->sprite()->getChildByName("monsterPicture"));
        ASSERT_TRUE(picture) << "drawn from the boss's figure";
        // The picture's colour is multiplied with its pixels, so black leaves only the outline.
        EXPECT_EQ(picture->color(), 0x000000u) << "a silhouette while locked";
        tap(*rendered);
        // The same menu object must still be open; one closed and opened again would fail this.
        EXPECT_EQ(hudEvent->spriteMenuCurrent(), menu) << "a locked boss cannot be chosen";
    }
    EXPECT_EQ(layer().spriteMain(), sceneBefore);
    EXPECT_EQ(cPortal(), 0) << "no portal placed for a locked Demon";
    EXPECT_EQ(layoutFaults(*hudEvent, "halloween-boss-menu"), "");
}

// Follows the Demon's row through the three states of its portal: none placed, under construction
// and finished. Only the last leads on to the fight, and only by a tap on the portal itself.
TEST_F(HalloweenScreensTest, TheDemonsRowLeadsThroughThePortalThePlayerKeepsAndATapOnTheFinishedPortalOpensTheFight) {
    SpriteBackgroundMonster::figureSource = [](const Kmonster&, SpriteBackgroundMonster::FigureCallback callback) {
        callback(makeTestFigure());
    };
    // A plain box of 300 by 400 serves as the finished portal. It needs a real size, since the
    // arrow is measured against it and the tap is aimed at its middle.
    SpriteBackgroundBuildFinished::pictureSource = [](AssetBlock&, int, bool, SpriteBackgroundBuildFinished::SpriteCallback callback) {
        auto portal = std::make_shared<plat::Sprite>();
        portal->addChild(std::make_shared<plat::Quad>(300, 400, 0x553377));
        callback(portal);
    };
    showLayer();
    ASSERT_TRUE(startHud());
    // Met before: no first-sight lines over the scenes.
    Kmonster::Skeleton().fSeen = true;
    // A fight comes first so that the HUD follows a monster. Later the portal's scene is shown to
    // leave that monster in place.
    screens().gotoMonsterScreen(Kmonster::Skeleton());
    ASSERT_TRUE(until([&] { return sceneShown<SpriteBackgroundMonster>() != nullptr; }));
    // Opens the row for tapping; the tear-down locks the Demon again.
    KmonsterSolo::Demon().setLocked(false);

    // No portal yet, then the one placed: its construction screen both times, one portal kept.
    for (int visit = 1; visit <= 2; ++visit) {
        // The first visit places the portal and the second must find it, so the count is 1 both
        // times.
        SCOPED_TRACE(visit);
        const auto menu = openBossMenu();
        ASSERT_TRUE(menu);
        ItemRendererMonster* demon = rowOf(*menu->list(), KmonsterSolo::Demon());
        ASSERT_NE(demon, nullptr);
        tap(*demon);
        EXPECT_EQ(hudEvent->spriteMenuCurrent(), nullptr) << "the menu closes";
        EXPECT_EQ(cPortal(), 1);
        ASSERT_TRUE(until([&] { return sceneShown<SpriteBackgroundBuilding>() != nullptr; }));
        // Half a second more, in which a change to the fight that was merely delayed would show.
        hud.world.advance(0.5);
        EXPECT_NE(sceneShown<SpriteBackgroundBuilding>(), nullptr) << "the Demon is fought from the finished portal only";
    }

    Building* portal = Player::inst().findBuilding(*data().kbuildingPortal, 0);
    ASSERT_NE(portal, nullptr);
    // Finishes the construction at once, and the next line makes sure the building really counts
    // as finished before the menu is opened again.
    portal->autoComplete(1, true);
    ASSERT_TRUE(portal->fPhaseFinished());
    const auto menu = openBossMenu();
    ASSERT_TRUE(menu);
    tap(*rowOf(*menu->list(), KmonsterSolo::Demon()));
    ASSERT_TRUE(until([&] { return sceneShown<SpriteBackgroundPortal>() != nullptr; }));
    hud.world.advance(0.5);
    SpriteBackgroundPortal* scene = sceneShown<SpriteBackgroundPortal>();
    ASSERT_NE(scene, nullptr) << "the Demon's fight waits for a tap on the portal";
    EXPECT_EQ(cPortal(), 1);
    // The portal is a building's scene, not a fight, so the HUD goes on with the Skeleton until
    // the Demon's fight stands.
    EXPECT_EQ(hudEvent->kmonsterCurrent(), &Kmonster::Skeleton()) << "the portal keeps the monster the HUD followed";

    ASSERT_TRUE(scene->spriteFull() && scene->imageArrow());
    const plat::Rect picture = scene->spriteFull()->getBounds(nullptr);
    const plat::Rect arrow = scene->imageArrow()->getBounds(nullptr);
    EXPECT_NEAR(arrow.y + arrow.height / 2, picture.y + picture.height / 2, 1) << "centred on the portal's height";
    // Together with the next line this keeps the arrow's left edge within one arrow's width of the
    // portal's left edge, give or take 1. With a portal at 100 and an arrow 40 wide, it may lie
    // from 99 to 141.
    EXPECT_GE(arrow.x, picture.x - 1) << "at the portal's left edge";
    EXPECT_LE(arrow.x, picture.x + arrow.width + 1);

    // The mascot's lines of a first run stand over the scenes until the player closes them.
    closeOpenDialogs();
    // A touch at a point of the stage and not an event sent to the scene, so it also proves that
    // nothing lying above the portal catches the tap. This is why the scene layer has to be on the
    // stage.
    hud.world.engine->touches().tap({picture.x + picture.width / 2, picture.y + picture.height / 2}, 1);
    // Both the type of the scene and its monster are checked, since the Skeleton's fight shown
    // earlier has the same type.
    ASSERT_TRUE(until([&] {
        const auto* fight = sceneShown<SpriteBackgroundMonster>();
        return fight && &fight->kmonster() == &KmonsterSolo::Demon();
    }));
    EXPECT_EQ(hudEvent->kmonsterCurrent(), &KmonsterSolo::Demon());
}

// Follows the figure through the armature clock: a figure moves while the clock contains it, so
// pausing means taking it out and resuming means putting it back.
TEST_F(HalloweenScreensTest, AMenuOverAFightStillsItsFigureAndOtherScenesAreLeftAlone) {
    SpriteBackgroundMonster::figureSource = [](const Kmonster&, SpriteBackgroundMonster::FigureCallback callback) {
        callback(makeTestFigure());
    };
    showLayer();
    ASSERT_TRUE(startHud());
    // Called before any scene exists: both calls must cope with an empty layer and must not bring
    // up a scene.
    screens().pauseMonster();
    screens().unpauseMonster();
    EXPECT_EQ(layer().spriteMain(), nullptr) << "nothing to pause before a fight";
    screens().gotoMonsterScreen(Kmonster::Skeleton());
    // Waits for the figure and not just for the scene, since the figure comes through a callback
    // of its own.
    ASSERT_TRUE(until([&] {
        const auto* fight = sceneShown<SpriteBackgroundMonster>();
        return fight && fight->figure();
    }));
    const auto figure = sceneShown<SpriteBackgroundMonster>()->figure();
    // Checked beforehand, because finding the figure absent after the pause proves something only
    // if it was there before.
    ASSERT_TRUE(AssetBlock::armatureClock().contains(figure.get()));
    screens().pauseMonster();
    EXPECT_FALSE(AssetBlock::armatureClock().contains(figure.get())) << "the figure stands still";
    screens().unpauseMonster();
    EXPECT_TRUE(AssetBlock::armatureClock().contains(figure.get()));
}

// The countdown is not part of the panel from the start, so the test waits for its label before
// reading it.
TEST_F(HalloweenScreensTest, InsideTheBaseEditionTheHomeTellsHowLongTheEventHasLeft) {
    ASSERT_TRUE(startHud());
    screens().gotoHomeScreen();
    // Declared outside the wait and fetched anew on each poll, so that it ends up holding the
    // panel whose label was found.
    std::shared_ptr<SpriteJobInfoHomeHalloween> panel;
    ASSERT_TRUE(until([&] {
        panel = std::dynamic_pointer_cast<SpriteJobInfoHomeHalloween>(hudEvent->spriteJob());
        return panel && panel->labelEndsIn();
    })) << "the countdown stands once the gargoyle's picture is in";
    // Builds the expected text from the event's own time left in its short form, behind the
    // panel's fixed opening words.
    const auto expected = Ktimespecial::HalloweenEvent.getTimeLeftEnd();
    EXPECT_EQ(panel->labelEndsIn()->text(), std::string(SpriteJobInfoHomeHalloween::stEndsIn) + expected->getStringShort());
    EXPECT_EQ(layoutFaults(*hudEvent, "halloween-home-countdown"), "");
}

}  // namespace
