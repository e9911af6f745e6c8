/*
 * Tests the updates inbox, whose rows stand for things waiting in Player: bonuses, level-ups,
 * blueprints, daily stones, finished buildings and altar gifts. A change in Player leads to a
 * recount by NotMan, which rebuilds the open list and its badge; tests make such changes and read
 * the rows back by kind and by named text field. Taps are sent to a row's button, and their effect
 * is seen in the popup layer, in a recording ScreenMan or in Player. One test also reads the save
 * file back from disk. Buildings are owned by the fixture while Player holds plain pointers to
 * them, which sets the order of the clean-up.
 */
#include "view/menu/SpriteMenuUpdates.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "data/building/TestKinds.h"
#include "support/GuestSaveStore.h"
#include "support/ShippedLanguage.h"
#include "view/OpenDialogs.h"
#include "view/WidgetWorld.h"
#include "assets/AssetStore.h"
#include "app/Ktimespecial.h"
#include "data/NotMan.h"
#include "data/Player.h"
#include "data/building/AttrBDaily.h"
#include "data/building/AttrBRes.h"
#include "data/building/AttrBStone.h"
#include "data/building/Building.h"
#include "data/building/Kbuilding.h"
#include "data/daily/DailyReward.h"
#include "data/daily/LevelBonus.h"
#include "view/helpers/PopupManMine.h"
#include "helpers/SaveHelper.h"
#include "helpers/StartupState.h"
#include "helpers/TimeHelper.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "platform/storage/KeyValueStore.h"
#include "support/TempDir.h"
#include "view/ScreenMan.h"
#include "view/bottombar/SpriteNotify.h"
#include "view/building_ui/SpriteBuildingComplete.h"
#include "view/dialog/DlgAttrBCollectDaily.h"
#include "view/dialog/DlgBuyBag.h"
#include "view/menu/ItemRendererVH.h"
#include "view/menu/ListUpdates.h"

namespace {

// Remembers the building the inbox sent the player to instead of building its scene.
class UpdatesScreenMan : public ScreenMan {
public:
    using ScreenMan::ScreenMan;
    // Just notes the address; the building still belongs to the fixture.
    void switchToBuildFinished(Building& building, bool) override { buildingShown = &building; }
    Building* buildingShown = nullptr;
};

class SpriteMenuUpdatesTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        ASSERT_EQ(language.load(), "");
        ItemRendererVH::resetStandardSize();
        StartupState::fInit = true;
        // The bottom bar's badge, which the counter needs before it tells anyone of a change.
        NotMan::Game.setSpriteNotify(&barBadge);
        ScreenMan::current = std::make_unique<UpdatesScreenMan>(hud.context);
    }
    void TearDown() override {
        closeOpenDialogs();
        SaveHelper::clearForTests();
        if (menu) menu->removeFromParent(true);
        menu.reset();
        // Player's list holds raw pointers to the fixture's buildings, so it is emptied before the
        // buildings are destroyed.
        Player::inst().rgbuilding.clear();
        buildings.clear();
        ScreenMan::current.reset();
        ItemRendererVH::resetStandardSize();
        WidgetTest::TearDown();
    }
    void open() {
        if (!menu) menu = std::make_shared<SpriteMenuUpdates>(assetman, hud.context);
        stage().addChild(menu);
        hud.world.advance(0.1);
    }
    ListUpdates& list() { return *menu->listUpdates(); }
    // Reads the list's data, so rows outside the view are included.
    std::vector<KupdateItem> kinds() {
        std::vector<KupdateItem> shown;
        for (const auto& item : list().listcollection()->items()) shown.push_back(static_cast<const ItemUpdate&>(*item).kind);
        return shown;
    }
    // Gives null when the index is beyond the rendered rows. The validate call makes the rows
    // match the data before they are read.
    ItemRendererListUpdate* row(std::size_t index) {
        list().validate();
        const auto& rendered = list().rowsInView();
        return index < rendered.size() ? dynamic_cast<ItemRendererListUpdate*>(rendered[index].get()) : nullptr;
    }
    std::string text(std::size_t index, const char* name = "updateText") {
        ItemRendererListUpdate* shown = row(index);
        if (!shown) return "<no row>";
        auto field = std::dynamic_pointer_cast<plat::TextField>(shown->sprite()->getChildByName(name));
        return field ? field->text() : "<none>";
    }
    Building& finished() {
        // The building is constructed from a reference to its kind, so the kind is stored first
        // and kept for the whole test. Both vectors hold unique_ptr, so growing them does not move
        // the objects that references and raw pointers refer to.
        kinds_.push_back(makeTestKind({{&Kresource::Stone, 10}}));
        buildings.push_back(std::make_unique<Building>(*kinds_.back(), 0, false));
        buildings.back()->finishBuild();
        Player::inst().rgbuilding.push_back(buildings.back().get());
        return *buildings.back();
    }
    Building& altar(int level) {
        // Altar is reached through a pointer in the catalogue, so the catalogue has to be filled
        // before it is dereferenced.
        Kbuilding::ensureCatalogue();
        buildings.push_back(std::make_unique<Building>(*Kbuilding::Altar, level, false));
        buildings.back()->finishBuild();
        Player::inst().rgbuilding.push_back(buildings.back().get());
        return *buildings.back();
    }
    // Searches from the front popup backwards, so the dialog is found even if another popup lies
    // over it.
    static std::shared_ptr<DlgAttrBCollectDaily> collectShown() {
        auto& root = PopupManMine::inst()->root();
        for (int i = root.numChildren() - 1; i >= 0; --i)
            if (auto dlg = std::dynamic_pointer_cast<DlgAttrBCollectDaily>(root.getChildAt(i))) return dlg;
        return nullptr;
    }
    static void press(ItemRendererListUpdate& shown) { shown.button()->dispatchEventWith(plat::events::kTriggered, true); }

    // Does nothing with what it is told; it is there so that NotMan has a badge to call.
    class Badge : public NotifyBadge {
    public:
        void setNumber(int) override {}
        void setVisible(bool) override {}
        void removeAllNotify() override {}
    } barBadge;
    ShippedLanguage language;
    AssetStore assetman;
    std::shared_ptr<SpriteMenuUpdates> menu;
    // Declared before the buildings and therefore destroyed after them, so a building's kind
    // outlives it.
    std::vector<std::unique_ptr<Kbuilding>> kinds_;
    std::vector<std::unique_ptr<Building>> buildings;
    testsupport::TempDir tempDir;
};

