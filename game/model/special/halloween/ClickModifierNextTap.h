#pragma once
#include "special/halloween/ClickModifier.h"

// A member whose effect is a multiplier left waiting for the next manual tap, which spends it; a
// reset leaves it waiting.
class ClickModifierNextTap : public ClickModifier {
public:
    using ClickModifier::ClickModifier;

    // What the next manual tap is multiplied by; 1 once spent.
    double multiplierCurrent() const { return _multiplierCurrent; }

    double getMultiplier() override { return _multiplierCurrent; }
    void onTouchAfter() override { _multiplierCurrent = 1; }

protected:
    // The multiplier now waiting, in place of whatever waited before.
    void setMultiplierWaiting(double multiplier) { _multiplierCurrent = multiplier; }

private:
    double _multiplierCurrent = 1;
};
