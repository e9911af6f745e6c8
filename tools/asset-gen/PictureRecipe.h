#pragma once

#include "tools/asset-gen/Cairo.h"
#include "tools/asset-gen/Colour.h"
#include "tools/asset-gen/Motifs.h"

#include <string>

namespace assetgen {

// What a picture looks like. `fill` is the main colour (a vertical gradient to `fillTo` when that is
// given), `outline` the stroke around it; the notes say where a shape reads a colour differently.
enum class Shape {
    RoundedBox,  // button skins, banners, bars; the motif, when given, at its right end
    Panel,       // dialog and menu panels: a rounded box with a lighter inner frame for nine-slicing
    Tab,         // tab-bar labels: rounded on top, square at the bottom
    Circle,
    Gem,         // a cut gem with facet lines
    Building,    // a building of the form `style` (Roof), walls `fill`, roof `fillTo`, the motif on its
                 // sign. Each level is wider and a storey taller, level 1 adds a fence, 2 a tower,
                 // 3 flags; lit: windows glow and a chimney smokes
    Ship,        // a hull with masts and sails; the sails take `fillTo`. Each level adds a mast;
                 // lit: under way, full sails over a wake
    Landscape,   // a whole scene: sky `fill` to `fillTo`, hills in `outline`, a castle on them
    Chest,       // a banded chest, richer with each `style` (its kind); lit: open, with gold inside
    Padlock,     // a padlock
    City,        // houses around a tower, more of them with each level
    Map,         // a parchment map with a dotted route and a cross; `style` kBlueprint: a house's plan
    Mine,        // a mine of the form `style` (MineKind) showing its ore in `fillTo`; lit: lanterns burn
    Tree,        // a tree with a crown of leaves in `fill` on a trunk in `fillTo`
    Bag,         // a tied sack of gems
    Person,      // a figure from the waist up; `fillTo` is the hair
    Cross,       // a close cross on a disc
    Gear,        // a toothed wheel
    Speaker,     // a loudspeaker; lit: sounding, with waves; else struck through
    Arrow,       // a pointer arrow pointing down
    ArrowUp,     // a pointer arrow pointing up: the game turns it to point any other way
    Anvil,       // a forge's anvil with a hammer above it
    Tick,        // a check mark
    Icon,        // the recipe's motif, alone, in the middle of the picture; `level` is its variant
    Badge,       // a round badge in `fill` with the recipe's motif on it
    Logo,        // a ribbon banner in `fill` to `fillTo`, trimmed in `outline`, the label as its title
    Sheep,       // a woolly sheep on its legs; lit: shorn
    SheepFromAbove,  // the herding game's sheep seen from above, its head to the right: fleece `fill`
    Counters,    // the top bar's workers-and-coins box: a panel, a worker by its upper line, a coin by its lower
    Drawn,       // the recipe's own `draw`, in a space 100 units across the picture's width; `level` its variant
};

// The forms of buildings.
enum Roof { kPitched, kCastle, kDome, kSpire, kFactory, kTemple };

// The forms of mines.
enum MineKind { kShaft, kQuarry };

// The kinds of maps.
enum MapKind { kTreasureMap, kBlueprint };

enum class LabelPlace { Centre, Top, Bottom };

class Art;
// A picture that is its own drawing (Shape::Drawn); `variant` is the recipe's level.
using DrawArt = void (*)(Art& a, int variant);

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
    int style = 0;     // the kind's form: a building's Roof, a chest's kind, a MineKind, a MapKind
    bool fLit = false; // the "on" state: working, sailing, open
    Motif motif = Motif::None;  // what an Icon or a Badge shows
    bool fShipped = false;      // ships with the application, at scale 1 only: what needs no network
    DrawArt draw = nullptr;     // what a Drawn picture shows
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
