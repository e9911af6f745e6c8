#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Result.h"
#include "platform/display/Geometry.h"
#include "platform/display/TextureSource.h"

namespace plat {

// A rectangle of a picture, measured in logical units: a picture of P pixels loaded at scale s is
// P / s units wide. Sub-textures share their parent's pixels.
//
// A frame (optional) places the region inside a larger logical rectangle, as atlases do for pictures
// whose transparent border was trimmed: `frame` is relative to the region, so frame.x is usually <= 0,
// and the texture then measures frame.width x frame.height.
class Texture {
public:
    static Result<std::shared_ptr<Texture>> fromPngFile(const std::string& path, double scale = 1.0);
    static std::shared_ptr<Texture> fromSource(std::shared_ptr<TextureSource> source, double scale = 1.0);
    // `region` in the parent's logical units, relative to the parent's region; clipped to it.
    static std::shared_ptr<Texture> subTexture(const std::shared_ptr<Texture>& parent, Rect region,
                                               std::optional<Rect> frame = std::nullopt);

    double width() const { return frame_ ? frame_->width : region_.width; }
    double height() const { return frame_ ? frame_->height : region_.height; }
    double scale() const { return scale_; }
    // In logical units of the whole picture.
    const Rect& region() const { return region_; }
    const std::optional<Rect>& frame() const { return frame_; }
    // Where an image of this texture is pivoted by default (atlases may carry one).
    const std::optional<Point>& pivot() const { return pivot_; }
    void setPivot(std::optional<Point> pivot) { pivot_ = pivot; }

    // The region in pixels of the source picture.
    Rect pixelRegion() const { return {region_.x * scale_, region_.y * scale_, region_.width * scale_, region_.height * scale_}; }
    TextureSource& source() const { return *source_; }
    // Every pixel of the region is solid, so it can be drawn without blending; looked at again
    // only when the pixels change.
    bool opaque() const;
    const std::shared_ptr<TextureSource>& sharedSource() const { return source_; }

private:
    Texture(std::shared_ptr<TextureSource> source, double scale, Rect region, std::optional<Rect> frame)
        : source_(std::move(source)), scale_(scale), region_(region), frame_(frame) {}

    std::shared_ptr<TextureSource> source_;
    double scale_;
    Rect region_;
    std::optional<Rect> frame_;
    std::optional<Point> pivot_;
    mutable std::optional<unsigned> opaqueVersion_;
    mutable bool opaque_ = false;
};

}  // namespace plat
