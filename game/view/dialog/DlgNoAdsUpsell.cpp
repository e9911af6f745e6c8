/*
 * Fills the offer with fixed texts and a picture; accepting closes it before the shop opens, and
 * without a HUD it just closes.
 */
#include "view/dialog/DlgNoAdsUpsell.h"

#include "view/ScreenMan.h"
#include "view/SpriteUI.h"

std::shared_ptr<DlgNoAdsUpsell> DlgNoAdsUpsell::show() {
    auto dlg = std::make_shared<DlgNoAdsUpsell>();
    // Qualified because the static show here hides the inherited one.
    dlg->DlgOffer::show();
    return dlg;
}

DlgNoAdsUpsell::DlgNoAdsUpsell() : DlgOffer("Tired of ads?", false) {
    if (!fBuilt()) return;
    addLine("No More Ads!", "offerName", true);
    addLine("Buy anything in the shop and the ads stop for good.", "offerText");
    addGemPicture();
    addButtons("Shop Now!", [this] {
        close();
        if (const auto& hud = ScreenMan::spriteUI()) hud->linkToMenuBuy();
    }, "No Thanks");
}
