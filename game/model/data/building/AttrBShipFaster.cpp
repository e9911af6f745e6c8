/*
 * Adds mps to a flat bonus kept by the player, so repeated grants add up; a copy holds the amount
 * returned by NewGamePlus::grow.
 */
#include "data/building/AttrBShipFaster.h"

#include "data/Kfont.h"
#include "data/NewGamePlus.h"
#include "data/Player.h"

void AttrBShipFaster::trigger() { Player::inst().cmpsShipFaster += mps; }

std::string AttrBShipFaster::getStDescriptor() const {
    return "All Ships travel " + Kfont::formatInteger(mps, nullptr, false, false) + " mps faster";
}

std::shared_ptr<AttrB> AttrBShipFaster::makeAttrBPlus(int iPlus) {
    return std::make_shared<AttrBShipFaster>(NewGamePlus::grow(mps, 1000, iPlus));
}
