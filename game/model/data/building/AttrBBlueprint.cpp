/*
 * Gives the player one blueprint per trigger, after a sound if a sound hook is set.
 */
#include "data/building/AttrBBlueprint.h"

#include "app/LangH.h"
#include "data/Player.h"
#include "helpers/Dispatcher.h"

void AttrBBlueprint::trigger() {
    if (Dispatcher::hooks().playSound) Dispatcher::hooks().playSound("Blueprint_Find");
    Player::inst().addBlueprint();
}

std::string AttrBBlueprint::getStDescriptor() const { return LS("attrb.blueprint"); }
