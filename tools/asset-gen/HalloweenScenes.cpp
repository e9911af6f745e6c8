// The fights' backgrounds and the portal to the underworld.
#include "tools/asset-gen/HalloweenArt.h"

#include "tools/asset-gen/FigureShapes.h"

#include <cmath>
#include <cstdint>

namespace assetgen::halloween {

namespace {

// Scenes are laid out 100 units wide and 160 high, the same proportions as their 1000 by 1600
// recipes.
constexpr double kSceneHeight = 160;

// The same scattering on every run.
double scatter(std::uint32_t& state) {
    // Unsigned arithmetic wraps at 32 bits, which keeps this generator well defined. Dropping the
    // low 8 bits leaves a 24-bit number, and dividing by 2^24 gives a result from 0 up to but not
    // including 1. The state is advanced in place, so an added or removed call shifts every later
    // value drawn from the same seed.
    state = state * 1664525u + 1013904223u;
    return static_cast<double>(state >> 8) / static_cast<double>(1u << 24);
}

void sky(Art& a, Colour top, Colour bottom) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, kSceneHeight);
    cairo_pattern_add_color_stop_rgb(gradient, 0, top.r / 255.0, top.g / 255.0, top.b / 255.0);
    cairo_pattern_add_color_stop_rgb(gradient, 1, bottom.r / 255.0, bottom.g / 255.0, bottom.b / 255.0);
    a.rect(0, 0, 100, kSceneHeight);
    cairo_set_source(a.cr(), gradient);
    cairo_fill(a.cr());
    // The context holds its own reference to the source pattern, so this releases just the one
    // made here; without it each sky would leak a gradient.
    cairo_pattern_destroy(gradient);
}

// The seed is taken by value, so the caller's own sequence is untouched. Stars fall between the
// top edge and `below`, with radii from 0.3 to 0.8 and opacity from 0.5 to 1.
void stars(Art& a, int count, std::uint32_t seed, double below) {
    for (int i = 0; i < count; ++i) {
        const double x = scatter(seed) * 100, y = scatter(seed) * below;
        a.circle(x, y, 0.3 + scatter(seed) * 0.5);
        a.flat(rgb(0xFFFFFF), 0.5 + scatter(seed) * 0.5);
    }
}

// The ridge starts at height y on the left edge and the shape runs down to the bottom of the
// scene, so it hides whatever was drawn lower down before it. `swell` sets how far the ridge
// strays from y: with y 108 and swell 14 it passes 103.8 at x 60 and ends at 102.4 on the right.
void hills(Art& a, double y, double swell, Colour c) {
    a.move(0, kSceneHeight);
    a.line(0, y);
    a.curve(25, y - swell, 45, y + swell * 0.5, 60, y - swell * 0.3);
    a.curve(75, y - swell, 90, y, 100, y - swell * 0.4);
    a.line(100, kSceneHeight);
    a.close();
    a.flatInked(c);
}

// (x, y) is the lower left corner. The curve's control points lie above the real top: for w 10 the
// sides stop 8 above the foot, the controls sit at 14.5, and the arch peaks at about 12.9, close
// to h.
void tombstone(Art& a, double x, double y, double w, Colour stone) {
    const double h = w * 1.3;
    a.move(x, y);
    a.line(x, y - h + w / 2);
    a.curve(x, y - h - w * 0.15, x + w, y - h - w * 0.15, x + w, y - h + w / 2);
    a.line(x + w, y);
    a.close();
    a.paint(stone);
    a.rect(x + w * 0.45, y - h * 0.75, w * 0.1, h * 0.4);
    a.flat(shade(stone, 0.6));
    a.rect(x + w * 0.3, y - h * 0.65, w * 0.4, w * 0.1);
    a.flat(shade(stone, 0.6));
}

// One closed outline, from the left foot round by the left branch, the top and the right branch to
// the right foot. x is the trunk's middle, y its foot, and `size` the full height.
void deadTree(Art& a, double x, double y, double size, Colour bark) {
    a.poly({{x - size * 0.08, y}, {x - size * 0.04, y - size * 0.6}, {x - size * 0.35, y - size * 0.9},
            {x - size * 0.02, y - size * 0.7}, {x + size * 0.02, y - size}, {x + size * 0.06, y - size * 0.62},
            {x + size * 0.3, y - size * 0.8}, {x + size * 0.06, y - size * 0.5}, {x + size * 0.08, y}});
    a.flatInked(bark);
}

