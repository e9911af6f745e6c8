// The event's Upgrades menu: its tabs, the rows each lists, the Upgrade button following the
// costs held, the free upgrade's marks and a purchase by a tap.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/AssetHost.h"
#include "assets/AssetScale.h"
#include "assets/AssetStore.h"
#include "data/Kresource.h"
#include "data/building/AttrCRes.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"
#include "platform/ui/TabBar.h"
#include "special/TutSpecial.h"
#include "special/halloween/HalloweenWorld.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/UpgradeItemMonster.h"
#include "view/OpenDialogs.h"
#include "view/ResourceIcon.h"
#include "view/TutSpecialArrow.h"
#include "view/ScreenContext.h"
#include "view/SpriteAttrCRes.h"
#include "view/helpers/DisplayH.h"
#include "view/menu/ItemRendererVH.h"
#include "view/special/halloween/ItemRendererUpgradeWeen.h"
#include "view/special/halloween/ListUpgrade.h"
#include "view/special/halloween/SpriteMenuUpgradeHalloween.h"
#include "view/support/StageWorld.h"

namespace {

// Runs the Upgrades menu against real event data, with plain coloured pictures in place of its
// art. A test sets the player's resources and counters, opens the menu, selects a tab, finds a row
// by its name and taps its button, then reads labels, buttons and hints. Rows are looked up again
// after a purchase, since the list may have been rebuilt. The fixture lends its engine's juggler,
// its picture store and its picture callbacks to static holders, and TearDown takes them back
// before the members are destroyed.
std::shared_ptr<plat::Texture> solidTexture(int width, int height, std::uint32_t argb) {
    auto source = plat::TextureSource::blank(width, height);
    SDL_FillRect(source->surface(), nullptr, argb);
    // The surface was painted directly, so the source has to be told before a texture is made from
    // it.
    source->pixelsChanged();
    return plat::Texture::fromSource(source);
}

// The Halloween event running on a headless stage of 800 x 1280, the menus' pictures and the
// resource icons arriving at once.
class UpgradeMenuTest : public HalloweenWorld {
protected:
    void SetUp() override {
        HalloweenWorld::SetUp();
        startFreshEvent();
        ItemRendererVH::resetStandardSize();
        AssetHost::setJuggler(&world.engine->juggler());
        context->engine = world.engine.get();
        const double S = AssetScale::scale();
        // The row pictures are sized for full resolution and divided by the asset scale; a scale
        // of 4 would give 340 x 85, the cast dropping the half of 85.5.
        std::map<std::string, std::shared_ptr<plat::Texture>> rowPictures{
            {"Bg_MenuGroup_Empty", solidTexture(static_cast<int>(1360 / S), static_cast<int>(342 / S), 0xFFEFE2C4)},
            {"Bg_MenuGroup", solidTexture(static_cast<int>(1360 / S), static_cast<int>(342 / S), 0xFFEFE2C4)}};
        // The callback captures the map by value, so the pictures outlive SetUp. A name not in the
        // map gives null.
        DisplayH::setMenuTextures([rowPictures](const std::string& name) -> std::shared_ptr<plat::Texture> {
            const auto it = rowPictures.find(name);
            return it == rowPictures.end() ? nullptr : it->second;
        });
        // The mascot speaks in the tutorial.
        pictures.addTexture("mascot", solidTexture(200, 240, 0xFFFFFFFF));
        row().assetmanUI = &pictures;
        // Calls back before returning, so a row has its cost icons as soon as it asks for them and
        // no test has to wait for loading.
        ResourceIcon::source = [](const Kresource&, bool, ResourceIcon::Callback callback) {
            callback(std::make_shared<plat::Image>(solidTexture(40, 40, 0xFF2266AA)));
        };
    }
    void TearDown() override {
        closeOpenDialogs();
        TutSpecial::fTutorialRunning = false;
        // The menu is null when a test ended before opening one.
        if (menu) menu->removeFromParent(true);
        menu.reset();
        ResourceIcon::source = {};
        // The store is a member of this fixture, so the pointer to it must not remain after the
        // test.
        row().assetmanUI = nullptr;
        DisplayH::setMenuTextures({});
        // The juggler belongs to this fixture's engine, which goes with the fixture.
        AssetHost::setJuggler(nullptr);
        ItemRendererVH::resetStandardSize();
        HalloweenWorld::TearDown();
    }

