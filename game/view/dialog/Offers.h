#pragma once
#include <functional>

// What the offer dialogs sell, and the one road from their buy buttons to the store.
enum class Offer { StarterPack, ApprenticeBag, SupportCoin, AutoClick, ShipBottle };

namespace Offers {

// Buys the offer's entry of the shop through the store; bought runs only once the store has
// confirmed and the entry is granted and saved. A cancelled or failed purchase never calls back.
void buy(Offer offer, std::function<void()> bought);
// Opens an offer now or, while the guided tutorial runs, once it is over.
void openWhenFree(std::function<void()> open);

}  // namespace Offers
