#pragma once
#include <memory>

#include "platform/display/Geometry.h"
#include "platform/display/Sprite.h"

namespace plat {
class Texture;
}

// A picture stretched to a size with its corners kept whole: the grid is the centre rectangle in
// the picture's own units; the edges stretch along one direction, the centre along both.
std::shared_ptr<plat::Sprite> makeNineSlice(const std::shared_ptr<plat::Texture>& texture, plat::Rect grid,
                                            double width, double height);
