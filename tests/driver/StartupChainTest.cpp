#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <thread>

#include "support/Waiting.h"

#include "DriverHarness.h"
#include "app/AppConfig.h"
#include "app/AppHost.h"
#include "app/Game.h"
#include "app/MainUITester.h"
#include "app/Startup.h"
#include "app/StartupLinks.h"
#include "assets/AssetBlock.h"
#include "assets/AssetBlockStones.h"
#include "assets/AssetScale.h"
#include "assets/KgamePictures.h"
#include "assets/KlabelTabbar.h"
#include "assets/Ksound.h"
#include "data/Kgame.h"
#include "data/CheevoMan.h"
#include "data/achievements/Cheevo.h"
#include "data/KgenStat.h"
#include "data/KresourceRefined.h"
#include "data/KresourceSupply.h"
#include "data/Player.h"
#include "helpers/ClickHelper.h"
#include "helpers/Dispatcher.h"
#include "assets/S3Helper.h"
#include "helpers/SaveHelper.h"
#include "helpers/TimerGlobalSeconds.h"
#include "platform/display/Inspection.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/KeyValueStore.h"
#include "view/ScreenMan.h"
#include "platform/display/Button.h"
#include "data/stones/KstonePower.h"
#include "view/helpers/StageHelper.h"
#include "data/NotMan.h"
#include "view/bottombar/Koptionbottom.h"
#include "view/menu/SpriteMenuBackground.h"
#include "view/jobinfo/SpriteJobInfo.h"
#include "view/bottombar/SpriteBottomBar.h"
#include "view/bottombar/SpriteNotify.h"
#include "view/SpriteKstonePower.h"
#include "view/SpriteUI.h"
#include "view/backscreen/SpriteScreenBack.h"

namespace {

// The game in this process against a local server, so the chain's state can be read.
// The sorted texts on the stage, without those of the home panel, which tell nothing of the HUD.
std::vector<std::string> hudTexts(const plat::DisplayObject& stage) {
    std::vector<std::string> texts;
    const auto& panel = ScreenMan::spriteUI() ? ScreenMan::spriteUI()->spriteJob() : nullptr;
    for (const auto& text : plat::inspect::visibleTexts(stage)) {
        bool fPanel = false;
        for (const plat::DisplayObject* up = text.object.get(); up && !fPanel; up = up->parent()) fPanel = up == panel.get();
        if (!fPanel) texts.push_back(text.text);
    }
    std::sort(texts.begin(), texts.end());
    return texts;
}

// The HUD's texts of a new game: the given ones and the coin, which the herding game on the
// download screen may have raised from 0 by a few coins.
std::vector<std::string> hudOfNewGame(std::vector<std::string> texts) {
    texts.push_back(std::to_string(static_cast<long long>(KresourceRefined::Coin.getValue())));
    std::sort(texts.begin(), texts.end());
    return texts;
}

class StartupChainTest : public testing::Test {
protected:
    // fMobile: the game plays by a phone's rules instead of the desktop's.
    void start(const std::optional<std::string>& stopFile, bool fMobile = false) {
        TimerGlobalSeconds::resetForTests();
        // The store stays open on the previous test's file, whose download stage would skip
        // this start's first pass.
        SaveHelper::clearForTests();
        Startup::fInit = false;
        ScreenMan::current.reset();
        ClickHelper::rgLevelCheck.reset();
        ASSERT_EQ(server().error(), "");
        server().setStopFile(stopFile);
        AppConfig config = AppConfig::defaults();
        config.stS3Url = server().base() + "bucket/";
        config.stCloudfrontUrl = server().base() + "cdn/";
        config.gameServerUrl = server().base();
        config.fMobile = fMobile;
        AppConfig::setCurrent(config);
        HostOptions options;
        options.mode = plat::EngineOptions::Mode::Headless;
        options.appDir = GAME_APP_DIR;
        options.dataDir = (dir.path() / "data").string();
        auto created = AppHost::create(options);
        ASSERT_TRUE(created) << created.error();
        host = std::move(*created);
    }
    // One server for the whole run: the game's network client keeps its connection alive,
    // which would hold up stopping a server after each test.
    static drivertest::LocalServer& server() {
        static auto* shared = [] {
            auto* made = new drivertest::LocalServer(std::nullopt);
            testsupport::removeAtExit(made->folder());
            return made;
        }();
        return *shared;
    }

