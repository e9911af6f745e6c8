/*
 * Wraps the saves, log-out and save transfer around the server's later answer, which reaches the
 * caller through callbacks; beginLogout must be followed by finishLogout with that answer.
 */
#include "data/commands/AccountCommands.h"

#include <utility>

#include "data/Player.h"
#include "helpers/FloxH.h"
#include "helpers/SaveHelper.h"

void AccountCommands::saveToServer(std::function<void(bool fSaved)> done) { SaveHelper::save(true, std::move(done)); }

void AccountCommands::beginLogout(std::function<void(bool fSaved)> done) {
    // Cleared before the save, so it runs with the player already logged out.
    Player::inst().fLoggedIn = false;
    SaveHelper::save(true, std::move(done));
}

void AccountCommands::finishLogout(bool fSaved) {
    if (!fSaved) {
        // Nothing else has been dropped yet, so restoring the flag undoes beginLogout.
        Player::inst().fLoggedIn = true;
        return;
    }
    FloxH::logout();
    Player::inst().clearOut();
    SaveHelper::eraseSave(false, true);
    SaveHelper::flush();
}

CommandResult<> AccountCommands::transferSave(const std::string& email, const std::string& password, std::function<void()> done) {
    if (Player::inst().fSaveTransfer) return CommandResult<>::refused("Your save has been transferred already.");
    FloxH::submitEmailRegister(
        email, password,
        [done = std::move(done)](const std::string&) {
            // Set in the server's callback, not when the request is sent.
            Player::inst().fSaveTransfer = true;
            SaveHelper::save();
            if (done) done();
        },
        true, false);
    return CommandResult<>::done();
}
