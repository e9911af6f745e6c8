#include "TestFiles.h"

#include "tools/asset-gen/AssetGenError.h"
#include "tools/asset-gen/PictureRecipe.h"
#include "tools/asset-gen/Tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

namespace {

struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

Box opaqueBox(cairo_surface_t* surface) {
    Box box;
    for (int y = 0; y < heightOf(surface); ++y) {
        for (int x = 0; x < widthOf(surface); ++x) {
            if (alphaAt(surface, x, y) <= 128) continue;
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
        }
    }
    return box;
}

}  // namespace

// A list row and a building's description show its picture fitted into a box, as itself or as
// its dark copy while the level is not built: a building of any level fills most of its frame's
// width, so that the copy shows the building's outline and not a speck on a strip of ground, and
// no level stands lower than the one before.
TEST(PictureRecipe, EveryBuildingLevelFillsItsFrameAndGrowsUpwards) {
    for (const int form : {kPitched, kCastle, kDome, kSpire, kFactory, kTemple}) {
        int heightBefore = 0;
        for (int level = 0; level < 4; ++level) {
            const PictureRecipe recipe{.path = "test/building", .width = 600, .height = 600, .shape = Shape::Building,
                                       .fill = rgb(0xA7A7A7), .fillTo = rgb(0x4A5A7A), .level = level, .style = form,
                                       .motif = Motif::Coin};
            const Surface surface = renderPicture(recipe, 4);
            const Box box = opaqueBox(surface.get());
            const int w = widthOf(surface.get());
            EXPECT_GT(box.width(), w * 7 / 10) << "form " << form << " level " << level;
            EXPECT_GT(box.left, 0) << "form " << form << " level " << level << " is cut at the left";
            EXPECT_LT(box.right, w - 1) << "form " << form << " level " << level << " is cut at the right";
            EXPECT_GE(box.height(), heightBefore * 97 / 100) << "form " << form << " level " << level << " is lower";
            heightBefore = box.height();
        }
    }
}

// A resource's icon on its badge stands out from it: the coal and the oil, near black, sit on a
// pale badge.
TEST(PictureRecipe, EveryIconOnItsBadgeStandsOutFromTheBadge) {
    // How far apart two colours are, from 0 (the same) to 1 (black and white).
    auto distance = [](std::uint32_t a, std::uint32_t b) {
        double sum = 0;
        for (const int shift : {16, 8, 0}) {
            const double d = static_cast<double>((a >> shift) & 0xFF) - static_cast<double>((b >> shift) & 0xFF);
            sum += d * d;
        }
        return std::sqrt(sum / 3) / 255;
    };
    for (const PictureRecipe& recipe : defaultTables().pictures) {
        if (!recipe.path.starts_with("icons/") || !recipe.path.ends_with("_On")) continue;
        const Surface surface = renderPicture(recipe, 1);
        const int w = widthOf(surface.get()), h = heightOf(surface.get());
        const std::uint32_t badge = pixelAt(surface.get(), w / 8 + 2, h / 8 + 2);
        // The motif's own middle, where it is drawn thickest.
        double sum = 0;
        int count = 0;
        for (int y = h * 2 / 5; y < h * 3 / 5; ++y) {
            for (int x = w * 2 / 5; x < w * 3 / 5; ++x) {
                sum += distance(pixelAt(surface.get(), x, y), badge);
                ++count;
            }
        }
        EXPECT_GT(sum / count, 0.2) << recipe.path;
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
