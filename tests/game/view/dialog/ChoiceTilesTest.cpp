/*
 * Places tiles on an open dialog and checks where they land, which one is picked and when the row
 * stops listening. Each test makes the dialog and the toggle group first and the tiles last, since
 * the tiles are built on both. The group holds the pick, so the tests read the selection from it
 * and not from the tiles. Positions are compared in the stage's coordinates, because the dialog
 * may be scaled and moved.
 */
#include "view/dialog/ChoiceTiles.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <ostream>
#include <string>

#include "view/OpenDialogs.h"
#include "view/WidgetWorld.h"
#include "TapTile.h"
#include "data/KresourceRefined.h"
#include "data/building/AttrBRes.h"
#include "platform/display/TextField.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ToggleGroup.h"
#include "view/dialog/Dlg.h"
#include "view/dialog/SpriteSelector.h"

namespace {

// How far, in stage units, a position may be off and still count as aligned or centred.
constexpr double kUnits = 1;

// The number of lines is the number of tiles divided by three, rounded up: 7 tiles need 3 lines.
struct LineCase {
    std::size_t cTile;
    std::size_t cLine;
};

std::ostream& operator<<(std::ostream& out, const LineCase& c) { return out << c.cTile << " tiles"; }

class ChoiceTilesTest : public WidgetTest {
protected:
    // The dialogs are closed while the world they stand in still exists.
    void TearDown() override {
        closeOpenDialogs();
        WidgetTest::TearDown();
    }
    // The amounts are 100, 200, 300 and so on, so no two benefits are alike and a caption on the
    // wrong tile is noticed.
    static ChoiceTiles::RgAttrB benefits(std::size_t c) {
        ChoiceTiles::RgAttrB rgattrb;
        for (std::size_t i = 0; i < c; ++i)
            rgattrb.push_back(std::make_shared<AttrBRes>(&KresourceRefined::Coin, 100.0 * static_cast<double>(i + 1)));
        return rgattrb;
    }
    std::shared_ptr<Dlg> dialog() {
        auto dlg = std::make_shared<Dlg>(-1, std::string("Pick"), true);
        dlg->showModal(true, false);
        return dlg;
    }
};

class ChoiceTilesLineTest : public ChoiceTilesTest, public testing::WithParamInterface<LineCase> {};

TEST_P(ChoiceTilesLineTest, TilesGoThreeToALineEachLineCentredBelowTheLast) {
    const LineCase& c = GetParam();
    auto dlg = dialog();
    plat::ToggleGroup group;
    const auto rgattrb = benefits(c.cTile);
    const ChoiceTiles choice(*dlg, group, rgattrb);
    const auto& tiles = choice.tiles();
    ASSERT_EQ(tiles.size(), c.cTile);
    // The panel's middle is converted to global coordinates because getBounds(nullptr) measures
    // the tiles there too.
    const double xCentre = dlg->localToGlobal({dlg->dxPanel() / 2, 0}).x;
    // Starts far above the stage, so the first line passes the check against a line before it.
    double yLinePrev = -1e9;
    for (std::size_t line = 0; line < c.cLine; ++line) {
        const std::size_t iFirst = line * ChoiceTiles::cPerLine;
        const std::size_t iEnd = std::min(iFirst + ChoiceTiles::cPerLine, c.cTile);
        const plat::Rect first = tiles[iFirst]->getBounds(nullptr);
        const plat::Rect last = tiles[iEnd - 1]->getBounds(nullptr);
        // More than half a tile lower is enough to tell a new line from a small shift within the
        // same one.
        EXPECT_GT(first.y, yLinePrev + first.height / 2) << "line " << line << " below the one before";
        yLinePrev = first.y;
        for (std::size_t i = iFirst; i < iEnd; ++i) {
            const plat::Rect bounds = tiles[i]->getBounds(nullptr);
            EXPECT_NEAR(bounds.y, first.y, kUnits) << "tile " << i;
            // The first tile of a line has no neighbour on its left to compare with.
            if (i > iFirst) {
                EXPECT_GT(bounds.x, tiles[i - 1]->getBounds(nullptr).x + bounds.width / 2) << "tile " << i;
            }
        }
        // The middle between the left edge of the first tile and the right edge of the last must
        // be the panel's middle, whether the line is full or not.
        EXPECT_NEAR((first.x + last.x + last.width) / 2, xCentre, kUnits) << "line " << line << " centred";
        // The panel's width is in the dialog's own units, so it is scaled before it is compared
        // with global bounds.
        EXPECT_LE(last.x + last.width - first.x, 0.9 * dlg->dxPanel() * dlg->scaleX() + kUnits);
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, ChoiceTilesLineTest,
                         testing::Values(LineCase{1, 1}, LineCase{2, 1}, LineCase{3, 1}, LineCase{4, 2},
                                         LineCase{5, 2}, LineCase{7, 3}));

TEST_F(ChoiceTilesTest, TheFirstTileStartsSelectedATapMovesThePickAndTheCaptionFollowsTheRule) {
    auto dlg = dialog();
    plat::ToggleGroup group;
    // Four benefits put tile 3 on a second line, so the taps also show that one group spans both
    // lines.
    const auto rgattrb = benefits(4);
    // The second benefit alone shows words only.
    const ChoiceTiles choice(*dlg, group, rgattrb, [&rgattrb](const AttrB& attrb) { return &attrb == rgattrb[1].get(); });
    const auto& tiles = choice.tiles();
    EXPECT_EQ(ChoiceTiles::iSelected(group), 0u);
    EXPECT_EQ(group.selectedItem(), tiles[0]->radio());
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        EXPECT_EQ(tiles[i]->radio()->name(), std::to_string(i));
        EXPECT_EQ(tiles[i]->label()->text(), rgattrb[i]->getStDescriptor());
        // The caption must stand in the top 30 % of the tile for the words-only benefit and below
        // that for the others, so the check fails in both directions.
        EXPECT_EQ(tiles[i]->label()->y() < 0.3 * tiles[i]->dyTile(), i == 1) << "tile " << i;
    }

    tapTile(hud.world, *tiles[3]);
    EXPECT_EQ(ChoiceTiles::iSelected(group), 3u) << "a tile on the second line";
    EXPECT_FALSE(tiles[0]->radio()->isSelected());
    tapTile(hud.world, *tiles[1]);
    EXPECT_EQ(ChoiceTiles::iSelected(group), 1u);
    EXPECT_FALSE(tiles[3]->radio()->isSelected());
}

TEST_F(ChoiceTilesTest, TheRowListensToItsGroupUntilToldToStop) {
    auto dlg = dialog();
    plat::ToggleGroup group;
    // The count is compared with the one before, so listeners that the group may have of its own
    // do not matter.
    const std::size_t cBefore = group.listenerCount(plat::events::kChange);
    ChoiceTiles choice(*dlg, group, benefits(2));
    EXPECT_EQ(group.listenerCount(plat::events::kChange), cBefore + 1);
    choice.stopListening();
    EXPECT_EQ(group.listenerCount(plat::events::kChange), cBefore);
}

}  // namespace
