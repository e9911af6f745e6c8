/*
 * Carries one stake from drag to crossing: drag sets the aim and the pull, release turns the last
 * pull into the starting point and the drag's length into power, and advance then moves the point
 * frame by frame. Before release, and once stopped, advance returns nothing and changes nothing.
 * The side and point it keeps between frames let it find where the path met the line.
 */
#include "special/halloween/ClickModifierStakeFlight.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double rightAngle = std::numbers::pi / 2;

double angleOf(StakePoint from, StakePoint to) { return std::atan2(to.y - from.y, to.x - from.x); }
double distance(StakePoint a, StakePoint b) { return std::hypot(b.x - a.x, b.y - a.y); }
// The cross product of the direction at angle with the vector from a to b.
double cross(double angle, StakePoint a, StakePoint b) {
    return std::cos(angle) * (b.y - a.y) - std::sin(angle) * (b.x - a.x);
}

}  // namespace

ClickModifierStakeFlight::ClickModifierStakeFlight(StakePoint stand, StakePoint home)
    : _stand(stand), _home(home), _point(stand), _rotation(angleOf(home, stand) + rightAngle) {}

StakePoint ClickModifierStakeFlight::drag(StakePoint start, StakePoint touch, double unit) {
    const double d = distance(start, touch);
    if (d > dAim) _rotation = angleOf(start, touch) + rightAngle;
    // The exponent makes the pull lag behind the touch: a drag of 100 pulls about 25, and at unit
    // 1 the cap of 120 is reached near a drag of 934.
    const double pull = std::min(pullMax * unit, std::pow(d, pullExponent));
    const double outwards = angleOf(_home, _stand);
    _pull = {pull * std::cos(outwards), pull * std::sin(outwards)};
    return _pull;
}

void ClickModifierStakeFlight::release(StakePoint start, StakePoint touch) {
    // A drag of 45 gives 0.75; one under 30 still gives 0.5.
    _power = std::clamp(distance(start, touch) / dPowerFull, powerMin, powerMax);
    _point = {_stand.x + _pull.x, _stand.y + _pull.y};
    _fFlying = true;
}

std::optional<StakePoint> ClickModifierStakeFlight::advance(double dt, StakePoint centre, double speedFactor) {
    if (!_fFlying || _fStopped) return std::nullopt;
    const double theta = angleOf(centre, _stand) + rightAngle;
    const bool fSide = cross(theta, centre, _point) >= 0;
    std::optional<StakePoint> crossing;
    if (_fSidePrevious && *_fSidePrevious != fSide) {
        const double dx = _point.x - _pointPrevious.x, dy = _point.y - _pointPrevious.y;
        // How fast the path nears the line; 0 when they run side by side.
        const double slope = std::cos(theta) * dy - std::sin(theta) * dx;
        if (slope != 0) {
            // The share of the last step at which the path met the line: a previous cross of -6
            // with a slope of 8 gives 0.75.
            const double t = -cross(theta, centre, _pointPrevious) / slope;
            crossing = StakePoint{_pointPrevious.x + t * dx, _pointPrevious.y + t * dy};
            _point = *crossing;
        }
    }
    _fSidePrevious = fSide;
    _pointPrevious = _point;
    const double heading = _rotation + rightAngle;
    const double step = dt * speedFactor * speedPerFactor * _power;
    // Moving after the test means a crossing is found one frame after the step that made it.
    _point = {_point.x + step * std::cos(heading), _point.y + step * std::sin(heading)};
    if (crossing) _fStopped = true;
    return crossing;
}
