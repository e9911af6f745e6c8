#pragma once
#include <optional>

// A point in the fight's touch area: the stakes, their stands and the heart's centre.
struct StakePoint {
    double x = 0;
    double y = 0;
    bool operator==(const StakePoint&) const = default;
};

// One stake of the Vampire's slingshot, from its stand to where it crosses the heart's line. The
// stake stands pointing at the heart's home; a drag away from its start aims it the opposite way
// and pulls it back, and its release sets the power. In flight, once a frame, the crossing line
// runs through the heart's centre at right angles to the direction from there to the stand, and
// the frame in which the stake's point changes sides is the crossing. Rotations are in radians;
// at rotation 0 the stake flies straight down (its flight direction is its rotation plus a right
// angle). All lengths are in the touch area's units but the stake's speed, given in stage units
// per second; the fight's touch area is unscaled, so they agree.
class ClickModifierStakeFlight {
public:
    // A drag shorter than this leaves the aim as it was.
    static constexpr double dAim = 10;
    // How far the picture may be pulled back, in layout units.
    static constexpr double pullMax = 120;
    static constexpr double pullExponent = 0.7;
    // The drag's length at which the throw has its full power, and the powers' bounds.
    static constexpr double dPowerFull = 60;
    static constexpr double powerMin = 0.5;
    static constexpr double powerMax = 1;
    // Stage units a second for each point of the modifier's speed factor at full power.
    static constexpr double speedPerFactor = 20;

    // Standing at stand, aimed at home.
    ClickModifierStakeFlight(StakePoint stand, StakePoint home);

    StakePoint stand() const { return _stand; }
    StakePoint point() const { return _point; }
    double rotation() const { return _rotation; }
    double power() const { return _power; }
    bool fFlying() const { return _fFlying; }
    bool fStopped() const { return _fStopped; }

    // A move of the drag that started at start and is now at touch (stage units): how far the
    // picture is pulled back from the stand, outwards from home, scaled by unit (layout units to
    // the touch area's, 1 / the asset scale). A drag over dAim also aims the stake.
    StakePoint drag(StakePoint start, StakePoint touch, double unit);
    // The touch ends there: the power follows from the drag's length, and the stake flies from
    // where its last pull left it.
    void release(StakePoint start, StakePoint touch);

    // One frame of flight (dt in seconds, speedFactor the modifier's): where the point crossed
    // the heart's line through centre this frame, if it did. The point moves that frame still
    // and no more after a crossing; a path parallel to the line never crosses.
    std::optional<StakePoint> advance(double dt, StakePoint centre, double speedFactor);

private:
    StakePoint _stand;
    StakePoint _home;
    StakePoint _point;
    StakePoint _pull;
    double _rotation = 0;
    double _power = powerMin;
    bool _fFlying = false;
    bool _fStopped = false;
    // The side of the line the point lay on in the previous frame, and where it was: none before
    // the first frame of flight.
    std::optional<bool> _fSidePrevious;
    StakePoint _pointPrevious;
};
