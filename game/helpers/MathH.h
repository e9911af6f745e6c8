#pragma once
#include <utility>
#include <vector>

#include "platform/core/RandomSource.h"

struct PointD {
    double x = 0;
    double y = 0;
    bool operator==(const PointD&) const = default;
};

class MathH {
public:
    static double logx(double val, double base = 10);
    // Where the line through a and b meets the line through c and d; parallel lines meet at the
    // point with both coordinates the largest double.
    static PointD lineLineIntersection(PointD a, PointD b, PointD c, PointD d);
    static double binomialCoefficient(double top, double bot);
    // n cut to a whole number; 1 below 1.
    static double factorial(double n);

    // Order that need not be reproducible (the ad providers): the platform's source, never the
    // shared seeded stream, so it cannot disturb a seeded offer.
    template <typename T>
    static void shuffleArray(std::vector<T>& items) {
        for (std::size_t i = items.size(); i-- > 0;) {
            std::size_t j = static_cast<std::size_t>(plat::RandomSource::next() % (i + 1));
            using std::swap;
            swap(items[i], items[j]);
        }
    }
};
