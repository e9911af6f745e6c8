#pragma once
#include "view/DragStone.h"
#include "view/support/StageWorld.h"
#include "platform/input/TouchProcessor.h"
#include "view/dialog/SpriteSelector.h"

// A finger's tap on the middle of a choice tile, once the dialog holding it has grown in.
inline void tapTile(StageWorld& world, const SpriteSelector& tile) {
    world.advance(1);
    const plat::Point middle = middleOf(tile);
    world.engine->touches().began(1, middle, 0);
    world.engine->touches().ended(1, middle, 0.1);
}
