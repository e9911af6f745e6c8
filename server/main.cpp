// game-server: the local game server and asset server the game talks to on loopback.
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>
#include <pthread.h>

#include "server/GameServer.h"
#include "server/ServerSettings.h"
#include "server/Store.h"

namespace fs = std::filesystem;

namespace {

// The link /proc/self/exe is Linux's name for the running binary, so the result does not depend on
// the directory the server was started from. If the link cannot be read, the current directory
// stands in.
fs::path exeDir() {
    std::error_code ec;
    const auto exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : exe.parent_path();
}

// An empty XDG_DATA_HOME counts as unset. With only HOME=/home/u the base is /home/u/.local/share;
// with neither variable it is ./.local/share, relative to the current directory.
fs::path defaultDb() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const fs::path base = xdg && *xdg ? fs::path(xdg) : fs::path(home ? home : ".") / ".local" / "share";
    return base / "vornhall" / "game-server.db";
}

// Errors keep the prefix scripts/run.sh picks out of the server's output.
std::string failureMessage(const CLI::App*, const CLI::Error& error) {
    return std::string("game-server: ") + error.what() + "\nRun with --help for more information.\n";
}

}  // namespace

// After the same parsing this runs in one of two modes: mark a stored save and return, or serve
// until a stop signal. Both return 0 on success and 1 on a failure reported here; command line
// errors return the code CLI11 picks.
int main(int argc, char** argv) {
    gameserver::ServerSettings defaults;
    try {
        defaults = gameserver::defaultServerSettings();
    } catch (const std::exception& e) {
        std::cerr << "game-server: default settings unusable: " << e.what() << "\n";
        return 1;
    }
    gameserver::GameServerOptions options;
    // Set before parsing, because CLI11 leaves a bound variable alone when its option is not
    // given: what stands here is the default.
    options.port = defaults.port;
    options.secret = defaults.secret;
    std::string assetsDir = (exeDir() / ".." / "assetserver").string();
    std::string dbFile = defaultDb().string();
    std::string forcePlayer;
    int kgame = 0;

    // Defaults are described, never printed: the secret's is the game's own.
    CLI::App app("game-server: the local game server and asset server the game talks to.\n"
                 "With --force-server-load it only marks a stored save and exits.");
    app.failure_message(failureMessage);
    app.add_option("--host", options.host, "address to listen on (default 127.0.0.1)")->type_name("ADDR");
    app.add_option("--port", options.port, "port (default: the port of the game's default gameServerUrl)")
        ->type_name("N")
        ->check(CLI::Range(0, 65535));
    app.add_option("--assets", assetsDir, "folder served under /bucket/ and /cdn/ (default <exe dir>/../assetserver)")
        ->type_name("DIR");
    app.add_option("--web", options.webDir, "the browser build's page folder, served under /web/ (default: none)")
        ->type_name("DIR");
    app.add_option("--db", dbFile, "SQLite file (default $XDG_DATA_HOME/vornhall/game-server.db)")->type_name("FILE");
    app.add_option("--secret", options.secret, "shared secret of the game (default: the game's default settings)");
    app.add_flag("--test-mode", options.fTestMode, "also answer /_test/clock, /_test/fault and /_test/rows");
    // The option is kept so its count can be read after parsing; the bound string alone could not
    // tell an option left out from one given an empty value.
    const auto* force = app.add_option("--force-server-load", forcePlayer,
                                       "make the stored copy of that player's save win on the device's next start, "
                                       "then exit")
                            ->type_name("PLAYERID");
    app.add_option("--kgame", kgame, "the edition of --force-server-load (default 0)")
        ->type_name("N")
        ->check(CLI::NonNegativeNumber);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // A request for --help also arrives as a ParseError: exit prints the help and returns 0
        // for it, and prints the text of failureMessage for real errors.
        return app.exit(e);
    }
    options.assetsDir = assetsDir;
    options.dbFile = dbFile;

    std::error_code ec;
    // A bare file name such as game.db has no parent folder to create.
    if (options.dbFile.has_parent_path()) fs::create_directories(options.dbFile.parent_path(), ec);

    if (force->count() > 0) {
        try {
            gameserver::Store store(options.dbFile);
            if (!store.markForceServerLoad(forcePlayer, kgame)) {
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
    // A new thread inherits the mask of its creator, so this must come before the server starts. A
    // signal that arrives before sigwait stays pending and is taken there, instead of ending the
    // process without stop().
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    options.log = [](const std::string& line) { std::cerr << "game-server: " << line << "\n"; };
    gameserver::GameServer server(options);
    if (const auto error = server.start(); !error.empty()) {
        std::cerr << "game-server: " << error << "\n";
        return 1;
    }
    // The port is asked of the server because --port may be 0, which for a socket means any free
    // port.
    std::cerr << "game-server: serving http://" << options.host << ":" << server.port() << "/ with assets from "
              << fs::weakly_canonical(options.assetsDir).string() << (options.fTestMode ? " (test mode)" : "")
              << "\n";
    int received = 0;
    sigwait(&stopSignals, &received);
    std::cerr << "game-server: stopping\n";
    server.stop();
    return 0;
}
