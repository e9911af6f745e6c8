/*
 * Passes name and sound through from the kind; collecting adds one to the player's stock.
 */
#include "data/stones/LootStone.h"

#include "data/Player.h"
#include "data/stones/Kstone.h"

std::string LootStone::getName() const { return kstone.name(); }

std::string LootStone::getKsound() const { return kstone.getKsound(); }

void LootStone::collect() { Player::inst().addStone(kstone); }
