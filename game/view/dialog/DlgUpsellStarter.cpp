#include "view/dialog/DlgUpsellStarter.h"

#include "data/Player.h"

void DlgUpsellStarter::show() {
    if (Player::inst().openStarterPack()) ++cShown;
}
