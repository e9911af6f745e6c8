#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/AppConfig.h"
#include "app/NativeAppStartup.h"
#include "app/SaveOwners.h"
#include "data/Kfont.h"
#include "data/Kgame.h"
#include "data/Settings.h"
#include "helpers/DelayedSeconds.h"
#include "helpers/SaveHelper.h"
#include "helpers/TimeHelper.h"
#include "helpers/TimerGlobalSeconds.h"
#include "helpers/VersionH.h"
#include "platform/storage/KeyValueStore.h"
#include "support/RecordedNotices.h"
#include "support/TempDir.h"

// A game with saves and nothing else: a store file of its own, game time fixed at a known UTC
// moment, a player section that keeps two numbers, and what the player is told recorded.
class SaveWorld : public ::testing::Test {
protected:
    // 2024-03-05 10:20:30 UTC.
    static constexpr double kNow = 1'709'634'030'000.0;

    struct PlayerStandIn {
        double dtickPlayed = 0;
        double gold = 0;
        int cLoaded = 0;
    };

    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
        resetAll();
        notices = RecordedNotices::install();
        NativeAppStartup::setExitHandler([this] { ++cExit; });
        Kgame::initStatic();
        TimeHelper::setDateServer(kNow);
        boot();
    }

    void TearDown() override {
        resetAll();
        RecordedNotices::uninstall();
        NativeAppStartup::setExitHandler({});
    }

    static void resetAll() {
        SaveHelper::clearForTests();
        TimeHelper::resetForTests();
        VersionH::resetForTests();
        Settings::resetForTests();
        DelayedSeconds::resetForTests();
        TimerGlobalSeconds::resetForTests();
    }

    std::filesystem::path storeFile() const { return dir / "store.sqlite"; }

    // What a start of the application wires up: the store file, the start-up flag, the settings
    // and the player's section.
    void boot() {
        SaveHelper::setStoreFile(storeFile());
        SaveHooks hooks = extraHooks;
        hooks.fInit = [] { return true; };
        hooks.fGuest = [this] { return fGuest; };
        hooks.serverCopy = [this] { return serverCopy; };
        SaveHelper::setHooks(hooks);
        SaveHelper::setSection("Settings", settingsSection());
        SaveHelper::setSection("Player", {[this] {
                                              return std::optional<SaveObject>(SaveObject{
                                                  {"dtickPlayed", player.dtickPlayed},
                                                  {"gold", player.gold},
                                                  {"fClearSteamXmas", true},
                                                  {"fForceServerLoad", false}});
                                          },
                                          [this](const SaveObject& section) {
                                              player.dtickPlayed = section.value("dtickPlayed", 0.0);
                                              player.gold = section.value("gold", 0.0);
                                              ++player.cLoaded;
                                          }});
    }

    // The application ends and starts again on the same file.
    void restart() {
        SaveHelper::clearForTests();
        TimeHelper::resetForTests();
        Settings::resetForTests();
        DelayedSeconds::resetForTests();
        TimerGlobalSeconds::resetForTests();
        player = {};
        TimeHelper::setDateServer(kNow);
        boot();
    }

    // The store as a fresh start would read it from the file.
    nlohmann::json storedOnDisk(const std::string& key) const {
        auto opened = plat::KeyValueStore::open(storeFile());
        EXPECT_TRUE(opened) << opened.error();
        return opened ? (*opened)->get("save", key) : nlohmann::json();
    }

    static void tick(int count = 1) {
        for (int i = 0; i < count; ++i) TimerGlobalSeconds::advanceTime(1);
    }

    testsupport::TempDir tempDir;
    const std::filesystem::path dir = tempDir.path();
    std::shared_ptr<RecordedNotices> notices;
    int cExit = 0;
    bool fGuest = true;
    std::optional<SaveObject> serverCopy;
    PlayerStandIn player;
    SaveHooks extraHooks;
};
