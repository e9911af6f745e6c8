#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/display/Sprite.h"

namespace plat {
class Image;
}

// A picture breaking into columns x rows pieces that fly outward, slowing each frame, while the
// whole fades out over secondExist seconds; then it takes itself away and calls back. The caller
// puts it where the picture stood.
class ImageExplode : public plat::Sprite {
public:
    static std::shared_ptr<ImageExplode> create(const plat::Image& image, int columns, int rows, double secondExist = 1.5,
                                                std::function<void()> functionDestroy = {});

    // Per frame, in stage units.
    struct Velocity {
        double dx = 0, dy = 0;
    };
    std::vector<Velocity> velocities() const;
    std::string typeName() const override { return "ImageExplode"; }

    class Piece;

private:
    ImageExplode() = default;
    void end();

    std::vector<std::shared_ptr<Piece>> _rgpiece;
    std::function<void()> _functionDestroy;
};
