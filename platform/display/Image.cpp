#include "platform/display/Image.h"

#include "platform/display/Painter.h"

namespace plat {

Image::Image(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {
    if (texture_ && texture_->pivot()) setPivot(texture_->pivot()->x, texture_->pivot()->y);
}

Rect Image::localBounds() const {
    if (!texture_) return {};
    return {0, 0, texture_->width(), texture_->height()};
}

void Image::render(Painter& painter, const Matrix& toTarget, double parentAlpha) {
    if (texture_) painter.drawTexture(toTarget, *texture_, color_, parentAlpha);
}

void Image::dispose() {
    texture_.reset();
    DisplayObject::dispose();
}

}  // namespace plat
