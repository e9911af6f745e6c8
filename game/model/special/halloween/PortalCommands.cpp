#include "special/halloween/PortalCommands.h"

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

}  // namespace PortalCommands
