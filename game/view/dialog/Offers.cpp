/*
 * Maps each offer to its shop entry and passes that to the payment helper. The entry is looked up
 * at the moment of buying, so it reflects what is on sale then and not when the offer opened.
 */
#include "view/dialog/Offers.h"

#include <string_view>
#include <utility>

#include "app/PayHelper.h"
#include "data/Kbuybag.h"
#include "data/KbuybagItem.h"
#include "data/KbuybagStarterPack.h"

#include "helpers/PlayerNotices.h"
#include "helpers/Tutorial.h"

namespace Offers {

namespace {

const Kbuybag* itemNamed(std::string_view name) {
    for (const KbuybagItem* item : KbuybagItem::rg())
        if (item->name() == name) return item;
    return nullptr;
}

// The shop's entry an offer sells; none once there is nothing left to sell (every Auto Click level owned).
const Kbuybag* entryOf(Offer offer) {
    switch (offer) {
        case Offer::StarterPack: return KbuybagStarterPack::rg().empty() ? nullptr : KbuybagStarterPack::rg().front();
        case Offer::ApprenticeBag: return Kbuybag::fromProductId(Kbuybag::productIdOf("Apprentice Gems"));
        case Offer::SupportCoin: return itemNamed("Support Coin");
        case Offer::ShipBottle: return itemNamed("Ship in a Bottle");
        case Offer::AutoClick:
            // Takes the first Auto Click item still shown, in the list's order: if the first is
            // hidden and the second shown, the second is sold.
            for (const KbuybagItem* item : KbuybagItem::rg())
                if (item->name().starts_with("Auto Click") && item->fShow()) return item;
            return nullptr;
    }
    return nullptr;
}

}  // namespace

void buy(Offer offer, std::function<void()> bought) {
    // Without an entry the player gets a notice and bought is never called.
    if (const Kbuybag* entry = entryOf(offer)) PayHelper::inst().buyBuyBag(*entry, std::move(bought));
    else PlayerNotices::get().message("You already have everything this offer sells.");
}

void openWhenFree(std::function<void()> open) {
    // During the tutorial open is stored and runs later, so whatever it captures must still be
    // valid then.
    if (Tutorial::fEnabled) Tutorial::addListenerComplete(std::move(open));
    else open();
}

}  // namespace Offers
