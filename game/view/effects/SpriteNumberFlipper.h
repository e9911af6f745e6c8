#pragma once
#include <memory>
#include <vector>

#include "platform/display/Color.h"
#include "platform/display/Sprite.h"

namespace plat {
class Button;
class TextField;
}  // namespace plat

// Entry of a whole number between a minimum and a maximum: wheels of one digit each with an arrow
// above and below (vertical), or one stepper of iDigitChoice characters with arrows left and right.
// Every arrow tap keeps the value within the bounds and raises "change".
class SpriteNumberFlipper : public plat::Sprite {
public:
    // A vertical flipper never counts past what its wheels can show, whatever maximum it is given.
    SpriteNumberFlipper(int digit, double valueMax, plat::Color colorText = 0, bool fVertical = true, int iDigitChoice = 1,
                        bool fAutoDispose = true, double valueMin = 0);

    double getValue() const;
    // Rounded to a whole number. A vertical flipper throws std::out_of_range for a number longer
    // than its wheels; the bounds are not applied.
    void setValue(double value);
    // Characters per wheel, and so where its up arrow wraps; the wheel is not rebuilt.
    void setIDigitChoice(int value) { _iDigitChoice = value; }
    void setValueMin(double value) { _valueMin = value; }
    double valueMax() const { return _valueMax; }

    // Arrows of wheel i (0 = ones).
    const std::shared_ptr<plat::Button>& buttonUp(int i) const { return _rgwheel.at(i).up; }
    const std::shared_ptr<plat::Button>& buttonDown(int i) const { return _rgwheel.at(i).down; }
    int cWheels() const { return static_cast<int>(_rgwheel.size()); }
    // How far past the wheels, above and below, an arrow still takes taps, in the flipper's units.
    double dyArrowReach() const;
    std::string typeName() const override { return "SpriteNumberFlipper"; }

private:
    struct Wheel {
        std::shared_ptr<plat::Sprite> sprite;
        std::shared_ptr<plat::Button> up;
        std::shared_ptr<plat::Button> down;
        std::shared_ptr<plat::TextField> field;
    };
    Wheel buildWheel(int i);
    double digitOf(int i) const;
    void up(int i);
    void down(int i);
    // Shows value kept within the bounds, then raises "change".
    void settle(double value);

    double _valueMax;
    int _digit;
    plat::Color _colorText;
    bool _fVertical;
    int _iDigitChoice;
    double _valueMin;
    std::vector<Wheel> _rgwheel;
};
