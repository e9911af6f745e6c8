// A boss's fall on its fight screen, in-process with the event started headless: the job panel
// brings the boss back with its taunt in the bottom toast, refills the bar and puts the boss's
// own fighter back on; the fight screen holds its taps meanwhile and flies the spoils off; after
// the last fall the panel empties and the boss's closing words follow once.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "MonsterViewWorld.h"
#include "assets/AssetScale.h"
#include "platform/display/Image.h"
#include "platform/display/Inspection.h"
#include "platform/display/TextField.h"
#include "special/halloween/BossCommands.h"
#include "special/halloween/KmonsterSolo.h"
#include "special/halloween/WorkerTypeMonsterSolo.h"
#include "view/SpriteFillbar.h"
#include "view/dialog/DlgPopupBottom.h"
#include "view/special/DlgSpecialEvent.h"
#include "view/special/halloween/DlgLabelMonster.h"
#include "view/special/halloween/MonsterViewHooks.h"

namespace {

// Runs a boss's fall through the fight screen and the job panel on one simulated stage. The tests
// bring a boss down with a single strong tap or by taking its hit points directly, then step the
// stage's time and look at the bar, the fighter, the toast and the dialogs at chosen seconds. The
// toast gets its parent and Kmonster its view hooks before a screen opens, and the teardown takes
// both back. The bosses are static objects, so what a test does to one outlives that test until
// the teardown resets it.
class BossFightTest : public MonsterViewTest {
protected:
    void SetUp() override {
        MonsterViewTest::SetUp();
        pictures.addTexture("cthulhuhead", plat::Texture::fromSource(plat::TextureSource::blank(100, 100)));
        pictures.addTexture("caveman", plat::Texture::fromSource(plat::TextureSource::blank(200, 240)));
        // The toast's dialogs and parent are static, so whatever an earlier test left is cleared
        // before this stage's bar becomes the parent.
        DlgPopupBottom::resetForTests();
        stage().addChild(bottomBar);
        DlgPopupBottom::setParent(bottomBar);
        Kmonster::setHooks(monsterViewHooks());
    }
    void TearDown() override {
        // The hooks go before the bosses are reset, so the resets run with no view hook installed.
        Kmonster::setHooks({});
        DlgPopupBottom::resetForTests();
        bottomBar->removeFromParent();
        // Falls counted in one test would otherwise still stand in the next, where a first fall is
        // expected to give a count of exactly 1.
        for (KmonsterSolo* boss : KmonsterSolo::rgSolo()) boss->reset(true);
        MonsterViewTest::TearDown();
    }

    // Open and seen before, so no first-sight words stand over the scene.
    static KmonsterSolo& met(KmonsterSolo& boss) {
        boss.setLocked(false);
        boss.fSeen = true;
        return boss;
    }

    // One tap strong enough to fell the boss in one go.
    static void fell(SpriteBackgroundMonster& screen, KmonsterSolo& boss) {
        // The armor is added because it is taken off the tap: with 1,000 hit points and an armor
        // of 50 the factor is 1,050, which still leaves 1,000 as long as the click starts at 1 or
        // more.
        boss.multiplyClick(boss.getHpCurrent() + boss.valueArmor());
        screen.doAction(false);
    }

    // The children of the screen of that name that show.
    static int cShownNamed(const plat::DisplayObjectContainer& parent, const std::string& name) {
        // Looks at direct children and their own visible flag alone, so a sprite faded to alpha 0
        // but still visible counts.
        int c = 0;
        for (int i = 0; i < parent.numChildren(); ++i) {
            const auto& child = parent.getChildAt(i);
            if (child->name() == name && child->visible()) ++c;
        }
        return c;
    }

    // The pointers are borrowed from the popup root and hold only while the dialogs stay in it, so
    // ask again after time has advanced.
    static std::vector<const DlgSpecialEvent*> mascotDialogs() {
        std::vector<const DlgSpecialEvent*> dialogs;
        auto& root = PopupManMine::inst()->root();
        for (int i = 0; i < root.numChildren(); ++i)
            if (const auto* dialog = dynamic_cast<const DlgSpecialEvent*>(root.getChildAt(i).get())) dialogs.push_back(dialog);
        return dialogs;
    }

