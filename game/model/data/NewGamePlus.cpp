/*
 * Moves the game through its new game plus levels and keeps the numbers within the range of a
 * double. addNewGamePlus asks fCanAddNewGamePlus, then initNewGamePlus makes the copied kinds and
 * publishes the level. sell works from the lower end: once the player agrees, performSale removes
 * the sold tiers, grants the rewards, divides the game and records the new lowest level. The
 * division methods share the player's cDivisor as the record of what has already been divided, so
 * it may change only after the values it describes.
 */
#include "data/NewGamePlus.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "app/LangH.h"
#include "data/Kfont.h"
#include "data/KgenStat.h"
#include "data/Kresource.h"
#include "data/KresourceRefined.h"
#include "data/CheevoMan.h"
#include "data/Player.h"
#include "data/achievements/Cheevo.h"
#include "data/artifacts/KartifactNewGame.h"
#include "data/building/AttrBArtifactReset.h"
#include "data/building/AttrBMultiplier.h"
#include "data/building/AttrbShipExploreMax.h"
#include "data/building/BuildPhaseBank.h"
#include "data/building/Building.h"
#include "data/building/Kbuildable.h"
#include "data/building/Kbuilding.h"
#include "data/city/City.h"
#include "data/mine/Mine.h"
#include "data/stones/Kstone.h"
#include "data/worker/Kworker.h"
#include "helpers/ClickHelper.h"
#include "helpers/Dispatcher.h"
#include "helpers/PlayerNotices.h"

namespace {

constexpr double msPerDay = 86'400'000;

// The rewards for selling c levels whose range from lowest - 1 through highest is examined for
// the artifact reset.
std::vector<std::shared_ptr<AttrB>> saleRewards(int lowest, int highest) {
    // Both ends count: selling levels 3 through 5 gives c = 3.
    const int c = highest - lowest + 1;
    std::vector<std::shared_ptr<AttrB>> rewards;
    // Rounded to two decimals: three levels give 1.1^3 = 1.331, stored as 1.33.
    rewards.push_back(std::make_shared<AttrBMultiplierShipSpeed>(std::round(std::pow(1.1, c) * 100) / 100));
    rewards.push_back(std::make_shared<AttrbShipExploreMax>(c * msPerDay));
    // Grants at most one artifact reset, however many tens the range holds. Selling 11 through 13
    // looks at 10 to 13 and finds the 10. The test i > 0 keeps level 0 from counting as a ten.
    for (int i = lowest - 1; i <= highest; ++i) {
        if (i > 0 && i % 10 == 0) {
            rewards.push_back(std::make_shared<AttrBArtifactReset>());
            break;
        }
    }
    return rewards;
}

// Every city and mine of the divided game below the threshold goes: a city for a Gem stone, a
// mine for what it still held.
void tradeNearFinds(double threshold) {
    Player& player = Player::inst();
    // Gathered first, because removeCity erases from rgcity and would break a walk over it.
    std::vector<const City*> cities;
    for (const auto& city : player.rgcity)
        if (city->metersAway() < threshold) cities.push_back(city.get());
    for (const City* city : cities) {
        player.removeCity(*city);
        player.addStone(KstoneOther::Gem, 1);
    }
    // A copy for the same reason: dropMine erases from rgmine.
    const std::vector<Workable*> mines = player.rgmine;
    for (Workable* workable : mines) {
        auto* mine = dynamic_cast<Mine*>(workable);
        if (!mine || mine->getResourcesTotal() >= threshold) continue;
        // Has to come before dropMine, which destroys a mine the player owns.
        mine->getKresource().harvestValue(mine->getResourcesCurrent());
        player.dropMine(*mine);
    }
}

// The buildings of the sold levels, altars and kinds without copies aside.
void removeSoldBuildings(int lowest, int highest) {
    Player& player = Player::inst();
    // Covers the same widened range as saleRewards, starting one below the lowest level.
    for (int i = lowest - 1; i <= highest; ++i) {
        const std::vector<Building*> buildings = player.rgbuilding;
        // Goes backwards over a copy, so the last entries leave first and dropBuilding can shorten
        // the real list.
        for (auto it = buildings.rbegin(); it != buildings.rend(); ++it) {
            Building* building = *it;
            const Kbuildable& kind = building->getKbuildable();
            if (!kind.fNGPEnabled() || kind.iPlusMenu() != i || building->fAltar()) continue;
            // The bank is collected and the workers are taken off while the building still exists;
            // dropBuilding may destroy it.
            BuildPhaseBank::collectAll(kind);
            building->removeWorkers(true);
            player.dropBuilding(*building);
        }
    }
}

void performSale(int lowest, int highest, const std::vector<std::shared_ptr<AttrB>>& rewards,
                 const std::function<void(bool)>& callback) {
    Player& player = Player::inst();
    // Runs on the values before division. Selling 3 through 5 gives a threshold of 1000^4 = 10^12;
    // with cDivisor at 3, the division that follows is by 1000^3, which would bring a distance of
    // 10^12 down to 1000.
    tradeNearFinds(std::pow(1000.0, highest + 2 - lowest));
    removeSoldBuildings(lowest, highest);
    for (const auto& reward : rewards) reward->trigger();
    if (Dispatcher::hooks().playSound) Dispatcher::hooks().playSound("AchievementBig");
    // A new game starts with the division off. Its values are still true ones then, so a first
    // sale turns it on: without it the copies of the levels to come would grow past the largest
    // number long before the last level.
    player.setFDivideNGP(true);
    // Held across the whole division; divideImmediate takes a second lock under its own name
    // inside it. Add and remove must use the same name.
    ClickHelper::addLevelCheckLock("sellngp");
    NewGamePlus::divideFull(highest + 1);
    ClickHelper::removeLevelCheckLock("sellngp");
    // Raising the lowest enabled level is what makes room in the window, so the waiting advance
    // below can be tried only after this.
    player.setINGPSold(highest + 1);
    Cheevo::cheevomanDefault().autoCompleteFromNewGame(highest + 1);
    if (player.fNewGameStuck && !NewGamePlus::fWindowFull()) {
        // Cleared before the advance, since addNewGamePlus sets the flag itself when it meets a
        // full window.
        player.fNewGameStuck = false;
        NewGamePlus::addNewGamePlus();
    }
    if (callback) callback(true);
    KgenStat::Population.events().dispatchEventWith(plat::events::kChange);
    KresourceRefined::Coin.raiseChange();
}

}  // namespace

