#pragma once
#include <algorithm>
#include <cmath>

namespace plat {

struct Point {
    double x = 0.0;
    double y = 0.0;
};

struct Rect {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point center() const { return {x + width / 2.0, y + height / 2.0}; }
    bool isEmpty() const { return width <= 0.0 || height <= 0.0; }
    // Edges are inclusive on the left and top and exclusive on the right and bottom, so two
    // rectangles that touch never both claim the same point.
    bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    // The smallest rectangle holding both; a zero-sized rectangle still counts as a point.
    Rect united(const Rect& other) const {
        double l = std::min(left(), other.left());
        double t = std::min(top(), other.top());
        double r = std::max(right(), other.right());
        double b = std::max(bottom(), other.bottom());
        return {l, t, r - l, b - t};
    }
};

// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
// (A * B) applies B first, then A, as in mathematics.
struct Matrix {
    double a = 1.0, b = 0.0, c = 0.0, d = 1.0, tx = 0.0, ty = 0.0;

    static Matrix identity() { return {}; }
    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Matrix rotation(double radians) {
        double cs = std::cos(radians), sn = std::sin(radians);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // Skew angles in radians: skewX tilts the vertical axis, skewY the horizontal one.
    static Matrix skewing(double skewX, double skewY) {
        return {std::cos(skewY), std::sin(skewY), -std::sin(skewX), std::cos(skewX), 0, 0};
    }

    Matrix operator*(const Matrix& m) const {
        return {a * m.a + c * m.b,       b * m.a + d * m.b,       a * m.c + c * m.d,
                b * m.c + d * m.d,       a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    double determinant() const { return a * d - b * c; }
    bool isInvertible() const { return determinant() != 0.0; }
    // A collapsed transform (scale 0) has no inverse: the zero matrix comes back, never infinities.
    // Check isInvertible() where the difference matters.
    Matrix inverted() const {
        double det = determinant();
        if (det == 0.0) return {0, 0, 0, 0, 0, 0};
        double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // The axis-aligned rectangle around the transformed corners of r.
    Rect apply(const Rect& r) const {
        Point p[4] = {apply(Point{r.left(), r.top()}), apply(Point{r.right(), r.top()}),
                      apply(Point{r.left(), r.bottom()}), apply(Point{r.right(), r.bottom()})};
        double l = p[0].x, t = p[0].y, rt = p[0].x, bt = p[0].y;
        for (const Point& q : p) {
            l = std::min(l, q.x);
            t = std::min(t, q.y);
            rt = std::max(rt, q.x);
            bt = std::max(bt, q.y);
        }
        return {l, t, rt - l, bt - t};
    }
};

}  // namespace plat
