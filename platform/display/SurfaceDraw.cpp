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

namespace {

// How much of the pixel span [i, i + 1) lies inside [from, to).
double overlap(int i, double from, double to) { return std::clamp(std::min(to, i + 1.0) - std::max(from, double(i)), 0.0, 1.0); }

}  // namespace

void eraseRect(SDL_Surface* surface, double x, double y, double width, double height) {
    if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888 || width <= 0 || height <= 0) return;
    const int x0 = std::max(0, static_cast<int>(std::floor(x))), x1 = std::min(surface->w - 1, static_cast<int>(std::ceil(x + width)));
    const int y0 = std::max(0, static_cast<int>(std::floor(y))), y1 = std::min(surface->h - 1, static_cast<int>(std::ceil(y + height)));
    SDL_LockSurface(surface);
    for (int py = y0; py <= y1; ++py) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + py * surface->pitch);
        const double dy = overlap(py, y, y + height);
        for (int px = x0; px <= x1; ++px) {
            const double covered = dy * overlap(px, x, x + width);
            if (covered <= 0) continue;
            const double alpha = (row[px] >> 24) / 255.0 * (1 - covered);
            row[px] = (static_cast<std::uint32_t>(std::lround(alpha * 255)) << 24) | (row[px] & 0xFFFFFF);
        }
    }
    SDL_UnlockSurface(surface);
}

}  // namespace plat
