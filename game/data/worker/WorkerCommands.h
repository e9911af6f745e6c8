#pragma once
#include <string>

class Workable;

// Putting workers on a job and taking them off, as the arrows beside a job and the driver do. A
// press in the workers menu is also reported on the hub as the job managed there, refused or not.
namespace WorkerCommands {

// One more worker on the job; the add rule may refuse it with its notice. True when hired.
bool hire(Workable& workable, bool fFromMenu = false);
// The job's last worker off. False when it had none.
bool dismiss(Workable& workable, bool fFromMenu = false);
// Tells the hub the job's crew, as a worker count shown or changed does, so that a goal of
// workers already reached is met.
void reportCrew(Workable& workable);
// Every worker level bought back for the gems: each worker leaves its job and every kind is at
// its first level again, with its level-ups to spend anew. Returns the refusal's message, or ""
// when bought.
std::string buyBackLevels(int cGem);

}  // namespace WorkerCommands
