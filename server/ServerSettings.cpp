/*
 * Takes the port and secret out of the settings JSON, throwing if either can't be used.
 */
#include "server/ServerSettings.h"

#include <charconv>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "config/DefaultSettings.h"

namespace gameserver {

int portOfUrl(std::string_view url) {
    const auto scheme = url.find("://");
    if (scheme == std::string_view::npos) return -1;
    std::string_view rest = url.substr(scheme + 3);
    rest = rest.substr(0, rest.find('/'));
    const auto colon = rest.rfind(':');
    if (colon == std::string_view::npos) return -1;
    const std::string_view digits = rest.substr(colon + 1);
    int port = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    // Refuses an empty port, trailing characters and numbers outside 1 to 65535, so "host:80x" and
    // "host:0" both give -1.
    if (ec != std::errc() || end != digits.data() + digits.size() || port <= 0 || port > 65535) return -1;
    return port;
}

ServerSettings readServerSettings(std::string_view settingsJson) {
    // With exceptions off, bad JSON gives a discarded value, which fails the object check below.
    const auto json = nlohmann::json::parse(settingsJson, nullptr, false);
    if (!json.is_object()) throw std::runtime_error("settings are not a JSON object");
    const auto url = json.find("gameServerUrl");
    const auto secret = json.find("secret");
    // `get_ptr` gives null for a value that isn't a string, so a wrong type is reported like a
    // missing key.
    const auto* urlText = url == json.end() ? nullptr : url->get_ptr<const std::string*>();
    const auto* secretText = secret == json.end() ? nullptr : secret->get_ptr<const std::string*>();
    if (!urlText) throw std::runtime_error("settings lack gameServerUrl");
    if (!secretText || secretText->empty()) throw std::runtime_error("settings lack secret");
    ServerSettings settings;
    settings.port = portOfUrl(*urlText);
    if (settings.port < 0) throw std::runtime_error("gameServerUrl names no port");
    settings.secret = *secretText;
    return settings;
}

ServerSettings defaultServerSettings() { return readServerSettings(config::kDefaultSettingsJson); }

}  // namespace gameserver
