#pragma once

#include "tools/asset-gen/PictureRecipe.h"

namespace assetgen {

// The larger pictures of the scenes, each in the recipe's scale-1 rectangle (see Shape).
void drawBuilding(cairo_t* cr, const PictureRecipe& recipe);
void drawTree(cairo_t* cr, const PictureRecipe& recipe);
void drawSheep(cairo_t* cr, const PictureRecipe& recipe);
void drawSheepFromAbove(cairo_t* cr, const PictureRecipe& recipe);
void drawMine(cairo_t* cr, const PictureRecipe& recipe);
void drawChest(cairo_t* cr, const PictureRecipe& recipe);

}  // namespace assetgen
