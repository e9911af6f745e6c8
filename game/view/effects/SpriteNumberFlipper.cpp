/*
 * Lets the player set a number with pairs of arrow buttons around text fields. The fields
 * themselves hold the value: getValue() reads it from them and setValue() writes it back. An arrow
 * press goes through up() or down() to settle(), which applies the limits, writes the fields and
 * sends the change event. The vertical form has one wheel per digit and carries between them; the
 * horizontal form lays the arrows on either side of a field.
 */
#include "view/effects/SpriteNumberFlipper.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <stdexcept>
#include <string>

#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "view/helpers/ButtonTouchExtendable.h"
#include "view/helpers/DisplayH.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"

namespace {

double S() { return AssetScale::scale(); }

// Puts dob, whatever its turn, with the top left of its bounds at (x, y) of its parent.
void placeAt(plat::DisplayObject& dob, double x, double y) {
    // The object must already have its parent. A turned object's bounds may begin left of its
    // position: at position 0 with bounds from -40, asking for x = 0 moves it to 40.
    const plat::Rect bounds = dob.getBounds(dob.parent());
    dob.setPosition(dob.x() + x - bounds.x, dob.y() + y - bounds.y);
}

double power10(int n) { return std::pow(10.0, n); }

}  // namespace

// Wheel 0 holds the units and stands rightmost; the others follow to its left at falling x. In the
// vertical form the maximum is cut to what fits, such as 999 for three digits with iDigitChoice 1.
SpriteNumberFlipper::SpriteNumberFlipper(int digit, double valueMax, plat::Color colorText, bool fVertical,
                                         int iDigitChoice, bool fAutoDispose, double valueMin)
    : _valueMax(std::floor(valueMax)),
      _digit(std::max(1, digit)),
      _colorText(colorText),
      _fVertical(fVertical),
      _iDigitChoice(std::max(1, iDigitChoice)),
      _valueMin(valueMin) {
    // A maximum the wheels cannot show would make a carry throw.
    if (_fVertical) _valueMax = std::min(_valueMax, power10(_digit * _iDigitChoice) - 1);
    // The horizontal count is rounded up: 5 digits at 2 per wheel need (5 + 1) / 2 = 3 wheels.
    const int cWheels = _fVertical ? _digit : (_digit + _iDigitChoice - 1) / _iDigitChoice;
    const auto arrow = DisplayH::menuTexture("Button_Arrow");
    const double dxComma = (arrow ? arrow->width() : 0) / 4;
    double x = 0;
    for (int i = 0; i < cWheels; ++i) {
        Wheel wheel = buildWheel(i);
        const double dxWheel = wheel.sprite->width();
        wheel.sprite->setX(x);
        x -= 1.3 * dxWheel;
        // Seven wheels get commas after wheels 2 and 5, six only after wheel 2, as none may stand
        // before the leading digit.
        if (_fVertical && i % 3 == 2 && i != cWheels - 1) {
            // Digits read in groups of three.
            const double dyField = wheel.field->boxHeight();
            auto comma = DisplayH::makeTextFieldScale(",", 0.98 * dyField, std::max(1, static_cast<int>(dxComma)),
                                                      static_cast<int>(dyField), Kfont::KoriganBitmap, _colorText);
            comma->setHAlign(plat::HAlign::Center);
            comma->setTouchable(false);
            comma->setPosition(x + dxWheel - dxComma, wheel.field->y());
            addChild(comma);
            x -= dxComma;
        }
        _rgwheel.push_back(std::move(wheel));
    }
    // The wheels were laid out towards negative x, so everything is shifted to put the left edge
    // at 0.
    const double xMin = getBounds(this).x;
    for (const auto& child : children()) child->setX(child->x() - xMin);
    if (fAutoDispose)
        addEventListener(plat::events::kRemovedFromStage, [this](plat::Event& event) {
            // Events that come from a child are left alone.
            if (event.target() == this) dispose();
        });
}

double SpriteNumberFlipper::dyArrowReach() const { return _fVertical ? 80 / S() : 60 / S(); }

