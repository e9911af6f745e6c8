#pragma once
#include <algorithm>

#include "platform/display/Geometry.h"

namespace plat {

// How the logical stage sits on the pixels: scaled uniformly to fit, centred, with bars on the
// spare sides.
struct Viewport {
    double scale = 1.0;
    double offsetX = 0.0;
    double offsetY = 0.0;

    static Viewport fit(double stageWidth, double stageHeight, int pixelWidth, int pixelHeight) {
        Viewport v;
        if (stageWidth <= 0 || stageHeight <= 0 || pixelWidth <= 0 || pixelHeight <= 0) return v;
        v.scale = std::min(pixelWidth / stageWidth, pixelHeight / stageHeight);
        v.offsetX = (pixelWidth - stageWidth * v.scale) / 2.0;
        v.offsetY = (pixelHeight - stageHeight * v.scale) / 2.0;
        return v;
    }
    Matrix stageToPixels() const { return {scale, 0, 0, scale, offsetX, offsetY}; }
    Point pixelsToStage(Point pixel) const { return {(pixel.x - offsetX) / scale, (pixel.y - offsetY) / scale}; }
};

}  // namespace plat
