/*
 * Draws small icons as layered shapes on a canvas addressed from 0 to 100 each way, with y running
 * downwards. drawMotif is the entry point: it builds an Art for the given place and size, then
 * picks one drawing function by motif. Those functions trace a path, then paint, flat or stroke
 * it, and work from back to front, so the order of the parts decides what hides what. star and
 * gear only trace, and leave the colouring to whoever calls them.
 */
#include "tools/asset-gen/Motifs.h"

#include "tools/asset-gen/Art.h"
#include "tools/asset-gen/Artifacts.h"
#include "tools/asset-gen/Paint.h"

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>

namespace assetgen {

// Walks 2 * points corners, alternating between the outer and inner radius, and starts at -90
// degrees so that the first tip points up. Five points give ten corners 36 degrees apart. The path
// is closed but not painted, so the caller must paint it before starting another shape.
void star(Art& a, double cx, double cy, double outer, double inner, int points) {
    for (int i = 0; i < 2 * points; ++i) {
        const double angle = -kPi / 2 + kPi * i / points;
        const double r = i % 2 == 0 ? outer : inner;
        if (i == 0) a.move(cx + r * std::cos(angle), cy + r * std::sin(angle));
        else a.line(cx + r * std::cos(angle), cy + r * std::sin(angle));
    }
    a.close();
}

// Spends four corners on each tooth: two at the outer radius make its flat top and two at the
// inner radius the gap after it. Ten teeth give 40 corners, 9 degrees apart. Like star, it leaves
// an unpainted path.
void gear(Art& a, double cx, double cy, double outer, double inner, int teeth) {
    for (int i = 0; i < 4 * teeth; ++i) {
        const double angle = 2 * kPi * i / (4 * teeth);
        const double r = (i % 4 == 0 || i % 4 == 1) ? outer : inner;
        if (i == 0) a.move(cx + r * std::cos(angle), cy + r * std::sin(angle));
        else a.line(cx + r * std::cos(angle), cy + r * std::sin(angle));
    }
    a.close();
}

namespace {

// A saw from the lower left to the upper right under a hammer from the lower right to the upper left.
void hammerSaw(Art& a) {
    // Each part is turned, traced and turned back by itself. The blade, handle and grip hole must
    // share the same angle and centre, or the saw comes apart; the hammer's shaft and head
    // likewise share -40. The handle is painted after the blade and covers its blunt end.
    a.turn(-45, 50, 50);
    a.poly({{26, 40}, {96, 43}, {96, 53}, {92, 57}, {88, 53}, {84, 58}, {80, 54}, {76, 59}, {72, 55}, {68, 60},
            {64, 56}, {60, 61}, {56, 57}, {52, 62}, {48, 58}, {44, 63}, {40, 59}, {36, 64}, {26, 64}});
    a.unturn();
    a.paint(rgb(0xC8D0D8));
    // The handle spans x 4 to 30 while the blade starts at 26, so the overlap hides the join.
    a.turn(-45, 50, 50);
    a.rounded(4, 38, 26, 30, 8);
    a.unturn();
    a.paint(kWood);
    a.turn(-45, 50, 50);
    a.rounded(11, 46, 12, 14, 4);
    a.unturn();
    a.flatInked(kWoodDark);
    a.turn(-40, 50, 50);
    a.rounded(45, 26, 10, 70, 4);
    a.unturn();
    a.paint(kWood);
    a.turn(-40, 50, 50);
    a.poly({{26, 10}, {68, 10}, {74, 16}, {74, 30}, {26, 30}, {20, 22}});
    a.unturn();
    a.paint(shade(kIron, 0.8));
}

void ship(Art& a) {
    a.rect(48, 10, 5, 58);
    a.paint(kWoodDark);
    a.poly({{53, 8}, {70, 12}, {53, 17}});
    a.paint(kFlagRed);
    a.move(24, 20);
    a.curve(40, 26, 42, 44, 24, 58);
    a.line(48, 58);
    a.line(48, 20);
    a.close();
    a.paint(kCream);
    a.move(54, 18);
    a.curve(84, 26, 86, 50, 80, 60);
    a.line(54, 60);
    a.close();
    a.paint(kCream);
    a.poly({{8, 60}, {92, 60}, {80, 80}, {22, 80}});
    a.paint(kWood);
    a.move(12, 68);
    a.line(88, 68);
    a.stroke(kWoodDark, 2.5);
    // The water comes last, so its crests cover the hull's lower edge at y 80 and the ship seems
    // to sit in it.
    a.move(2, 80);
    a.curve(14, 72, 26, 88, 38, 80);
    a.curve(50, 72, 62, 88, 74, 80);
    a.curve(84, 74, 92, 84, 98, 80);
    a.line(98, 96);
    a.line(2, 96);
    a.close();
    a.paint(kWater);
}

void pickaxe(Art& a) {
    a.turn(40, 50, 50);
    a.rounded(45, 22, 10, 76, 4);
    a.unturn();
    a.paint(kWood);
    a.turn(40, 50, 50);
    a.move(6, 36);
    // One curve runs out along the top and a flatter one comes back beneath it to the same point,
    // which leaves a crescent with two sharp ends.
    a.curve(26, 12, 74, 12, 94, 36);
    a.curve(74, 24, 26, 24, 6, 36);
    a.close();
    a.unturn();
    a.paint(kIron);
    a.turn(40, 50, 50);
    a.rounded(42, 14, 16, 16, 3);
    a.unturn();
    a.paint(shade(kIron, 0.8));
}

void chest(Art& a) {
    a.move(12, 48);
    a.curve(12, 18, 88, 18, 88, 48);
    a.close();
    a.paint(shade(kWood, 1.1));
    a.rect(12, 48, 76, 40);
    a.paint(kWood);
    // The upright bands run from y 26 to 88, over both lid and body, so both must be painted
    // before them. The cross band that follows covers the seam at y 48, and the lock goes on top
    // of that.
    for (const double x : {24.0, 68.0}) {
        a.rect(x, 26, 8, 62);
        a.paint(kIron);
    }
    a.rect(12, 44, 76, 8);
    a.paint(kIron);
    a.rounded(42, 44, 16, 18, 3);
    a.paint(kGold);
    a.circle(50, 52, 2.5);
    a.flat(kInk);
}

void cityGate(Art& a) {
    const Colour stone = kStoneGrey;
    // The wall spans x 30 to 70 and the towers end at 32 and start at 68. Painted after the wall,
    // they cover its ends.
    a.rect(30, 36, 40, 58);
    a.paint(shade(stone, 0.9));
    for (const double x : {8.0, 68.0}) {
        a.rect(x, 24, 24, 70);
        a.paint(stone);
        for (int i = 0; i < 3; ++i) {
            // Three battlements of width 6, set 9 apart, end at x + 24, flush with the tower's
            // right side. Changing the tower's width means changing this spacing too.
            a.rect(x + i * 9, 16, 6, 9);
            a.paint(stone);
        }
        a.rounded(x + 9, 36, 6, 12, 3);
        a.flat(kInk);
    }
    for (int i = 0; i < 4; ++i) {
        a.rect(34 + i * 9, 29, 5, 8);
        a.paint(shade(stone, 0.9));
    }
    a.move(38, 94);
    a.line(38, 64);
    // The arc starts at (38, 64), where the line before it ended, so the path goes on without a
    // break. With y downwards, pi to 2 pi passes over the top and ends at (62, 64), above the
    // right foot.
    cairo_arc(a.cr(), 50, 64, 12, kPi, 2 * kPi);
    a.line(62, 94);
    a.close();
    a.flatInked(rgb(0x2A2018));
    // Uprights and crossbars gather in one path and are stroked together. The uprights start at y
    // 56 because the arch above the outer two is at about 54, so they stay inside the opening.
    for (const double x : {43.0, 50.0, 57.0}) {
        a.move(x, 56);
        a.line(x, 94);
    }
    for (const double y : {66.0, 78.0}) {
        a.move(38, y);
        a.line(62, y);
    }
    a.stroke(kGold, 2.2);
    for (const double x : {20.0, 80.0}) {
        a.move(x, 16);
        a.line(x, 2);
        a.stroke(kInk, 2);
        a.poly({{x, 2}, {x + 12, 5}, {x, 9}});
        a.paint(kFlagRed);
    }
}

// A figure from the waist up: shirt colour, then what the kind wears on its head.
void bust(Art& a, Colour shirt) {
    // Paints only what all the workers share. Hats, aprons and collars are added by worker
    // afterwards, so they lie over the shirt and head.
    a.move(12, 100);
    a.curve(12, 66, 88, 66, 88, 100);
    a.close();
    a.paint(shirt);
    a.circle(50, 48, 19);
    a.paint(kSkin);
    for (const double x : {43.0, 57.0}) {
        a.circle(x, 49, 2.2);
        a.flat(kInk);
    }
    a.move(43, 57);
    a.curve(46, 61, 54, 61, 57, 57);
    a.stroke(kInk, 2);
}

void ranks(Art& a, int rank) {
    // Rank 0 draws one chevron, 1 two, and 2 or more three. A negative rank draws none, which is
    // how drawMotif asks for a plain worker. Each chevron is 6 thick and they sit 8 apart, leaving
    // a gap of 2.
    for (int i = 0; i <= rank && i < 3; ++i) {
        const double y = 74 + 8 * i;
        a.poly({{58, y}, {68, y + 6}, {78, y}, {78, y + 6}, {68, y + 12}, {58, y + 6}});
        a.paint(kGold);
    }
}

void worker(Art& a, Motif kind, int rank) {
    switch (kind) {
    case Motif::Refiner:
        bust(a, rgb(0x8E44AD));
        a.rect(36, 72, 28, 28);
        a.paint(rgb(0xC9B79C));  // apron
        a.rounded(32, 40, 36, 10, 5);
        a.paint(rgb(0x5D6D7E));  // goggles' band
        for (const double x : {42.0, 58.0}) {
            a.circle(x, 45, 6);
            a.paint(rgb(0x9ED8F0));
        }
        a.move(31, 36);
        a.curve(32, 20, 68, 20, 69, 36);
        a.close();
        a.paint(rgb(0x4E342E));
        break;
    case Motif::Sailor:
        bust(a, rgb(0x1E6FB8));
        for (const double y : {82.0, 92.0}) {
            a.move(18, y);
            a.line(82, y);
        }
        a.stroke(kCream, 4);
        a.poly({{38, 70}, {62, 70}, {50, 84}});
        a.paint(kCream);
        a.move(29, 38);
        a.curve(30, 22, 70, 22, 71, 38);
        a.close();
        a.paint(kCream);
        // The band spans y 34 to 41 and is painted after the cap's dome, hiding the dome's
        // straight lower edge at 38. The other two hats use their brims in the same way.
        a.rounded(27, 34, 46, 7, 3);
        a.paint(rgb(0x1A3E6E));
        break;
    case Motif::Miner:
        bust(a, rgb(0x6D6D6D));
        a.move(28, 40);
        a.curve(28, 16, 72, 16, 72, 40);
        a.close();
        a.paint(rgb(0xE3A21A));
        a.rounded(24, 37, 52, 7, 3);
        a.paint(rgb(0xC8870F));
        a.circle(50, 28, 6);
        a.paint(kGlow);
        break;
    // Takes in any motif without a case of its own above, so a new kind of worker looks like a
    // builder until it gets one.
    default:  // the builder
        bust(a, rgb(0xE08A1E));
        a.move(29, 40);
        a.curve(29, 18, 71, 18, 71, 40);
        a.close();
        a.paint(rgb(0xF4D03F));
        a.rounded(22, 37, 56, 7, 3);
        a.paint(rgb(0xE0B82E));
        a.move(50, 21);
        a.line(50, 37);
        a.stroke(kInk, 2);
        break;
    }
    // Rank marks go on last, since they overlap the refiner's apron between x 58 and 64.
    ranks(a, rank);
}

void inbox(Art& a) {
    a.poly({{16, 52}, {84, 52}, {94, 80}, {6, 80}});
    a.paint(shade(kWood, 0.8));
    a.rect(28, 12, 44, 34);
    a.paint(kCream);
    a.move(28, 12);
    a.line(50, 32);
    a.line(72, 12);
    a.ink();
    a.poly({{6, 68}, {30, 68}, {36, 76}, {64, 76}, {70, 68}, {94, 68}, {94, 92}, {6, 92}});
    a.paint(kWood);
    a.circle(78, 18, 9);
    a.paint(kFlagRed);
}

void cart(Art& a) {
    // The load is painted before the cart's side, which hides the bottoms of the sack and the box
    // so that they seem to lie inside.
    a.circle(36, 34, 11);
    a.paint(rgb(0xD9C08A));  // a sack
    a.isoBox(48, 26, 20, 14, 8, rgb(0xC8A064));
    a.poly({{10, 40}, {84, 40}, {78, 70}, {16, 70}});
    a.paint(kWood);
    for (const double y : {50.0, 60.0}) {
        a.move(14, y);
        a.line(81, y);
    }
    a.stroke(kWoodDark, 2.5);
    a.move(84, 40);
    a.line(97, 22);
    a.stroke(kInk, 4);
    for (const double x : {30.0, 66.0}) {
        a.circle(x, 78, 12);
        a.paint(kWoodDark);
        a.circle(x, 78, 4);
        a.paint(kIron);
    }
}

void house(Art& a) {
    // The chimney comes before the roof, whose slope then covers its foot. The roof's base at y 52
    // also overlaps the wall's top at 48, so no gap shows between them.
    a.rect(64, 20, 10, 22);
    a.paint(shade(kFlagRed, 0.8));
    a.rect(22, 48, 56, 44);
    a.paint(kCream);
    a.poly({{10, 52}, {50, 14}, {90, 52}});
    a.paint(kFlagRed);
    a.rounded(43, 64, 14, 28, 3);
    a.paint(kWood);
    a.rect(28, 58, 10, 10);
    a.paint(kGlow);
    a.rect(62, 58, 10, 10);
    a.paint(kGlow);
}

// A figure standing, head and shoulders at (cx, top), `size` 1 at full height.
void person(Art& a, double cx, double top, double size, Colour shirt, Colour hair) {
    // Every measure is a multiple of size, so the figure keeps its proportions and ends 86 * size
    // below top. At 0.8 the head's radius is 10.4.
    const double r = 13 * size;
    a.move(cx - 22 * size, top + 86 * size);
    a.curve(cx - 22 * size, top + 34 * size, cx + 22 * size, top + 34 * size, cx + 22 * size, top + 86 * size);
    a.close();
    a.paint(shirt);
    a.circle(cx, top + r, r);
    a.paint(kSkin);
    a.move(cx - r, top + r);
    // The first curve goes over the crown and the second returns across the forehead, so the
    // closed shape is a cap of hair that leaves the face free.
    a.curve(cx - r, top - 0.3 * r, cx + r, top - 0.3 * r, cx + r, top + r);
    a.curve(cx + 0.5 * r, top + 0.45 * r, cx - 0.5 * r, top + 0.45 * r, cx - r, top + r);
    a.close();
    a.flatInked(hair);
    for (const double dx : {-0.38 * r, 0.38 * r}) {
        a.circle(cx + dx, top + 1.1 * r, 1.6 * size);
        a.flat(kInk);
    }
}

void people(Art& a) {
    person(a, 24, 20, 0.8, rgb(0x2E7D32), rgb(0x5D4037));
    person(a, 76, 20, 0.8, rgb(0xC62828), rgb(0xF9A825));
    // The full-size middle figure comes last because it spans x 28 to 72 and overlaps both smaller
    // ones, which reach in to about 42 and 58.
    person(a, 50, 10, 1.0, rgb(0x1565C0), rgb(0x3E2723));
}

void backArrow(Art& a) {
    a.poly({{10, 50}, {46, 16}, {46, 36}, {88, 36}, {88, 64}, {46, 64}, {46, 84}});
    a.paint(kCream);
}

void workGear(Art& a) {
    // gear only leaves a path, so the circle joins it and a single paint colours both.
    gear(a, 50, 50, 42, 32, 10);
    a.circle(50, 50, 18);
    a.paint(rgb(0x6B8E23));
    star(a, 50, 50, 16, 7, 5);
    a.paint(kGold);
}

void brick(Art& a) {
    a.isoBox(12, 44, 60, 28, 26, rgb(0xC4552B));
    for (const double x : {30.0, 52.0}) {
        a.ellipse(x + 8, 36, 5, 2.5);
        a.flat(shade(rgb(0xC4552B), 0.5));
    }
}

void clothRoll(Art& a) {
    const Colour cloth = rgb(0xB8556B);
    // The loose end is painted first; the roll reaches down to y 66 and covers its upper edge at
    // 62.
    a.move(58, 62);
    a.line(84, 62);
    a.curve(90, 76, 84, 88, 92, 96);
    a.line(60, 96);
    a.curve(54, 86, 62, 74, 58, 62);
    a.close();
    a.paint(shade(cloth, 0.85));
    a.rect(24, 26, 62, 40);
    a.paint(cloth);
    for (const double y : {36.0, 46.0, 56.0}) {
        a.move(26, y);
        a.line(84, y);
    }
    a.stroke(kCream, 2.5);
    a.ellipse(24, 46, 11, 20);
    a.paint(shade(cloth, 1.2));
    a.ellipse(24, 46, 6, 11);
    a.ink();
    a.ellipse(24, 46, 2.5, 4);
    a.flat(kInk);
}

void coalLump(Art& a) {
    const Colour coal = rgb(0x3A3A40);
    a.poly({{12, 62}, {24, 30}, {52, 14}, {80, 24}, {92, 54}, {78, 84}, {42, 90}, {18, 80}});
    a.paint(coal);
    // The facets reuse the outline's corners and all meet at (48, 44), as do the ridge lines
    // below. Move a shared corner in every shape that names it, or slivers of the base colour will
    // show. The alpha lets some of that base through.
    a.poly({{24, 30}, {52, 14}, {48, 44}});
    a.flat(rgb(0x8A8A96), 0.8);
    a.poly({{52, 14}, {80, 24}, {48, 44}});
    a.flat(rgb(0x5E5E68), 0.8);
    a.poly({{12, 62}, {24, 30}, {48, 44}, {40, 70}});
    a.flat(rgb(0x6A6A74), 0.6);
    a.move(48, 44);
    a.line(40, 70);
    a.line(78, 84);
    a.move(48, 44);
    a.line(92, 54);
    a.stroke(rgb(0x15151A), 2);
    a.shine(34, 30, 5);
}

void coin(Art& a) {
    a.circle(50, 50, 42);
    a.paint(kGold);
    a.circle(50, 50, 33);
    a.stroke(shade(kGold, 0.7), 3.5);
    a.poly({{32, 62}, {28, 38}, {40, 48}, {50, 30}, {60, 48}, {72, 38}, {68, 62}});
    a.paint(shade(kGold, 0.85));
    a.shine(32, 24, 8);
}

// A metal bar: its top face, then its front.
void ingot(Art& a, double x, double y, double w, Colour metal) {
    // All heights follow from the width: the top face takes 0.7 h and the front a further h, so a
    // bar is 0.51 w high. A width of 84 gives h 25.2 and a bar about 43 high.
    const double h = w * 0.3;
    a.poly({{x + w * 0.14, y}, {x + w * 0.86, y}, {x + w, y + h * 0.7}, {x, y + h * 0.7}});
    a.flatInked(shade(metal, 1.3));
    a.poly({{x, y + h * 0.7}, {x + w, y + h * 0.7}, {x + w * 0.94, y + h * 1.7}, {x + w * 0.06, y + h * 1.7}});
    a.paint(metal);
}

void goldBars(Art& a) {
    ingot(a, 6, 56, 46, kGold);
    ingot(a, 48, 56, 46, kGold);
    // The third bar is painted last and ends at about y 56.5, just past the top of the lower two
    // at 56, so it rests on them.
    ingot(a, 26, 32, 48, kGold);
    a.shine(40, 35, 5);
}

void ironIngot(Art& a) {
    ingot(a, 8, 34, 84, rgb(0x5F6B74));
    a.move(24, 64);
    a.line(60, 64);
    a.stroke(rgb(0xC8D0D6), 3);
}

void marbleBlock(Art& a) {
    a.isoBox(14, 36, 56, 52, 26, rgb(0xEFE9DC));
    // The first two curves run on across the front face and the third crosses the top one. They
    // share one stroke, so the move between them must stay, or a line would join the faces.
    a.move(18, 50);
    a.curve(34, 60, 40, 48, 56, 70);
    a.curve(60, 76, 66, 74, 70, 84);
    a.move(30, 30);
    a.curve(44, 26, 52, 30, 70, 22);
    a.stroke(rgb(0x9A9488), 2.2);
}

void oilDrop(Art& a) {
    // The faint pool goes first so that the drop stands over it. The outline's four curves mirror
    // each other around x 50, so a change on one side needs its twin on the other.
    a.ellipse(50, 90, 30, 6);
    a.flat(rgb(0x1A1A22), 0.5);
    a.move(50, 6);
    a.curve(54, 26, 80, 44, 80, 62);
    a.curve(80, 80, 66, 90, 50, 90);
    a.curve(34, 90, 20, 80, 20, 62);
    a.curve(20, 44, 46, 26, 50, 6);
    a.close();
    a.paint(rgb(0x26262E));
    a.ellipse(36, 60, 5, 10);
    a.flat(rgb(0x8FA8FF), 0.6);
}

void stoneBlock(Art& a) {
    a.isoBox(14, 38, 58, 50, 24, kStoneGrey);
    a.move(30, 38);
    a.line(36, 54);
    a.line(30, 66);
    a.move(72, 52);
    a.line(62, 60);
    a.stroke(shade(kStoneGrey, 0.5), 2);
    // The chip fills the front face's lower left corner, which lies at x 14 and y 38 + 50 = 88, so
    // it has to follow if the box is moved or resized.
    a.poly({{14, 80}, {22, 88}, {14, 88}});
    a.flat(shade(kStoneGrey, 0.6));
}

void lumberLog(Art& a) {
    const Colour bark = rgb(0x7A4E2A);
    a.move(20, 32);
    a.line(82, 32);
    a.curve(94, 32, 94, 72, 82, 72);
    a.line(20, 72);
    a.close();
    a.paint(bark);
    for (const double y : {42.0, 52.0, 62.0}) {
        a.move(38, y);
        a.line(76, y + 2);
    }
    a.stroke(shade(bark, 0.6), 2.5);
    // The cut end has the same height as the bark, y 32 to 72, and covers its flat left edge. The
    // rings are the same ellipse at 0.66 and 0.33 of its size.
    a.ellipse(20, 52, 14, 20);
    a.paint(rgb(0xE3BC82));
    for (const double r : {0.66, 0.33}) {
        a.ellipse(20, 52, 14 * r, 20 * r);
        a.stroke(rgb(0xB0824A), 2);
    }
    a.rounded(56, 22, 8, 12, 3);
    a.paint(bark);
}

void woolBall(Art& a) {
    const Colour wool = rgb(0xF4EEE2);
    // The loose thread starts inside the ball's radius of 38 and is drawn first, so the ball hides
    // its beginning and it seems to come from behind.
    a.move(76, 74);
    a.curve(86, 84, 92, 76, 96, 94);
    a.stroke(kInk, 3);
    a.circle(50, 50, 38);
    a.paint(wool);
    const Colour strand = rgb(0xC9BCA6);
    a.move(18, 40);
    a.curve(40, 30, 64, 58, 86, 56);
    a.move(22, 66);
    a.curve(40, 50, 60, 76, 78, 80);
    a.move(40, 14);
    a.curve(28, 40, 44, 70, 38, 88);
    a.move(62, 14);
    a.curve(76, 36, 62, 62, 70, 84);
    a.stroke(strand, 3);
}

void paper(Art& a) {
    a.turn(-8, 50, 50);
    a.rect(22, 14, 54, 76);
    a.unturn();
    a.paint(rgb(0xE9E1CC));
    a.poly({{26, 10}, {64, 10}, {80, 26}, {80, 92}, {26, 92}});
    a.paint(rgb(0xFFFDF6));
    // The fold reuses the two ends of the sheet's cut corner, (64, 10) and (80, 26), so the three
    // edges meet exactly.
    a.poly({{64, 10}, {64, 26}, {80, 26}});
    a.flatInked(rgb(0xD8D0BC));
    for (int i = 0; i < 5; ++i) {
        const double y = 40 + 10 * i;
        a.move(34, y);
        // The fifth line stops short, like the end of a paragraph.
        a.line(i == 4 ? 56 : 72, y);
    }
    a.stroke(rgb(0x7FA7D8), 2.5);
}

// A cut stone from above. Each cut is an outline of a number of corners and a stretch; the
// facets run from a smaller table in its middle to the corners.
struct Cut {
    int corners;
    double stretch;  // height over width
    double turn;     // degrees
    double table;    // the table's size, as a share of the outline
};
// A variant picks a row by position, and stoneMark numbers its marks the same way, so new rows
// belong at the end. The array is sized by kStoneCuts, and the language fills absent rows with
// zeros, giving a stone with no corners; size and rows must grow together. The turn sets how the
// stone stands: -90 puts a corner at the top, and 45 sets a four-cornered stone on a flat side.
constexpr Cut kCuts[kStoneCuts] = {
    {8, 1.0, 22.5, 0.5}, {6, 1.25, 0, 0.45},  {4, 1.3, 0, 0.5},  {10, 0.8, 0, 0.55}, {3, 1.0, -90, 0.4},
    {5, 1.0, -90, 0.5},  {4, 1.0, 45, 0.55},  {12, 1.3, 0, 0.5}, {6, 1.0, 30, 0.5},  {16, 1.0, 0, 0.45},
    {8, 1.35, 22.5, 0.55}, {7, 1.0, -90, 0.5}, {4, 0.75, 45, 0.5}, {16, 1.4, 0, 0.5},
};

// What a stone does, engraved on its table: power a bolt, stamina a heart, time a clock's hands,
// the reset (and the City stone that shares its picture) turning arrows, wool a curl, sailing a
// wave, new game plus (and Super Sailing) a cross of plus.
void stoneMark(Art& a, int picture) {
    const Colour mark = rgb(0xFFFFFF);
    switch (picture) {
    case 0:
    case 2:
    case 3:
        a.poly({{54, 36}, {42, 54}, {50, 54}, {46, 68}, {58, 50}, {50, 50}});
        a.flat(mark, 0.85);
        break;
    case 4:
    case 5:
    case 7:
        a.move(50, 64);
        a.curve(38, 56, 38, 44, 44, 42);
        a.curve(48, 41, 50, 44, 50, 46);
        a.curve(50, 44, 52, 41, 56, 42);
        a.curve(62, 44, 62, 56, 50, 64);
        a.close();
        a.flat(mark, 0.85);
        break;
    case 6:
        // cairo_arc draws a line from the current point if there is one, so a new sub-path is
        // begun first. The arc covers 270 degrees and ends near (53, 43), where the arrowhead is
        // placed.
        cairo_new_sub_path(a.cr());
        cairo_arc(a.cr(), 50, 52, 9, kPi * 0.1, kPi * 1.6);
        a.stroke(mark, 3.5, 0.85);
        a.poly({{53, 38}, {60, 44}, {51, 47}});
        a.flat(mark, 0.85);
        break;
    case 8:
        cairo_new_sub_path(a.cr());
        // Each step turns 30 degrees, so 24 steps make two full turns while the radius grows from
        // 1 to 10.6. The first cairo_line_to has no current point after the new sub-path and
        // therefore acts as a move.
        for (int i = 0; i <= 24; ++i) {
            const double angle = kPi * i / 6, r = 1 + 0.4 * i;
            cairo_line_to(a.cr(), 50 + r * std::cos(angle), 52 + r * std::sin(angle));
        }
        a.stroke(mark, 2.5, 0.85);
        break;
    case 9:
    case 10:
    case 11:
        a.circle(50, 52, 10);
        a.stroke(mark, 2.5, 0.85);
        a.move(50, 52);
        a.line(50, 45);
        a.move(50, 52);
        a.line(55, 54);
        a.stroke(mark, 2.5, 0.85);
        break;
    case 12:
        a.move(38, 54);
        a.curve(42, 46, 46, 46, 50, 54);
        a.curve(54, 62, 58, 62, 62, 54);
        a.stroke(mark, 3.5, 0.85);
        break;
    case 13:
        a.move(50, 42);
        a.line(50, 62);
        a.move(40, 52);
        a.line(60, 52);
        a.stroke(mark, 4.5, 0.85);
        break;
    // Picture 1 and any number outside 0 to 13 end here and leave the table bare.
    default: break;
    }
}

void cutStone(Art& a, Colour colour, int variant) {
    // In C++ the remainder of a negative number is negative, so kStoneCuts is added and the
    // remainder taken again. This way -1 picks the last cut and kStoneCuts the first, and the
    // index never leaves the array.
    const Cut& cut = kCuts[((variant % kStoneCuts) + kStoneCuts) % kStoneCuts];
    // The longer half-axis stays at 40 and the other one shrinks, so no stone outgrows its space.
    // A stretch of 1.25 gives 32 by 40, and 0.8 gives 40 by 32.
    const double rx = cut.stretch >= 1 ? 40 / cut.stretch : 40;
    const double ry = cut.stretch >= 1 ? 40 : 40 * cut.stretch;
    // Share 1 gives a corner of the outline and cut.table the matching corner of the table. Both
    // lie on the same line from the centre (50, 52), which makes the facet edges run straight
    // outwards.
    auto corner = [&](int i, double share) {
        const double angle = (cut.turn + 360.0 * i / cut.corners) * kPi / 180;
        return Point{50 + share * rx * std::cos(angle), 52 + share * ry * std::sin(angle)};
    };
    for (int i = 0; i < cut.corners; ++i) {
        const auto [px, py] = corner(i, 1);
        if (i == 0) a.move(px, py);
        else a.line(px, py);
    }
    a.close();
    a.paint(colour);
    for (int i = 0; i < cut.corners; ++i) {
        const auto [ox, oy] = corner(i, 1);
        const auto [ix, iy] = corner(i, cut.table);
        a.move(ox, oy);
        a.line(ix, iy);
    }
    a.stroke(shade(colour, 0.6), 1.8);
    for (int i = 0; i < cut.corners; ++i) {
        const auto [px, py] = corner(i, cut.table);
        if (i == 0) a.move(px, py);
        else a.line(px, py);
    }
    a.close();
    // The table's outline is traced once for both fill and edge: the stroke below adds no path of
    // its own and relies on this one still being there.
    litFill(a.cr(), shade(colour, 1.25));
    a.stroke(shade(colour, 0.6), 1.8);
    a.shine(50 - rx * 0.35, 52 - ry * 0.45, 6);
    // The mark goes by the unwrapped variant, unlike the cut. It has a fixed size and comes last,
    // over the lit table.
    stoneMark(a, variant);
}

}  // namespace

// tint matters only to the star and the cut stone, which fall back to a colour of their own when
// none is given. variant is the cut and mark for stones and the rank for named workers, is passed
// on for artifacts, and is ignored by the rest. The switch has no default, so a motif without a
// case draws nothing, and a compiler that checks enum switches can point it out.
void drawMotif(cairo_t* cr, Motif motif, double x, double y, double size, Colour tint, int variant) {
    Art a(cr, x, y, size);
    switch (motif) {
    case Motif::None: break;
    case Motif::HammerSaw: hammerSaw(a); break;
    case Motif::Ship: ship(a); break;
    case Motif::Pickaxe: pickaxe(a); break;
    case Motif::Chest: chest(a); break;
    case Motif::CityGate: cityGate(a); break;
    // The general worker is a builder with rank -1, so it shows no chevrons whatever variant is
    // passed.
    case Motif::Worker: worker(a, Motif::Builder, -1); break;
    case Motif::Inbox: inbox(a); break;
    case Motif::Cart: cart(a); break;
    case Motif::House: house(a); break;
    case Motif::People: people(a); break;
    case Motif::BackArrow: backArrow(a); break;
    case Motif::WorkGear: workGear(a); break;
    case Motif::Brick: brick(a); break;
    case Motif::ClothRoll: clothRoll(a); break;
    case Motif::CoalLump: coalLump(a); break;
    case Motif::Coin: coin(a); break;
    case Motif::GoldBars: goldBars(a); break;
    case Motif::IronIngot: ironIngot(a); break;
    case Motif::MarbleBlock: marbleBlock(a); break;
    case Motif::OilDrop: oilDrop(a); break;
    case Motif::StoneBlock: stoneBlock(a); break;
    case Motif::Log: lumberLog(a); break;
    case Motif::WoolBall: woolBall(a); break;
    case Motif::Star:
        // Centred at y 52 because an upright five-pointed star reaches 44 up but only about 36
        // down, so it spans roughly y 8 to 88.
        star(a, 50, 52, 44, 19, 5);
        a.paint(tint.fGiven() ? tint : rgb(0x3A7BD5));
        a.shine(38, 34, 6);
        break;
    case Motif::Paper: paper(a); break;
    case Motif::CutStone: cutStone(a, tint.fGiven() ? tint : rgb(0xE53935), variant); break;
    case Motif::Builder:
    case Motif::Refiner:
    case Motif::Sailor:
    case Motif::Miner: worker(a, motif, variant); break;
    case Motif::Artifact: drawArtifact(a, variant); break;
    }
}

}  // namespace assetgen
