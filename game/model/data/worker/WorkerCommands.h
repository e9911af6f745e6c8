#pragma once
#include <string>

#include "data/commands/CommandResult.h"

class Kworker;
class Workable;

// Putting workers on a job and taking them off, as the arrows beside a job and the driver do. A
// press in the workers menu is also reported on the hub as the job managed there, refused or not.
namespace WorkerCommands {

// One more worker on the job, paid a second's coin, with room in the population and under the
// most workers of all jobs; a refusal is also told as a notice.
CommandResult<> hire(Workable& workable, bool fFromMenu = false);
// The job's last worker off. Refused when it has none.
CommandResult<> dismiss(Workable& workable, bool fFromMenu = false);
// Every worker off every job, as the workers menu's Remove All does. Refused when no job has one.
CommandResult<> dismissAll();
// Tells the hub the job's crew, as a worker count shown or changed does, so that a goal of
// workers already reached is met.
void reportCrew(Workable& workable);
// The Gem stones the level-up dialog asks for buying back every worker level.
inline constexpr int cGemBuyBack = 15;
// Every worker level bought back for the gems: each worker leaves its job and every kind is at
// its first level again, with its level-ups to spend anew, saved at once. Refused short of gems.
CommandResult<> buyBackLevels(int cGem);

// A level-up is refused when the new coin per second of one worker would empty the coin held in
// less than this.
inline constexpr double secondsCoinHeld = 60;
// Why spending c pending worker level-ups on the kind is refused now (too few left, too little
// population for one such worker, too little coin to pay one for a minute), or "" when it may.
std::string levelupRefusal(const Kworker& kworker, int c);
// Whether spending them takes the kind's workers off their jobs, which the player is asked first.
bool fLevelupDismisses(const Kworker& kworker);
// Spends c pending level-ups on the kind, checked again as the player may have waited over the
// question: the kind levels up c times (its workers leave their jobs) and the spent pool is saved
// with the levels.
CommandResult<> spendLevelups(Kworker& kworker, int c);

}  // namespace WorkerCommands
