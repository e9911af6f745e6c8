/*
 * Moves the player into and out of special events, sells early entry and settles an event that has
 * ended. Kspecialevent::current marks the event being played, so enter refuses while it is set and
 * leave needs it. Finishing turns the event's result into artifact levels and gems under a save
 * lock, then writes them together.
 */
#include "data/commands/EventCommands.h"

#include <cmath>

#include "app/LangH.h"
#include "data/Currency.h"
#include "data/Kgame.h"
#include "data/Player.h"
#include "data/artifacts/KartifactLevel.h"
#include "data/stones/Kstone.h"
#include "helpers/ClickHelper.h"
#include "helpers/DebugMode.h"
#include "helpers/SaveHelper.h"
#include "helpers/TimeHelper.h"
#include "special/Kspecialevent.h"
#include "special/SpecialData.h"
#include "special/SpecialPlayer.h"

namespace {

constexpr const char* kLockFinish = "eventFinish";

void saveNow() {
    SaveHelper::save();
    SaveHelper::flush();
}

}  // namespace

// An event waiting to be finished skips the level requirement and the check for other unfinished
// events, since entering it is how it gets settled. On success the value is true when an earlier
// run was resumed.
CommandResult<bool> EventCommands::enter(Kspecialevent* kspecialevent, std::optional<int> percentDownloading, bool* fTold) {
    using Result = CommandResult<bool>;
    Kspecialevent* event = kspecialevent ? kspecialevent : Kspecialevent::eligible;
    if (!event) return Result::refused(LS("home.go.expired"));
    const bool fFinishing = event->fNeedsFinish();
    if (!fFinishing && !Kgame::fStandalone() && ClickHelper::Game && ClickHelper::Game->getLevel() < levelEvent &&
        !DebugMode::fEnabled)
        return Result::refused(LS("home.go.level", levelEvent));
    if (percentDownloading) return Result::refused(LS("home.go.downloading", *percentDownloading));
    // Refused with an empty text, so the caller has no message to show from here.
    if (!fFinishing && Kspecialevent::eventToFinish()) return Result::refused({});
    if (Kspecialevent::current) return Result::refused(LS("event.already_in"));
    const EventStart started = event->start();
    // Written before the refusal below returns, so the caller learns it on failure too; refusals
    // further up leave it untouched.
    if (fTold) *fTold = started.outcome == EventStart::Outcome::RecordRefused;
    if (!started.fStarted()) return Result::refused(started.message);
    return Result::done(started.outcome == EventStart::Outcome::Resumed);
}

CommandResult<> EventCommands::leave() {
    Kspecialevent* event = Kspecialevent::current;
    if (!event) return CommandResult<>::refused(LS("event.none_running"));
    event->leave();
    return CommandResult<>::done();
}

int EventCommands::priceEarlyAccess(const Kspecialevent& kspecialevent) {
    const auto begin = kspecialevent.dateBeginSoon();
    const auto now = TimeHelper::getDateNow();
    if (!begin || !now) return 0;
    // The dates are in milliseconds, so this charges one gem for each full hour left: 5.5 hours
    // cost 5, and the last half hour costs 0.
    return static_cast<int>(std::floor((*begin - *now) / 3'600'000));
}

CommandResult<> EventCommands::buyEarlyAccess(Kspecialevent& kspecialevent) {
    if (kspecialevent.fEarlyAccess() || !kspecialevent.dateBeginSoon())
        return CommandResult<>::refused(LS("event.early.not_offered"));
    const int price = priceEarlyAccess(kspecialevent);
    Player& player = Player::inst();
    if (player.getStoneValue(KstoneOther::Gem) < price)
        return CommandResult<>::refused(LS("event.early.more_gems", kspecialevent.name(), price));
    // A price of 0 skips the removal. Access is granted only after the removal has succeeded.
    if (price > 0 && !player.removeStone(KstoneOther::Gem, price))
        return CommandResult<>::refused(LS("event.early.more_gems", kspecialevent.name(), price));
    player.rgstEventEarlyAccess.push_back(kspecialevent.stidSave());
    // Runs after the id is recorded, so the events are set up with the new access in place.
    Kspecialevent::init();
    saveNow();
    return CommandResult<>::done();
}

CommandResult<EventCommands::Finish> EventCommands::finish(Kspecialevent& kspecialevent) {
    using Result = CommandResult<Finish>;
    SpecialData* data = kspecialevent.specialdata();
    SpecialPlayer* specialplayer = kspecialevent.specialplayer;
    if (!data || !specialplayer || !kspecialevent.fNeedsFinish()) return Result::refused(LS("event.finish.not_due"));
    // An event's own edition plays it for good: its window's end finishes nothing there.
    if (Kgame::fStandalone()) return Result::refused(LS("event.finish.not_due"));
    // Level and goal are read before the currency is reset below; the gem count is filled in
    // later.
    Finish finish{data->getLevelEvent(), data->valueGoal(), 0};
    {
        // Nothing is written until every grant is made, so one write holds them all.
        const Kartifact::GrantBatch batch;
        SaveHelper::addSaveLock(kLockFinish);
        if (KartifactLevel* artifact = kspecialevent.kartifactLevel()) {
            // Starting from a reset artifact keeps earlier grants from adding up: a rating of 3
            // means three grants, whatever it held before.
            if (artifact->fCollected()) artifact->reset();
            // Its dialog waits for the player to be home from the event.
            for (int level = 0; level < finish.rating; ++level) artifact->setCollected(true);
        }
        if (Currency* currency = data->currencyMain.get()) {
            // Part units are dropped: 7.8 bought become 7 gems. The amount must be read before
            // resetAll clears the currency.
            finish.cGemConverted = std::floor(currency->getValueBought());
            if (finish.cGemConverted > 0) Player::inst().addStone(KstoneOther::Gem, finish.cGemConverted, false);
            currency->resetAll();
        } else {
            // An event whose stones take the currency's place trades each bought one for a gem.
            finish.cGemConverted = specialplayer->takeStonesBought();
            if (finish.cGemConverted > 0) Player::inst().addStone(KstoneOther::Gem, finish.cGemConverted, false);
        }
        if (!DebugMode::fDisableEventFinish()) specialplayer->fFinishedEvent = true;
        specialplayer->fCollected = true;
        SaveHelper::removeSaveLock(kLockFinish);
    }
    // Placed after the block, when the lock is off and the grant batch has ended, so the write
    // includes all that was granted.
    saveNow();
    return Result::done(finish);
}
