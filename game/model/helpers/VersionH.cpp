/*
 * Fetches the remote configuration, keeps it parsed in memory and decides from it whether the
 * start may go on. init() notes a changed application version, waits for the download if one can
 * be made, and then readConfiguration() parses the local copy, serves those waiting in getXML()
 * and hands over to checkAndContinue(). The value readers look into that one parsed document and
 * mostly fall back to defaults while there is none. The download folder and the network client
 * must be set before init(), or it goes on without fetching.
 */
#include "helpers/VersionH.h"

#include <pugixml.hpp>

#include <cctype>
#include <charconv>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "app/AppConfig.h"
#include "app/NativeAppStartup.h"
#include "data/Kgame.h"
#include "helpers/DebugMode.h"
#include "helpers/DownloadCheck.h"
#include "helpers/MathH.h"
#include "helpers/PlatHelper.h"
#include "helpers/PlayerNotices.h"
#include "helpers/SaveHelper.h"
#include "platform/core/Log.h"
#include "platform/files/Files.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/KeyValueStore.h"

namespace {

// One state shared by the whole class. `xml` stays null until a copy has been parsed. fDownloaded
// and onDownloaded are two halves of a meeting: whichever of the download and init() comes first
// leaves its mark for the other.
struct VersionState {
    std::optional<std::string> versionCurrent;
    std::unique_ptr<pugi::xml_document> xml;
    std::optional<std::filesystem::path> downloadDir;
    plat::HttpClient* http = nullptr;
    plat::HttpRequest request;
    // A download started ahead of init: whether it ended, and what init left to run when it does.
    bool fDownloaded = false;
    std::function<void()> onDownloaded;
    std::vector<std::function<void(const pugi::xml_document&)>> waiting;
    std::function<void()> onConfigRead;
    std::function<void(const std::string&)> urlOpener;
};

VersionState& versionState() {
    // Created on first use and never deleted, so a callback that arrives while the program shuts
    // down still finds it.
    static auto* s = new VersionState;
    return *s;
}

constexpr const char* kInfoPath = "xml/info2.xml";

// Without a document this is pugixml's null node, whose children and text are empty, so the
// readers below need no check of their own.
pugi::xml_node root() { return versionState().xml ? versionState().xml->document_element() : pugi::xml_node(); }

std::string text(const char* key) { return root().child(key).text().as_string(); }

// Only the exact text "true" counts; "True", "1" or an absent element mean no. With no
// configuration, a forced stop is therefore off.
bool flag(const char* key) { return text(key) == "true"; }

// The whole text must be a number: "5" gives 5, while "5 min", " 5" and an empty text give none.
// from_chars ignores the device's locale, so the decimal sign is a point everywhere.
std::optional<double> number(const char* key) {
    const std::string value = text(key);
    double result = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), result);
    if (ec != std::errc() || end != value.data() + value.size() || value.empty()) return std::nullopt;
    return result;
}

void requireXml() {
    if (!versionState().xml) throw std::logic_error("No xml");
}

// The element of the descriptor's namespace, whatever prefix the file gives it.
std::string readVersionNumber() {
    const auto descriptor = NativeAppStartup::getApplicationDescriptor();
    if (!descriptor) return "-1";
    const pugi::xml_node application = descriptor->document_element();
    // pugixml keeps a prefix as part of the name, so the names to look for are built from it. A
    // root "a:application" leads to the attribute "xmlns:a" and the child "a:versionNumber"; a
    // plain "application" leads to "xmlns" and "versionNumber".
    const std::string name = application.name();
    const auto colon = name.find(':');
    const std::string prefix = colon == std::string::npos ? "" : name.substr(0, colon);
    const std::string xmlns = prefix.empty() ? "xmlns" : "xmlns:" + prefix;
    if (application.attribute(xmlns.c_str()).as_string() != NativeAppStartup::kDescriptorNamespace) return "-1";
    const pugi::xml_node version = application.child((prefix.empty() ? "" : prefix + ":").append("versionNumber").c_str());
    if (!version) return "-1";
    return version.text().as_string();
}

