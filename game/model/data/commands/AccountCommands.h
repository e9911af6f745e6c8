#pragma once
#include <functional>
#include <string>

#include "data/commands/CommandResult.h"

// What the player does to the game's copy on the game server from the home panel and the settings.
namespace AccountCommands {

// Saves here and on the game server; `done` hears whether the server took it.
void saveToServer(std::function<void(bool fSaved)> done);

// A log-out is two steps around the server's answer. Its start marks the player logged out and
// saves here and on the server; `done` hears whether the server took it.
void beginLogout(std::function<void(bool fSaved)> done);
// With the game saved on the server, the player's data is forgotten here; otherwise, or when the
// log-out was given up, the player is still the account's.
void finishLogout(bool fSaved);

// The browser's one transfer of its save to a new e-mail account, which the player then logs in
// with on another device; this game stays a guest's. Refused once done. `done` hears, once the
// server has answered, whether the account was made; the game then keeps, saved, that its transfer
// is spent. The server tells an address it knows already itself.
CommandResult<> transferSave(const std::string& email, const std::string& password, std::function<void()> done);

}  // namespace AccountCommands
