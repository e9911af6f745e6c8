/*
 * Every test draws or erases on the CPU, straight into the 32-bit surface of a small
 * TextureSource, then reads pixels back as 0xAARRGGBB; no engine or renderer takes part. A blank
 * source starts out wholly clear, which is why 0x00000000 stands for "nothing drawn here". Alpha
 * is straight, so a half covered pixel keeps its full colour and erasing changes the alpha alone.
 * Each source is held in a local for as long as its raw surface pointer is in use.
 */
#include "platform/display/SurfaceDraw.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/display/TextureSource.h"

namespace {

// Pitch counts bytes and may be more than the width times 4, so the row is found on a byte pointer
// and only then read as 32-bit pixels. Nothing checks the range: x and y must lie on the surface.
std::uint32_t pixelAt(SDL_Surface* surface, int x, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch)[x];
}

TEST(SurfaceDrawTest, CircleFillsInsideRingsTheEdgeAndLeavesTheRestClear) {
    auto source = plat::TextureSource::blank(40, 40);
    SDL_Surface* surface = source->surface();
    // The line is centred on the radius: 14 with a line of 4 gives a ring from 12 to 16. Measured
    // from pixel centres, (20, 6) is about 13.5 away and in the ring, (26, 20) about 6.5 and in
    // the fill, (20, 38) about 18.5 and clear.
    plat::drawCircle(surface, 20, 20, 14, 0xCC0000, 0xFFFFFF, 4);
    const struct Case {
        int x, y;
        std::uint32_t argb;
    } cases[] = {
        {20, 20, 0xFFCC0000},  // centre
        {26, 20, 0xFFCC0000},  // inside the ring
        {20, 6, 0xFFFFFFFF},   // on the radius, above the centre
        {34, 20, 0xFFFFFFFF},  // on the radius, right
        {20, 38, 0x00000000},  // beyond the ring
        {1, 1, 0x00000000},    // the square's corner
    };
    for (const Case& c : cases)
        EXPECT_EQ(pixelAt(surface, c.x, c.y), c.argb) << "pixel " << c.x << "," << c.y;
}

TEST(SurfaceDrawTest, RoundedRectFillsInsideLinesItsEdgeAndCutsItsCorners) {
    auto source = plat::TextureSource::blank(60, 40);
    SDL_Surface* surface = source->surface();
    plat::drawRoundedRect(surface, 0, 0, 60, 40, 10, 0xD2B48C, 0x000000, 4);
    const struct Case {
        const char* what;
        int x, y;
        std::uint32_t argb;
    } cases[] = {
        {"the middle", 30, 20, 0xFFD2B48C},
        {"the top edge's line", 30, 1, 0xFF000000},
        {"the left edge's line", 1, 20, 0xFF000000},
        {"just inside the line", 30, 6, 0xFFD2B48C},
        {"the cut corner", 0, 0, 0x00000000},
        {"the far cut corner", 59, 39, 0x00000000},
    };
    for (const Case& c : cases) EXPECT_EQ(pixelAt(surface, c.x, c.y), c.argb) << c.what;
    // The centre of pixel (3, 2) is 6.5 and 7.5 away from the corner's centre at (10, 10), about
    // 9.92 in all, so the curve of radius 10 runs through the pixel and covers only part of it.
    const unsigned alphaRound = pixelAt(surface, 3, 2) >> 24;
    EXPECT_GT(alphaRound, 0u) << "the corner's curve covers part of its pixel";
    EXPECT_LT(alphaRound, 255u);
}

TEST(SurfaceDrawTest, EdgePixelsArePartlyCoveredAndTheCircleStaysInsideTheSurface) {
    auto source = plat::TextureSource::blank(20, 20);
    // The surface's farthest corner is about 14.1 from the centre, well within the fill, which
    // ends at 29. The ring falls wholly outside, and the drawing has to be cut to the surface
    // rather than write past its rows.
    plat::drawCircle(source->surface(), 10, 10, 30, 0x00FF00, 0x0000FF, 2);
    EXPECT_EQ(pixelAt(source->surface(), 0, 0), 0xFF00FF00u) << "a circle larger than the surface fills it";

    auto small = plat::TextureSource::blank(20, 20);
    // Radius 5 with a line of 1 puts the outer edge at 5.5. The centre of pixel (15, 10) is about
    // 5.52 away, so close to half of it is covered.
    plat::drawCircle(small->surface(), 10, 10, 5, 0x00FF00, 0x0000FF, 1);
    const std::uint32_t edge = pixelAt(small->surface(), 15, 10);
    const unsigned alpha = edge >> 24;
    EXPECT_GT(alpha, 0u);
    EXPECT_LT(alpha, 255u) << "a pixel half on the ring's outer edge is half covered";
}

}  // namespace

