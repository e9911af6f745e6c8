#pragma once
#include <string>

#include "platform/display/Sprite.h"

class Workable;

// The current job's worker chooser. Its rows come with the HUD's widgets; until then it is an
// empty box that follows the workable it is given.
class SpriteWorkerChooser : public plat::Sprite {
public:
    explicit SpriteWorkerChooser(Workable* workable) : _workable(workable) {}
    void setWorkable(Workable* workable) { _workable = workable; }
    Workable* workable() const { return _workable; }
    std::string typeName() const override { return "SpriteWorkerChooser"; }

private:
    Workable* _workable;
};
