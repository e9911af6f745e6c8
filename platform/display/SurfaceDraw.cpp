/*
 * Draws shapes, gradients, noise and erasures straight into the pixels of ARGB8888 surfaces on the
 * CPU, and renders display objects into such surfaces. Colours are kept in straight alpha, so
 * erasing changes the top byte alone. The drawing functions leave a null surface or another pixel
 * format untouched, clip to the surface and hold its lock while they write. Edge shares come from
 * a grid of samples for round shapes and from exact overlaps for upright rectangles.
 * renderToSurface instead runs an object's own render() through a short-lived Painter.
 */
#include "platform/display/SurfaceDraw.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

// The one translation unit that holds the noise functions.
#define STB_PERLIN_IMPLEMENTATION
#include <stb/stb_perlin.h>

#include "platform/display/DisplayObject.h"
#include "platform/display/Painter.h"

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
    // A radius of 10 with a line of 4 gives a ring from 8 to 12. When the line swallows the whole
    // disc, inner is zero or less and its square becomes -1, which no squared distance falls
    // below, so no sample counts as fill.
    const double outer = radius + lineWidth / 2, inner = radius - lineWidth / 2;
    // Samples are sorted by their squared distance from the centre, which spares a square root each.
    const double outerSquared = outer > 0 ? outer * outer : -1, innerSquared = inner > 0 ? inner * inner : -1;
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
                    const double dx = x + (sx + 0.5) / kSamples - cx, dy = y + (sy + 0.5) / kSamples - cy;
                    const double squared = dx * dx + dy * dy;
                    if (squared < innerSquared) ++cFill;
                    else if (squared < outerSquared) ++cLine;
                }
            if (cFill + cLine == 0) continue;
            // A pixel on the ring's inner edge is mostly ring: it takes the ring's colour.
            const Color color = cLine >= cFill ? line : fill;
            // The pixel is replaced, not blended: an edge pixel with 4 of 16 samples inside ends
            // at alpha 64 whatever was there before.
            row[x] = argb(color, static_cast<double>(cFill + cLine) / (kSamples * kSamples));
        }
    }
    SDL_UnlockSurface(surface);
}

void drawRoundedRect(SDL_Surface* surface, double x, double y, double width, double height, double radius, Color fill,
                     Color line, double lineWidth) {
    if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888 || width <= 0 || height <= 0) return;
    // The radius stops at half the shorter side, where the ends become half circles: a 40 x 20
    // rectangle asked for 30 gets 10.
    const double r = std::clamp(radius, 0.0, std::min(width, height) / 2);
    // How far a point lies inside the shape: negative outside, measured to its nearest edge.
    auto depth = [&](double px, double py) {
        // qx and qy measure how far the point lies beyond the corner centres; where both are
        // positive, the arc decides. In a 40 x 20 rectangle at the origin with r = 10, the point
        // (2, 4) is 8 and 6 away from its centre, a distance of 10, so its depth is 0: right on
        // the edge.
        const double qx = std::max(std::abs(px - (x + width / 2)) - (width / 2 - r), 0.0);
        const double qy = std::max(std::abs(py - (y + height / 2)) - (height / 2 - r), 0.0);
        const double inCorner = r - std::sqrt(qx * qx + qy * qy);
        const double inSides = std::min(width / 2 - std::abs(px - (x + width / 2)), height / 2 - std::abs(py - (y + height / 2)));
        return qx > 0 && qy > 0 ? inCorner : std::min(inSides, inCorner);
    };
    const int x0 = std::max(0, static_cast<int>(std::floor(x))), x1 = std::min(surface->w - 1, static_cast<int>(std::ceil(x + width)));
    const int y0 = std::max(0, static_cast<int>(std::floor(y))), y1 = std::min(surface->h - 1, static_cast<int>(std::ceil(y + height)));
    SDL_LockSurface(surface);
    for (int py = y0; py <= y1; ++py) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + py * surface->pitch);
        for (int px = x0; px <= x1; ++px) {
            int cFill = 0, cLine = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const double d = depth(px + (sx + 0.5) / kSamples, py + (sy + 0.5) / kSamples);
                    if (d >= lineWidth) ++cFill;
                    else if (d >= 0) ++cLine;
                }
            if (cFill + cLine == 0) continue;
            const Color color = cLine >= cFill ? line : fill;
            row[px] = argb(color, static_cast<double>(cFill + cLine) / (kSamples * kSamples));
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
        // A pixel's share is the product of its row and column shares. A rectangle from x = 2.25,
        // 1.5 wide, covers 0.75 of column 2 and 0.75 of column 3; an opaque pixel covered that
        // much drops to alpha 64.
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

