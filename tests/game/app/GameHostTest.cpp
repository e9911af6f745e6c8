#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/AppHost.h"
#include "app/FileDownload.h"
#include "app/FileH.h"
#include "app/Game.h"
#include "app/MainUITester.h"
#include "app/Startup.h"
#include "app/StartupLinks.h"
#include "assets/AudioMixer.h"
#include "assets/Ksound.h"
#include "assets/S3Download.h"
#include "data/Gconst.h"
#include "data/Settings.h"
#include "helpers/Dispatcher.h"
#include "helpers/FloxH.h"
#include "helpers/FloxLinks.h"
#include "helpers/PlatHelper.h"
#include "helpers/SaveHelper.h"
#include "helpers/TimeHelper.h"
#include "helpers/TimerGlobalSeconds.h"
#include "helpers/VersionH.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/display/Inspection.h"
#include "platform/files/Files.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/KeyValueStore.h"
#include "support/TempDir.h"
#include "support/Waiting.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A host that goes answers its requests still in flight as shut down, on the main-thread queue:
// they are handed out here, so none is left open for the next test.
void answerRequestsOfHostGone() {
    EXPECT_TRUE(testsupport::waitUntil([] { return plat::HttpClient::openRequestCount() == 0; },
                                       [] { plat::MainThreadQueue::instance().drain(); }));
}

// The real game on a headless host. The tests' settings reach no server, so start-up halts at
// the stop file behind its popup and the loading label keeps cycling underneath.
class GameHostTest : public testing::Test {
protected:
    void SetUp() override {
        TimerGlobalSeconds::resetForTests();
        // A fresh start has played no sound yet; an earlier test's may still be playing.
        Ksound::forgetDecodedForTests();
        Startup::fInit = false;
        MainUITester::fActivated = true;
        Gconst::stLoading = "Loading";
        HostOptions options;
        options.mode = plat::EngineOptions::Mode::Headless;
        options.viewWidth = 540;
        options.viewHeight = 960;
        options.appDir = GAME_APP_DIR;
        options.dataDir = dataDir.path().string();
        auto created = AppHost::create(options);
        ASSERT_TRUE(created) << created.error();
        host = std::move(*created);
    }
    void TearDown() override {
        host.reset();
        answerRequestsOfHostGone();
        TimerGlobalSeconds::resetForTests();
        PlatHelper::setMobile(false);
    }

    void advance(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) host->step(kFrame);
    }
    std::string loadingText() const {
        auto label = Game::inst ? Game::inst->labelLoading() : nullptr;
        return label ? label->text() : "<none>";
    }
    bool fShows(const std::string& text) {
        for (const auto& shown : plat::inspect::visibleTexts(host->engine().stage()))
            if (shown.text == text) return true;
        return false;
    }

    testsupport::TempDir dataDir;
    std::unique_ptr<AppHost> host;
};

}  // namespace

TEST_F(GameHostTest, LoadingLabelCyclesItsDotsEveryHalfSecond) {
    EXPECT_EQ(loadingText(), "Loading");
    // Just after each 500 ms redraw, in virtual time.
    const std::vector<std::string> expected{"Loading", "Loading.", "Loading..", "Loading...", "Loading", "Loading."};
    for (const auto& text : expected) {
        advance(0.5);
        EXPECT_EQ(loadingText(), text) << host->engine().clock().now();
    }
    // The label follows the constant: the time request changes it.
    Gconst::stLoading = "Getting Time";
    advance(0.5);
    EXPECT_EQ(loadingText(), "Getting Time..");
}

TEST_F(GameHostTest, DotsGrowToTheRightOfTheCentredWord) {
    advance(0.5);
    const double x = Game::inst->labelLoading()->x();
    advance(1.5);
    EXPECT_EQ(loadingText(), "Loading...");
    EXPECT_DOUBLE_EQ(Game::inst->labelLoading()->x(), x);
}

TEST_F(GameHostTest, TheFrameLoopFeedsTheOneSecondTimerAndAPhonesBackgroundPausesIt) {
    PlatHelper::setMobile(true);
    int cticks = 0;
    auto listening = TimerGlobalSeconds::addEventListener([&] { ++cticks; });
    advance(3);
    EXPECT_EQ(cticks, 3);

    host->engine().deactivate();
    EXPECT_FALSE(TimerGlobalSeconds::running());
    EXPECT_FALSE(host->engine().isRunning());
    EXPECT_FALSE(MainUITester::fActivated);
    const std::string frozen = loadingText();
    advance(5);
    EXPECT_EQ(cticks, 3);
    EXPECT_EQ(loadingText(), frozen);

    // Before start-up knows the server time, coming back only resumes the timer and the frames.
    host->engine().activate();
    EXPECT_TRUE(TimerGlobalSeconds::running());
    EXPECT_TRUE(host->engine().isRunning());
    EXPECT_FALSE(MainUITester::fActivated);
    advance(2);
    EXPECT_EQ(cticks, 5);
}

