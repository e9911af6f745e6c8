#pragma once
#include <functional>
#include <memory>
#include <string>

#include "view/dialog/Dlg.h"

class SpriteNumberFlipper;

// The dialog for choosing an amount up to a maximum: a message, "Set Max", a flipper and "OK",
// which hands the amount to the callback and closes. Maxima too long for the wheels are entered
// in their leading digits, with the formatter's unit word under the wheels; the amount handed on
// is never above the maximum.
class DlgChooseValue : public Dlg {
public:
    using Callback = std::function<void(double)>;
    // Builds, sizes and shows the dialog.
    static std::shared_ptr<DlgChooseValue> show(const std::string& stmessage, double valueMax, Callback callbackValue);

    // Without showing: a subclass adds its content, places the OK button, then calls updateHeight
    // and showModal itself.
    DlgChooseValue(const std::string& stmessage, double valueMax, Callback callbackValue);

    // What OK would hand on now.
    double valueChosen() const;
    const std::shared_ptr<plat::Button>& buttonSetMax() const { return _buttonSetMax; }
    const std::shared_ptr<plat::Button>& buttonSubmit() const { return _buttonSubmit; }
    const std::shared_ptr<SpriteNumberFlipper>& flipper() const { return _spritenumberflipper; }
    const std::string& stUnit() const { return _stUnit; }
    std::string typeName() const override { return "DlgChooseValue"; }

protected:
    std::shared_ptr<plat::Button> _buttonSubmit;
    std::shared_ptr<SpriteNumberFlipper> _spritenumberflipper;

private:
    double _valueMax;
    double _valueWheelsMax = 0;
    // 10 to the digits the wheels leave out.
    double _multiplier = 1;
    std::string _stUnit;
    Callback _callbackValue;
    std::shared_ptr<plat::Button> _buttonSetMax;
};
