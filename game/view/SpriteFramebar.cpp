/*
 * Stacks a frame picture over a fill picture and shows progress by narrowing the fill. The fill's
 * width at construction is kept as the full measure, so each later fraction is taken from it and
 * not from the width last set.
 */
#include "view/SpriteFramebar.h"

#include <algorithm>

#include "assets/AssetScale.h"
#include "assets/AssetStore.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"

namespace {

double S() { return AssetScale::scale(); }

std::shared_ptr<plat::Texture> textureOrStandIn(const AssetStore& assetman, const std::string& name) {
    if (auto texture = assetman.getTexture(name)) return texture;
    return plat::Texture::fromSource(plat::TextureSource::blank(600, 90), S());
}

}  // namespace

SpriteFramebar::SpriteFramebar(const AssetStore& assetman, bool fTouchable)
    : _imageFrame(std::make_shared<plat::Image>(textureOrStandIn(assetman, "Level_bar"))),
      _imageFill(std::make_shared<plat::Image>(textureOrStandIn(assetman, "Level_Bar_Fill"))),
      _dxFill(_imageFill->width()) {
    setTouchable(fTouchable);
    addChild(_imageFill);
    addChild(_imageFrame);
    setFraction(0);
}

void SpriteFramebar::setFraction(double fraction) {
    _fraction = std::clamp(fraction, 0.0, 1.0);
    // With a fill 300 wide, 0.5 gives 150 and 1.7 is clamped to 300; 0 gives 1e-6, which keeps the
    // width from becoming zero.
    _imageFill->setWidth(std::max(_fraction * _dxFill, 1e-6));
}

void SpriteFramebar::shortenFrame() {
    const auto& texture = _imageFrame->texture();
    const plat::Rect region = texture->region();
    // A region 600 wide is cut at 180 and keeps 420.
    auto shortened = plat::Texture::subTexture(texture, {0.3 * region.width, 0, 0.7 * region.width, region.height});
    auto frame = std::make_shared<plat::Image>(shortened);
    frame->setPosition(_imageFrame->x(), _imageFrame->y());
    // The slot is read while the old frame is still a child, so the new one returns to the same
    // place above the fill.
    const int index = getChildIndex(_imageFrame.get());
    _imageFrame->removeFromParent(true);
    _imageFrame = frame;
    addChildAt(_imageFrame, index);
}

void SpriteFramebar::addIconAtLeft(const std::shared_ptr<plat::DisplayObject>& icon) {
    icon->setX(_imageFrame->x() + 4 / S() - icon->width());
    addChild(icon);
}
