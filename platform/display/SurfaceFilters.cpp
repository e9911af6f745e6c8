/*
 * Recolours pictures with 4 x 5 matrices and builds glows and outlines from their alpha, all on
 * the CPU. Matrices are joined with after() and applied in place, so a region whose source must
 * not change goes through copyPixels first. Glow and outline read the alpha into a plane of
 * doubles, blur or spread it there and write a new source. Pixels are in straight alpha, and
 * functions that set them one by one call pixelsChanged() once they are done.
 */
#include "platform/display/SurfaceFilters.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"

namespace plat {

namespace {

// The weights of the eye's brightness over red, green and blue.
constexpr double kLumaR = 0.299;
constexpr double kLumaG = 0.587;
constexpr double kLumaB = 0.114;

// Channels on the 0..255 scale, free to run outside it during a calculation; pack() rounds and
// clamps them at the end.
struct Argb {
    double a, r, g, b;
};

Uint32* row(SDL_Surface* surface, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch);
}

Argb unpack(Uint32 pixel) {
    return {double((pixel >> 24) & 0xFF), double((pixel >> 16) & 0xFF), double((pixel >> 8) & 0xFF), double(pixel & 0xFF)};
}

Uint32 channel(double value) { return static_cast<Uint32>(std::lround(std::clamp(value, 0.0, 255.0))); }

Uint32 pack(const Argb& p) {
    return (channel(p.a) << 24) | (channel(p.r) << 16) | (channel(p.g) << 8) | channel(p.b);
}

// One box blur along x or y of a w x h plane, zero beyond its edges.
void boxBlur(std::vector<double>& plane, int w, int h, int radius, bool fAlongX) {
    const int length = fAlongX ? w : h;
    const int lines = fAlongX ? h : w;
    const double width = 2.0 * radius + 1;
    std::vector<double> line(static_cast<std::size_t>(length));
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> double& {
            return plane[static_cast<std::size_t>(fAlongX ? l * w + i : i * w + l)];
        };
        // The line is copied because the window still subtracts values whose places have been
        // overwritten.
        for (int i = 0; i < length; ++i) line[static_cast<std::size_t>(i)] = at(i);
        double sum = 0;
        // Opens the window for pixel 0. Later steps add the value entering and subtract the one
        // leaving, so the cost does not grow with the radius.
        for (int i = 0; i <= std::min(radius, length - 1); ++i) sum += line[static_cast<std::size_t>(i)];
        for (int i = 0; i < length; ++i) {
            at(i) = sum / width;
            const int enter = i + radius + 1;
            const int leave = i - radius;
            if (enter < length) sum += line[static_cast<std::size_t>(enter)];
            if (leave >= 0) sum -= line[static_cast<std::size_t>(leave)];
        }
    }
}

// Each pixel becomes the largest alpha within `radius` of it. A pixel none of whose four neighbours
// is fainter adds nothing its neighbours do not, so only edge pixels spread: glyphs are mostly
// empty or solid inside.
std::vector<double> spreadDisc(const std::vector<double>& alpha, int w, int h, int radius) {
    std::vector<double> out = alpha;
    std::vector<std::pair<int, int>> disc;
    // The limit r * r + r is just under (r + 0.5) squared, which rounds the disc to whole pixels:
    // radius 1 takes the diagonal neighbours, radius 2 takes (2, 1) but not (2, 2), as 8 > 6.
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (dx * dx + dy * dy <= radius * radius + radius) disc.emplace_back(dx, dy);
    auto at = [&](int x, int y) {
        return x < 0 || y < 0 || x >= w || y >= h ? 0.0 : alpha[static_cast<std::size_t>(y * w + x)];
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double a = at(x, y);
            if (a <= 0) continue;
            if (at(x - 1, y) >= a && at(x + 1, y) >= a && at(x, y - 1) >= a && at(x, y + 1) >= a) continue;
            for (const auto& [dx, dy] : disc) {
                const int tx = x + dx;
                const int ty = y + dy;
                if (tx < 0 || ty < 0 || tx >= w || ty >= h) continue;
                double& target = out[static_cast<std::size_t>(ty * w + tx)];
                target = std::max(target, a);
            }
        }
    return out;
}

}  // namespace