    // A null monster stands for the home screen. The new menu replaces the held pointer but does
    // not take the old one off the stage, so a test that opens several removes each before the
    // next. The 0.05 s come to three frames of 1/60 s.
    void open(Kmonster* kmonster) {
        menu = std::make_shared<SpriteMenuUpgradeHalloween>(pictures, context, kmonster, data());
        world.stage().addChild(menu);
        world.advance(0.05);
    }
    void selectTab(int index) {
        menu->tabbar()->setSelectedIndex(index);
        world.advance(0.05);
    }
    // Gives the list of the tab now selected, brought up to date first; ask again after a tab
    // change.
    ListUpgrade& list() {
        menu->listShown()->validate();
        return *menu->listShown();
    }
    // Every row of the list, in view or not.
    std::vector<std::string> rowNames() {
        std::vector<std::string> names;
        // Reads the collection behind the list instead of its renderers, which exist for rows in
        // view. The cast relies on the items being ItemUpgrade.
        for (const auto& item : list().listcollection()->items())
            names.push_back(static_cast<const ItemUpgrade&>(*item).upgradeitem->name());
        return names;
    }
    // The row of that name, scrolled into view; none when the list has no such row.
    ItemRendererUpgradeWeen* rowOf(const std::string& name) {
        const std::vector<std::string> names = rowNames();
        const auto it = std::find(names.begin(), names.end(), name);
        if (it == names.end()) return nullptr;
        // The name's position in the collection serves as the display index. The jump takes no
        // time, but the frames after it let the list set up the renderers now in view.
        list().scrollToDisplayIndex(static_cast<std::size_t>(it - names.begin()), 0);
        world.advance(0.05);
        for (const auto& shown : list().rowsInView())
            if (auto* rendered = dynamic_cast<ItemRendererUpgradeWeen*>(shown.get());
                rendered && rendered->upgradeitem() && rendered->upgradeitem()->name() == name)
                return rendered;
        return nullptr;
    }
    // The row must have a button; a maxed one has none, so check buttonUpgrade() first where that
    // is possible.
    static void tap(const ItemRendererUpgradeWeen& rendered) {
        rendered.buttonUpgrade()->dispatchEventWith(plat::events::kTriggered, true);
    }

    // Declared first and so destroyed last: the menu, the pictures and the context, which points
    // at the engine, go before it.
    StageWorld world{800, 1280};
    std::shared_ptr<ScreenContext> context = std::make_shared<ScreenContext>();
    AssetStore pictures;
    std::shared_ptr<SpriteMenuUpgradeHalloween> menu;
};

TEST_F(UpgradeMenuTest, OnTheHomeScreenSkillsAsksForAMonsterAndUpgradesListsWhatIsOnOffer) {
    open(nullptr);
    ASSERT_TRUE(menu->tabbar());
    EXPECT_EQ(menu->tabbar()->tabCount(), 2u) << "no Special tab before a new game or world";
    EXPECT_TRUE(rowNames().empty());
    ASSERT_TRUE(list().labelEmpty());
    EXPECT_EQ(list().labelEmpty()->text(), SpriteMenuUpgradeHalloween::stNoMonster);
    selectTab(1);
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"Hunter Training", "Self Training", "Cursed World",
                                                    "Zombie Outbreak", "R'lyeh Awakens"}))
        << "only the unlocks due in new game 0";
}

TEST_F(UpgradeMenuTest, TheSpecialTabComesWithTheFirstNewGameOrWorld) {
    // One new game or one new world is enough by itself, so each case sets one counter and leaves
    // the other at 0.
    const std::pair<int, int> cases[] = {{1, 0}, {0, 1}};
    for (const auto& [iNewGame, iNewWorld] : cases) {
        hplayer().iNewGame = iNewGame;
        hplayer().iNewWorld = iNewWorld;
        open(nullptr);
        ASSERT_EQ(menu->tabbar()->tabCount(), 3u);
        selectTab(2);
        EXPECT_EQ(rowNames(), (std::vector<std::string>{"Cannibal", "Company Perks", "Scholar", "Anatomist", "Tech Guru",
                                                        "Archaeologist"}));
        menu->removeFromParent(true);
    }
}

TEST_F(UpgradeMenuTest, SkillsListTheMonstersShieldBreakThenItsMiniGamesUpgrades) {
    open(&Kmonster::Mummy());
    const std::vector<std::string> names = rowNames();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "Shield Break");
    // Shield Break is itself one of the monster's upgrades, so the sizes match without adding one.
    EXPECT_EQ(names.size(), Kmonster::Mummy().rgupgradeitem().size());
}

