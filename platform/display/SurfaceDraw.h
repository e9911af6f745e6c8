#pragma once
#include <vector>

#include "platform/display/Color.h"
#include "platform/display/Geometry.h"

struct SDL_Surface;

namespace plat {

// A filled disc with an opaque ring along its edge, drawn into an ARGB8888 surface; the ring is
// lineWidth thick, centred on the radius. Edge pixels get the share of their area covered, so the
// picture looks the same at every scale it is drawn for.
void drawCircle(SDL_Surface* surface, double cx, double cy, double radius, Color fill, Color line, double lineWidth);

// A filled rectangle with rounded corners and an opaque line along its edge, drawn into an
// ARGB8888 surface from (x, y); the line is lineWidth thick, inside the rectangle. Edge pixels get
// the share of their area covered.
void drawRoundedRect(SDL_Surface* surface, double x, double y, double width, double height, double radius, Color fill,
                     Color line, double lineWidth);

// Takes the rectangle out of an ARGB8888 surface, as the erase blend does: each pixel keeps its
// colour and loses the share of its alpha that the rectangle covers. Done on the CPU so windowed
// and headless renderers show the same picture.
void eraseRect(SDL_Surface* surface, double x, double y, double width, double height);

}  // namespace plat

namespace plat {

class DisplayObject;

// Where a colour stands in a gradient: 0 at the first pixel row, 255 at the last, as designers
// write gradient ratios.
struct GradientStop {
    double position;
    Color color;
};

// Fills the whole surface, opaque, with a top-to-bottom gradient: rows above the first stop take
// its colour, rows below the last take the last, rows between blend the two stops around them.
void fillVerticalGradient(SDL_Surface* surface, const std::vector<GradientStop>& stops);

// An opaque rectangle outline whose line of lineWidth is centred on the rectangle's edges, drawn
// over what is there; pixels the line only partly covers get that share.
void strokeRect(SDL_Surface* surface, double x, double y, double width, double height, double lineWidth, Color color);

// The closed polygon through the points filled opaque (even-odd rule, pixel centres inside) and
// then outlined by one-pixel lines through the points.
void fillPolygon(SDL_Surface* surface, const std::vector<Point>& points, Color fill, Color line);

// Opaque grey fractal noise: `octaves` layers of Perlin noise, each twice as fine and half as
// strong as the one before, the first with features of featureWidth x featureHeight pixels.
// Stitched: its left edge continues its right one and its top its bottom, up to whole features.
// The same seed gives the same picture; `offset` (in pixels) moves the picture over the noise, so
// that moving it a little each time lets the noise flow.
void fillPerlinNoise(SDL_Surface* surface, double featureWidth, double featureHeight, int octaves,
                     unsigned seed, bool stitch, Point offset = {});

// Every channel replaced by its mean over the size x size box around the pixel (cut at the edges).
void boxBlur(SDL_Surface* surface, int size);

// The erase blend done on the CPU: each pixel of `surface` loses the share of its alpha that the
// mask's pixel at (x - dx, y - dy) has; outside the mask nothing changes.
void eraseByMask(SDL_Surface* surface, const SDL_Surface* mask, int dx, int dy);

// A display object drawn into a new transparent ARGB8888 surface of the size given by the software
// renderer, `toSurface` mapping the object's own space into the surface's pixels (its own
// transform included). The software renderer is used wherever the game runs, so the picture is
// the same windowed and headless. Null when SDL cannot make the surface.
SDL_Surface* renderToSurface(DisplayObject& object, int pixelWidth, int pixelHeight, const Matrix& toSurface);

}  // namespace plat
