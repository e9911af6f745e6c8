#pragma once
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace plat {
class Image;
class Texture;
}  // namespace plat
class AssetStore;

// A picture bar of the top bar's family: the "Level_bar" frame over the "Level_Bar_Fill" fill,
// whose shown width follows a fraction, and an info box its members build. A picture missing
// from the store is drawn as a plain stand-in of the bar's size, so the bar keeps its measures.
class SpriteFramebar : public plat::Sprite {
public:
    SpriteFramebar(const AssetStore& assetman, bool fTouchable);

    // The part of the fill shown, kept between 0 and 1.
    void setFraction(double fraction);
    double fraction() const { return _fraction; }
    // The member's info box; the base's is empty.
    virtual std::shared_ptr<plat::Sprite> buildSpriteInfo() { return std::make_shared<plat::Sprite>(); }

    const std::shared_ptr<plat::Image>& imageFrame() const { return _imageFrame; }
    const std::shared_ptr<plat::Image>& imageFill() const { return _imageFill; }
    std::string typeName() const override { return "SpriteFramebar"; }

protected:
    // The frame without its left 30 %, which leaves room for an icon.
    void shortenFrame();
    // Puts icon at the frame's left end, its right edge 4 inside the frame's left edge.
    void addIconAtLeft(const std::shared_ptr<plat::DisplayObject>& icon);

    std::shared_ptr<plat::Image> _imageFrame;
    std::shared_ptr<plat::Image> _imageFill;

private:
    double _fraction = 0;
    double _dxFill;
};