TEST_F(SpriteMenuUpdatesTest, NothingPendingShowsTheEmptyTextAndARecountBringsTheRowAndTheBadgeWhileOpen) {
    open();
    EXPECT_TRUE(kinds().empty());
    EXPECT_NE(list().labelEmpty()->parent(), nullptr);
    EXPECT_EQ(list().labelEmpty()->text(), "You have no Updates right now...");
    ASSERT_TRUE(menu->spriteNotify());
    EXPECT_FALSE(menu->spriteNotify()->visible()) << "a badge never shows 0";

    // Player's own method leads to a recount, so the row and the badge appear in the open menu
    // with no further call.
    Player::inst().addLevelBonus(4);
    EXPECT_EQ(kinds(), std::vector<KupdateItem>{KupdateItem::LevelBonus});
    EXPECT_EQ(list().labelEmpty()->parent(), nullptr);
    EXPECT_TRUE(menu->spriteNotify()->visible());
    EXPECT_EQ(menu->spriteNotify()->cNotify(), 1);

    Player::inst().rglevelbonus.clear();
    // Clearing the vector directly tells nobody, so the recount has to be asked for here.
    NotMan::Game.reset();
    EXPECT_TRUE(kinds().empty());
    EXPECT_FALSE(menu->spriteNotify()->visible());
}

TEST_F(SpriteMenuUpdatesTest, TheWorkerLevelUpRowTellsHowManyAreLeftAsTheyAreSpent) {
    Player& player = Player::inst();
    player.addLevelupWork(3);
    open();
    ASSERT_EQ(kinds(), std::vector<KupdateItem>{KupdateItem::LevelupWork});
    // Kept as a copy to show that the text really changes. Going from 3 to 2 leaves the same
    // single row, so its kind alone would not reveal a stale count.
    const std::string three = text(0);
    ASSERT_TRUE(player.removeLevelupWork(1));
    ASSERT_EQ(kinds(), std::vector<KupdateItem>{KupdateItem::LevelupWork});
    EXPECT_NE(text(0), three);
    EXPECT_EQ(text(0), LS("updates.levelup_work", 2));
    ASSERT_TRUE(player.removeLevelupWork(2));
    EXPECT_TRUE(kinds().empty());
}

