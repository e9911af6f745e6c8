/*
 * Changes the crew of a job and reports it through the Dispatcher. Hiring and dismissing share one
 * report helper, called after the change so that listeners find the new crew. Buying back levels
 * takes the gems first, then resets the workers and saves.
 */
#include "data/worker/WorkerCommands.h"

#include "app/model/LangH.h"
#include "data/Player.h"
#include "data/Workable.h"
#include "data/building/Building.h"
#include "data/stones/Kstone.h"
#include "data/worker/Kworker.h"
#include "helpers/Dispatcher.h"
#include "helpers/Event.h"
#include "helpers/HubEvent.h"
#include "helpers/SaveHelper.h"

namespace {

void reportManaged(Workable& workable, bool fFromMenu) {
    if (fFromMenu) Dispatcher::dispatch(hub::workerManage, {.workable = &workable});
}

}  // namespace

bool WorkerCommands::hire(Workable& workable, bool fFromMenu) {
    const bool fHired = workable.addWorker();
    reportManaged(workable, fFromMenu);
    return fHired;
}

bool WorkerCommands::dismiss(Workable& workable, bool fFromMenu) {
    // Read before the removal: afterwards a crew of one would look as if there had been nobody to
    // dismiss.
    const bool fHad = workable.getCWorker() > 0;
    if (fHad) workable.removeWorker(false);
    reportManaged(workable, fFromMenu);
    return fHad;
}

void WorkerCommands::reportCrew(Workable& workable) {
    // A job that is no Building is reported with a null kbuildable.
    const auto* building = dynamic_cast<const Building*>(&workable);
    Dispatcher::dispatch(hub::worker, {.kbuildable = building ? &building->getKbuildable() : nullptr,
                                       .workable = &workable,
                                       .value = workable.getPopulationCurrent()});
}

std::string WorkerCommands::buyBackLevels(int cGem) {
    Player& player = Player::inst();
    if (player.cGem() < cGem) return LS("worker_levelup.gems_short");
    // The payment itself may still be refused, and nothing may be reset before it has gone
    // through.
    if (!player.removeStone(KstoneOther::Gem, cGem)) return LS("worker_levelup.gems_short");
    player.removeAllWorkers();
    Kworker::reset(true, true, true);
    // The gems are spent: the save must not give them back.
    SaveHelper::save();
    return {};
}
