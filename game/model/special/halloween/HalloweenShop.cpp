/*
 * Builds the event's shop list and grants its two one-off items. The constructor wraps the static
 * grant and show methods in lambdas that hold a reference to the data, so the data must outlive
 * the bags. A grant changes the current player, then may show a message through Kmonster's hooks.
 */
#include "special/halloween/HalloweenShop.h"

#include <array>
#include <string>

#include "special/halloween/KbuybagCandy.h"
#include "special/halloween/KbuybagItemHalloween.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/MoonCookieGift.h"
#include "special/halloween/SpecialDataHalloween.h"
#include "special/halloween/SpecialPlayerHalloween.h"

namespace {

struct BagRow {
    const char* name;
    int cCandy;
};
constexpr std::array<BagRow, 6> rgbagrow = {{{"Bite Size Bag", 8},
                                             {"Snack Bag", 22},
                                             {"Sticky Bag", 51},
                                             {"All Night Bag", 110},
                                             {"Tummy Ache Bag", 240},
                                             {"Overflowing Bag", 513}}};
constexpr int cCandyOffer = 51;
constexpr int cCandyReward = 1;
constexpr int cCandyRewardBig = 2;

}  // namespace

HalloweenShop::HalloweenShop(SpecialDataHalloween& specialdata) {
    specialdata.rgkbuybag.clear();
    // The data gets only a raw pointer to this bag, so the shop has to live as long as
    // kbuybagOfferCurrency is used.
    _kbuybagOffer = std::make_unique<KbuybagCandy>(static_cast<int>(SpecialData::ibagproductOffer),
                                                   "Special Offer Bag", cCandyOffer, specialdata);
    specialdata.kbuybagOfferCurrency = _kbuybagOffer.get();
    // The Ward must stay first: HalloweenOffers::takeWardOffer offers rgkbuybag.front().
    specialdata.rgkbuybag.push_back(std::make_unique<KbuybagItemHalloween>(
        "Evil Eye Ward", "$3.99", 5, "+1 Fighter!\n2x Click Power", [&specialdata] { grantWard(specialdata); },
        [&specialdata] { return specialdata.player() && !specialdata.player()->fItemBought; }));
    specialdata.rgkbuybag.push_back(std::make_unique<KbuybagItemHalloween>(
        "Moon Generator", "$3.99", 4, "+5 Moon Cookies and\n+1 Moon Cookie\nEvery Day!",
        [&specialdata] { grantMoonGenerator(specialdata); },
        [&specialdata] { return fShowMoonGenerator(specialdata); }));
    // The loop index is also the index into SpecialData::rgbagproduct, so reordering rgbagrow
    // would sell a bag under another product's price.
    for (std::size_t i = 0; i < rgbagrow.size(); ++i)
        specialdata.rgkbuybag.push_back(
            std::make_unique<KbuybagCandy>(static_cast<int>(i), rgbagrow[i].name, rgbagrow[i].cCandy, specialdata));
    // No product means no price, and candies that count as earned. The counts are still raised:
    // outside a sale 1 gives ceil(1.3) = 2 candies and 2 gives ceil(2.6) = 3.
    _kbuybagReward = std::make_unique<KbuybagCandy>(KbuybagCandy::iproductNone, "Reward", cCandyReward, specialdata);
    _kbuybagRewardBig =
        std::make_unique<KbuybagCandy>(KbuybagCandy::iproductNone, "Reward Big", cCandyRewardBig, specialdata);
}

HalloweenShop::~HalloweenShop() = default;

void HalloweenShop::grantWard(SpecialDataHalloween& specialdata) {
    SpecialPlayerHalloween* player = specialdata.player();
    if (!player) return;
    player->addPermanentWorker();
    // Multiplied, so a second grant would double it again; fItemBought, set next, takes the Ward
    // off the list through its show test.
    player->percentClickBoostPermanent *= 2;
    player->fItemBought = true;
    if (const auto& show = Kmonster::hooks().showWardBought) show();
}

void HalloweenShop::grantMoonGenerator(SpecialDataHalloween& specialdata) {
    SpecialPlayerHalloween* player = specialdata.player();
    if (!player) return;
    player->fItemCookieBought = true;
    // The first gift comes with the purchase; one the save cannot take yet comes at the next start.
    const int cCookie = MoonCookieGift::collect(specialdata, *player);
    if (cCookie > 0 && Kmonster::hooks().showMoonCookie) Kmonster::hooks().showMoonCookie(cCookie);
}

bool HalloweenShop::fShowMoonGenerator(const SpecialDataHalloween& specialdata) {
    const SpecialPlayerHalloween* player = specialdata.player();
    // In the first game the item waits until the Werewolf is unlocked; from iNewGame 2 on it is
    // listed at once, until bought.
    return player && !player->fItemCookieBought && (!Kmonster::Werewolf().fLocked() || player->iNewGame > 1);
}
