/*
 * Adds c level bonuses one by one; a c of 0 or less adds none.
 */
#include "data/building/AttrBLevelUp.h"

#include "app/LangH.h"
#include "data/Player.h"

void AttrBLevelUp::trigger() {
    for (int i = 0; i < c; ++i) Player::inst().addLevelBonus(-1);
}

std::string AttrBLevelUp::getStDescriptor() const {
    return c == 1 ? LS("attrb.level_up") : LS("attrb.level_up.plural", c);
}
