/*
 * Gives blueprint loot its translated name and adds one unclaimed blueprint when collected.
 */
#include "data/LootBlueprint.h"

#include "app/LangH.h"
#include "data/Player.h"

std::string LootBlueprint::getName() const { return LS("loot.blueprint"); }

void LootBlueprint::collect() { Player::inst().addBlueprint(); }
