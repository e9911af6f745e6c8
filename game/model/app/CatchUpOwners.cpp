/*
 * Fills the catch-up rules' hooks with small functions that forward to the player, the resources,
 * the jobs and the calendar. Connecting runs none of them: each looks up its owner when it is
 * called, so a hook acts on the state of that moment.
 */
#include "app/CatchUpOwners.h"

#include <utility>
#include <vector>

#include "app/Ktimespecial.h"
#include "data/Account.h"
#include "data/JobEstimateScope.h"
#include "data/Kresource.h"
#include "data/KresourceConfined.h"
#include "data/KresourceRefined.h"
#include "data/KresourceSupply.h"
#include "data/NotMan.h"
#include "data/Player.h"
#include "data/Workable.h"
#include "data/achievements/CheevoDaily.h"
#include "data/building/Building.h"
#include "helpers/TimeHelper.h"

namespace {

// The player's lists may change while they are caught up (a mine runs dry, a ship arrives), so
// each is walked over a copy taken just before.
template <class T>
void advanceEach(std::vector<T*> snapshot, double secondsWorked, double secondsAway) {
    // The copy holds pointers, not objects, so a workable that leaves its list during the walk is
    // still advanced and must still exist.
    for (T* workable : snapshot) workable->updateSinceSave(secondsWorked, secondsAway);
}

}  // namespace

void connectCatchUpOwners(TimeHelperHooks& hooks) {
    hooks.initTimeSpecial = [](double dateNow) { Ktimespecial::init(dateNow); };
    hooks.resetAds = [] { Player::inst().resetAds(); };
    hooks.fDailyQuest = [] { return CheevoDaily::cheevo() != nullptr; };
    hooks.buildCheevoDaily = [] { CheevoDaily::buildCheevoDaily(); };
    hooks.resetUpdateBadge = [] { NotMan::Game.reset(); };
    hooks.resetDailyBuildings = [] {
        // This walks the player's own list rather than a copy, so resetDaily must not add or
        // remove buildings.
        for (Building* building : Player::inst().rgbuilding) building->resetDaily();
    };

    hooks.addDtickWaited = [](double dtick) { Player::inst().dtickWaited += dtick; };
    hooks.updatePlayerSinceSave = [](double secondsAway) { Player::inst().updateSinceSave(secondsAway); };
    hooks.jobs = [](double secondsLastSave) {
        // Declared ahead of the loop so that it lives until every job has been estimated, with the
        // same seconds that each estimate is given.
        const JobEstimateScope shared(secondsLastSave);
        std::vector<JobEstimate> jobs;
        for (const Workable* workable : Player::inst().rgworkable())
            jobs.push_back({workable->getSecondsJobLasts(secondsLastSave, true), workable->getCoinPerSecondFromWork()});
        return jobs;
    };
    hooks.coin = [] { return KresourceRefined::Coin.getValue(); };
    hooks.fWorkerUsed = [] { return Workable::fWorkerUsed(); };
    hooks.fNewLevelSystem = [] { return Player::inst().fNewLevelSystem; };
    hooks.harvestWorkExperience = [](double secondsWorked) { Kresource::ExperienceWork.harvestValue(secondsWorked); };
    hooks.advanceSinceSave = [](double secondsWorked, double secondsAway) {
        advanceEach(Kresource::rgTotal(), secondsWorked, secondsAway);
        const Player& player = Player::inst();
        // Each list is copied only when its turn comes, so a ship that appears while the resources
        // or mines are advanced is still in the ships' walk.
        advanceEach(player.rgmine, secondsWorked, secondsAway);
        advanceEach(player.rgship, secondsWorked, secondsAway);
        advanceEach(player.rgbuilding, secondsWorked, secondsAway);
    };
    hooks.readjustOverSupply = [] {
        for (Kresource* kresource : Kresource::rg()) {
            // A resource of neither kind is passed over; one that is a supply is not tried as a
            // pool.
            if (auto* supply = dynamic_cast<KresourceSupply*>(kresource)) supply->readjustOverSupply();
            else if (auto* pool = dynamic_cast<KresourceConfined*>(kresource)) pool->readjustOverSupply();
        }
    };
    // Reading the flag also clears it, so one transfer is reported to one caller and the next call
    // gets false until it is set again.
    hooks.takeFloxTransfer = [] { return std::exchange(Account::fFloxTransfer, false); };
}
