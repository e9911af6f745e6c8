/*
 * Unlocks its ability and lists it by the ability's own name.
 */
#include "data/building/AttrBAbilityUnlock.h"

#include "data/Kability.h"

void AttrBAbilityUnlock::trigger() { kability.unlock(); }

std::string AttrBAbilityUnlock::getStDescriptor() const { return kability.stname(); }
