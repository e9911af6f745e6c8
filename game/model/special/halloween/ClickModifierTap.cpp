/*
 * Folds a monster's click modifiers into one tap by multiplying their factors, so 30 and 100 make
 * 3000, and later passes the tap's end on to the same list.
 */
#include "special/halloween/ClickModifierTap.h"

ClickModifierTap ClickModifierTap::before(const std::vector<ClickModifier*>& rgclickmod, bool fAuto) {
    ClickModifierTap tap;
    for (ClickModifier* clickmod : rgclickmod) {
        if (fAuto && !clickmod->fIncreaseAuto()) continue;
        // A modifier without a point leaves an earlier one's in place.
        if (auto point = clickmod->getPointOverride()) tap.pointPopup = point;
        clickmod->onTouchBefore();
        tap.multiplier *= clickmod->getMultiplier();
    }
    return tap;
}

void ClickModifierTap::after(const std::vector<ClickModifier*>& rgclickmod) {
    for (ClickModifier* clickmod : rgclickmod) clickmod->onTouchAfter();
}
