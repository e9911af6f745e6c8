/*
 * Deals the tiles of a reset bonus and pays out the one picked. Dealing restarts the shared random
 * stream from the seed in the player's save and draws until the tiles all differ in class.
 * Collecting spends a pending bonus, triggers the pick, then resets the notices and writes the
 * save.
 */
#include "data/daily/ResetBonusOffers.h"

#include <algorithm>
#include <typeinfo>

#include "app/LangH.h"
#include "data/NotMan.h"
#include "data/Player.h"
#include "data/artifacts/Kartifact.h"
#include "data/building/AttrBLeaderBonus.h"
#include "data/building/AttrBLevelUp.h"
#include "data/building/AttrBLevelupWorker.h"
#include "data/building/AttrBMultiplier.h"
#include "data/building/AttrBStone.h"
#include "data/stones/Kstone.h"
#include "helpers/Rndm.h"
#include "helpers/SaveHelper.h"
#include "helpers/TimeHelper.h"

ResetBonusOffers::RgAttrB ResetBonusOffers::draw() {
    Player& player = Player::inst();
    // A seed of 0 counts as none. If no game time is available it stays 0, so the next call tries
    // again.
    if (player.seedResetBonus == 0) player.seedResetBonus = TimeHelper::getDateNow().value_or(0);
    Rndm& rndm = Rndm::shared();
    rndm.reset();
    rndm.setSeed(player.seedResetBonus);
    RgAttrB rgattrb;
    while (rgattrb.size() < cTiles) {
        auto attrb = drawOne();
        // Only the class is compared, so a SuperMine stone and a Gem stone count as a repeat. A
        // rejected tile has still used up its draws.
        const bool fRepeat = std::any_of(rgattrb.begin(), rgattrb.end(),
                                         [&attrb](const auto& other) { return typeid(*other) == typeid(*attrb); });
        if (!fRepeat) rgattrb.push_back(std::move(attrb));
    }
    return rgattrb;
}

std::shared_ptr<AttrB> ResetBonusOffers::drawOne() {
    Rndm& rndm = Rndm::shared();
    // Slot 27 gives the worker tile; slot 47 falls through to the stones, where a second draw
    // picks the kind.
    const int slot = rndm.integer(0, 60);
    if (slot < 10) return std::make_shared<AttrBLeaderBonus>(10'000);
    if (slot < 20) return std::make_shared<AttrBMultiplierXP>(1.3);
    if (slot < 30) return std::make_shared<AttrBLevelupWorker>(5);
    if (slot < 40) return std::make_shared<AttrBLevelUp>(3);
    if (rndm.random() < 0.5) return std::make_shared<AttrBStone>(KstoneOther::SuperMine, 2);
    return std::make_shared<AttrBStone>(KstoneOther::Gem, 8);
}

CommandResult<> ResetBonusOffers::collect(const std::shared_ptr<AttrB>& attrb) {
    {
        // The batch lives until the closing brace, so it has ended before the save is written.
        const Kartifact::GrantBatch batch;
        if (!Player::inst().removeResetBonus()) return CommandResult<>::refused(LS("reset_bonus.refused.none"));
        attrb->trigger();
    }
    NotMan::Game.reset();
    SaveHelper::save();
    SaveHelper::flush();
    return CommandResult<>::done();
}
