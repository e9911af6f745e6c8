#pragma once
#include "platform/display/Color.h"
#include "platform/display/DisplayObject.h"

namespace plat {

// A filled rectangle from (0, 0) to (width, height) of its own space. With alpha 0 it draws nothing
// but still takes touches, which makes it the usual blocking layer or widened touch area.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, Color color = colors::kWhite)
        : quadWidth_(width), quadHeight_(height), color_(color) {}

    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    // The unscaled size, which width()/height() multiply by the scale.
    void setQuadSize(double width, double height) { quadWidth_ = width; quadHeight_ = height; }

    Rect localBounds() const override { return {0, 0, quadWidth_, quadHeight_}; }
    void render(Painter& painter, const Matrix& toTarget, double parentAlpha) override;
    const DisplayObject* opaqueCover(const Matrix& toTarget, double alpha, const Rect& area) const override;
    std::string typeName() const override { return "Quad"; }

private:
    double quadWidth_;
    double quadHeight_;
    Color color_;
};

}  // namespace plat
