#pragma once

#include "tools/asset-gen/AtlasPacker.h"
#include "tools/asset-gen/BitmapFont.h"
#include "tools/asset-gen/PictureRecipe.h"
#include "tools/asset-gen/Wav.h"

#include <array>
#include <vector>

namespace assetgen {

// Every picture exists at each asset scale the game can ask for: "assets" + scale number
// (nothing for 1).
inline constexpr std::array kAssetScales = {1, 2, 4, 8, 16};

// A level layout the game ships with extras in it; path below "xml/" without ".xml".
struct LayoutRecipe {
    std::string path;
    std::string xml;
};

// Everything the generator draws. A new picture set is a few rows here.
struct AssetTables {
    std::vector<LayoutRecipe> layouts;
    std::vector<PictureRecipe> pictures;
    std::vector<AtlasRecipe> atlases;
    std::vector<BitmapFontRecipe> bitmapFonts;
    std::vector<SoundRecipe> sounds;
};

const AssetTables& defaultTables();

} // namespace assetgen
