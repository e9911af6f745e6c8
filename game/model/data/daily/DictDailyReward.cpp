/*
 * Maps each daily-stone level to its three rewards and lets the player collect a stone or power it
 * up. Both actions pass through fOffered first, so the stone must be held and showing today.
 * Collecting builds the rewards, announces the level, uses the stone up and then triggers the
 * rewards, with the save last so that it holds the spent stone together with what it paid.
 * Powering up changes only the stone's own level and date.
 */
#include "data/daily/DictDailyReward.h"

#include <cmath>

#include "app/LangH.h"
#include "data/KgenStat.h"
#include "data/KresourceConfined.h"
#include "data/KresourceSupply.h"
#include "data/NotMan.h"
#include "data/Player.h"
#include "data/building/AttrBBlueprint.h"
#include "data/building/AttrBGenStat.h"
#include "data/building/AttrBLevelUp.h"
#include "data/building/AttrBLevelupWorker.h"
#include "data/building/AttrBMaps.h"
#include "data/building/AttrBMultiplier.h"
#include "data/building/AttrBResConfine.h"
#include "data/building/AttrBResSupply.h"
#include "data/building/AttrBStone.h"
#include "data/building/AttrBTreasure.h"
#include "data/building/AttrbShipExploreMax.h"
#include "data/daily/DailyReward.h"
#include "data/stones/KstonePower.h"
#include "data/stones/KstoneTime.h"
#include "data/treasure/Ktreasure.h"
#include "helpers/Dispatcher.h"
#include "helpers/HubEvent.h"
#include "helpers/PlayerNotices.h"
#include "helpers/SaveHelper.h"

DictDailyReward::RgAttrB DictDailyReward::getRgAttrb(int level) {
    switch (level) {
        case 1:
            // The exploration time is in milliseconds, four hours here. The lumber is a tenth of
            // the maximum supply, rounded to the nearest whole: a maximum of 1,234 gives 123.
            return {std::make_shared<AttrbShipExploreMax>(4 * 3600000.0), std::make_shared<AttrBStone>(KstoneOther::Gem),
                    std::make_shared<AttrBResSupply>(KresourceSupply::Lumber,
                                                     std::round(0.1 * KresourceSupply::Lumber.valueMaxSupply()))};
        case 2:
            return {std::make_shared<AttrBLevelupWorker>(1), std::make_shared<AttrBMultiplierBuild>(1.2),
                    std::make_shared<AttrBResConfine>(KresourceConfined::Wool,
                                                      std::round(0.1 * KresourceConfined::Wool.getValueCanHarvestTotal()))};
        case 3:
            // A tenth of the population by division, not by multiplying with 0.1, whose rounding
            // would give 4 for 30.
            return {std::make_shared<AttrBStone>(KstoneOther::Mine), std::make_shared<AttrBMaps>(1),
                    std::make_shared<AttrBGenStat>(KgenStat::Population, std::ceil(KgenStat::Population.getValue() / 10))};
        // Rounding up gives a small city something too: a population of 30 gives 3, and 31 gives
        // 4.
        case 4:
            return {std::make_shared<AttrBStone>(KstoneOther::Sheep), std::make_shared<AttrBMultiplierXP>(1.1),
                    std::make_shared<AttrBMultiplierMine>(1.4)};
        case 5:
            return {std::make_shared<AttrBStone>(KstoneOther::Gem, 2), std::make_shared<AttrBTreasure>(Ktreasure::Silver),
                    std::make_shared<AttrBStone>(KstoneTime::Rare)};
        case 6:
            return {std::make_shared<AttrBBlueprint>(), std::make_shared<AttrBStone>(KstoneOther::Treasure),
                    std::make_shared<AttrBMultiplierRefine>(1.8)};
        case 7:
            return {std::make_shared<AttrBStone>(KstonePower::MajesticPower), std::make_shared<AttrBMultiplierShipSpeed>(1.1),
                    std::make_shared<AttrBLevelUp>(1)};
        default:
            return {};
    }
}

namespace {

bool fOffered(const DailyReward& dailyreward) {
    // The holding check comes first, so fShow is asked only of a stone the player still has.
    return Player::inst().fHasDailyRewardSpecific(dailyreward) && dailyreward.fShow();
}

}  // namespace

CommandResult<> DictDailyReward::collect(DailyReward& dailyreward) {
    Player& player = Player::inst();
    if (!fOffered(dailyreward)) return CommandResult<>::refused(LS("daily.refused.not_offered"));
    // Read before the stone is used up: removing it frees it.
    const int level = dailyreward.levelCurrent();
    const bool fPermanent = dailyreward.fPermanent();
    // Built before anything changes, so the shares of lumber, wool and population are measured as
    // they were before this collection paid out.
    const RgAttrB rgattrB = getRgAttrb(level);

    Dispatcher::dispatch(hub::dailyCollect, {.value = double(level)});
    // The stone is used up before the rewards are triggered. Once it is levelled back or removed,
    // fOffered refuses it, so a repeated call for the same stone does not reach the rewards.
    if (fPermanent) {
        dailyreward.resetPermanent();
        NotMan::Game.removeNotify();
    } else {
        player.removeDailyReward(dailyreward);
    }
    // From here on only the copies are used, because a stone that was not permanent is gone by
    // now.
    for (const auto& attrB : rgattrB) attrB->trigger();
    if (fPermanent) PlayerNotices::get().message("Since this was a permanent Daily Stone, it will be reset to Level 1 tomorrow");
    SaveHelper::save();
    SaveHelper::flush();
    return CommandResult<>::done();
}

CommandResult<> DictDailyReward::powerUp(DailyReward& dailyreward) {
    if (!fOffered(dailyreward)) return CommandResult<>::refused(LS("daily.refused.not_offered"));
    // Checked here although levelup also does nothing at the cap, so that the player gets a reason
    // instead of a done that changed nothing.
    if (!dailyreward.fCanLevel()) return CommandResult<>::refused(LS("daily.refused.level_max"));
    dailyreward.levelup();
    return CommandResult<>::done();
}
