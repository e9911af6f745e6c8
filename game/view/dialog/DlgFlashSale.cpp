/*
 * Fills the shared offer dialog with the flash sale's lines, picture, countdown and buttons, then
 * shows it.
 */
#include "view/dialog/DlgFlashSale.h"

#include "helpers/FlashSaleH.h"
#include "view/ScreenMan.h"
#include "view/SpriteUI.h"

std::shared_ptr<DlgFlashSale> DlgFlashSale::show() {
    auto dlg = std::make_shared<DlgFlashSale>();
    // The static show() hides the inherited one, so the base has to be named.
    dlg->DlgOffer::show();
    return dlg;
}

DlgFlashSale::DlgFlashSale() : DlgOffer("Gem Stones Flash Sale!", false) {
    if (!fBuilt()) return;
    addLine("2x Gem Stones in Every Bag!", "offerName", true);
    addGemPicture();
    addCountdown([] { return FlashSaleH::dtickLeft(); });
    addButtons("Shop Now!", [this] {
        // Nothing after close() touches this dialog.
        close();
        if (const auto& hud = ScreenMan::spriteUI()) hud->linkToMenuBuy();
    }, "No Thanks");
}
