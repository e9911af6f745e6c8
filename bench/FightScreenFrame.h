#pragma once
// The fight screen the in-process fight benchmarks draw on a headless stage of 540 x 960: its
// background and the monster's figure as plain pictures, for a modifier's view to be added over.
#include <SDL.h>

#include <memory>

#include "platform/display/Geometry.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"

namespace fightframe {

constexpr int kWidth = 540, kHeight = 960;
constexpr double kSecondsFrame = 1.0 / 60;

// A picture of one colour.
inline std::shared_ptr<plat::Texture> filled(int width, int height, Uint32 argb) {
    auto source = plat::TextureSource::blank(width, height);
    SDL_FillRect(source->surface(), nullptr, argb);
    source->pixelsChanged();
    return plat::Texture::fromSource(source);
}

// The screen on the stage: the background, then the figure of the size given at (x, y).
inline std::shared_ptr<plat::Sprite> fightScreen(plat::Stage& stage, Uint32 argbBackground, plat::Rect figure,
                                                Uint32 argbFigure) {
    auto screen = std::make_shared<plat::Sprite>();
    screen->addChild(std::make_shared<plat::Image>(filled(kWidth, kHeight, argbBackground)));
    auto image = std::make_shared<plat::Image>(filled(static_cast<int>(figure.width), static_cast<int>(figure.height), argbFigure));
    image->setPosition(figure.x, figure.y);
    screen->addChild(image);
    stage.addChild(screen);
    return screen;
}

}  // namespace fightframe
