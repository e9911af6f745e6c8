/*
 * Drives the level reward chooser through its widgets: a bonus is queued on the Player, the
 * chooser opens on it, tiles are picked and buttons pressed, and the effect is read from
 * resources, the pending list and the popup root. Choosing hands the picks to a collect screen,
 * and the bonus leaves the pending list when that screen is confirmed, while closing early leaves
 * it pending. The Player, the resources, the popups and the current special event are global
 * state, so tests compare with values read beforehand and undo what would disturb a later step.
 */
#include "view/dialog/DlgLevelBonus.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "view/OpenDialogs.h"
#include "view/WidgetWorld.h"
#include "TapTile.h"
#include "data/KresourceRefined.h"
#include "data/artifacts/KartifactPower.h"
#include "data/building/AttrB.h"
#include "data/building/AttrBMultiplier.h"
#include "data/building/AttrbShipExploreMax.h"
#include "data/daily/LevelBonus.h"
#include "helpers/Dispatcher.h"
#include "special/Kspecialevent.h"
#include "view/helpers/PopupManMine.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "platform/ui/CheckBox.h"
#include "view/dialog/DlgAttrBCollect.h"
#include "view/dialog/DlgOkay.h"
#include "view/dialog/PowerStoneHold.h"

namespace {

class DlgLevelBonusTest : public WidgetTest {
protected:
    void TearDown() override {
        // The popup root is reached through a shared instance, so dialogs a test leaves open are
        // closed here, before the base fixture tears down.
        closeOpenDialogs();
        WidgetTest::TearDown();
    }
    // Fires the button's event directly, with no touch and no hit test. That lets a test press a
    // button again after its dialog has closed.
    static void press(plat::Button& button) { button.dispatchEventWith(plat::events::kTriggered, true); }
    template <class T>
    static std::shared_ptr<T> shown() {
        auto& root = PopupManMine::inst()->root();
        // Walks from the last child to the first, so of several open dialogs of type T the topmost
        // is returned, and null when there is none.
        for (int i = root.numChildren() - 1; i >= 0; --i)
            if (auto dlg = std::dynamic_pointer_cast<T>(root.getChildAt(i))) return dlg;
        return nullptr;
    }
    // Relies on addLevelBonus appending: the bonus just queued is taken from the back of the list.
    // The reference lasts as long as that bonus does, so don't use it after the bonus is spent.
    LevelBonus& pending(double level) {
        Player::inst().addLevelBonus(level);
        return *Player::inst().rglevelbonus.back();
    }
    // Reduces a row to its texts, which can be compared between two choosers without requiring
    // them to share the same reward objects.
    static std::vector<std::string> descriptors(const DlgLevelBonus::Row& row) {
        std::vector<std::string> rgst;
        for (const auto& attrb : row.rgattrb) rgst.push_back(attrb->getStDescriptor());
        return rgst;
    }
};

}  // namespace