// Rows give the new red, green, blue and alpha; the columns weigh the old four in that order, and
// the fifth is added on the 0..255 scale.
ColorMatrix ColorMatrix::identity() { return {{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0}}; }

// The three colour rows each sum to 1, so greys stay as they are. At s = 1 this is the identity;
// at 0 pure red becomes 76 in all three channels.
ColorMatrix ColorMatrix::saturation(double s) {
    const double r = (1 - s) * kLumaR;
    const double g = (1 - s) * kLumaG;
    const double b = (1 - s) * kLumaB;
    return {{r + s, g, b, 0, 0, r, g + s, b, 0, 0, r, g, b + s, 0, 0, 0, 0, 0, 1, 0}};
}

// Mixes the picture with its brightness times the colour. At amount 1, white turns into the colour
// itself and black stays black.
ColorMatrix ColorMatrix::tint(Color color, double amount) {
    const double q = 1 - amount;
    const double r = amount * redOf(color) / 255.0;
    const double g = amount * greenOf(color) / 255.0;
    const double b = amount * blueOf(color) / 255.0;
    return {{q + r * kLumaR, r * kLumaG, r * kLumaB, 0, 0, g * kLumaR, q + g * kLumaG, g * kLumaB, 0, 0,
             b * kLumaR, b * kLumaG, q + b * kLumaB, 0, 0, 0, 0, 0, 1, 0}};
}

ColorMatrix ColorMatrix::brightness(double value) {
    ColorMatrix matrix = identity();
    for (int row = 0; row < 3; ++row) matrix.m[static_cast<std::size_t>(row * 5 + 4)] = value * 255;
    return matrix;
}

ColorMatrix ColorMatrix::after(const ColorMatrix& first) const {
    // As 5 x 5 matrices whose last row is (0, 0, 0, 0, 1).
    auto at = [](const ColorMatrix& x, int row, int col) {
        if (row == 4) return col == 4 ? 1.0 : 0.0;
        return x.m[static_cast<std::size_t>(row * 5 + col)];
    };
    ColorMatrix result{};
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col) {
            double sum = 0;
            for (int k = 0; k < 5; ++k) sum += at(*this, row, k) * at(first, k, col);
            result.m[static_cast<std::size_t>(row * 5 + col)] = sum;
        }
    return result;
}

std::shared_ptr<TextureSource> copyPixels(const Texture& texture) {
    const Rect region = texture.pixelRegion();
    SDL_Rect from{static_cast<int>(std::lround(region.x)), static_cast<int>(std::lround(region.y)),
                  static_cast<int>(std::lround(region.width)), static_cast<int>(std::lround(region.height))};
    auto copy = TextureSource::blank(from.w, from.h);
    SDL_BlitSurface(texture.source().surface(), &from, copy->surface(), nullptr);
    return copy;
}

void applyColorMatrix(TextureSource& source, const ColorMatrix& matrix) {
    SDL_Surface* surface = source.surface();
    const auto& m = matrix.m;
    for (int y = 0; y < surface->h; ++y) {
        Uint32* pixels = row(surface, y);
        for (int x = 0; x < surface->w; ++x) {
            const Argb p = unpack(pixels[x]);
            auto out = [&](int r) {
                const std::size_t i = static_cast<std::size_t>(r * 5);
                return m[i] * p.r + m[i + 1] * p.g + m[i + 2] * p.b + m[i + 3] * p.a + m[i + 4];
            };
            // The matrix has alpha in its last row, Argb has it first. All four values come from
            // p, read before the pixel is overwritten.
            pixels[x] = pack({out(3), out(0), out(1), out(2)});
        }
    }
    source.pixelsChanged();
}