void exitApp() { NativeAppStartup::exit(); }

// Without the device's dialogs a stop can only end the application.
void showOrExit(const std::string& title, const std::string& message) {
    if (!PlayerNotices::get().fAlerts()) {
        exitApp();
        return;
    }
    PlayerNotices::get().alert(title, message, exitApp);
}

// Empty on other platforms, and openUrl() ignores an empty address.
std::string storeUrl() {
    if (PlatHelper::fAndroid) return text("urlStoreAndroid");
    if (PlatHelper::fIOS) return text("urlStoreIOSNew");
    return {};
}

// Nothing is written while the version is unchanged, which keeps a declined update declined. After
// a change from 2.0.8 to 2.0.9 both show flags are true again.
void rememberVersion() {
    plat::KeyValueStore* store = SaveHelper::getLocalSave();
    if (store == nullptr) return;
    const std::string objectVersion = SaveHelper::objectName("version");
    const std::string current = VersionH::versionCurrent();
    const nlohmann::json stored = store->get(objectVersion, "version");
    if (stored.is_string() && stored.get<std::string>() == current) return;
    // No stored version means there is no earlier one to move on from, so the load type is left
    // alone and just the version and flags are written.
    if (!stored.is_null()) store->set(SaveHelper::objectName("save"), "kloadtype", "All");
    store->set(objectVersion, "version", current);
    store->set(objectVersion, "fShowUpdate", true);
    store->set(objectVersion, "fShowNew", true);
}

// Anything but a stored false means the offer may show, including no store and no value yet.
bool fShowUpdateStored() {
    plat::KeyValueStore* store = SaveHelper::getLocalSave();
    if (store == nullptr) return true;
    const nlohmann::json value = store->get(SaveHelper::objectName("version"), "fShowUpdate");
    return !value.is_boolean() || value.get<bool>();
}

void declineUpdate() {
    plat::KeyValueStore* store = SaveHelper::getLocalSave();
    if (store == nullptr) return;
    store->set(SaveHelper::objectName("version"), "fShowUpdate", false);
    SaveHelper::flush();
}

// Either runs the callback or drops it for good: a forced stop and a required update return
// without it. The stop is tested first, so the onConfigRead hook does not run for a start that
// ends there.
void checkAndContinue(const std::function<void()>& callback) {
    if (flag("fForceStop")) {
        showOrExit("Under Construction",
                   "Sorry, there's an emergency and Vornhall is being worked on.  Please wait for awhile and try again");
        return;
    }
    if (versionState().onConfigRead) versionState().onConfigRead();

    // A local info file brings up the offer whatever the versions are. Otherwise the server's
    // number must be higher, as 209 for "2.0.9" is against 208 for "2.0.8"; an unread
    // configuration gives an empty version, which counts as 0.
    const bool fOffer = DebugMode::fLocalInfoFile() ||
                        (Kgame::kgameCurrentStatic() == &Kgame::Vornhall && PlatHelper::fMobile() &&
                         VersionH::vToNum(VersionH::versionServer()) > VersionH::vToNum(VersionH::versionCurrent()));
    if (!fOffer) {
        callback();
        return;
    }
    const std::string notes = VersionH::updateNotes();
    if (flag("fForceUpdate")) {
        const std::string message = "There's an update for Vornhall!  This update is required.\n\nUpdate Notes:\n" + notes;
        if (!PlayerNotices::get().fAlerts()) {
            exitApp();
            return;
        }
        PlayerNotices::get().alert("Update: " + VersionH::versionServer(), message, [] {
            // The page is opened first, since nothing can be relied on to run after the exit.
            VersionH::openUrl(storeUrl());
            exitApp();
        });
        return;
    }
    // An optional update does not decide the start: the callback below runs whatever the player
    // answers. The local info file overrides an earlier refusal.
    if (fShowUpdateStored() || DebugMode::fLocalInfoFile()) {
        PlayerNotices::get().ask(
            "Update : " + VersionH::versionServer(),
            "There's an update for Vornhall!  Would you like to update?\n\nUpdate Notes:\n" + notes,
            [] { VersionH::openUrl(storeUrl()); }, [] { declineUpdate(); });
    }
    callback();
}

