/*
 * Checks the order and contents of the achievement list, and its place as a tab in the updates
 * menu, against the achievements the game ships. Each test starts from a freshly loaded default
 * manager, changes achievements through it or by harvesting, and then reads the list's data items.
 * The manager, the debug switches and the lumber store are static, so setup and teardown put back
 * what would otherwise reach the next test.
 */
#include "view/menu/ListCheevo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "view/WidgetWorld.h"
#include "assets/AssetStore.h"
#include "assets/KlabelTabbar.h"
#include "data/CheevoMan.h"
#include "data/achievements/Cheevo.h"
#include "data/building/Kbuilding.h"
#include "helpers/DebugMode.h"
#include "platform/display/Button.h"
#include "platform/ui/TabBar.h"
#include "view/SpriteCheevo.h"
#include "view/menu/ItemRendererVH.h"
#include "view/menu/SpriteMenuUpdates.h"

namespace {

// The shipped list in the base game's manager.
class ListCheevoTest : public WidgetTest {
protected:
    // The manager is emptied before the list is loaded, so that achievements from an earlier test
    // are not kept. A failed load is a fatal failure, and the test body is then not run.
    void SetUp() override {
        WidgetTest::SetUp();
        Kbuilding::init();
        ItemRendererVH::resetStandardSize();
        man().resetForTests();
        Tutorial::fEnabled = false;
        auto doc = std::make_shared<pugi::xml_document>();
        ASSERT_TRUE(doc->load_file((std::string(GAME_SOURCE_DIR) + "/content/app/xml/achievements.xml").c_str()));
        ASSERT_TRUE(man().loadList({doc}));
    }
    // The menu goes before the manager is reset, because its cards refer to the manager's
    // achievements. It is null in tests that build a ListCheevo directly.
    void TearDown() override {
        DebugMode::fEnabled = false;
        DebugMode::Set::fShowAchievementInBottom = false;
        if (menu) menu->removeFromParent(true);
        menu.reset();
        man().resetForTests();
        ItemRendererVH::resetStandardSize();
        WidgetTest::TearDown();
    }
    static CheevoMan& man() { return Cheevo::cheevomanDefault(); }
    // Reads the data collection and not the drawn rows, so achievements below the visible part are
    // included, in list order.
    static std::vector<const Cheevo*> rows(const ListCheevo& list) {
        std::vector<const Cheevo*> shown;
        for (const auto& item : list.listcollection()->items()) shown.push_back(static_cast<const ItemCheevo&>(*item).cheevo);
        return shown;
    }

