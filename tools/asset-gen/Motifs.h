#pragma once

#include "tools/asset-gen/Cairo.h"
#include "tools/asset-gen/Colour.h"

namespace assetgen {

// The objects the icons show, each drawn from shapes (never from letters) in the set's ink and light.
enum class Motif {
    None,
    // What each menu of the bottom bar is, and the HUD's other round buttons.
    HammerSaw, Ship, Pickaxe, Chest, CityGate, Worker, Inbox, Cart, House, BackArrow,
    // The town's people: three figures side by side, the middle one in front.
    People,
    // The resources.
    WorkGear, Brick, ClothRoll, CoalLump, Coin, GoldBars, IronIngot, MarbleBlock, OilDrop, StoneBlock, Log, WoolBall,
    Star, Paper,
    // A cut stone: `variant` picks the cut, `tint` the colour.
    CutStone,
    // Worker kinds from the waist up; `variant` is the rank (0 to 2), shown as chevrons.
    Builder, Refiner, Sailor, Miner,
    // An artifact; `variant` is its picture number.
    Artifact,
};

// Draws the motif into the square (x, y, size) of the current user space; `tint` colours the motifs
// that come in several colours (the cut stones; none keeps the motif's own colours).
void drawMotif(cairo_t* cr, Motif motif, double x, double y, double size, Colour tint = kNone, int variant = 0);

// The number of cuts CutStone knows; variants wrap around.
inline constexpr int kStoneCuts = 14;

}  // namespace assetgen
