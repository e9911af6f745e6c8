#include "view/dialog/Offers.h"

#include <utility>

#include "helpers/PlayerNotices.h"
#include "helpers/Tutorial.h"

namespace Offers {

// The shop's purchases (PayHelper::buyBuyBag over the catalogue's entry of each offer) connect
// here; until they do, no store answers and nothing is granted.
void buy(Offer, std::function<void()>) { PlayerNotices::get().message("Sorry, the store is not available right now."); }

void openWhenFree(std::function<void()> open) {
    if (Tutorial::fEnabled) Tutorial::addListenerComplete(std::move(open));
    else open();
}

}  // namespace Offers
