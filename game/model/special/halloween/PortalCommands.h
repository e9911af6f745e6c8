#pragma once
#include "data/Savable.h"
#include "data/commands/CommandResult.h"

class Building;
class Kbuilding;

// The way to the Demon: through the player's Demonic Portal.
namespace PortalCommands {

// The player's portal of the kind, finished or not; a first visit places one, unfinished, which
// the player keeps from then on. Refused while the Demon is locked.
CommandResult<Building*> enterPortal(Kbuilding& kbuildingPortal);

// The portal is the event's, kept in the event's record: the city's save does not know its kind.
// Its record, or null while the player has none.
SaveObject recordOf(const Kbuilding& kbuildingPortal);
// The player's portal again as the record left it, unless the player holds one already.
void restore(Kbuilding& kbuildingPortal, const SaveObject& record);

}  // namespace PortalCommands
