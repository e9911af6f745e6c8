/*
 * Easing curves that map progress t from 0 to 1 onto a value that starts at 0 and ends at 1, with
 * byName choosing one by its text name. Several curves are built from others by halving or
 * mirroring them.
 */
#include "platform/display/Transitions.h"

#include <cmath>
#include <map>
#include <numbers>

namespace plat::transitions {

double linear(double t) { return t; }
double easeIn(double t) { return t * t * t; }
double easeOut(double t) {
    double u = t - 1.0;
    return u * u * u + 1.0;
}
// Each half runs a full curve at double speed and half height: t = 0.25 gives 0.5 * easeIn(0.5) =
// 0.0625.
double easeInOut(double t) { return t < 0.5 ? 0.5 * easeIn(t * 2.0) : 0.5 * easeOut(t * 2.0 - 1.0) + 0.5; }
double easeOutIn(double t) { return t < 0.5 ? 0.5 * easeOut(t * 2.0) : 0.5 * easeIn(t * 2.0 - 1.0) + 0.5; }
double easeInBack(double t) {
    constexpr double s = 1.70158;
    // Goes below 0 before rising, about -0.088 at t = 0.5, so callers must accept values outside 0
    // to 1.
    return t * t * ((s + 1.0) * t - s);
}
double easeOutBack(double t) {
    constexpr double s = 1.70158;
    double u = t - 1.0;
    return u * u * ((s + 1.0) * u + s) + 1.0;
}
double easeOutElastic(double t) {
    // The formula would end near 1.0005, so the ends are returned exactly.
    if (t == 0.0 || t == 1.0) return t;
    constexpr double p = 0.3, s = p / 4.0;
    return std::pow(2.0, -10.0 * t) * std::sin((t - s) * (2.0 * std::numbers::pi) / p) + 1.0;
}
double easeOutBounce(double t) {
    constexpr double s = 7.5625, p = 2.75;
    if (t < 1.0 / p) return s * t * t;
    if (t < 2.0 / p) {
        // Centres the next parabola on its lowest point, here 0.75; neighbouring pieces meet at 1.
        t -= 1.5 / p;
        return s * t * t + 0.75;
    }
    if (t < 2.5 / p) {
        t -= 2.25 / p;
        return s * t * t + 0.9375;
    }
    t -= 2.625 / p;
    return s * t * t + 0.984375;
}
double easeInBounce(double t) { return 1.0 - easeOutBounce(1.0 - t); }

Transition byName(const std::string& name) {
    static const std::map<std::string, double (*)(double)> table{
        {"linear", linear},           {"easeIn", easeIn},           {"easeOut", easeOut},
        {"easeInOut", easeInOut},     {"easeOutIn", easeOutIn},     {"easeInBack", easeInBack},
        {"easeOutBack", easeOutBack}, {"easeOutElastic", easeOutElastic}, {"easeInBounce", easeInBounce},
        {"easeOutBounce", easeOutBounce}};
    auto it = table.find(name);
    // An unknown name falls back to linear without an error.
    return it == table.end() ? Transition(linear) : Transition(it->second);
}

}  // namespace plat::transitions
