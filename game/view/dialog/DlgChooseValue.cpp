/*
 * Turns a maximum into a set of number wheels and the wheels' reading back into an amount. The
 * constructor lets the formatter decide: a maximum written as one word is entered directly, a
 * longer one as leading digits with a power of ten as multiplier. The layout runs from top to
 * bottom, each piece placed from the measured size of the one above it. OK reads the value, hands
 * it on and then closes.
 */
#include "view/dialog/DlgChooseValue.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "app/LangH.h"
#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "view/helpers/DisplayH.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "view/effects/SpriteNumberFlipper.h"

namespace {

double S() { return AssetScale::scale(); }

// Counts the digits of the whole part: 1234.9 gives 4, while zero and negative values give 1.
int cDigits(double value) { return static_cast<int>(std::to_string(static_cast<long long>(std::max(0.0, value))).size()); }

// The leading number of a formatted amount, separators dropped; 0 when it has no digits.
double readLeading(const std::string& word) {
    // For example "1,234" is read as 1234.
    std::string digits;
    for (char c : word)
        if (c >= '0' && c <= '9') digits += c;
    return digits.empty() ? 0 : std::stod(digits);
}

}  // namespace

std::shared_ptr<DlgChooseValue> DlgChooseValue::show(const std::string& stmessage, double valueMax,
                                                     Callback callbackValue) {
    auto dlg = std::make_shared<DlgChooseValue>(stmessage, valueMax, std::move(callbackValue));
    // The height is computed once the content is in and before the dialog is shown.
    dlg->updateHeight();
    dlg->showModal();
    return dlg;
}

DlgChooseValue::DlgChooseValue(const std::string& stmessage, double valueMax, Callback callbackValue)
    : Dlg(-1, stmessage, true), _valueMax(std::max(0.0, std::floor(valueMax))), _callbackValue(std::move(callbackValue)) {
    // Large maxima are entered in the formatter's leading digits: "1,234 +e8" gives wheels up to
    // 1,234 worth 10^8 each.
    std::istringstream words(Kfont::formatInteger(_valueMax));
    std::vector<std::string> rgword;
    for (std::string word; words >> word;) rgword.push_back(word);
    // Without a unit word the wheels cover the whole range and the multiplier stays 1.
    _valueWheelsMax = _valueMax;
    if (rgword.size() > 1) {
        _valueWheelsMax = readLeading(rgword[0]);
        _stUnit = rgword[1];
        // A maximum of 123,456,789,012 has 12 digits; with 1234 on the wheels, 4 of them are
        // entered, so each step is worth 10^8. The lower bound of 0 keeps the multiplier from
        // falling below 1.
        _multiplier = std::pow(10.0, std::max(0, cDigits(std::round(valueMax)) - cDigits(_valueWheelsMax)));
    }

    const double dxDialog = dxPanel();
    _buttonSetMax = DisplayH::makeButton(LS("button.set_max"));
    _buttonSetMax->setPosition((dxDialog - _buttonSetMax->width()) / 2, dyHeightTextField);
    addChild(_buttonSetMax);
    // The flipper is created further down; the listener reads the member only when the button is
    // tapped.
    _buttonSetMax->addEventListener(plat::events::kTriggered, [this](plat::Event&) {
        _spritenumberflipper->setValue(_spritenumberflipper->valueMax());
    });

    _spritenumberflipper = std::make_shared<SpriteNumberFlipper>(cDigits(_valueWheelsMax), _valueWheelsMax, 0x000000);
    if (!_stUnit.empty()) {
        // Read before the unit becomes a child, so it measures the wheels alone. As a child, the
        // unit shrinks together with them.
        const double dyWheels = _spritenumberflipper->height();
        auto unit = DisplayH::makeTextFieldSmall(_stUnit, dyWheels / 3, Kfont::KoriganBold);
        unit->setPosition((_spritenumberflipper->width() - unit->width()) / 2, dyWheels + 20 / S());
        _spritenumberflipper->addChild(unit);
    }
    // A flipper 1000 wide on a panel 800 wide is scaled to 680 / 1000 = 0.68.
    if (_spritenumberflipper->width() > 0.85 * dxDialog)
        _spritenumberflipper->setScale(0.85 * dxDialog / _spritenumberflipper->width());
    // The buttons above and below stand clear of where the arrows take taps.
    const double dyClear = _spritenumberflipper->dyArrowReach() * _spritenumberflipper->scaleY() + 10 / S();
    // Placed after the scaling, since width and height have to be the final ones to centre it and
    // to put OK below.
    _spritenumberflipper->setPosition((dxDialog - _spritenumberflipper->width()) / 2,
                                      _buttonSetMax->y() + _buttonSetMax->height() + std::max(30 / S(), dyClear));
    addChild(_spritenumberflipper);

    _buttonSubmit = DisplayH::makeButton(LS("button.ok"));
    _buttonSubmit->setPosition((dxDialog - _buttonSubmit->width()) / 2,
                               _spritenumberflipper->y() + _spritenumberflipper->height() +
                                   std::max(_buttonSubmit->height() / 2, dyClear));
    addChild(_buttonSubmit);
    _buttonSubmit->addEventListener(plat::events::kTriggered, [this](plat::Event&) {
        // The callback may drop the last outside reference to the dialog, which close still needs.
        auto keep = shared_from_this();
        if (_callbackValue) _callbackValue(valueChosen());
        close();
    });
}

// Amounts move in steps of the multiplier, except at the cap: 1235 on the wheels times 10^8 would
// be 123,500,000,000, and a maximum of 123,456,789,012 is returned instead.
double DlgChooseValue::valueChosen() const {
    // The leading digits may have been rounded up by the formatter: never hand on more than the maximum.
    return std::min(_valueMax, _spritenumberflipper->getValue() * _multiplier);
}
