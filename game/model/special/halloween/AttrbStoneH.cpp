/*
 * Plays the candy's sound, then hands the candies to the running event; the text shows the same
 * count c().
 */
#include "special/halloween/AttrbStoneH.h"

#include "data/stones/Kstone.h"
#include "special/Kspecialevent.h"
#include "special/halloween/KsoundHalloween.h"

void AttrbStoneH::trigger() {
    KsoundHalloween::play(kstone().getKsound());
    Kspecialevent::addStone(kstone(), c());
}

std::string AttrbStoneH::getStDescriptor() const {
    return "Gives " + std::to_string(c()) + " " + kstone().nameDisplay() + "!";
}
