#pragma once

#include "tools/asset-gen/Cairo.h"
#include "tools/asset-gen/Colour.h"

#include <string>

namespace assetgen {

// What a picture looks like. `fill` is the main colour (a vertical gradient to `fillTo` when that is
// given), `outline` the stroke around it; the notes say where a shape reads a colour differently.
enum class Shape {
    RoundedBox,  // button skins, banners
    Panel,       // dialog and menu panels: a rounded box with a lighter inner frame for nine-slicing
    Tab,         // tab-bar labels: rounded on top, square at the bottom
    Circle,
    IconDisc,    // a disc with an inner ring and the label as its glyph (coins, resource icons)
    Gem,         // a cut gem with facet lines
    Ingot,       // a metal bar seen from the front
    Drop,        // a liquid drop
    Rock,        // a lump of stone or ore
    Building,    // a keep with a pitched roof, door and windows; the roof takes `fillTo`
    Ship,        // a hull with mast and sail; the sail takes `fillTo`
    Landscape,   // a whole scene: sky `fill` to `fillTo`, hills in `outline`, a castle on them
};

enum class LabelPlace { Centre, Top, Bottom };

// One picture: a small row of the generator's tables, drawn at every asset scale.
struct PictureRecipe {
    std::string path;  // below the scale's picture folder, without ".png" ("ui/Dialog", "icons/4_On")
    int width = 0;     // scale-1 pixels
    int height = 0;
    Shape shape = Shape::RoundedBox;
    Colour fill;
    Colour fillTo;     // gradient end; none means a flat fill
    Colour outline;
    std::string label;
    Colour ink;        // label colour; none picks black or white against `fill`
    LabelPlace place = LabelPlace::Centre;
    Colour backdrop;   // a rounded square behind the shape ("on" pictures of icons)
};

// The pixel size of a scale-1 length at an asset scale: the nearest whole pixel, at least one.
int pixelLength(int scale1Length, int scale);

// Throws AssetGenError naming the recipe when it cannot be drawn.
void validate(const PictureRecipe& recipe);

// Draws the recipe into `cr`, whose user space must be the recipe's scale-1 rectangle.
void drawPicture(cairo_t* cr, const PictureRecipe& recipe);

// The recipe at one asset scale, its pixel size pixelLength of its width and height.
Surface renderPicture(const PictureRecipe& recipe, int scale);

} // namespace assetgen
