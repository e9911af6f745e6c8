/*
 * Draws one shared texture and answers for its size and solid area. A null texture is a valid
 * state, the one dispose() leaves behind: bounds are empty, nothing is drawn and nothing is
 * covered.
 */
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

const DisplayObject* Image::opaqueCover(const Matrix& toTarget, double alpha, const Rect& area) const {
    if (!texture_ || !texture_->opaque()) return nullptr;
    const Rect& region = texture_->region();
    Rect local{0, 0, region.width, region.height};
    // Only the region holds pixels, so a frame shifts the rectangle tested: with a frame x of -5
    // it starts at local x 5.
    if (texture_->frame()) {
        local.x = -texture_->frame()->x;
        local.y = -texture_->frame()->y;
    }
    return Painter::fillsSolid(toTarget, local, alpha, area) ? this : nullptr;
}

void Image::dispose() {
    texture_.reset();
    DisplayObject::dispose();
}

}  // namespace plat