    // An empty result means that no mascot dialog is open or that the open ones show no text.
    static std::vector<std::string> closingTexts() {
        std::vector<std::string> texts;
        for (const DlgSpecialEvent* dialog : mascotDialogs())
            for (const auto& text : plat::inspect::visibleTexts(*dialog)) texts.push_back(text.text);
        return texts;
    }

    std::shared_ptr<plat::Sprite> bottomBar = std::make_shared<plat::Sprite>();
};

TEST_F(BossFightTest, AFallBringsTheBossBackWithItsTauntTheRefilledBarAndItsFighterWhileTheScreenHoldsItsTaps) {
    KmonsterSolo& trex = met(KmonsterSolo::Trex());
    auto screen = showFight(trex);
    // Opened before the fall, because the panel is what brings the boss back; where a boss falls
    // with no panel open, as in a later test, it stays in need of its return.
    auto panel = showPanel(trex);
    ASSERT_TRUE(screen->touchArea());
    ASSERT_NE(trex.workertype(), nullptr);
    EXPECT_EQ(trex.workertype()->kmonsterAssigned(), &trex) << "its own fighter goes on with the figure";
    const std::size_t bonuses = hplayer().rglevelbonusSpecial.size();

    fell(*screen, trex);
    ASSERT_EQ(trex.cRegenCurrent(), 1) << "the panel brought it back at once";
    EXPECT_EQ(trex.getCWorker(), 0u) << "the fighter is off while it comes back";
    ASSERT_FALSE(DlgPopupBottom::rgdlg().empty());
    const auto* bubble = dynamic_cast<const DlgLabelMonster*>(DlgPopupBottom::rgdlg().front().get());
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->stlabel(), "\"Raaaaaaaaaawr\"");
    // The bar takes the returned boss's maximum at once, while its fill waits at 0 for the refill.
    EXPECT_DOUBLE_EQ(panel->bar()->valueMax(), 40'000);
    EXPECT_DOUBLE_EQ(panel->bar()->valueCurrent(), 0);
    EXPECT_EQ(hplayer().rglevelbonusSpecial.size() - bonuses, 1u);
    EXPECT_TRUE(screen->fHoldModifiers());

    // Counted from the fall, the checks stand at 2.3, 3.9, 4.9 and 10.9 seconds, against a refill
    // that runs from 2.1 to 3.6 and a hold that ends at 4.6.
    hud.world.advance(2.3);
    EXPECT_EQ(cShownNamed(*screen, "fallSpoil"), 1 + 2) << "one Cthulhu bonus and two candies fly off";
    const double hp = trex.getHpCurrent();
    screen->doAction(false);
    EXPECT_DOUBLE_EQ(trex.getHpCurrent(), hp) << "no tap lands while the boss comes back";

    hud.world.advance(1.6);
    EXPECT_DOUBLE_EQ(panel->bar()->valueCurrent(), 40'000) << "refilled over 1.5 s after 2.1 s";
    EXPECT_EQ(trex.workertype()->kmonsterAssigned(), &trex) << "its fighter back on at the end";
    hud.world.advance(1.0);
    EXPECT_FALSE(screen->fHoldModifiers()) << "the fight is given back 4.6 s after the fall";
    screen->doAction(false);
    EXPECT_LT(trex.getHpCurrent(), hp);
    hud.world.advance(6);
    EXPECT_EQ(cShownNamed(*screen, "fallSpoil"), 0) << "the spoils are gone";
}

TEST_F(BossFightTest, TheLastFallEmptiesThePanelEndsTheFightAndTheClosingWordsFollowOnce) {
    KmonsterSolo& trex = met(KmonsterSolo::Trex());
    // Uses up the boss's cRegen returns through the command alone, with no screen open, so the
    // fall after the loop is the one it does not come back from.
    for (int i = 0; i < KmonsterSolo::cRegen; ++i) {
        trex.removeHp(trex.getHpCurrent());
        ASSERT_TRUE(BossCommands::regen(trex, data()).fDone);
    }
    auto screen = showFight(trex);
    auto panel = showPanel(trex);
    fell(*screen, trex);
    ASSERT_TRUE(trex.fRegenDead());
    EXPECT_DOUBLE_EQ(panel->bar()->valueCurrent(), 0);
    EXPECT_EQ(trex.getCWorker(), 0u);
    // Richer than the first fall in the test above, which brings one level bonus and two candies.
    EXPECT_EQ(trex.fallLast.rgkstone.size(), 5u);
    EXPECT_EQ(trex.fallLast.cLevelBonus, 3);

    // The checks come 4.8 and 5.3 seconds after the fall, one on each side of the 5, and again at
    // 10.3 to catch a second dialog.
    hud.world.advance(4.8);
    EXPECT_TRUE(closingTexts().empty()) << "not before 5 s";
    hud.world.advance(0.5);
    const std::vector<std::string> words = closingTexts();
    ASSERT_FALSE(words.empty());
    EXPECT_NE(std::find(words.begin(), words.end(), "Strange man do good, gives us room to breath."), words.end());
    EXPECT_EQ(mascotDialogs().size(), 1u);
    hud.world.advance(5);
    EXPECT_EQ(mascotDialogs().size(), 1u) << "shown once";
    EXPECT_LT(screen->spriteFigure()->alpha(), 0.01) << "the boss faded out for good";

    // Panel and screen are opened anew, so they must tell from the boss's state alone that it is
    // out of play, without having seen it fall.
    auto panelLater = showPanel(trex);
    ASSERT_TRUE(panelLater->bar());
    EXPECT_FALSE(panelLater->bar()->visible()) << "a boss out of play shows no bar";
    auto screenLater = showFight(trex);
    EXPECT_FALSE(screenLater->spriteFigure()) << "nor its figure";
}

TEST_F(BossFightTest, ABossThatFellWhileItsScreenWasShutComesBackWhenItOpens) {
    KmonsterSolo& demon = met(KmonsterSolo::Demon());
    // No panel or screen is open to put the fighter on, so it is done by hand.
    demon.addWorkerInit();
    ASSERT_EQ(demon.getCWorker(), 1u);
    // Its fighter's last blow, away from its screen.
    demon.removeHp(demon.getHpCurrent());
    ASSERT_TRUE(demon.fNeedsRegen());
    EXPECT_EQ(demon.getCWorker(), 0u);

    auto screen = showFight(demon);
    EXPECT_TRUE(screen->fHoldModifiers());
    auto panel = showPanel(demon);
    EXPECT_FALSE(demon.fNeedsRegen());
    EXPECT_EQ(demon.cRegenCurrent(), 1);
    EXPECT_DOUBLE_EQ(panel->bar()->valueMax(), 20'000);
    hud.world.advance(4);
    EXPECT_EQ(demon.workertype()->kmonsterAssigned(), &demon);
}

TEST_F(BossFightTest, TheBubbleQuotesTheLineAndSetsTheHeadInTheCornerOrAboveIt) {
    const struct Case {
        KmonsterSolo& boss;
        bool fCorner;
    } cases[] = {{KmonsterSolo::Trex(), true}, {KmonsterSolo::Demon(), false}, {KmonsterSolo::Krampus(), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boss.name());
        auto bubble = DlgLabelMonster::make(c.boss, "Your soul is mine!");
        hud.world.advance(0.1);
        EXPECT_EQ(bubble->stlabel(), "\"Your soul is mine!\"");
        ASSERT_TRUE(bubble->label()) << "built on the panel picture";
        EXPECT_EQ(bubble->label()->text(), "\"Your soul is mine!\"");
        ASSERT_TRUE(bubble->imageMonster()) << "the head is drawn from the figure";
        const auto& head = *bubble->imageMonster();
        EXPECT_NEAR(head.width(), 460.0 / AssetScale::scale(), 0.5);
        // Only a head with both coordinates negative stands out above the bubble; fCorner expects
        // at least one of them to be 0 or more.
        EXPECT_EQ(head.x() < 0 && head.y() < 0, !c.fCorner);
    }
}

}  // namespace
