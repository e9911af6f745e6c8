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
    Building,    // a house with a pitched roof, door and windows; the roof takes `fillTo`. Each level
                 // adds a storey, level 2 a side tower, level 3 a flag; lit: a chimney smokes
    Ship,        // a hull with masts and sails; the sails take `fillTo`. Each level adds a mast;
                 // lit: under way, full sails over a wake
    Landscape,   // a whole scene: sky `fill` to `fillTo`, hills in `outline`, a castle on them
    Chest,       // a banded chest; lit: open, with gold inside
    Padlock,     // a padlock
    City,        // houses around a tower, more of them with each level
    Map,         // a parchment map with a dotted route and a cross
    Mine,        // a pit mouth in a hillside with a cart; lit: a lantern burns
    Tree,        // a tree on a short trunk; `fillTo` is the trunk
    Bag,         // a tied sack of gems
    Person,      // a figure from the waist up; `fillTo` is the hair
    Banner,      // a flag on a pole
    Cross,       // a close cross on a disc
    Gear,        // a toothed wheel
    Speaker,     // a loudspeaker; lit: sounding, with waves; else struck through
    Arrow,       // a pointer arrow pointing down
    ArrowUp,     // a pointer arrow pointing up: the game turns it to point any other way
    Anvil,       // a forge's anvil with a hammer above it
    Tick,        // a check mark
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
    int level = 0;     // how grown a building, ship or city is
    bool fLit = false; // the "on" state: working, sailing, open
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
