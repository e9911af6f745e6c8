/*
 * Defines the stones that are neither power, time nor stamina stones, and lists them in a fixed
 * order. The list holds the addresses of these shared objects, so a change made through it, such
 * as hiding a kind, is seen everywhere.
 */
#include "data/stones/Kstone.h"

KstoneOther KstoneOther::Gem("Gem");
KstoneOther KstoneOther::Reset("Reset Stone");
KstoneOther KstoneOther::NewGameBuild("New Game+");
KstoneOther KstoneOther::Sheep("Sheep");
KstoneOther KstoneOther::Treasure("Treasure");
KstoneOther KstoneOther::City("City");
KstoneOther KstoneOther::Mine("Mine");
KstoneOther KstoneOther::Sailing("Sailing");

const std::vector<Kstone*>& Kstone::rg() {
    static const std::vector<Kstone*> list{&KstoneOther::Gem,   &KstoneOther::Reset,    &KstoneOther::NewGameBuild,
                                           &KstoneOther::Sheep, &KstoneOther::Treasure, &KstoneOther::City,
                                           &KstoneOther::Mine,  &KstoneOther::Sailing};
    return list;
}
