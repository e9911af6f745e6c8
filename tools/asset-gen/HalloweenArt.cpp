/*
 * Paints the Halloween event's icons from plain vector shapes, in a space 100 units across with y
 * growing downwards. Each picture lays a path on the Art it is given, then fills or strokes it,
 * and goes on to the next shape. Later shapes lie over earlier ones, so the order of the blocks is
 * the picture's depth and moving one changes what is hidden. The int picks a variant or stage in
 * the caveman, trap, kid, flask and asteroid; elsewhere it is ignored. Nothing is kept between
 * calls, and each turn is undone before its function returns.
 */
#include "tools/asset-gen/HalloweenArt.h"

#include "tools/asset-gen/FigureShapes.h"

#include <cmath>
#include <tuple>
#include <utility>

namespace assetgen::halloween {

namespace {

using figures::eye;
using figures::kShadowInk;
using figures::kWhite;
using figures::teeth;

constexpr Colour kSteel = rgb(0xB8C2CC);
constexpr Colour kLeather = rgb(0x7A4A26);
constexpr Colour kStoneFace = rgb(0x8E8A84);
constexpr Colour kSky = rgb(0x6EC6F0);
constexpr Colour kCthulhuSkin = rgb(0x5E9E6E);

// A sword lying along the diagonal from the lower left (hilt) to the upper right (point).
void sword(Art& a, double degrees) {
    // The sword is drawn upright, point at y 2 and pommel at y 92, and this turn about the
    // picture's middle lays it aslant. The unturn at the end keeps the angle from reaching
    // whatever is drawn next.
    a.turn(degrees, 50, 50);
    a.poly({{46, 8}, {50, 2}, {54, 8}, {54, 66}, {46, 66}});
    a.paint(kSteel);
    a.move(50, 8);
    a.line(50, 62);
    a.stroke(shade(kSteel, 0.7), 1.5);
    a.rounded(32, 64, 36, 7, 3);
    a.paint(kGold);
    a.rect(46, 71, 8, 17);
    a.paint(kLeather);
    a.circle(50, 92, 5);
    a.paint(kGold);
    a.unturn();
}

// The outline runs from the top of the head to the left wing tip, back along the scalloped lower
// edge to the belly, then mirrors itself on the right. All offsets are shares of half the span, so
// a bat of span 12 reaches 6 units to each side of x.
void bat(Art& a, double x, double y, double span) {
    const double s = span / 2;
    a.move(x, y - s * 0.15);
    a.curve(x - s * 0.3, y - s * 0.6, x - s * 0.7, y - s * 0.6, x - s, y - s * 0.2);
    a.curve(x - s * 0.75, y - s * 0.15, x - s * 0.6, y, x - s * 0.55, y + s * 0.2);
    a.curve(x - s * 0.4, y, x - s * 0.2, y + s * 0.05, x, y + s * 0.3);
    a.curve(x + s * 0.2, y + s * 0.05, x + s * 0.4, y, x + s * 0.55, y + s * 0.2);
    a.curve(x + s * 0.6, y, x + s * 0.75, y - s * 0.15, x + s, y - s * 0.2);
    a.curve(x + s * 0.7, y - s * 0.6, x + s * 0.3, y - s * 0.6, x, y - s * 0.15);
    a.flat(kShadowInk);
}

void pumpkin(Art& a, double cx, double cy, double r, bool fCarved) {
    // The middle lobe comes last so that it overlaps both side lobes; its exact 0.0 is also what
    // selects the narrower width and the lighter colour. The side lobes make the pumpkin wider
    // than r: they reach 0.55r + 0.6r = 1.15r from the centre.
    for (const double dx : {-0.55, 0.55, 0.0}) {
        a.ellipse(cx + dx * r, cy, r * (dx == 0 ? 0.55 : 0.6), r * 0.85);
        a.paint(dx == 0 ? shade(kPumpkin, 1.1) : kPumpkin);
    }
    a.rounded(cx - r * 0.1, cy - r * 1.12, r * 0.2, r * 0.36, r * 0.06);
    a.paint(rgb(0x5B7A2A));
    if (!fCarved) return;
    const Colour glow = rgb(0xFFE066);
    a.poly({{cx - r * 0.55, cy - r * 0.12}, {cx - r * 0.2, cy - r * 0.12}, {cx - r * 0.38, cy - r * 0.45}});
    a.flat(glow);
    a.poly({{cx + r * 0.55, cy - r * 0.12}, {cx + r * 0.2, cy - r * 0.12}, {cx + r * 0.38, cy - r * 0.45}});
    a.flat(glow);
    // The mouth's upper edge is a zigzag from left to right, and one curve below leads back to the
    // start, so the shape is closed without a call to close.
    a.move(cx - r * 0.6, cy + r * 0.2);
    a.line(cx - r * 0.35, cy + r * 0.32);
    a.line(cx - r * 0.2, cy + r * 0.2);
    a.line(cx, cy + r * 0.34);
    a.line(cx + r * 0.2, cy + r * 0.2);
    a.line(cx + r * 0.35, cy + r * 0.32);
    a.line(cx + r * 0.6, cy + r * 0.2);
    a.curve(cx + r * 0.4, cy + r * 0.62, cx - r * 0.4, cy + r * 0.62, cx - r * 0.6, cy + r * 0.2);
    a.flat(glow);
}

// A face seen from the front: skin, two eyes and a smile.
void face(Art& a, double cx, double cy, double r, Colour skin) {
    a.circle(cx, cy, r);
    a.paint(skin);
    // Features scale with r: at r = 20 the eyes sit 7.6 units to each side of the middle with a
    // radius of 4. Hair or a hat brim meant to lie over the face has to be painted after this
    // function, and hair behind it before.
    eye(a, cx - r * 0.38, cy - r * 0.1, r * 0.2, rgb(0x4A3020));
    eye(a, cx + r * 0.38, cy - r * 0.1, r * 0.2, rgb(0x4A3020));
    a.move(cx - r * 0.35, cy + r * 0.35);
    a.curve(cx - r * 0.15, cy + r * 0.55, cx + r * 0.15, cy + r * 0.55, cx + r * 0.35, cy + r * 0.35);
    a.stroke(kInk, 2.2);
}

}  // namespace

void drawArmor(Art& a, int) {
    a.move(50, 6);
    a.curve(64, 14, 78, 14, 88, 12);
    a.curve(90, 52, 76, 80, 50, 96);
    a.curve(24, 80, 10, 52, 12, 12);
    a.curve(22, 14, 36, 14, 50, 6);
    a.paint(kIron);
    // The same shield outline again, drawn smaller, which leaves the darker iron showing as a rim
    // around the panel.
    a.move(50, 14);
    a.curve(60, 20, 72, 21, 80, 20);
    a.curve(80, 50, 70, 72, 50, 86);
    a.curve(30, 72, 20, 50, 20, 20);
    a.curve(28, 21, 40, 20, 50, 14);
    a.paint(shade(kIron, 1.25));
    // Both bars use the same flat shade, so no seam shows where they cross.
    a.rect(45, 18, 10, 64);
    a.flat(shade(kIron, 0.8));
    a.rect(22, 38, 56, 10);
    a.flat(shade(kIron, 0.8));
    for (const auto& [x, y] : {Point{30, 28}, Point{70, 28}, Point{34, 62}, Point{66, 62}}) {
        a.circle(x, y, 3);
        a.paint(kSteel);
    }
    a.shine(32, 22, 7);
}

void drawRaygun(Art& a, int) {
    a.poly({{26, 52}, {42, 52}, {38, 88}, {22, 88}});
    a.paint(kFlagRed);
    a.ellipse(40, 44, 26, 16);
    a.paint(rgb(0xFFD601));
    a.rect(60, 38, 26, 12);
    a.paint(kSteel);
    // The body's ellipse ends at x = 40 + 26 = 66, so the first ring, from 63 to 69, sits over the
    // joint between body and barrel.
    for (const double x : {66.0, 74.0, 82.0}) {
        a.ellipse(x, 44, 3, 9);
        a.paint(kGold);
    }
    a.circle(92, 44, 6);
    a.flat(kGhostGreen, 0.9);
    a.poly({{24, 36}, {14, 22}, {34, 32}});
    a.paint(kFlagRed);
    a.circle(40, 44, 7);
    a.paint(kGhostGreen);
    a.shine(30, 36, 6);
}

void drawFight(Art& a, int) {
    a.circle(50, 50, 46);
    a.paint(kBlood);
    a.circle(50, 50, 40);
    a.stroke(shade(kBlood, 1.4), 2, 0.8);
    // Opposite angles about the same middle cross the blades at 90 degrees, the second lying over
    // the first.
    sword(a, 45);
    sword(a, -45);
}

void drawMoon(Art& a, int) {
    // A faint disc 6 units larger than the moon itself, left visible around it as a glow.
    a.circle(50, 50, 46);
    a.flat(rgb(0xFFF6C8), 0.3);
    a.circle(50, 50, 40);
    a.paint(rgb(0xF4EDC0));
    // The decimal points matter: the tuple types are deduced, and the list compiles only if all
    // its entries have the same type.
    for (const auto& [x, y, r] : {std::tuple{36.0, 38.0, 8.0}, std::tuple{62.0, 30.0, 5.0}, std::tuple{60.0, 62.0, 10.0},
                                  std::tuple{34.0, 66.0, 5.0}}) {
        a.circle(x, y, r);
        a.flat(rgb(0xD8CC96));
        // The darker floor is shifted by 0.2r both ways but stays inside its crater. For r = 10
        // the shift is about 2.8, and 2.8 + 7 is still below 10.
        a.circle(x + r * 0.2, y + r * 0.2, r * 0.7);
        a.flat(rgb(0xCBBE86));
    }
}

void drawTarget(Art& a, int) {
    const Colour rings[] = {kFlagRed, kWhite, kFlagRed, kWhite, kFlagRed};
    for (int i = 0; i < 5; ++i) {
        // Discs go from large to small, with radii 44, 35, 26, 17 and 8, so each one leaves a ring
        // 9 units wide of the one before. The loop count has to match the number of colours.
        a.circle(50, 50, 44 - i * 9);
        a.paint(rings[i]);
    }
}

void drawHunter(Art& a, int) {
    a.move(14, 100);
    a.curve(14, 66, 86, 66, 86, 100);
    // The curve ends at the right shoulder's foot, so closing draws the straight lower edge along
    // the picture's bottom.
    a.close();
    a.paint(rgb(0x5A4632));
    a.poly({{40, 68}, {50, 82}, {60, 68}});
    a.paint(kCream);
    face(a, 50, 48, 20, kSkin);
    // The brim goes over the top of the head and ends at y 38, clear of the eyes, which begin at
    // 42. The crown and its red band then go over the brim.
    a.ellipse(50, 30, 38, 8);
    a.paint(rgb(0x3E2C1C));
    a.move(30, 30);
    a.curve(32, 8, 68, 8, 70, 30);
    a.close();
    a.paint(rgb(0x3E2C1C));
    a.rect(31, 24, 38, 5);
    a.flat(kFlagRed);
    // The stake over the shoulder.
    a.turn(-30, 80, 72);
    a.poly({{76, 40}, {84, 40}, {84, 96}, {76, 96}});
    a.paint(kWood);
    a.poly({{76, 40}, {80, 28}, {84, 40}});
    a.paint(kWood);
    a.unturn();
}

void drawWitch(Art& a, int) {
    a.move(18, 100);
    a.curve(18, 70, 82, 70, 82, 100);
    a.close();
    a.paint(kPurple);
    // Hair is a wider ellipse painted before the face, so it shows only around it.
    a.ellipse(50, 56, 30, 26);
    a.paint(rgb(0x2B2B2B));
    face(a, 50, 56, 19, rgb(0xA8D88A));
    a.ellipse(50, 38, 40, 7);
    a.paint(kNight);
    // The points above y 18 bend the hat's tip over to the right instead of letting it end in a
    // straight cone.
    a.poly({{30, 38}, {70, 38}, {62, 18}, {74, 2}, {50, 10}, {38, 18}});
    a.paint(kNight);
    a.rect(32, 31, 36, 5);
    a.flat(kPumpkin);
}

void drawImp(Art& a, int) {
    a.move(20, 100);
    a.curve(20, 72, 80, 72, 80, 100);
    a.close();
    a.paint(shade(kBlood, 0.8));
    // The horns come before the head, whose circle then hides the inner corners of their bases.
    for (const double side : {-1.0, 1.0}) {
        a.poly({{50 + side * 14, 30}, {50 + side * 34, 4}, {50 + side * 26, 30}});
        a.paint(kBoneWhite);
    }
    a.circle(50, 48, 24);
    a.paint(rgb(0xD64541));
    figures::glowEye(a, 41, 42, 5, 3.5, figures::kEyeYellow);
    figures::glowEye(a, 59, 42, 5, 3.5, figures::kEyeYellow);
    a.move(36, 56);
    a.curve(44, 66, 56, 66, 64, 56);
    a.close();
    a.flatInked(kShadowInk);
    // Four teeth, each 5 wide, hang from y 57.5 to 61.5; the mouth is deepest at 63.5, so they
    // stay within it.
    teeth(a, 40, 60, 57.5, 4, 4);
}

void drawAngel(Art& a, int) {
    // side mirrors the wing about x = 50. Both wings are painted first so that the robe and head
    // stand in front of them.
    for (const double side : {-1.0, 1.0}) {
        a.move(50 + side * 10, 58);
        a.curve(50 + side * 44, 30, 50 + side * 50, 60, 50 + side * 40, 84);
        a.curve(50 + side * 30, 76, 50 + side * 20, 74, 50 + side * 10, 70);
        a.close();
        a.paint(kWhite);
    }
    a.move(28, 100);
    a.curve(30, 70, 70, 70, 72, 100);
    a.close();
    a.paint(rgb(0xF4F4FF));
    face(a, 50, 46, 17, kSkin);
    // The halo is stroked twice, 5 wide in ink and then 3 wide in gold, which leaves an ink border
    // of 1 unit on either side. The ellipse is laid again for the second stroke.
    a.ellipse(50, 22, 18, 5);
    a.stroke(kInk, 5);
    a.ellipse(50, 22, 18, 5);
    a.stroke(kGold, 3);
}

void drawEgg(Art& a, int) {
    a.move(50, 6);
    a.curve(76, 6, 88, 52, 86, 66);
    a.curve(84, 86, 68, 96, 50, 96);
    a.curve(32, 96, 16, 86, 14, 66);
    a.curve(12, 52, 24, 6, 50, 6);
    a.paint(rgb(0xF3E2F7));
    a.move(16, 54);
    // The zigzag band steps 10 units at a time from x 22 to 82, at y 46 for even i and 58 for odd.
    for (int i = 0; i < 7; ++i) a.line(22 + i * 10, i % 2 == 0 ? 46 : 58);
    a.stroke(kPurple, 4);
    for (const auto& [x, y] : {Point{40, 26}, Point{60, 32}, Point{34, 74}, Point{56, 80}, Point{72, 68}}) {
        a.circle(x, y, 4);
        a.flat(kPumpkin);
    }
    a.shine(36, 20, 7);
}

void drawStar(Art& a, int) {
    star(a, 50, 54, 46, 20, 5);
    a.paint(kGold);
    star(a, 50, 54, 30, 13, 5);
    a.flat(shade(kGold, 1.3));
    a.shine(40, 40, 5);
}

void drawParchment(Art& a, int) {
    const Colour paper = rgb(0xF1DFB0);
    a.rect(22, 16, 56, 68);
    a.paint(paper);
    // The six lines of writing gather in one path and share the stroke after the loop. The last
    // stops at x 54, short of the seal, whose left edge is at 66 - 7 = 59.
    for (int i = 0; i < 6; ++i) {
        a.move(30, 28 + i * 9);
        a.line(i == 5 ? 54 : 70, 28 + i * 9);
    }
    a.stroke(shade(paper, 0.55), 2.2);
    // The rollers cover y 7 to 21 and 79 to 93, hiding the ends of the sheet at 16 and 84.
    for (const double y : {14.0, 86.0}) {
        a.rounded(14, y - 7, 72, 14, 7);
        a.paint(shade(paper, 0.85));
        a.circle(14, y, 5);
        a.paint(kWoodDark);
        a.circle(86, y, 5);
        a.paint(kWoodDark);
    }
    a.circle(66, 74, 7);
    a.paint(kBlood);
}

void drawMeter(Art& a, int) {
    a.move(6, 74);
    a.curve(6, 10, 94, 10, 94, 74);
    a.close();
    a.paint(rgb(0x3B3B3B));
    const Colour bands[] = {kSlime, kGold, kPumpkin, kFlagRed};
    for (int i = 0; i < 4; ++i) {
        // Cairo's angles grow clockwise here because y points down, so starting at pi the four
        // bands of 45 degrees run from the left end over the top to the right end.
        const double from = kPi + i * kPi / 4, to = from + kPi / 4;
        // Without a new sub-path, cairo_arc would first draw a line from any current point to the
        // start of the arc.
        cairo_new_sub_path(a.cr());
        cairo_arc(a.cr(), 50, 70, 36, from, to);
        a.stroke(bands[i], 9);
    }
    // The needle's tip lies 22 right of the pivot and 34 above it, about 123 degrees round from
    // the left end, so it points into the third band (90 to 135).
    a.poly({{47, 70}, {53, 70}, {72, 36}});
    a.paint(kWhite);
    a.circle(50, 70, 6);
    a.paint(kIron);
}

void drawArrowRight(Art& a, int) {
    a.poly({{6, 36}, {56, 36}, {56, 14}, {94, 50}, {56, 86}, {56, 64}, {6, 64}});
    a.paint(kPumpkin);
    a.shine(26, 42, 6);
}

void drawUfo(Art& a, int) {
    // The beam starts at y 60, just inside the hull's lower edge, so the hull painted later hides
    // where it begins.
    a.poly({{34, 60}, {66, 60}, {90, 100}, {10, 100}});
    a.flat(kGhostGreen, 0.35);
    a.move(28, 44);
    a.curve(28, 14, 72, 14, 72, 44);
    a.close();
    a.paint(rgb(0xBFE8FF));
    a.shine(40, 28, 6);
    a.ellipse(50, 48, 46, 14);
    a.paint(kSteel);
    a.ellipse(50, 44, 36, 6);
    a.flat(shade(kSteel, 1.3));
    for (int i = 0; i < 5; ++i) {
        a.circle(18 + i * 16, 52, 3.5);
        a.paint(i % 2 == 0 ? kGold : kFlagRed);
    }
}

void drawHook(Art& a, int) {
    a.circle(50, 12, 8);
    a.stroke(kInk, 8);
    a.circle(50, 12, 8);
    a.stroke(kIron, 4.5);
    // Shaft, two side prongs and middle prong form one path, stroked 10 wide in ink. The same path
    // is laid again below and stroked 6 wide in steel, leaving a border of 2 on each side. A
    // change to one copy has to be made in the other as well.
    a.move(50, 20);
    a.line(50, 62);
    for (const double side : {-1.0, 1.0}) {
        a.move(50, 62);
        a.curve(50, 84, 50 + side * 30, 88, 50 + side * 32, 62);
    }
    a.move(50, 62);
    a.line(50, 80);
    a.stroke(kInk, 10);
    a.move(50, 20);
    a.line(50, 62);
    for (const double side : {-1.0, 1.0}) {
        a.move(50, 62);
        a.curve(50, 84, 50 + side * 30, 88, 50 + side * 32, 62);
    }
    a.move(50, 62);
    a.line(50, 80);
    a.stroke(kSteel, 6);
    for (const double side : {-1.0, 1.0}) {
        // The barbs start at y 64, two units below the prongs' ends at 62, so that no gap shows
        // between them.
        a.poly({{50 + side * 28, 64}, {50 + side * 36, 64}, {50 + side * 32, 52}});
        a.paint(kSteel);
    }
}

void drawCthulhuHead(Art& a, int) {
    for (int i = 0; i < 5; ++i) {
        // Tentacle roots are 10 apart, but the tips fan out by (i - 2) * 6: for i = 0 the root is
        // at 30 and the tip at 18, while the middle one hangs straight. They are painted before
        // the head, which covers the roots.
        const double x = 30 + i * 10;
        a.move(x - 4, 56);
        a.curve(x - 6, 72, x + (i - 2) * 4, 84, x + (i - 2) * 6, 96);
        a.curve(x + (i - 2) * 2 + 2, 84, x + 6, 72, x + 4, 56);
        a.close();
        a.paint(shade(kCthulhuSkin, 0.9));
    }
    a.move(50, 6);
    a.curve(80, 6, 88, 36, 82, 58);
    a.curve(70, 66, 30, 66, 18, 58);
    a.curve(12, 36, 20, 6, 50, 6);
    a.paint(kCthulhuSkin);
    figures::glowEye(a, 36, 40, 7, 4, rgb(0xE8F04A));
    figures::glowEye(a, 64, 40, 7, 4, rgb(0xE8F04A));
    a.shine(36, 18, 6);
}

void drawGargoyle(Art& a, int) {
    for (const double side : {-1.0, 1.0}) {
        a.move(50 + side * 20, 50);
        a.line(50 + side * 48, 14);
        a.line(50 + side * 42, 40);
        a.line(50 + side * 48, 46);
        a.line(50 + side * 38, 62);
        a.line(50 + side * 26, 70);
        a.close();
        a.paint(shade(kStoneFace, 0.8));
        a.poly({{50 + side * 14, 30}, {50 + side * 26, 8}, {50 + side * 22, 32}});
        a.paint(shade(kStoneFace, 1.1));
    }
    a.move(50, 24);
    a.curve(74, 24, 76, 56, 70, 74);
    a.curve(62, 90, 38, 90, 30, 74);
    a.curve(24, 56, 26, 24, 50, 24);
    a.paint(kStoneFace);
    a.poly({{32, 44}, {46, 50}, {32, 52}});
    a.flat(shade(kStoneFace, 0.55));
    a.poly({{68, 44}, {54, 50}, {68, 52}});
    a.flat(shade(kStoneFace, 0.55));
    figures::glowEye(a, 39, 49, 3.5, 2.5, kPumpkin);
    figures::glowEye(a, 61, 49, 3.5, 2.5, kPumpkin);
    a.ellipse(50, 74, 14, 7);
    a.flatInked(kShadowInk);
    // Upper teeth reach down from 68 to 73 and lower ones up from 80 to 76, leaving a gap of 3
    // inside the mouth, which spans 67 to 81.
    teeth(a, 38, 62, 68, 5, 5);
    teeth(a, 40, 60, 80, 4, 4, false);
}

void drawEvilEye(Art& a, int) {
    a.move(50, 4);
    a.curve(64, 24, 90, 38, 90, 60);
    a.curve(90, 82, 72, 96, 50, 96);
    a.curve(28, 96, 10, 82, 10, 60);
    a.curve(10, 38, 36, 24, 50, 4);
    a.paint(rgb(0x1F4FB4));
    a.circle(50, 60, 28);
    a.paint(kWhite);
    a.circle(50, 60, 19);
    a.paint(rgb(0x6FC3F0));
    a.circle(50, 60, 10);
    a.paint(kShadowInk);
    a.shine(44, 54, 3);
}

void drawCandyButton(Art& a, int) {
    a.circle(50, 50, 46);
    a.paint(kPurple);
    for (const double side : {-1.0, 1.0}) {
        // The wrapper's ends begin 18 units from the middle, within the sweet's radius of 20, so
        // the disc painted next covers the joins.
        a.poly({{50 + side * 18, 50}, {50 + side * 40, 32}, {50 + side * 36, 50}, {50 + side * 40, 68}});
        a.paint(kPumpkin);
    }
    a.circle(50, 50, 20);
    a.paint(kPumpkin);
    for (int i = 0; i < 3; ++i) {
        a.move(38 + i * 8, 34 + i * 2);
        a.curve(46 + i * 8, 44, 46 + i * 8, 56, 38 + i * 8, 66 - i * 2);
    }
    a.stroke(rgb(0xFFE3B8), 2.5);
    a.shine(42, 40, 5);
}

void drawCaveman(Art& a, int headOnly) {
    const Colour hair = rgb(0x4A2A12);
    const Colour hide = rgb(0xB07A3A);
    // The club and the hide belong to the whole figure only. The club goes first, so that the body
    // lies over whatever part of it they share.
    if (!headOnly) {
        a.turn(25, 82, 70);
        a.move(78, 96);
        a.line(86, 96);
        a.curve(90, 60, 98, 40, 90, 30);
        a.curve(80, 24, 70, 40, 78, 96);
        a.paint(kWood);
        a.unturn();
        a.move(16, 100);
        a.curve(16, 66, 84, 66, 84, 100);
        a.close();
        a.paint(hide);
        for (const auto& [x, y] : {Point{30, 86}, Point{52, 80}, Point{68, 92}}) {
            a.ellipse(x, y, 5, 3);
            a.flat(shade(hide, 0.6));
        }
    }
    // Head and hair are all measured from cy and r, so the head alone is the same drawing,
    // enlarged and moved down to fill the picture.
    const double cy = headOnly ? 54 : 44;
    const double r = headOnly ? 34 : 22;
    a.circle(50, cy - r * 0.2, r * 1.15);
    a.paint(hair);
    face(a, 50, cy, r, rgb(0xE0A878));
    a.rect(50 - r * 0.7, cy - r * 0.45, r * 1.4, r * 0.16);
    a.flat(hair);
    // The beard lies over the face but leaves the smile free: in the middle its upper edge dips to
    // 0.6r below the centre, while the smile reaches 0.5r. Its lower edge, at 1.05r, just covers
    // the chin.
    a.move(50 - r * 0.7, cy + r * 0.3);
    a.curve(50 - r * 0.6, cy + r * 1.3, 50 + r * 0.6, cy + r * 1.3, 50 + r * 0.7, cy + r * 0.3);
    a.curve(50 + r * 0.3, cy + r * 0.7, 50 - r * 0.3, cy + r * 0.7, 50 - r * 0.7, cy + r * 0.3);
    a.paint(hair);
}

void drawLogo(Art& a, int) {
    a.circle(50, 16, 15);
    a.flat(rgb(0xF4EDC0));
    // The ribbon's tails come before the band, which hides their inner ends; the point at 42
    // between the two at 48 cuts the notch.
    for (const double side : {-1.0, 1.0}) {
        a.move(50 + side * 10, 24);
        a.line(50 + side * 48, 22);
        a.line(50 + side * 42, 30);
        a.line(50 + side * 48, 38);
        a.line(50 + side * 10, 36);
        a.close();
        a.paint(shade(kPurple, 0.85));
    }
    a.rounded(14, 22, 72, 14, 3);
    a.paint(kPurple);
    for (const double side : {-1.0, 1.0}) {
        pumpkin(a, 50 + side * 26, 29, 5, false);
        bat(a, 50 + side * 30, 8, 12);
    }
    pumpkin(a, 50, 24, 12, true);
    bat(a, 50 + 22, 4, 7);
}

void drawTrap(Art& a, int frame) {
    const bool fClosing = frame < kTrapShut;
    // shut runs from 0, doors open, to 1 at kTrapShut and back to 0 at the last frame: 0.5 at
    // frame 8, 1 at 16, 1 - 4/7 = 0.43 at 20 and 0 at 23. The casts keep the divisions from
    // truncating to whole numbers. frame is expected to lie between 0 and kTrapFrames - 1.
    const double shut = fClosing || frame == kTrapShut
                            ? static_cast<double>(frame) / kTrapShut
                            : 1 - static_cast<double>(frame - kTrapShut) / (kTrapFrames - 1 - kTrapShut);
    // The ghost being drawn in: a beam shrinking as the doors close.
    if (fClosing) {
        // As shut grows, the beam's top sinks towards the box and narrows: at frame 8 it is at y
        // 36, reaching 19 units to each side. The ghost's disc follows the top and shrinks from
        // radius 12 towards 2.
        const double top = 10 + shut * 52, spread = 30 * (1 - shut);
        a.poly({{50 - spread - 4, top}, {50 + spread + 4, top}, {64, 66}, {36, 66}});
        a.flat(kGhostGreen, 0.5 * (1 - shut) + 0.15);
        a.circle(50, top + 6, 10 * (1 - shut) + 2);
        a.flat(kGhostGreen, 0.8);
    }
    a.rect(18, 66, 64, 22);
    a.paint(rgb(0x4A4F57));
    a.rect(44, 88, 12, 8);
    a.paint(kIron);
    a.move(56, 92);
    a.curve(70, 96, 84, 92, 96, 96);
    a.stroke(kInk, 2.5);
    a.circle(72, 77, 3.5);
    a.flat(frame == kTrapShut ? kFlagRed : kSlime);
    // Each door turns about its outer hinge, standing up when open and flat when shut.
    const double open = (1 - shut) * 80;
    // The doors turn in opposite directions by the same angle, 80 degrees at frame 0 and 40 at
    // frame 8. At 0 they lie flat and meet at x 50.
    a.turn(-open, 18, 66);
    a.rect(18, 60, 32, 6);
    a.paint(kSteel);
    a.unturn();
    a.turn(open, 82, 66);
    a.rect(50, 60, 32, 6);
    a.paint(kSteel);
    a.unturn();
}

void drawCandyCane(Art& a, int) {
    // The cane is stroked in ink and then in white over it; widths 20 and 14 leave a border of 3
    // on each side.
    for (const auto& [colour, width] : {std::pair{kInk, 20.0}, std::pair{kWhite, 14.0}}) {
        a.move(60, 96);
        a.line(60, 34);
        a.curve(60, 6, 24, 6, 24, 30);
        a.stroke(colour, width);
    }
    for (int i = 0; i < 6; ++i) {
        const double y = 40 + i * 10;
        // Each stripe spans exactly the white shaft, 60 - 7 to 60 + 7, and rises 6 units to the
        // right. The first touches the shaft's top at y 34 and the last its foot at 96.
        a.poly({{53, y}, {67, y - 6}, {67, y}, {53, y + 6}});
        a.flat(kFlagRed);
    }
    a.circle(42, 14, 5);
    a.flat(kFlagRed);
    a.circle(27, 24, 5);
    a.flat(kFlagRed);
}

void drawKid(Art& a, int variant) {
    const Colour hairs[] = {rgb(0xE0B040), rgb(0x6B3A1E), rgb(0xC0502A)};
    // The remainder keeps any variant from 0 up inside the table, so 3 has the hair of 0 again,
    // though not its shirt colour.
    const Colour hair = hairs[variant % 3];
    const bool fHeadOnly = variant == 2;
    if (!fHeadOnly) {
        a.move(22, 100);
        a.curve(22, 72, 78, 72, 78, 100);
        a.close();
        a.paint(variant == 0 ? kWater : kLeaf);
        a.rect(22, 88, 56, 4);
        a.flat(kWhite, 0.7);
    }
    const double cy = fHeadOnly ? 54 : 50, r = fHeadOnly ? 34 : 22;
    // Hair takes two steps: a disc behind the face here, and a fringe over the forehead once the
    // face is painted.
    a.circle(50, cy - r * 0.25, r * 1.05);
    a.paint(hair);
    face(a, 50, cy, r, kSkin);
    a.move(50 - r, cy - r * 0.3);
    a.curve(50 - r * 0.6, cy - r * 1.0, 50 + r * 0.6, cy - r * 1.0, 50 + r, cy - r * 0.3);
    a.curve(50 + r * 0.4, cy - r * 0.6, 50 - r * 0.4, cy - r * 0.6, 50 - r, cy - r * 0.3);
    a.paint(hair);
    for (const double side : {-1.0, 1.0}) {
        a.circle(50 + side * r * 0.6, cy + r * 0.25, r * 0.14);
        a.flat(rgb(0xF08080), 0.7);
    }
}

void drawBasket(Art& a, int) {
    const Colour wicker = rgb(0xC8954A);
    a.move(20, 46);
    a.curve(20, 4, 80, 4, 80, 46);
    a.stroke(kInk, 9);
    a.move(20, 46);
    a.curve(20, 4, 80, 4, 80, 46);
    a.stroke(wicker, 5);
    // The basket is painted over the ends of the handle, and the rim painted last covers the seam
    // between the two.
    a.poly({{8, 44}, {92, 44}, {80, 94}, {20, 94}});
    a.paint(wicker);
    for (int i = 0; i < 4; ++i) {
        a.move(12 + i * 2, 56 + i * 10);
        a.line(88 - i * 2, 56 + i * 10);
    }
    // The top edge, 84 wide, and the bottom, 60 wide, are each cut into six equal parts, giving
    // steps of 14 and 10. Counting from 1 to 5 leaves out the sides themselves.
    for (int i = 1; i < 6; ++i) {
        a.move(8 + i * 14, 44);
        a.line(20 + i * 10, 94);
    }
    a.stroke(shade(wicker, 0.6), 2);
    a.rounded(6, 40, 88, 8, 4);
    a.paint(shade(wicker, 1.15));
}

void drawFlask(Art& a, int cracks) {
    a.rect(42, 6, 16, 8);
    a.paint(kWood);
    a.move(42, 14);
    a.line(42, 36);
    a.curve(14, 44, 10, 94, 50, 94);
    a.curve(90, 94, 86, 44, 58, 36);
    a.line(58, 14);
    a.close();
    a.paint(rgb(0xD8ECF4));
    a.move(19, 62);
    a.curve(30, 56, 70, 68, 81, 62);
    a.curve(84, 92, 60, 92, 50, 92);
    a.curve(40, 92, 16, 92, 19, 62);
    a.flat(kGhostGreen, 0.85);
    a.circle(40, 76, 4);
    a.flat(kWhite, 0.6);
    a.circle(58, 70, 2.5);
    a.flat(kWhite, 0.6);
    a.shine(32, 50, 5);
    const Point starts[] = {{30, 48}, {66, 46}, {22, 72}, {78, 70}, {46, 40}, {54, 86}};
    // Cracks add up in a fixed order, so each stage keeps those of the stage before. The second
    // test stops at the end of the table, and a count above six looks the same as six.
    for (int i = 0; i < cracks && i < 6; ++i) {
        const auto [x, y] = starts[i];
        // Each crack runs down and towards the middle: the one from (22, 72) goes right to (32,
        // 88), the one from (78, 70) left to (68, 86).
        const double dx = x < 50 ? 1 : -1;
        a.move(x, y);
        a.line(x + dx * 6, y + 5);
        a.line(x + dx * 3, y + 10);
        a.line(x + dx * 10, y + 16);
        a.stroke(kInk, 1.8);
    }
}

void drawAsteroid(Art& a, int variant) {
    // lean mirrors only the flames: their tip is at x 92 for variant 0 and at x 8 for any other.
    // The rock and its craters stay the same.
    const double lean = variant == 0 ? 1 : -1;
    a.poly({{50 - lean * 4, 60}, {50 + lean * 42, 6}, {50 + lean * 28, 4}, {50 - lean * 20, 44}});
    a.flat(kPumpkin, 0.55);
    a.poly({{50 - lean * 2, 56}, {50 + lean * 30, 14}, {50 - lean * 10, 46}});
    a.flat(kGold, 0.7);
    // The rock comes after both flames and covers their roots, so they seem to stream from behind
    // it.
    a.move(40, 50);
    a.curve(56, 40, 76, 54, 74, 70);
    a.curve(72, 90, 44, 96, 30, 84);
    a.curve(18, 74, 24, 56, 40, 50);
    a.paint(rgb(0x6E5A4A));
    for (const auto& [x, y, r] : {std::tuple{44.0, 66.0, 6.0}, std::tuple{60.0, 78.0, 4.0}, std::tuple{36.0, 80.0, 3.0}}) {
        a.circle(x, y, r);
        a.flat(rgb(0x4E3E32));
    }
}

}  // namespace assetgen::halloween
