#include "TestFiles.h"

#include "tools/asset-gen/AssetGenError.h"
#include "tools/asset-gen/PictureRecipe.h"
#include "tools/asset-gen/Tables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace assetgen::testing {
namespace {

TEST(PictureRecipe, PixelLengthIsTheNearestWholePixelAndNeverZero) {
    struct Case {
        int length, scale, expected;
    };
    const Case cases[] = {
        {1345, 1, 1345}, {1345, 2, 673}, {563, 2, 282}, {563, 16, 35}, {128, 16, 8},
        {7, 2, 4},       {10, 16, 1},    {7, 16, 1},    {1, 16, 1},    {400, 4, 100},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pixelLength(c.length, c.scale), c.expected) << c.length << " / " << c.scale;
    }
}

TEST(PictureRecipe, RecipesThatCannotBeDrawnAreRefusedByName) {
    const PictureRecipe good{.path = "ui/x", .width = 10, .height = 10, .fill = rgb(0x336699)};
    auto with = [&good](auto change) {
        PictureRecipe r = good;
        change(r);
        return r;
    };
    const PictureRecipe bad[] = {
        with([](PictureRecipe& r) { r.path.clear(); }),
        with([](PictureRecipe& r) { r.width = 0; }),
        with([](PictureRecipe& r) { r.height = -3; }),
        with([](PictureRecipe& r) { r.width = 100000; }),
        with([](PictureRecipe& r) { r.fill = kNone; }),
    };
    EXPECT_NO_THROW(validate(good));
    for (const PictureRecipe& r : bad) {
        EXPECT_THROW(renderPicture(r, 1), AssetGenError) << r.path << " " << r.width << "x" << r.height;
    }
}

// A shape that silently draws nothing would ship transparent pictures.
TEST(PictureRecipe, EveryShapeCoversAFairPartOfItsPictureAtEveryScale) {
    const Shape shapes[] = {Shape::RoundedBox, Shape::Panel, Shape::Tab,      Shape::Circle, Shape::Gem,
                            Shape::Building,   Shape::Ship,  Shape::Landscape, Shape::Icon,  Shape::Badge,
                            Shape::Logo,       Shape::Counters, Shape::Sheep, Shape::ArrowUp};
    for (const Shape shape : shapes) {
        for (const bool fBackdrop : {false, true}) {
            const PictureRecipe recipe{.path = "test/shape", .width = 320, .height = 240, .shape = shape,
                                       .fill = rgb(0x8040C0), .fillTo = rgb(0x204080), .label = "Label",
                                       .backdrop = fBackdrop ? rgb(0x102030) : kNone, .motif = Motif::Coin};
            for (const int scale : {1, 4, 16}) {
                const Surface surface = renderPicture(recipe, scale);
                ASSERT_EQ(cairo_surface_status(surface.get()), CAIRO_STATUS_SUCCESS);
                int cOpaque = 0;
                const int w = widthOf(surface.get());
                const int h = heightOf(surface.get());
                for (int y = 0; y < h; ++y) {
                    for (int x = 0; x < w; ++x) {
                        cOpaque += alphaAt(surface.get(), x, y) > 128;
                    }
                }
                EXPECT_GT(cOpaque, w * h / 8) << "shape " << static_cast<int>(shape) << " scale " << scale;
            }
        }
    }
}

// Every motif draws its own object, a good part of its square, and no two alike.
TEST(PictureRecipe, EveryMotifIsDrawnAndDiffersFromTheOthers) {
    const Motif motifs[] = {
        Motif::HammerSaw, Motif::Ship,      Motif::Pickaxe,   Motif::Chest,      Motif::CityGate,    Motif::Worker,
        Motif::Inbox,     Motif::Cart,      Motif::House,     Motif::BackArrow,  Motif::WorkGear,    Motif::Brick,
        Motif::ClothRoll, Motif::CoalLump,  Motif::Coin,      Motif::GoldBars,   Motif::IronIngot,   Motif::MarbleBlock,
        Motif::OilDrop,   Motif::StoneBlock, Motif::Log,      Motif::WoolBall,   Motif::Star,        Motif::Paper,
        Motif::CutStone,  Motif::Builder,   Motif::Refiner,   Motif::Sailor,     Motif::Miner,       Motif::Artifact,
    };
    std::set<std::string> looks;
    for (const Motif motif : motifs) {
        const PictureRecipe recipe{.path = "test/motif", .width = 128, .height = 128, .shape = Shape::Icon,
                                   .fill = rgb(0x8040C0), .level = 10, .motif = motif};
        const Surface surface = renderPicture(recipe, 2);
        int cOpaque = 0;
        for (int y = 0; y < heightOf(surface.get()); ++y) {
            for (int x = 0; x < widthOf(surface.get()); ++x) cOpaque += alphaAt(surface.get(), x, y) > 128;
        }
        EXPECT_GT(cOpaque, 64 * 64 / 8) << "motif " << static_cast<int>(motif);
        EXPECT_TRUE(looks.insert(encodePng(surface.get())).second) << "motif " << static_cast<int>(motif);
    }
}

// The outline is one weight at a scale, whatever the picture's size: a small icon and a large one
// drawn at the same scale have edges of the same width.
TEST(PictureRecipe, OutlinesKeepOneWeightAcrossPictureSizes) {
    auto inkAcross = [](int size) {
        const PictureRecipe recipe{.path = "test/badge", .width = size, .height = size, .shape = Shape::Badge,
                                   .fill = rgb(0xF0F0F0), .motif = Motif::None};
        const Surface surface = renderPicture(recipe, 2);
        // Along the middle row from the left edge: the dark pixels of the badge's rim.
        int cDark = 0;
        const int y = heightOf(surface.get()) / 2;
        for (int x = 0; x < widthOf(surface.get()) / 4; ++x) {
            const std::uint32_t argb = pixelAt(surface.get(), x, y);
            cDark += (argb >> 24) > 128 && (argb & 0xFF) < 0x60;
        }
        return cDark;
    };
    EXPECT_NEAR(inkAcross(128), inkAcross(512), 1);
    EXPECT_GT(inkAcross(128), 0);
}

// The number pickers show the menu arrow unturned as their "more" arrow and turned half a turn
// as their "less" one; the pointers turn it from upright to point at what they show.
TEST(PictureRecipe, TheMenuArrowPointsUp) {
    const PictureRecipe* arrow = nullptr;
    for (const AtlasRecipe& atlas : defaultTables().atlases)
        for (const PictureRecipe& region : atlas.regions)
            if (atlas.name == "menu" && region.path == "Button_Arrow") arrow = &region;
    ASSERT_TRUE(arrow);
    const Surface surface = renderPicture(*arrow, 1);
    const int w = widthOf(surface.get()), h = heightOf(surface.get());
    auto widthOfRow = [&](int y) {
        int c = 0;
        for (int x = 0; x < w; ++x) c += alphaAt(surface.get(), x, y) > 128;
        return c;
    };
    // Near the top the head runs to its tip; near the bottom the shaft is wider than that.
    EXPECT_LT(widthOfRow(h / 10), widthOfRow(h - h / 10));
    EXPECT_GT(widthOfRow(h / 10), 0);
}

TEST(PictureRecipe, TheLabelIsDrawn) {
    PictureRecipe recipe{.path = "ui/button", .width = 400, .height = 120, .fill = rgb(0x2E7D32)};
    const std::string plain = encodePng(renderPicture(recipe, 2).get());
    recipe.label = "Build";
    EXPECT_NE(encodePng(renderPicture(recipe, 2).get()), plain);
}

} // namespace
} // namespace assetgen::testing
