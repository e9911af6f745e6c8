/*
 * Fills a `DlgOffer` with the Support Coin's name, its power and the buttons to take or decline
 * it.
 */
#include "view/dialog/DlgSupportUpsell.h"

#include "app/LangH.h"

std::shared_ptr<DlgSupportUpsell> DlgSupportUpsell::show() {
    auto dlg = std::make_shared<DlgSupportUpsell>();
    // Qualified because the static `show` here hides the inherited one.
    dlg->DlgOffer::show();
    return dlg;
}

DlgSupportUpsell::DlgSupportUpsell() : DlgOffer(LS("support_upsell.message"), false) {
    if (!fBuilt()) return;
    addLine(LS("artifact.support_coin"), "offerName", true);
    addLine(LS("artifact.support_coin.power"), "offerText");
    addButtons(Offer::SupportCoin, "No Thanks");
}
