#pragma once
#include <optional>
#include <string>

// One animation a picture set asks for on a named part of a level's layout. The sprite builder
// turns it into the moving function; the set fixes only what moves and how. A random phase is
// drawn once, when the set is made, so that it carries on from one sprite of the set to the next.
struct AnimSubtextSpec {
    enum class Kind {
        Sine,         // bob: phase, range (scale-1 pixels), speed
        Flicker,      // alpha between low and 1: low, speed
        Rotate,       // spin: radians per frame
        RotatePoint,  // orbit about (cx, cy) in scale-1 pixels: radians per frame
    };
    Kind kind = Kind::Sine;
    std::string name;
    double phase = 0;
    double range = 60;
    double speed = 1;
    double low = 0.4;
    double turn = 5;
    double cx = 0, cy = 0;
    std::optional<std::string> idAnim;
};