// A browser lets nothing sound before the player's first tap or key on the page: a loop asked for
// before then starts at the first of either, which the host hands to the sounds.
TEST_F(GameHostTest, TheFirstTapOrKeyStartsTheLoopAskedForWhileSoundWasLocked) {
    for (const bool fKey : {false, true}) {
        SCOPED_TRACE(fKey ? "a key" : "a tap");
        bool fAllowed = false;
        AudioMixer::closeForTests();
        AudioMixer::permissionSource = [&fAllowed] { return fAllowed; };
        Ksound::Achievement7.playLoopAmbient();
        advance(0.1);
        EXPECT_FALSE(Ksound::Achievement7.fPlaying());

        fAllowed = true;  // the page has seen the gesture
        if (fKey) {
            SDL_Event event{};
            event.type = SDL_KEYDOWN;
            event.key.keysym.sym = SDLK_SPACE;
            host->engine().handleEvent(event);
        } else {
            host->engine().tap({10, 10});
        }
        EXPECT_TRUE(Ksound::Achievement7.fPlaying());
        Ksound::stopAllAmbient();
        AudioMixer::permissionSource = {};
    }
}

TEST_F(GameHostTest, StopFileFailureShowsTheErrorPopupAboveTheLoadingLabel) {
    ASSERT_TRUE(testsupport::waitUntil([&] { return fShows(Startup::stMessageStop); }, [&] { host->step(kFrame); }));
    auto texts = plat::inspect::visibleTexts(host->engine().stage());
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "OK");
    EXPECT_FALSE(Startup::fInit);
    EXPECT_FALSE(host->fExited());
    auto ok = plat::inspect::findTouchableWithText(host->engine().stage(), "OK");
    ASSERT_TRUE(ok);
    const plat::Rect at = ok->getGlobalBounds();
    host->engine().tap({at.x + at.width / 2, at.y + at.height / 2});
    EXPECT_TRUE(host->fExited());
}

// Quitting while start-up reads the remote configuration, or after it stopped the game: the
// save is not loaded yet, and the game's defaults must not be written over the player's game.
TEST_F(GameHostTest, QuittingBeforeTheSaveIsLoadedLeavesTheStoredGameAsItWas) {
    const auto file = dataDir.path() / "store.sqlite";
    {
        auto store = plat::KeyValueStore::open(file);
        ASSERT_TRUE(store) << store.error();
        (*store)->set("save", "exists", true);
        (*store)->setText("save", "objectSave", R"({"id":5,"Player":{"dtickPlayed":86400000,"gold":40}})");
        ASSERT_EQ((*store)->flush(), "");
    }
    const auto before = plat::Files::readText(file);
    ASSERT_TRUE(before);
    // The store as the chain opens it, for the asset scale, with the host's own links.
    SaveHelper::clearForTests();
    SaveHelper::setStoreFile(file);
    connectStartupLinks(host->engine().juggler());
    ASSERT_NE(SaveHelper::getLocalSave(), nullptr);
    // The server time is known by then.
    TimeHelper::setDateServer(1'709'634'030'000.0);
    Startup::fInit = true;

    host->saveBeforeExit();

    Startup::fInit = false;
    TimeHelper::resetForTests();
    const auto after = plat::Files::readText(file);
    ASSERT_TRUE(after);
    EXPECT_EQ(*after, *before);
    SaveHelper::clearForTests();
}

TEST_F(GameHostTest, GettingTimeCoverIsBuiltAnewForEachShowing) {
    Game& game = *Game::inst;
    game.showGettingTime();
    EXPECT_TRUE(fShows("Getting Time..."));
    EXPECT_EQ(game.getChildAt(game.numChildren() - 1)->typeName(), "Sprite");
    game.showGettingTime();
    int ccover = 0;
    for (const auto& shown : plat::inspect::visibleTexts(host->engine().stage()))
        ccover += shown.text == "Getting Time..." ? 1 : 0;
    EXPECT_EQ(ccover, 1);
    game.removeGettingTime();
    EXPECT_FALSE(fShows("Getting Time..."));
    game.removeGettingTime();
    game.showGettingTime();
    EXPECT_TRUE(fShows("Getting Time..."));
}

