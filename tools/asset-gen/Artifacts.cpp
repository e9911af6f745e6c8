/*
 * Turns a picture number into a drawing in the 100-unit box of an Art. drawArtifact first looks
 * the number up among the milestone pictures and hands a match to medal(); otherwise a switch
 * draws the object, partly through small helpers for shapes such as bells, flowers and faces.
 * Shapes share the Art's one current path: calls such as poly, circle and curve add to it, and
 * paint, flat or stroke uses it up, so a shape has to be finished before the next begins. Later
 * shapes cover earlier ones, which makes the order of the calls the depth of the picture.
 */
#include "tools/asset-gen/Artifacts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <utility>

namespace assetgen {

namespace {

constexpr Colour kRuby = rgb(0xD81B3C);
// These colours serve more than the stones: this one is also a medal ribbon and the lower half of
// the compass needle, so changing it alters several pictures at once.
constexpr Colour kSapphire = rgb(0x1E5FD8);
constexpr Colour kEmerald = rgb(0x1FA055);

// A gem seen from the side: a flat crown over a pointed pavilion.
void sideGem(Art& a, Colour c) {
    a.poly({{14, 40}, {30, 22}, {70, 22}, {86, 40}, {50, 88}});
    a.paint(c);
    a.move(14, 40);
    a.line(86, 40);
    for (const auto& [x0, x1] : {Point{30, 40}, Point{50, 50}, Point{70, 60}}) {
        a.move(x0, 22);
        a.line(x1 - 10, 40);
        a.line(50, 88);
    }
    // The girdle and facet lines are gathered into one path and stroked once. At 0.8 opacity,
    // separate strokes would show darker or lighter spots where the lines meet at the lower tip
    // (50, 88).
    a.stroke(shade(c, 1.6), 1.6, 0.8);
    a.shine(32, 30, 6);
}

// Takes the milestone's place in the list, counted from 0, not its picture number. The metal
// changes every five milestones and the pips count the place within that metal.
void medal(Art& a, int milestone) {
    constexpr std::array kMetals = {rgb(0xC07A3A), rgb(0xC9CED6), kGold, rgb(0xB8A4E8)};
    // The cap at 3 keeps the index inside the four metals. From milestone 20 on the metal would
    // stay the last one and the pips would grow past five.
    const int tier = std::min(milestone / 5, 3);
    // Milestone 7 gives tier 1 and 7 - 5 + 1 = 3 pips; milestone 16, the last in the list, gives
    // tier 3 and 2 pips.
    const int pips = milestone - 5 * tier + 1;
    const Colour metal = kMetals[static_cast<std::size_t>(tier)];
    a.poly({{30, 4}, {46, 4}, {58, 46}, {44, 50}});
    a.paint(kFlagRed);
    a.poly({{70, 4}, {54, 4}, {42, 46}, {56, 50}});
    a.paint(kSapphire);
    // The disc comes after both ribbons and hides their lower ends, which reach down to y 50 while
    // the disc starts at y 34.
    a.circle(50, 64, 30);
    a.paint(metal);
    a.circle(50, 64, 23);
    a.stroke(shade(metal, 0.7), 2.5);
    star(a, 50, 64, 14, 6, 5);
    a.paint(shade(metal, 1.2));
    for (int i = 0; i < pips; ++i) {
        // Pips spread evenly from 0.8 pi to 2.2 pi, from the upper left round the bottom to the
        // upper right. A single pip takes the middle, 1.5 pi, which also avoids dividing zero by
        // zero.
        const double angle = kPi * (0.8 + 1.4 * (pips == 1 ? 0.5 : static_cast<double>(i) / (pips - 1)));
        // The sine is subtracted because y grows downwards: at 1.5 pi it is -1, so a lone pip sits
        // at (50, 90.5). Radius 26.5 is halfway between the inner ring at 23 and the edge at 30.
        a.circle(50 + 26.5 * std::cos(angle), 64 - 26.5 * std::sin(angle), 2.8);
        a.paint(tier == 3 ? kRuby : kCream);
    }
}

// The point (x, y) is the top of the bell and the pivot of the turn, in degrees. A positive turn
// swings the mouth to the left.
void bell(Art& a, double x, double y, double turn) {
    a.turn(turn, x, y);
    a.move(x - 16, y + 30);
    a.curve(x - 14, y + 12, x - 12, y, x, y);
    a.curve(x + 12, y, x + 14, y + 12, x + 16, y + 30);
    a.line(x + 20, y + 34);
    a.line(x - 20, y + 34);
    a.close();
    // Cairo keeps path points already transformed, so the outline stays turned after unturn while
    // the fill and the ink are laid in the upright space.
    a.unturn();
    a.paint(kGold);
    // The clapper is turned about the same pivot as the bell, or it would hang straight down
    // beside a tilted mouth.
    a.turn(turn, x, y);
    a.circle(x, y + 37, 5);
    a.unturn();
    a.paint(shade(kGold, 0.8));
}

void flower(Art& a, double x, double y, Colour petal) {
    for (int i = 0; i < 5; ++i) {
        const double angle = 2 * kPi * i / 5;
        a.circle(x + 7 * std::cos(angle), y + 7 * std::sin(angle), 6);
    }
    // All five petals are painted as one path, so the ink follows every fill and no petal covers
    // its neighbour's outline. The centre then hides where they meet.
    a.paint(petal);
    a.circle(x, y, 4.5);
    a.paint(kGold);
}

// Here size is half the width of the cap, and every other measure is a fraction of it. With size
// 26 at x 34 the cap runs from 8 to 60. The stem is painted first so that the cap covers its top.
void mushroom(Art& a, double x, double y, double size) {
    a.rounded(x - size * 0.25, y, size * 0.5, size * 0.9, size * 0.2);
    a.paint(kCream);
    a.move(x - size, y + size * 0.1);
    a.curve(x - size, y - size * 0.9, x + size, y - size * 0.9, x + size, y + size * 0.1);
    a.close();
    a.paint(kFlagRed);
    for (const auto& [dx, dy] : {Point{-0.5, -0.2}, Point{0.1, -0.45}, Point{0.55, -0.1}}) {
        a.circle(x + dx * size, y + dy * size, size * 0.14);
        a.flat(rgb(0xFFFFFF));
    }
}

// Centred on (x, y) and 40 by 52 units large. The fHappy flag selects the skin colour, the height
// of the eyes and the bend of the mouth.
void face(Art& a, double x, double y, bool fHappy) {
    a.ellipse(x, y, 20, 26);
    a.paint(fHappy ? kGold : rgb(0xE8E4F0));
    for (const double dx : {-8.0, 8.0}) {
        a.ellipse(x + dx, y - 6, 4.5, fHappy ? 3 : 4.5);
        a.flat(kInk);
    }
    a.move(x - 10, y + 10);
    // Both mouths have their corners at y + 10. Control points below them, at y + 18, pull the
    // middle down into a smile; control points above, at y + 4, lift it into a frown.
    if (fHappy) a.curve(x - 4, y + 18, x + 4, y + 18, x + 10, y + 10);
    else a.curve(x - 4, y + 4, x + 4, y + 4, x + 10, y + 10);
    a.stroke(kInk, 3);
}

// Picture numbers of the new-game-plus milestones, in milestone order.
constexpr std::array kMilestonePictures = {2, 3, 5, 4, 6, 7, 8, 26, 27, 28, 29, 30, 31, 43, 46, 45, 44};

}  // namespace

// Milestones are tested before the switch, so a case added for a number in kMilestonePictures
// would not be reached. A new case must leave no unpainted path behind, since the next shape would
// take it in.
void drawArtifact(Art& a, int picture) {
    const auto milestone = std::find(kMilestonePictures.begin(), kMilestonePictures.end(), picture);
    if (milestone != kMilestonePictures.end()) {
        // The place in the list decides the medal, so reordering the entries changes medals.
        // Picture 5 is at index 2 and gets the first metal with three pips, while picture 4 at
        // index 3 gets four.
        medal(a, static_cast<int>(milestone - kMilestonePictures.begin()));
        return;
    }
    switch (picture) {
    case 9:  // Ancient Clockwork
        gear(a, 40, 58, 34, 26, 10);
        a.paint(rgb(0xB8862B));
        // The wheels' centres are about 46.9 units apart, and the large outer radius plus the
        // small inner one is 34 + 13 = 47, so the teeth appear to mesh. Moving or resizing one
        // wheel means adjusting the other.
        gear(a, 76, 28, 18, 13, 8);
        a.paint(rgb(0xD4A640));
        a.circle(40, 58, 16);
        a.paint(kCream);
        a.move(40, 58);
        a.line(40, 47);
        a.move(40, 58);
        a.line(49, 62);
        a.stroke(kInk, 2.5);
        break;
    case 10:  // Royal Crown
        a.poly({{14, 74}, {10, 30}, {30, 52}, {50, 22}, {70, 52}, {90, 30}, {86, 74}});
        a.paint(kGold);
        a.rect(14, 70, 72, 14);
        a.paint(shade(kGold, 0.9));
        for (const auto& [x, c] : {std::pair{32.0, kRuby}, std::pair{50.0, kSapphire}, std::pair{68.0, kEmerald}}) {
            a.circle(x, 77, 4.5);
            a.paint(c);
        }
        for (const double x : {10.0, 50.0, 90.0}) {
            // Each ball sits 2 units above its point of the crown: the middle point is at y 22 and
            // the outer ones at y 30.
            a.circle(x, x == 50 ? 20 : 28, 4);
            a.paint(kCream);
        }
        break;
    case 11:  // Theater Mask
        a.turn(-14, 36, 48);
        face(a, 36, 48, true);
        // The first turn has to end before the second begins, or the two would add up. The sad
        // mask is drawn last and overlaps the happy one.
        a.unturn();
        a.turn(14, 64, 56);
        face(a, 64, 56, false);
        a.unturn();
        break;
    case 12:  // Golden Compass
        a.circle(50, 52, 40);
        a.paint(kGold);
        a.circle(50, 52, 31);
        a.paint(kCream);
        for (int i = 0; i < 8; ++i) {
            const double angle = kPi * i / 4;
            a.move(50 + 26 * std::cos(angle), 52 + 26 * std::sin(angle));
            a.line(50 + 30 * std::cos(angle), 52 + 30 * std::sin(angle));
        }
        a.stroke(kInk, 2);
        a.poly({{50, 24}, {57, 52}, {43, 52}});
        a.paint(kFlagRed);
        a.poly({{50, 80}, {57, 52}, {43, 52}});
        a.paint(kSapphire);
        a.rounded(44, 4, 12, 10, 4);
        a.paint(kGold);
        break;
    case 13:  // Festive Mask
        for (int i = 0; i < 3; ++i) {
            // The three feathers lean by -30, -5 and 20 degrees about a point just below their
            // feet, which makes a fan. The mask is painted afterwards and covers the feet.
            a.turn(-30 + 25 * i, 72, 40);
            a.ellipse(72, 18, 6, 20);
            a.unturn();
            a.paint(std::array{rgb(0x8E44AD), kEmerald, kGold}[static_cast<std::size_t>(i)]);
        }
        a.move(8, 44);
        a.curve(20, 30, 40, 34, 50, 44);
        a.curve(60, 34, 80, 30, 92, 44);
        a.curve(88, 66, 62, 70, 50, 58);
        a.curve(38, 70, 12, 66, 8, 44);
        a.close();
        a.paint(rgb(0x8E44AD));
        for (const double x : {30.0, 70.0}) {
            a.ellipse(x, 50, 9, 5);
            a.flat(kInk);
        }
        break;
    case 14:  // Lucky Hat
        a.ellipse(50, 80, 42, 10);
        a.paint(rgb(0x2E8B3E));
        // Painted over the brim, the crown of the hat hides the brim's back half and leaves the
        // front half showing.
        a.poly({{26, 80}, {30, 18}, {70, 18}, {74, 80}});
        a.paint(rgb(0x2E8B3E));
        a.rect(28, 58, 44, 12);
        a.paint(kInk);
        a.rounded(42, 56, 16, 16, 2);
        a.paint(kGold);
        break;
    case 15:  // Love Rose
        a.move(50, 50);
        a.curve(46, 70, 56, 80, 50, 98);
        a.stroke(rgb(0x2E7D32), 5);
        a.move(50, 74);
        a.curve(64, 62, 78, 68, 80, 74);
        a.curve(70, 82, 58, 80, 50, 74);
        a.close();
        a.paint(kLeaf);
        a.circle(50, 34, 24);
        a.paint(kRuby);
        for (const double r : {15.0, 8.0}) {
            // These arcs are open, which circle() cannot draw, so they go straight to cairo.
            // Without a new sub-path, cairo would join the end of the first arc to the start of
            // the second with a line.
            cairo_new_sub_path(a.cr());
            cairo_arc(a.cr(), 50, 34, r, kPi * 0.2, kPi * 1.7);
        }
        a.stroke(shade(kRuby, 0.6), 2.5);
        break;
    case 16:  // Loaded Dice
        a.isoBox(8, 48, 36, 36, 14, kCream);
        a.isoBox(52, 38, 32, 32, 12, kFlagRed);
        // The pips lie on the front faces only, which isoBox places exactly at the given x, y,
        // width and height. The middle pip (26, 66) is the centre of the face from (8, 48) to (44,
        // 84).
        for (const auto& [x, y] : {Point{16, 56}, Point{26, 66}, Point{36, 76}}) {
            a.circle(x, y, 3.5);
            a.flat(kInk);
        }
        for (const auto& [x, y] : {Point{60, 46}, Point{76, 46}, Point{60, 62}, Point{76, 62}}) {
            a.circle(x, y, 3.5);
            a.flat(kCream);
        }
        break;
    case 17:  // Heart of the Sea
        a.move(50, 16);
        a.curve(50, 16, 62, 4, 76, 12);
        a.stroke(kGold, 3);
        a.move(50, 92);
        a.curve(20, 68, 6, 50, 14, 34);
        a.curve(22, 18, 44, 20, 50, 34);
        a.curve(56, 20, 78, 18, 86, 34);
        a.curve(94, 50, 80, 68, 50, 92);
        a.close();
        a.paint(kSapphire);
        a.move(50, 34);
        a.line(50, 92);
        a.move(26, 46);
        a.line(74, 46);
        a.stroke(shade(kSapphire, 1.6), 1.6, 0.8);
        a.shine(30, 34, 6);
        break;
    case 18:  // Lucky Horseshoe
        // One outline runs up the outside, over the arch and back along the inside, so the opening
        // stays unpainted. At the top the metal reaches from y 14 to y 29.5.
        a.move(20, 90);
        a.line(14, 44);
        a.curve(10, 4, 90, 4, 86, 44);
        a.line(80, 90);
        a.line(64, 90);
        a.line(68, 46);
        a.curve(70, 24, 30, 24, 32, 46);
        a.line(36, 90);
        a.close();
        a.paint(kGold);
        for (const auto& [x, y] : {Point{22, 66}, Point{20, 44}, Point{30, 24}, Point{78, 66}, Point{80, 44}, Point{70, 24}}) {
            a.circle(x, y, 2.5);
            a.flat(kInk);
        }
        break;
    case 19:  // Gem Lantern
        a.rect(28, 24, 44, 60);
        a.paint(rgb(0xFFF1B8));
        a.circle(50, 54, 22);
        a.flat(kGlow, 0.5);
        sideGem(a, rgb(0x40C8E0));
        // The bars follow the gem so that it appears behind them, and the roof and base then cover
        // the bars' ends.
        for (const double x : {28.0, 50.0, 72.0}) {
            a.move(x, 24);
            a.line(x, 84);
        }
        a.stroke(kInk, 3);
        a.poly({{22, 24}, {50, 6}, {78, 24}});
        a.paint(kIron);
        a.rect(22, 84, 56, 8);
        a.paint(kIron);
        break;
    case 20:  // Easter Egg
        a.move(50, 6);
        a.curve(80, 6, 88, 60, 84, 70);
        a.curve(78, 92, 22, 92, 16, 70);
        a.curve(12, 60, 20, 6, 50, 6);
        a.close();
        a.paint(rgb(0x7EC8E3));
        a.move(20, 44);
        // Even steps go up to y 36 and odd ones down to y 44, from x 24 to x 80 in steps of 8.
        for (int i = 0; i < 8; ++i) a.line(24 + 8 * i, i % 2 == 0 ? 36 : 44);
        a.stroke(rgb(0xF7D6E8), 5);
        a.move(16, 64);
        a.line(84, 64);
        a.stroke(kGold, 5);
        break;
    case 21:  // Support Coin
        a.circle(50, 50, 42);
        a.paint(rgb(0xE9EEF2));
        a.circle(50, 50, 33);
        a.stroke(kIron, 3);
        a.move(50, 72);
        a.curve(30, 58, 26, 44, 32, 36);
        a.curve(38, 28, 48, 30, 50, 40);
        a.curve(52, 30, 62, 28, 68, 36);
        a.curve(74, 44, 70, 58, 50, 72);
        a.close();
        a.paint(kRuby);
        break;
    case 22:  // Green Energy
        a.move(18, 86);
        a.curve(10, 40, 40, 10, 88, 12);
        a.curve(90, 60, 60, 88, 18, 86);
        a.close();
        a.paint(kLeaf);
        a.move(20, 84);
        a.curve(40, 60, 60, 36, 80, 20);
        a.stroke(shade(kLeaf, 0.6), 2.5);
        a.poly({{56, 30}, {40, 56}, {52, 56}, {44, 78}, {64, 48}, {52, 48}});
        a.paint(kGold);
        break;
    case 23:  // Auto Click
        a.poly({{30, 14}, {30, 80}, {46, 66}, {56, 90}, {66, 86}, {56, 62}, {78, 62}});
        a.paint(kCream);
        for (const double angle : {200.0, 240.0, 280.0}) {
            const double r = angle * kPi / 180;
            // The sine is added here, unlike in medal(), so angles between 180 and 360 degrees
            // point upwards: the rays fan out to the left of and above the arrow's tip at (30,
            // 14).
            a.move(30 + 10 * std::cos(r), 14 + 10 * std::sin(r));
            a.line(30 + 20 * std::cos(r), 14 + 20 * std::sin(r));
        }
        a.stroke(kGold, 4);
        break;
    case 24:  // Magic Mushrooms
        mushroom(a, 34, 56, 26);
        mushroom(a, 72, 66, 18);
        break;
    case 25:  // Crystal Skull
        a.move(50, 8);
        a.curve(80, 8, 88, 36, 82, 56);
        a.line(74, 64);
        a.line(72, 86);
        a.line(28, 86);
        a.line(26, 64);
        a.line(18, 56);
        a.curve(12, 36, 20, 8, 50, 8);
        a.close();
        a.paint(rgb(0xAEE4F5));
        for (const double x : {34.0, 66.0}) {
            a.ellipse(x, 46, 9, 10);
            a.flat(rgb(0x3A6F9A));
        }
        a.poly({{50, 56}, {44, 66}, {56, 66}});
        a.flat(rgb(0x3A6F9A));
        for (const double x : {38.0, 46.0, 54.0, 62.0}) {
            a.move(x, 74);
            a.line(x, 86);
        }
        a.stroke(rgb(0x3A6F9A), 2);
        a.shine(36, 22, 7);
        break;
    case 32: {  // Cornucopia: a woven horn of plenty, its fruit spilling from the wide mouth
        // The braces around this case are needed because a switch may not jump past an initialised
        // local into a later case of the same scope.
        const Colour wicker = rgb(0xC8943E);
        a.move(62, 18);
        a.curve(40, 24, 18, 44, 8, 84);
        a.curve(16, 70, 40, 66, 62, 70);
        a.close();
        a.paint(wicker);
        for (int i = 0; i < 3; ++i) {
            const double x = 24 + 13.0 * i;
            // The ribs grow with the horn: the first runs from y 40 to y 70, the third from y 30
            // to y 67.
            a.move(x - 4, 36 - 5.0 * i + 4);
            a.curve(x - 8, 52, x - 6, 62, x - 2, 70 - 1.5 * i);
            a.stroke(shade(wicker, 0.7), 2.5);
        }
        a.ellipse(62, 44, 10, 26);
        a.paint(shade(wicker, 0.8));
        a.ellipse(63, 44, 6, 21);
        a.paint(rgb(0x5A3A1A));
        for (const auto& [x, y, r, c] : {std::tuple{70.0, 30.0, 9.0, kRuby}, std::tuple{84.0, 40.0, 10.0, rgb(0xF39C12)},
                                         std::tuple{72.0, 56.0, 9.0, kLeaf}, std::tuple{88.0, 62.0, 8.0, kRuby}}) {
            a.circle(x, y, r);
            a.paint(c);
        }
        for (const auto& [x, y] : {Point{76, 74}, Point{82, 74}, Point{79, 80}, Point{85, 80}, Point{82, 86}}) {
            a.circle(x, y, 3.6);
            a.paint(rgb(0x8E44AD));
        }
        a.shine(66, 26, 3);
        break;
    }
    case 33:  // Gem Forge: a crystal ball
        a.poly({{28, 90}, {34, 74}, {66, 74}, {72, 90}});
        a.paint(kGold);
        a.circle(50, 44, 34);
        a.paint(rgb(0x9B6ADE));
        // The circle is built again because paint() used it up. This second pass lays a faint
        // white haze over the ball.
        a.circle(50, 44, 34);
        a.flat(rgb(0xFFFFFF), 0.1);
        star(a, 50, 46, 12, 4, 4);
        a.flat(rgb(0xFFFFFF), 0.9);
        a.shine(36, 28, 8);
        break;
    case 34: sideGem(a, rgb(0xE8F8FF)); break;  // Magnificent Diamond
    case 35:  // Enchanting Emerald
        a.poly({{26, 12}, {74, 12}, {88, 26}, {88, 74}, {74, 88}, {26, 88}, {12, 74}, {12, 26}});
        a.paint(kEmerald);
        a.rect(30, 30, 40, 40);
        // litFill leaves the path in place, as paint() also relies on, so the facet can be edged
        // in a darker green instead of ink.
        litFill(a.cr(), shade(kEmerald, 1.3));
        a.stroke(shade(kEmerald, 0.6), 2);
        a.shine(26, 24, 6);
        break;
    case 36:  // Jack O' Lantern
        a.rect(46, 6, 8, 16);
        a.paint(rgb(0x5D7A2A));
        // The three ellipses form one path, so the ink is drawn over the finished fill and the
        // arcs inside the body show as ribs. Painted one by one, each would hide part of the
        // others' outlines.
        for (const double x : {34.0, 66.0, 50.0}) {
            a.ellipse(x, 56, x == 50 ? 22 : 26, 36);
        }
        a.paint(rgb(0xF28C28));
        a.poly({{26, 44}, {40, 44}, {33, 32}});
        a.flat(kGlow);
        a.poly({{60, 44}, {74, 44}, {67, 32}});
        a.flat(kGlow);
        a.poly({{24, 62}, {34, 70}, {42, 64}, {50, 72}, {58, 64}, {66, 70}, {76, 62}, {66, 80}, {34, 80}});
        a.flat(kGlow);
        break;
    case 37:  // Magic Lamp
        // The smoke is drawn first so that the lamp and its lid cover the end where it starts.
        a.move(60, 40);
        a.curve(50, 26, 64, 14, 54, 4);
        a.stroke(rgb(0xB39DDB), 4, 0.8);
        a.move(10, 50);
        a.curve(24, 56, 30, 62, 34, 64);
        a.line(38, 74);
        a.curve(60, 84, 80, 76, 84, 62);
        a.curve(94, 62, 96, 44, 84, 48);
        a.curve(78, 44, 70, 42, 60, 44);
        a.curve(48, 40, 34, 52, 24, 50);
        a.close();
        a.paint(kGold);
        a.ellipse(60, 42, 10, 4);
        a.paint(shade(kGold, 1.1));
        a.poly({{40, 80}, {72, 80}, {78, 90}, {34, 90}});
        a.paint(shade(kGold, 0.85));
        break;
    case 38:  // Big Red Button
        a.isoBox(14, 64, 60, 22, 14, kIron);
        a.ellipse(50, 58, 24, 10);
        a.paint(shade(kFlagRed, 0.7));
        // The dome is as wide as the dark ellipse and closes along its middle, so the ellipse's
        // lower half stays visible as a collar.
        a.move(26, 58);
        a.curve(26, 26, 74, 26, 74, 58);
        a.close();
        a.paint(kFlagRed);
        a.shine(40, 40, 6);
        break;
    case 39:  // Resplendent Ruby
        a.move(50, 10);
        a.line(86, 50);
        a.line(50, 90);
        a.line(14, 50);
        a.close();
        a.paint(kRuby);
        a.poly({{50, 30}, {66, 50}, {50, 70}, {34, 50}});
        litFill(a.cr(), shade(kRuby, 1.3));
        a.stroke(shade(kRuby, 0.6), 2);
        a.shine(36, 36, 5);
        break;
    case 40:  // Splendid Sheep Sapphire
        a.ellipse(50, 54, 30, 38);
        a.paint(kSapphire);
        a.ellipse(50, 54, 16, 22);
        litFill(a.cr(), shade(kSapphire, 1.3));
        a.stroke(shade(kSapphire, 1.6), 2);
        // Circles of radius 5 only 6 units apart overlap into one strip of wool along the top of
        // the stone.
        for (int i = 0; i < 5; ++i) a.circle(38 + 6 * i, 14 + (i % 2) * 2, 5);
        a.paint(kCream);
        break;
    case 41:  // Champagne
        a.move(42, 92);
        a.line(42, 48);
        a.curve(42, 40, 46, 38, 46, 28);
        a.line(54, 28);
        a.curve(54, 38, 58, 40, 58, 48);
        a.line(58, 92);
        a.close();
        a.paint(rgb(0x2E6B3A));
        a.rect(45, 18, 10, 14);
        a.paint(kGold);
        a.rect(42, 60, 16, 14);
        a.paint(kCream);
        // The cork ends at y 12 and the foil begins at y 18, so the cork hangs clear of the bottle
        // as if just popped.
        a.rounded(44, 2, 12, 10, 3);
        a.paint(rgb(0xD9B77A));
        for (const auto& [x, y] : {Point{30, 10}, Point{70, 8}, Point{24, 26}, Point{76, 24}}) {
            a.circle(x, y, 3.5);
            a.paint(kCream);
        }
        break;
    case 42:  // Chinese Dragon
        a.move(10, 82);
        a.curve(30, 40, 50, 100, 70, 56);
        a.stroke(kInk, 18);
        // The same curve is stroked again because stroke() used up the first. Red 13 wide over ink
        // 18 wide leaves an outline of 2.5 units on either side.
        a.move(10, 82);
        a.curve(30, 40, 50, 100, 70, 56);
        a.stroke(kFlagRed, 13);
        for (const auto& [x, y] : {Point{24, 62}, Point{40, 72}, Point{56, 72}}) {
            a.poly({{x - 4, y - 4}, {x, y - 12}, {x + 4, y - 4}});
            a.paint(kGold);
        }
        a.ellipse(72, 42, 20, 16);
        a.paint(kFlagRed);
        a.poly({{62, 30}, {56, 10}, {70, 28}});
        a.paint(kGold);
        a.poly({{78, 28}, {86, 8}, {84, 30}});
        a.paint(kGold);
        a.circle(76, 38, 4);
        a.flat(kCream);
        a.circle(77, 38, 2);
        a.flat(kInk);
        a.move(88, 48);
        a.curve(96, 52, 94, 60, 100, 64);
        a.stroke(kGold, 2.5);
        break;
    case 47:  // Christmas Bells
        // Opposite turns swing the mouths apart, with the clappers near x 25 and x 75. The bow
        // follows and covers the tops.
        bell(a, 36, 26, 18);
        bell(a, 64, 26, -18);
        a.ellipse(40, 18, 12, 8);
        a.paint(kFlagRed);
        a.ellipse(60, 18, 12, 8);
        a.paint(kFlagRed);
        a.circle(50, 20, 6);
        a.paint(shade(kFlagRed, 0.8));
        break;
    case 48:  // Easter Bouquet
        // The stems share their lower end at (50, 80), which the wrapping painted last conceals.
        for (const auto& [x, y] : {Point{28, 30}, Point{50, 20}, Point{72, 30}}) {
            a.move(50, 80);
            a.line(x, y);
        }
        a.stroke(rgb(0x2E7D32), 4);
        flower(a, 28, 30, rgb(0xF7A8C8));
        flower(a, 50, 20, rgb(0xFFF176));
        flower(a, 72, 30, rgb(0xB39DDB));
        a.poly({{38, 70}, {62, 70}, {58, 94}, {42, 94}});
        a.paint(rgb(0x7EC8E3));
        break;
    case 49:  // Monster Mount: a trophy head on a plaque
        a.rounded(16, 20, 68, 72, 30);
        a.paint(kWood);
        a.poly({{30, 34}, {18, 6}, {38, 28}});
        a.paint(kCream);
        a.poly({{70, 34}, {82, 6}, {62, 28}});
        a.paint(kCream);
        a.ellipse(50, 54, 24, 26);
        a.paint(rgb(0x6FBF4A));
        for (const double x : {40.0, 60.0}) {
            a.circle(x, 48, 5);
            a.flat(kGlow);
        }
        a.poly({{38, 66}, {62, 66}, {58, 72}, {54, 68}, {50, 72}, {46, 68}, {42, 72}});
        a.flat(kInk);
        break;
    case 50: {  // Ship in a Bottle
        a.rounded(8, 34, 70, 40, 16);
        a.flat(rgb(0xBFE6F5), 0.6);
        drawMotif(a.cr(), Motif::Ship, 18, 30, 46);
        // The glass is filled before the ship and outlined after it, so the ship appears inside.
        // The shape is built twice because flat() used up the first.
        a.rounded(8, 34, 70, 40, 16);
        a.ink();
        a.rect(78, 46, 10, 16);
        a.paint(rgb(0xBFE6F5));
        a.rect(88, 47, 8, 14);
        a.paint(kWood);
        a.shine(22, 40, 5);
        break;
    }
    case 51:  // Swindler's Lockpick
        a.circle(30, 30, 16);
        a.stroke(kInk, 9);
        a.circle(30, 30, 16);
        a.stroke(kIron, 5);
        for (const auto& [x, y] : {Point{86, 60}, Point{66, 88}}) {
            a.move(40, 40);
            a.line(x, y);
            // The test on x tells the two picks apart and bends their tips towards each other:
            // (86, 60) hooks to (80, 68), and (66, 88) to (72, 82). The iron stroke below must
            // repeat the same points to stay centred on the ink.
            a.line(x + (x > 80 ? -6 : 6), y + (x > 80 ? 8 : -6));
            a.stroke(kInk, 7);
            a.move(40, 40);
            a.line(x, y);
            a.line(x + (x > 80 ? -6 : 6), y + (x > 80 ? 8 : -6));
            a.stroke(kIron, 3.5);
        }
        break;
    default:  // 0 and 1 are the shelf's boards and drawn as such; any other number stands as a gem
        sideGem(a, rgb(0xC8C8C8));
        break;
    }
}

}  // namespace assetgen
