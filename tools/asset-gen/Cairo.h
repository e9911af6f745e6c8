#pragma once

#include <cairo.h>

#include <memory>
#include <string>
#include <string_view>

namespace assetgen {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

// A transparent ARGB picture of the given pixel size; throws when cairo cannot make it.
Surface makeSurface(int width, int height);
Context makeContext(cairo_surface_t* surface);

std::string encodePng(cairo_surface_t* surface);

// The face of a TTF file from the system's free fonts (DejaVu, Liberation), loaded directly through
// FreeType so that no font configuration of the machine changes what we draw. Faces are kept for
// the whole run.
cairo_font_face_t* fontFace(std::string_view fileName);

// Options every text of the generator is drawn with: no hinting, so glyph outlines scale exactly
// with the asset scale and two runs rasterise alike.
void applyTextOptions(cairo_t* cr);

} // namespace assetgen
