// game-server: the local game server and asset server the game talks to on loopback.
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include <pthread.h>

#include "server/GameServer.h"
#include "server/ServerSettings.h"
#include "server/Store.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "usage: game-server [--host ADDR] [--port N] [--assets DIR] [--db FILE] [--secret TEXT] [--test-mode]\n"
    "       game-server --db FILE --force-server-load PLAYERID [--kgame N]\n"
    "  --host ADDR   address to listen on (default 127.0.0.1)\n"
    "  --port N      port (default: the port of the game's default gameServerUrl)\n"
    "  --assets DIR  folder served under /bucket/ and /cdn/ (default <exe dir>/../assetserver)\n"
    "  --db FILE     SQLite file (default $XDG_DATA_HOME/vornhall/game-server.db)\n"
    "  --secret TEXT shared secret of the game (default: the game's default settings)\n"
    "  --test-mode   also answer /_test/clock, /_test/fault and /_test/rows\n"
    "  --force-server-load PLAYERID  make the stored copy of that player's save win on the\n"
    "                device's next start, then exit (kgame: the edition, default 0)\n";

fs::path exeDir() {
    std::error_code ec;
    const auto exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : exe.parent_path();
}

fs::path defaultDb() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const fs::path base = xdg && *xdg ? fs::path(xdg) : fs::path(home ? home : ".") / ".local" / "share";
    return base / "vornhall" / "game-server.db";
}

int usage(std::string_view problem) {
    std::cerr << "game-server: " << problem << "\n" << kUsage;
    return 2;
}

std::optional<int> parseInt(const std::string& text) {
    try {
        std::size_t used = 0;
        const int value = std::stoi(text, &used);
        if (used == text.size()) return value;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    gameserver::ServerSettings defaults;
    try {
        defaults = gameserver::defaultServerSettings();
    } catch (const std::exception& e) {
        std::cerr << "game-server: default settings unusable: " << e.what() << "\n";
        return 1;
    }
    gameserver::GameServerOptions options;
    options.port = defaults.port;
    options.secret = defaults.secret;
    options.assetsDir = exeDir() / ".." / "assetserver";
    options.dbFile = defaultDb();
    std::optional<std::string> forcePlayer;
    int kgame = 0;

    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool fHasValue = i + 1 < argc;
        auto value = [&]() { return std::string(argv[++i]); };
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        } else if (arg == "--test-mode") {
            options.fTestMode = true;
        } else if (!fHasValue) {
            return usage("missing value after " + arg);
        } else if (arg == "--host") {
            options.host = value();
        } else if (arg == "--port") {
            const auto port = parseInt(value());
            if (!port || *port < 0 || *port > 65535) return usage("bad port");
            options.port = *port;
        } else if (arg == "--assets") {
            options.assetsDir = value();
        } else if (arg == "--db") {
            options.dbFile = value();
        } else if (arg == "--secret") {
            options.secret = value();
        } else if (arg == "--force-server-load") {
            forcePlayer = value();
        } else if (arg == "--kgame") {
            const auto parsed = parseInt(value());
            if (!parsed || *parsed < 0) return usage("bad kgame");
            kgame = *parsed;
        } else {
            return usage("unknown option " + arg);
        }
    }

    std::error_code ec;
    if (options.dbFile.has_parent_path()) fs::create_directories(options.dbFile.parent_path(), ec);

    if (forcePlayer) {
        try {
            gameserver::Store store(options.dbFile);
            if (!store.markForceServerLoad(*forcePlayer, kgame)) {
                std::cerr << "game-server: no save with a Player section for that player and edition\n";
                return 1;
            }
        } catch (const gameserver::StoreError& e) {
            std::cerr << "game-server: cannot open database " << options.dbFile << ": " << e.what() << "\n";
            return 1;
        }
        std::cout << "game-server: the stored save now wins on the next start\n";
        return 0;
    }

    // Signals are taken by this thread alone, with sigwait, so the server's threads never see them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    options.log = [](const std::string& line) { std::cerr << "game-server: " << line << "\n"; };
    gameserver::GameServer server(options);
    if (const auto error = server.start(); !error.empty()) {
        std::cerr << "game-server: " << error << "\n";
        return 1;
    }
    std::cerr << "game-server: serving http://" << options.host << ":" << server.port() << "/ with assets from "
              << fs::weakly_canonical(options.assetsDir).string() << (options.fTestMode ? " (test mode)" : "")
              << "\n";
    int received = 0;
    sigwait(&stopSignals, &received);
    std::cerr << "game-server: stopping\n";
    server.stop();
    return 0;
}
