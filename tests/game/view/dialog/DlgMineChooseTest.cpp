/*
 * Covers the dialog that offers the kinds a mine can be changed to: which are offered, how each
 * tile is laid out, and how the choice is reported. Unlocked abilities decide the offers, the
 * mine's own kind is left out, and the last tile starts selected. A stub picture source supplies
 * oversized pictures at once, so layout can be checked without loading assets. Choosing closes the
 * dialog before the callback receives the selected kind, while the close button calls nothing.
 */
#include "view/dialog/DlgMineChoose.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "view/DragStone.h"
#include "view/OpenDialogs.h"
#include "view/WidgetWorld.h"
#include "data/Kability.h"
#include "data/mine/Kmine.h"
#include "platform/display/Button.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/input/TouchProcessor.h"
#include "platform/ui/CheckBox.h"
#include "view/dialog/SpriteSelector.h"

namespace {

class DlgMineChooseTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // Each kind's picture arrives at once, twice as wide as any tile, named by its level.
        DlgMineChoose::pictureSource = [](AssetBlock&, int level, DlgMineChoose::PictureCallback callback) {
            // Wider than a tile on purpose, so that the width check fails unless the dialog
            // shrinks the picture. The level in the name ties each picture to the kind it was
            // requested for.
            auto picture = std::make_shared<plat::Quad>(1200, 1000);
            picture->setName("level" + std::to_string(level));
            callback(picture);
        };
    }
    void TearDown() override {
        closeOpenDialogs();
        // The source is a static member, so the stub would outlive this fixture. It is removed
        // after the dialogs that use it have closed.
        DlgMineChoose::pictureSource = {};
        WidgetTest::TearDown();
    }
    static void press(plat::Button& button) { button.dispatchEventWith(plat::events::kTriggered, true); }
    // A finger on the middle of the tile, as the player taps it.
    void tap(const SpriteSelector& tile) {
        const plat::Point middle = middleOf(tile);
        hud.world.engine->touches().began(1, middle, tTouch);
        hud.world.engine->touches().ended(1, middle, tTouch + 0.1);
        // Moves the touch clock on by a second, so each tap starts later than the one before it
        // ended.
        tTouch += 1;
    }
    // One flag per tile, in tile order, so a comparison shows both which tile is selected and that
    // no other is.
    static std::vector<bool> selection(const DlgMineChoose& dlg) {
        std::vector<bool> rgf;
        for (const auto& tile : dlg.tiles()) rgf.push_back(tile->radio()->isSelected());
        return rgf;
    }
    double tTouch = 0;
};

struct MineOffer {
    const char* name;
    std::vector<Kability*> unlocked;
    // The mine's present kind, which must not be offered to it.
    Kmine* excluded;
    // The expected kinds in tile order. It must not be empty, because the test takes the last
    // entry as the selected one.
    std::vector<Kmine*> offered;
};

void PrintTo(const MineOffer& offer, std::ostream* os) { *os << offer.name; }

class DlgMineChooseOffers : public DlgMineChooseTest, public testing::WithParamInterface<MineOffer> {};

}  // namespace

TEST_P(DlgMineChooseOffers, OffersTheUnlockedKindsButTheMinesOwnInTableOrderTheLastSelected) {
    const MineOffer& offer = GetParam();
    // Done before the dialog is shown, since its offers are checked as they stand right after
    // opening.
    for (Kability* kability : offer.unlocked) kability->unlock();
    auto dlg = DlgMineChoose::show(*offer.excluded, [](Kmine&) {});
    EXPECT_EQ(dlg->rgkmine(), offer.offered);
    ASSERT_EQ(dlg->tiles().size(), offer.offered.size());
    EXPECT_EQ(dlg->kmineSelected(), offer.offered.back());
    std::vector<bool> lastAlone(offer.offered.size(), false);
    lastAlone.back() = true;
    EXPECT_EQ(selection(*dlg), lastAlone);
    for (std::size_t i = 0; i < offer.offered.size(); ++i) {
        EXPECT_EQ(dlg->tiles()[i]->label()->text(), offer.offered[i]->nameDisplay()) << i;
        EXPECT_EQ(dlg->tiles()[i]->radio()->name(), offer.offered[i]->stname()) << i;
    }
}

