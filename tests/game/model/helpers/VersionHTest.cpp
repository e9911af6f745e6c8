#include "support/SaveWorld.h"

#include <gtest/gtest.h>

#include <fstream>
#include <pugixml.hpp>

#include "app/LangH.h"
#include "helpers/PlatHelper.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/net/HttpClient.h"
#include "support/ClosedAddress.h"
#include "support/Waiting.h"

namespace {

TEST(VersionHNumbers, VersionToNumber) {
    // The expected numbers fit dropping the dots, keeping the first three characters and reading
    // the leading integer: 2.0.10 becomes 2010 and then 201, 10.2.3 becomes 1023 and then 102.
    // Text without a leading number gives 0, and a minus sign survives. So 2.0.10 ranks below
    // 2.0.9, 201 against 209, which NoUpdateWithoutANumericallyNewerVersion relies on.
    const std::vector<std::pair<std::string, int>> cases = {
        {"2.0.8", 208}, {"2.0.10", 201}, {"10.2.3", 102}, {"1.2", 12},   {"", 0},
        {"-1", -1},     {"x1", 0},       {"3.1b", 31},    {"12345678901234567890", 123}};
    for (const auto& [version, number] : cases) EXPECT_EQ(VersionH::vToNum(version), number) << version;
}

// Stands in for the asset server without a network: downloads are refused at once (nothing
// listens on the port), so the start reads the copy that the last good download left behind.
// serve writes that copy; a failed download leaves it as it is.
class InfoServer {
public:
    explicit InfoServer(const std::filesystem::path& downloads) : downloads_(downloads) {}
    void serve(const std::string& body, int status = 200) {
        if (status != 200) return;
        std::filesystem::create_directories(downloads_ / "xml");
        // The temporary stream closes at the end of the statement, so the copy is complete on disk
        // before a start reads it. Opening it truncates, so a second serve replaces the first
        // body.
        std::ofstream(downloads_ / "xml" / "info2.xml") << body;
    }
    static std::string base() { return testsupport::closedAddress(); }

private:
    // A reference, not a copy: the fixture's path is still empty when the server is constructed
    // and gets its value in SetUp. The path must outlive this object.
    const std::filesystem::path& downloads_;
};

class VersionHTest : public SaveWorld {
protected:
    void SetUp() override {
        SaveWorld::SetUp();
        downloads = dir / "downloads";
        saved = AppConfig::current();
        // Only a copy is changed, so saved still holds the untouched configuration for TearDown.
        AppConfig config = saved;
        config.stS3Url = server.base();
        AppConfig::setCurrent(config);
        VersionH::setDownloadDir(dir / "downloads");
        VersionH::setHttp(&http);
        VersionH::setUrlOpener([this](const std::string& url) { opened.push_back(url); });
        SaveHelper::initNormal(false, {});
        // Updates are offered on a phone; the desktop is tried where it says so.
        PlatHelper::setMobile(true);
    }
    void TearDown() override {
        PlatHelper::setMobile(false);
        // The client is a member of the fixture and dies after TearDown, so the static pointer to
        // it is cleared while it still exists.
        VersionH::setHttp(nullptr);
        AppConfig::setCurrent(saved);
        SaveWorld::TearDown();
    }

    static std::string info(const std::string& children) { return "<info>" + children + "</info>"; }

    // Runs the start's check until it calls back or shows a dialog.
    bool start() {
        bool fContinued = false;
        VersionH::init([&] { fContinued = true; });
        // Waiting for the callback alone would hang on starts that stop at a dialog. The queue is
        // drained between checks because work posted to the main thread runs only when this thread
        // drains it. A false return therefore means that the start had not continued when the wait
        // ended.
        testsupport::waitUntil([&] { return fContinued || !notices->open.empty() || cExit != 0; },
                               [] { plat::MainThreadQueue::instance().drain(); });
        return fContinued;
    }

    nlohmann::json version(const std::string& key) { return SaveHelper::getLocalSave()->get("version", key); }

