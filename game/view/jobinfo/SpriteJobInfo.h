#pragma once
#include <string>

#include "platform/display/Sprite.h"

class Workable;

// The base of the job panels laid over a scene, bound to the job's workable (none for the home
// screen), with the height it may use. A panel builds its content when made and follows its
// model only while it is shown.
class SpriteJobInfo : public plat::Sprite {
public:
    SpriteJobInfo(Workable* workable, double dyBottom) : _workable(workable), _dyBottom(dyBottom) {}
    Workable* workable() const { return _workable; }
    double dyBottom() const { return _dyBottom; }
    std::string typeName() const override { return "SpriteJobInfo"; }

private:
    Workable* _workable;
    double _dyBottom;
};
