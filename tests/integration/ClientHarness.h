#pragma once
// The game's network code against a real game server in test mode on a free loopback port, with
// the game's folders in a fresh temporary folder and the player's native dialogs scripted; the
// game's notices reach them as in the running game.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>

#include "support/TempDir.h"
#include "support/Waiting.h"

#include "game/view/support/ScriptedDialogs.h"
#include "app/AppConfig.h"
#include "app/DialogNotices.h"
#include "app/FileDownload.h"
#include "app/FileH.h"
#include "app/Ktimespecial.h"
#include "app/NativeAppStartup.h"
#include "helpers/App42H.h"
#include "helpers/FloxH.h"
#include "helpers/FloxLinks.h"
#include "helpers/TimeHelper.h"
#include "helpers/TimerGlobalSeconds.h"
#include "helpers/VersionH.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/files/Files.h"
#include "platform/net/HttpClient.h"
#include "server/GameServer.h"

namespace clienttest {

inline constexpr const char* kSecret = "ClientSecret0123456789abcdefghIJ";
inline constexpr const char* kSupport = "help@game.example";

using testsupport::TempDir;

// Time-outs of the game's requests: patient, but for a server that hangs on purpose. A hang of a
// few seconds outlasts the short time-out however slow the machine, as the client's clock starts
// before the server's.
inline constexpr plat::HttpTimeouts kPatientTimeouts{testsupport::kPatience, testsupport::kPatience};
inline constexpr plat::HttpTimeouts kHangTimeouts{testsupport::kPatience, std::chrono::seconds(1)};

// A stand-in server that records every request with its fields and answers with a scripted
// body per path; for what the real server does not tell: which fields went out.
class RecordingServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::multimap<std::string, std::string> fields;
        bool fQuery = false;
        bool fHas(const std::string& name) const { return fields.count(name) > 0; }
        std::string field(const std::string& name) const {
            const auto it = fields.find(name);
            return it == fields.end() ? std::string("<none>") : it->second;
        }
    };

    RecordingServer() {
        auto handler = [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(_mutex);
            // The library puts the query and a form body together in params.
            Request seen{req.method, req.path, {}, req.target.find('?') != std::string::npos};
            for (const auto& [k, v] : req.params) seen.fields.emplace(k, v);
            _requests.push_back(std::move(seen));
            const auto it = _replies.find(req.path);
            res.status = 200;
            res.set_content(it == _replies.end() ? std::string("ok") : it->second, "text/plain");
        };
        // One request per connection, so stopping never waits for an idle connection to time out.
        _http.set_keep_alive_max_count(1);
        // Promises a thousand bytes and hangs up after ten, like a connection lost half way.
        _http.Get("/cdn/cut/.*", [](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(1000, "application/octet-stream",
                                     [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         if (offset == 0) sink.write("0123456789", 10);
                                         return offset == 0;
                                     });
        });
        _http.Get(".*", handler);
        _http.Post(".*", handler);
        _port = _http.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _http.listen_after_bind(); });
        while (!_http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~RecordingServer() {
        _http.stop();
        _thread.join();
    }
    RecordingServer(const RecordingServer&) = delete;
    RecordingServer& operator=(const RecordingServer&) = delete;

    std::string base() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }
    void reply(const std::string& path, std::string body) {
        std::lock_guard lock(_mutex);
        _replies[path] = std::move(body);
    }
    std::vector<Request> requests() {
        std::lock_guard lock(_mutex);
        return _requests;
    }

private:
    httplib::Server _http;
    int _port = 0;
    std::thread _thread;
    std::mutex _mutex;
    std::map<std::string, std::string> _replies;
    std::vector<Request> _requests;
};

// One game server for every test of the run, left running until the process ends: stopping it
// waits out the idle connections of the game's client, which would cost seconds per test. Each
// test clears the faults and the clock it may have set.
class SharedServer {
public:
    static SharedServer& instance() {
        static auto* shared = new SharedServer;
        return *shared;
    }
    gameserver::GameServer& server() { return *_server; }
    const std::filesystem::path& assets() const { return _assets; }

private:
    SharedServer() {
        std::filesystem::create_directories(_assets);
        gameserver::GameServerOptions options;
        options.assetsDir = _assets;
        options.dbFile = _dir.path() / "server.db";
        options.secret = kSecret;
        options.fTestMode = true;
        _server = std::make_unique<gameserver::GameServer>(options);
        const std::string error = _server->start();
        if (!error.empty()) throw std::runtime_error("game server did not start: " + error);
        testsupport::removeAtExit(_dir.path());
    }
    TempDir _dir;
    std::filesystem::path _assets = _dir.path() / "served";
    std::unique_ptr<gameserver::GameServer> _server;
};

inline const std::vector<std::string> kScripts{"loginWithKey", "login",     "needPassword", "registerEmail",
                                               "get_save",     "set_save4", "get_time",     "get_scores",
                                               "add_score",    "get_rank"};

