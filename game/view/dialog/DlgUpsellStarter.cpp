#include "view/dialog/DlgUpsellStarter.h"

#include <memory>

#include "data/Player.h"
#include "helpers/Dispatcher.h"
#include "helpers/TimeLeft.h"
#include "special/Kspecialevent.h"

void DlgUpsellStarter::show() {
    if (Kspecialevent::current) return;
    Player& player = Player::inst();
    player.fSeenStarterPack = true;
    player.timeleftStarterPack = std::make_unique<TimeLeft>(172'800'000, true);
    player.initStarterPackTimer();
    Dispatcher::dispatch(hub::starterPack);
    ++cShown;
}
