#pragma once

#include "tools/asset-gen/FigureRig.h"

#include <functional>
#include <vector>

namespace assetgen::figures {

// Colours and shapes the events' figures share; the figures themselves, by event.

inline constexpr Colour kBone = rgb(0xEDE6D6);
inline constexpr Colour kShadowInk = rgb(0x1A1010);
inline constexpr Colour kRed = rgb(0xC0392B);
inline constexpr Colour kEyeYellow = rgb(0xF5D60A);
inline constexpr Colour kWhite = rgb(0xFFFFFF);

using Draw = std::function<void(Art&)>;

// A round eye looking a little down and right.
void eye(Art& a, double x, double y, double r, Colour iris);
// An eye glowing in the dark, with a halo.
void glowEye(Art& a, double x, double y, double rx, double ry, Colour c);
// A row of pointed teeth along y from x0 to x1, pointing down (or up).
void teeth(Art& a, double x0, double x1, double y, int count, double length, bool fDown = true);
// A limb hanging from the top middle of its w x h box: a rounded sleeve in `sleeve` down to
// `sleeveShare` of its length, then the bare part and a hand or foot in `skin`.
Draw limb(int w, int h, Colour sleeve, Colour skin, double sleeveShare, bool fClaws = false);

// Halloween's monsters, in the order of the monster table, then the special bosses.
std::vector<FigureRecipe> halloweenFigures();
// Easter's hare.
FigureRecipe easterHare();

}  // namespace assetgen::figures