// A name not used before in this process, since accounts and boards stay on the shared server.
inline std::string freshName(const std::string& stem) {
    static int counter = 0;
    return stem + "x" + std::to_string(++counter);
}
inline std::string freshEmail(const std::string& stem) { return freshName(stem) + "@example.com"; }

class ClientTest : public ::testing::Test {
protected:
    TempDir dir;
    std::filesystem::path assets = SharedServer::instance().assets();
    std::filesystem::path appDir = dir.path() / "app";
    std::filesystem::path dataDir = dir.path() / "data";
    gameserver::GameServer* server = &SharedServer::instance().server();
    std::shared_ptr<ScriptedDialogs> dialogs;
    int cExit = 0;
    // The test's network client, handed to the game's services as the host hands its own.
    plat::HttpClient http;

    void SetUp() override {
        handHttp(&http);
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(assets, ec)) std::filesystem::remove_all(entry.path(), ec);
        std::filesystem::create_directories(appDir);
        std::filesystem::create_directories(dataDir);
        pointAt(base());
        _folderApp = FileH::files().appDir();
        _folderData = FileH::files().dataDir();
        FileH::setAppDir(appDir);
        FileH::setDataDir(dataDir);
        dialogs = ScriptedDialogs::install();
        PlayerNotices::install(std::make_shared<DialogNotices>());
        NativeAppStartup::setExitHandler([this] { ++cExit; });
        FloxH::timeouts = kPatientTimeouts;
        resetGame();
        for (const auto& script : kScripts) fault(script, {{"clear", "1"}});
        ASSERT_EQ(control("_test/clock", {{"t", "real"}}), "ok");
    }

    void TearDown() override {
        resetGame();
        handHttp(nullptr);
        // Replies still on their way must not reach the next test.
        plat::MainThreadQueue::instance().drain();
        PlayerNotices::install(nullptr);
        ScriptedDialogs::uninstall();
        NativeAppStartup::setExitHandler({});
        FileH::setAppDir(_folderApp);
        FileH::setDataDir(_folderData);
        AppConfig::setCurrent(AppConfig::defaults());
    }

    static void handHttp(plat::HttpClient* client) {
        FloxH::setHttp(client);
        App42H::setHttp(client);
        VersionH::setHttp(client);
        FileDownload::setHttp(client);
    }

    static void resetGame() {
        FloxH::resetForTests();
        TimeHelper::resetForTests();
        TimerGlobalSeconds::resetForTests();
        Ktimespecial::resetForTests();
        FileDownload::fError = false;
        FloxH::setLinks({});
    }

    std::string base() const { return "http://127.0.0.1:" + std::to_string(server->port()) + "/"; }

    // Game server, bucket and content-delivery bases under one address.
    static void pointAt(const std::string& address) {
        AppConfig config = AppConfig::current();
        config.gameServerUrl = address;
        config.secret = kSecret;
        config.stS3Url = address + "bucket/";
        config.stCloudfrontUrl = address + "cdn/";
        config.supportAddress = kSupport;
        AppConfig::setCurrent(config);
    }

    // Runs the frame loop's queue until done() holds.
    static bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = testsupport::kPatience) {
        return testsupport::waitUntil(done, [] { plat::MainThreadQueue::instance().drain(); }, limit);
    }
    // Runs the queue for a while, for checking that something does not happen.
    static void pumpFor(std::chrono::milliseconds span) {
        pumpUntil([] { return false; }, span);
    }

    // A request of the server's test interface, answered before it returns.
    std::string control(const std::string& path, const plat::FormFields& fields) {
        std::optional<std::string> body;
        auto request = http.post(base() + path, fields,
            [&body](const plat::HttpReply& reply) {
                body = reply.status == 200 ? reply.body : "failed: " + std::to_string(reply.status) + " " + reply.error;
            },
            kPatientTimeouts);
        EXPECT_TRUE(pumpUntil([&] { return body.has_value(); }));
        return body.value_or("");
    }
    // A fault that hangs the script also shortens the game's time-outs; any other puts them back.
    void fault(const std::string& script, plat::FormFields fields) {
        const bool fHang = std::any_of(fields.begin(), fields.end(), [](const auto& field) { return field.first == "hang"; });
        FloxH::timeouts = fHang ? kHangTimeouts : kPatientTimeouts;
        fields.emplace_back("script", script);
        ASSERT_EQ(control("_test/fault", fields), "ok");
    }
    std::string rows(const std::string& table) {
        std::optional<std::string> body;
        auto request = http.get(base() + "_test/rows", {{"table", table}},
                                         [&body](const plat::HttpReply& reply) { body = reply.body; }, kPatientTimeouts);
        EXPECT_TRUE(pumpUntil([&] { return body.has_value(); }));
        return body.value_or("");
    }

    std::vector<std::string> openTexts() const {
        std::vector<std::string> texts;
        for (const auto& shown : dialogs->open) texts.push_back(shown.desc.message);
        return texts;
    }

private:
    std::filesystem::path _folderApp;
    std::filesystem::path _folderData;
};

}  // namespace clienttest
