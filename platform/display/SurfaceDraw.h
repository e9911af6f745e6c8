#pragma once
#include "platform/display/Color.h"

struct SDL_Surface;

namespace plat {

// A filled disc with an opaque ring along its edge, drawn into an ARGB8888 surface; the ring is
// lineWidth thick, centred on the radius. Edge pixels get the share of their area covered, so the
// picture looks the same at every scale it is drawn for.
void drawCircle(SDL_Surface* surface, double cx, double cy, double radius, Color fill, Color line, double lineWidth);

// Takes the rectangle out of an ARGB8888 surface, as the erase blend does: each pixel keeps its
// colour and loses the share of its alpha that the rectangle covers. Done on the CPU so windowed
// and headless renderers show the same picture.
void eraseRect(SDL_Surface* surface, double x, double y, double width, double height);

}  // namespace plat
