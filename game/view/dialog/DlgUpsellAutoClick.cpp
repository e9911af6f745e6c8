/*
 * Fills the offer dialog with the Auto Click's name and description; show() names the base class
 * because its own name hides DlgOffer::show().
 */
#include "view/dialog/DlgUpsellAutoClick.h"

#include "app/LangH.h"

std::shared_ptr<DlgUpsellAutoClick> DlgUpsellAutoClick::show() {
    auto dlg = std::make_shared<DlgUpsellAutoClick>();
    dlg->DlgOffer::show();
    return dlg;
}

DlgUpsellAutoClick::DlgUpsellAutoClick() : DlgOffer("Tired of tapping?  Let the Auto Click tap for you!", false) {
    if (!fBuilt()) return;
    addLine(LS("artifact.auto_click"), "offerName", true);
    addLine(LS("artifact.auto_click.desc"), "offerText");
    addButtons(Offer::AutoClick, "No Thanks");
}
