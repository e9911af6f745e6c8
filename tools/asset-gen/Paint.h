#pragma once

#include "tools/asset-gen/Cairo.h"
#include "tools/asset-gen/Colour.h"

namespace assetgen {

// The one look of the whole set: every outline is drawn in kInk, kLine scale-1 pixels wide (so at
// each asset scale one pixel weight), and every shape is lit from the top left.
inline constexpr Colour kInk = rgb(0x2B1B10);
inline constexpr double kLine = 6;

// The palette the pictures share.
inline constexpr Colour kWood = rgb(0xA0693A);
inline constexpr Colour kWoodDark = rgb(0x6B4423);
inline constexpr Colour kIron = rgb(0x7F8C96);
inline constexpr Colour kGold = rgb(0xF2C230);
inline constexpr Colour kStoneGrey = rgb(0xA9A39A);
inline constexpr Colour kLeaf = rgb(0x4E9A3A);
inline constexpr Colour kWater = rgb(0x3F8FD2);
inline constexpr Colour kFlagRed = rgb(0xC8392B);
inline constexpr Colour kSkin = rgb(0xF1C27D);
inline constexpr Colour kCream = rgb(0xF7F0E0);
inline constexpr Colour kGlow = rgb(0xFFD86B);

void setColour(cairo_t* cr, Colour c, double alpha = 1.0);

// How many device pixels a scale-1 pixel is on this context (1 until set), so that drawings in
// any user space can keep the one outline weight.
void setPixelsPerScale1(cairo_t* cr, double pixels);
// kLine in the current user space of `cr`.
double outlineHere(cairo_t* cr);

// Fills the current path (kept) with `c` lit from the top left of the path's extents.
void litFill(cairo_t* cr, Colour c);

// Strokes the current path in ink, `width` in the current user space; the path is cleared.
void inkStroke(cairo_t* cr, double width);

}  // namespace assetgen
