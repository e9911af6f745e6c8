/*
 * Spends a time stone with its Gem stones and moves the game forward. trigger checks that time can
 * run, then goes through the charging hook if one is set, or straight to moveTimeForward. Payment
 * is taken there and not in trigger, so nothing has been spent while the animation is open. If the
 * catch-up reports failure, the stock and the used counts are put back.
 */
#include "data/stones/KstoneTime.h"

#include "app/LangH.h"
#include "data/Player.h"
#include "data/building/BuildPhaseResearch.h"
#include "data/building/bank/BankData.h"
#include "helpers/PlayerNotices.h"
#include "helpers/TimeHelper.h"
#include "helpers/TimeLeft.h"

KstoneTime::KstoneTime(std::string name, std::string key, std::string ksound, int iasset, int gemCost,
                       double dtickForward, double secondsCharge)
    : Kstone(std::move(name), std::move(key), std::move(ksound), iasset), _gemCost(gemCost),
      _dtickForward(dtickForward), _secondsCharge(secondsCharge) {}

std::string KstoneTime::getDesc() const { return LS("kstone.time.desc", TimeLeft(_dtickForward).getString()); }

void KstoneTime::getDob(const PictureCallback& callback) const {
    callback(LootPicture::stoneAnimated(iasset()));
}

void KstoneTime::trigger() {
    // Tested before charging, so the player does not sit through an animation for a move that
    // cannot start.
    if (!TimeHelper::fCanRun) {
        PlayerNotices::get().message(
            "Can't move forward time right now for some reason, this is a bug.  Tell the developer.  Maybe try "
            "restarting the app.");
        return;
    }
    if (_hooks.openCharging) {
        // The callback keeps a plain pointer to this kind, so the kind must outlive the charging
        // screen.
        _hooks.openCharging(*this, [this] { moveTimeForward(); });
    } else {
        moveTimeForward();
    }
}

void KstoneTime::moveTimeForward() {
    Player& player = Player::inst();
    // The menu checks the Gem stones before the use, but the stock may have changed since: time
    // is never moved on credit.
    if (player.getStoneValue(*this) > 0 && player.cGem() < _gemCost) {
        PlayerNotices::get().message(LS("kstone.time.gems", _gemCost));
        return;
    }
    if (!useOne()) return;
    player.removeStone(KstoneOther::Gem, _gemCost);
    // The economy has caught up with the time moved; running research and bank deposits follow it.
    if (TimeHelper::updateGameSinceLastTimeLoaded(std::nullopt, _dtickForward)) {
        // These two run only on success: moved earlier, they would stay advanced after a refund.
        BuildPhaseResearch::moveTimeForward(_dtickForward);
        BankData::moveTimeForward(_dtickForward);
        return;
    }
    player.addStone(*this, 1, false);
    player.addStone(KstoneOther::Gem, _gemCost, false);
    // Negative counts cancel the uses recorded for the payment, so a failed move leaves no trace
    // in the totals.
    player.addStoneUsed(*this, -1, false);
    player.addStoneUsed(KstoneOther::Gem, -_gemCost, false);
    PlayerNotices::get().message(
        "There was an error moving time, tell the developer if this happens.  You have kept all your Stones.  Maybe "
        "try restarting the app.");
}