TEST_F(SpriteMenuUpdatesTest, RowsFollowTheOrderOfTheirKindsWhateverOrderTheyBecamePendingIn) {
    Player& player = Player::inst();
    // Things are made pending in exactly the reverse of the expected order, so rows listed in
    // order of arrival would fail.
    finished();
    player.addLevelBonus(3);
    player.addLevelupWork(2);
    player.addBlueprint();
    player.addDailyRewardLevel(2);
    player.cResetBonus = 1;
    open();
    EXPECT_EQ(kinds(), (std::vector<KupdateItem>{KupdateItem::ResetBonus, KupdateItem::DailyStone, KupdateItem::Blueprint,
                                                KupdateItem::LevelupWork, KupdateItem::LevelBonus, KupdateItem::Collect}));
    EXPECT_EQ(text(0), "You have 1 Reset Stones\nto Use!");
    EXPECT_EQ(text(1), "Level 2 Daily Stone\nUpgrade or Collect!");
    EXPECT_EQ(text(2), "You have a Blueprint!\nSee what you can Build!");
    EXPECT_EQ(text(2, "updateBlueprints"), "1");
    auto count = std::dynamic_pointer_cast<plat::TextField>(row(2)->sprite()->getChildByName("updateBlueprints"));
    ASSERT_TRUE(count && count->format().outline);
    EXPECT_EQ(count->format().outline->color, 0xFFFFFFu) << "the white count glows white";
    EXPECT_EQ(text(3), "You have 2 Levelups\nready for your Workers!");
    EXPECT_EQ(text(4), "You've leveled up!\nChoose your Reward!");
    ItemRendererListUpdate* collect = row(5);
    ASSERT_TRUE(collect);
    // The row's own text is hidden because a SpriteBuildingComplete panel inside it carries the
    // message; the loop below looks for that panel among the row's children.
    EXPECT_FALSE(collect->textfield()->visible()) << "a building to collect says it in its own panel";
    bool fCompleted = false;
    for (int i = 0; i < collect->sprite()->numChildren(); ++i)
        if (auto panel = std::dynamic_pointer_cast<SpriteBuildingComplete>(collect->sprite()->getChildAt(i))) {
            auto line = std::dynamic_pointer_cast<plat::TextField>(panel->getChildByName("completed"));
            fCompleted = line && line->text() == buildings.front()->getNameFull() + " has been completed!";
        }
    EXPECT_TRUE(fCompleted);
}

// fPermanent is what goes in, and fMark tells whether the row must have a field called
// updatePermanent.
struct DailyCase {
    const char* name;
    int level;
    bool fPermanent;
    std::string text;
    bool fMark;
};
// googletest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const DailyCase& daily, std::ostream* os) { *os << daily.name; }

class SpriteMenuUpdatesDaily : public SpriteMenuUpdatesTest, public testing::WithParamInterface<DailyCase> {};

TEST_P(SpriteMenuUpdatesDaily, ADailyStoneRowSaysWhetherItCanStillLevelAndMarksThePermanentOne) {
    Player::inst().addDailyRewardLevel(GetParam().level, GetParam().fPermanent);
    open();
    EXPECT_EQ(text(0), GetParam().text);
    EXPECT_EQ(text(0, "updatePermanent") != "<none>", GetParam().fMark);
}

// The last argument names each instance: level 7 becomes Max, the permanent one Permanent and the
// remaining one Low. Such names must be unique and may not contain spaces, so the cases' own names
// would not do.
INSTANTIATE_TEST_SUITE_P(
    Levels, SpriteMenuUpdatesDaily,
    testing::Values(DailyCase{"level 1", 1, false, "Level 1 Daily Stone\nUpgrade or Collect!", false},
                    DailyCase{"level 7", 7, false, "Level 7 Daily Stone\nMax Level!\nCollect your Reward!", false},
                    DailyCase{"permanent", 3, true, "Level 3 Daily Stone\nUpgrade or Collect!", true}),
    [](const auto& tested) { return std::string(tested.param.level == 7 ? "Max" : tested.param.fPermanent ? "Permanent" : "Low"); });