void pine(Art& a, double x, double y, double size, Colour needles) {
    a.rect(x - size * 0.05, y - size * 0.15, size * 0.1, size * 0.15);
    a.flatInked(rgb(0x5A3A22));
    for (int i = 0; i < 3; ++i) {
        // Tiers are 0.4 of the size high but only 0.25 apart, so each covers the tip of the one
        // below, and they must be drawn from the bottom up. The half width shrinks from 0.34 to
        // 0.18 of the size, and the last tip stands at 1.02 of it, just over `size`.
        const double base = y - size * (0.12 + i * 0.25), half = size * (0.34 - i * 0.08);
        a.poly({{x - half, base}, {x + half, base}, {x, base - size * 0.4}});
        a.flatInked(shade(needles, 1 + i * 0.08));
        a.poly({{x - half * 0.5, base - size * 0.2}, {x, base - size * 0.4}, {x + half * 0.4, base - size * 0.22}});
        a.flat(rgb(0xFFFFFF), 0.9);
    }
}

// Painted from back to front: sky, moon, far hill, house, near hill, tree, stones, ground and
// mist. A later shape covers an earlier one, so moving a step changes what is hidden.
void graveyard(Art& a) {
    sky(a, rgb(0x120B2E), rgb(0x4A2E6E));
    stars(a, 90, 7, 90);
    // The wide faint disc goes down first; the smaller solid one on top leaves a halo 4 units
    // wide.
    a.circle(72, 30, 15);
    a.flat(rgb(0xFFF6C8), 0.25);
    a.circle(72, 30, 11);
    a.flat(rgb(0xF4EDC0));
    hills(a, 108, 14, rgb(0x2A1F47));
    // The haunted house on the far hill, its windows lit.
    a.rect(14, 84, 22, 18);
    a.flatInked(rgb(0x1A1230));
    a.poly({{12, 84}, {25, 70}, {38, 84}});
    a.flatInked(rgb(0x1A1230));
    a.rect(30, 66, 5, 12);
    a.flatInked(rgb(0x1A1230));
    for (const auto& [x, y] : {Point{18, 88}, Point{28, 88}, Point{23, 95}}) {
        a.rect(x, y, 3.5, 4);
        a.flat(rgb(0xFFD86B));
    }
    hills(a, 126, 10, rgb(0x1E3A2A));
    deadTree(a, 84, 128, 40, rgb(0x1A1410));
    std::uint32_t seed = 11;
    for (int i = 0; i < 6; ++i) {
        // Stones stand 15 apart with less than 5 of jitter, so they keep their left-to-right
        // order, and their feet stay above the ground strip that starts at 146.
        const double x = 4 + i * 15 + scatter(seed) * 5;
        tombstone(a, x, 138 + scatter(seed) * 8, 7 + scatter(seed) * 3, rgb(0x8E8A9A));
    }
    a.rect(0, 146, 100, 14);
    a.flat(rgb(0x15261C));
    for (int i = 0; i < 3; ++i) {
        a.ellipse(20 + i * 30, 150, 20, 3);
        a.flat(rgb(0xC8D0F0), 0.18);
    }
}

void underworld(Art& a) {
    sky(a, rgb(0x2A0606), rgb(0x8A1A0A));
    std::uint32_t seed = 5;
    for (int i = 0; i < 40; ++i) {
        const double x = scatter(seed) * 100, y = 40 + scatter(seed) * 100;
        a.circle(x, y, 0.3 + scatter(seed) * 0.6);
        a.flat(rgb(0xFFB040), 0.7);
    }
    // Rock spires on both sides of a lava river.
    for (const double side : {0.0, 1.0}) {
        const double x = side * 100;
        // `dir` points inwards from the side's edge, so one list of points gives mirrored spires:
        // the widest point lies at x 26 on the left and at x 74 on the right.
        const double dir = side == 0 ? 1 : -1;
        a.poly({{x, 20}, {x + dir * 18, 60}, {x + dir * 12, 90}, {x + dir * 26, 140}, {x, 160}});
        a.flatInked(rgb(0x2A1410));
    }
    // Drawn after the spires and embers so that it buries their lower parts, and before the lava
    // so that the river lies on top of it.
    hills(a, 118, 8, rgb(0x3A1A12));
    a.move(20, 160);
    a.curve(40, 140, 48, 130, 50, 122);
    a.curve(52, 130, 62, 140, 80, 160);
    a.close();
    a.flat(rgb(0xFF7A1A));
    a.move(36, 160);
    a.curve(44, 146, 48, 136, 50, 128);
    a.curve(52, 136, 56, 146, 64, 160);
    a.close();
    a.flat(rgb(0xFFD23F));
    for (int i = 0; i < 5; ++i) {
        const double x = 10 + i * 20;
        // Flame tips alternate between y 148 and y 142, with the odd ones taller.
        a.poly({{x - 3, 160}, {x, 148 - (i % 2) * 6}, {x + 3, 160}});
        a.flat(rgb(0xFF5A1A), 0.8);
    }
}

void lantern(Art& a, double x, double y) {
    a.circle(x, y, 4);
    a.flat(kGlow, 0.35);
    a.rect(x - 1.4, y - 2, 2.8, 4);
    a.flatInked(kGlow);
    a.move(x, y - 2);
    a.line(x, y - 5);
    a.stroke(kInk, 0.6);
}

