#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "DriverHarness.h"
#include "app/AppConfig.h"
#include "app/AppHost.h"
#include "app/Game.h"
#include "app/MainUITester.h"
#include "app/Startup.h"
#include "data/Kgame.h"
#include "helpers/ClickHelper.h"
#include "helpers/TimerGlobalSeconds.h"
#include "platform/display/Inspection.h"
#include "platform/net/HttpClient.h"
#include "view/ScreenMan.h"

namespace {

// The game in this process against a local server, so the chain's state can be read.
class StartupChainTest : public testing::Test {
protected:
    void start(const std::optional<std::string>& stopFile) {
        TimerGlobalSeconds::resetForTests();
        Startup::fInit = false;
        ScreenMan::current.reset();
        ClickHelper::rgLevelCheck.reset();
        // One server for the whole run: the game's network client keeps its connection alive,
        // which would hold up stopping a server after each test.
        static auto* server = new drivertest::LocalServer(std::nullopt);
        ASSERT_EQ(server->error(), "");
        server->setStopFile(stopFile);
        AppConfig config = AppConfig::defaults();
        config.stS3Url = server->base() + "bucket/";
        config.gameServerUrl = server->base();
        AppConfig::setCurrent(config);
        HostOptions options;
        options.mode = plat::EngineOptions::Mode::Headless;
        options.appDir = GAME_APP_DIR;
        options.dataDir = (dir.path() / "data").string();
        auto created = AppHost::create(options);
        ASSERT_TRUE(created) << created.error();
        host = std::move(*created);
    }
    void TearDown() override {
        host.reset();
        TimerGlobalSeconds::resetForTests();
    }

    // Frames until the stop file's reply has come and gone.
    void settle() {
        for (int i = 0; i < 2000 && plat::HttpClient::openRequestCount() > 0; ++i) {
            host->step(1.0 / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        for (int i = 0; i < 30; ++i) host->step(1.0 / 60);
    }

    drivertest::TempDir dir;
    std::unique_ptr<AppHost> host;
};

}  // namespace

TEST_F(StartupChainTest, StopFileFalseRunsTheChainToTheFirstScreen) {
    start(std::string("false"));
    EXPECT_FALSE(Startup::fInit);
    EXPECT_EQ(Kgame::kgameCurrentStatic(), nullptr);
    settle();
    EXPECT_TRUE(Startup::fInit);
    EXPECT_EQ(Kgame::kgameCurrentStatic(), &Kgame::kgameBuild());
    EXPECT_TRUE(ScreenMan::current);
    ASSERT_TRUE(ClickHelper::rgLevelCheck);
    // Level changes count from the end of the load on.
    EXPECT_EQ(std::count(ClickHelper::rgLevelCheck->begin(), ClickHelper::rgLevelCheck->end(), "startup"), 0);
    ASSERT_TRUE(Game::inst);
    EXPECT_FALSE(Game::inst->labelLoading());
    EXPECT_FALSE(Game::inst->getChildByName("blockStartup"));
    EXPECT_TRUE(ScreenMan::spriteUI());
    EXPECT_FALSE(host->fExited());
    EXPECT_TRUE(plat::inspect::visibleTexts(host->engine().stage()).empty());
}

TEST_F(StartupChainTest, ActivationAfterStartUpRunsItsCatchUpAndIsActiveAgain) {
    start(std::string("false"));
    settle();
    ASSERT_TRUE(Startup::fInit);
    host->engine().deactivate();
    EXPECT_FALSE(MainUITester::fActivated);
    host->engine().activate();
    // The time is fetched again first, behind the "Getting Time..." cover.
    EXPECT_FALSE(MainUITester::fActivated);
    settle();
    EXPECT_TRUE(MainUITester::fActivated);
    // The cover is gone again once the time is known.
    for (const auto& shown : plat::inspect::visibleTexts(host->engine().stage())) EXPECT_NE(shown.text, "Getting Time...");
}

TEST_F(StartupChainTest, AStoppedGameBuildsNoTable) {
    start(std::string("true"));
    settle();
    EXPECT_FALSE(Startup::fInit);
    EXPECT_FALSE(ScreenMan::current);
    EXPECT_FALSE(ClickHelper::rgLevelCheck);
    ASSERT_TRUE(Game::inst);
    EXPECT_TRUE(Game::inst->labelLoading());
    EXPECT_FALSE(host->fExited());
}
