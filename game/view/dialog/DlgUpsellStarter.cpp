/*
 * Opens the starter-pack offer only if the shop command accepts, at once or after the tutorial.
 * The count rises before that wait, so a postponed offer is already counted.
 */
#include "view/dialog/DlgUpsellStarter.h"

#include "data/Player.h"
#include "data/ShopCommands.h"
#include "helpers/TimeLeft.h"

void DlgUpsellStarter::show() {
    if (!ShopCommands::openStarterPack().fDone) return;
    ++cShown;
    Offers::openWhenFree([] { std::make_shared<DlgUpsellStarter>()->DlgOffer::show(); });
}

DlgUpsellStarter::DlgUpsellStarter() : DlgOffer("You're eligible for the Starter Pack!", false) {
    if (!fBuilt()) return;
    addLine("Gem Stones, the Support Coin and a Level 3 Auto Click, for new players only!", "offerName");
    addGemPicture();
    addCountdown([] {
        // Read anew at each call; without a countdown the time left is 0.
        const TimeLeft* left = Player::inst().timeleftStarterPack.get();
        return left ? left->dtick() : 0.0;
    });
    addButtons(Offer::StarterPack, "No Thanks");
}