// Far pines stand between the two hills and larger near ones in front of both. The snow comes
// last, from a fixed seed that neither flag touches, so the lit and unlit pictures of a scene
// match except for the lanterns.
void winterWood(Art& a, bool fDusk, bool fLit) {
    sky(a, fDusk ? rgb(0x1C2A5A) : rgb(0x6FA8DC), fDusk ? rgb(0x8A7AB0) : rgb(0xDCEBF7));
    if (fDusk) stars(a, 50, 3, 70);
    hills(a, 104, 12, rgb(0xE8F0F8));
    for (int i = 0; i < 5; ++i) pine(a, 8 + i * 21, 112 + (i % 2) * 4, 30, rgb(0x2E6B4A));
    hills(a, 130, 8, rgb(0xF6FAFF));
    for (int i = 0; i < 3; ++i) pine(a, 14 + i * 36, 142, 40, rgb(0x24583C));
    if (fLit) {
        // Odd lanterns move 6 left and 8 down, which puts the four at x 30, 42, 66 and 78 in two
        // uneven rows.
        for (int i = 0; i < 4; ++i) lantern(a, 30 + i * 18 - (i % 2) * 6, 128 + (i % 2) * 8);
    }
    std::uint32_t seed = 9;
    for (int i = 0; i < 80; ++i) {
        a.circle(scatter(seed) * 100, scatter(seed) * kSceneHeight, 0.4 + scatter(seed) * 0.5);
        a.flat(rgb(0xFFFFFF), 0.8);
    }
}

}  // namespace

// Variant 0 is the graveyard; any other number gives the underworld.
void drawHalloweenScene(Art& a, int variant) {
    if (variant == 0) graveyard(a);
    else underworld(a);
}

// The remainder picks day (0) or dusk (1), and reaching kWinterLit turns the lanterns on:
// kWinterLit + 1 is the lit dusk. This needs kWinterLit to be greater than 1.
void drawWinterScene(Art& a, int variant) { winterWood(a, variant % kWinterLit == 1, variant >= kWinterLit); }

void drawPortal(Art& a, int) {
    const Colour stone = rgb(0x5E5660);
    a.ellipse(50, 92, 44, 6);
    a.flat(rgb(0x000000), 0.3);
    // The arch is one band: up and over the outside from x 12 to x 88, then back along the inside
    // between 72 and 28. The whirl's backdrop below follows that same inner edge, so the two must
    // be changed together.
    a.move(12, 92);
    a.line(12, 44);
    a.curve(12, 6, 88, 6, 88, 44);
    a.line(88, 92);
    a.line(72, 92);
    a.line(72, 46);
    a.curve(72, 22, 28, 22, 28, 46);
    a.line(28, 92);
    a.close();
    a.paint(stone);
    // The whirl inside the arch.
    a.move(28, 92);
    a.line(28, 46);
    a.curve(28, 22, 72, 22, 72, 46);
    a.line(72, 92);
    a.close();
    a.flat(rgb(0x3A0A2A));
    for (int i = 0; i < 5; ++i) {
        const double r = 20 - i * 4;
        // cairo_arc joins the current point, if there is one, to the start of the arc with a
        // straight line; a new sub-path prevents that.
        cairo_new_sub_path(a.cr());
        // Each arc covers 234 degrees and starts 0.9 radians further round than the last, while
        // the radius drops from 20 to 4, which makes the rings read as a spiral.
        cairo_arc(a.cr(), 50, 60, r, i * 0.9, i * 0.9 + kPi * 1.3);
        a.stroke(i % 2 == 0 ? rgb(0xFF5A1A) : rgb(0xB040E0), 3);
    }
    a.circle(50, 60, 4);
    a.flat(rgb(0xFFD23F));
    // Blocks of the arch and its horns.
    for (int i = 0; i <= 6; ++i) {
        // Seven joints, 30 degrees apart, run from the left foot of the curve over the top to the
        // right, since y grows downwards. The first goes from (28, 46) to (12, 44), where the
        // arch's straight sides begin.
        const double angle = kPi + i * kPi / 6;
        a.move(50 + 22 * std::cos(angle), 46 + 22 * std::sin(angle));
        a.line(50 + 38 * std::cos(angle), 44 + 38 * std::sin(angle));
    }
    for (const double y : {60.0, 76.0}) {
        a.move(12, y);
        a.line(28, y);
        a.move(72, y);
        a.line(88, y);
    }
    // One stroke draws all the joints, both the curved part's and the pillars', because the loops
    // above only add to the path.
    a.stroke(shade(stone, 0.6), 1.5);
    for (const double side : {-1.0, 1.0}) {
        a.poly({{50 + side * 30, 18}, {50 + side * 46, 0}, {50 + side * 38, 24}});
        a.paint(figures::kBone);
    }
    figures::glowEye(a, 50, 14, 4, 2.5, kPumpkin);
}

}  // namespace assetgen::halloween
