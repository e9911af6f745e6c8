#pragma once
#include <memory>

#include "platform/display/DisplayObjectContainer.h"

namespace plat {

class Quad;

// The thumb along a list's right edge that shows which part of the content is in view. It only
// shows; it takes no touches.
class ScrollBar : public DisplayObjectContainer {
public:
    static constexpr double kThickness = 6;
    static constexpr double kMinimumThumb = 24;

    ScrollBar();
    // The thumb's length is the viewed share of the track, its place follows position / maximum.
    void show(double viewHeight, double contentHeight, double position);
    const Quad& thumb() const { return *thumb_; }
    std::string typeName() const override { return "ScrollBar"; }

private:
    std::shared_ptr<Quad> thumb_;
};

}  // namespace plat
