// The candies and the monsters' spoils.
#include "tools/asset-gen/HalloweenArt.h"

#include "tools/asset-gen/FigureShapes.h"

#include <cmath>
#include <tuple>

namespace assetgen::halloween {

namespace {

using figures::kShadowInk;
using figures::kWhite;

// A bone lying across the box from the lower left to the upper right.
void bone(Art& a, double cx, double cy, double length, double degrees) {
    // The bone is laid out level and the turn tilts it about its centre. `unturn` at the end has
    // to match, or whatever is drawn next would be tilted too.
    a.turn(degrees, cx, cy);
    // The knob radius follows the length: a bone 80 long has knobs of 8.8, and its shaft stops
    // that far short of each end, where the knobs are centred.
    const double half = length / 2, r = length * 0.11;
    a.rect(cx - half + r, cy - r * 0.6, length - 2 * r, r * 1.2);
    a.paint(kBoneWhite);
    for (const double end : {-1.0, 1.0}) {
        for (const double side : {-1.0, 1.0}) {
            a.circle(cx + end * (half - r), cy + side * r * 0.8, r);
            a.paint(kBoneWhite);
        }
    }
    // A second coat over the shaft hides the parts of the knobs that lie on it, so the bone reads
    // as one piece. It is 1 unit smaller at top and bottom to leave the shaft's own edge showing.
    a.rect(cx - half + r, cy - r * 0.6 + 1, length - 2 * r, r * 1.2 - 2);
    a.flat(kBoneWhite);
    a.unturn();
}

// (cx, cy) is the level of the temples, not the middle of the outline. The dome rises about 0.98 r
// above it, as the curve stays inside its control points at 1.3 r, and the narrower jaw ends 0.9 r
// below.
void skull(Art& a, double cx, double cy, double r, Colour c) {
    a.move(cx - r, cy);
    a.curve(cx - r, cy - r * 1.3, cx + r, cy - r * 1.3, cx + r, cy);
    a.curve(cx + r, cy + r * 0.4, cx + r * 0.6, cy + r * 0.5, cx + r * 0.55, cy + r * 0.9);
    a.line(cx - r * 0.55, cy + r * 0.9);
    a.curve(cx - r * 0.6, cy + r * 0.5, cx - r, cy + r * 0.4, cx - r, cy);
    a.paint(c);
    for (const double side : {-1.0, 1.0}) {
        a.ellipse(cx + side * r * 0.42, cy - r * 0.05, r * 0.26, r * 0.3);
        a.flat(kShadowInk);
    }
    a.poly({{cx, cy + r * 0.2}, {cx - r * 0.12, cy + r * 0.42}, {cx + r * 0.12, cy + r * 0.42}});
    a.flat(kShadowInk);
    // Three strokes make the gaps between the teeth, gathered in one path and drawn together.
    for (int i = -1; i <= 1; ++i) {
        a.move(cx + i * r * 0.2, cy + r * 0.62);
        a.line(cx + i * r * 0.2, cy + r * 0.9);
    }
    a.stroke(kShadowInk, 1.5);
}

// A thick tentacle rising from the bottom and curling over at its tip, suckers on its inner side.
void tentacle(Art& a, Colour c) {
    a.move(22, 96);
    a.curve(14, 60, 34, 24, 66, 14);
    a.curve(88, 8, 94, 34, 76, 40);
    a.curve(66, 44, 62, 34, 70, 30);
    a.curve(52, 34, 46, 58, 50, 72);
    a.curve(52, 84, 58, 92, 62, 96);
    a.close();
    a.paint(c);
    // The suckers run from the base towards the tip and shrink from 4.5 to 2.5 as the arm narrows.
    // Their positions are set by hand against the outline, so they must move with it.
    for (const auto& [x, y, r] : {std::tuple{48.0, 86.0, 4.5}, std::tuple{44.0, 70.0, 4.0}, std::tuple{46.0, 54.0, 3.5},
                                  std::tuple{52.0, 40.0, 3.0}, std::tuple{62.0, 31.0, 2.5}}) {
        a.circle(x, y, r);
        a.paint(rgb(0xF6C9C0));
    }
}

// Candies are drawn in a box taller than it is wide, to suit their 360 by 480 pictures, which is
// why they are centred near y 66 and reach below 100.
void candyJawbreaker(Art& a) {
    a.circle(50, 66, 40);
    a.paint(rgb(0xE94B8A));
    const Colour rings[] = {rgb(0xFFE14D), rgb(0x4FC3F7), rgb(0x8BE05A), kWhite};
    for (int i = 0; i < 4; ++i) {
        // Each stripe is 12 lower and starts and ends 4 further in, so the ends stay inside the
        // ball as it narrows.
        a.move(14 + i * 4, 52 + i * 12);
        a.curve(36, 44 + i * 12, 64, 60 + i * 12, 86 - i * 4, 50 + i * 12);
        a.stroke(rings[i], 5, 0.9);
    }
    a.shine(34, 44, 9);
}

void candyMoonCookie(Art& a) {
    const Colour dough = rgb(0xD9A35A);
    a.circle(50, 66, 40);
    a.paint(dough);
    a.circle(50, 66, 33);
    a.stroke(shade(dough, 0.8), 2);
    a.circle(50, 66, 22);
    a.flat(rgb(0xFFF3B0));
    // A dough-coloured disc set up and to the right of the pale one covers most of it and leaves a
    // crescent. It reaches at most 30.7 from the cookie's centre, so it stays clear of the ring
    // scored at 33.
    a.circle(60, 60, 19);
    a.flat(dough);
    for (const auto& [x, y] : {Point{30, 46}, Point{70, 86}, Point{28, 84}, Point{74, 44}}) {
        a.circle(x, y, 3);
        a.flat(rgb(0x5A3418));
    }
}

void candySurpriseEgg(Art& a) {
    a.move(50, 24);
    a.curve(74, 24, 88, 68, 86, 82);
    a.curve(84, 102, 68, 112, 50, 112);
    a.curve(32, 112, 16, 102, 14, 82);
    a.curve(12, 68, 26, 24, 50, 24);
    a.paint(rgb(0x9C5FD0));
    a.move(15, 70);
    // Seven points 10 apart, alternately at y 62 and y 76, make the zigzag band. It starts and
    // ends next to the shell's edges.
    for (int i = 0; i < 7; ++i) a.line(22 + i * 10, i % 2 == 0 ? 62 : 76);
    a.stroke(kGold, 4);
    for (const auto& [x, y] : {Point{40, 44}, Point{60, 48}, Point{38, 94}, Point{62, 96}}) {
        star(a, x, y, 5, 2.2, 5);
        a.flat(kGold);
    }
    a.shine(36, 38, 7);
}

void candyPixieSticks(Art& a) {
    const Colour papers[] = {rgb(0xF06292), rgb(0x64B5F6), rgb(0xFFD54F)};
    for (int i = 0; i < 3; ++i) {
        const double degrees = -14 + i * 14;
        // The sticks fan out at -14, 0 and 14 degrees about the middle of their lower ends, each
        // lying over the one before. Undoing the turn on every pass keeps the angles from adding
        // up.
        a.turn(degrees, 50, 110);
        a.rect(43, 20, 14, 90);
        a.paint(papers[i]);
        for (int s = 0; s < 4; ++s) {
            // Four slanted stripes, 20 apart, each rising by 8 across the stick's width of 14.
            a.poly({{43, 34 + s * 20}, {57, 26 + s * 20}, {57, 32 + s * 20}, {43, 40 + s * 20}});
            a.flat(kWhite, 0.8);
        }
        a.poly({{43, 20}, {57, 20}, {55, 14}, {45, 14}});
        a.paint(shade(papers[i], 0.8));
        a.unturn();
    }
}

void candyCupcake(Art& a) {
    a.poly({{22, 74}, {78, 74}, {70, 116}, {30, 116}});
    a.paint(rgb(0xF48FB1));
    for (int i = 1; i < 5; ++i) {
        // The pleats split both edges of the wrapper into five: 56 / 5 = 11.2 along the top and 40
        // / 5 = 8 along the bottom. The first runs from x 33.2 to x 38, so they lean inwards with
        // the sides.
        a.move(22 + i * 11.2, 74);
        a.line(30 + i * 8, 116);
    }
    a.stroke(shade(rgb(0xF48FB1), 0.7), 2);
    // The icing comes after the wrapper to cover its top edge, and the upper ball after the lower
    // three so that it sits on them.
    for (const auto& [x, y, r] : {std::tuple{30.0, 68.0, 14.0}, std::tuple{70.0, 68.0, 14.0}, std::tuple{50.0, 62.0, 18.0},
                                  std::tuple{50.0, 44.0, 13.0}}) {
        a.circle(x, y, r);
        a.paint(rgb(0xFFF1E6));
    }
    a.circle(50, 28, 7);
    a.paint(kFlagRed);
    a.move(50, 22);
    a.curve(52, 14, 58, 12, 60, 10);
    a.stroke(kLeaf, 2);
    for (const auto& [x, y] : {Point{36, 60}, Point{60, 52}, Point{66, 70}, Point{44, 46}}) {
        a.rect(x, y, 5, 2);
        a.flat(x < 50 ? kWater : kGold);
    }
}

void candyPowerApple(Art& a) {
    // The stick goes first, so that the apple drawn over it hides its lower end.
    a.rect(47, 6, 6, 40);
    a.paint(kWood);
    a.move(50, 44);
    a.curve(24, 30, 8, 60, 14, 84);
    a.curve(20, 112, 42, 118, 50, 110);
    a.curve(58, 118, 80, 112, 86, 84);
    a.curve(92, 60, 76, 30, 50, 44);
    a.paint(rgb(0xD3202E));
    // A see-through darker coat over the lower half, with its lower edge running in drips.
    a.move(14, 84);
    a.curve(30, 92, 70, 92, 86, 84);
    a.curve(86, 96, 70, 100, 60, 98);
    a.curve(56, 104, 44, 104, 40, 98);
    a.curve(30, 100, 14, 96, 14, 84);
    a.flat(rgb(0x8A0F18), 0.6);
    star(a, 50, 70, 12, 5, 5);
    a.flat(kGold);
    a.shine(30, 56, 8);
}

// Only lays down the outline and leaves it as the current path; the caller decides whether to clip
// to it or ink it.
void cornBody(Art& a) {
    a.move(50, 12);
    a.curve(62, 12, 88, 86, 88, 104);
    a.curve(88, 118, 12, 118, 12, 104);
    a.curve(12, 86, 38, 12, 50, 12);
}

void candyCorn(Art& a) {
    cornBody(a);
    cairo_save(a.cr());
    // Clipping to the outline lets the three colour bands be plain rectangles wider than the
    // sweet. It also uses up the path, which is why the outline is laid down again before inking.
    cairo_clip(a.cr());
    a.rect(0, 0, 100, 60);
    a.flat(rgb(0xFFF5E0));
    a.rect(0, 60, 100, 34);
    a.flat(rgb(0xF28C1E));
    a.rect(0, 94, 100, 30);
    a.flat(rgb(0xFFD23F));
    // Lifts the clip before the outline is inked; otherwise the outer half of that line would be
    // cut off.
    cairo_restore(a.cr());
    cornBody(a);
    a.ink();
    a.shine(40, 40, 6);
}

}  // namespace

// The number is also the candy's file name under "stones/", so the order of the cases is fixed by
// what each file should show. Any number outside 0 to 5 gives the candy corn.
void drawCandy(Art& a, int picture) {
    switch (picture) {
    case 0: candyJawbreaker(a); break;
    case 1: candyMoonCookie(a); break;
    case 2: candySurpriseEgg(a); break;
    case 3: candyPixieSticks(a); break;
    case 4: candyCupcake(a); break;
    case 5: candyPowerApple(a); break;
    default: candyCorn(a); break;
    }
}

// Draws the icon saved under the same number in "icons/". The shapes are laid out in a box of
// about 100 by 100, and a number without a case of its own gives the jawbone.
void drawSpoil(Art& a, int icon) {
    switch (icon) {
    case 0: bone(a, 50, 50, 80, -35); break;
    case 1: skull(a, 50, 50, 36, rgb(0xD8CFAE)); break;
    case 2: {  // a roll of gauze
        a.rect(20, 30, 50, 40);
        a.paint(rgb(0xF3EBDD));
        a.ellipse(70, 50, 14, 20);
        a.paint(rgb(0xE9DBC2));
        a.ellipse(70, 50, 5, 8);
        a.flat(shade(rgb(0xE9DBC2), 0.6));
        // The loose end of the gauze is drawn last, so it hangs in front of the roll.
        a.poly({{20, 62}, {34, 62}, {28, 92}, {12, 88}});
        a.paint(rgb(0xF3EBDD));
        break;
    }
    case 3: {  // an ankh
        const Colour gold = rgb(0xF2C24A);
        // The loop is stroked twice along the same ellipse: 14 wide in ink, then 8 wide in gold,
        // which leaves a 3 unit border inside and out. The bar and stem come later and cover the
        // bottom of the loop.
        a.ellipse(50, 26, 14, 18);
        a.stroke(kInk, 14);
        a.ellipse(50, 26, 14, 18);
        a.stroke(gold, 8);
        a.rect(20, 42, 60, 12);
        a.paint(gold);
        a.poly({{44, 50}, {56, 50}, {62, 94}, {38, 94}});
        a.paint(gold);
        break;
    }
    case 4: {  // a zombie's hand
        const Colour skin = rgb(0x97C6B6);
        a.rounded(32, 54, 36, 44, 8);
        a.paint(shade(skin, 0.8));
        for (int i = 0; i < 4; ++i) {
            // The outer two fingers start 10 lower than the middle ones. All are 46 long and end
            // below the palm's top edge at 54, so no gap shows between them.
            a.rounded(30 + i * 10, 14 + (i == 0 || i == 3 ? 10 : 0), 9, 46, 4.5);
            a.paint(skin);
        }
        // The thumb is drawn upright and then tilted 40 degrees about a point on the palm's edge.
        a.turn(-40, 30, 64);
        a.rounded(16, 56, 9, 28, 4.5);
        a.paint(skin);
        a.unturn();
        a.rect(30, 90, 40, 8);
        a.flat(kBlood);
        break;
    }
    case 5: {  // a brain
        const Colour pink = rgb(0xF7B6C8);
        a.ellipse(50, 52, 40, 32);
        a.paint(pink);
        a.move(50, 22);
        a.line(50, 82);
        for (const double side : {-1.0, 1.0}) {
            // `move` begins a new piece of the same path, so the middle line and the folds on both
            // sides are drawn by a single stroke and mirror each other through `side`.
            a.move(50 + side * 8, 34);
            a.curve(50 + side * 24, 28, 50 + side * 20, 46, 50 + side * 34, 44);
            a.move(50 + side * 6, 56);
            a.curve(50 + side * 22, 50, 50 + side * 18, 70, 50 + side * 32, 66);
        }
        a.stroke(shade(pink, 0.6), 2.5);
        break;
    }
    case 6: {  // a drop of blood
        a.move(50, 6);
        a.curve(60, 30, 80, 48, 80, 66);
        a.curve(80, 84, 66, 94, 50, 94);
        a.curve(34, 94, 20, 84, 20, 66);
        a.curve(20, 48, 40, 30, 50, 6);
        a.paint(rgb(0xD7263D));
        a.shine(36, 62, 6);
        break;
    }
    case 7: {  // a bat's wing
        a.move(10, 30);
        a.line(90, 20);
        a.curve(82, 40, 86, 56, 90, 70);
        a.curve(74, 62, 66, 68, 62, 82);
        a.curve(50, 68, 40, 70, 34, 80);
        a.curve(28, 62, 20, 50, 10, 30);
        a.paint(rgb(0x6E6E78));
        // The struts end at the three lower corners of the wing's outline, so these points must be
        // kept equal to those above.
        for (const auto& [x, y] : {Point{90, 70}, Point{62, 82}, Point{34, 80}}) {
            a.move(12, 30);
            a.line(x, y);
        }
        a.stroke(shade(rgb(0x6E6E78), 0.6), 2);
        break;
    }
    case 8:  // three claws
        for (int i = 0; i < 3; ++i) {
            const double x = 26 + i * 22;
            a.move(x - 8, 90);
            a.curve(x - 8, 50, x + 4, 24, x + 16, 8);
            // The tip leans 16 to the right of the claw's middle, so the third claw, at x 70, ends
            // at 86 and stays inside the box.
            a.curve(x + 10, 34, x + 8, 60, x + 8, 90);
            a.close();
            a.paint(rgb(0x9A9AA6));
        }
        break;
    case 9: {  // a silver bullet
        const Colour silver = rgb(0xD4D8DE);
        a.move(36, 40);
        a.curve(36, 12, 64, 12, 64, 40);
        a.close();
        a.paint(silver);
        a.rect(36, 40, 28, 50);
        a.paint(shade(silver, 0.85));
        // The rim is drawn last, over the foot of the case, and sticks out 4 on each side.
        a.rect(32, 84, 36, 8);
        a.paint(kGold);
        a.shine(44, 30, 4);
        break;
    }
    // These spoils reuse whole drawings; the saucer and the Cthulhu head are also interface
    // pictures, so a change to either shows in both places.
    case 10: drawRaygun(a, 0); break;
    case 11: drawUfo(a, 0); break;
    case 12: {  // a tapping finger
        a.rounded(40, 8, 18, 54, 9);
        a.paint(kSkin);
        a.rounded(30, 44, 46, 44, 14);
        a.paint(kSkin);
        for (int i = 0; i < 3; ++i) {
            a.circle(50, 90, 6 + i * 6);
            // The rings around the fingertip grow from 6 to 18 in radius while their opacity drops
            // from 0.8 to 0.3, like a ripple dying out.
            a.stroke(kGold, 2, 0.8 - i * 0.25);
        }
        break;
    }
    case 13: {  // a game pad
        a.move(20, 40);
        a.curve(40, 34, 60, 34, 80, 40);
        a.curve(96, 44, 98, 80, 84, 80);
        a.curve(74, 80, 70, 66, 60, 66);
        a.line(40, 66);
        a.curve(30, 66, 26, 80, 16, 80);
        a.curve(2, 80, 4, 44, 20, 40);
        a.paint(rgb(0x7E7E86));
        // The two bars of the direction cross share the centre (28, 52.5).
        a.rect(20, 50, 16, 5);
        a.flat(kShadowInk);
        a.rect(25.5, 44.5, 5, 16);
        a.flat(kShadowInk);
        a.circle(70, 48, 4);
        a.flat(kFlagRed);
        a.circle(78, 56, 4);
        a.flat(kWater);
        break;
    }
    case 14:  // a tentacle
        tentacle(a, rgb(0xE8A89C));
        break;
    case 15: drawCthulhuHead(a, 0); break;
    case 16: {  // a lump of coal
        a.poly({{18, 60}, {30, 28}, {56, 18}, {80, 32}, {86, 62}, {66, 86}, {34, 84}});
        a.paint(rgb(0x3C4650));
        // The two lighter facets use corners of the lump's own outline, so they meet its edges
        // exactly.
        a.poly({{30, 28}, {56, 18}, {50, 44}});
        a.flat(rgb(0x6A7884));
        a.poly({{56, 18}, {80, 32}, {62, 46}});
        a.flat(rgb(0x55626E));
        break;
    }
    case 17: {  // a soul: a wisp with a face
        const Colour soul = rgb(0x44DFFF);
        a.move(50, 90);
        a.curve(20, 90, 14, 60, 30, 40);
        a.curve(40, 28, 36, 16, 50, 6);
        a.curve(54, 20, 66, 24, 72, 40);
        a.curve(86, 62, 80, 90, 50, 90);
        a.paint(soul);
        a.ellipse(42, 56, 4, 6);
        a.flat(kNight);
        a.ellipse(58, 56, 4, 6);
        a.flat(kNight);
        a.ellipse(50, 72, 5, 4);
        a.flat(kNight);
        break;
    }
    case 18: {  // ectoplasm: a puddle of green slime with drips
        const Colour goo = rgb(0x48F2B0);
        a.move(10, 70);
        a.curve(10, 40, 30, 30, 50, 30);
        a.curve(70, 30, 90, 40, 90, 70);
        a.curve(90, 86, 10, 86, 10, 70);
        a.paint(goo);
        // Two loose drops float above the puddle.
        for (const auto& [x, y] : {Point{30, 20}, Point{66, 14}}) {
            a.circle(x, y, 6);
            a.paint(goo);
        }
        a.shine(34, 44, 6);
        break;
    }
    default: {  // a jawbone with its teeth
        const Colour jaw = rgb(0xD8C89A);
        a.move(10, 30);
        a.curve(14, 80, 86, 80, 90, 30);
        a.line(78, 30);
        a.curve(74, 62, 26, 62, 22, 30);
        a.close();
        a.paint(jaw);
        for (int i = 0; i < 5; ++i) {
            // The five teeth are spread evenly by angle, from 27 to 153 degrees. The first stands
            // at about (22, 50), the middle one at (50, 62) and the last at (78, 50), which
            // follows the curve of the jaw.
            const double angle = kPi * (0.15 + 0.175 * i);
            const double x = 50 - 31 * std::cos(angle), y = 40 + 22 * std::sin(angle);
            // The middle tooth's tip, at y 50, rises 4 above the jaw's inner edge, which dips to
            // 54 there.
            a.poly({{x - 4, y}, {x + 4, y}, {x, y - 12}});
            a.paint(kWhite);
        }
        break;
    }
    }
}

}  // namespace assetgen::halloween
