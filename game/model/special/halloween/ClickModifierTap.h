#pragma once
#include <optional>
#include <vector>

#include "special/halloween/ClickModifier.h"

// What a monster's click modifiers make of one tap. The fight screen asks before the tap's
// damage and tells them after its result.
struct ClickModifierTap {
    // The product of the modifiers' multipliers, 1 when none has a bonus.
    double multiplier = 1;
    // The last point a modifier gave, in list order; none keeps the popup at the tap.
    std::optional<TapPoint> pointPopup;

    // Each modifier in list order (on an auto tap only those that take part in auto taps) gives
    // its point, hears the tap and gives its multiplier, each exactly once.
    static ClickModifierTap before(const std::vector<ClickModifier*>& rgclickmod, bool fAuto);
    // Every modifier in list order, whether it took part or not, once the tap's result is known,
    // also after a blocked tap. The screen tells them after manual taps, and on the T-Rex after
    // every tap, auto taps too (its meteor charges with each).
    static void after(const std::vector<ClickModifier*>& rgclickmod);
};