    std::filesystem::path downloads;
    InfoServer server{downloads};
    plat::HttpClient http;
    AppConfig saved;
    std::vector<std::string> opened;
};

TEST_F(VersionHTest, TheApplicationVersionComesFromItsDescriptor) {
    const std::string langDirSaved = LangH::stFolderApp;
    EXPECT_EQ(VersionH::versionCurrent(), "2.0.9");
    // The descriptor is matched by XML namespace, not by prefix: the foreign one has the right
    // element names under another namespace and counts as no version, while the prefixed one is
    // read. A missing file gives the same "-1" as a foreign one.
    for (const auto& [name, text] : std::vector<std::pair<std::string, std::string>>{
             {"missing", ""},
             {"foreign", "<application xmlns=\"urn:other\"><versionNumber>9.9.9</versionNumber></application>"},
             {"prefixed", "<a:application xmlns:a=\"urn:vornhall:application:1\"><a:versionNumber>3.1.4"
                          "</a:versionNumber></a:application>"}}) {
        VersionH::resetForTests();
        const auto folder = dir / name;
        std::filesystem::create_directories(folder);
        if (!text.empty()) std::ofstream(folder / "application.xml") << text;
        LangH::stFolderApp = folder.string();
        EXPECT_EQ(VersionH::versionCurrent(), name == "prefixed" ? "3.1.4" : "-1") << name;
    }
    // The folder is static, so later tests would read the last case's descriptor without this. The
    // loop uses EXPECT, which does not return early, so a failed case still gets here.
    LangH::stFolderApp = langDirSaved;
}

TEST_F(VersionHTest, TheVersionObjectMarksUpdatesOnly) {
    server.serve(info(""));
    ASSERT_TRUE(start());
    EXPECT_EQ(version("version"), "2.0.9");
    EXPECT_EQ(version("fShowUpdate"), true);
    EXPECT_TRUE(SaveHelper::getLocalSave()->get("save", "kloadtype").is_null()) << "a first start";

    // Turned off by hand so that the next start would show if it wrote the flag again for an
    // unchanged version.
    SaveHelper::getLocalSave()->set("version", "fShowUpdate", false);
    ASSERT_TRUE(start());
    EXPECT_EQ(version("fShowUpdate"), false) << "the same version changes nothing";
    EXPECT_TRUE(SaveHelper::getLocalSave()->get("save", "kloadtype").is_null());

    // An older stored version makes the next start an update from 2.0.8 to 2.0.9. Unlike the first
    // start, which had no stored version, this one also sets kloadtype.
    SaveHelper::getLocalSave()->set("version", "version", "2.0.8");
    ASSERT_TRUE(start());
    EXPECT_EQ(version("fShowUpdate"), true);
    EXPECT_EQ(SaveHelper::getLocalSave()->get("save", "kloadtype"), "All") << "an update checks every file again";
}

TEST_F(VersionHTest, AForcedStopEndsTheStartEvenWithARequiredUpdate) {
    // The file asks for both a stop and an update, and 3.0.0 is newer than 2.0.9 (300 against
    // 209), so the single notice below shows that the stop wins and the update dialog is not
    // stacked on it.
    server.serve(info("<fForceStop>true</fForceStop><fForceUpdate>true</fForceUpdate>"
                      "<versionAndroid>3.0.0</versionAndroid>"));
    EXPECT_FALSE(start());
    ASSERT_EQ(notices->open.size(), 1u);
    EXPECT_EQ(notices->open[0].title, "Under Construction");
    notices->answer(1);
    EXPECT_EQ(cExit, 1);
}

TEST_F(VersionHTest, ARequiredUpdateOpensOnlyAnHttpsStorePage) {
    // The dialog appears for all three addresses; only what the button does differs. The second
    // has another scheme, the third starts with https but has a space in its host.
    for (const auto& [url, fOpened] : std::vector<std::pair<std::string, bool>>{
             {"https://store.example/app", true}, {"javascript:alert(1)", false}, {"https://a b", false}}) {
        VersionH::resetForTests();
        VersionH::setDownloadDir(dir / "downloads");
        VersionH::setUrlOpener([this](const std::string& u) { opened.push_back(u); });
        opened.clear();
        // start() also stops waiting on a nonzero exit code, so a value left by an earlier pass
        // would end the wait before the check had run.
        cExit = 0;
        server.serve(info("<fForceUpdate>true</fForceUpdate><versionAndroid>2.1.0</versionAndroid>"
                          "<updateNotes>-Fixed a-Added b</updateNotes><urlStoreAndroid>" +
                          url + "</urlStoreAndroid>"));
        EXPECT_FALSE(start());
        ASSERT_EQ(notices->open.size(), 1u);
        EXPECT_EQ(notices->open[0].title, "Update: 2.1.0");
        // The notes arrive as one line, and each dash begins a new line in the dialog: "-Fixed
        // a-Added b" becomes two lines.
        EXPECT_EQ(notices->open[0].text,
                  "There's an update for Vornhall!  This update is required.\n\nUpdate Notes:\n\n-Fixed a\n-Added b");
        notices->answer(1);
        EXPECT_EQ(opened, fOpened ? std::vector<std::string>{url} : std::vector<std::string>{}) << url;
    }
}

TEST_F(VersionHTest, AnOptionalUpdateIsAskedUntilDeclined) {
    server.serve(info("<versionAndroid>2.1.0</versionAndroid><urlStoreAndroid>https://store.example/app"
                      "</urlStoreAndroid>"));
    // The wait also ends at a dialog, so true together with one open notice shows that the
    // callback did not need an answer. A required update returns false at the same point.
    EXPECT_TRUE(start()) << "the start goes on while the question is open";
    ASSERT_EQ(notices->open.size(), 1u);
    EXPECT_EQ(notices->open[0].title, "Update : 2.1.0");
    notices->answer(1);
    EXPECT_EQ(opened.size(), 1u);

    EXPECT_TRUE(start());
    ASSERT_EQ(notices->open.size(), 1u) << "asked again after Yes";
    // Declining is remembered in the local save as fShowUpdate false. The stored version stays the
    // same, so the next start leaves the flag alone and asks nothing.
    notices->answer(2);
    EXPECT_EQ(version("fShowUpdate"), false);
    EXPECT_TRUE(start());
    EXPECT_TRUE(notices->open.empty());
}

TEST_F(VersionHTest, TheDesktopGameIsOfferedNoUpdate) {
    PlatHelper::setMobile(false);
    // The same kind of file stops a phone's start with a dialog, since 210 is above 209; here only
    // the mobile flag differs.
    server.serve(info("<fForceUpdate>true</fForceUpdate><versionAndroid>2.1.0</versionAndroid>"));
    EXPECT_TRUE(start());
    EXPECT_TRUE(notices->open.empty());
}

TEST_F(VersionHTest, NoUpdateWithoutANumericallyNewerVersion) {
    // The force flag is set in each case, so the version comparison alone keeps the dialog away:
    // 201 is below 209, no version is offered, and 209 equals 209.
    for (const std::string& children : {std::string("<versionAndroid>2.0.10</versionAndroid>"), std::string(""),
                                        std::string("<versionAndroid>2.0.9</versionAndroid>")}) {
        server.serve(info(children + "<fForceUpdate>true</fForceUpdate>"));
        EXPECT_TRUE(start()) << children;
        EXPECT_TRUE(notices->open.empty()) << children;
    }
}

TEST_F(VersionHTest, AFailedDownloadReadsTheLastCopyAndWithoutOneTheDefaults) {
    // No copy has been written yet, so the refused download leaves nothing to read. The getters
    // then fall back to defaults, except versionAchieve, which has none and throws.
    EXPECT_TRUE(start());
    EXPECT_FALSE(VersionH::fHasXML());
    EXPECT_EQ(VersionH::stAdProvider(), "adcolony");
    EXPECT_EQ(VersionH::cminuteBetweenAd(), 5);
    EXPECT_EQ(VersionH::percentLootClickChance(), 0);
    EXPECT_THROW(VersionH::versionAchieve(), std::logic_error);

    server.serve(info("<stAdProvider>random</stAdProvider><cminuteBetweenAd>7</cminuteBetweenAd>"
                      "<versionAchieve>4</versionAchieve>"));
    EXPECT_TRUE(start());
    // The reset stands for a new run of the game, so the values checked below have to come from
    // the copy on disk.
    VersionH::resetForTests();
    VersionH::setDownloadDir(dir / "downloads");
    // With a status other than 200 serve returns before writing, so the good copy from above stays
    // and the broken body never reaches the disk.
    server.serve("<broken", 404);
    EXPECT_TRUE(start());
    ASSERT_TRUE(VersionH::fHasXML());
    EXPECT_EQ(VersionH::stAdProvider(), "random");
    EXPECT_EQ(VersionH::cminuteBetweenAd(), 7);
    EXPECT_EQ(VersionH::versionAchieve(), 4);
    SaveHelper::save();
    EXPECT_EQ(SaveHelper::getObjectSave()->at("versionAchieve"), 4);
}

// The start fetches the configuration ahead of the check; the check then reads what that
// download left, once, whether it ended before the check or is still on its way.
TEST_F(VersionHTest, AConfigurationFetchedAheadIsReadOnceByTheCheck) {
    server.serve(info("<cminuteBetweenAd>7</cminuteBetweenAd>"));
    for (const bool fEndedFirst : {true, false}) {
        SCOPED_TRACE(fEndedFirst ? "ended before the check" : "still on its way");
        VersionH::resetForTests();
        VersionH::setDownloadDir(dir / "downloads");
        VersionH::startDownload();
        if (fEndedFirst) {
            testsupport::waitUntil([] { return plat::HttpClient::openRequestCount() == 0; },
                                   [] { plat::MainThreadQueue::instance().drain(); });
        }
        int cContinued = 0;
        VersionH::init([&] { ++cContinued; });
        // Both conditions matter: the callback may come while a request is still open, and that
        // request must end before cContinued, which the callback captures by reference, goes out
        // of scope.
        testsupport::waitUntil([&] { return cContinued > 0 && plat::HttpClient::openRequestCount() == 0; },
                               [] { plat::MainThreadQueue::instance().drain(); });
        // A second callback could still sit in the queue after the wait. These extra drains give
        // it the chance to run and be counted.
        for (int i = 0; i < 5; ++i) plat::MainThreadQueue::instance().drain();
        EXPECT_EQ(cContinued, 1);
        EXPECT_EQ(VersionH::cminuteBetweenAd(), 7);
    }
}

}  // namespace
