#pragma once
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace plat {
class Texture;
}

// A daily stone's picture: the majestic stone twice at one place, below under a yellow glow that
// grows with the level, above greyed out at level 1 and in full colour at level 7. The filtered
// pixels belong to the two images and go with them when the picture is disposed.
class DobDailyStone : public plat::Sprite {
public:
    explicit DobDailyStone(int level) : _level(level) {}

    // The picture of the level; empty until the stone picture has loaded, and a picture disposed
    // by then stays empty.
    static std::shared_ptr<DobDailyStone> create(int level);
    // The two layers over the stone picture.
    void setPicture(const plat::Texture& stone);
    std::string typeName() const override { return "DobDailyStone"; }

private:
    int _level;
};
