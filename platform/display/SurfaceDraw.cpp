#include "platform/display/SurfaceDraw.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace plat {

namespace {

// Sub-samples per pixel side for the edge coverage.
constexpr int kSamples = 4;

std::uint32_t argb(Color color, double alpha) {
    const auto a = static_cast<std::uint32_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
    return (a << 24) | (color & 0xFFFFFF);
}

}  // namespace

void drawCircle(SDL_Surface* surface, double cx, double cy, double radius, Color fill, Color line, double lineWidth) {
    if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888) return;
    const double outer = radius + lineWidth / 2, inner = radius - lineWidth / 2;
    const int x0 = std::max(0, static_cast<int>(std::floor(cx - outer)));
    const int x1 = std::min(surface->w - 1, static_cast<int>(std::ceil(cx + outer)));
    const int y0 = std::max(0, static_cast<int>(std::floor(cy - outer)));
    const int y1 = std::min(surface->h - 1, static_cast<int>(std::ceil(cy + outer)));
    SDL_LockSurface(surface);
    for (int y = y0; y <= y1; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = x0; x <= x1; ++x) {
            int cFill = 0, cLine = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const double d = std::hypot(x + (sx + 0.5) / kSamples - cx, y + (sy + 0.5) / kSamples - cy);
                    if (d < inner) ++cFill;
                    else if (d < outer) ++cLine;
                }
            if (cFill + cLine == 0) continue;
            // A pixel on the ring's inner edge is mostly ring: it takes the ring's colour.
            const Color color = cLine >= cFill ? line : fill;
            row[x] = argb(color, static_cast<double>(cFill + cLine) / (kSamples * kSamples));
        }
    }
    SDL_UnlockSurface(surface);
}

}  // namespace plat
