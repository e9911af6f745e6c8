/*
 * Combines three steppers into one duration and keeps the total within bounds. An arrow tap makes
 * a stepper raise its change event, which leads to onChange: it adds up the three values, writes
 * back the nearest bound if the total is outside, and then raises the chooser's own change event.
 * Splitting and summing are inverse to each other down to whole minutes.
 */
#include "view/effects/SpriteTimeChooser.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/LangH.h"
#include "view/helpers/DisplayH.h"
#include "platform/display/TextField.h"
#include "view/effects/SpriteNumberFlipper.h"

namespace {

struct Split {
    double days;
    int hours;
    int minutes;
};

// Negative durations count as zero and a remainder below one minute is dropped. For 93,784,000 ms:
// 1 day leaves 7,384,000, 2 hours leave 184,000, which gives 3 minutes, and the last 4 seconds are
// lost. Days stay a double so that a very long duration does not overflow an int.
Split split(double dtick) {
    const double ms = std::max(0.0, dtick);
    const double days = std::floor(ms / SpriteTimeChooser::kDay);
    const double rest = ms - days * SpriteTimeChooser::kDay;
    const int hours = static_cast<int>(rest / SpriteTimeChooser::kHour);
    const int minutes = static_cast<int>((rest - hours * SpriteTimeChooser::kHour) / SpriteTimeChooser::kMinute);
    return {days, hours, minutes};
}

// Zero and negative values give one digit; 365 gives three.
int cDigits(double value) { return static_cast<int>(std::to_string(static_cast<long long>(std::max(0.0, value))).size()); }

}  // namespace

SpriteTimeChooser::SpriteTimeChooser(double dtickMax, std::optional<double> dtickMin, int cmaxDays)
    : _dtickMin(dtickMin), _dtickMax(dtickMax) {
    const int cDayChars = cmaxDays > 99 ? 3 : 2;
    const Split max = split(dtickMax);
    _flipperDay = std::make_shared<SpriteNumberFlipper>(cDayChars, cmaxDays, 0, false, cDayChars, false);
    // Hours go up to 24 once the maximum reaches a full day; below that they stop at the maximum's
    // own hours, so 5 h 30 min allows 5.
    _flipperHour = std::make_shared<SpriteNumberFlipper>(2, max.days >= 1 ? 24 : max.hours, 0, false, 2, false);
    _flipperMinutes = std::make_shared<SpriteNumberFlipper>(2, 60, 0, false, 2, false);
    const char* keys[] = {"time.days.upper", "time.hours.upper", "time.minutes.upper"};
    const std::shared_ptr<SpriteNumberFlipper> flippers[] = {_flipperDay, _flipperHour, _flipperMinutes};
    double dxWidest = 0, y = 0;
    for (const auto& flipper : flippers) {
        // Scaled before measuring, because the spacing and the widest stepper are taken from the
        // size read afterwards.
        flipper->setScale(0.5);
        flipper->setY(y);
        y += 1.1 * flipper->height();
        dxWidest = std::max(dxWidest, flipper->width());
        addChild(flipper);
        flipper->addEventListener(plat::events::kChange, [this](plat::Event&) { onChange(); });
    }
    // A second loop, since the labels' x depends on the widest of all three steppers.
    for (int i = 0; i < 3; ++i) {
        const double dy = flippers[i]->height();
        auto label = DisplayH::makeTextFieldScale(LS(keys[i]), 0.9 * dy, static_cast<int>(4 * dxWidest), static_cast<int>(dy));
        label->setVAlign(plat::VAlign::Center);
        // Its box reaches past the words over the dialog's buttons (Max Time): taps go through.
        label->setTouchable(false);
        label->setPosition(std::trunc(1.3 * dxWidest), flippers[i]->y());
        addChild(label);
    }
    addEventListener(plat::events::kRemovedFromStage, [this](plat::Event& event) {
        // Reacts only to the chooser's own removal, not to an event whose target is another
        // object.
        if (event.target() == this) dispose();
    });
}

// 24 hours and 60 minutes are added as they stand, so 0 days, 24 h and 60 min give 90,000,000 ms,
// the same as 1 day and 1 hour.
double SpriteTimeChooser::getDtick() const {
    return _flipperDay->getValue() * kDay + _flipperHour->getValue() * kHour + _flipperMinutes->getValue() * kMinute;
}

// Does not check the bounds; that is left to onChange.
void SpriteTimeChooser::setFlippers(double dtick, bool fDispatch) {
    const Split time = split(dtick);
    _flipperDay->setValue(time.days);
    _flipperHour->setValue(time.hours);
    _flipperMinutes->setValue(time.minutes);
    if (fDispatch) dispatchEventWith(plat::events::kChange);
}

// The time on show is left as it is; the new maximum is applied at the next change of a stepper.
void SpriteTimeChooser::setTimeLeftMax(double dtick) {
    _dtickMax = dtick;
    _flipperDay->setIDigitChoice(cDigits(split(dtick).days));
}

// With a maximum of 1 h 30 min, a tap to 31 minutes gives 5,460,000 ms against 5,400,000, so the
// steppers go back to 1 and 30. The correction is written without an event of its own, so that
// listeners hear one change from here, after the value has been settled.
void SpriteTimeChooser::onChange() {
    if (getDtick() > _dtickMax) setFlippers(_dtickMax);
    else if (_dtickMin && getDtick() < *_dtickMin) setFlippers(*_dtickMin);
    dispatchEventWith(plat::events::kChange);
}