TEST(SurfaceDrawTest, EraseTakesTheCoveredShareOfAlphaAndKeepsColours) {
    auto source = plat::TextureSource::blank(10, 4);
    SDL_Surface* surface = source->surface();
    SDL_FillRect(surface, nullptr, 0xFF336699);
    // From x 6.5 to past the right edge, rows 0 to 3: pixel 6 is half covered, 7 to 9 wholly.
    plat::eraseRect(surface, 6.5, 0, 10, 4);
    // The rectangle ends at x 16.5 on a surface 10 wide, so it must be cut at the edge. Half of
    // alpha 255 is 127.5, which rounds up to 0x80.
    const struct Case {
        int x, y;
        std::uint32_t argb;
    } cases[] = {
        {0, 0, 0xFF336699},  // left of the rectangle
        {5, 3, 0xFF336699},  // just left of it
        {6, 1, 0x80336699},  // half covered: half the alpha, same colour
        {7, 2, 0x00336699},  // covered
        {9, 3, 0x00336699},  // covered to the edge, nothing beyond written
    };
    for (const Case& c : cases)
        EXPECT_EQ(pixelAt(surface, c.x, c.y), c.argb) << "pixel " << c.x << "," << c.y;
    // Pixel (0, 0) still holds the first fill, since the erasure above began at x 6.5. A width of
    // 0 must not round out to a whole column.
    plat::eraseRect(surface, 0, 0, 0, 4);
    EXPECT_EQ(pixelAt(surface, 0, 0), 0xFF336699u) << "an empty rectangle erases nothing";
}

namespace {

// Reads as pixelAt does. It needs its own name because both unnamed namespaces are the same one
// within a source file, where a second pixelAt with these parameters would not compile.
std::uint32_t pixelOf(SDL_Surface* surface, int x, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch)[x];
}

}  // namespace

TEST(SurfaceDrawTest, GradientKeepsTheFirstColourAboveItsStopAndBlendsToTheLastAtTheBottom) {
    auto source = plat::TextureSource::blank(4, 256);
    // With 256 rows, a stop's position from 0 to 255 is also its row. Row 172 is 82 / 165 of the
    // way from 90 to 255, so white loses about 51 of its 102 steps and comes to 204, 0xCC.
    plat::fillVerticalGradient(source->surface(), {{90, 0xFFFFFF}, {255, 0x999999}});
    const struct Case {
        int y;
        std::uint32_t argb;
    } cases[] = {
        {0, 0xFFFFFFFF},    // above the first stop
        {90, 0xFFFFFFFF},   // on it
        {255, 0xFF999999},  // the bottom row
        {172, 0xFFCCCCCC},  // half-way between the stops
    };
    for (const Case& c : cases) {
        const std::uint32_t got = pixelOf(source->surface(), 2, c.y);
        EXPECT_EQ(got >> 24, 0xFFu) << "row " << c.y;
        // Both stops are grey, so the lowest channel stands for the colour; a step of 1 either way
        // leaves room for rounding.
        EXPECT_NEAR(static_cast<int>(got & 0xFF), static_cast<int>(c.argb & 0xFF), 1) << "row " << c.y;
    }
}

TEST(SurfaceDrawTest, RectangleOutlineIsCentredOnTheEdgesAndLeavesTheInsideClear) {
    auto source = plat::TextureSource::blank(24, 14);
    // Line 2 wide on the rectangle (2, 2)-(22, 12): it covers x 1..3 and 21..23, y 1..3 and 11..13.
    plat::strokeRect(source->surface(), 2, 2, 20, 10, 2, 0xFFFFFF);
    // Those ranges are edges, not pixel numbers: the left line from x 1 to 3 fills pixels 1 and 2,
    // and pixel 3 is already clear.
    const struct Case {
        int x, y;
        std::uint32_t argb;
    } cases[] = {
        {1, 6, 0xFFFFFFFF},  {2, 6, 0xFFFFFFFF},  {3, 6, 0x00000000}, {22, 6, 0xFFFFFFFF},
        {12, 1, 0xFFFFFFFF}, {12, 12, 0xFFFFFFFF}, {12, 7, 0x00000000}, {0, 0, 0x00000000},
    };
    for (const Case& c : cases) EXPECT_EQ(pixelOf(source->surface(), c.x, c.y), c.argb) << c.x << "," << c.y;
}

