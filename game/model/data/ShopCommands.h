#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/commands/CommandResult.h"

class Kbuybag;
class Loot;

// What the shop changes in the game: the grant of a purchase the store confirmed, and the daily
// free gem. Each grant and the save that records it are one step.
namespace ShopCommands {

struct Granted {
    const Kbuybag* kbuybag = nullptr;
    // What the bag held, already the player's, for the reveal to show.
    std::vector<std::shared_ptr<Loot>> rgloot;
    // The purchase id was granted before: nothing more was given; the store may forget it.
    bool fGrantedBefore = false;
};

// A purchase the store confirmed: the bag's loot and extras are the player's and saved with the
// purchase's id, or were so before. Refused, changing nothing, while the grant waits (ask again
// then), and for a product id no bag, item or pack of the shop has or a purchase id that cannot
// be recorded: that purchase is kept for a later version of the game, never consumed.
CommandResult<Granted> grantPurchase(const std::string& idPurchase, const std::string& idProduct);
// A save lock holds, or no game is loaded yet: a grant now could not be saved with its purchase.
bool fGrantWaits();
bool fGranted(const std::string& idPurchase);
// Whether the save in the store records the grant: only then may the store forget the purchase.
bool fRecorded(const std::string& idPurchase);

// The daily free gem: given, dated and saved at once. Refused when none is ready now.
CommandResult<> collectFreeGem();

// The gem bar of the HUD has filled: one Gem stone is given, the bar starts again and both are
// saved at once. Refused, giving nothing, while a save lock holds (the bar asks again a second later).
CommandResult<> collectGemBar();

// The Battleship's offer was shown: it is not offered again, also after a restart. Refused when it
// was shown before.
CommandResult<> seeBattleshipUpsell();

// The player looks at what the shop sells: told on the hub, where the conditions that count it listen.
CommandResult<> lookAtOffers();

// The Starter Pack is offered: its 48 hours begin, saved at once. Refused during an event and
// while its hours run, which would otherwise begin again.
CommandResult<> openStarterPack();

}  // namespace ShopCommands
