/*
 * Builds the settings in layers: the built-in JSON is laid over an empty config, and a settings
 * file is laid over that by the same function, so both obey the same checks. A file's result is
 * handed back to the caller and takes effect once it is passed to setCurrent, which overwrites the
 * one shared config that current reads.
 */
#include "app/AppConfig.h"

#include <fstream>
#include <stdexcept>
#include <nlohmann/json.hpp>

#include "config/DefaultSettings.h"

namespace {

void overlay(AppConfig& config, const nlohmann::json& json) {
    auto take = [&](const char* key, std::string& field) {
        // An absent key leaves the field as the layer below set it; a key holding something other
        // than a string throws.
        if (json.contains(key)) field = json.at(key).get<std::string>();
    };
    take("gameServerUrl", config.gameServerUrl);
    take("secret", config.secret);
    take("stS3Url", config.stS3Url);
    take("stCloudfrontUrl", config.stCloudfrontUrl);
    take("supportAddress", config.supportAddress);
    take("couponSalt", config.couponSalt);
    take("stockMediaSite", config.stockMediaSite);
    if (json.contains("pages")) config.pages = json.at("pages").get<std::map<std::string, std::string>>();
    if (json.contains("credits")) {
        // The credits are replaced as a whole, not merged, so a file naming one person leaves one.
        // Each entry needs role, name and page, as at() throws on a missing one.
        config.credits.clear();
        for (const auto& credit : json.at("credits"))
            config.credits.push_back({credit.at("role").get<std::string>(), credit.at("name").get<std::string>(),
                                      credit.at("page").get<std::string>()});
    }
    if (json.contains("tutorial")) config.fTutorial = json.at("tutorial").get<bool>();
    if (json.contains("store")) {
        const std::string store = json.at("store").get<std::string>();
        if (store != "none" && store != "test") throw std::runtime_error("\"store\" is \"none\" or \"test\", not \"" + store + "\"");
        config.fTestStore = store == "test";
    }
    if (json.contains("platform")) {
        const std::string platform = json.at("platform").get<std::string>();
        if (platform != "desktop" && platform != "mobile" && platform != "web")
            throw std::runtime_error("\"platform\" is \"desktop\", \"mobile\" or \"web\", not \"" + platform + "\"");
        // Both flags are written each time, so "desktop" in a file clears whatever the layer below
        // had set.
        config.fMobile = platform == "mobile";
        config.fWeb = platform == "web";
    }
}

AppConfig& currentConfig() {
    // Built from the defaults on first use, so current() has an answer even before setCurrent is
    // called.
    static AppConfig config = AppConfig::defaults();
    return config;
}

}  // namespace

AppConfig AppConfig::defaults() {
    AppConfig config;
    overlay(config, nlohmann::json::parse(config::kDefaultSettingsJson));
    return config;
}

std::optional<AppConfig> AppConfig::fromFile(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot open settings file " + path;
        return std::nullopt;
    }
    AppConfig config = defaults();
    try {
        auto json = nlohmann::json::parse(in);
        if (!json.is_object()) throw std::runtime_error("not a JSON object");
        overlay(config, json);
    } catch (const nlohmann::json::parse_error& e) {
        // The parser's own message quotes the text it last read, which may be the secret.
        error = "settings file " + path + " is not valid JSON near byte " + std::to_string(e.byte);
        return std::nullopt;
    } catch (const std::exception& e) {
        // Wrong types, missing credit fields and refused store or platform values end up here. The
        // partly overlaid config is a local, so nothing of it gets out.
        error = "settings file " + path + " is not valid: " + e.what();
        return std::nullopt;
    }
    return config;
}

const AppConfig& AppConfig::current() { return currentConfig(); }

void AppConfig::setCurrent(AppConfig config) { currentConfig() = std::move(config); }
