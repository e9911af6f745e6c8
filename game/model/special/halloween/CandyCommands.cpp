/*
 * Runs the player's candy actions against the running Halloween event. Each action first finds the
 * player and checks its refusals, then changes the stock or a counter, and saves last, so a
 * refusal leaves everything as it was.
 */
#include "special/halloween/CandyCommands.h"

#include "helpers/Dispatcher.h"
#include "helpers/HubEvent.h"
#include "helpers/SaveHelper.h"
#include "special/Kspecialevent.h"
#include "special/halloween/KsoundHalloween.h"
#include "special/halloween/KstoneHalloween.h"
#include "special/halloween/SpecialDataHalloween.h"
#include "special/halloween/SpecialPlayerHalloween.h"

namespace {

constexpr int cCandyPerEgg = 2;

// Null when no event runs and also when the running event's player is not the Halloween one;
// callers refuse in both cases.
SpecialPlayerHalloween* runningPlayer() {
    const Kspecialevent* event = Kspecialevent::current;
    return event ? dynamic_cast<SpecialPlayerHalloween*>(event->specialplayer) : nullptr;
}

void saveNow() {
    SaveHelper::save();
    SaveHelper::flush();
}

}  // namespace

namespace CandyCommands {

CommandResult<Used> use(KstoneSpecial& candy) {
    SpecialPlayerHalloween* player = runningPlayer();
    if (!player) return CommandResult<Used>::refused(stNoEvent);
    if (player->getStoneValue(candy) < 1) return CommandResult<Used>::refused(stNoneHeld);
    if (!candy.fCanTrigger()) return CommandResult<Used>::refused(stCannotUse);
    candy.trigger();
    Used used;
    // The cast picks out the Surprise Egg by type; for other candies the result stays null.
    if (dynamic_cast<KstoneHalloweenSurpriseEgg*>(&candy)) used.kresourceHatched = KstoneHalloweenSurpriseEgg::hatch();
    saveNow();
    return CommandResult<Used>::done(used);
}

CommandResult<Traded> trade(KstoneSpecial& candy) {
    SpecialPlayerHalloween* player = runningPlayer();
    if (!player) return CommandResult<Traded>::refused(stNoEvent);
    // The cast is unchecked: it relies on a Halloween player holding Halloween data, never null.
    auto& specialdata = static_cast<SpecialDataHalloween&>(*player->getSpecialData());
    if (&candy == &specialdata.kstoneSurpriseEgg) return CommandResult<Traded>::refused(stEggNotTraded);
    if (player->getStoneValue(candy) < 1) return CommandResult<Traded>::refused(stNoneHeld);
    KsoundHalloween::play(KstoneSpecial::ksoundCrunch);
    player->removeStone(candy);
    player->cCandyTrade += 1;
    Dispatcher::dispatch(HubEvent{"candy_halloween_use"});
    Traded traded;
    // From 0, the first candy leaves the count at 1; the second makes it 2, adds the egg and sets
    // it back to 0.
    if (player->cCandyTrade >= cCandyPerEgg) {
        player->addStone(specialdata.kstoneSurpriseEgg);
        player->cCandyTrade = 0;
        traded.fEgg = true;
    }
    // Read after the reset, so a completed egg answers 0.
    traded.cCandyTrade = player->cCandyTrade;
    saveNow();
    return CommandResult<Traded>::done(traded);
}

CommandResult<> seeUpsell() {
    SpecialPlayerHalloween* player = runningPlayer();
    if (!player) return CommandResult<>::refused(stNoEvent);
    // Refused with no text, unlike the other refusals here.
    if (player->cUpsellBought >= cUpsellMax) return CommandResult<>::refused({});
    player->cUpsellBought += 1;
    SaveHelper::save();
    return CommandResult<>::done();
}

}  // namespace CandyCommands
