/*
 * Holds the shared brushwork: solid colour, top-left lighting, ink strokes and the outline width.
 * The device size of a scale-1 pixel travels with the cairo context as user data, set by
 * setPixelsPerScale1 and read back by outlineHere.
 */
#include "tools/asset-gen/Paint.h"

#include <cmath>

namespace assetgen {

namespace {

const cairo_user_data_key_t kPixelsKey{};

}  // namespace

void setPixelsPerScale1(cairo_t* cr, double pixels) {
    // The context owns the number; cairo runs the deleter when it is replaced or the context is
    // destroyed.
    cairo_set_user_data(cr, &kPixelsKey, new double(pixels), [](void* data) { delete static_cast<double*>(data); });
}

double outlineHere(cairo_t* cr) {
    const auto* pixels = static_cast<const double*>(cairo_get_user_data(cr, &kPixelsKey));
    double dx = 1, dy = 0;
    cairo_user_to_device_distance(cr, &dx, &dy);
    // With 0.5 pixels per scale-1 pixel and a user unit 2 pixels long, the width is 6 * 0.5 / 2 =
    // 1.5.
    return kLine * (pixels ? *pixels : 1.0) / std::hypot(dx, dy);
}

void setColour(cairo_t* cr, Colour c, double alpha) {
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha * c.a / 255.0);
}

void litFill(cairo_t* cr, Colour c) {
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_pattern_t* light = cairo_pattern_create_linear(x0, y0, x1, y1);
    const auto stop = [light](double at, Colour k) {
        cairo_pattern_add_color_stop_rgba(light, at, k.r / 255.0, k.g / 255.0, k.b / 255.0, k.a / 255.0);
    };
    stop(0, shade(c, 1.3));
    stop(0.5, c);
    stop(1, shade(c, 0.72));
    cairo_set_source(cr, light);
    // The context holds its own reference, so ours can go.
    cairo_pattern_destroy(light);
    cairo_fill_preserve(cr);
}

void inkStroke(cairo_t* cr, double width) {
    setColour(cr, kInk);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

}  // namespace assetgen