SpriteNumberFlipper::Wheel SpriteNumberFlipper::buildWheel(int i) {
    Wheel wheel;
    wheel.sprite = std::make_shared<plat::Sprite>();
    const auto texture = DisplayH::menuTexture("Button_Arrow");
    const double dxArrow = texture ? texture->width() : 0, dyArrow = texture ? texture->height() : 0;
    const double dxPad = _fVertical ? 0.15 * dxArrow : 24 / S();
    wheel.up = std::make_shared<ButtonTouchExtendable>(texture, "", dxPad, dyArrowReach());
    wheel.down = std::make_shared<ButtonTouchExtendable>(texture, "", dxPad, dyArrowReach());
    wheel.up->setName("wheelUp");
    wheel.down->setName("wheelDown");
    wheel.field = DisplayH::makeTextFieldScale("0", 0.98 * dyArrow, static_cast<int>(dxArrow * _iDigitChoice),
                                               static_cast<int>(dyArrow), Kfont::KoriganBitmap, _colorText);
    wheel.field->setHAlign(plat::HAlign::Center);
    wheel.field->setVAlign(plat::VAlign::Center);
    wheel.field->setTouchable(false);
    // The parts are added before they are placed, because placeAt() measures them in their parent.
    wheel.sprite->addChild(wheel.up);
    wheel.sprite->addChild(wheel.field);
    wheel.sprite->addChild(wheel.down);
    if (_fVertical) {
        wheel.down->setRotation(std::numbers::pi);
        placeAt(*wheel.up, 0, 0);
        wheel.field->setPosition(0, dyArrow);
        placeAt(*wheel.down, 0, 2 * dyArrow);
    } else {
        // Turned a quarter, the arrows lie on their side: as wide as they were tall.
        wheel.down->setRotation(-std::numbers::pi / 2);
        wheel.up->setRotation(std::numbers::pi / 2);
        wheel.field->setHeight(dxArrow);
        placeAt(*wheel.down, 0, 0);
        wheel.field->setPosition(dyArrow, 0);
        placeAt(*wheel.up, dyArrow + wheel.field->boxWidth(), 0);
    }
    // The index names both the wheel in _rgwheel and its power of ten.
    wheel.up->addEventListener(plat::events::kTriggered, [this, i](plat::Event&) { up(i); });
    wheel.down->addEventListener(plat::events::kTriggered, [this, i](plat::Event&) { down(i); });
    addChild(wheel.sprite);
    return wheel;
}

double SpriteNumberFlipper::digitOf(int i) const {
    // Only our own digits stand in the fields; a stepper's may be longer than an int holds.
    const std::string& st = _rgwheel[i].field->text();
    return st.empty() ? 0 : std::strtod(st.c_str(), nullptr);
}

// Wheels reading 3, 2, 1 from index 0 up give 3 + 20 + 100 = 123.
double SpriteNumberFlipper::getValue() const {
    double value = 0;
    for (int i = 0; i < cWheels(); ++i) value += digitOf(i) * power10(i);
    return value;
}

// Rounds, raises negatives to 0 and caps at 9e18, which still fits a long long. It neither applies
// the minimum and maximum nor sends an event; settle() does both.
void SpriteNumberFlipper::setValue(double value) {
    const double whole = std::max(0.0, std::round(value));
    const std::string st = std::to_string(static_cast<long long>(std::min(whole, 9e18)));
    // Thrown before a field is touched, so the old value stays.
    if (_fVertical && static_cast<int>(st.size()) > _digit * _iDigitChoice) throw std::out_of_range("can't show this value");
    if (!_fVertical && cWheels() == 1) {
        _rgwheel[0].field->setText(st);
        return;
    }
    for (int i = 0; i < cWheels(); ++i) {
        // Digits are taken from the end of the text: 42 on three wheels gives "2", "4" and, past
        // its start, "0".
        const int at = static_cast<int>(st.size()) - 1 - i;
        _rgwheel[i].field->setText(at >= 0 ? std::string(1, st[at]) : "0");
    }
}

void SpriteNumberFlipper::up(int i) {
    const double d = digitOf(i);
    // A 9 carries through the whole value: 195 with wheel 1 raised becomes 205.
    if (_fVertical && d == 9) {
        settle(getValue() + power10(i));
        return;
    }
    // A field that is full wraps to 0: with two digits, 99 + 1 = 100 leaves 0, which settle() then
    // raises to the minimum.
    _rgwheel[i].field->setText(std::to_string(static_cast<long long>(std::fmod(d + 1, power10(_iDigitChoice)))));
    settle(getValue());
}

void SpriteNumberFlipper::down(int i) {
    const double d = digitOf(i);
    // A zero borrows from the whole value: 120 lowered at the units gives 119.
    if (d == 0) {
        settle(std::max(0.0, getValue() - 1));
        return;
    }
    _rgwheel[i].field->setText(std::to_string(static_cast<long long>(d - 1)));
    settle(getValue());
}

// The event follows the writing, so listeners can read the new value. It is sent even when the
// limits leave the value as it was.
void SpriteNumberFlipper::settle(double value) {
    // The maximum wins over a minimum above it.
    setValue(std::min(_valueMax, std::max(_valueMin, value)));
    dispatchEventWith(plat::events::kChange);
}
