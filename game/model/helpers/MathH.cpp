/*
 * Stateless numeric helpers: a logarithm by change of base, a line crossing found by determinants,
 * and a factorial on which the binomial coefficient is built.
 */
#include "helpers/MathH.h"

#include <cmath>
#include <cstdint>
#include <limits>

double MathH::logx(double val, double base) { return std::log(val) / std::log(base); }

PointD MathH::lineLineIntersection(PointD a, PointD b, PointD c, PointD d) {
    // Each line becomes a*x + b*y = c, solved by Cramer's rule: (0,0)-(2,2) and (0,2)-(2,0) give
    // det -8 and the point (1,1).
    double a1 = b.y - a.y;
    double b1 = a.x - b.x;
    double c1 = a1 * a.x + b1 * a.y;
    double a2 = d.y - c.y;
    double b2 = c.x - d.x;
    double c2 = a2 * c.x + b2 * c.y;
    double det = a1 * b2 - a2 * b1;
    if (det == 0) {
        constexpr double far = std::numeric_limits<double>::max();
        return {far, far};
    }
    return {(b2 * c1 - b1 * c2) / det, (a1 * c2 - a2 * c1) / det};
}

double MathH::binomialCoefficient(double top, double bot) {
    return factorial(top) / (factorial(bot) * factorial(top - bot));
}

double MathH::factorial(double n) {
    double whole = std::isfinite(n) ? std::trunc(n) : 0;
    // Cut to a 32-bit count as the callers' counts are; above 170 the product is infinite anyway.
    if (whole > 171) whole = 171;
    // Starting from 1 makes 0, negatives, NaN and infinities all give 1.
    double product = 1;
    for (auto i = static_cast<std::int32_t>(whole); i > 1; --i) product *= i;
    return product;
}