    void TearDown() override {
        server().setClock(std::nullopt);
        host.reset();
        TimerGlobalSeconds::resetForTests();
    }

    void frame() { host->step(1.0 / 60); }
    // Frames until every reply has come and gone and no download pass walks any more.
    void settle() {
        EXPECT_TRUE(testsupport::waitUntil(
            [] { return plat::HttpClient::openRequestCount() == 0 && !S3Helper::fDownloading(); }, [this] { frame(); }));
        for (int i = 0; i < 30; ++i) frame();
    }

    drivertest::TempDir dir;
    std::unique_ptr<AppHost> host;
};

}  // namespace

// The tap blocker stands from the end of the chain until the achievements have loaded, and they
// wait until the home screen is on show.
TEST_F(StartupChainTest, TheTapBlockerStaysUntilTheAchievementsLoadAfterTheHomeScreen) {
    start(std::string("false"));
    std::shared_ptr<plat::DisplayObject> blocker;
    ASSERT_TRUE(testsupport::waitUntil([&] { return Game::inst && (blocker = Game::inst->getChildByName("blockStartup")); },
                                       [this] { frame(); }));
    std::optional<bool> fLoadedAtRemoval, fHomeAtRemoval, fHomeAtLoad;
    blocker->addEventListener(plat::events::kRemovedFromStage, [&](plat::Event&) {
        fLoadedAtRemoval = Cheevo::cheevomanDefault().fLoaded();
        fHomeAtRemoval = SpriteScreenBack::inst()->fHomeScreen;
    });
    auto loaded = Dispatcher::listen(hub::cheevoLoaded, [&] { fHomeAtLoad = SpriteScreenBack::inst()->fHomeScreen; });
    ASSERT_TRUE(testsupport::waitUntil([&] { return fLoadedAtRemoval && fHomeAtLoad; }, [this] { frame(); }));
    EXPECT_TRUE(*fLoadedAtRemoval) << "the blocker went before the achievements had loaded";
    EXPECT_TRUE(*fHomeAtRemoval);
    EXPECT_TRUE(*fHomeAtLoad) << "the achievements loaded before the home screen was on show";
    settle();
}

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
    // The first screen is the home scene under the HUD. Beside the home panel: the bottom bar's
    // eight picture buttons, and its only word the "!" of the free gem a new game can collect; the
    // top bar's box reads no population in use out of none, and no coin; the achievements' side tab
    // sticks out at the right edge.
    EXPECT_EQ(hudTexts(host->engine().stage()), hudOfNewGame({"!", "/0", "0", "Achievements"}));
    ASSERT_TRUE(ScreenMan::spriteUI()->spriteBottomBar());
    std::vector<std::string> options;
    for (const auto& button : ScreenMan::spriteUI()->spriteBottomBar()->rgbuttonbottom())
        if (button->stage()) options.push_back(button->name());
    EXPECT_EQ(options, (std::vector<std::string>{"Build", "Ships", "Mines", "Treasure", "Cities", "Workers", "Updates",
                                                 "Cart"}));
    EXPECT_TRUE(ScreenMan::spriteUI()->spriteBottomBar()->getButtonBottomByName("Cart").spriteNotify());
    EXPECT_TRUE(SpriteScreenBack::inst()->fHomeScreen);
}

