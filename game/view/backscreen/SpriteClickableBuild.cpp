/*
 * Draws a building under construction as a faint black silhouette with the paid share of the real
 * picture on top. addPicture lays the silhouette once; update replaces the band above it when the
 * building's completed fraction has changed, and must be called after each payment.
 */
#include "view/backscreen/SpriteClickableBuild.h"

#include <algorithm>

#include "assets/Ksound.h"
#include "data/building/Building.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"

SpriteClickableBuild::SpriteClickableBuild(Building& building, AssetBlock& assetblock, Callback functionOnTouch)
    : SpriteClickable(assetblock, building.level(), &Ksound::Build_Click_Short, std::move(functionOnTouch), false),
      _building(&building) {}

// Does not call the base version, so the base's erasing stays inactive here. _imageLevel is never
// added as a child; it only supplies texture, colour and pivot. A picture that is no Image is
// shown whole, and update then does nothing.
void SpriteClickableBuild::addPicture(std::shared_ptr<plat::DisplayObject> picture) {
    _imageLevel = std::dynamic_pointer_cast<plat::Image>(picture);
    setPivot(picture->width() / 2, picture->height() / 2);
    if (!_imageLevel) {
        addChild(std::move(picture));
        return;
    }
    auto silhouette = std::make_shared<plat::Image>(_imageLevel->texture());
    silhouette->setPivot(_imageLevel->pivotX(), _imageLevel->pivotY());
    silhouette->setColor(0x000000);
    silhouette->setAlpha(0.4);
    addChild(silhouette);
    update();
}

void SpriteClickableBuild::update() {
    if (!_imageLevel) return;
    const double fraction = std::clamp(_building->getPercentComplete(), 0.0, 1.0);
    if (fraction == _fractionDrawn && _imageBuilt) return;
    _fractionDrawn = fraction;
    if (_imageBuilt) _imageBuilt->removeFromParent(true);
    _imageBuilt.reset();
    if (fraction <= 0) return;
    // The band from the bottom up: a window on the level's texture, so nothing is drawn per frame.
    const auto& texture = _imageLevel->texture();
    const double height = texture->height();
    // With a height of 400 and a fraction of 0.25 the band is 100 high, cut from y = 300 and
    // placed at y = 300, so it covers the silhouette exactly.
    const double dyBuilt = height * fraction;
    auto band = plat::Texture::subTexture(texture, {0, height - dyBuilt, texture->width(), dyBuilt});
    _imageBuilt = std::make_shared<plat::Image>(band);
    _imageBuilt->setColor(_imageLevel->color());
    _imageBuilt->setPivot(_imageLevel->pivotX(), _imageLevel->pivotY());
    _imageBuilt->setY(height - dyBuilt);
    addChild(_imageBuilt);
}
