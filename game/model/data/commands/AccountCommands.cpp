#include "data/commands/AccountCommands.h"

#include <utility>

#include "app/LangH.h"
#include "data/Player.h"
#include "helpers/FloxH.h"
#include "helpers/SaveHelper.h"

namespace {

// The server's answer as a command's, refused with the text given.
std::function<void(bool fSaved)> answering(AccountCommands::Answer done, const char* keyRefused) {
    return [done = std::move(done), keyRefused](bool fSaved) {
        if (done) done(fSaved ? CommandResult<>::done() : CommandResult<>::refused(LS(keyRefused)));
    };
}

}  // namespace

void AccountCommands::saveToServer(Answer done) {
    SaveHelper::save(true, answering(std::move(done), "settings.server_save.failed"));
}

void AccountCommands::beginLogout(Answer done) {
    Player::inst().fLoggedIn = false;
    SaveHelper::save(true, answering(std::move(done), "home.logout.failed"));
}

CommandResult<> AccountCommands::finishLogout(bool fSaved) {
    if (!fSaved) {
        Player::inst().fLoggedIn = true;
        return CommandResult<>::refused(LS("home.logout.failed"));
    }
    FloxH::logout();
    Player::inst().clearOut();
    SaveHelper::eraseSave(false, true);
    SaveHelper::flush();
    return CommandResult<>::done();
}

CommandResult<> AccountCommands::transferSave(const std::string& email, const std::string& password, std::function<void()> done) {
    if (Player::inst().fSaveTransfer) return CommandResult<>::refused("Your save has been transferred already.");
    FloxH::submitEmailRegister(
        email, password,
        [done = std::move(done)](const std::string&) {
            Player::inst().fSaveTransfer = true;
            SaveHelper::save();
            if (done) done();
        },
        true, false);
    return CommandResult<>::done();
}
