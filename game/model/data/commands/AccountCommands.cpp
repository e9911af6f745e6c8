#include "data/commands/AccountCommands.h"

#include <utility>

#include "data/Player.h"
#include "helpers/FloxH.h"
#include "helpers/SaveHelper.h"

void AccountCommands::saveToServer(std::function<void(bool fSaved)> done) { SaveHelper::save(true, std::move(done)); }

void AccountCommands::beginLogout(std::function<void(bool fSaved)> done) {
    Player::inst().fLoggedIn = false;
    SaveHelper::save(true, std::move(done));
}

void AccountCommands::finishLogout(bool fSaved) {
    if (!fSaved) {
        Player::inst().fLoggedIn = true;
        return;
    }
    FloxH::logout();
    Player::inst().clearOut();
    SaveHelper::eraseSave(false, true);
    SaveHelper::flush();
}