void readConfiguration(const std::function<void()>& callback) {
    auto& s = versionState();
    // A missing folder, file or root element leaves `xml` as it was. Parsing goes into a separate
    // document that replaces the old one on success alone, so a broken copy cannot spoil one
    // already read.
    if (s.downloadDir) {
        const auto file = plat::Files::readText(*s.downloadDir / kInfoPath);
        auto document = std::make_unique<pugi::xml_document>();
        // A copy that is no XML counts as none: the start goes on with the defaults.
        if (file && document->load_string(file->c_str()) && document->document_element())
            s.xml = std::move(document);
    }
    if (s.xml) {
        // The list is taken out before the calls, so a callback may use getXML() itself. These
        // callbacks run before the checks and so get the configuration even when a forced stop
        // follows. Without a document they stay queued.
        auto waiting = std::move(s.waiting);
        s.waiting.clear();
        for (auto& fn : waiting) fn(*s.xml);
    }
    checkAndContinue(callback);
}

}  // namespace

std::string VersionH::versionCurrent() {
    auto& s = versionState();
    // The descriptor is read once and the result kept, "-1" included.
    if (!s.versionCurrent) s.versionCurrent = readVersionNumber();
    return *s.versionCurrent;
}

std::string VersionH::versionServer() {
    if (PlatHelper::fAndroid) return text("versionAndroid");
    if (PlatHelper::fIOS) return text("versionIOS");
    return versionCurrent();
}

