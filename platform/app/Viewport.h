#pragma once
#include <algorithm>

#include "platform/display/Geometry.h"

namespace plat {

// How the logical stage sits on the pixels.
//
// fit: scaled uniformly to fit, centred, with bars on the spare sides.
// fitStretched: stretched, with its own factor per direction, onto a view of the given shape, and
// that view fitted uniformly into the pixels. A game that lays out in a fixed logical size and
// undoes the stretch with its own scale uses this; while the pixels keep the view's shape the
// stage fills them exactly, and after a resize the view keeps its shape instead of distorting.
struct Viewport {
    double scaleX = 1.0;
    double scaleY = 1.0;
    double offsetX = 0.0;
    double offsetY = 0.0;

    static Viewport fit(double stageWidth, double stageHeight, int pixelWidth, int pixelHeight) {
        return fitStretched(stageWidth, stageHeight, stageWidth, stageHeight, pixelWidth, pixelHeight);
    }

    static Viewport fitStretched(double stageWidth, double stageHeight, double viewWidth, double viewHeight,
                                 int pixelWidth, int pixelHeight) {
        Viewport v;
        if (stageWidth <= 0 || stageHeight <= 0 || viewWidth <= 0 || viewHeight <= 0 || pixelWidth <= 0 ||
            pixelHeight <= 0)
            return v;
        const double viewScale = std::min(pixelWidth / viewWidth, pixelHeight / viewHeight);
        v.scaleX = viewWidth * viewScale / stageWidth;
        v.scaleY = viewHeight * viewScale / stageHeight;
        v.offsetX = (pixelWidth - viewWidth * viewScale) / 2.0;
        v.offsetY = (pixelHeight - viewHeight * viewScale) / 2.0;
        return v;
    }

    Matrix stageToPixels() const { return {scaleX, 0, 0, scaleY, offsetX, offsetY}; }
    Point pixelsToStage(Point pixel) const { return {(pixel.x - offsetX) / scaleX, (pixel.y - offsetY) / scaleY}; }
};

}  // namespace plat
