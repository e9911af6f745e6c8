/*
 * Pictures of a few pixels are built from literal ARGB values, put through a filter and compared
 * with numbers worked out by hand. applyColorMatrix rewrites the picture it is given, so a test
 * that compares two ways of filtering builds a new picture for each. applyGlow instead returns a
 * new picture, larger by its pad on every side, and copyPixels returns one that can be filtered
 * without changing the sheet it came from. Tolerances are kept to what rounding can cause, so a
 * wrong weight or order shows.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/SurfaceFilters.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"

namespace {

using plat::ColorMatrix;
using plat::TextureSource;

// ARGB, straight alpha.
std::shared_ptr<TextureSource> picture(int w, int h, const std::vector<std::uint32_t>& pixels) {
    auto source = TextureSource::blank(w, h);
    SDL_Surface* surface = source->surface();
    // The list is packed, with w values to a row, while the surface's rows are pitch bytes apart,
    // so the two are indexed differently. The list must hold at least w x h values; nothing here
    // checks it.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch)[x] =
                pixels[static_cast<std::size_t>(y * w + x)];
    return source;
}

std::uint32_t pixel(const TextureSource& source, int x, int y) {
    const SDL_Surface* surface = source.surface();
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch)[x];
}

// Shift 24 picks alpha, 16 red, 8 green and 0 blue.
int channelOf(std::uint32_t argb, int shift) { return static_cast<int>((argb >> shift) & 0xFF); }

struct MatrixCase {
    const char* name;
    ColorMatrix matrix;
    std::uint32_t in;
    std::uint32_t out;
};

// GoogleTest finds this by the type's namespace, so it must stay beside MatrixCase. Without it a
// failing case would be printed as raw bytes.
void PrintTo(const MatrixCase& c, std::ostream* os) { *os << c.name; }

class ColorMatrixPixels : public ::testing::TestWithParam<MatrixCase> {};

TEST_P(ColorMatrixPixels, GiveTheExpectedChannels) {
    const MatrixCase& c = GetParam();
    // The second pixel is there for matrices that add a constant, such as brightness: they may
    // change its hidden colour, so only its alpha is checked.
    auto source = picture(2, 1, {c.in, 0x00000000});
    plat::applyColorMatrix(*source, c.matrix);
    EXPECT_EQ(pixel(*source, 0, 0), c.out) << std::hex << pixel(*source, 0, 0);
    EXPECT_EQ(channelOf(pixel(*source, 1, 0), 24), 0) << "a transparent pixel stays transparent";
}

// The darker case takes 127.5 from each channel: 16 is cut at 0, 192 gives 64.5 and so 65 (0x41),
// and 128 gives 0.5 and so 1. Each name becomes part of a test's name, so it has to be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColorMatrixPixels,
    ::testing::Values(MatrixCase{"IdentityKeeps", ColorMatrix::identity(), 0x80123456, 0x80123456},
                      MatrixCase{"FullSaturationKeeps", ColorMatrix::saturation(1), 0xFF12AB56, 0xFF12AB56},
                      // 0.299 x 255 = 76.2
                      MatrixCase{"NoSaturationRedIsItsGrey", ColorMatrix::saturation(0), 0xFFFF0000, 0xFF4C4C4C},
                      // 0.587 x 255 = 149.7, the alpha untouched
                      MatrixCase{"NoSaturationKeepsAlpha", ColorMatrix::saturation(0), 0x4000FF00, 0x40969696},
                      // half way: red 255 - 0.5 x 0.701 x 255 = 165.6, the others 0.5 x 76.2 = 38.1
                      MatrixCase{"HalfSaturation", ColorMatrix::saturation(0.5), 0xFFFF0000, 0xFFA62626},
                      MatrixCase{"FullTintOfWhite", ColorMatrix::tint(0xFF0000, 1), 0xFFFFFFFF, 0xFFFF0000},
                      MatrixCase{"NoTintKeeps", ColorMatrix::tint(0x00FFFF, 0), 0xFF336699, 0xFF336699},
                      // + 25.5 each, rounded half up and cut at 255
                      MatrixCase{"BrightnessAddsAndClamps", ColorMatrix::brightness(0.1), 0x800AFA64, 0x8024FF7E},
                      MatrixCase{"DarkerClampsAtZero", ColorMatrix::brightness(-0.5), 0xFF10C080, 0xFF004101}),
    [](const auto& param) { return std::string(param.param.name); });

// Applying the product once gives what applying both in turn gives, within the rounding between.
TEST(ColorMatrixTest, AfterComposesInOrder) {
    const ColorMatrix tint = ColorMatrix::tint(0xFFD700, 0.6);
    const ColorMatrix bright = ColorMatrix::brightness(0.1);
    for (std::uint32_t in : {0xFF336699u, 0xFFFFFFFFu, 0x80102030u, 0xFF000000u}) {
        auto once = picture(1, 1, {in});
        auto twice = picture(1, 1, {in});
        // bright.after(tint) tints first and brightens second, like the two calls below. The other
        // order would not suit this comparison: brightness applied alone can be cut at 255 before
        // the tint sees it, which a single product cannot repeat.
        plat::applyColorMatrix(*once, bright.after(tint));
        plat::applyColorMatrix(*twice, tint);
        plat::applyColorMatrix(*twice, bright);
        for (int shift : {0, 8, 16, 24})
            EXPECT_NEAR(channelOf(pixel(*once, 0, 0), shift), channelOf(pixel(*twice, 0, 0), shift), 1)
                << std::hex << in << " channel " << shift;
    }
    auto brightFirst = picture(1, 1, {0xFF808080});
    // Brightness applied first has its added 25.5 weakened by the tint, above all in blue, which
    // 0xFFD700 lacks; applied last, it is added whole.
    plat::applyColorMatrix(*brightFirst, tint.after(bright));
    auto tintFirst = picture(1, 1, {0xFF808080});
    plat::applyColorMatrix(*tintFirst, bright.after(tint));
    EXPECT_NE(pixel(*brightFirst, 0, 0), pixel(*tintFirst, 0, 0)) << "the order matters";
}

TEST(SurfaceGlowTest, ABoxOfOnePixelSpreadsANinthAround) {
    auto source = picture(1, 1, {0xFFFFFFFF});
    const plat::GlowResult glow = plat::applyGlow(*source, 0xFFFF00, 1, 1, 1);
    // A radius of 1 is a box of 3 x 3 pixels, so one pass needs 1 pixel of room on each side and
    // the picture grows from 1 to 3. The sizes are asserted because the reads below would
    // otherwise leave the surface.
    ASSERT_EQ(glow.pad, 1);
    ASSERT_EQ(glow.source->pixelWidth(), 3);
    ASSERT_EQ(glow.source->pixelHeight(), 3);
    EXPECT_EQ(pixel(*glow.source, 1, 1), 0xFFFFFFFFu) << "the picture sits over its glow";
    // The box is flat, so corners and sides get the same share: 255 / 9 = 28.3, stored as 28,
    // 0x1C. At half the opacity it is 14.2, stored as 14, 0x0E.
    for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {2, 1}, {2, 2}})
        EXPECT_EQ(pixel(*glow.source, x, y), 0x1CFFFF00u) << x << "," << y << ": yellow at 255 / 9";

    const plat::GlowResult faint = plat::applyGlow(*source, 0xFFFF00, 0.5, 1, 1);
    EXPECT_EQ(pixel(*faint.source, 0, 0), 0x0EFFFF00u) << "half the opacity";
}

TEST(SurfaceGlowTest, MorePassesSpreadFurtherAndKeepTheShapesAlpha) {
    // Two passes of radius 1 weigh 1, 2, 3, 2, 1 along each axis, over 9.
    auto source = picture(1, 1, {0xFF0000FF});
    const plat::GlowResult glow = plat::applyGlow(*source, 0xFF0000, 1, 1, 2);
    // The pad is the radius times the passes, 1 x 2, which makes the side 1 + 2 x 2 = 5.
    ASSERT_EQ(glow.pad, 2);
    ASSERT_EQ(glow.source->pixelWidth(), 5);
    // The weights of the two axes multiply: the corner gets 1 x 1 of 81 parts, the next pixel 2 x
    // 1 and the middle of the side 3 x 1, so about 3.1, 6.3 and 9.4. Half a step of tolerance
    // allows for one final rounding only.
    const double expected[3] = {255.0 / 81, 2 * 255.0 / 81, 3 * 255.0 / 81};
    EXPECT_NEAR(channelOf(pixel(*glow.source, 0, 0), 24), expected[0], 0.5);
    EXPECT_NEAR(channelOf(pixel(*glow.source, 1, 0), 24), expected[1], 0.5);
    EXPECT_NEAR(channelOf(pixel(*glow.source, 2, 0), 24), expected[2], 0.5);
    EXPECT_EQ(pixel(*glow.source, 2, 2), 0xFF0000FFu);
    double sum = 0;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            if (x != 2 || y != 2) sum += channelOf(pixel(*glow.source, x, y), 24);
    // The centre keeps 9 of the 81 parts, hidden under the picture itself.
    EXPECT_NEAR(sum, 255.0 * 72 / 81, 12) << "the blur moves the alpha, it does not add any";
}

TEST(SurfaceGlowTest, AHalfClearPixelBlendsOverItsGlow) {
    auto source = picture(1, 1, {0x800000FF});
    // Radius 0 spreads nothing: the glow is the shape itself in red, lying exactly under the
    // picture.
    const plat::GlowResult glow = plat::applyGlow(*source, 0xFF0000, 1, 0, 1);
    EXPECT_EQ(glow.pad, 0);
    const std::uint32_t out = pixel(*glow.source, 0, 0);
    // alpha 0.502 + 0.502 x 0.498; red from the glow's share, blue from the picture's
    EXPECT_NEAR(channelOf(out, 24), 192, 1);
    // Straight alpha means each share is divided by the total alpha of 0.752: red 0.25 / 0.752 x
    // 255 is about 85, and blue 0.502 / 0.752 x 255 about 170.
    EXPECT_NEAR(channelOf(out, 16), 85, 1);
    EXPECT_NEAR(channelOf(out, 8), 0, 0);
    EXPECT_NEAR(channelOf(out, 0), 170, 1);
}

TEST(SurfaceGlowTest, NothingGlowsAroundNothing) {
    auto source = picture(2, 2, {0, 0, 0, 0});
    // The whole pixel must be 0, not just its alpha: where glow and picture are both clear, no
    // yellow may remain, and the total alpha of 0 must not be divided by.
    const plat::GlowResult glow = plat::applyGlow(*source, 0xFFFF00, 1, 3, 2);
    for (int y = 0; y < glow.source->pixelHeight(); ++y)
        for (int x = 0; x < glow.source->pixelWidth(); ++x) EXPECT_EQ(pixel(*glow.source, x, y), 0u);
}

TEST(SurfaceFiltersTest, CopyPixelsTakesTheTexturesRegionOnly) {
    auto sheet = picture(3, 2, {0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004, 0xFF000005, 0xFF000006});
    auto whole = plat::Texture::fromSource(sheet, 1);
    auto part = plat::Texture::subTexture(whole, {1, 0, 2, 2});
    // The region is columns 1 and 2 of a sheet 3 wide, so each row must be copied by the sheet's
    // own stride. Reading four pixels in a run would put 5 instead of 6 in the last corner.
    auto copy = plat::copyPixels(*part);
    ASSERT_EQ(copy->pixelWidth(), 2);
    ASSERT_EQ(copy->pixelHeight(), 2);
    EXPECT_EQ(pixel(*copy, 0, 0), 0xFF000002u);
    EXPECT_EQ(pixel(*copy, 1, 1), 0xFF000006u);
    // Full brightness turns the copy white, so if it shared its pixels with the sheet, the sheet's
    // would change too.
    plat::applyColorMatrix(*copy, ColorMatrix::brightness(1));
    EXPECT_EQ(pixel(*sheet, 1, 0), 0xFF000002u) << "the sheet is left alone";
}

}  // namespace