// Reading stops at the first character that is no digit, so "2.1b3" becomes "21b3" and then 21. An
// empty version gives 0.
int VersionH::vToNum(std::string_view version) {
    std::string digits;
    for (char c : version)
        if (c != '.') digits += c;
    long long value = 0;
    std::size_t i = 0;
    const bool fNegative = !digits.empty() && digits[0] == '-';
    if (fNegative) i = 1;
    for (; i < digits.size() && std::isdigit(static_cast<unsigned char>(digits[i])); ++i) {
        value = value * 10 + (digits[i] - '0');
        // Only the first digits can survive the cut to three, so the rest need not be read.
        if (value >= 100'000'000'000LL) break;
    }
    // The sign counts towards the three characters kept below, so "-1234" is cut to -12.
    if (fNegative) value = -value;
    while (std::to_string(value).size() > 3) value /= 10;
    return static_cast<int>(value);
}

std::string VersionH::updateNotes() {
    std::string notes;
    for (char c : text("updateNotes")) {
        if (c == '-') notes += '\n';
        notes += c;
    }
    return notes;
}

// With no folder or no client the configuration is read within this call. Otherwise a download
// that has already ended is used at once, one still on its way is waited for, and failing both a
// new one is started.
void VersionH::init(std::function<void()> callback) {
    auto& s = versionState();
    rememberVersion();
    if (!s.downloadDir) {
        readConfiguration(callback);
        return;
    }
    if (s.http == nullptr) {
        plat::log("configuration: no network client was handed in, the last copy is read");
        readConfiguration(callback);
        return;
    }
    // A failed download leaves the copy of the last start in place, which is then read instead.
    s.onDownloaded = [callback] { readConfiguration(callback); };
    if (s.fDownloaded) {
        s.fDownloaded = false;
        // The stored call is emptied before it runs, so it cannot run twice and may itself set a
        // new one.
        std::exchange(s.onDownloaded, nullptr)();
    } else if (!s.request.pending()) {
        // onDownloaded is already in place, so a reply that comes before this returns still finds
        // it.
        startDownload();
    }
}

// Does nothing while a request is pending, so init() and an early caller share one download.
void VersionH::startDownload() {
    auto& s = versionState();
    if (!s.downloadDir || s.http == nullptr || s.request.pending()) return;
    // Clears the mark of an earlier download, or init() would take that for the end of this one.
    s.fDownloaded = false;
    s.request = s.http->download(
        AppConfig::current().stS3Url + kInfoPath, *s.downloadDir / kInfoPath,
        [](const plat::HttpReply&) {
            // The reply is not looked at: readConfiguration() judges by the file in the folder,
            // whether it is new or from an earlier start.
            auto& st = versionState();
            if (!st.onDownloaded) {
                st.fDownloaded = true;
                return;
            }
            std::exchange(st.onDownloaded, nullptr)();
        },
        {}, {}, [](const std::filesystem::path& file) { return DownloadCheck::fFits(file, kInfoPath); });
}

bool VersionH::fHasXML() { return versionState().xml != nullptr; }

void VersionH::getXML(std::function<void(const pugi::xml_document&)> callback) {
    auto& s = versionState();
    // The callback may run before getXML() returns, or stay queued for as long as no configuration
    // can be read.
    if (s.xml) callback(*s.xml);
    else s.waiting.push_back(std::move(callback));
}

std::string VersionH::stAdProvider() {
    const std::string value = text("stAdProvider");
    // The default stands in for an absent element; one that is present but empty gives an empty
    // name.
    return root().child("stAdProvider") ? value : "adcolony";
}

int VersionH::cminuteBetweenAd() {
    if (DebugMode::fFastAd()) return 0;
    const auto value = number("cminuteBetweenAd");
    // A written 0 is kept as 0; the 5 applies when the element is absent or not a number.
    return value ? MathH::toInteger<int>(*value) : 5;
}

double VersionH::percentUsersTrack() { return number("percentUsersTrack").value_or(0); }

std::string VersionH::idAppIos() {
    // Throwing keeps an unread configuration from passing for an empty id. Once it is read, an
    // absent element still gives "" here, and false or 0 in the two methods below.
    requireXml();
    return text("idAppIos");
}

bool VersionH::fFloxEnabled() {
    requireXml();
    return flag("fFloxEnabled");
}

double VersionH::versionAchieve() {
    requireXml();
    return number("versionAchieve").value_or(0);
}

// The configuration's content plays no part here, just whether one was read.
double VersionH::percentLootClickChance() { return versionState().xml ? 0.00002 : 0; }

bool VersionH::fShowIosUpdate() { return PlatHelper::fIOS && flag("fShowIosUpdate") && versionCurrent() == "2.0.8"; }

std::string VersionH::getUrliOSNew() { return text("urlStoreIOSNew"); }

void VersionH::setDownloadDir(std::filesystem::path dir) { versionState().downloadDir = std::move(dir); }

void VersionH::setHttp(plat::HttpClient* client) {
    // The request in flight belongs to the old client, so it is cancelled before that client is
    // let go.
    versionState().request.cancel();
    versionState().http = client;
}

void VersionH::setOnConfigRead(std::function<void()> fn) { versionState().onConfigRead = std::move(fn); }

void VersionH::openUrl(const std::string& url) {
    // The address comes from the server: only a plain https address goes to the browser.
    constexpr std::string_view scheme = "https://";
    // The comparison is case-sensitive, and an address that is nothing but the scheme is refused
    // too.
    if (url.size() <= scheme.size() || url.compare(0, scheme.size(), scheme) != 0) return;
    // Taken as unsigned so that bytes above 0x7f do not turn negative and fall under the test for
    // spaces and control characters.
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7f) return;
    auto& s = versionState();
    if (s.urlOpener) s.urlOpener(url);
}

void VersionH::setUrlOpener(std::function<void(const std::string&)> opener) { versionState().urlOpener = std::move(opener); }

void VersionH::resetForTests() {
    auto& s = versionState();
    // Cancelled first, so no late reply marks the cleared state. The network client itself is
    // kept.
    s.request.cancel();
    s.fDownloaded = false;
    s.onDownloaded = {};
    s.versionCurrent.reset();
    s.xml.reset();
    s.downloadDir.reset();
    s.waiting.clear();
    s.onConfigRead = {};
    s.urlOpener = {};
    fBuildDailyCheevo = false;
}