// With the lowest enabled level at 3, the window is full from level 13 on.
bool NewGamePlus::fWindowFull() { return iNewGamePlus - 10 >= Player::inst().iNGPSold(); }

bool NewGamePlus::fCanAddNewGamePlus() {
    if (fWindowFull()) {
        PlayerNotices::get().message(LS("ngp.window_full"));
        return false;
    }
    // At the top level the answer is false without a notice, so a caller has to tell the player
    // itself.
    return iNewGamePlus < kLevelMax;
}

bool NewGamePlus::addNewGamePlus(bool /*fKeepChevo*/) {
    // Remembers the wish to advance; performSale carries it out once a sale has made room.
    if (fWindowFull()) Player::inst().fNewGameStuck = true;
    if (!fCanAddNewGamePlus()) return false;
    // Sets iNewGamePlus, which iNewGamePlusDisplay reads on the next line.
    initNewGamePlus(iNewGamePlus + 1, false, true);
    KartifactNewGame::unlockNewGameArtifact(iNewGamePlusDisplay());
    Kbuildable::unlockBlueprintsNGP();
    Cheevo::cheevomanDefault().ensure([] {
        Cheevo::cheevomanDefault().topUpCurrent();
        if (const auto& redraw = CheevoMan::hooks().redrawSideTab) redraw();
    });
    return true;
}

