#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace gameserver {

struct GameServerOptions {
    std::string host = "127.0.0.1";
    int port = 0;  // 0 takes any free port; `port()` tells which
    std::filesystem::path assetsDir;
    // When set, served under /web/: the browser build's page, which then talks to this server on
    // its own origin.
    std::filesystem::path webDir;
    std::filesystem::path dbFile;
    std::string secret;
    // Adds the /_test/ requests (clock, fault injection, stored rows); never on in normal use.
    bool fTestMode = false;
    // One line per request, "METHOD /path STATUS": never fields, query strings or bodies.
    std::function<void(const std::string&)> log;
};

// The game server scripts and the asset server (bucket and CDN bases over one folder) on one
// HTTP listener, storing in SQLite. Requests are served on a pool of threads.
class GameServer {
public:
    explicit GameServer(GameServerOptions options);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Opens the database and binds; empty on success, else a message naming what failed (for
    // example the port already in use). Serving goes on in the background until `stop`.
    std::string start();
    // The bound port once started.
    int port() const;
    // Ends serving, cuts injected hangs short and waits for the listener; safe to call twice.
    void stop();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace gameserver
