#pragma once
#include <cmath>
#include <concepts>
#include <limits>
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

    // value cut toward zero, held within T's range: casting a real that T cannot hold (a date or
    // count from a server, a save or a layout file) is undefined. Not-a-number gives ifNaN.
    template <std::integral T>
    static T toInteger(double value, T ifNaN = 0) {
        if (std::isnan(value)) return ifNaN;
        // T's lowest value and 2^digits, one above its largest, are both exact as doubles.
        constexpr double lowest = static_cast<double>(std::numeric_limits<T>::lowest());
        constexpr double above = static_cast<double>(std::numeric_limits<T>::max() / 2 + 1) * 2;
        if (value <= lowest) return std::numeric_limits<T>::lowest();
        if (value >= above) return std::numeric_limits<T>::max();
        return static_cast<T>(value);
    }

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