TEST_F(DlgLevelBonusTest, TheChosenTilesAreAppliedOnceAfterTheCollectScreenAndTheBonusIsSpent) {
    LevelBonus& levelbonus = pending(2);
    int cTriggered = 0;
    auto chooser = DlgLevelBonus::show(levelbonus, [&](LevelBonus&) { ++cTriggered; });
    const auto& main = chooser->rowMain();
    ASSERT_EQ(main.choicetiles.tiles().size(), 2u);
    ASSERT_EQ(chooser->rowMult().choicetiles.tiles().size(), 3u);
    // Both amounts are read before any pick, so the later checks measure what this reward added
    // and nothing else.
    const double cloth = KresourceRefined::Cloth.getValue();
    const double coin = KresourceRefined::Coin.getValue();

    // Picks the second tile because a row starts on its first; choosing tile 0 could not show that
    // the touch had an effect. The multiplier row stays untouched to cover that default.
    tapTile(hud.world, *main.choicetiles.tiles()[1]);
    ASSERT_TRUE(main.togglegroup.selectedItem());
    EXPECT_EQ(main.togglegroup.selectedItem()->name(), "1");
    EXPECT_FALSE(main.choicetiles.tiles()[0]->radio()->isSelected()) << "one pick per row";
    press(*chooser->buttonChoose());
    EXPECT_FALSE(chooser->fShowingModal());
    EXPECT_EQ(cTriggered, 1);
    auto collect = shown<DlgAttrBCollect>();
    ASSERT_TRUE(collect);
    ASSERT_EQ(collect->rgattrB().size(), 2u) << "the main pick and the multiplier";
    EXPECT_EQ(collect->rgattrB()[0], main.rgattrb[1]);
    EXPECT_EQ(collect->rgattrB()[1], chooser->rowMult().rgattrb[0]) << "an untouched row gives its first tile";
    EXPECT_EQ(main.togglegroup.listenerCount(plat::events::kChange), 0u) << "closing drops the rows' listeners";
    EXPECT_EQ(Player::inst().rglevelbonus.size(), 1u) << "pending until the collect screen calls back";

    hud.world.advance(0.4);
    press(*collect->buttonOk());
    hud.world.advance(3);
    EXPECT_FALSE(collect->fShowingModal());
    EXPECT_TRUE(Player::inst().rglevelbonus.empty());
    // The second main tile is worth 500 Cloth here. Coin is compared with its old value, which
    // would differ had the unchosen first tile been applied too.
    EXPECT_NEAR(KresourceRefined::Cloth.getValue(), cloth + 500, 1e-6);
    EXPECT_NEAR(KresourceRefined::Coin.getValue(), coin, 1e-6) << "the tile not chosen gives nothing";
    EXPECT_EQ(PowerStoneHold::cHeld(), 0);

    // A second press on the same, already closed screen must not run the grant again: Cloth stays
    // at +500, where a repeat would make it +1000.
    press(*collect->buttonOk());
    hud.world.advance(3);
    EXPECT_NEAR(KresourceRefined::Cloth.getValue(), cloth + 500, 1e-6);
}

TEST_F(DlgLevelBonusTest, ClosingEarlyKeepsTheBonusAndItsOffers) {
    LevelBonus& levelbonus = pending(6);
    auto chooser = DlgLevelBonus::show(levelbonus);
    // The offers are copied as text before the close, to compare with those of a second chooser
    // opened on the same bonus. If they were drawn anew on each opening, closing and reopening
    // would let a player reroll them.
    const auto main = descriptors(chooser->rowMain());
    const auto mult = descriptors(chooser->rowMult());
    const double cloth = KresourceRefined::Cloth.getValue();
    ASSERT_TRUE(chooser->buttonClose());
    press(*chooser->buttonClose());
    EXPECT_FALSE(chooser->fShowingModal());
    ASSERT_EQ(Player::inst().rglevelbonus.size(), 1u);
    EXPECT_EQ(PowerStoneHold::cHeld(), 0);

    auto again = DlgLevelBonus::show(levelbonus);
    EXPECT_EQ(descriptors(again->rowMain()), main);
    EXPECT_EQ(descriptors(again->rowMult()), mult);
    EXPECT_NEAR(KresourceRefined::Cloth.getValue(), cloth, 1e-6);
}

TEST_F(DlgLevelBonusTest, ALevelReachedInPlayOpensItsChooser) {
    // Keep this listener in scope for the whole test; it is what turns the level events dispatched
    // below into choosers.
    const plat::ScopedListener levelUps = DlgLevelBonus::listenLevelUps();
    Dispatcher::dispatch(hub::levelChange, {.level = 4, .fWork = true});
    EXPECT_FALSE(shown<DlgLevelBonus>()) << "a worker level is no experience level";
    // Queued before the next dispatch, so that the missing chooser there is due to the running
    // event and not to an empty pending list.
    pending(4);
    // A level of an event played from the city is the event's: the city's reward waits for the city.
    Kspecialevent::current = &Kspecialevent::Halloween;
    Dispatcher::dispatch(hub::levelChange, {.level = 4, .fWork = false});
    // Cleared before the same level event is sent again. The two dispatches then differ in nothing
    // but the running event, and the second one opens the chooser.
    Kspecialevent::current = nullptr;
    EXPECT_FALSE(shown<DlgLevelBonus>()) << "no city chooser over an event";
    Dispatcher::dispatch(hub::levelChange, {.level = 4, .fWork = false});
    auto chooser = shown<DlgLevelBonus>();
    ASSERT_TRUE(chooser);

    // A level reached while the pick waits on its collect screen opens no second chooser of the
    // same reward over it.
    press(*chooser->buttonChoose());
    ASSERT_TRUE(shown<DlgAttrBCollect>());
    // Two rewards are pending from here, for levels 4 and 5, because the level 4 one is not spent
    // until its collect screen is confirmed.
    pending(5);
    Dispatcher::dispatch(hub::levelChange, {.level = 5, .fWork = false});
    EXPECT_FALSE(shown<DlgLevelBonus>());
}

