#pragma once
#include <vector>

#include "tools/asset-gen/AtlasPacker.h"

namespace assetgen {

// The Ghost's trap as frames of one atlas, "Trap_00" on: open, snapping shut before frame 16,
// which shows it shut, and open again by the last.
void addGhostTrapAtlas(std::vector<AtlasRecipe>& atlases);

}  // namespace assetgen