namespace plat {

namespace {

std::uint32_t* rowOf(SDL_Surface* surface, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
}

const std::uint32_t* rowOf(const SDL_Surface* surface, int y) {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
}

bool isArgb(const SDL_Surface* surface) { return surface && surface->format->format == SDL_PIXELFORMAT_ARGB8888; }

std::uint8_t lerpChannel(std::uint8_t from, std::uint8_t to, double t) {
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * t));
}

// Source-over of an opaque colour covering `share` of the pixel.
void blendOpaque(std::uint32_t& pixel, Color color, double share) {
    // Leaving here also keeps outA above zero for the division below, and absorbs a tiny negative
    // share from the subtraction in strokeRect.
    if (share <= 0) return;
    const double dstA = (pixel >> 24) / 255.0, outA = share + dstA * (1 - share);
    auto channel = [&](int shift) {
        const double src = (color >> shift) & 0xFF, dst = (pixel >> shift) & 0xFF;
        // Straight alpha needs each colour weighted by its own alpha, then divided by the total.
        // Over an empty pixel, a share of 0.5 gives the pure colour at alpha 128, not one darkened
        // towards black.
        return static_cast<std::uint32_t>(std::lround((src * share + dst * dstA * (1 - share)) / outA));
    };
    pixel = (static_cast<std::uint32_t>(std::lround(outA * 255)) << 24) | (channel(16) << 16) | (channel(8) << 8) |
            channel(0);
}

// How much of the pixel (px, py) the rectangle covers.
double coverage(int px, int py, double x, double y, double width, double height) {
    if (width <= 0 || height <= 0) return 0;
    return overlap(px, x, x + width) * overlap(py, y, y + height);
}

void drawLine(SDL_Surface* surface, Point from, Point to, Color color) {
    // One step per pixel of the longer axis leaves no gaps, and the minimum of 1 avoids dividing
    // by zero when both points are the same. The cap on t lands the last step on the end: a length
    // of 2.5 gives t = 0, 0.4, 0.8 and 1. The surface must already be locked, as in fillPolygon.
    const double steps = std::max({std::abs(to.x - from.x), std::abs(to.y - from.y), 1.0});
    for (int i = 0; i <= static_cast<int>(std::ceil(steps)); ++i) {
        const double t = std::min(1.0, i / steps);
        const int x = static_cast<int>(std::floor(from.x + (to.x - from.x) * t));
        const int y = static_cast<int>(std::floor(from.y + (to.y - from.y) * t));
        if (x >= 0 && y >= 0 && x < surface->w && y < surface->h) rowOf(surface, y)[x] = 0xFF000000 | (color & 0xFFFFFF);
    }
}

}  // namespace

void fillVerticalGradient(SDL_Surface* surface, const std::vector<GradientStop>& stops) {
    if (!isArgb(surface) || stops.empty()) return;
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        // Spreads the rows over 0..255 with both ends included: of 5 rows, row 1 stands at 63.75.
        // A single row takes position 0 instead of dividing by zero.
        const double position = surface->h > 1 ? 255.0 * y / (surface->h - 1) : 0;
        Color color = stops.back().color;
        if (position <= stops.front().position) color = stops.front().color;
        // Stops must come in rising order, since the first one at or beyond the row ends its
        // segment. Two stops at the same position make a hard edge: a row right on it takes the
        // earlier colour, rows below it start from the later one.
        for (std::size_t i = 1; i < stops.size() && position > stops.front().position; ++i) {
            if (position > stops[i].position) continue;
            const GradientStop &a = stops[i - 1], &b = stops[i];
            const double t = b.position > a.position ? (position - a.position) / (b.position - a.position) : 1;
            color = (Color{lerpChannel(redOf(a.color), redOf(b.color), t)} << 16) |
                    (Color{lerpChannel(greenOf(a.color), greenOf(b.color), t)} << 8) |
                    lerpChannel(blueOf(a.color), blueOf(b.color), t);
            break;
        }
        std::fill_n(rowOf(surface, y), surface->w, 0xFF000000 | color);
    }
    SDL_UnlockSurface(surface);
}

