/*
 * Draws a gauge from two copies of one texture: a blackened one below and a coloured one above,
 * cropped to a share of its width. create() builds the layers first and then places the sprite,
 * because the position depends on the built size. Counts, bonuses and draining set the share
 * through showColour, while showLabelCount changes the text alone.
 */
#include "view/special/halloween/SpriteBurstMeter.h"

#include <algorithm>
#include <cmath>

#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "view/helpers/DisplayH.h"

namespace {
// Turns layout units into stage units: 40 at asset scale 2 becomes 20.
double unit(double length) { return length / AssetScale::scale(); }
constexpr double gapLabel = 8;
}  // namespace

std::shared_ptr<SpriteBurstMeter> SpriteBurstMeter::create(std::shared_ptr<plat::Texture> textureGun, double widthStage,
                                                           double heightStage, double heightBar) {
    auto meter = std::make_shared<SpriteBurstMeter>(std::move(textureGun));
    meter->build();
    const double width = meter->_silhouette->width();
    const double height = meter->_silhouette->height();
    // The larger distance wins: at scale 1 a bar of 220 gives max(230, 250) = 250, a bar of 150
    // keeps 230.
    const double dyGun = std::max(unit(dyBottom), heightBar + unit(dyOverBar));
    meter->setPosition(widthStage - unit(dxRight) - width, heightStage - dyGun - height);
    return meter;
}

SpriteBurstMeter::SpriteBurstMeter(std::shared_ptr<plat::Texture> textureGun) : _textureGun(std::move(textureGun)) {
    setName("burstMeter");
    setTouchable(false);
}

void SpriteBurstMeter::build() {
    _silhouette = std::make_shared<plat::Image>(_textureGun);
    _silhouette->setName("gunShadow");
    _silhouette->setScale(scaleGun);
    _silhouette->setColor(0x000000);
    _silhouette->setAlpha(alphaSilhouette);
    // Added before the colour copy, so it lies beneath; both share origin and scale, which keeps
    // the crop aligned with it.
    addChild(_silhouette);
    _colour = std::make_shared<plat::Image>(_textureGun);
    _colour->setName("gunColour");
    _colour->setScale(scaleGun);
    addChild(_colour);
    _label = DisplayH::makeTextFieldSmall("", unit(sizeLabel), Kfont::KoriganBold, 0xFFFFFF);
    _label->setName("burstLabel");
    _label->setHAlign(plat::HAlign::Center);
    _label->setTouchable(false);
    addChild(_label);
    showColour(0);
}

void SpriteBurstMeter::showCount(int count, int need) {
    showLabelCount(count, need);
    // A need of 0 shows no colour instead of dividing by zero.
    showColour(need > 0 ? static_cast<double>(count) / need : 0);
}

void SpriteBurstMeter::showLabelCount(int count, int need) {
    _label->setText(std::to_string(count) + " / " + std::to_string(need));
    // Centred again after each text change, since the width follows the text; the negative y puts
    // it above the gun.
    _label->setPosition((_silhouette->width() - _label->width()) / 2, -_label->height() - unit(gapLabel));
}

void SpriteBurstMeter::showBonus(double multiplier) {
    _label->setText(std::to_string(std::llround(multiplier)) + "x!");
    _label->setPosition((_silhouette->width() - _label->width()) / 2, -_label->height() - unit(gapLabel));
    showColour(1);
}

void SpriteBurstMeter::drain(double fraction) { showColour(std::max(0.0, fraction)); }

void SpriteBurstMeter::showColour(double fraction) {
    _fractionColour = std::clamp(fraction, 0.0, 1.0);
    // Measured in the texture's own width, before the picture's scale, and cut from the full
    // texture each time, so successive crops do not add up: 0.4 of 200 is 80.
    const double width = _textureGun->width() * _fractionColour;
    // At zero the picture is hidden and keeps its last texture, so no empty crop is made.
    _colour->setVisible(width > 0);
    if (width > 0) _colour->setTexture(plat::Texture::subTexture(_textureGun, {0, 0, width, _textureGun->height()}));
}

plat::Rect SpriteBurstMeter::rectGun() const {
    // Measured on the silhouette, whose size stays whole while the colour copy is cropped.
    return {x() + _silhouette->x(), y() + _silhouette->y(), _silhouette->width(), _silhouette->height()};
}
