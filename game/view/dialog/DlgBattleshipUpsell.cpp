/*
 * Fills the general offer dialog with the artifact's name, its power and the buttons, and records
 * that the player has seen it.
 */
#include "view/dialog/DlgBattleshipUpsell.h"

#include "app/LangH.h"
#include "data/Player.h"
#include "helpers/SaveHelper.h"

std::shared_ptr<DlgBattleshipUpsell> DlgBattleshipUpsell::show() {
    auto dlg = std::make_shared<DlgBattleshipUpsell>();
    dlg->DlgOffer::show();
    // The flag is set and saved only when the dialog is really up, so an offer that failed to show
    // is not counted as seen.
    if (dlg->fShowingModal()) {
        Player::inst().fUpsellBattleSeen = true;
        SaveHelper::save();
    }
    return dlg;
}

DlgBattleshipUpsell::DlgBattleshipUpsell()
    : DlgOffer("Your Sailing School is growing!  With a Ship in a Bottle you could sail the mighty Battleship.", false) {
    if (!fBuilt()) return;
    addLine(LS("artifact.ship_bottle"), "offerName", true);
    addLine(LS("artifact.ship_bottle.power"), "offerText");
    addButtons(Offer::ShipBottle, "No Thanks");
}