void strokeRect(SDL_Surface* surface, double x, double y, double width, double height, double lineWidth, Color color) {
    if (!isArgb(surface) || lineWidth <= 0) return;
    const double half = lineWidth / 2;
    // The outline is the outer rectangle less the inner one. A line of 1 on an edge at x = 10
    // spans 9.5 to 10.5, so columns 9 and 10 get half each. A line wider than the rectangle leaves
    // no hole, as coverage() is then 0 for the inner one.
    const double ox = x - half, oy = y - half, ow = width + lineWidth, oh = height + lineWidth;
    const double ix = x + half, iy = y + half, iw = width - lineWidth, ih = height - lineWidth;
    const int x0 = std::max(0, static_cast<int>(std::floor(ox))), x1 = std::min(surface->w - 1, static_cast<int>(std::ceil(ox + ow)));
    const int y0 = std::max(0, static_cast<int>(std::floor(oy))), y1 = std::min(surface->h - 1, static_cast<int>(std::ceil(oy + oh)));
    SDL_LockSurface(surface);
    for (int py = y0; py <= y1; ++py) {
        auto* row = rowOf(surface, py);
        for (int px = x0; px <= x1; ++px)
            blendOpaque(row[px], color, coverage(px, py, ox, oy, ow, oh) - coverage(px, py, ix, iy, iw, ih));
    }
    SDL_UnlockSurface(surface);
}

void fillPolygon(SDL_Surface* surface, const std::vector<Point>& points, Color fill, Color line) {
    if (!isArgb(surface) || points.size() < 3) return;
    SDL_LockSurface(surface);
    std::vector<double> crossings;
    for (int py = 0; py < surface->h; ++py) {
        const double cy = py + 0.5;
        crossings.clear();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Point& a = points[i];
            const Point& b = points[(i + 1) % points.size()];
            // An edge counts when exactly one of its ends lies at or above the row's centre line.
            // A corner on that line is thus counted once where the outline passes through, level
            // edges drop out before the division by b.y - a.y, and crossings come in pairs.
            if ((a.y <= cy) == (b.y <= cy)) continue;
            crossings.push_back(a.x + (cy - a.y) / (b.y - a.y) * (b.x - a.x));
        }
        std::sort(crossings.begin(), crossings.end());
        auto* row = rowOf(surface, py);
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // Takes the pixels whose centres lie between the two crossings: 2.3 and 5.7 fill
            // columns 2 to 5, with centres 2.5 to 5.5.
            const int from = std::max(0, static_cast<int>(std::ceil(crossings[i] - 0.5)));
            const int to = std::min(surface->w - 1, static_cast<int>(std::floor(crossings[i + 1] - 0.5)));
            for (int px = from; px <= to; ++px) row[px] = 0xFF000000 | (fill & 0xFFFFFF);
        }
    }
    // Drawn after the fill so that the outline stays on top; the modulo joins the last point back
    // to the first.
    for (std::size_t i = 0; i < points.size(); ++i) drawLine(surface, points[i], points[(i + 1) % points.size()], line);
    SDL_UnlockSurface(surface);
}

void fillPerlinNoise(SDL_Surface* surface, double featureWidth, double featureHeight, int octaves, unsigned seed,
                     bool stitch, Point offset) {
    if (!isArgb(surface) || featureWidth <= 0 || featureHeight <= 0 || octaves < 1) return;
    // stb's lattice repeats every 256 cells at most, so the stitching period is capped there.
    const int cellsX = std::clamp(static_cast<int>(std::lround(surface->w / featureWidth)), 1, 256);
    const int cellsY = std::clamp(static_cast<int>(std::lround(surface->h / featureHeight)), 1, 256);
    // Stitching needs a whole number of cells across the surface, so the feature size gives way:
    // 256 pixels with features of 30 make 9 cells of about 28.4 pixels.
    const double scaleX = stitch ? double(cellsX) / surface->w : 1 / featureWidth;
    const double scaleY = stitch ? double(cellsY) / surface->h : 1 / featureHeight;
    // The seed picks a slice of the 3D noise, and its low byte also goes to stb. The half keeps
    // the slice between lattice planes, as Perlin noise is zero at the lattice points.
    const auto z = static_cast<float>(seed % 251) + 0.5f;
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        auto* row = rowOf(surface, y);
        for (int x = 0; x < surface->w; ++x) {
            double sum = 0, weight = 0, amplitude = 1, frequency = 1;
            for (int o = 0; o < octaves; ++o) {
                // Each octave doubles the cells across the surface, so its wrap doubles too: 9,
                // 18, 36. Zero leaves stb's own repeat in force.
                const int wrapX = stitch ? std::min(256, cellsX * static_cast<int>(frequency)) : 0;
                const int wrapY = stitch ? std::min(256, cellsY * static_cast<int>(frequency)) : 0;
                sum += amplitude * stb_perlin_noise3_wrap_nonpow2(static_cast<float>((x + offset.x) * scaleX * frequency),
                                                                  static_cast<float>((y + offset.y) * scaleY * frequency), z,
                                                                  wrapX, wrapY, 0, static_cast<unsigned char>(seed));
                weight += amplitude;
                amplitude /= 2;
                frequency *= 2;
            }
            // Dividing by the summed amplitudes, 1.75 for three octaves, keeps the range about
            // -1..1 however many layers there are. Zero noise comes out as grey 128.
            const auto grey = static_cast<std::uint32_t>(std::lround(std::clamp((sum / weight + 1) / 2, 0.0, 1.0) * 255));
            row[x] = 0xFF000000 | (grey << 16) | (grey << 8) | grey;
        }
    }
    SDL_UnlockSurface(surface);
}

