#pragma once
#include <string>

#include "platform/display/Sprite.h"

class Workable;

// The current job's time-left box. Its countdown comes with the HUD's widgets; until then it is
// an empty box bound to its workable.
class SpriteTimeLeft : public plat::Sprite {
public:
    explicit SpriteTimeLeft(Workable* workable) : _workable(workable) {}
    Workable* workable() const { return _workable; }
    std::string typeName() const override { return "SpriteTimeLeft"; }

private:
    Workable* _workable;
};
