/*
 * Finds, places, records and restores the player's one portal, looked up under index 0 throughout.
 * Both enterPortal and restore ask for an existing portal first, so a repeated call adds no second
 * one.
 */
#include "special/halloween/PortalCommands.h"

#include <memory>

#include "data/Player.h"
#include "data/building/Building.h"
#include "data/building/Kbuilding.h"
#include "data/building/PlaceBuilding.h"
#include "special/halloween/KmonsterSolo.h"

namespace PortalCommands {

CommandResult<Building*> enterPortal(Kbuilding& kbuildingPortal) {
    if (KmonsterSolo::Demon().fLocked())
        return CommandResult<Building*>::refused("Defeat Cthulhu Forever and build the Portal");
    if (Building* portal = Player::inst().findBuilding(kbuildingPortal, 0)) return CommandResult<Building*>::done(portal);
    return CommandResult<Building*>::done(&placeBuilding(kbuildingPortal, 0));
}

SaveObject recordOf(const Kbuilding& kbuildingPortal) {
    const Building* portal = Player::inst().findBuilding(kbuildingPortal, 0);
    return portal ? portal->getObjectSave() : SaveObject();
}

void restore(Kbuilding& kbuildingPortal, const SaveObject& record) {
    // A null record, which recordOf gives when there is no portal, restores nothing.
    if (!record.is_object() || Player::inst().findBuilding(kbuildingPortal, 0)) return;
    std::unique_ptr<Building> portal = Building::createFromObject(record, &kbuildingPortal);
    if (!portal) return;
    // The list takes the plain pointer before the move below empties portal; keepBuilding receives
    // the owning one.
    Player::inst().rgbuilding.push_back(portal.get());
    Player::inst().keepBuilding(std::move(portal));
}

}  // namespace PortalCommands
