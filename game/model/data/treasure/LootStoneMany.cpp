/*
 * Gives the player all the stones in one call and takes its name, picture, sound and fly-to point
 * from the stone kind, which it does not own.
 */
#include "data/treasure/LootStoneMany.h"

#include "data/Player.h"
#include "data/stones/Kstone.h"

void LootStoneMany::collect() { Player::inst().addStone(*kstone, value); }

LootPoint LootStoneMany::getPointTweenEnd() const { return kstone->getPointTweenEnd(); }

std::string LootStoneMany::getName() const { return kstone->getName(); }

void LootStoneMany::getDob(const PictureCallback& callback) const { kstone->getDob(callback); }

std::string LootStoneMany::getKsound() const { return kstone->getKsound(); }
