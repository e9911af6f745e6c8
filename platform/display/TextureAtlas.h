#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"
#include "platform/display/Texture.h"

namespace plat {

// Named regions of one picture, read from the XML description
//   <TextureAtlas imagePath="a.png">
//     <SubTexture name="n" x="" y="" width="" height="" [frameX frameY frameWidth frameHeight]
//                 [pivotX pivotY]/>
//   </TextureAtlas>
//
// `unitsPerPixel` says how many description units make one pixel of the picture. Descriptions
// written for the largest pictures serve every scale: a picture drawn at a quarter of the size is
// read with unitsPerPixel 4, so a region at x = 400 starts at pixel 100.
class TextureAtlas {
public:
    static Result<std::shared_ptr<TextureAtlas>> fromXml(std::string_view xml, std::shared_ptr<Texture> texture,
                                                         double unitsPerPixel = 1.0);
    static Result<std::shared_ptr<TextureAtlas>> fromXmlFile(const std::string& xmlPath, std::shared_ptr<Texture> texture,
                                                             double unitsPerPixel = 1.0);
    // The skeletal figures' atlas text, one page and its regions in pixels of the page:
    //   0.png
    //   size: 256, 128
    //   head
    //     rotate: false
    //     xy: 2, 2
    //     size: 100, 120
    //     orig: 104, 124      (optional: the untrimmed size)
    //     offset: 2, 2        (optional: where the trimmed picture sits in it, from the bottom left)
    // A description with a second page, a turned region, a region outside the page, a name given
    // twice or more than 1024 regions is refused, naming the line.
    static Result<std::shared_ptr<TextureAtlas>> fromText(std::string_view text, std::shared_ptr<Texture> page);
    // Loads the description and the picture its imagePath names (relative to the description's folder).
    static Result<std::shared_ptr<TextureAtlas>> load(const std::string& xmlPath, double textureScale = 1.0,
                                                      double unitsPerPixel = 1.0);

    explicit TextureAtlas(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {}

    // nullptr when there is no such region.
    std::shared_ptr<Texture> getTexture(const std::string& name) const;
    // Every region whose name starts with `prefix`, ordered by name without regard to case.
    std::vector<std::shared_ptr<Texture>> getTextures(const std::string& prefix = "") const;
    std::vector<std::string> getNames(const std::string& prefix = "") const;
    bool hasRegion(const std::string& name) const { return regions_.count(name) != 0; }
    // `region` and `frame` in the texture's logical units.
    void addRegion(const std::string& name, Rect region, std::optional<Rect> frame = std::nullopt,
                   std::optional<Point> pivot = std::nullopt);
    const std::shared_ptr<Texture>& texture() const { return texture_; }

private:
    struct Region {
        Rect region;
        std::optional<Rect> frame;
        std::optional<Point> pivot;
    };
    std::shared_ptr<Texture> texture_;
    std::map<std::string, Region> regions_;
};

}  // namespace plat
