/*
 * Hands a benefit's picture and descriptor to LootFloat, or answers null at once without a
 * picture.
 */
#include "view/AttrBIcon.h"

#include "data/building/AttrB.h"
#include "view/effects/LootFloat.h"

void AttrBIcon::get(const AttrB& attrb, DobCallback callback) {
    const auto picture = attrb.getIcon();
    if (!picture) {
        callback(nullptr);
        return;
    }
    LootFloat::buildDob(*picture, attrb.getStDescriptor(), std::move(callback));
}
