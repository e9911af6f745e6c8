/*
 * Gives the daily stone a plain red 8 x 8 picture and reads back the pixels of its two layers, the
 * glow at child 0 and the stone at child 1. Each level has its own grey share, glow strength and
 * blur. A last test checks that the layers are freed with the stone.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "assets/AssetScale.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"
#include "view/DobDailyStone.h"

namespace {

constexpr std::uint32_t kRed = 0xFFFF0000;
// 0.299 x 255, the grey of pure red.
constexpr std::uint32_t kRedGrey = 0xFF4C4C4C;

// Rows are pitch bytes apart, so the row offset is added to a byte pointer before the cast to
// 32-bit pixels. Neither coordinate is checked against the surface.
std::uint32_t pixel(const plat::TextureSource& source, int x, int y) {
    const SDL_Surface* surface = source.surface();
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch)[x];
}

std::shared_ptr<plat::Texture> redStone(double scale) {
    auto source = plat::TextureSource::blank(8, 8);
    SDL_FillRect(source->surface(), nullptr, kRed);
    return plat::Texture::fromSource(source, scale);
}

struct StoneCase {
    const char* name;
    int level;
    std::uint32_t centre;  // of the stone above
    double alphaGlow;
    double blurUnits;  // at full size
    int passes;
};

void PrintTo(const StoneCase& c, std::ostream* os) { *os << c.name; }

class DobDailyStoneLevels : public ::testing::TestWithParam<StoneCase> {};

// The glow lies under the stone, spread around it by the blur, and the stone above is greyed out
// the lower its level.
TEST_P(DobDailyStoneLevels, GlowBelowAndColourAbove) {
    const StoneCase& c = GetParam();
    const double scale = 2;
    DobDailyStone dob(c.level);
    EXPECT_EQ(dob.numChildren(), 0) << "empty until the picture arrives";
    dob.setPicture(*redStone(scale));
    ASSERT_EQ(dob.numChildren(), 2);
    auto below = std::dynamic_pointer_cast<plat::Image>(dob.getChildAt(0));
    auto above = std::dynamic_pointer_cast<plat::Image>(dob.getChildAt(1));
    ASSERT_TRUE(below && above);

    const plat::TextureSource& top = above->texture()->source();
    EXPECT_EQ(pixel(top, 4, 4), c.centre);
    EXPECT_DOUBLE_EQ(above->texture()->width(), 4) << "the picture keeps its size";

    // The blur is rounded to whole pixels for one pass, then multiplied by the passes. With an
    // asset scale of 1, level four would give round(5 x 2) x 2 = 20 pixels a side and a glow 48
    // wide.
    const int pad = static_cast<int>(std::lround(c.blurUnits / AssetScale::scale() * scale)) * c.passes;
    const plat::TextureSource& glow = below->texture()->source();
    ASSERT_EQ(glow.pixelWidth(), 8 + 2 * pad);
    EXPECT_DOUBLE_EQ(below->x(), -pad / scale) << "the glow is centred on the stone";
    EXPECT_DOUBLE_EQ(below->y(), -pad / scale);
    EXPECT_EQ(pixel(glow, pad + 4, pad + 4), kRed) << "the stone itself sits over its glow";
    // Without blur there is no margin, and column pad - 1 would lie outside the picture.
    if (pad > 0) {
        const std::uint32_t edge = pixel(glow, pad - 1, pad + 4);  // just beside the stone
        EXPECT_EQ(edge & 0xFFFFFF, 0xFFFF00u) << "a yellow glow";
        EXPECT_GT(edge >> 24, 0u);
        // Alpha is the top byte; at 0.75 it may reach at most round(191.25) = 191.
        EXPECT_LE(edge >> 24, std::lround(255 * c.alphaGlow));
    }
}

// Level four is midway between red and its grey: (255 + 76) / 2 rounds to 166, or A6, and 76 / 2
// is 38, or 26.
INSTANTIATE_TEST_SUITE_P(Cases, DobDailyStoneLevels,
                         ::testing::Values(StoneCase{"LevelOneGreyWithoutBlur", 1, kRedGrey, 0.5, 0, 3},
                                           StoneCase{"LevelFourHalfWay", 4, 0xFFA62626, 0.75, 5, 2},
                                           StoneCase{"LevelSevenInFullColour", 7, kRed, 1, 10, 1}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(DobDailyStoneTest, ADisposedPictureLetsItsPixelsGo) {
    auto dob = std::make_shared<DobDailyStone>(7);
    dob->setPicture(*redStone(1));
    // A weak pointer does not keep the layer alive, so it expires once the last owner has let go.
    std::weak_ptr<plat::DisplayObject> below = dob->getChildAt(0);
    dob->dispose();
    dob.reset();
    EXPECT_TRUE(below.expired());
}

}  // namespace