    AssetStore assetman;
    std::shared_ptr<SpriteMenuUpdates> menu;
};

// The three are taken from places 5, 2 and 9. With a and c completed the order becomes a, c, b: b
// drops to the end although it stands earliest in the manager, while a and c keep their order.
TEST_F(ListCheevoTest, ReadyToCollectComesFirstThenListOrderAndTheCallersListFollows) {
    Cheevo* a = man().rg().at(5).get();
    Cheevo* b = man().rg().at(2).get();
    Cheevo* c = man().rg().at(9).get();
    a->setFCompleted(true);
    c->setFCompleted(true);
    ASSERT_FALSE(b->fNeedsCollected());
    std::vector<Cheevo*> given{a, b, c};
    // The list receives a pointer to the caller's vector and sorts that vector itself, so it has
    // to outlive the constructor call.
    ListCheevo list(assetman, hud.context, 800, 600, &given);
    EXPECT_EQ(rows(list), (std::vector<const Cheevo*>{a, c, b}));
    EXPECT_EQ(given, (std::vector<Cheevo*>{a, c, b})) << "sorted in place";

    // Dropping a row that is not there changes nothing; dropping one that is takes only it.
    list.onRemoveCheevo(*man().rg().at(0));
    EXPECT_EQ(rows(list).size(), 3u);
    list.onRemoveCheevo(*c);
    EXPECT_EQ(rows(list), (std::vector<const Cheevo*>{a, b}));
}

TEST_F(ListCheevoTest, WithoutAListItHoldsEveryAchievementNotCollected) {
    Cheevo& lumberjack = *man().getByName("Lumberjack");
    // Harvesting 50 lumber completes the achievement, and fDone confirms the collection, without
    // which the list would rightly still hold it.
    KresourceSupply::Lumber.harvestValue(50);
    ASSERT_TRUE(man().collect(lumberjack).fDone);
    ListCheevo list(assetman, hud.context, 800, 600);
    const auto shown = rows(list);
    EXPECT_EQ(shown.size(), man().rgShow().size());
    for (const Cheevo* cheevo : shown) EXPECT_FALSE(cheevo->fCollected()) << cheevo->name();
    EXPECT_EQ(shown.front()->name(), "VH Certificate") << "ready to collect, first";
}

TEST_F(ListCheevoTest, TheUpdatesMenuHasTheTabOnlyUnderTheDevelopersSwitchAndItsCollectGrantsOnce) {
    menu = std::make_shared<SpriteMenuUpdates>(assetman, hud.context);
    stage().addChild(menu);
    hud.world.advance(0.1);
    ASSERT_EQ(menu->rgobject().size(), 2u);
    EXPECT_EQ(menu->rgobject()[1].klabel, &KlabelTabbar::Leaderboard) << "the inbox and the leaderboards";
    // The first menu leaves the stage before the switch is turned on, as the number of tabs is
    // settled when a menu is built.
    menu->removeFromParent(true);

    // Both flags are set before the second menu is made. The achievements tab then goes in
    // between, which moves the leaderboards from index 1 to index 2.
    DebugMode::fEnabled = true;
    DebugMode::Set::fShowAchievementInBottom = true;
    menu = std::make_shared<SpriteMenuUpdates>(assetman, hud.context);
    stage().addChild(menu);
    hud.world.advance(0.1);
    ASSERT_EQ(menu->rgobject().size(), 3u);
    EXPECT_EQ(menu->rgobject()[1].klabel, &KlabelTabbar::Achievements);
    EXPECT_EQ(menu->rgobject()[2].klabel, &KlabelTabbar::Leaderboard);
    EXPECT_FALSE(menu->listCheevo()) << "built on first use";
    KresourceSupply::Lumber.harvestValue(50);
    // Selecting the tab is what builds the list, so the harvest just before it is already counted
    // when the rows are sorted.
    menu->tabbar()->setSelectedIndex(1);
    hud.world.advance(0.1);
    ASSERT_TRUE(menu->listCheevo());
    EXPECT_EQ(menu->listCheevo()->parent() != nullptr, true);

    // The first row is Lumberjack's card, ready to collect.
    const auto rowsShown = rows(*menu->listCheevo());
    ASSERT_FALSE(rowsShown.empty());
    EXPECT_EQ(rowsShown.front()->name(), "Lumberjack");
    SpriteCheevo* card = nullptr;
    // A std::function, because the lambda has to call itself to walk down the display tree.
    // Objects that are not containers end the branch.
    std::function<void(plat::DisplayObject&)> find = [&](plat::DisplayObject& dob) {
        if (auto* found = dynamic_cast<SpriteCheevo*>(&dob); found && found->cheevo().name() == "Lumberjack") card = found;
        if (auto* container = dynamic_cast<plat::DisplayObjectContainer*>(&dob))
            for (int i = 0; i < container->numChildren(); ++i) find(*container->getChildAt(i));
    };
    find(*menu->listCheevo());
    ASSERT_TRUE(card);
    ASSERT_TRUE(card->buttonCollect());
    const double before = KresourceSupply::Lumber.getValue();
    // The same event is sent twice with no frame between. One grant raises lumber by 200, so a
    // second would show as 400.
    card->buttonCollect()->dispatchEventWith(plat::events::kTriggered);
    card->buttonCollect()->dispatchEventWith(plat::events::kTriggered);
    EXPECT_NEAR(KresourceSupply::Lumber.getValue(), before + 200, 1e-9) << "granted once";
    EXPECT_TRUE(man().getByName("Lumberjack")->fCollected());
    EXPECT_FALSE(card->buttonCollect()->enabled()) << "the card stays, its button disabled";
}

}  // namespace