// The cases build on each other: stone and coal need no ability, IronFind adds the clay pit and
// the iron mine, and MarbleFind adds the gold mine and the granite quarry. With both unlocked
// there are six kinds, and leaving out the mine's own gives five tiles.
INSTANTIATE_TEST_SUITE_P(
    Unlocks, DlgMineChooseOffers,
    testing::Values(
        MineOffer{"NothingUnlockedStone", {}, &Kmine::Normal, {&Kmine::CoalMine}},
        MineOffer{"NothingUnlockedCoal", {}, &Kmine::CoalMine, {&Kmine::Normal}},
        MineOffer{"IronFindStone",
              {&Kability::IronFind},
              &Kmine::Normal,
              {&Kmine::CoalMine, &Kmine::ClayPit, &Kmine::IronMine}},
        MineOffer{"AllUnlockedIron",
              {&Kability::IronFind, &Kability::MarbleFind},
              &Kmine::IronMine,
              {&Kmine::Normal, &Kmine::CoalMine, &Kmine::ClayPit, &Kmine::GoldMine, &Kmine::GraniteQuarry}},
        MineOffer{"AllUnlockedMarble",
              {&Kability::IronFind, &Kability::MarbleFind},
              &Kmine::GraniteQuarry,
              {&Kmine::Normal, &Kmine::CoalMine, &Kmine::ClayPit, &Kmine::IronMine, &Kmine::GoldMine}}),
    [](const testing::TestParamInfo<MineOffer>& offerInfo) { return std::string(offerInfo.param.name); });

TEST_F(DlgMineChooseTest, EachTileShowsItsKindsPictureOverItsNameWithinTheTilesWidth) {
    Kability::IronFind.unlock();
    auto dlg = DlgMineChoose::show(Kmine::Normal, [](Kmine&) {});
    ASSERT_EQ(dlg->tiles().size(), 3u);
    const double dxTile = dlg->tiles()[0]->getBounds(dlg.get()).width;
    for (std::size_t i = 0; i < dlg->tiles().size(); ++i) {
        SCOPED_TRACE(i);
        const auto& tile = dlg->tiles()[i];
        const auto& picture = tile->icon();
        ASSERT_NE(picture, nullptr) << "the picture lies in the tile";
        EXPECT_EQ(picture->parent(), tile.get());
        EXPECT_EQ(picture->name(), "level" + std::to_string(dlg->rgkmine()[i]->valueAsset()));
        const plat::Rect box = picture->getBounds(dlg.get());
        const plat::Rect name = tile->label()->getBounds(dlg.get());
        // The tile centres a tall picture in its upper part, behind the caption's line.
        EXPECT_LT(box.y, name.y) << "over the name";
        // The picture may reach behind the caption but must end above the caption's lower edge.
        EXPECT_LT(box.y + box.height, name.y + name.height) << "clear of the name's line";
        // A lower child index is drawn first, so the name stays readable where the two overlap.
        EXPECT_LT(tile->getChildIndex(picture.get()), tile->getChildIndex(tile->label().get())) << "behind the name";
        EXPECT_LE(box.width, dxTile + 1e-6) << "shrunk to the tile";
        EXPECT_NEAR(box.x + box.width / 2, name.x + name.width / 2, 1) << "centred on it";
        if (i > 0) {
            // The previous tile's left edge plus one tile width is where this tile may begin. The
            // small tolerance absorbs rounding.
            EXPECT_GE(box.x, dlg->tiles()[i - 1]->getBounds(dlg.get()).x + dxTile - 1e-6) << "beside the one before";
        }
    }
}

TEST_F(DlgMineChooseTest, ChooseClosesThenCallsBackWithTheSelectedTileAndTheCloseButtonCallsNothing) {
    Kability::IronFind.unlock();
    std::vector<Kmine*> chosen;
    // Declared before show is called because the callback captures it by reference and reads it.
    // By the time the choose button runs the callback, the assignment is done.
    std::shared_ptr<DlgMineChoose> dlg;
    dlg = DlgMineChoose::show(Kmine::Normal, [&](Kmine& kmine) {
        EXPECT_FALSE(dlg->fShowingModal()) << "closed before the callback";
        chosen.push_back(&kmine);
    });
    // The last tile is preselected, so tapping the first proves that the selection moves and that
    // the callback reports the new one.
    tap(*dlg->tiles()[0]);
    EXPECT_EQ(dlg->kmineSelected(), &Kmine::CoalMine);
    EXPECT_EQ(selection(*dlg), (std::vector<bool>{true, false, false}));
    press(*dlg->buttonChoose());
    EXPECT_EQ(chosen, std::vector<Kmine*>{&Kmine::CoalMine});

    // Appends to the same list as the first dialog, so a size still at 1 shows that closing
    // reported nothing.
    auto closed = DlgMineChoose::show(Kmine::Normal, [&](Kmine& kmine) { chosen.push_back(&kmine); });
    ASSERT_TRUE(closed->buttonClose());
    press(*closed->buttonClose());
    EXPECT_FALSE(closed->fShowingModal());
    EXPECT_EQ(chosen.size(), 1u) << "closing chooses nothing";
}
