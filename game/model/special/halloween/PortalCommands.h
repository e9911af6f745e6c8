#pragma once
#include "data/commands/CommandResult.h"

class Building;
class Kbuilding;

// The way to the Demon: through the player's Demonic Portal.
namespace PortalCommands {

// The player's portal of the kind, finished or not; a first visit places one, unfinished, which
// the player keeps from then on. Refused while the Demon is locked.
CommandResult<Building*> enterPortal(Kbuilding& kbuildingPortal);

}  // namespace PortalCommands
