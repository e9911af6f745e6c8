#pragma once
#include <memory>

namespace plat {
class DisplayObjectContainer;
class Image;
}  // namespace plat

// The one bobbing arrow of the event tutorials: a new one replaces the one shown, and each is gone
// at the latest 10 s after it became current.
class TutSpecialArrow {
public:
    static constexpr double secondsShown = 10;

    // Horizontal bobbing when `rotation` is exactly a quarter turn either way, else vertical.
    static void addArrow(plat::DisplayObjectContainer& parent, double x, double y, double rotation = 0);
    static const std::shared_ptr<plat::Image>& imageArrow();
    // Makes the arrow current and schedules its removal.
    static void setImageArrow(std::shared_ptr<plat::Image> image);
};
