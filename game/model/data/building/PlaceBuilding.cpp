/*
 * Picks the class to make from the kind's dynamic type and hands ownership to the player; the
 * returned reference is taken before the move empties the pointer.
 */
#include "data/building/PlaceBuilding.h"

#include <memory>

#include "data/Player.h"
#include "data/building/Building.h"
#include "data/ship/Kship.h"
#include "data/ship/Ship.h"

Building& placeBuilding(Kbuildable& kbuildable, int level) {
    Player& player = Player::inst();
    std::unique_ptr<Building> made;
    if (auto* kship = dynamic_cast<Kship*>(&kbuildable)) made = std::make_unique<Ship>(*kship, 0, true);
    else made = std::make_unique<Building>(kbuildable, level, true);
    Building& building = *made;
    player.keepBuilding(std::move(made));
    return building;
}
