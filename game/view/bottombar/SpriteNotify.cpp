/*
 * Draws a badge as one cached circle picture with a text label on top, and keeps a count that
 * decides whether the badge is seen. Adding or removing a notification changes the stored count
 * first, then the label through setLabel, then the visibility. The "!" form is a plain sprite made
 * from the same picture and label helper, outside that count.
 */
#include "view/bottombar/SpriteNotify.h"

#include <string>

#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "view/helpers/DisplayH.h"
#include "platform/display/Image.h"
#include "platform/display/SurfaceDraw.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"

namespace {

constexpr double kRadius = 70;
constexpr double kLine = 6;

// The label over the picture: centred a little left of the middle, where the circle looks centred
// to the eye next to its rim.
std::shared_ptr<plat::TextField> makeLabel(const std::string& st, double dxBox, double dyBox, double size,
                                           const plat::Texture& picture) {
    auto label = DisplayH::makeTextFieldScale(st, size, static_cast<int>(dxBox), static_cast<int>(dyBox),
                                              Kfont::KoriganBold, 0xFFFFFF);
    label->setHAlign(plat::HAlign::Center);
    // With the pivot at half the label's width, x places its centre, so texts of different widths
    // sit on the same spot.
    label->setPivotX(label->width() / 2);
    label->setX(0.92 * picture.width() / 2);
    return label;
}

}  // namespace

const std::shared_ptr<plat::Texture>& SpriteNotify::textureBg() {
    static std::shared_ptr<plat::Texture> texture;
    const double s = AssetScale::scale();
    // Drawn for the scale in use; a change of scale (only tests make one) draws it anew.
    static double sDrawn = 0;
    if (!texture || sDrawn != s) {
        // The side is 140 + 6 + 12 = 158 pixels. The circle's centre lies at 76, 3 pixels left of
        // the middle at 79, and makeLabel's 0.92 shifts the text the same way.
        const double side = 2 * kRadius + kLine + 2 * kLine;
        const int px = static_cast<int>(side);
        auto source = plat::TextureSource::blank(px, px);
        plat::drawCircle(source->surface(), kRadius + kLine, kRadius + kLine, kRadius, 0xCC0000, 0xFFFFFF, kLine);
        texture = plat::Texture::fromSource(source, s);
        sDrawn = s;
    }
    return texture;
}

SpriteNotify::SpriteNotify(int cNotify) : _cNotify(cNotify) {
    const auto& picture = textureBg();
    addChild(std::make_shared<plat::Image>(picture));
    _labelNotify = makeLabel(std::to_string(cNotify), 0.8 * picture->width(), picture->height(),
                             0.7 * picture->height(), *picture);
    addChild(_labelNotify);
    setDrawnText(std::to_string(cNotify));
    plat::Sprite::setVisible(cNotify != 0);
    setTouchable(false);
}

std::shared_ptr<plat::Sprite> SpriteNotify::buildSpriteGeneric() {
    const auto& picture = textureBg();
    auto sprite = std::make_shared<plat::Sprite>();
    sprite->addChild(std::make_shared<plat::Image>(picture));
    sprite->addChild(makeLabel("!", picture->width(), picture->height(), 0.9 * picture->height(), *picture));
    sprite->setTouchable(false);
    sprite->setDrawnText("!");
    return sprite;
}

void SpriteNotify::setLabel(int c) {
    // A badge stripped of its children has nothing to redraw, yet its callers still change the
    // count and visibility.
    if (!_labelNotify || numChildren() == 0) return;
    _labelNotify->setText(std::to_string(c));
    setDrawnText(std::to_string(c));
    _labelNotify->setPivotX(_labelNotify->width() / 2);
    _labelNotify->setX(0.92 * textureBg()->width() / 2);
}

// Counts from the stored number, not the one shown: with 2 stored and 5 put up by setNumber, the
// label turns to 3.
void SpriteNotify::addNotify() {
    ++_cNotify;
    setLabel(_cNotify);
    if (_cNotify > 0) plat::Sprite::setVisible(true);
}

// The count has no floor: a removal at 0 leaves -1, hidden, and the next addNotify gives 0, still
// hidden.
void SpriteNotify::removeNotify() {
    --_cNotify;
    setLabel(_cNotify);
    if (_cNotify <= 0) plat::Sprite::setVisible(false);
}

void SpriteNotify::removeAllNotify() {
    _cNotify = 0;
    setLabel(0);
    plat::Sprite::setVisible(false);
}
