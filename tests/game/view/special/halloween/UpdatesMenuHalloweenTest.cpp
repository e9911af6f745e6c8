// The Halloween inbox and achievements menu: the inbox lists what waits in its order with its
// texts, a bonus row opens its chooser and the choice is paid and spent once, the tutorial's arrow
// marks the level-1 bonus row, and the achievements menu lists those to collect first and pays.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MonsterViewWorld.h"
#include "data/NotMan.h"
#include "data/daily/LevelBonus.h"
#include "helpers/StartupState.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "special/CheevoManSpecial.h"
#include "special/TutSpecial.h"
#include "special/halloween/CheevoHalloween.h"
#include "support/ShippedLanguage.h"
#include "view/SpriteCheevo.h"
#include "view/TutSpecialArrow.h"
#include "view/dialog/DlgAttrBCollect.h"
#include "view/helpers/PopupManMine.h"
#include "view/menu/ItemRendererVH.h"
#include "view/menu/ListCheevo.h"
#include "view/menu/ListLeader.h"
#include "platform/ui/TabBar.h"
#include "data/leaderboard/Kleaderboard.h"
#include "view/special/halloween/DlgLevelBonusCandy.h"
#include "view/special/halloween/DlgLevelBonusCthulhu.h"
#include "view/special/halloween/ItemRendererListUpdateH.h"
#include "view/special/halloween/ListUpdatesH.h"
#include "view/special/halloween/SpriteMenuCheevo.h"
#include "view/special/halloween/SpriteMenuUpdatesHalloween.h"

namespace {

using Texts = std::vector<std::string>;

// Opens the Halloween menus on the fixture's stage and reads back what a player would see: row
// texts, button presses, open dialogs and the place of the arrow. A test changes the player's
// data, advances the world so that menus and dialogs catch up, and then fetches the rows again,
// because a change may replace them. The tutorial flag, the arrow, the start-up flag and the
// monsters' hit points are static or outlive a test, so TearDown puts them back before the base
// class takes its world down.
class UpdatesMenuHalloweenTest : public MonsterViewTest {
protected:
    void SetUp() override {
        MonsterViewTest::SetUp();
        // An empty string means the language loaded; anything else is the error. The tests compare
        // whole English sentences, and a fatal failure here makes gtest skip the test body.
        ASSERT_EQ(language.load(), "");
        // Past start-up, where recounts reach the inbox.
        StartupState::fInit = true;
        // Must be in the store before a menu opens, as the token row takes its icon from it. A
        // blank picture is enough, since only the icon's presence is checked.
        pictures.addTexture("cthulhuhead", plat::Texture::fromSource(plat::TextureSource::blank(120, 120)));
    }
    void TearDown() override {
        // Dialogs hang from the pop-up manager's root rather than from a menu, so removing the
        // menus would leave them open.
        closeOpenDialogs();
        for (auto& menu : menus) menu->removeFromParent(true);
        menus.clear();
        TutSpecial::fTutorialRunning = false;
        StartupState::fInit = false;
        // The monster table lives for the run: the next test meets every monster whole again.
        for (Kmonster* kmonster : Kmonster::rg()) kmonster->setHpCurrent(kmonster->getHpTotal());
        // The arrow is held in a static and may still sit in a row or dialog, so it leaves its
        // parent before the pointer is dropped. It is null after a test that placed none.
        if (TutSpecialArrow::imageArrow()) TutSpecialArrow::imageArrow()->removeFromParent(true);
        TutSpecialArrow::setImageArrow(nullptr);
        ItemRendererVH::resetStandardSize();
        MonsterViewTest::TearDown();
    }

