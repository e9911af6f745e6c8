/*
 * Carries out what the player does inside the running event: redeeming a typed code, starting the
 * progress over, and asking whether a bag is on sale. Each function first gets the event's data
 * from runningData and refuses when that is null. The two that change something save before they
 * report done, while the bag check only reads.
 */
#include "data/commands/SpecialEventCommands.h"

#include "data/Kbuybag.h"
#include "helpers/SaveHelper.h"
#include "special/Kspecialevent.h"
#include "special/SpecialData.h"
#include "special/SpecialPlayer.h"

namespace {

SpecialData* runningData() {
    const Kspecialevent* event = Kspecialevent::current;
    return event && event->specialdata() && event->specialdata()->getSpecialPlayer() ? event->specialdata() : nullptr;
}

}  // namespace

CommandResult<> SpecialEventCommands::redeemCode(const std::string& typed) {
    SpecialData* data = runningData();
    if (!data) return CommandResult<>::refused(stNoEvent);
    const int index = data->indexCode(typed);
    auto& rgfUsed = data->getSpecialPlayer()->rgfCodeRedeem;
    // A negative index means the text matched no code. An index past the used flags is refused as
    // well, so the accesses below stay within the vector.
    if (index < 0 || static_cast<std::size_t>(index) >= rgfUsed.size()) return CommandResult<>::refused("");
    if (rgfUsed[static_cast<std::size_t>(index)]) return CommandResult<>::refused(stCodeUsed);
    rgfUsed[static_cast<std::size_t>(index)] = true;
    data->codeRedeem();
    SaveHelper::save(true);
    SaveHelper::flush();
    return CommandResult<>::done();
}

CommandResult<> SpecialEventCommands::resetGame() {
    SpecialData* data = runningData();
    if (!data) return CommandResult<>::refused(stNoEvent);
    data->resetProgress(true, false);
    SaveHelper::save();
    return CommandResult<>::done();
}

CommandResult<> SpecialEventCommands::offerBag(const Kbuybag& kbuybag) {
    const SpecialData* data = runningData();
    if (!data) return CommandResult<>::refused(stNoEvent);
    if (data->kbuybagFromProductId(kbuybag.stid()) != &kbuybag) return CommandResult<>::refused(stNotSold);
    return CommandResult<>::done();
}