void boxBlur(SDL_Surface* surface, int size) {
    if (!isArgb(surface) || size < 2) return;
    // An even size has no middle pixel, so the extra one goes to the right and below: size 4 takes
    // 1 before and 2 after, size 3 takes 1 and 1.
    const int w = surface->w, h = surface->h, before = (size - 1) / 2, after = size / 2;
    SDL_LockSurface(surface);
    // Works from a copy, because pixels already blurred would otherwise feed into those after
    // them.
    std::vector<std::uint32_t> source(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) std::copy_n(rowOf(surface, y), w, source.begin() + static_cast<std::ptrdiff_t>(y) * w);
    for (int y = 0; y < h; ++y) {
        auto* row = rowOf(surface, y);
        for (int x = 0; x < w; ++x) {
            std::uint32_t sums[4] = {};
            int count = 0;
            // The sum is divided by the pixels really in the cut box, so borders do not fade: with
            // size 3 a corner averages 4 pixels. The work per pixel grows with the square of the
            // size.
            for (int sy = std::max(0, y - before); sy <= std::min(h - 1, y + after); ++sy)
                for (int sx = std::max(0, x - before); sx <= std::min(w - 1, x + after); ++sx) {
                    const std::uint32_t p = source[static_cast<std::size_t>(sy) * w + sx];
                    for (int c = 0; c < 4; ++c) sums[c] += (p >> (8 * c)) & 0xFF;
                    ++count;
                }
            std::uint32_t out = 0;
            for (int c = 0; c < 4; ++c) out |= ((sums[c] + count / 2) / count) << (8 * c);
            row[x] = out;
        }
    }
    SDL_UnlockSurface(surface);
}

void eraseByMask(SDL_Surface* surface, const SDL_Surface* mask, int dx, int dy) {
    if (!isArgb(surface) || !isArgb(mask)) return;
    // These ends are exclusive, unlike in eraseRect. A negative dx starts part way into the mask:
    // with dx = -3, x = 0 reads its column 3.
    const int y0 = std::max(0, dy), y1 = std::min(surface->h, dy + mask->h);
    const int x0 = std::max(0, dx), x1 = std::min(surface->w, dx + mask->w);
    SDL_LockSurface(surface);
    for (int y = y0; y < y1; ++y) {
        auto* row = rowOf(surface, y);
        const auto* maskRow = rowOf(mask, y - dy);
        for (int x = x0; x < x1; ++x) {
            const std::uint32_t erase = maskRow[x - dx] >> 24;
            if (erase == 0) continue;
            // Adding 127 rounds the division by 255 to nearest: alpha 200 under a mask of 128
            // leaves 100, and a mask of 255 leaves exactly 0.
            const std::uint32_t alpha = ((row[x] >> 24) * (255 - erase) + 127) / 255;
            row[x] = (alpha << 24) | (row[x] & 0xFFFFFF);
        }
    }
    SDL_UnlockSurface(surface);
}

SDL_Surface* renderToSurface(DisplayObject& object, int pixelWidth, int pixelHeight, const Matrix& toSurface) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(1, pixelWidth), std::max(1, pixelHeight), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    SDL_FillRect(surface, nullptr, 0);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    // Without a renderer the caller still gets the surface, fully transparent, and owns it either
    // way.
    if (!renderer) return surface;
    {
        // The painter keeps a weak reference, so this local token alone says whether the renderer
        // is alive. The inner block ends the painter before the renderer it points to is
        // destroyed.
        auto alive = std::make_shared<int>(0);
        Painter painter(renderer, alive);
        object.render(painter, toSurface, object.alpha());
        // The last batch may still be waiting, so it has to go out before the token is dropped and
        // the renderer destroyed.
        painter.flush();
        // The uploads of this renderer die with it; the alive token tells the pictures so.
        alive.reset();
    }
    SDL_DestroyRenderer(renderer);
    return surface;
}

}  // namespace plat
