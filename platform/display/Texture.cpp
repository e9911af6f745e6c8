/*
 * Makes textures as views on shared pixels: a whole picture, or a clipped part that holds the same
 * source and scale as its parent. Whether a view is solid is worked out on request and remembered
 * per version of the pixels.
 */
#include "platform/display/Texture.h"

#include <algorithm>
#include <cmath>

namespace plat {

Result<std::shared_ptr<Texture>> Texture::fromPngFile(const std::string& path, double scale) {
    auto source = TextureSource::fromPngFile(path);
    if (!source) return Error{source.error()};
    return fromSource(std::move(*source), scale);
}

std::shared_ptr<Texture> Texture::fromSource(std::shared_ptr<TextureSource> source, double scale) {
    // Written as a negation so that NaN is caught as well as zero and negative scales, before the
    // divisions below.
    if (!(scale > 0.0)) scale = 1.0;
    Rect whole{0, 0, source->pixelWidth() / scale, source->pixelHeight() / scale};
    return std::shared_ptr<Texture>(new Texture(std::move(source), scale, whole, std::nullopt));
}

std::shared_ptr<Texture> Texture::subTexture(const std::shared_ptr<Texture>& parent, Rect region,
                                             std::optional<Rect> frame) {
    const Rect& outer = parent->region_;
    // Clipping never gives a negative size. In a parent 100 wide at x 0, a region at 80 with width
    // 50 becomes 20 wide, and one at 120 becomes 0 wide.
    double left = std::clamp(outer.x + region.x, outer.left(), outer.right());
    double top = std::clamp(outer.y + region.y, outer.top(), outer.bottom());
    double right = std::clamp(outer.x + region.x + region.width, left, outer.right());
    double bottom = std::clamp(outer.y + region.y + region.height, top, outer.bottom());
    return std::shared_ptr<Texture>(
        new Texture(parent->source_, parent->scale_, Rect{left, top, right - left, bottom - top}, frame));
}

bool Texture::opaque() const {
    if (opaqueVersion_ != source_->version()) {
        const Rect px = pixelRegion();
        // Rounded outward to whole pixels, so partly covered ones at the edges are checked too:
        // 1.5 to 3.2 covers pixels 1 to 3.
        opaque_ = source_->opaqueWithin(static_cast<int>(std::floor(px.x)), static_cast<int>(std::floor(px.y)),
                                        static_cast<int>(std::ceil(px.x + px.width) - std::floor(px.x)),
                                        static_cast<int>(std::ceil(px.y + px.height) - std::floor(px.y)));
        opaqueVersion_ = source_->version();
    }
    return opaque_;
}

}  // namespace plat