TEST_F(UpgradeMenuTest, TheUpgradeButtonFollowsTheCostsHeldLive) {
    open(nullptr);
    selectTab(1);
    ItemRendererUpgradeWeen* hunter = rowOf("Hunter Training");
    ASSERT_TRUE(hunter && hunter->buttonUpgrade());
    EXPECT_EQ(hunter->rgspriteCost().size(), 1u);
    EXPECT_FALSE(hunter->buttonUpgrade()->enabled());
    // harvestValue adds to what is held: 299 and then 1 make the price of 300. No frame passes
    // before the checks, so the button has to react to the change itself.
    data().resources.kresourceBones.harvestValue(299);
    EXPECT_FALSE(hunter->buttonUpgrade()->enabled()) << "one Bone short";
    data().resources.kresourceBones.harvestValue(1);
    EXPECT_TRUE(hunter->buttonUpgrade()->enabled()) << "the exact amount, gained with the menu open";
    ASSERT_TRUE(hunter->labelCurrent());
    EXPECT_EQ(hunter->labelCurrent()->text(), "Current: 2");
    tap(*hunter);
    world.advance(0.05);
    hunter = rowOf("Hunter Training");
    ASSERT_TRUE(hunter && hunter->labelCurrent());
    EXPECT_EQ(hunter->labelCurrent()->text(), "Current: 4");
    // The purchase takes the whole 300, and the button goes dark again because nothing is left
    // towards the 900.
    EXPECT_EQ(data().resources.kresourceBones.getValue(), 0);
    EXPECT_FALSE(hunter->buttonUpgrade()->enabled()) << "the next level costs 900";
}

