#include "platform/display/SurfaceDraw.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/display/TextureSource.h"

namespace {

std::uint32_t pixelAt(SDL_Surface* surface, int x, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch)[x];
}

TEST(SurfaceDrawTest, CircleFillsInsideRingsTheEdgeAndLeavesTheRestClear) {
    auto source = plat::TextureSource::blank(40, 40);
    SDL_Surface* surface = source->surface();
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

TEST(SurfaceDrawTest, EdgePixelsArePartlyCoveredAndTheCircleStaysInsideTheSurface) {
    auto source = plat::TextureSource::blank(20, 20);
    plat::drawCircle(source->surface(), 10, 10, 30, 0x00FF00, 0x0000FF, 2);
    EXPECT_EQ(pixelAt(source->surface(), 0, 0), 0xFF00FF00u) << "a circle larger than the surface fills it";

    auto small = plat::TextureSource::blank(20, 20);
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
    plat::eraseRect(surface, 0, 0, 0, 4);
    EXPECT_EQ(pixelAt(surface, 0, 0), 0xFF336699u) << "an empty rectangle erases nothing";
}
