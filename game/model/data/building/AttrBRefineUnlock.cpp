/*
 * Unlocks a refined resource and words it by what it is refined from. AttrBRefineUnlockNew changes
 * the text alone and inherits the trigger and the copies.
 */
#include "data/building/AttrBRefineUnlock.h"

#include "app/LangH.h"
#include "data/KresourceRefined.h"
#include "data/building/AttrBMultiplier.h"

void AttrBRefineUnlock::trigger() { kresourceRefined.unlock(); }

std::string AttrBRefineUnlock::getStDescriptor() const {
    const std::string text = LS("attrb.refine_unlock", kresourceRefined.getKresourceRefinedFrom()->getNameDisplay(),
                                kresourceRefined.getNameDisplay());
    // Coin refines at a tenth, which the player should know before building.
    return &kresourceRefined == &KresourceRefined::Coin ? text + " (0.1:1)" : text;
}

// The level is ignored: each copy is a fourfold refining multiplier.
std::shared_ptr<AttrB> AttrBRefineUnlock::makeAttrBPlus(int /*iPlus*/) { return std::make_shared<AttrBMultiplierRefine>(4); }

std::string AttrBRefineUnlockNew::getStDescriptor() const {
    return "Can Refine " + kresourceRefined.getNameDisplay() + "!";
}
