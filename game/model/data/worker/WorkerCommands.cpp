/*
 * Carries out the player's worker orders and answers each with done or a refusal text. Hiring and
 * dismissing act on one job and can report it to the hub; the level commands check what the player
 * has, pay, change the worker types and then write the save. A check that fails returns before
 * anything is spent.
 */
#include "data/worker/WorkerCommands.h"

#include <algorithm>

#include "app/LangH.h"
#include "data/KgenStat.h"
#include "data/KresourceRefined.h"
#include "data/Player.h"
#include "data/Workable.h"
#include "data/building/Building.h"
#include "data/stones/Kstone.h"
#include "data/worker/Kworker.h"
#include "data/worker/WorkerType.h"
#include "helpers/Dispatcher.h"
#include "helpers/Event.h"
#include "helpers/HubEvent.h"
#include "helpers/SaveHelper.h"

namespace {

void reportManaged(Workable& workable, bool fFromMenu) {
    if (fFromMenu) Dispatcher::dispatch(hub::workerManage, {.workable = &workable});
}

}  // namespace

CommandResult<> WorkerCommands::hire(Workable& workable, bool fFromMenu) {
    // The outcome is held back until the report is sent, since a refused press is reported as
    // well.
    const bool fHired = workable.addWorker();
    reportManaged(workable, fFromMenu);
    return fHired ? CommandResult<>::done() : CommandResult<>::refused(workable.refusalLast());
}

CommandResult<> WorkerCommands::dismiss(Workable& workable, bool fFromMenu) {
    // Read before the removal, which may bring the count to 0; the answer depends on whether there
    // was a worker to take.
    const bool fHad = workable.getCWorker() > 0;
    if (fHad) workable.removeWorker(false);
    reportManaged(workable, fFromMenu);
    return fHad ? CommandResult<>::done() : CommandResult<>::refused(LS("worker.refused.none"));
}

CommandResult<> WorkerCommands::dismissAll() {
    Player& player = Player::inst();
    const auto& rgworkable = player.rgworkable();
    // Also true for an empty list of jobs, so that case is refused too.
    if (std::none_of(rgworkable.begin(), rgworkable.end(), [](const Workable* workable) { return workable->getCWorker() > 0; }))
        return CommandResult<>::refused(LS("worker.refused.none_all"));
    player.removeAllWorkers();
    return CommandResult<>::done();
}

void WorkerCommands::reportCrew(Workable& workable) {
    // The cast gives null for a job that is no building, and the event then carries no kind.
    const auto* building = dynamic_cast<const Building*>(&workable);
    Dispatcher::dispatch(hub::worker, {.kbuildable = building ? &building->getKbuildable() : nullptr,
                                       .workable = &workable,
                                       .value = workable.getPopulationCurrent()});
}

CommandResult<> WorkerCommands::buyBackLevels(int cGem) {
    Player& player = Player::inst();
    // The count is tested first, so a short purse never reaches the removal; a failed removal
    // refuses as well, before any level is touched.
    if (player.cGem() < cGem || !player.removeStone(KstoneOther::Gem, cGem))
        return CommandResult<>::refused(LS("worker_levelup.gems_short"));
    // Crews leave first because the reset changes type stats without sending anyone home. The
    // flags then hand back each level above the first as a pending level-up: a kind at level 8
    // returns 7.
    player.removeAllWorkers();
    Kworker::reset(true, true, true);
    // The gems are spent: the save must not give them back.
    SaveHelper::save();
    SaveHelper::flush();
    return CommandResult<>::done();
}

// Tests the state after all c steps, not each step between. Only the first failing reason is told:
// pool, then population, then coin. A type that would cost 10 coin per second needs 600 held;
// exactly 600 passes.
std::string WorkerCommands::levelupRefusal(const Kworker& kworker, int c) {
    const WorkerType& workertype = kworker.workerType();
    if (c <= 0 || Player::inst().cLevelupWork() < c) return LS("worker_levelup.error_pool");
    if (workertype.getDpopNextLevel(c) > KgenStat::Population.getValueTotal()) return LS("worker_levelup.error_population");
    if (workertype.getDcoinNextLevel(c) * secondsCoinHeld > KresourceRefined::Coin.getValue())
        return LS("worker_levelup.error_coin");
    return {};
}

bool WorkerCommands::fLevelupDismisses(const Kworker& kworker) {
    return Player::inst().fWorkerTypeAssigned(kworker.workerType());
}

CommandResult<> WorkerCommands::spendLevelups(Kworker& kworker, int c) {
    if (std::string stRefusal = levelupRefusal(kworker, c); !stRefusal.empty()) return CommandResult<>::refused(std::move(stRefusal));
    // The pool is charged before the first level step, so a failed charge leaves the kind
    // unchanged.
    if (!Player::inst().removeLevelupWork(c)) return CommandResult<>::refused(LS("worker_levelup.error_pool"));
    WorkerType& workertype = kworker.workerType();
    // Each step sends the type's workers home itself, so no separate dismissal is needed here.
    for (int i = 0; i < c; ++i) workertype.levelup();
    // Spent level-ups are not handed out again by a game that ends before the next autosave.
    SaveHelper::save();
    SaveHelper::flush();
    return CommandResult<>::done();
}
