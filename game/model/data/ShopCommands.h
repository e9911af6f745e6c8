#pragma once
#include <memory>
#include <string>
#include <vector>

class Kbuybag;
class Loot;

// What the shop changes in the game: the grant of a purchase the store confirmed, and the daily
// free gem. Each grant and the save that records it are one step.
namespace ShopCommands {

enum class Grant {
    // The bag's loot and extras are the player's and saved, with the purchase's id.
    Granted,
    // This purchase id was granted before: nothing more is given; the store may forget it.
    AlreadyGranted,
    // A save lock holds, or no game is loaded yet: nothing changed; ask again once it is gone.
    Waiting,
    // No bag, item or pack of the shop has the product id, or the id cannot be recorded: kept
    // for a later version of the game to grant, never consumed.
    Refused,
};

struct Granted {
    Grant grant = Grant::Refused;
    const Kbuybag* kbuybag = nullptr;
    // What the bag held, already the player's, for the reveal to show.
    std::vector<std::shared_ptr<Loot>> rgloot;
};

Granted grantPurchase(const std::string& idPurchase, const std::string& idProduct);
bool fGranted(const std::string& idPurchase);
// Whether the save in the store records the grant: only then may the store forget the purchase.
bool fRecorded(const std::string& idPurchase);

// The daily free gem: given, dated and saved at once. False when none is ready now.
bool collectFreeGem();

// The player looks at what the shop sells: told on the hub, where the conditions that count it listen.
void lookAtOffers();

}  // namespace ShopCommands
