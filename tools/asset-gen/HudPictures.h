#pragma once
#include <vector>

#include "tools/asset-gen/AtlasPacker.h"
#include "tools/asset-gen/PictureRecipe.h"

namespace assetgen {

// The HUD's own pictures in the "ui" folder, fetched by the download pass before the HUD shows.
void addHudPictures(std::vector<PictureRecipe>& rows);
// The top bar's two atlases: its bars, box and button, and the level digits "0" to "9".
void addTopBarAtlases(std::vector<AtlasRecipe>& atlases);

}  // namespace assetgen