void NewGamePlus::initNewGamePlus(int level, bool /*fCompleteErase*/, bool /*fAdded*/) {
    // Only a move down drops copies. Going from 2 to 5 makes the copies for 3, 4 and 5 below;
    // staying at the same level does neither.
    if (iNewGamePlus > level) Kbuildable::removeNewGamePlus(level);
    // Level by level, so a level reached at once (as on load) has every lower level beside it.
    for (int i = iNewGamePlus + 1; i <= level; ++i) Kbuildable::updateNewGamePlus(i);
    for (Kbuildable* kind : Kbuildable::rg())
        if (kind->getKbuildableOriginal() == Kbuilding::WholeCity && kind->iPlus() < level) kind->unhide(false);
    Player& player = Player::inst();
    // Compared with the old record, so it must run before the next line raises it. A level reached
    // again gives no second stone, and level 1 gives none.
    if (level > player.cHighestNGP && level > 1) player.addStone(KstoneOther::Reset, 1);
    player.cHighestNGP = std::max(player.cHighestNGP, level);
    // Set late, because the steps above start from the level being left.
    iNewGamePlus = level;
    // The achievements copied for the levels up to this one, and none above it.
    Cheevo::cheevomanDefault().ensure([level] { Cheevo::cheevomanDefault().setNewGamePlus(level); });
    // Sent last, so listeners find the new level and its kinds in place.
    Dispatcher::dispatch(hub::ngp);
}

void NewGamePlus::sell(int iNGP, std::function<void(bool)> callback) {
    const int lowest = Player::inst().iNGPSold();
    // Only enabled levels below the current one can go.
    if (iNGP < lowest || iNGP >= iNewGamePlus) return;
    const int c = iNGP - lowest + 1;
    // Built before the question and handed to performSale, so the player receives exactly the
    // rewards listed in the text.
    auto rewards = saleRewards(lowest, iNGP);
    std::string text = LS("ngp.sell_rewards", c) + "\n\n";
    for (const auto& reward : rewards) text += reward->getStDescriptor() + "\n";
    // The same threshold that performSale passes to tradeNearFinds; the two formulas must stay
    // equal.
    text += "\n" + LS("ngp.sell_confirm", Kfont::formatInteger(std::pow(1000.0, iNGP + 2 - lowest)));
    PlayerNotices::get().question(text, [lowest, iNGP, rewards = std::move(rewards), callback = std::move(callback)] {
        // The answer may come after another sale: only the levels still enabled go.
        if (Player::inst().iNGPSold() != lowest) return;
        performSale(lowest, iNGP, rewards, callback);
    });
}

void NewGamePlus::divideOnLoad(int level) {
    const Player& player = Player::inst();
    if (!player.fDivideNGP()) return;
    // Only the missing part is divided: level 5 with cDivisor 3 gives 1000^2 = 1,000,000, and
    // equal levels give 1, which changes nothing.
    const double num = std::pow(1000.0, level - player.cDivisor());
    Kworker::divideValues(num);
    Kbuildable::divideValues(num);
    Cheevo::cheevomanDefault().ensure([num] { Cheevo::cheevomanDefault().divideValues(num); });
}

void NewGamePlus::divideImmediate(int level, bool fOverride) {
    Player& player = Player::inst();
    if (!player.fDivideNGP()) return;
    const double num = std::pow(1000.0, fOverride ? level : level - player.cDivisor());
    ClickHelper::addLevelCheckLock("divide");
    for (Kresource* kresource : Kresource::rg()) kresource->divideValue(num);
    Kresource::Experience.divideValue(num);
    Kresource::Experience.raiseChange();
    KgenStat::divideValues(num);
    player.divideValues(num);
    ClickHelper::removeLevelCheckLock("divide");
}

void NewGamePlus::divideFull(int level) {
    Player& player = Player::inst();
    if (!player.fDivideNGP()) return;
    // Both calls work out their factor from the old cDivisor, so it is stored last. Stored between
    // them, it would make the second divide by 1000^0 = 1.
    divideOnLoad(level);
    divideImmediate(level);
    player.setCDivisor(level);
    Kresource::Experience.raiseChange();
}

void NewGamePlus::multiplyOnLoad(double factor, bool fCompleteErase) {
    Player& player = Player::inst();
    if (!player.fDivideNGP()) return;
    // Dividing by the inverse multiplies: a factor of 1000 gives 0.001, and a value of 5 becomes
    // 5000.
    const double num = 1 / factor;
    if (fCompleteErase) {
        Kworker::divideValues(num);
        Kbuildable::divideValues(num);
        Cheevo::cheevomanDefault().ensure([num] { Cheevo::cheevomanDefault().divideValues(num); });
        player.setCDivisor(0);
        return;
    }
    for (Kresource* kresource : Kresource::rg()) kresource->divideValue(num);
    Kresource::Experience.divideValue(num);
    KgenStat::divideValues(num);
    player.divideValues(num);
    player.setCDivisor(player.iNGPSkip());
}
