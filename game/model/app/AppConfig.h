#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

// The build's settings: where the game server and asset server live, the shared secret and the
// support address, and whether the game plays by a phone's rules. Defaults point at the local server; a JSON file may override any key.
struct AppConfig {
    std::string gameServerUrl;
    std::string secret;
    std::string stS3Url;
    std::string stCloudfrontUrl;
    std::string supportAddress;
    // Salted into a gem code before its digest is looked up in the served code list.
    std::string couponSalt;
    // The community pages the Game Links dialog opens: "facebook", "reddit", "wiki".
    std::map<std::string, std::string> pages;
    // The people the Credits dialog names, in order, and the stock-media site of the rest.
    struct Credit {
        std::string role, name, page;
    };
    std::vector<Credit> credits;
    std::string stockMediaSite;
    // "platform": "desktop" (the default), "mobile" or "web": whose rules the game plays by.
    bool fMobile = false;
    bool fWeb = false;
    // "store": "none" (the default: no store is reachable, nothing can be bought) or "test": the
    // test store, which confirms purchases until told otherwise and keeps its own file.
    bool fTestStore = false;
    // "tutorial": whether a new game starts with the guided tutorial (true unless set false).
    bool fTutorial = true;

    static AppConfig defaults();
    // Reads a settings file over the defaults. On failure returns nothing and says why in error.
    static std::optional<AppConfig> fromFile(const std::string& path, std::string& error);

    // The settings the running game uses; set once at start.
    static const AppConfig& current();
    static void setCurrent(AppConfig config);
};
