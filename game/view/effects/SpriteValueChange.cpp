/*
 * Lays out one row and drives its two numbers from the frame loop. The constructor places the
 * parts from left to right and shows the starting values; animate() then adds the row to the
 * juggler, whose calls to advanceTime turn elapsed time into a fraction for show(). When the count
 * is full, the row marks itself finished and leaves a separate delayed call to raise the
 * completion event.
 */
#include "view/effects/SpriteValueChange.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "assets/AssetHost.h"
#include "data/Kfont.h"
#include "view/helpers/DisplayH.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/TextField.h"

namespace {

// Moves dob so that its left edge, whatever its turn, stands at x.
void placeLeftAt(plat::DisplayObject& dob, double x) {
    // Measures how far the visible left edge lies from the object's own x, and shifts by that. An
    // object at x 10 whose bounds start at -20 has an offset of -30, so reaching 100 needs x 130.
    // The object must already have a parent, as the bounds are taken in the parent's space.
    const double dxBounds = dob.getBounds(dob.parent()).x - dob.x();
    dob.setX(x - dxBounds);
}

// Frame steps leave a trace of binary noise on the counted values; the formatter cuts fractions,
// so 25 must not show as 24.999999.
double withoutNoise(double value) { return std::round(value * 1e6) / 1e6; }

}  // namespace

// The given width covers just the two number fields, half each; the icon, the arrow and the end
// object come on top of it. The icon's height sets the size of the numbers and the arrow, and is 0
// without an icon. The duration is at least 1 ms because it is later a divisor.
SpriteValueChange::SpriteValueChange(double valueStart, double valueAdd, std::shared_ptr<plat::DisplayObject> dob,
                                     std::shared_ptr<plat::DisplayObject> dobEnd, int width, std::string stPost,
                                     int dtick, double valueStartLeft, int ratioAfterToBefore, bool fIncludeNGPSold,
                                     bool fstPostRightOnly)
    : _valueStart(valueStart),
      _valueAdd(valueAdd),
      _stPost(std::move(stPost)),
      _dtick(std::max(1, dtick)),
      _valueStartLeft(valueStartLeft),
      _ratioAfterToBefore(ratioAfterToBefore),
      _fIncludeNGPSold(fIncludeNGPSold),
      _fstPostRightOnly(fstPostRightOnly) {
    const double height = dob ? dob->height() : 0;
    double x = 0;
    if (dob) {
        addChild(dob);
        placeLeftAt(*dob, 0);
        x = dob->width();
    }
    auto makeNumber = [&] {
        auto field = DisplayH::makeTextFieldScale("", 0.98 * height, width / 2, static_cast<int>(height), Kfont::Korigan);
        field->setHAlign(plat::HAlign::Left);
        field->setVAlign(plat::VAlign::Top);
        return field;
    };
    _textfieldLeft = makeNumber();
    _textfieldLeft->setX(x);
    addChild(_textfieldLeft);
    x += width / 2.0;

    auto arrow = std::make_shared<plat::Image>(DisplayH::menuTexture("Button_Arrow"));
    // A missing or empty texture leaves the arrow out, which also avoids dividing by a zero width.
    if (arrow->texture() && arrow->texture()->width() > 0) {
        arrow->setRotation(std::numbers::pi / 2);
        // Turned a quarter, the arrow's width stands upright.
        arrow->setScale(height / arrow->texture()->width());
        addChild(arrow);
        placeLeftAt(*arrow, x);
        // Turning moves the bounds away from the object's origin, so the arrow is shifted until
        // its top edge stands at 0.
        arrow->setY(arrow->y() - arrow->getBounds(this).y);
        x += arrow->width();
    }
    _textfieldRight = makeNumber();
    _textfieldRight->setX(x);
    addChild(_textfieldRight);
    x += width / 2.0;
    if (dobEnd) {
        addChild(dobEnd);
        placeLeftAt(*dobEnd, x);
    }
    show(0);
}

std::string SpriteValueChange::stNumber(double value) const {
    return Kfont::formatInteger(value, nullptr, false, _fIncludeNGPSold);
}

// Takes the elapsed fraction p. Adding 25 to 100 at p 0.5 gives 12.5 on the left, cut to 12, and
// 112.5 on the right, rounded up to 113. In an exchange from 50 with ratio 2 and an amount of 10,
// the left side shows 40 halfway and 30 at the end.
void SpriteValueChange::show(double p) {
    const std::string stPostLeft = _fstPostRightOnly ? "" : _stPost;
    // The final texts come straight from the given values instead of from p, so no rounding of the
    // steps can show in the result.
    if (p >= 1) {
        _textfieldRight->setText(stNumber(_valueStart + _valueAdd) + _stPost);
        _textfieldLeft->setText(
            (fExchange() ? stNumber(_valueStartLeft - _valueAdd * _ratioAfterToBefore) : std::string("0")) + stPostLeft);
        return;
    }
    const double left = fExchange() ? _valueStartLeft - p * _valueAdd * _ratioAfterToBefore : (1 - p) * _valueAdd;
    _textfieldLeft->setText(stNumber(withoutNoise(left)) + stPostLeft);
    _textfieldRight->setText(stNumber(std::ceil(withoutNoise(_valueStart + _valueAdd * p))) + _stPost);
}

void SpriteValueChange::animate() {
    plat::Juggler* juggler = AssetHost::juggler();
    auto self = std::dynamic_pointer_cast<SpriteValueChange>(weak_from_this().lock());
    // A row that is already in the juggler is not added again, and one not held by a shared
    // pointer does not start.
    if (juggler && self && !juggler->contains(this)) juggler->add(self);
}

void SpriteValueChange::advanceTime(double seconds) {
    if (_fCounted || isDisposed()) return;
    // Time is capped at the duration, so one long frame cannot count past the end. With 1000 ms, a
    // first step of 0.25 s gives p 0.25.
    _msAdvanced = std::min<double>(_dtick, _msAdvanced + seconds * 1000);
    // Frame steps do not add up exactly; a hair short of the end is the end.
    if (_msAdvanced < _dtick - plat::kTimeSlack * 1000) {
        show(_msAdvanced / _dtick);
        return;
    }
    show(1);
    // From here isFinished() is true and further calls return at the top, so the ending runs once.
    _fCounted = true;
    plat::Juggler* juggler = AssetHost::juggler();
    auto self = weak_from_this().lock();
    if (!juggler || !self) return;
    // The pause needs its own juggler entry, because the row has finished and no longer measures
    // time itself.
    auto complete = std::make_shared<plat::DelayedCall>(1.0, [this] { dispatchEventWith(plat::events::kComplete); });
    complete->setOwner(self);
    juggler->add(complete);
}
