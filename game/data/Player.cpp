/*
 * Gives access to the single player state and gathers the workables from its separate lists. The
 * gathered lists are built anew on each call and hold plain pointers to the objects themselves, so
 * changing a list does not alter the player, but changing an entry does.
 */
#include "data/Player.h"

#include <algorithm>
#include <cmath>

#include "data/Kresource.h"
#include "data/KresourceConfined.h"
#include "data/KresourceSupply.h"
#include "data/building/Building.h"

Player& Player::inst() {
    static Player player;
    return player;
}

// A cDivisor of 0 gives 1, and 2 gives 1,000,000.
double Player::getDivisorNGP() const { return std::pow(1000.0, cDivisor); }

double Player::getXPReset() const {
    if (fNewLevelSystem) return Kresource::Experience.getValue();
    // With cHighestNGP 1 and cDivisor 1 this is 2600 / 1000 * 10000 = 26000.
    return std::pow(2600.0, cHighestNGP) / getDivisorNGP() * 10000;
}

std::vector<Building*> Player::rgbuildable() const {
    std::vector<Building*> list = rgbuilding;
    list.insert(list.end(), rgship.begin(), rgship.end());
    return list;
}

std::vector<Workable*> Player::rgworkable() const {
    std::vector<Workable*> list;
    for (Building* building : rgbuildable())
        if (building->fWorkableCurrent()) list.push_back(building);
    for (Workable* mine : rgmine)
        if (mine->getCWorker() > 0) list.push_back(mine);
    list.push_back(&KresourceSupply::Lumber);
    list.push_back(&KresourceConfined::Wool);
    return list;
}

std::vector<Workable*> Player::rgworkableAll() const {
    std::vector<Workable*> list;
    for (Building* building : rgbuildable()) list.push_back(building);
    for (Kresource* kresource : Kresource::rgTotal()) list.push_back(kresource);
    list.insert(list.end(), rgmine.begin(), rgmine.end());
    return list;
}

bool Player::fIsMine(const Workable& workable) const {
    return std::find(rgmine.begin(), rgmine.end(), &workable) != rgmine.end();
}

// Sending workers home can drop a mine from the current jobs, but the loop walks its own copy of
// the list, so the walk is not disturbed.
void Player::removeWorkersOfType(const WorkerType& workertype) {
    for (Workable* workable : rgworkable())
        if (workable->getCWorker() > 0 && workable->getWorkerTypeUnlocked() == &workertype) workable->removeWorkers();
}

// Kinds are compared by address, so an equal copy of a kind would not match.
void Player::removeKworkers(const Kworker& kworker) {
    for (Workable* workable : rgworkable())
        if (workable->getCWorker() > 0 && workable->getKworker() == &kworker) workable->removeWorkers();
}