TEST_F(SpriteMenuUpdatesTest, ALevelBonusShowsItsLevelOrBonusWhenNotTiedToALevel) {
    Player::inst().addLevelBonus(12);
    // A level of -1 marks a bonus that belongs to no level. The two bonuses give a row each, in
    // the order in which they were added.
    Player::inst().addLevelBonus(-1);
    open();
    EXPECT_EQ(text(0, "updateLevel"), "12");
    EXPECT_EQ(text(1, "updateLevel"), "Bonus!");
}

TEST_F(SpriteMenuUpdatesTest, TapsOpenWhatDealsWithTheRowAndARewardNoLongerHeldOpensNothing) {
    Building& building = finished();
    Player::inst().addLevelBonus(5);
    open();
    // Level bonuses come before buildings to collect, so the bonus is row 0 although the building
    // was added first.
    ItemRendererListUpdate* bonus = row(0);
    ItemRendererListUpdate* collect = row(1);
    ASSERT_TRUE(bonus && collect);

    press(*collect);
    EXPECT_EQ(static_cast<UpdatesScreenMan&>(*ScreenMan::current).buildingShown, &building);

    press(*bonus);
    EXPECT_EQ(PopupManMine::inst()->popUpCount(), 1) << "the level-bonus chooser";
    closeOpenDialogs();

    // Taken meanwhile, before the next recount rebuilt the rows.
    std::unique_ptr<LevelBonus> taken = std::move(Player::inst().rglevelbonus.front());
    // What is cleared is a slot already emptied by the move. The bonus itself lives on in taken,
    // so the row still on show refers to an existing object that Player no longer holds, and a tap
    // on it must open nothing.
    Player::inst().rglevelbonus.clear();
    press(*bonus);
    EXPECT_EQ(PopupManMine::inst()->popUpCount(), 0);
}

// The holiday gift tops the inbox while its period runs, and its row opens the gift once.
TEST_F(SpriteMenuUpdatesTest, TheHolidayGiftComesFirstWhileDueAndItsRowOpensIt) {
    // Sets the season up and undoes it in the destructor, so the global state is restored even
    // when an ASSERT leaves the test early.
    struct Season {
        Season() {
            DlgBuyBag::pictureSource = [](DlgLoot::DobCallback callback) { callback(std::make_shared<plat::Sprite>()); };
            Ktimespecial::Christmas.fActive = true;
        }
        ~Season() {
            Ktimespecial::resetForTests();
            DlgBuyBag::pictureSource = nullptr;
        }
    } season;
    Player::inst().addLevelBonus(2);
    open();
    ASSERT_EQ(kinds(), (std::vector<KupdateItem>{KupdateItem::XmasGift, KupdateItem::LevelBonus}));
    EXPECT_EQ(text(0), "Happy Holidays!\nOpen Your Gift!");
    ItemRendererListUpdate* gift = row(0);
    ASSERT_TRUE(gift);
    press(*gift);
    EXPECT_TRUE(Ktimespecial::fChristmasGiftCollected());
    EXPECT_EQ(PopupManMine::inst()->popUpCount(), 1) << "the gift's reveal";
}

TEST_F(SpriteMenuUpdatesTest, StoneAltarsWaitingGiveOneRowWhoseTapCollectsThemAllAsOneGift) {
    // Level 2 altars give stones, while the level 0 altars in the later tests give a resource.
    Building* altars[] = {&altar(2), &altar(2), &altar(2)};
    open();
    ASSERT_EQ(kinds(), std::vector<KupdateItem>{KupdateItem::Altar});
    EXPECT_EQ(text(0), "Receive 3 Stone Gifts\nfrom Altars of Stone!");
    const int cGem = Player::inst().cGem();

    press(*row(0));
    auto dlg = collectShown();
    ASSERT_TRUE(dlg);
    // The three gifts are merged into one entry, so the dialog shows a single gift worth three
    // stones.
    ASSERT_EQ(dlg->rgattrB().size(), 1u) << "one gift of three stones";
    EXPECT_NE(dynamic_cast<const AttrBStone*>(dlg->rgattrB().front().get()), nullptr);
    // The tap just opens the dialog. Until OK is pressed the gems are unchanged and the altars
    // still count as waiting, so neither half can happen without the other.
    EXPECT_EQ(Player::inst().cGem(), cGem) << "nothing before OK";
    for (Building* each : altars) EXPECT_TRUE(each->fNeedsCollected()) << "nor collected without the gift";

    hud.world.advance(0.4);
    dlg->buttonOk()->dispatchEventWith(plat::events::kTriggered, true);
    hud.world.advance(3);
    // One gem from each of the three altars.
    EXPECT_EQ(Player::inst().cGem(), cGem + 3);
    for (Building* each : altars) EXPECT_FALSE(each->fNeedsCollected());
    EXPECT_TRUE(kinds().empty()) << "the recount took the row away";
}

