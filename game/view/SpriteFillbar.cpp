/*
 * Draws a gauge from a grey gradient that is tinted and stretched sideways to the value's share of
 * the maximum, with an optional outline and label. The pictures are made once in the constructor;
 * later calls change only scale, tint and text. New values go through update, which stores the
 * value, rewrites the label and rescales the fill. setValueMax only stores the maximum, so it
 * takes an update to show it.
 */
#include "view/SpriteFillbar.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "assets/AssetHost.h"
#include "view/helpers/DisplayH.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/SurfaceDraw.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"
#include "platform/display/Tween.h"

namespace {

// Drawings beyond this width lose their right part, as the device's bitmaps did.
constexpr int kMaxDrawingWidth = 4096;

// Cuts to whole pixels but keeps at least one: 7.9 gives 7, and 0 still gives a picture that can
// be scaled.
int whole(double length) { return std::max(1, static_cast<int>(length)); }

std::shared_ptr<plat::Texture> drawFill(double width, double height) {
    auto source = plat::TextureSource::blank(std::min(kMaxDrawingWidth, whole(width)), whole(height));
    plat::fillVerticalGradient(source->surface(), {{90, 0xFFFFFF}, {255, 0x999999}});
    return plat::Texture::fromSource(source);
}

std::shared_ptr<plat::Texture> drawOutline(double width, double height, double t) {
    // The width limit applies before the line is added, so the picture may exceed it by the line's
    // thickness.
    auto source = plat::TextureSource::blank(whole(std::min<double>(kMaxDrawingWidth, width) + t), whole(height + t));
    plat::strokeRect(source->surface(), t / 2, t / 2, width - t, height - t, t, 0xFFFFFF);
    return plat::Texture::fromSource(source);
}

}  // namespace

SpriteFillbar::SpriteFillbar(double valueMax, double valueCurrent, double width, double height, plat::Color color,
                             bool fOutline)
    : _color(color), _width(width), _height(height), _valueCurrent(valueCurrent), _valueMax(valueMax) {
    _imageFill = std::make_shared<plat::Image>(drawFill(width, height));
    // Makes up for the cut to whole pixels: a height of 20.5 is drawn as 20 and scaled by 1.025.
    _imageFill->setScaleY(height / _imageFill->texture()->height());
    addChild(_imageFill);
    _imageOutline = std::make_shared<plat::Image>(drawOutline(width, height, lineThickness()));
    _imageOutline->setVisible(fOutline);
    // The outline is made in either case but becomes a child only when wanted; addLabel and
    // dispose tell the cases apart by its parent.
    if (fOutline) addChild(_imageOutline);
    applyColor(color);
    _imageOutline->setColor(color);
    update(valueCurrent);
}

// A twentieth of the height, at least 1: 60 gives 3, 10 gives 1.
double SpriteFillbar::lineThickness() const { return std::max(1.0, _height / 20); }

// A maximum of zero or less gives 0. A value above the maximum is not capped here and makes the
// fill wider than the bar.
double SpriteFillbar::fraction() const { return _valueMax > 0 ? _valueCurrent / _valueMax : 0; }

void SpriteFillbar::addLabel(const Kfont& kfont, plat::Color color, double dyOffset, std::optional<std::string> stAppend,
                             bool fShowTotal, bool fIncludeNGP, bool fDecimal) {
    // The options are stored before labelText() reads them below, and kept because each update
    // composes the text again.
    _stAppend = std::move(stAppend);
    _fShowTotal = fShowTotal;
    _fIncludeNGP = fIncludeNGP;
    _fDecimal = fDecimal;
    const double dyBox = _height + (_imageOutline->parent() ? lineThickness() : 0);
    if (_textfieldLabel) _textfieldLabel->removeFromParent(true);
    _textfieldLabel = DisplayH::makeTextFieldScale(labelText(), 0.9 * dyBox, static_cast<int>(_width),
                                                   static_cast<int>(dyBox), kfont, color);
    _textfieldLabel->setHAlign(plat::HAlign::Center);
    _textfieldLabel->setVAlign(plat::VAlign::Center);
    _textfieldLabel->setY(dyOffset);
    addChild(_textfieldLabel);
}

std::string SpriteFillbar::labelText() const {
    std::string st = Kfont::formatInteger(_valueCurrent, nullptr, _fDecimal, _fIncludeNGP);
    if (_fShowTotal) st += " / " + Kfont::formatInteger(_valueMax, nullptr, _fDecimal, _fIncludeNGP);
    return st + _stAppend.value_or("");
}

void SpriteFillbar::update(double valueCurrent) {
    _valueCurrent = valueCurrent;
    if (_textfieldLabel) _textfieldLabel->setText(labelText());
    // For a bar 200 wide at 30 of 50, the fill is scaled to 0.6 * 200 = 120.
    _imageFill->setScaleX(fraction() * _width / _imageFill->texture()->width());
}

void SpriteFillbar::setValueMax(double valueMax) { _valueMax = valueMax; }

void SpriteFillbar::setLabelText(const std::string& st) {
    // This text lasts only until the next update, which a colour glide also calls.
    if (_textfieldLabel) _textfieldLabel->setText(st);
}

void SpriteFillbar::changeColorLabel(plat::Color color) {
    if (_textfieldLabel) _textfieldLabel->setColor(color);
}

void SpriteFillbar::applyColor(plat::Color color) {
    _color = color;
    _imageFill->setColor(color);
}

void SpriteFillbar::setColor(plat::Color colorNew, bool fAnimate) {
    _imageOutline->setColor(colorNew);
    // The running glide is stopped first, or two would write the colour in turn. The new one
    // starts from _color, the shade reached so far.
    if (_tweenColor) _tweenColor->cancel();
    _tweenColor.reset();
    plat::Juggler* juggler = AssetHost::juggler();
    // Null while no shared_ptr owns the bar; the colour is then set at once, as without a juggler.
    auto self = weak_from_this().lock();
    if (!fAnimate || !juggler || !self) {
        applyColor(colorNew);
        return;
    }
    // Real channels, so the glide does not stall on rounding; turned back into a colour each step.
    auto rgb = std::make_shared<std::array<double, 3>>(
        std::array<double, 3>{plat::redOf(_color) / 255.0, plat::greenOf(_color) / 255.0, plat::blueOf(_color) / 255.0});
    _tweenColor = std::make_shared<plat::Tween>(self, 1.0);
    const double ends[3] = {plat::redOf(colorNew) / 255.0, plat::greenOf(colorNew) / 255.0, plat::blueOf(colorNew) / 255.0};
    // Each channel glides on its own in the shared array, which the callbacks keep alive.
    for (int i = 0; i < 3; ++i)
        _tweenColor->animate([rgb, i] { return (*rgb)[i]; }, [rgb, i](double v) { (*rgb)[i] = v; }, ends[i]);
    _tweenColor->onUpdate([this, rgb] {
        // Clamped before rounding, so a channel cannot spill into its neighbour's bits; 0.5
        // becomes 128.
        auto channel = [](double v) { return static_cast<plat::Color>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
        applyColor((channel((*rgb)[0]) << 16) | (channel((*rgb)[1]) << 8) | channel((*rgb)[2]));
        update(_valueCurrent);
    });
    juggler->add(_tweenColor);
}

void SpriteFillbar::dispose() {
    // The glide's update callback holds a bare this, so it is cancelled before the images go.
    if (_tweenColor) _tweenColor->cancel();
    _tweenColor.reset();
    // An outline that was not added is no child, so the base class would not reach it.
    if (!_imageOutline->parent()) _imageOutline->dispose();
    plat::Sprite::dispose();
}
