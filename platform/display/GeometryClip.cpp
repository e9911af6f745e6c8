#include "platform/display/GeometryClip.h"

#include <array>
#include <cmath>

namespace plat {

namespace {

// Doubles: corners may lie so far out that float differences between them overflow.
struct Corner {
    double x, y, u, v, r, g, b, a;
};

Corner toCorner(const SDL_Vertex& v) {
    return {v.position.x, v.position.y, v.tex_coord.x, v.tex_coord.y,
            static_cast<double>(v.color.r), static_cast<double>(v.color.g),
            static_cast<double>(v.color.b), static_cast<double>(v.color.a)};
}

Uint8 toChannel(double c) { return static_cast<Uint8>(std::lround(std::fmin(255.0, std::fmax(0.0, c)))); }

SDL_Vertex toVertex(const Corner& c) {
    return {{static_cast<float>(c.x), static_cast<float>(c.y)},
            {toChannel(c.r), toChannel(c.g), toChannel(c.b), toChannel(c.a)},
            {static_cast<float>(c.u), static_cast<float>(c.v)}};
}

// Where the edge p-q crosses a line that p lies `dp` inside of and q `dq` (opposite signs).
// Measured from the end nearer the line: from a corner a million times farther, the step towards
// the crossing is lost in rounding.
Corner crossing(const Corner& p, const Corner& q, double dp, double dq) {
    if (std::abs(dp) > std::abs(dq)) return crossing(q, p, dq, dp);
    const double t = dp / (dp - dq);
    auto mix = [t](double from, double to) { return from + (to - from) * t; };
    return {mix(p.x, q.x), mix(p.y, q.y), mix(p.u, q.u), mix(p.v, q.v),
            mix(p.r, q.r), mix(p.g, q.g), mix(p.b, q.b), mix(p.a, q.a)};
}

// Each of the four cuts adds at most one corner to a convex polygon.
using Polygon = std::array<Corner, 3 + 4>;

// Keeps the part of the polygon on the inner side of one edge of the bounds: `distance` is how far
// a corner lies inside that edge (negative outside).
template <class Distance>
int keep(const Polygon& in, int count, Polygon& out, Distance distance) {
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        const Corner& p = in[static_cast<std::size_t>(i)];
        const Corner& q = in[static_cast<std::size_t>((i + 1) % count)];
        double dp = distance(p), dq = distance(q);
        if (dp >= 0) out[static_cast<std::size_t>(kept++)] = p;
        if ((dp >= 0) != (dq >= 0)) out[static_cast<std::size_t>(kept++)] = crossing(p, q, dp, dq);
    }
    return kept;
}

}  // namespace

void clipTriangle(const SDL_Vertex (&corners)[3], const Rect& bounds, std::vector<SDL_Vertex>& out) {
    out.clear();
    Polygon a{}, b{};
    for (std::size_t i = 0; i < 3; ++i) {
        a[i] = toCorner(corners[i]);
        if (!std::isfinite(a[i].x) || !std::isfinite(a[i].y)) return;
    }
    int n = keep(a, 3, b, [&](const Corner& c) { return c.x - bounds.left(); });
    n = keep(b, n, a, [&](const Corner& c) { return bounds.right() - c.x; });
    n = keep(a, n, b, [&](const Corner& c) { return c.y - bounds.top(); });
    n = keep(b, n, a, [&](const Corner& c) { return bounds.bottom() - c.y; });
    if (n < 3) return;
    for (int i = 0; i < n; ++i) out.push_back(toVertex(a[static_cast<std::size_t>(i)]));
}

}  // namespace plat
