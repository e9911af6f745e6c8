/*
 * Adds dtick to the player's longest exploring time; the text shows the duration given at
 * construction.
 */
#include "data/building/AttrbShipExploreMax.h"

#include "app/LangH.h"
#include "data/Player.h"

void AttrbShipExploreMax::trigger() { Player::inst().addDtickExploreMax(dtick); }

std::string AttrbShipExploreMax::getStDescriptor() const {
    return LS("attrb.ship_explore.underground", _timeleft.getString());
}
