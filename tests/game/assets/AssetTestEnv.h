#pragma once
// A device for the picture-set, download and sound tests: a headless engine whose frames run the
// retries and download replies, empty application and download folders, and a local asset server
// that serves only the files a test puts into its folder and counts the requests it gets.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/AppConfig.h"
#include "app/FileDownload.h"
#include "app/FileH.h"
#include "app/MainUITester.h"
#include "app/SoundH.h"
#include "assets/AssetHost.h"
#include "assets/AssetScale.h"
#include "platform/app/Engine.h"
#include "platform/files/Files.h"
#include "platform/net/HttpClient.h"
#include "server/GameServer.h"
#include "support/TempDir.h"
#include "support/Waiting.h"

namespace assettest {

namespace fs = std::filesystem;

using testsupport::TempDir;


inline void writeFile(const fs::path& file, const std::string& content) {
    fs::create_directories(file.parent_path());
    ASSERT_TRUE(plat::Files::writeAtomic(file, content)) << file;
}

// A file of the generated asset tree, as the build drew it.
inline fs::path generated(const std::string& relative) { return fs::path(GAME_SERVED_DIR) / relative; }

class Device : public ::testing::Test {
protected:
    void SetUp() override {
        auto engine = plat::Engine::create({.mode = plat::EngineOptions::Mode::Headless, .pixelWidth = 800, .pixelHeight = 1280});
        ASSERT_TRUE(engine.ok()) << engine.error();
        _engine = std::move(*engine);
        AssetHost::setJuggler(&_engine->juggler());
        AssetHost::setFonts(_engine->fonts());
        // The file layer downloads below the data folder's "downloads".
        FileH::setAppDir(app());
        FileH::setDataDir(_dir.path());
        fs::create_directories(app());
        fs::create_directories(downloads());
        fs::create_directories(served());
        // 800 pixels wide in portrait: screen factor 2.
        AssetScale::init(true, 800, 1280);
        FileDownload::fError = false;
        FileDownload::setHttp(&_http);
        SoundH::resetForTests();
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(served(), ignored)) fs::remove_all(entry.path(), ignored);
        cdnRequestCount() = 0;
    }

    void TearDown() override {
        // A fetch still under way would land in the next test's folders.
        EXPECT_TRUE(runUntil([] { return plat::HttpClient::openRequestCount() == 0; }));
        _engine->step(0.02);
        FileDownload::setHttp(nullptr);
        AssetHost::setJuggler(nullptr);
        AssetHost::setFonts(nullptr);
        AppConfig::setCurrent(_configBefore);
        // A test that lent its engine to the game's screens and stopped early must not leave it there.
        if (MainUITester::engine == _engine.get()) MainUITester::engine = nullptr;
    }

    // One server for the whole test program: stopping one waits out its open connections.
    void startServer() {
        static gameserver::GameServer* server = [] {
            gameserver::GameServerOptions options;
            options.assetsDir = served();
            options.dbFile = servedRoot().path() / "server.db";
            options.secret = "TestSecret0123456789abcdefghijKL";
            options.log = [](const std::string& line) {
                if (line.rfind("GET /cdn/", 0) == 0) ++cdnRequestCount();
            };
            auto* started = new gameserver::GameServer(options);
            if (!started->start().empty()) return static_cast<gameserver::GameServer*>(nullptr);
            return started;
        }();
        ASSERT_NE(server, nullptr);
        AppConfig config = AppConfig::current();
        config.stCloudfrontUrl = "http://127.0.0.1:" + std::to_string(server->port()) + "/cdn/";
        config.stS3Url = "http://127.0.0.1:" + std::to_string(server->port()) + "/bucket/";
        AppConfig::setCurrent(config);
    }

    // Puts a file of the generated tree on the server (or other bytes under its name).
    void serve(const std::string& relative) {
        fs::create_directories((served() / relative).parent_path());
        fs::copy_file(generated(relative), served() / relative, fs::copy_options::overwrite_existing);
    }
    void serveBytes(const std::string& relative, const std::string& bytes) { writeFile(served() / relative, bytes); }
    void install(const std::string& relative) {
        fs::create_directories((downloads() / relative).parent_path());
        fs::copy_file(generated(relative), downloads() / relative, fs::copy_options::overwrite_existing);
    }

    // Runs frames until the condition holds.
    bool runUntil(const std::function<bool()>& condition) {
        return testsupport::waitUntil(condition, [this] { _engine->step(0.02); });
    }
    void runFor(double seconds) {
        for (double t = 0; t < seconds; t += 0.02) _engine->step(0.02);
    }

    fs::path app() const { return _dir.path() / "app"; }
    fs::path downloads() const { return _dir.path() / "downloads"; }
    fs::path shots() const { return _dir.path() / "screenshots"; }
    static fs::path served() { return servedRoot().path() / "served"; }
    static int cdnRequests() { return cdnRequestCount(); }
    plat::Engine& engine() { return *_engine; }

private:
    static TempDir& servedRoot() {
        static TempDir dir;
        return dir;
    }
    static std::atomic<int>& cdnRequestCount() {
        static std::atomic<int> count{0};
        return count;
    }

    TempDir _dir;
    // The device's network client, handed to the downloads as the host hands its own.
    plat::HttpClient _http;
    std::unique_ptr<plat::Engine> _engine;
    AppConfig _configBefore = AppConfig::current();
};

}  // namespace assettest
