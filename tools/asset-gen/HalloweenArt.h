#pragma once

#include "tools/asset-gen/Art.h"

// The Halloween event's pictures, each drawn in a space 100 units across its picture (see
// Shape::Drawn); the variant picks one of a family (a candy, an icon, a trap frame).
namespace assetgen::halloween {

inline constexpr Colour kPumpkin = rgb(0xE8731C);
inline constexpr Colour kNight = rgb(0x2A1F47);
inline constexpr Colour kGhostGreen = rgb(0x7CFCA0);
inline constexpr Colour kBoneWhite = rgb(0xEDE6D6);
inline constexpr Colour kBlood = rgb(0xB3202A);
inline constexpr Colour kSlime = rgb(0x5FAF3C);
inline constexpr Colour kPurple = rgb(0x7B3FA0);

// The event interface's pictures ("fight", "armor", ...), square.
void drawArmor(Art& a, int);
void drawCircle(Art& a, int);
void drawRaygun(Art& a, int);
// The Mummies' gun meter's picture, 2.5 times as wide as high: a flame gun across its whole width.
void drawGunBurst(Art& a, int);
void drawFight(Art& a, int);
void drawMoon(Art& a, int);
void drawTarget(Art& a, int);
void drawHunter(Art& a, int);
void drawWitch(Art& a, int);
void drawImp(Art& a, int);
void drawAngel(Art& a, int);
void drawEgg(Art& a, int);
void drawStar(Art& a, int);
void drawParchment(Art& a, int);
void drawStake(Art& a, int);
void drawMeter(Art& a, int);
void drawArrowRight(Art& a, int);
void drawUfo(Art& a, int);
void drawHook(Art& a, int);
void drawCthulhuHead(Art& a, int);
void drawGargoyle(Art& a, int);
void drawEvilEye(Art& a, int);
void drawCandyButton(Art& a, int);
// A whole pie from above, its filling by the tier, 1 to 4 (HalloweenArtPie.cpp).
void drawPieTier(Art& a, int tier);
// The caveman with his club; variant 1 his head alone.
void drawCaveman(Art& a, int headOnly);
// The event's emblem, 100 x 40: a jack-o'-lantern under the moon on a ribbon, bats around it.
void drawLogo(Art& a, int);
// A frame of the ghost trap: open on the ghost's glow at 0, its doors shutting on the ghost until
// kTrapShut, then opening again, empty, by the last frame.
void drawTrap(Art& a, int frame);
inline constexpr int kTrapShut = 16;
inline constexpr int kTrapFrames = 24;

// The Krampus, Demon and T-Rex fights' pictures.
void drawCandyCane(Art& a, int);
// A child from the shoulders up; variant picks the hair, 2 the head alone.
void drawKid(Art& a, int variant);
void drawBasket(Art& a, int);
// A potion flask cracked `cracks` times of six.
void drawFlask(Art& a, int cracks);
inline constexpr int kFlaskStages = 7;
void drawAsteroid(Art& a, int variant);

// The seven candies, 100 x 133, by picture number.
void drawCandy(Art& a, int picture);
inline constexpr int kCandies = 7;
// A resource icon by its icon number.
void drawSpoil(Art& a, int icon);
inline constexpr int kSpoils = 20;

// The scenes, 100 x 160: 0 the graveyard, 1 the underworld; and the snowy wood of the winter
// fight, 0 by day and 1 at dusk, and the same plus kWinterLit with lanterns lit among the trees.
void drawHalloweenScene(Art& a, int variant);
void drawWinterScene(Art& a, int variant);
inline constexpr int kWinterLit = 2;
// The portal to the underworld: an arch of stone around a whirl of fire.
void drawPortal(Art& a, int);

}  // namespace assetgen::halloween
