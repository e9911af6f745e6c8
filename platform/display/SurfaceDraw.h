#pragma once
#include "platform/display/Color.h"

struct SDL_Surface;

namespace plat {

// A filled disc with an opaque ring along its edge, drawn into an ARGB8888 surface; the ring is
// lineWidth thick, centred on the radius. Edge pixels get the share of their area covered, so the
// picture looks the same at every scale it is drawn for.
void drawCircle(SDL_Surface* surface, double cx, double cy, double radius, Color fill, Color line, double lineWidth);

}  // namespace plat