TEST(SurfaceDrawTest, PolygonIsFilledInsideOutlinedOnItsEdgesAndNothingOutside) {
    auto source = plat::TextureSource::blank(30, 30);
    // Row 5 lies along the top edge, where the outline has to win over the fill, so the outline's
    // colour is expected there.
    plat::fillPolygon(source->surface(), {{5, 5}, {25, 5}, {25, 25}, {5, 25}}, 0xFF0000, 0x000000);
    EXPECT_EQ(pixelOf(source->surface(), 15, 15), 0xFFFF0000u);
    EXPECT_EQ(pixelOf(source->surface(), 15, 5), 0xFF000000u) << "the outline";
    EXPECT_EQ(pixelOf(source->surface(), 2, 15), 0x00000000u);
    EXPECT_EQ(pixelOf(source->surface(), 27, 27), 0x00000000u);
}

TEST(SurfaceDrawTest, NoiseIsGreyOpaqueVariedAndTheSameForTheSameSeed) {
    auto first = plat::TextureSource::blank(64, 48), again = plat::TextureSource::blank(64, 48),
         other = plat::TextureSource::blank(64, 48);
    plat::fillPerlinNoise(first->surface(), 14, 14, 2, 7, true);
    plat::fillPerlinNoise(again->surface(), 14, 14, 2, 7, true);
    // Only the seed differs from the two calls above, so any difference in the pixels comes from
    // it.
    plat::fillPerlinNoise(other->surface(), 14, 14, 2, 8, true);
    int cDiffer = 0, lowest = 255, highest = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            const std::uint32_t p = pixelOf(first->surface(), x, y);
            // ASSERT rather than EXPECT ends the test at the first bad pixel instead of reporting
            // up to 3072 of them.
            ASSERT_EQ(p, pixelOf(again->surface(), x, y));
            ASSERT_EQ(p >> 24, 0xFFu);
            ASSERT_EQ((p >> 16) & 0xFF, p & 0xFF) << "grey";
            lowest = std::min<int>(lowest, p & 0xFF);
            highest = std::max<int>(highest, p & 0xFF);
            cDiffer += p != pixelOf(other->surface(), x, y);
        }
    EXPECT_GT(highest - lowest, 40) << "noise, not a flat grey";
    // Two seeds can give the same grey at a pixel by chance, so more than half of the 3072 pixels,
    // not all, must differ.
    EXPECT_GT(cDiffer, 64 * 48 / 2) << "another seed gives another picture";
}

TEST(SurfaceDrawTest, BoxBlurAveragesTheBoxAroundEachPixel) {
    auto source = plat::TextureSource::blank(9, 9);
    reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(source->surface()->pixels) + 4 * source->surface()->pitch)[4] =
        0xFFFFFFFF;
    // 5 is the full width of the box, so it reaches 2 pixels each way: (6, 2) is the last corner
    // the white pixel spreads to, and (7, 4), 3 columns away, gets nothing. Alpha is averaged like
    // the colours.
    plat::boxBlur(source->surface(), 5);
    // One white pixel spread over 25: each channel 255 / 25, rounded.
    EXPECT_EQ(pixelOf(source->surface(), 4, 4), 0x0A0A0A0Au);
    EXPECT_EQ(pixelOf(source->surface(), 6, 2), 0x0A0A0A0Au);
    EXPECT_EQ(pixelOf(source->surface(), 7, 4), 0x00000000u) << "outside the box";
}

TEST(SurfaceDrawTest, MaskErasesItsAlphaShareAtItsOffsetOnly) {
    auto picture = plat::TextureSource::blank(10, 10);
    SDL_FillRect(picture->surface(), nullptr, 0xFF336699);
    auto mask = plat::TextureSource::blank(4, 4);
    SDL_FillRect(mask->surface(), nullptr, 0x80FF0000);
    reinterpret_cast<std::uint32_t*>(mask->surface()->pixels)[0] = 0xFFFF0000;
    // At offset 8 only the mask's first 2 x 2 pixels land on the picture; the rest must be cut
    // off. Picture pixel (8, 8) meets the mask's solid first pixel, and (9, 9) meets alpha 128,
    // which leaves 255 - 128 = 127, 0x7F. The mask's red plays no part.
    plat::eraseByMask(picture->surface(), mask->surface(), 8, 8);
    EXPECT_EQ(pixelOf(picture->surface(), 8, 8), 0x00336699u) << "fully erased, colour kept";
    EXPECT_EQ(pixelOf(picture->surface(), 9, 9), 0x7F336699u) << "half erased";
    EXPECT_EQ(pixelOf(picture->surface(), 7, 7), 0xFF336699u) << "outside the mask";
}
