// The Vampire's slingshot game: the heart it aims at and the stake it flings.
#include "tools/asset-gen/HalloweenArt.h"

namespace assetgen::halloween {

namespace {

constexpr Colour kGrip = rgb(0x7A4A26);

// A heart as a path, its dip at (cx, cy - size / 2) and its point at (cx, cy + size / 2).
void heart(Art& a, double cx, double cy, double size) {
    const double h = size / 2;
    a.move(cx, cy + h);
    a.curve(cx - size * 1.1, cy - h * 0.1, cx - size * 0.45, cy - size * 0.95, cx, cy - h * 0.45);
    a.curve(cx + size * 0.45, cy - size * 0.95, cx + size * 1.1, cy - h * 0.1, cx, cy + h);
    a.close();
}

}  // namespace

// A pale disc with the red heart in its middle; the fight tints one grey as the ring round the
// other, which covers its heart.
void drawCircle(Art& a, int) {
    a.circle(50, 50, 47);
    a.paint(rgb(0xF4E4E0));
    a.circle(50, 50, 38);
    a.stroke(rgb(0xD9B8B2), 3);
    heart(a, 50, 52, 34);
    a.paint(kBlood);
    a.shine(40, 42, 5);
}

// An upright wooden stake, its sharpened point at the bottom centre, the grip wrapped in leather.
void drawStake(Art& a, int) {
    a.poly({{43, 4}, {57, 4}, {57, 70}, {43, 70}});
    a.paint(kWood);
    a.poly({{43, 70}, {57, 70}, {50, 99}});
    a.paint(shade(kWood, 1.2));
    a.rect(41, 12, 18, 12);
    a.paint(kGrip);
    for (const double y : {34.0, 48.0, 62.0}) {
        a.move(46, y);
        a.line(54, y + 3);
    }
    a.stroke(kWoodDark, 1.5);
}

}  // namespace assetgen::halloween