// A restart the same day finds the altar collected and the gift granted once: the OK wrote both
// to disk together.
TEST_F(SpriteMenuUpdatesTest, AnAltarGiftCollectedFromTheRowIsOnDiskWithTheMarkThatItWasCollectedToday) {
    TimeHelper::setDateServer(1.8e12);  // saves are dated
    connectGuestSaves(tempDir.path() / "store.sqlite");
    ASSERT_NE(SaveHelper::getLocalSave(), nullptr);
    altar(0);
    open();
    press(*row(0));
    auto dlg = collectShown();
    ASSERT_TRUE(dlg);
    ASSERT_EQ(dlg->rgattrB().size(), 1u);
    // Casting to a reference throws if the gift is of another type, which fails the test right
    // here.
    const auto& gift = dynamic_cast<const AttrBRes&>(*dlg->rgattrB().front());
    Kresource& kresource = gift.kresource;
    const double before = kresource.getValue();
    hud.world.advance(0.4);
    dlg->buttonOk()->dispatchEventWith(plat::events::kTriggered, true);
    hud.world.advance(3);
    // Without a real gain the comparison with the saved value would prove nothing, so the test
    // stops if the value has not risen.
    ASSERT_GT(kresource.getValue(), before);
    const double after = kresource.getValue();

    // Opens the file a second time, so what is read is what was written to disk and not the
    // running game's memory.
    auto opened = plat::KeyValueStore::open(tempDir.path() / "store.sqlite");
    ASSERT_TRUE(opened) << opened.error();
    const nlohmann::json text = (*opened)->get(SaveHelper::objectName("save"), "objectSave");
    ASSERT_TRUE(text.is_string()) << "written through at the OK";
    const SaveObject onDisk = SaveObject::parse(text.get<std::string>());
    // A missing value reads as -1, which cannot match the amount held after the gain.
    EXPECT_NEAR(onDisk.at(kresource.getName()).value("value", -1.0), after, 1e-9);
    // Rebuilds the altar from the saved data as a restart would, then asks it whether it is still
    // waiting.
    const auto restarted = Building::createFromObject(onDisk.at("Player").at("buildings").at("0"));
    ASSERT_NE(restarted, nullptr);
    EXPECT_FALSE(restarted->fNeedsCollected()) << "collected today";
}

TEST_F(SpriteMenuUpdatesTest, HarvestAltarsOfOneResourceAddUpToOneGift) {
    altar(0);
    altar(0);
    open();
    EXPECT_EQ(text(0), "Receive 2 Resource Gifts\nfrom Altars of Harvest!");
    press(*row(0));
    auto dlg = collectShown();
    ASSERT_TRUE(dlg);
    ASSERT_EQ(dlg->rgattrB().size(), 1u);
    const auto* gift = dynamic_cast<const AttrBRes*>(dlg->rgattrB().front().get());
    ASSERT_NE(gift, nullptr);
    // Takes the gift of a single altar from the first build phase of the kind itself, where it is
    // wrapped in a daily attribute. The expected sum is then twice that value, whatever the
    // catalogue sets it to.
    const auto& one = static_cast<const AttrBRes&>(
        *static_cast<const AttrBDaily&>(*Kbuilding::Altar->getBuildPhaseAt(0)->rgattrB.front()).attrb());
    EXPECT_NEAR(gift->value, 2 * one.value, 1e-9);
    // Compares addresses, so both must refer to the same resource object and not just to equal
    // ones.
    EXPECT_EQ(&gift->kresource, &one.kresource);
}

}  // namespace
