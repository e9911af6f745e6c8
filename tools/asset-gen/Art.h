#pragma once

#include "tools/asset-gen/Paint.h"

#include <initializer_list>
#include <numbers>
#include <utility>

namespace assetgen {

inline constexpr double kPi = std::numbers::pi;

using Point = std::pair<double, double>;

// A drawing space of 100 units across `size` of the user space, from (x, y). Outlines keep the set's
// one weight whatever the box's size.
class Art {
public:
    Art(cairo_t* cr, double x, double y, double size) : _cr(cr) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, size / 100, size / 100);
        cairo_new_path(cr);
        _line = outlineHere(cr);
    }
    ~Art() { cairo_restore(_cr); }
    Art(const Art&) = delete;
    Art& operator=(const Art&) = delete;

    cairo_t* cr() const { return _cr; }

    void poly(std::initializer_list<Point> points) {
        bool fFirst = true;
        for (const auto& [px, py] : points) {
            if (fFirst) cairo_move_to(_cr, px, py);
            else cairo_line_to(_cr, px, py);
            fFirst = false;
        }
        cairo_close_path(_cr);
    }
    void rect(double x, double y, double w, double h) { cairo_rectangle(_cr, x, y, w, h); }
    void rounded(double x, double y, double w, double h, double r) {
        cairo_new_sub_path(_cr);
        cairo_arc(_cr, x + w - r, y + r, r, -kPi / 2, 0);
        cairo_arc(_cr, x + w - r, y + h - r, r, 0, kPi / 2);
        cairo_arc(_cr, x + r, y + h - r, r, kPi / 2, kPi);
        cairo_arc(_cr, x + r, y + r, r, kPi, 3 * kPi / 2);
        cairo_close_path(_cr);
    }
    void circle(double x, double y, double r) {
        cairo_new_sub_path(_cr);
        cairo_arc(_cr, x, y, r, 0, 2 * kPi);
    }
    void ellipse(double x, double y, double rx, double ry) {
        cairo_save(_cr);
        cairo_translate(_cr, x, y);
        cairo_scale(_cr, rx, ry);
        cairo_new_sub_path(_cr);
        cairo_arc(_cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(_cr);
    }
    void move(double x, double y) { cairo_move_to(_cr, x, y); }
    void line(double x, double y) { cairo_line_to(_cr, x, y); }
    void curve(double x1, double y1, double x2, double y2, double x3, double y3) {
        cairo_curve_to(_cr, x1, y1, x2, y2, x3, y3);
    }
    void close() { cairo_close_path(_cr); }

    // Paths built between turn and unturn are turned by `degrees` about (cx, cy); the light stays.
    void turn(double degrees, double cx, double cy) {
        cairo_save(_cr);
        cairo_translate(_cr, cx, cy);
        cairo_rotate(_cr, degrees * kPi / 180);
        cairo_translate(_cr, -cx, -cy);
    }
    void unturn() { cairo_restore(_cr); }

    // Lit fill and ink outline; the path is used up.
    void paint(Colour c) {
        litFill(_cr, c);
        inkStroke(_cr, _line);
    }
    // A flat fill without outline, for faces of one box and for shading.
    void flat(Colour c, double alpha = 1) {
        setColour(_cr, c, alpha);
        cairo_fill(_cr);
    }
    void flatInked(Colour c) {
        setColour(_cr, c);
        cairo_fill_preserve(_cr);
        inkStroke(_cr, _line);
    }
    // A line of `width` units in colour `c`.
    void stroke(Colour c, double width, double alpha = 1) {
        setColour(_cr, c, alpha);
        cairo_set_line_width(_cr, width);
        cairo_set_line_cap(_cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(_cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(_cr);
    }
    void ink() { inkStroke(_cr, _line); }
    double lineWidth() const { return _line; }

    // A box seen from the front and a little above, lit from the top left: top lightest, front in
    // the colour, right side darkest.
    void isoBox(double x, double y, double w, double h, double d, Colour c) {
        const double up = d * 0.6;
        poly({{x, y}, {x + d, y - up}, {x + w + d, y - up}, {x + w, y}});
        flatInked(shade(c, 1.3));
        poly({{x + w, y}, {x + w + d, y - up}, {x + w + d, y + h - up}, {x + w, y + h}});
        flatInked(shade(c, 0.72));
        rect(x, y, w, h);
        paint(c);
    }
    // A shine mark on the lit side.
    void shine(double x, double y, double r) {
        ellipse(x, y, r, r * 0.6);
        flat(rgb(0xFFFFFF), 0.55);
    }

private:
    cairo_t* _cr;
    double _line = 0;
};

// A star of `points` points and a toothed wheel, as paths.

void star(Art& a, double cx, double cy, double outer, double inner, int points);
void gear(Art& a, double cx, double cy, double outer, double inner, int teeth);

}  // namespace assetgen
