#include "special/halloween/AttrbStoneH.h"

#include "data/stones/Kstone.h"
#include "helpers/Dispatcher.h"
#include "special/Kspecialevent.h"

void AttrbStoneH::trigger() {
    if (!kstone().getKsound().empty() && Dispatcher::hooks().playSound) Dispatcher::hooks().playSound(kstone().getKsound());
    Kspecialevent::addStone(kstone(), c());
}

std::string AttrbStoneH::getStDescriptor() const {
    return "Gives " + std::to_string(c()) + " " + kstone().nameDisplay() + "!";
}
