#pragma once

#include "tools/asset-gen/Cairo.h"
#include "tools/asset-gen/PictureRecipe.h"

#include <string>
#include <vector>

namespace assetgen {

// An atlas: several pictures in one PNG per asset scale plus one description. The description lives
// in the application's "xml/<folder>/" and the pictures in each scale's "assets<s>/<folder>/".
// The recipes' paths are the region names.
struct AtlasRecipe {
    std::string folder;  // "ui"
    std::string name;    // "menu": menu.png and menu.xml
    std::vector<PictureRecipe> regions;
};

struct AtlasRegion {
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Regions are in scale-1 pixels: the one description serves every asset scale, and the game cuts a
// region at scale s by dividing x, y, width and height by s. Every region starts on a multiple of the
// largest scale number, so that cut starts on a whole pixel at every scale, and regions keep a gap of
// that many scale-1 pixels, so no scale's rounding lets one picture bleed into its neighbour.
struct AtlasLayout {
    int width = 0;
    int height = 0;
    std::vector<AtlasRegion> regions;  // in the order of the recipe
};

inline constexpr int kAtlasAlign = 16;
inline constexpr int kAtlasMaxWidth = 2048;

// Shelf packing, tallest pictures first; throws on duplicate names or a picture wider than the atlas.
AtlasLayout packAtlas(const AtlasRecipe& recipe);

// The description: <TextureAtlas imagePath="menu.png"><SubTexture name x y width height/>...
std::string atlasXml(const AtlasRecipe& recipe, const AtlasLayout& layout);

// The atlas picture at one scale: each region's picture drawn exactly as it is drawn alone.
Surface renderAtlas(const AtlasRecipe& recipe, const AtlasLayout& layout, int scale);

} // namespace assetgen
