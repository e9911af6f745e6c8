#include "tools/asset-gen/HalloweenArt.h"
#include "tools/asset-gen/Paint.h"

namespace assetgen::halloween {

namespace {
constexpr Colour kGunMetal = rgb(0xB8C2CC);
}  // namespace

// The Mummies' flame gun, side on and pointing right, from edge to edge of a picture 2.5 times as
// wide as high (100 x 40 units): every tenth of its width, the piece the player collects, holds
// part of it. Stock, grip and trigger at the left, the fuel canister under the body, the long
// barrel with its cooling rings and the flared nozzle with a pilot flame at the right.
void drawGunBurst(Art& a, int) {
    // Stock.
    a.poly({{1, 14}, {20, 12}, {22, 24}, {4, 30}, {1, 27}});
    a.paint(rgb(0x7A4A22));
    // Grip and trigger guard.
    a.poly({{24, 22}, {32, 22}, {30, 37}, {22, 37}});
    a.paint(rgb(0x5B3A1E));
    a.ellipse(35, 26, 4, 4);
    a.stroke(kGunMetal, 1.5);
    // Body.
    a.rounded(18, 9, 40, 15, 4);
    a.paint(kGunMetal);
    // Fuel canister, strapped under the body.
    a.rounded(36, 21, 22, 13, 6);
    a.paint(kFlagRed);
    for (const double x : {42.0, 52.0}) {
        a.rect(x, 21, 2, 13);
        a.paint(rgb(0x3A3A3A));
    }
    a.shine(41, 25, 2.5);
    // Barrel with its rings.
    a.rect(56, 12, 32, 8);
    a.paint(shade(kGunMetal, 0.8));
    for (const double x : {62.0, 70.0, 78.0}) {
        a.rect(x, 10.5, 2.5, 11);
        a.paint(kGold);
    }
    // Nozzle and its pilot flame.
    a.poly({{87, 11}, {95, 7}, {95, 25}, {87, 21}});
    a.paint(shade(kGunMetal, 0.6));
    a.poly({{95, 12}, {99, 16}, {95, 20}});
    a.flat(kPumpkin, 0.95);
    a.shine(30, 13, 3);
}

}  // namespace assetgen::halloween
