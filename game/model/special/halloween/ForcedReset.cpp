/*
 * Resets the progress, lifts the save lock and gives the bag, in that order, so that the save at
 * the end holds the finished state.
 */
#include "special/halloween/ForcedReset.h"

#include "data/Kbuybag.h"
#include "data/treasure/TreasureCommands.h"
#include "helpers/SaveHelper.h"
#include "special/halloween/SpecialDataHalloween.h"
#include "special/halloween/SpecialPlayerHalloween.h"

namespace ForcedReset {

CommandResult<Given> run(SpecialDataHalloween& specialdata, SpecialPlayerHalloween& specialplayer) {
    if (!specialplayer.fShowForceReset()) return CommandResult<Given>::refused(stNothingToReset);
    specialdata.resetProgress(true);
    SaveHelper::removeSaveLock(SpecialPlayerHalloween::stSaveLockForceReset);
    Given given;
    // The entry at index 3 needs a shop of at least four.
    if (specialdata.rgkbuybag.size() > ibuybagGiven) {
        given.kbuybag = specialdata.rgkbuybag[ibuybagGiven].get();
        given.rgloot = given.kbuybag->generateLoot();
        // Grants and writes the save through, the reset with it.
        TreasureCommands::grant(given.rgloot);
    } else {
        // No grant happens on this path, so the reset has to be written out here.
        SaveHelper::save();
        SaveHelper::flush();
    }
    return CommandResult<Given>::done(std::move(given));
}

}  // namespace ForcedReset
