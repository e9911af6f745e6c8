/*
 * Passes AttrBBasic a text and an action that raises a resource's regeneration.
 */
#include "data/building/AttrBResRegen.h"

#include "data/KresourceRegen.h"

// The base is built before the members, so the text must use the parameters; the lambda reads the
// members when it is run later.
AttrBResRegen::AttrBResRegen(KresourceRegen& kresourceRegenIn, int valueIn)
    : AttrBBasic("Adds " + std::to_string(valueIn) + " " + kresourceRegenIn.getNameDisplay() + " every second",
                 [this] { kresourceRegen.addRegen(value); }),
      kresourceRegen(kresourceRegenIn),
      value(valueIn) {}

std::optional<LootPicture> AttrBResRegen::getIcon() const { return LootPicture::resourceIcon(kresourceRegen, false); }