TEST_F(DlgLevelBonusTest, TheLevelTwentyRewardBringsTheSupportOfferOnceWhetherChosenOrClosed) {
    const auto fOffered = [] {
        auto& root = PopupManMine::inst()->root();
        for (int i = 0; i < root.numChildren(); ++i)
            if (root.getChildAt(i)->typeName() == "DlgSupportUpsell") return true;
        return false;
    };
    // Counting popups as well as looking for the offer catches duplicates: 1 means the offer
    // alone, 2 the offer beside the collect screen.
    const auto cOpen = [] { return PopupManMine::inst()->popUpCount(); };

    auto closed = DlgLevelBonus::show(pending(20));
    press(*closed->buttonClose());
    EXPECT_TRUE(fOffered()) << "closing the level-20 chooser";
    EXPECT_EQ(cOpen(), 1);
    closed->close();
    EXPECT_EQ(cOpen(), 1) << "a second close offers nothing more";
    closeOpenDialogs();

    // The closed chooser left the level 20 bonus at the back of the list, so it can be opened
    // again. This round never confirms the collect screen either, which keeps it there for the
    // next one.
    auto chosen = DlgLevelBonus::show(*Player::inst().rglevelbonus.back());
    press(*chosen->buttonChoose());
    EXPECT_TRUE(fOffered()) << "choosing, beside the collect screen";
    EXPECT_EQ(cOpen(), 2);
    closeOpenDialogs();

    KartifactPower::SupportCoin.setCollected();
    auto owned = DlgLevelBonus::show(*Player::inst().rglevelbonus.back());
    press(*owned->buttonClose());
    EXPECT_EQ(cOpen(), 0) << "the Support Coin owned";
    // Undone before the level 19 case, so that the count of 0 there comes from the level and not
    // from the owned coin.
    KartifactPower::SupportCoin.reset();

    auto other = DlgLevelBonus::show(pending(19));
    press(*other->buttonClose());
    EXPECT_EQ(cOpen(), 0) << "another level";
}

TEST_F(DlgLevelBonusTest, EachRowStartsOnItsFirstTileAndOnlyRatesAndSpansShowTheirCaptionAlone) {
    // Even levels offer multipliers; search them for a row with the experience rate in it.
    std::shared_ptr<DlgLevelBonus> chooser;
    // Tries levels 4, 6, 8 and so on below 200 until a multiplier row holds the experience rate.
    // Candidates without it are closed so that their dialogs don't pile up, though their bonuses
    // stay pending.
    for (double level = 4; !chooser && level < 200; level += 2) {
        auto candidate = DlgLevelBonus::show(pending(level));
        for (const auto& attrb : candidate->rowMult().rgattrb)
            if (dynamic_cast<AttrBMultiplierXP*>(attrb.get())) chooser = candidate;
        if (!chooser) candidate->close();
    }
    ASSERT_TRUE(chooser);
    for (const DlgLevelBonus::Row* row : {&chooser->rowMain(), &chooser->rowMult()}) {
        const auto& tiles = row->choicetiles.tiles();
        ASSERT_EQ(tiles.size(), row->rgattrb.size());
        EXPECT_EQ(row->togglegroup.selectedItem(), tiles[0]->radio());
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            const AttrB& attrb = *row->rgattrb[i];
            EXPECT_EQ(tiles[i]->radio()->name(), std::to_string(i));
            EXPECT_EQ(tiles[i]->label()->text(), attrb.getStDescriptor());
            // The label's height within the tile tells the layouts apart: on a tile 100 high, a
            // label at y 29 counts as a caption standing alone, and one at y 30 does not.
            const bool fCaptionAlone = tiles[i]->label()->y() < 0.3 * tiles[i]->dyTile();
            const bool fWordsOnly = dynamic_cast<const AttrBMultiplierXP*>(&attrb) ||
                                    dynamic_cast<const AttrbShipExploreMax*>(&attrb);
            EXPECT_EQ(fCaptionAlone, fWordsOnly) << attrb.getStDescriptor();
        }
    }
}
