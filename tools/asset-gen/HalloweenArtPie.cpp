#include <algorithm>
#include <cmath>

#include "tools/asset-gen/HalloweenArt.h"

namespace assetgen::halloween {

namespace {

struct Filling {
    Colour fruit;
    Colour glaze;
};

// Pumpkin, apple, blueberry and a golden cream, from the everyday pie to the rare one.
constexpr Filling rgfilling[] = {{kPumpkin, rgb(0xF6A15A)},
                                 {rgb(0xC8E07A), rgb(0xF2F7C9)},
                                 {rgb(0x4B3FA6), rgb(0x8E7FE8)},
                                 {rgb(0xF7C82E), rgb(0xFFF1A8)}};

}  // namespace

// A whole pie seen from above: a crimped crust round the filling, a lattice of dough over it and
// a shine of glaze; the tier picks the filling. Cut into six wedges it must read as one pie.
void drawPieTier(Art& a, int tier) {
    const Filling& filling = rgfilling[(tier < 1 ? 1 : tier > 4 ? 4 : tier) - 1];
    const Colour crust = rgb(0xD9A25B);
    constexpr int cCrimp = 24;
    for (int i = 0; i < cCrimp; ++i) {
        const double angle = i * 2 * kPi / cCrimp;
        a.circle(50 + 44 * std::cos(angle), 50 + 44 * std::sin(angle), 6);
        a.flat(shade(crust, 0.85));
    }
    a.circle(50, 50, 45);
    a.paint(crust);
    a.circle(50, 50, 37);
    a.paint(filling.fruit);
    for (int i = -2; i <= 2; ++i) {
        const double offset = i * 13;
        const double half = std::sqrt(std::max(0.0, 37.0 * 37.0 - offset * offset));
        a.rounded(50 + offset - 3, 50 - half, 6, 2 * half, 3);
        a.paint(shade(crust, 1.12));
        a.rounded(50 - half, 50 + offset - 3, 2 * half, 6, 3);
        a.paint(shade(crust, 1.12));
    }
    a.shine(36, 34, 9);
    a.ellipse(64, 66, 6, 3);
    a.flat(filling.glaze, 0.7);
}

}  // namespace assetgen::halloween
