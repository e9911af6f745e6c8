#pragma once

#include "tools/asset-gen/OutputTree.h"
#include "tools/asset-gen/Tables.h"

namespace assetgen {

// Layouts that bring full sprites to life: the ships' rings, wake, flags and effects, the farm's
// turning sails and chimney smoke, and the ships' flag pictures.
void addLivingLayouts(AssetTables& tables);

// The seven scene backgrounds ("backgrounds/0.png" to "6.png": building, city, mine, sheep, tree,
// treasure, ship) and the shared atlases "clouds" (Cloud1 to Cloud4) and "waves/waves" (wave +
// the band's percentage of the free height), descriptions in scale-1 pixels under "xml/backgrounds/".
void writeBackgroundFiles(OutputTree& app, OutputTree& served);

} // namespace assetgen