    // The returned reference stays valid until TearDown because menus shares ownership, even if
    // the test takes the menu off the stage itself.
    SpriteMenuUpdatesHalloween& openUpdates() {
        auto menu = std::make_shared<SpriteMenuUpdatesHalloween>(pictures, hud.context, data());
        stage().addChild(menu);
        menus.push_back(menu);
        hud.world.advance(0.1);
        return *menu;
    }
    SpriteMenuCheevo& openCheevo() {
        auto menu = std::make_shared<SpriteMenuCheevo>(pictures, hud.context, data());
        stage().addChild(menu);
        menus.push_back(menu);
        hud.world.advance(0.1);
        return *menu;
    }
    // The pointers are borrowed from the list, so take them anew after anything that may rebuild
    // it. Rows out of view are not included.
    static std::vector<ItemRendererListUpdateH*> rows(SpriteMenuUpdatesHalloween& menu) {
        ListUpdatesH& list = *menu.listUpdatesH();
        // Applies pending changes now, so that the rows read below match the data and not the last
        // frame.
        list.validate();
        std::vector<ItemRendererListUpdateH*> shown;
        for (const auto& row : list.rowsInView())
            if (auto* updated = dynamic_cast<ItemRendererListUpdateH*>(row.get())) shown.push_back(updated);
        return shown;
    }
    // Adds the level label in brackets where a row has one: a level 2 bonus ends in "[2]", while
    // the rows for a defeated monster and for a token give their text alone.
    static Texts texts(SpriteMenuUpdatesHalloween& menu) {
        Texts shown;
        for (ItemRendererListUpdateH* row : rows(menu)) {
            std::string text = row->textfield()->text();
            if (row->textfieldLevel()) text += " [" + row->textfieldLevel()->text() + "]";
            shown.push_back(text);
        }
        return shown;
    }
    // Sends the button's event directly, with no touch involved, so neither the button's position
    // nor anything lying over it matters.
    static void press(plat::DisplayObject& button) { button.dispatchEventWith(plat::events::kTriggered, true); }
    template <class T>
    static std::shared_ptr<T> shownDialog() {
        // Goes from the last child to the first, so the topmost dialog wins when several match.
        // The cast also accepts derived types, which lets chooseAndCollect find either chooser
        // through DlgLevelBonusSimple. Gives null when none is open.
        auto& root = PopupManMine::inst()->root();
        for (int i = root.numChildren() - 1; i >= 0; --i)
            if (auto dlg = std::dynamic_pointer_cast<T>(root.getChildAt(i))) return dlg;
        return nullptr;
    }
    // Chooses the first reward of the open chooser and takes it from the collect screen.
    void chooseAndCollect() {
        // A failed ASSERT leaves only this helper, and the calling test goes on to its own checks.
        auto chooser = shownDialog<DlgLevelBonusSimple>();
        ASSERT_TRUE(chooser);
        ASSERT_TRUE(chooser->buttonChoose());
        // No tile is tapped before this, so the reward is the one the chooser has selected on
        // opening.
        press(*chooser->buttonChoose());
        hud.world.advance(0.5);
        auto collect = shownDialog<DlgAttrBCollect>();
        ASSERT_TRUE(collect);
        // The wait is built from the dialog's own delay plus a tenth of a second, so it keeps pace
        // if that delay changes.
        hud.world.advance(DlgAttrBCollect::secondsOkDelay + 0.1);
        press(*collect->buttonOk());
        hud.world.advance(0.5);
    }