TEST_F(UpgradeMenuTest, ABoughtUnlockLeavesTheListAtOnce) {
    open(nullptr);
    selectTab(1);
    data().resources.kresourceBones.harvestValue(70'000);
    ItemRendererUpgradeWeen* unlock = rowOf("Cursed World");
    ASSERT_TRUE(unlock && unlock->buttonUpgrade());
    EXPECT_FALSE(unlock->labelCurrent()) << "an unlock has no current value";
    tap(*unlock);
    world.advance(0.05);
    EXPECT_FALSE(Kmonster::Mummy().fLocked());
    // rowOf searches the whole collection, so null means that the row is gone and not merely
    // scrolled out of view.
    EXPECT_EQ(rowOf("Cursed World"), nullptr);
    EXPECT_NE(rowOf("Zombie Outbreak"), nullptr);
}

TEST_F(UpgradeMenuTest, APendingFreeCupcakeMarksTheRowsItMayGiveAndGoesWithTheFirstOne) {
    // Set before the menu opens, so the rows are built with the free mark already due.
    hplayer().setNextUpgradeFree(true);
    open(nullptr);
    selectTab(1);
    ItemRendererUpgradeWeen* hunter = rowOf("Hunter Training");
    ASSERT_TRUE(hunter);
    EXPECT_TRUE(hunter->fFreeShown());
    EXPECT_TRUE(hunter->buttonUpgrade()->enabled()) << "free with nothing held";
    EXPECT_LT(hunter->rgspriteCost().front()->alpha(), 1) << "its costs fade";
    EXPECT_FALSE(rowOf("Cursed World")->fFreeShown()) << "an unlock is never free";
    EXPECT_FALSE(rowOf("Cursed World")->buttonUpgrade()->enabled());
    tap(*rowOf("Hunter Training"));
    world.advance(0.05);
    EXPECT_FALSE(hplayer().fNextUpgradeFree());
    // A free purchase raises the level just as a paid one does.
    EXPECT_EQ(data().rgupgradeitem[0]->level(), 1);
    // rowOf scrolls to each name in turn, so rows that start out of view are checked as well.
    for (const std::string& name : rowNames()) EXPECT_FALSE(rowOf(name)->fFreeShown()) << name;
    EXPECT_FALSE(rowOf("Self Training")->buttonUpgrade()->enabled()) << "the next one is paid";
}

TEST_F(UpgradeMenuTest, AMaxedUpgradeSaysSoWithoutAButtonAndNonPositiveCostsAreNotShown) {
    // Brings up the third tab, which selectTab(2) needs.
    hplayer().iNewGame = 1;
    // At 0.03 Tech Guru is at its limit, and the label shows the fraction as 3%.
    hplayer().setPercentArmorDecreasePerm(0.03);
    open(nullptr);
    selectTab(2);
    ItemRendererUpgradeWeen* guru = rowOf("Tech Guru");
    ASSERT_TRUE(guru);
    EXPECT_TRUE(guru->fMaxedShown());
    EXPECT_FALSE(guru->buttonUpgrade());
    ASSERT_TRUE(guru->labelCurrent()) << "a maxed upgrade still tells where it stands";
    EXPECT_EQ(guru->labelCurrent()->text(), "Current: 3%");
    ItemRendererUpgradeWeen* cannibal = rowOf("Cannibal");
    ASSERT_TRUE(cannibal);
    EXPECT_EQ(cannibal->rgspriteCost().size(), 1u) << "Brains and Bat Wings start below 1";
    // One Skull pays the single cost shown. No Brains or Bat Wings are given, so the button would
    // stay off if the costs below 1 counted.
    data().resources.kresourceSkull.harvestValue(1);
    EXPECT_TRUE(cannibal->buttonUpgrade()->enabled()) << "the hidden costs never hold the button back";
}

// Each row: the Bones held, whether the Mummies' unlock and the click training carry the arrow.
TEST_F(UpgradeMenuTest, ANewPlayersRowsPointAtTheClickTrainingAndTheMummiesUnlock) {
    struct Case {
        double cBones;
        bool fHintUnlock;
        bool fHintTraining;
    };
    // The values lie on both sides of two limits, and both comparisons are strict: 500 gives no
    // hint but 501 marks the training, and 100,000 leaves the unlock unmarked but 100,001 marks
    // it.
    const Case cases[] = {{500, false, false}, {501, false, true}, {100'000, false, true}, {100'001, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cBones);
        // setValue replaces the amount, so a case does not build on the one before.
        data().resources.kresourceBones.setValue(c.cBones);
        open(nullptr);
        selectTab(1);
        EXPECT_EQ(static_cast<bool>(rowOf("Cursed World")->imageHint()), c.fHintUnlock);
        EXPECT_EQ(static_cast<bool>(rowOf("Self Training")->imageHint()), c.fHintTraining);
        EXPECT_FALSE(rowOf("Hunter Training")->imageHint());
        menu->removeFromParent(true);
    }
    // The 100,001 Bones of the last case are still held. They pay for the training, and they would
    // bring its hint up again if the purchase did not count.
    open(nullptr);
    selectTab(1);
    tap(*rowOf("Self Training"));
    world.advance(0.05);
    EXPECT_FALSE(rowOf("Self Training")->imageHint()) << "bought once, the training needs no more pointing at";
}

TEST_F(UpgradeMenuTest, TheMenusHintArrowComesAfterAMomentAndGoesForGoodWithTheFirstTabChange) {
    data().resources.kresourceBones.setValue(501);
    open(nullptr);
    EXPECT_FALSE(menu->imageHint()) << "not at once";
    world.advance(0.3);
    ASSERT_TRUE(menu->imageHint());
    selectTab(1);
    EXPECT_FALSE(menu->imageHint());
    selectTab(0);
    // Longer than the 0.3 s that brought the arrow up before, so its absence cannot come from
    // looking too early.
    world.advance(0.5);
    EXPECT_FALSE(menu->imageHint());
    menu->removeFromParent(true);

    data().resources.kresourceBones.setValue(500);
    open(nullptr);
    world.advance(0.5);
    EXPECT_FALSE(menu->imageHint()) << "nothing to steer towards yet";
}

TEST_F(UpgradeMenuTest, InTheTutorialTheArrowPointsAtDeadEyeAndAPurchaseEndsItWithTheMascotsWords) {
    TutSpecial::fTutorialRunning = true;
    open(&Kmonster::Skeleton());
    ItemRendererUpgradeWeen* deadEye = rowOf("Dead Eye");
    ASSERT_TRUE(deadEye);
    ASSERT_TRUE(TutSpecialArrow::imageArrow());
    // As a child of the row's sprite, the arrow moves with the row when the list scrolls.
    EXPECT_EQ(TutSpecialArrow::imageArrow()->parent(), deadEye->sprite().get());
    // Gives exactly what each cost asks for, so the test holds whatever the prices or resources
    // are.
    for (const auto& cost : deadEye->upgradeitem()->rgattrcRes()) cost->kresource.harvestValue(cost->value());
    tap(*deadEye);
    // Leaves the mascot time to speak; both of its lines are then looked for among the open
    // dialogs.
    world.advance(3);
    EXPECT_TRUE(fOpenDialogSays(SpriteMenuUpgradeHalloween::stTutorialDone1)) << testing::PrintToString(openDialogTexts());
    EXPECT_TRUE(fOpenDialogSays(SpriteMenuUpgradeHalloween::stTutorialDone2));
    EXPECT_FALSE(TutSpecialArrow::imageArrow()) << "the tutorial's arrow went";
}

}  // namespace
