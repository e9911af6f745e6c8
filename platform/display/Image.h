#pragma once
#include <memory>

#include "platform/display/Color.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace plat {

// A texture drawn as a quad. Its size is the texture's size times the scale, so swapping the
// texture resizes the image. `color` multiplies every pixel (0x000000 gives a silhouette).
// The image shares the texture; the pixels are freed when the last holder lets go.
class Image : public DisplayObject {
public:
    // Takes the texture's own pivot when it has one. A null texture draws nothing.
    explicit Image(std::shared_ptr<Texture> texture);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

    Rect localBounds() const override;
    void render(Painter& painter, const Matrix& toTarget, double parentAlpha) override;
    const DisplayObject* opaqueCover(const Matrix& toTarget, double alpha, const Rect& area) const override;
    void dispose() override;
    std::string typeName() const override { return "Image"; }

private:
    std::shared_ptr<Texture> texture_;
    Color color_ = colors::kWhite;
};

}  // namespace plat