GlowResult applyGlow(const TextureSource& source, Color color, double alpha, int radius, int passes) {
    radius = std::max(radius, 0);
    passes = std::max(passes, 1);
    // Each pass carries the alpha up to radius pixels further: radius 3 with 2 passes turns 20 x
    // 10 into 32 x 22. The pad is returned because the picture now starts that far inside the
    // result.
    const int pad = radius * passes;
    SDL_Surface* from = source.surface();
    const int w = from->w + 2 * pad;
    const int h = from->h + 2 * pad;

    std::vector<double> plane(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0.0);
    for (int y = 0; y < from->h; ++y) {
        const Uint32* pixels = row(from, y);
        for (int x = 0; x < from->w; ++x)
            plane[static_cast<std::size_t>((y + pad) * w + x + pad)] = ((pixels[x] >> 24) & 0xFF) / 255.0;
    }
    if (radius > 0)
        for (int pass = 0; pass < passes; ++pass) {
            boxBlur(plane, w, h, radius, true);
            boxBlur(plane, w, h, radius, false);
        }

    auto result = TextureSource::blank(w, h);
    SDL_Surface* to = result->surface();
    const Argb glow{0, double(redOf(color)), double(greenOf(color)), double(blueOf(color))};
    for (int y = 0; y < h; ++y) {
        Uint32* pixels = row(to, y);
        for (int x = 0; x < w; ++x) {
            const double ga = std::clamp(plane[static_cast<std::size_t>(y * w + x)] * alpha, 0.0, 1.0);
            const int sx = x - pad;
            const int sy = y - pad;
            const bool fInside = sx >= 0 && sy >= 0 && sx < from->w && sy < from->h;
            const Argb s = fInside ? unpack(row(from, sy)[sx]) : Argb{0, 0, 0, 0};
            // The picture over its glow, in straight alpha.
            const double sa = s.a / 255.0;
            // With sa and ga both 0.5, oa is 0.75 and wg 0.25: the picture gives two thirds of the
            // colour and the glow one third. The check for zero guards the division by oa.
            const double oa = sa + ga * (1 - sa);
            if (oa <= 0) {
                pixels[x] = 0;
                continue;
            }
            const double wg = ga * (1 - sa);
            pixels[x] = pack({oa * 255, (s.r * sa + glow.r * wg) / oa, (s.g * sa + glow.g * wg) / oa,
                              (s.b * sa + glow.b * wg) / oa});
        }
    }
    result->pixelsChanged();
    return {result, pad};
}

// The result is as large as the shape, so the outline is cut at the border unless the shape brings
// a margin of width + softness.
std::shared_ptr<TextureSource> outlineOf(const TextureSource& shape, int width, int softness) {
    width = std::max(width, 0);
    softness = std::max(softness, 0);
    SDL_Surface* from = shape.surface();
    const int w = from->w;
    const int h = from->h;
    std::vector<double> plane(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        const Uint32* pixels = row(from, y);
        for (int x = 0; x < w; ++x) plane[static_cast<std::size_t>(y * w + x)] = ((pixels[x] >> 24) & 0xFF) / 255.0;
    }
    // A box blur of radius r turns a hard edge into a ramp r pixels to either side of it, so the
    // edge is grown to r short of the outline's end and then blurred.
    const int blur = softness / 2;
    // With width 3 and softness 4 the blur is 2: the edge grows by 5, and the ramp runs from 3 to
    // 7 pixels out. A softness of 1 gives no blur, just one pixel more.
    plane = spreadDisc(plane, w, h, width + softness - blur);
    if (blur > 0) {
        boxBlur(plane, w, h, blur, true);
        boxBlur(plane, w, h, blur, false);
    }

    auto result = TextureSource::blank(w, h);
    SDL_Surface* to = result->surface();
    for (int y = 0; y < h; ++y) {
        // White, so that the tint drawTexture multiplies in becomes the outline's colour.
        Uint32* pixels = row(to, y);
        for (int x = 0; x < w; ++x)
            pixels[x] = (channel(plane[static_cast<std::size_t>(y * w + x)] * 255) << 24) | 0xFFFFFFu;
    }
    result->pixelsChanged();
    return result;
}

}  // namespace plat
