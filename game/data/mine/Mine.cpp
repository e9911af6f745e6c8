/*
 * Ties a mine's lifetime to the player's list: the constructor enters its address and the
 * destructor takes it out, so the list keeps no pointer to a destroyed mine.
 */
#include "data/mine/Mine.h"

#include <algorithm>

#include "data/Player.h"
#include "data/worker/Kworker.h"

Mine::Mine(Kresource& kresource, double cresources)
    : Workable(&Kworker::Miner), _kresource(&kresource), _cresourcesTotal(cresources), _cresourcesCurrent(cresources) {
    Player::inst().addMine(*this);
}

Mine::~Mine() { std::erase(Player::inst().rgmine, this); }

double Mine::getSecondsJobLasts(double secondsMax, bool, bool) const {
    const double work = getWorkPerSecond();
    // A mine without miners is not worked, so it never runs out while idle.
    if (work <= 0) return secondsMax;
    // With 600 left and 2 worked per second this gives 300 seconds, or secondsMax if that is
    // smaller.
    return std::min(secondsMax, _cresourcesCurrent / work);
}

double Mine::getValueKresourceUsedPerSecond(const Kresource& kresource) const {
    return &kresource == _kresource ? getWorkPerSecond() : 0;
}
