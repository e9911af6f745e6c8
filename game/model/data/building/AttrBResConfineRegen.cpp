/*
 * Hands the factor to the pool's addRegenRate and words it as a multiple from 2 up, as a percent
 * gain below.
 */
#include "data/building/AttrBResConfineRegen.h"

#include <cstdio>

#include "app/LangH.h"
#include "data/KresourceConfined.h"
#include "helpers/NumberText.h"

void AttrBResConfineRegen::trigger() { kresourceConfined.addRegenRate(factor); }

std::string AttrBResConfineRegen::getStDescriptor() const {
    std::string lead;
    if (factor >= 2) {
        lead = "+" + toStNumber(factor) + "x ";
    } else {
        // Two significant digits, trailing zeros kept: 1.05 reads +5.0%, 1.25 reads +25%.
        char digits[32];
        std::snprintf(digits, sizeof digits, "%#.2g", (factor - 1) * 100);
        std::string percent = digits;
        // The # flag that keeps the zeros also keeps a bare point: 1.25 prints as "25." and would
        // otherwise read "+25.%".
        if (percent.back() == '.') percent.pop_back();
        lead = "+" + percent + "% ";
    }
    return lead + LS("attrb.confine_regen", kresourceConfined.nameHarvest());
}

std::optional<LootPicture> AttrBResConfineRegen::getIcon() const {
    return LootPicture::resourceIcon(kresourceConfined, true);
}
