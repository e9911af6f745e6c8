/*
 * Checks how a choice tile lays out its icon and caption, and how tiles in a toggle group share
 * one selection. The tests build tiles through the fixture's tile(), which puts them on the stage,
 * and then compare positions with shares of the tile's own size, so no absolute tile size is
 * written down. Icons arrive by two routes, handed to the constructor or delivered later through a
 * callback, and both are held to the same placement. The group test sends touches through the
 * engine instead of setting the selection directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "view/DragStone.h"
#include "view/WidgetWorld.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"
#include "platform/input/TouchProcessor.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ToggleGroup.h"
#include "view/dialog/SpriteSelector.h"

namespace {

// Icons are whole units wide before the tile scales them.
constexpr double kUnits = 2.5;

// The picture has no meaningful content; the layout tests depend on nothing but its width and
// height.
std::shared_ptr<plat::Image> picture(int width, int height) {
    return std::make_shared<plat::Image>(plat::Texture::fromSource(plat::TextureSource::blank(width, height)));
}

// An icon's size as shares of the tile, and where the tile puts it.
struct IconCase {
    const char* what;
    double dxShare;
    double dyShare;
    // Bottom alignment also lifts the height limit: 1.4 tile heights stay 1.4, where the same icon
    // without the flag is halved to 0.7.
    bool fAlignDobBottom;
    // Both expected shares are the given ones times one common factor, which is how the
    // proportions are checked: 1.8 by 0.6 becomes 0.9 by 0.3.
    double dxShareShown;
    double dyShareShown;
};

// GoogleTest prints a parameter through this operator, so a failing case shows its words instead
// of raw bytes.
std::ostream& operator<<(std::ostream& out, const IconCase& c) { return out << c.what; }

class SpriteSelectorTest : public WidgetTest {
protected:
    std::shared_ptr<SpriteSelector> tile(std::shared_ptr<plat::DisplayObject> icon, plat::ToggleGroup* group = nullptr,
                                         const std::string& name = "tile", SpriteSelector::Options options = {}) {
        // The selector takes the icon and the options by move; a caller's own options object is
        // copied into the parameter first and can be used for another tile.
        auto selector = std::make_shared<SpriteSelector>(std::move(icon), "Caption", group, name, std::move(options));
        stage().addChild(selector);
        return selector;
    }
    // The tile's size, taken from a tile without an icon.
    double dxTile() { return tile(nullptr)->dxTile(); }
    // Measuring adds one more tile to the stage per call and leaves it there, so tests should not
    // count the stage's children.
    double dyTile() { return tile(nullptr)->dyTile(); }
};

class SpriteSelectorIconTest : public SpriteSelectorTest, public testing::WithParamInterface<IconCase> {};

TEST_P(SpriteSelectorIconTest, TheIconIsFittedToTheTileKeepingItsProportions) {
    const IconCase& c = GetParam();
    const double dx = dxTile();
    const double dy = dyTile();
    SpriteSelector::Options options;
    options.fAlignDobBottom = c.fAlignDobBottom;
    // The casts cut off less than one unit. An icon that is then doubled can miss its ideal width
    // by almost 2 units, which still lies within kUnits.
    auto selector = tile(picture(static_cast<int>(c.dxShare * dx), static_cast<int>(c.dyShare * dy)), nullptr, "t",
                         options);
    const auto& icon = selector->icon();
    ASSERT_TRUE(icon);
    EXPECT_NEAR(icon->width(), c.dxShareShown * dx, kUnits);
    EXPECT_NEAR(icon->height(), c.dyShareShown * dy, kUnits);
    EXPECT_NEAR(icon->x() + icon->width() / 2, dx / 2, kUnits) << "centred across";
    if (c.fAlignDobBottom) {
        EXPECT_NEAR(icon->y() + icon->height(), 0.9 * dy, kUnits) << "stands on the caption";
    }
    EXPECT_LT(selector->getChildIndex(icon.get()), selector->getChildIndex(selector->label().get()))
        << "behind the caption";
    EXPECT_FALSE(icon->touchable());
}

// The shares lie on both sides of the limits. A width of 0.25 is below one half, so the factor is
// 2; 1.4 heights against 0.7 gives one half; 0.6 by 0.4 crosses no limit and keeps factor 1.
INSTANTIATE_TEST_SUITE_P(Sizes, SpriteSelectorIconTest,
                         testing::Values(IconCase{"a tiny icon grows to half the width", 0.25, 0.2, false, 0.5, 0.4},
                                         IconCase{"a tall narrow icon shrinks to 70% of the height", 0.2, 1.4, false,
                                                  0.1, 0.7},
                                         IconCase{"bottom-aligned, it keeps its height", 0.2, 1.4, true, 0.2, 1.4},
                                         IconCase{"too wide, it shrinks to 90% of the width", 1.8, 0.6, false, 0.9,
                                                  0.3},
                                         IconCase{"a middling icon keeps its size", 0.6, 0.4, false, 0.6, 0.4}));

TEST_F(SpriteSelectorTest, ASmallIconSitsCentredAboveTheCaption) {
    const double dy = dyTile();
    auto selector = tile(picture(static_cast<int>(0.6 * dxTile()), static_cast<int>(0.3 * dy)));
    const double dyLabel = selector->label()->height();
    // The icon's centre lies midway in the space left above a label of that height. With a tile
    // 100 high, a label of 20 and an icon of 30, the centre is at 40 and the top at 25.
    EXPECT_NEAR(selector->icon()->y(), (dy - dyLabel) / 2 - selector->icon()->height() / 2, kUnits);
    EXPECT_NEAR(selector->label()->y() + dyLabel, 0.9 * dy, kUnits) << "the caption's bottom at 90%";
}

TEST_F(SpriteSelectorTest, ACaptionAloneFillsTheMiddleOfTheTile) {
    for (const bool fNoDob : {false, true}) {
        SpriteSelector::Options options;
        options.fNoDob = fNoDob;
        // Two routes lead to a tile without an icon: none is given, or one is given and fNoDob
        // suppresses it. Both must end in the same caption layout.
        auto selector = tile(fNoDob ? picture(50, 50) : nullptr, nullptr, "t", options);
        EXPECT_FALSE(selector->icon()) << "fNoDob " << fNoDob;
        EXPECT_NEAR(selector->label()->x(), 0.1 * selector->dxTile(), kUnits);
        EXPECT_NEAR(selector->label()->y(), 0.2 * selector->dyTile(), kUnits);
        EXPECT_NEAR(selector->label()->height(), 0.6 * selector->dyTile(), kUnits);
        EXPECT_FALSE(selector->label()->touchable());
    }
}

TEST_F(SpriteSelectorTest, OnlyACaptionInAColourGetsADarkOutline) {
    EXPECT_FALSE(tile(nullptr)->label()->format().outline) << "black";
    SpriteSelector::Options options;
    options.colorText = 0xFFFFFF;
    const auto outline = tile(nullptr, nullptr, "white", options)->label()->format().outline;
    ASSERT_TRUE(outline);
    EXPECT_EQ(outline->color, 0x000000U);
}

TEST_F(SpriteSelectorTest, AnIconThatArrivesLaterIsPlacedByTheSameRulesAndNotAfterTheTileIsGone) {
    std::vector<SpriteSelector::PlaceIcon> waiting;
    SpriteSelector::Options options;
    // The callbacks are kept instead of called, so the test decides when an icon arrives, even
    // after its tile has gone.
    options.functionDob = [&waiting](SpriteSelector::PlaceIcon place) { waiting.push_back(std::move(place)); };
    auto selector = tile(nullptr, nullptr, "late", options);
    ASSERT_EQ(waiting.size(), 1U) << "asked at once";
    EXPECT_FALSE(selector->icon());
    const double dx = selector->dxTile();
    // A quarter of the tile's width is below the one-half limit, so the late icon must be doubled.
    waiting[0](picture(static_cast<int>(dx / 4), static_cast<int>(dx / 8)));
    ASSERT_TRUE(selector->icon());
    EXPECT_NEAR(selector->icon()->width(), dx / 2, kUnits) << "enlarged like an icon given at once";
    EXPECT_LT(selector->getChildIndex(selector->icon().get()), selector->getChildIndex(selector->label().get()));

    auto gone = tile(nullptr, nullptr, "gone", options);
    ASSERT_EQ(waiting.size(), 2U);
    gone->removeFromParent(true);
    // Drops the test's own reference after the stage's, so that the stored callback is all that
    // remains of the tile.
    gone.reset();
    waiting[1](picture(10, 10));  // must not touch the freed tile
}

TEST_F(SpriteSelectorTest, InAGroupATapSelectsThatTileAloneAndTheGroupNamesIt) {
    plat::ToggleGroup group;
    std::vector<std::shared_ptr<SpriteSelector>> tiles;
    for (int i = 0; i < 3; ++i) {
        tiles.push_back(tile(nullptr, &group, "choice" + std::to_string(i)));
        // The gap keeps the tiles from overlapping. With a width of 100 they start at 0, 110 and
        // 220, so the middle of the second belongs to it alone.
        tiles.back()->setX(i * (tiles.back()->dxTile() + 10));
    }
    ASSERT_EQ(group.selectedItem(), tiles[0]->radio()) << "the first tile starts selected";
    const plat::Point middle = middleOf(*tiles[1]);
    hud.world.engine->touches().began(1, middle, 0);
    hud.world.engine->touches().ended(1, middle, 0.1);
    const auto selected = group.selectedItem();
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->name(), "choice1");
    EXPECT_FALSE(tiles[0]->radio()->isSelected());
    EXPECT_TRUE(tiles[1]->radio()->isSelected());
    EXPECT_FALSE(tiles[2]->radio()->isSelected());
}

}  // namespace
