#pragma once
#include <string>
#include <string_view>

namespace gameserver {

// What the server takes from the game's settings file, so both sides agree on one source.
struct ServerSettings {
    int port = 0;
    std::string secret;
};

// The port of an "http://host:port/..." address; -1 when the address names none.
int portOfUrl(std::string_view url);

// Reads `gameServerUrl` and `secret`; throws std::runtime_error when either is missing or unusable.
ServerSettings readServerSettings(std::string_view settingsJson);

// The settings compiled into the game (config/settings.json).
ServerSettings defaultServerSettings();

}  // namespace gameserver
