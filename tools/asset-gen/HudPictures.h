#pragma once
#include <vector>

#include "tools/asset-gen/PictureRecipe.h"

namespace assetgen {

// The HUD's own pictures in the "ui" folder, fetched by the download pass before the HUD shows.
void addHudPictures(std::vector<PictureRecipe>& rows);

}  // namespace assetgen
