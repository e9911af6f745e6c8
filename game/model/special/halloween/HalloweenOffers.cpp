/*
 * Decides whether a tap on a monster brings up the Evil Eye Ward offer, and holds the text for it;
 * the player's flag makes the offer a one-time answer.
 */
#include "special/halloween/HalloweenOffers.h"

#include "data/Kbuybag.h"
#include "data/Kresource.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/SpecialDataHalloween.h"
#include "special/halloween/SpecialPlayerHalloween.h"

const Kbuybag* HalloweenOffers::takeWardOffer(const Kmonster& kmonster, const SpecialDataHalloween& data,
                                              SpecialPlayerHalloween& player) {
    if (&kmonster != &Kmonster::Zombie() || player.fUpsellWardSeen || player.fItemBought) return nullptr;
    if (!kmonster.kresource() || kmonster.kresource()->getValue() <= valueZombieWard) return nullptr;
    if (data.rgkbuybag.empty()) return nullptr;
    // Set only after every test has passed, so a tap while the shop list is empty does not use up
    // the offer.
    player.fUpsellWardSeen = true;
    return data.rgkbuybag.front().get();
}

const std::vector<std::string>& HalloweenOffers::linesWard() {
    static const std::vector<std::string> lines = {"You're close to the source of Evil!",
                                                   "If things are going to slowly for you, I recommend one of these!"};
    return lines;
}
