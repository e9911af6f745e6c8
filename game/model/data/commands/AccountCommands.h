#pragma once
#include <functional>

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

}  // namespace AccountCommands
