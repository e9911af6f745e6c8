#pragma once
#include <SDL.h>

#include <vector>

#include "platform/display/Geometry.h"

namespace plat {

// Cuts a triangle down to `bounds`, carrying texture coordinates and colours along the cut edges,
// so what remains draws exactly as that part of the whole did. SDL's software renderer overflows
// or stalls on corners far outside its target, which is why nothing oversized is handed to it.
//
// `out` receives the remaining convex polygon, corners in order: none when nothing of the triangle
// lies inside, or when a corner is not a finite point.
void clipTriangle(const SDL_Vertex (&corners)[3], const Rect& bounds, std::vector<SDL_Vertex>& out);

}  // namespace plat