// The running game's bottom bar shows the update count over Updates and the free gem's "!" on the
// Cart, each following what the player has waiting.
TEST_F(StartupChainTest, TheBottomBarsBadgesFollowTheUpdateCountAndTheFreeGem) {
    start(std::string("false"));
    settle();
    ASSERT_TRUE(Startup::fInit);
    auto shown = [this] { return hudTexts(host->engine().stage()); };
    ASSERT_TRUE(ScreenMan::spriteUI() && ScreenMan::spriteUI()->spriteBottomBar());
    const auto& bar = *ScreenMan::spriteUI()->spriteBottomBar();
    // Besides the badges, the top bar's box: population in use, out of the total, and coin, whatever
    // the herding game paid set back to none so that no count can be taken for another.
    KresourceRefined::Coin.setValue(0);
    frame();
    EXPECT_EQ(shown(), (std::vector<std::string>{"!", "/0", "0", "0", "Achievements"}));

    Player::inst().cResetBonus = 1;
    NotMan::Game.addNotify();
    frame();
    EXPECT_EQ(shown(), (std::vector<std::string>{"!", "/0", "0", "0", "1", "Achievements"})) << "the count of what waits";
    ASSERT_EQ(bar.rgspriteNotify().size(), 1u);
    const plat::Rect badge = bar.rgspriteNotify()[0]->getBounds(nullptr);
    const plat::Rect updates = bar.getButtonBottomByName("Updates").getBounds(nullptr);
    EXPECT_LT(badge.x, updates.x + updates.width / 2) << "over the left part of Updates";
    EXPECT_LT(badge.y, updates.y);

    Player::inst().collectFreeGem();
    frame();
    auto fShown = [&](const std::string& text) {
        const auto texts = shown();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    EXPECT_FALSE(fShown("!")) << "the gem collected, the Cart's badge goes";
    EXPECT_TRUE(fShown("1"));
    Player::inst().cResetBonus = 0;
    NotMan::Game.removeNotify();
    frame();
    EXPECT_FALSE(fShown("1"));
    EXPECT_FALSE(bar.rgspriteNotify()[0]->visible());
}

TEST_F(StartupChainTest, OnAPhoneActivationAfterStartUpRunsItsCatchUpAndIsActiveAgain) {
    start(std::string("false"), true);
    settle();
    ASSERT_TRUE(Startup::fInit);
    host->engine().deactivate();
    EXPECT_FALSE(MainUITester::fActivated);
    host->engine().activate();
    // The time is fetched again first, behind the "Getting Time..." cover.
    EXPECT_FALSE(MainUITester::fActivated);
    EXPECT_TRUE(testsupport::waitUntil([] { return MainUITester::fActivated; }, [this] { frame(); }));
    // The cover is gone again once the time is known.
    for (const auto& shown : plat::inspect::visibleTexts(host->engine().stage())) EXPECT_NE(shown.text, "Getting Time...");
}

// A desktop game left for another window writes a new save to disk at once and goes on running;
// coming back changes nothing.
TEST_F(StartupChainTest, OnTheDesktopLeavingSavesAndFlushesAndTheGameGoesOn) {
    start(std::string("false"));
    settle();
    ASSERT_TRUE(Startup::fInit);
    for (int i = 0; i < 600 && !SaveHelper::getDateSave(); ++i) host->step(0.1);
    const std::optional<double> dateAutosave = SaveHelper::getDateSave();
    ASSERT_TRUE(dateAutosave);
    // A save's date counts whole seconds of game time: more than one goes by before leaving.
    for (int i = 0; i < 90; ++i) frame();

    host->engine().deactivate();
    ASSERT_TRUE(SaveHelper::getDateSave());
    EXPECT_GT(*SaveHelper::getDateSave(), *dateAutosave) << "a new save, not the last autosave";
    ASSERT_TRUE(SaveHelper::getLocalSave());
    EXPECT_FALSE(SaveHelper::getLocalSave()->hasUnflushedChanges()) << "and on disk";
    EXPECT_TRUE(host->engine().isRunning()) << "the frames go on";
    EXPECT_TRUE(TimerGlobalSeconds::running());
    EXPECT_TRUE(MainUITester::fActivated);

    host->engine().activate();
    EXPECT_TRUE(MainUITester::fActivated) << "no catch-up runs";
    EXPECT_TRUE(SaveHelper::rgSaveLock().empty());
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

// A first start of the base edition on Android: the first download pass runs behind its screen,
// and every picture set the chain asks for is on the device and held at its real size (no red
// placeholder) once start-up has ended.
TEST_F(StartupChainTest, FirstStartFetchesAndLoadsThePictureSetsTheChainAsksFor) {
    start(std::string("false"));
    bool fScreenSeen = false;
    EXPECT_TRUE(testsupport::waitUntil([] { return Startup::fInit; }, [&] {
        fScreenSeen = fScreenSeen || S3Helper::fScreenShowing();
        frame();
    }));
    EXPECT_TRUE(fScreenSeen);
    settle();
    ASSERT_TRUE(Startup::fInit);
    EXPECT_FALSE(S3Helper::fScreenShowing());

    const auto registered = AssetBlock::rgassetblock();
    EXPECT_NE(std::find(registered.begin(), registered.end(), &KgamePictures::assetblock()), registered.end());
    const std::filesystem::path downloads = dir.path() / "data" / "downloads";
    const std::string folder = AssetScale::Large.folder() + "/";
    for (int level = 0; level < KgamePictures::assetblock().cAssets(); ++level) {
        SCOPED_TRACE(level);
        EXPECT_TRUE(std::filesystem::exists(downloads / (folder + "games/" + std::to_string(level) + ".png")));
    }

    struct Held {
        AssetBlock* block;
        int level;
        bool fOn;
    };
    std::vector<Held> held;
    for (KlabelTabbar* label : KlabelTabbar::rg()) {
        held.push_back({&KlabelTabbar::assetblock(), label->iasset(), false});
        held.push_back({&KlabelTabbar::assetblock(), label->iasset(), true});
    }
    for (int level = 0; level < AssetBlockStones::inst().cAssets(); ++level)
        held.push_back({&AssetBlockStones::inst(), level, false});
    for (const Held& h : held) {
        SCOPED_TRACE(h.block->stfolder() + " " + std::to_string(h.level) + (h.fOn ? " on" : ""));
        const auto texture = h.block->assetman().getTexture(h.block->getStTexture(h.level, AssetScale::Large, h.fOn));
        ASSERT_TRUE(texture);
        EXPECT_GT(texture->width(), 12);
    }
}

// The first stage fetches, behind the download screen, the pictures that the first minutes of
// play show: the first farm, cloth factory and ship, the city, the mine, the tree and the sheep,
// the shop's bag and the icons. Each set is registered once, and the special buildings' and the
// advisor's sets wait for their own download.
TEST_F(StartupChainTest, TheFirstStageFetchesTheBuildingShipAndCityPictures) {
    start(std::string("false"));
    EXPECT_TRUE(testsupport::waitUntil([] { return Startup::fInit; }, [&] { frame(); }));
    const std::filesystem::path downloads = dir.path() / "data" / "downloads" / AssetScale::Large.folder();
    for (const char* file : {"building/small_farm/0.png", "building/cloth_factory/0.png", "ships/knarr/0.png",
                             "city/4.png", "building/mine/5.png", "resources/tree/0.png", "resources/sheep/0.png",
                             "bags/0.png", "icons/0.png"}) {
        SCOPED_TRACE(file);
        EXPECT_TRUE(std::filesystem::exists(downloads / file));
    }
    std::map<std::string, int> sets;
    for (const AssetBlock* block : AssetBlock::rgassetblock()) ++sets[block->stfolder()];
    for (const auto& [folder, count] : sets) EXPECT_EQ(count, 1) << folder;
    settle();
    EXPECT_FALSE(std::filesystem::exists(downloads / "building/bank/0.png"));
}

// Once start-up has ended, a press of any button, wherever it sits, clicks: the triggered event
// that bubbles up to the stage plays Button_Click (fetched on its first play). An event that
// does not bubble never reaches the stage.
TEST_F(StartupChainTest, AButtonPressPlaysTheButtonSound) {
    start(std::string("false"));
    settle();
    ASSERT_TRUE(Game::inst);
    auto button = std::make_shared<plat::Sprite>();
    auto inner = std::make_shared<plat::Sprite>();
    button->addChild(inner);
    Game::inst->addChild(button);
    struct Case {
        const char* name;
        std::string type;
        bool fBubbles;
        bool fPlays;
    };
    const Case cases[] = {
        {"triggered that stays on its button", plat::events::kTriggered, false, false},
        {"another bubbling event", plat::events::kAdded, true, false},
        {"triggered bubbling up", plat::events::kTriggered, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ksound::Button_Click.stop();
        // The click lasts a tenth of a second, so on a busy machine it may start and end within
        // one frame: what counts is that a play started.
        const int cPlaysBefore = Ksound::Button_Click.cPlays();
        const auto fPlayed = [cPlaysBefore] { return Ksound::Button_Click.cPlays() > cPlaysBefore; };
        inner->dispatchEventWith(c.type, c.fBubbles);
        // The sound is fetched on its first play, so a click may take real time; silence gets a second.
        if (c.fPlays) {
            testsupport::waitUntil(fPlayed, [this] { frame(); });
        } else {
            for (int i = 0; i < 60 && !fPlayed(); ++i) {
                frame();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        EXPECT_EQ(fPlayed(), c.fPlays);
    }
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "data" / "downloads" / "sound" / Ksound::Button_Click.url()));
    button->removeFromParent(true);
}

// Going to the background silences every channel (no loop starts its next pass) and mutes both
// switches; coming back gives the player's switches back and resumes the music.
TEST_F(StartupChainTest, OnAPhoneDeactivationSilencesAndMutesAndActivationRestores) {
    start(std::string("false"), true);
    settle();
    ASSERT_TRUE(Startup::fInit);
    // The home scene's ambient loop is a sound of its own; these cases are about the music.
    Ksound::stopAllAmbient();
    Ksound::ksoundAmbientCurrent = nullptr;
    struct Case {
        const char* name;
        bool fMuteMusic;
        bool fMuteSound;
    };
    const Case cases[] = {
        {"nothing muted", false, false},
        {"music muted", true, false},
        {"sounds muted", false, true},
    };
    auto drain = [this] {
        for (int i = 0; i < 30; ++i) {
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ksound::setFMuteMusic(false);
        Ksound::setFMuteSound(false);
        Ksound::playMusic(Ksound::MusicTrack1);
        drain();
        ASSERT_TRUE(Ksound::MusicTrack1.fPlaying()) << "the first track comes with the first download stage";
        ASSERT_GT(Mix_Playing(-1), 0);
        Ksound::setFMuteMusic(c.fMuteMusic);
        Ksound::setFMuteSound(c.fMuteSound);

        host->engine().deactivate();
        EXPECT_TRUE(Ksound::fMuteMusic());
        EXPECT_TRUE(Ksound::fMuteSound());
        drain();
        EXPECT_EQ(Mix_Playing(-1), 0);

        host->engine().activate();
        settle();
        EXPECT_EQ(Ksound::fMuteMusic(), c.fMuteMusic);
        EXPECT_EQ(Ksound::fMuteSound(), c.fMuteSound);
        EXPECT_EQ(Mix_Playing(-1) > 0, !c.fMuteMusic);
        Ksound::muteMusic();
        drain();
    }
    Ksound::setFMuteMusic(false);
    Ksound::setFMuteSound(false);
}

// Every callback a lower layer reaches the game through is handed in by the real start-up; the
// slots below stay empty until the part of the game that answers them exists, and calling one
// does the neutral thing (nothing, false, zero).
TEST_F(StartupChainTest, EveryStartupLinkIsFilledButThoseOfPartsStillToCome) {
    start(std::string("false"));
    settle();
    ASSERT_TRUE(Startup::fInit);
    const std::map<std::string, std::string> waiting = {
        {"SaveHooks.ensureBrickworks", "buildings"},
        {"SaveHooks.loadFixups", "ships and artifacts"},
        {"SaveHooks.initSaveArtifactLevel", "artifacts"},
        {"FloxLinks.clearEventSaves", "special events"},
        {"FloxLinks.loadEventSaves", "special events"},
        {"DispatcherHooks.kstoneMine", "stones"},
        {"DispatcherHooks.showSuperMineHint", "stones"},
    };
    std::vector<std::string> unexpected;
    std::vector<std::string> unset = unsetStartupLinks();
    for (const std::string& slot : unset)
        if (!waiting.contains(slot)) unexpected.push_back(slot);
    EXPECT_EQ(unexpected, std::vector<std::string>{}) << "filled by nobody in the running game";
    // A slot that is filled now comes off the waiting list.
    for (const auto& [slot, part] : waiting)
        EXPECT_NE(std::find(unset.begin(), unset.end(), slot), unset.end()) << slot << " is filled now, no longer waiting for " << part;
}

// Time away is caught up by the classes that do the work: a worker on Lumber paid in coin for
// the hour the game spent in the background.
TEST_F(StartupChainTest, OnAPhoneAnHourInTheBackgroundIsCaughtUpOnReturn) {
    constexpr long long kStart = 1'767'225'600;  // 2026-01-01 00:00 UTC
    ASSERT_TRUE(server().setClock(kStart));
    start(std::string("false"), true);
    settle();
    ASSERT_TRUE(Startup::fInit);
    KresourceRefined::Coin.setValue(1e9);
    KgenStat::Population.addValueTotal(10);
    ASSERT_TRUE(KresourceSupply::Lumber.addWorker(true));
    const double lumberBefore = KresourceSupply::Lumber.getValue();
    const double coinBefore = KresourceRefined::Coin.getValue();
    const double waitedBefore = Player::inst().dtickWaited;
    // Time away is measured from the stored save, which the autosave writes every few seconds.
    for (int i = 0; i < 600 && !SaveHelper::getDateSave(); ++i) host->step(0.1);
    ASSERT_TRUE(SaveHelper::getDateSave());

    host->engine().deactivate();
    ASSERT_TRUE(server().setClock(kStart + 3600));
    host->engine().activate();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!MainUITester::fActivated && std::chrono::steady_clock::now() < deadline) {
        host->step(1.0 / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(MainUITester::fActivated);
    // Nearly the whole hour counts as time away: the game ran a few seconds before it left.
    EXPECT_GT(Player::inst().dtickWaited - waitedBefore, 3'000'000);
    EXPECT_LE(Player::inst().dtickWaited - waitedBefore, 3'600'000);
    EXPECT_GT(KresourceSupply::Lumber.getValue(), lumberBefore);
    EXPECT_LT(KresourceRefined::Coin.getValue(), coinBefore);
    KresourceSupply::Lumber.removeWorkers(true);
}

// At the end of start-up the HUD stands over the home scene: both bars in place, its buttons at
// the top corners, the home panel in its slot, and the gate open. A bottom menu stops the scene's
// taps and the power-stone countdown while it is open; a new power stone gets its badge.
TEST_F(StartupChainTest, TheHudStandsReadyOverTheHomeScene) {
    start(std::string("false"));
    settle();
    ASSERT_TRUE(Startup::fInit);
    const auto& hud = ScreenMan::spriteUI();
    ASSERT_TRUE(hud);
    ASSERT_TRUE(SpriteUI::fLoaded);
    ASSERT_TRUE(hud->topbar() && hud->spriteBottomBar());
    const double dyStage = StageHelper::stageHeight();
    const auto& bar = *hud->spriteBottomBar();
    EXPECT_NEAR(hud->y() + bar.y() + bar.dyHeight(), dyStage, 1e-6) << "the bottom bar ends at the stage's bottom";
    EXPECT_NEAR(hud->dyBottom(), dyStage - bar.dyHeight() - hud->dyTopbar() - 40 / AssetScale::scale() - hud->y(), 1e-6);
    ASSERT_TRUE(hud->spriteJob());
    EXPECT_EQ(hud->spriteJob()->typeName(), "SpriteJobInfoLogo");
    EXPECT_NEAR(hud->spriteJob()->y(), hud->dyTopbar() + 40 / AssetScale::scale(), 1e-6);
    EXPECT_EQ(SpriteUI::workableCurrent, nullptr);
    const auto& resources = *hud->buttonResources();
    const auto& home = *hud->buttonHome();
    EXPECT_NEAR(home.width(), resources.width(), 1e-6);
    EXPECT_NEAR(home.height(), resources.height(), 1e-6);
    EXPECT_NEAR(home.y(), resources.y(), 1e-6);
    EXPECT_LT(resources.x(), StageHelper::stageWidth() / 2);
    EXPECT_GT(home.x(), StageHelper::stageWidth() / 2);
    EXPECT_FALSE(hud->buttonCheat()) << "the developers' Cheat button is off by default";
    bool fAnswered = false;
    SpriteUI::ensureAtlas([&] { fAnswered = true; });
    EXPECT_TRUE(fAnswered) << "ready: answered at once";

    Player::inst().setKstonePower(KstonePower::RarePower);
    ASSERT_TRUE(hud->spriteKstonePower());
    EXPECT_EQ(&hud->spriteKstonePower()->kstonePower(), &KstonePower::RarePower);
    hud->onButtonBottomClick(Koptionbottom::Build);
    ASSERT_TRUE(hud->spriteMenuBottom());
    EXPECT_TRUE(Player::inst().fPowerStonePaused());
    EXPECT_FALSE(SpriteScreenBack::inst()->touchable());
    EXPECT_LT(hud->getChildIndex(hud->spriteMenuBottom().get()), hud->getChildIndex(&bar)) << "behind the bar";
    hud->onButtonBottomClick(Koptionbottom::Ships);
    EXPECT_EQ(hud->spriteMenuBottom()->typeName(), "SpriteMenuShip2") << "another option replaces it";
    EXPECT_TRUE(Player::inst().fPowerStonePaused());
    hud->onButtonBottomClick(Koptionbottom::Ships);
    EXPECT_EQ(hud->spriteMenuBottom()->typeName(), "SpriteMenuShip2") << "its own option shows it again";
    EXPECT_TRUE(Player::inst().fPowerStonePaused());
    hud->closeMenus();
    EXPECT_FALSE(hud->spriteMenuBottom());
    EXPECT_FALSE(Player::inst().fPowerStonePaused());
    EXPECT_TRUE(SpriteScreenBack::inst()->touchable());
}
