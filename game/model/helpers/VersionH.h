#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace plat {
class HttpClient;
}
namespace pugi {
class xml_document;
}

// The application's own version and the remote configuration "info2.xml", read once per start:
// the operator's emergency stop, the update offers, and a few values for other parts.
class VersionH {
public:
    // The descriptor's versionNumber; "-1" without a descriptor.
    static std::string versionCurrent();
    // The newest version in the store of this platform; the own version where no store offers one.
    static std::string versionServer();
    // At most three digits of the version with the dots taken out: "2.0.8" is 208, "2.0.10" is 201.
    static int vToNum(std::string_view version);
    // The release notes with a line break before every "-".
    static std::string updateNotes();

    // Reads the configuration and runs the checks; calls back when the start may go on, never
    // after a forced stop or a required update.
    static void init(std::function<void()> callback);
    // Fetches the configuration ahead of init, which then waits for this download instead of
    // asking again: the start asks for it while it waits on the server for other things.
    static void startDownload();
    static bool fHasXML();
    // Calls back with the configuration once it is read, at once when it already is.
    static void getXML(std::function<void(const pugi::xml_document&)> callback);

    static std::string stAdProvider();
    static int cminuteBetweenAd();
    static double percentUsersTrack();
    // These three have no default: asking before the configuration is read throws "No xml".
    static std::string idAppIos();
    static bool fFloxEnabled();
    static double versionAchieve();
    static double percentLootClickChance();
    static constexpr int cAdsCanWatchDaily = 2;
    static constexpr bool fDownloadAchievement = false;
    static bool fShowIosUpdate();
    static std::string getUrliOSNew();
    // Read by the achievement manager; nothing sets it.
    static inline bool fBuildDailyCheevo = false;

    // Where the downloaded copy is kept ("xml/info2.xml" below it), so a start without the
    // network reads the copy of the last start that had it.
    static void setDownloadDir(std::filesystem::path dir);
    // The client that fetches the configuration, handed in by the host, which takes it back
    // (nullptr) before it goes; a fetch still on its way is dropped then.
    static void setHttp(plat::HttpClient* client);
    // Run when the configuration has been read and the start goes on (the leaderboard client's set-up).
    static void setOnConfigRead(std::function<void()> fn);
    // Opens a store page; only https addresses are ever opened.
    static void openUrl(const std::string& url);
    // The device's browser, handed in by the host; without one no page opens.
    static void setUrlOpener(std::function<void(const std::string&)> opener);

    static void resetForTests();
};