    ShippedLanguage language;
    std::vector<std::shared_ptr<plat::DisplayObject>> menus;
};

TEST_F(UpdatesMenuHalloweenTest, WithNothingPendingTheInboxSaysSo) {
    SpriteMenuUpdatesHalloween& menu = openUpdates();
    EXPECT_TRUE(rows(menu).empty());
    EXPECT_EQ(menu.listUpdatesH()->labelEmpty()->text(), "You have no Updates right now...");
    // The label exists whether or not there are rows; having a parent is what tells that it is on
    // show.
    EXPECT_TRUE(menu.listUpdatesH()->labelEmpty()->parent());
}

TEST_F(UpdatesMenuHalloweenTest, MonstersComeFirstThenCthulhuTokensThenLevelBonusesInTheirOrder) {
    SpriteMenuUpdatesHalloween& menu = openUpdates();
    SpecialPlayerHalloween& p = hplayer();
    // The entries are made in another order than the expected one: level 2, token, level -1, and
    // the defeat last. The defeat must still come first and the token second, so order of arrival
    // alone cannot pass.
    p.addLevelBonus(2);
    p.addLevelBonusSpecial();
    // A level of -1 is shown as "Bonus!" in place of a number.
    p.addLevelBonus(-1);
    Kmonster& cthulhu = Kmonster::Cthulhu();
    cthulhu.removeHp(cthulhu.getHpTotal());
    // Tests that only add bonuses get their rows without this call; here a defeat made straight
    // through the hit points has to be counted too.
    data().notman->reset();
    hud.world.advance(0.1);
    EXPECT_EQ(texts(menu), (Texts{"You've defeated Cthulhu!", "Choose your\nCthulhu Bonus!",
                                  "You've leveled up!\nChoose your Reward! [2]", "You've leveled up!\nChoose your Reward! [Bonus!]"}));
    EXPECT_FALSE(menu.listUpdatesH()->labelEmpty()->parent());
    EXPECT_EQ(data().notman->getCBuildUpdates(), 4) << "one count a row";
    ASSERT_EQ(rows(menu).size(), 4u);
    EXPECT_TRUE(rows(menu)[1]->dobIcon()) << "the Cthulhu head stands for the token";
}

TEST_F(UpdatesMenuHalloweenTest, ALevelBonusRowOpensItsChooserAndTheChoiceIsPaidAndSpentOnce) {
    SpriteMenuUpdatesHalloween& menu = openUpdates();
    hplayer().addLevelBonus(1);
    hud.world.advance(0.1);
    ASSERT_EQ(rows(menu).size(), 1u);
    ItemRendererListUpdateH& row = *rows(menu)[0];
    // The row is not used again after the press, because taking the reward empties the inbox.
    press(*row.button());
    hud.world.advance(0.5);
    auto chooser = shownDialog<DlgLevelBonusCandy>();
    ASSERT_TRUE(chooser);
    ASSERT_EQ(chooser->choicetiles().tiles().size(), 1u) << "level 1: the Pixie Sticks";
    chooseAndCollect();
    // Exactly 1 shows a single payment; paying twice would give 2.
    EXPECT_EQ(hplayer().getStoneValue(data().kstoneClick), 1);
    EXPECT_TRUE(hplayer().rglevelbonus.empty());
    EXPECT_TRUE(rows(menu).empty()) << "the inbox follows the count";
    EXPECT_EQ(data().notman->getCBuildUpdates(), 0);
}

TEST_F(UpdatesMenuHalloweenTest, ATokenRowOpensTheCthulhuChooserAndSpendsTheTokenOnly) {
    SpriteMenuUpdatesHalloween& menu = openUpdates();
    hplayer().addLevelBonus(3);
    hplayer().addLevelBonusSpecial();
    hud.world.advance(0.1);
    ASSERT_EQ(rows(menu).size(), 2u);
    // The token's row is at index 0 although the level bonus was added before it.
    press(*rows(menu)[0]->button());
    hud.world.advance(0.5);
    auto chooser = shownDialog<DlgLevelBonusCthulhu>();
    ASSERT_TRUE(chooser);
    EXPECT_EQ(chooser->choicetiles().tiles().size(), 2u);
    const Texts dialogTexts = openDialogTexts();
    EXPECT_NE(std::find(dialogTexts.begin(), dialogTexts.end(), DlgLevelBonusCthulhu::stTitle), dialogTexts.end());
    chooseAndCollect();
    EXPECT_TRUE(hplayer().rglevelbonusSpecial.empty());
    EXPECT_EQ(hplayer().rglevelbonus.size(), 1u) << "the level bonus still waits";
    EXPECT_EQ(texts(menu), (Texts{"You've leveled up!\nChoose your Reward! [3]"}));
}

TEST_F(UpdatesMenuHalloweenTest, TheTutorialArrowMarksTheLevelOneBonusRowOnly) {
    struct Case {
        bool fTutorial;
        double level;
        bool fArrow;
    };
    // The first case meets both conditions, and each of the others drops one of them: level 2 in
    // the tutorial, then level 1 outside it.
    const std::vector<Case> cases = {{true, 1, true}, {true, 2, false}, {false, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tutorial " << c.fTutorial << " level " << c.level);
        TutSpecial::fTutorialRunning = c.fTutorial;
        // Without this the second case would still find the arrow placed by the first.
        TutSpecialArrow::setImageArrow(nullptr);
        hplayer().rglevelbonus.clear();
        hplayer().addLevelBonus(c.level);
        SpriteMenuUpdatesHalloween& menu = openUpdates();
        ASSERT_EQ(rows(menu).size(), 1u);
        const auto& arrow = TutSpecialArrow::imageArrow();
        EXPECT_EQ(arrow != nullptr, c.fArrow);
        if (arrow) {
            ItemRendererListUpdateH& row = *rows(menu)[0];
            // The arrow is a child of the row's sprite, so its y and the background's bounds are
            // compared in that sprite's coordinates. The 1e-6 allows for rounding.
            EXPECT_EQ(arrow->parent(), row.sprite().get());
            EXPECT_GE(arrow->y(), row.imageBg()->getBounds(row.sprite().get()).bottom() - 1e-6) << "under the row";
        }
        menu.removeFromParent(true);
    }
}

TEST_F(UpdatesMenuHalloweenTest, TheLeaderboardTabShowsTheEventsBoard) {
    Kleaderboard* eventBoard = SpecialDataHalloween::getLeaderboard();
    ASSERT_TRUE(eventBoard);
    SpriteMenuUpdatesHalloween& menu = openUpdates();
    ASSERT_TRUE(menu.tabbar());
    menu.tabbar()->setSelectedIndex(1);
    hud.world.advance(0.1);
    ASSERT_TRUE(menu.listLeader());
    // Compares addresses: it must be the very board the event hands out, not one with equal
    // contents.
    EXPECT_EQ(&menu.listLeader()->kleaderboardSelected(), eventBoard);
}

TEST_F(UpdatesMenuHalloweenTest, DuringTheTutorialTheLevelOneChooserPointsAtChooseAndTheMascotSpeaksAfter) {
    TutSpecial::fTutorialRunning = true;
    hplayer().addLevelBonus(1);
    // Opened straight on the pending bonus, with no inbox menu behind it.
    auto chooser = DlgLevelBonusSimple::show<DlgLevelBonusCandy>(*hplayer().rglevelbonus.back(), data());
    hud.world.advance(0.1);
    const auto& arrow = TutSpecialArrow::imageArrow();
    ASSERT_TRUE(arrow);
    // Arrow and button share a parent, which makes their y values comparable in the next check.
    EXPECT_EQ(arrow->parent(), chooser->buttonChoose()->parent());
    EXPECT_GE(arrow->y(), chooser->buttonChoose()->y() + chooser->buttonChoose()->height() - 1e-6) << "under the button";
    chooseAndCollect();
    hud.world.advance(3);
    const Texts dialogTexts = openDialogTexts();
    EXPECT_NE(std::find(dialogTexts.begin(), dialogTexts.end(), DlgLevelBonusCandy::stTutorialCollected), dialogTexts.end())
        << testing::PrintToString(dialogTexts);
}

TEST_F(UpdatesMenuHalloweenTest, TheAchievementsMenuListsThoseToCollectFirstAndCollectPaysAndStartsOver) {
    CheevoSpecial& sweet = *data().cheevoman->fromId("cheevo_3");
    // The counter is set directly, so the event has to be sent by hand for the achievement to
    // notice the three candies.
    hplayer().cCandyUse = 3;
    hplayer().events().dispatchEventWith(SpecialPlayerHalloween::CANDY_USE);
    ASSERT_TRUE(sweet.fCompleted());
    SpriteMenuCheevo& menu = openCheevo();
    ListCheevo& list = *menu.list();
    list.validate();
    const auto& rendered = list.rowsInView();
    ASSERT_FALSE(rendered.empty());
    auto* first = dynamic_cast<ItemRendererListCheevo*>(rendered[0].get());
    ASSERT_TRUE(first && first->card());
    EXPECT_EQ(&first->card()->cheevo(), &sweet) << "ready to collect first";
    ASSERT_TRUE(first->card()->buttonCollect());
    press(*first->card()->buttonCollect());
    hud.world.advance(0.5);
    EXPECT_EQ(hplayer().getStoneValue(data().kstoneFreeUpgrade), 1);
    EXPECT_EQ(dynamic_cast<CheevoSpecialHalloween&>(sweet).level(), 1);
    // Collecting raises the level to 1, where the goal is 9 candies. The count of 3 no longer
    // reaches it, so the achievement is open again.
    EXPECT_FALSE(sweet.fCompleted());
    EXPECT_TRUE(shownDialog<DlgAttrBCollect>()) << "what it paid is shown";
    EXPECT_EQ(sweet.condition()->getStringCondition(), "Use 9 Candies");
}

}  // namespace
