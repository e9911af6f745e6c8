#pragma once

#include "tools/asset-gen/Tables.h"

namespace assetgen {

// The Halloween event's pictures on the asset server: its interface pictures and the ghost trap's
// frames, the Krampus, Demon and T-Rex fights' pictures, the candies, the spoils' icons, the
// fights' backgrounds and the portal.
void addHalloweenPictures(AssetTables& tables);

// The event's sound effects and its two tunes, under the names its sound table plays them by.
void addHalloweenSounds(std::vector<SoundRecipe>& sounds);

}  // namespace assetgen
