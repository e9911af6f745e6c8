#pragma once
#include <memory>
#include <optional>

#include "platform/display/Sprite.h"

class SpriteNumberFlipper;

// Entry of a duration: three steppers for days, hours and minutes, one under the other with
// their names beside them. Each stepper alone allows up to 24 hours and 60 minutes; only the total
// is held between the minimum (optional) and the maximum. Durations are in milliseconds.
// It disposes itself when it leaves the stage.
class SpriteTimeChooser : public plat::Sprite {
public:
    explicit SpriteTimeChooser(double dtickMax, std::optional<double> dtickMin = std::nullopt,
                               int cmaxDays = 2147483647);

    double getDtick() const;
    // Shows the time's whole days, hours and minutes; raises "change" when asked.
    void setFlippers(double dtick, bool fDispatch = false);
    // The days stepper takes as many characters as the new maximum's days have digits.
    void setTimeLeftMax(double dtick);

    const std::shared_ptr<SpriteNumberFlipper>& flipperDay() const { return _flipperDay; }
    const std::shared_ptr<SpriteNumberFlipper>& flipperHour() const { return _flipperHour; }
    const std::shared_ptr<SpriteNumberFlipper>& flipperMinutes() const { return _flipperMinutes; }
    std::string typeName() const override { return "SpriteTimeChooser"; }

    static constexpr double kDay = 86'400'000, kHour = 3'600'000, kMinute = 60'000;

private:
    void onChange();

    std::shared_ptr<SpriteNumberFlipper> _flipperDay;
    std::shared_ptr<SpriteNumberFlipper> _flipperHour;
    std::shared_ptr<SpriteNumberFlipper> _flipperMinutes;
    std::optional<double> _dtickMin;
    double _dtickMax;
};
