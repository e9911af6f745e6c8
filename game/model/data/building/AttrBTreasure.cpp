/*
 * Gives the player one newly made treasure of a kind, after a fanfare if a sound hook is set, and
 * shows it as a chest.
 */
#include "data/building/AttrBTreasure.h"

#include "data/Player.h"
#include "data/treasure/Ktreasure.h"
#include "helpers/Dispatcher.h"

void AttrBTreasure::trigger() {
    if (Dispatcher::hooks().playSound) Dispatcher::hooks().playSound("AchievementBig");
    Player::inst().addTreasure(std::make_unique<Treasure>(ktreasure));
}

std::string AttrBTreasure::getStDescriptor() const { return "A " + ktreasure.nameDisplay(); }

std::shared_ptr<AttrB> AttrBTreasure::makeAttrBPlus(int iPlus) {
    // Up to plus 4 the same object serves every copy, which works because each trigger makes its
    // own Treasure.
    if (iPlus > 4) return nullptr;
    return shared_from_this();
}

std::optional<LootPicture> AttrBTreasure::getIcon() const {
    return LootPicture::chest(static_cast<int>(ktreasure.iasset()), Ktreasure::cLock);
}