// The host hands its one client to the downloads and takes it back when it goes: a download asked
// for afterwards fails as offline and says so, rather than reach for a client that is gone.
TEST_F(GameHostTest, TheNetworkClientServesWhileTheHostLivesAndGoesWithIt) {
    auto fetchFails = [] {
        int cCalls = 0;
        FileDownload downloader("xml/probe.xml", [&] { ++cCalls; }, false);
        for (int i = 0; i < 10000 && cCalls == 0; ++i) {
            plat::MainThreadQueue::instance().drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return cCalls == 1 && downloader.fFailed();
    };
    testing::internal::CaptureStderr();
    EXPECT_TRUE(fetchFails()) << "the bucket's address is unreachable";
    const std::string whileHosted = testing::internal::GetCapturedStderr();
    host.reset();
    testing::internal::CaptureStderr();
    EXPECT_TRUE(fetchFails());
    const std::string afterwards = testing::internal::GetCapturedStderr();
    EXPECT_EQ(whileHosted.find("no network client"), std::string::npos) << whileHosted;
    EXPECT_NE(afterwards.find("downloads: no network client was handed in"), std::string::npos) << afterwards;
}

// A download a static keeps, still on its way when the host goes, is answered as the client shuts
// down, before the host is gone: no request is left open for the next host in the program.
TEST_F(GameHostTest, ADownloadOnItsWayWhenTheHostGoesIsAnsweredWithIt) {
    ASSERT_TRUE(testsupport::waitUntil([] { return plat::HttpClient::openRequestCount() == 0; }, [this] { advance(kFrame); }))
        << "the start-up's own requests";
    bool fAnswered = false;
    S3Download::fetch("xml/probe.xml", [&] { fAnswered = true; });
    ASSERT_EQ(plat::HttpClient::openRequestCount(), 1u);
    host.reset();
    EXPECT_TRUE(fAnswered);
    EXPECT_EQ(plat::HttpClient::openRequestCount(), 0u);
}

// The callbacks the host hands the lower layers go with it: a later start in the program (the next
// test's) must not mute the music, save or sound through a game that is gone.
TEST_F(GameHostTest, TheCallbacksTheHostHandsOutGoWithIt) {
    ASSERT_TRUE(Settings::soundHooks().applyMute);
    host.reset();
    EXPECT_FALSE(Settings::soundHooks().applyMute);
    EXPECT_FALSE(FloxH::links().setMute);
    EXPECT_FALSE(SaveHelper::hooks().muteAllSound);
    EXPECT_FALSE(Dispatcher::hooks().playSound);
}

namespace {

// A host given its own copy of the application folder; the shared file layer is pointed back at
// the build's folder afterwards.
class GameHostFolderTest : public testing::Test {
protected:
    void SetUp() override {
        TimerGlobalSeconds::resetForTests();
        VersionH::resetForTests();
        Startup::fInit = false;
        MainUITester::fActivated = true;
        std::filesystem::copy(GAME_APP_DIR, app(), std::filesystem::copy_options::recursive);
    }
    void TearDown() override {
        host.reset();
        answerRequestsOfHostGone();
        VersionH::resetForTests();
        FileH::setAppDir(GAME_APP_DIR);
        TimerGlobalSeconds::resetForTests();
    }

    std::filesystem::path app() const { return dir.path() / "app"; }

    void create() {
        HostOptions options;
        options.mode = plat::EngineOptions::Mode::Headless;
        options.appDir = app().string();
        options.dataDir = (dir.path() / "data").string();
        auto created = AppHost::create(options);
        ASSERT_TRUE(created) << created.error();
        host = std::move(*created);
    }

    testsupport::TempDir dir;
    std::unique_ptr<AppHost> host;
};

}  // namespace

// A version read from anywhere but the folder the game was given comes out as "-1" when that
// folder is the only one, and an older version than the save's locks saving.
TEST_F(GameHostFolderTest, TheVersionIsReadFromTheApplicationFolderTheHostIsGiven) {
    std::ofstream(app() / "application.xml") << "<application xmlns=\"urn:vornhall:application:1\">"
                                                "<versionNumber>3.1.4</versionNumber></application>";
    create();
    EXPECT_EQ(VersionH::versionCurrent(), "3.1.4");
}
