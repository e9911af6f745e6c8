/*
 * Adds up what waits for the player and passes the total to the attached badge. Callers only
 * report that something came or went; reset then counts afresh from the player's data, so no
 * running total can drift. The change event carries no number, and its timing depends on whether a
 * special event is running.
 */
#include "data/NotMan.h"

#include "app/Ktimespecial.h"
#include "data/Player.h"
#include "data/avatar/Kavatar.h"
#include "data/artifacts/EarthDayTrade.h"
#include "data/building/BuildPhaseResearch.h"
#include "helpers/Dispatcher.h"
#include "helpers/StartupState.h"
#include "special/Kspecialevent.h"

NotMan NotMan::Game;

void NotMan::setSpriteNotify(NotifyBadge* spritenotify) {
    _spritenotify = spritenotify;
    _events.dispatchEventWith(plat::events::kChange);
    // Goes to the base game's counter, whichever counter was given the badge.
    if (Ktimespecial::fGiveChristmasGift()) Game.addNotify();
}

plat::ScopedListener NotMan::addCallbackChange(std::function<void()> callback) {
    return plat::ScopedListener(_events, plat::events::kChange, [callback = std::move(callback)](plat::Event&) { callback(); });
}

void NotMan::addNotify() {
    if (Dispatcher::hooks().playSound) Dispatcher::hooks().playSound("Big_Horns");
    reset();
}

void NotMan::removeAllNotify() {
    if (!_spritenotify) return;
    _spritenotify->removeAllNotify();
    _events.dispatchEventWith(plat::events::kChange);
}

int NotMan::getCBuildUpdates() const {
    const Player& player = Player::inst();
    int c = static_cast<int>(player.getRgBuildingNotCollected().size());
    c += player.getCNotifyAltarNotCollected();
    c += static_cast<int>(player.rglevelbonus.size());
    // Counts as one entry however many there are: five unclaimed blueprints add 1, while five
    // level bonuses add 5.
    if (player.cBlueprintUnclaimed() > 0) ++c;
    c += static_cast<int>(player.cDailyRewardShow());
    if (player.cLevelupWork() > 0) ++c;
    if (player.cResetBonus > 0) ++c;
    c += Kavatar::cCanCollect();
    c += BuildPhaseResearch::getCResearchComplete();
    if (EarthDayTrade::fOffered()) ++c;
    return c;
}

void NotMan::reset() {
    // Before startup has finished nothing is counted and nobody is told.
    if (!StartupState::fInit) return;
    // During a special event listeners hear of the change first, and even without a badge.
    // Otherwise they hear of it after the badge is updated, and only when there is one.
    if (Kspecialevent::current) _events.dispatchEventWith(plat::events::kChange);
    if (!_spritenotify) return;
    int c = getCNotify();
    _spritenotify->setNumber(c);
    _spritenotify->setVisible(c > 0);
    if (!Kspecialevent::current) _events.dispatchEventWith(plat::events::kChange);
}
