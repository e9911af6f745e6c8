/*
 * Carries out what all candies share: a use gives its feedback and then takes one from the
 * player's stock, while collecting adds one through the running event.
 */
#include "special/halloween/KstoneSpecial.h"

#include "helpers/Dispatcher.h"
#include "helpers/HubEvent.h"
#include "special/Kspecialevent.h"
#include "special/halloween/KsoundHalloween.h"
#include "special/halloween/SpecialPlayerHalloween.h"

KstoneSpecial::KstoneSpecial(const std::string& name, int iasset, bool fHidden)
    : KstoneOther(name, name, "", iasset, 0xFFFFFF, -1, fHidden) {}

void KstoneSpecial::trigger() {
    KsoundHalloween::play(ksoundCrunch);
    Dispatcher::dispatch(HubEvent{"candy_halloween_use"});
    // Without a connected player the sound and hub event still happen, but no stock changes.
    if (SpecialPlayerHalloween* player = specialplayer()) player->removeStone(*this);
}

void KstoneSpecial::collect() { Kspecialevent::addStone(*this, 1, fCollectBought); }
