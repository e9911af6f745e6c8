#pragma once
#include "assets/AssetBlock.h"

// The stones. Pictures 9, 10 and 11 are the time stones, whose gears and arms turn; 9 and 10
// share one list, so pausing either pauses both.
class AssetBlockStones : public AssetBlock {
public:
    AssetBlockStones();
};
