// Launching the game to its first interactive home screen (the home panel up with the bottom bar
// standing, as the game says on its error stream) against launching a bare SDL window that opens
// and presents one frame (bin/bare-window), both as child processes under SDL's "offscreen" video
// driver, which stands in for a display on a machine without one. The game runs against a local
// server of its own, with every picture already downloaded and a save of an earlier start, as on
// every start after the first.
#ifdef GAME_HAS_LAUNCH
#include <benchmark/benchmark.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/AppConfig.h"
#include "server/GameServer.h"
#include "support/TempDir.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kHomeScreenUp = "start-up: the home screen is up";
constexpr const char* kBarePresented = "bare window: presented";
constexpr double kPatienceSeconds = 120;

// This process's environment with the video driver set to the virtual display and sound silent.
std::vector<std::string> childEnvironment() {
    std::vector<std::string> out;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string line = *entry;
        if (line.starts_with("SDL_VIDEODRIVER=") || line.starts_with("SDL_AUDIODRIVER=")) continue;
        out.push_back(line);
    }
    out.emplace_back("SDL_VIDEODRIVER=offscreen");
    out.emplace_back("SDL_AUDIODRIVER=dummy");
    return out;
}

// Starts the program and waits until its error stream carries `line`: the seconds from the start,
// or none when it ended or the patience ran out first. The program is then asked to end (SIGTERM,
// which SDL turns into a quit, so the game saves) and waited for.
std::optional<double> secondsUntilLine(std::vector<std::string> argv, const std::string& line) {
    std::vector<std::string> env = childEnvironment();
    // Everything the child needs is made before the fork: the server's threads may hold the
    // allocator's lock at that moment.
    std::vector<char*> rawArgv, rawEnv;
    for (auto& arg : argv) rawArgv.push_back(arg.data());
    rawArgv.push_back(nullptr);
    for (auto& entry : env) rawEnv.push_back(entry.data());
    rawEnv.push_back(nullptr);
    int fromChild[2];
    if (::pipe(fromChild) != 0) return std::nullopt;
    const auto start = Clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fromChild[1], STDERR_FILENO);
        ::close(fromChild[0]);
        ::close(fromChild[1]);
        ::execve(rawArgv[0], rawArgv.data(), rawEnv.data());
        ::_exit(127);
    }
    ::close(fromChild[1]);
    if (pid < 0) {
        ::close(fromChild[0]);
        return std::nullopt;
    }
    std::optional<double> seconds;
    std::string text;
    const auto deadline = start + std::chrono::duration<double>(kPatienceSeconds);
    while (!seconds && Clock::now() < deadline) {
        pollfd pfd{fromChild[0], POLLIN, 0};
        if (::poll(&pfd, 1, 100) <= 0) continue;
        char chunk[4096];
        const ssize_t n = ::read(fromChild[0], chunk, sizeof chunk);
        if (n <= 0) break;
        text.append(chunk, static_cast<std::size_t>(n));
        if (text.find(line) != std::string::npos)
            seconds = std::chrono::duration<double>(Clock::now() - start).count();
    }
    ::kill(pid, SIGTERM);
    // The game saves on the way out; whatever it still writes goes nowhere.
    const auto exitDeadline = Clock::now() + std::chrono::seconds(30);
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (Clock::now() > exitDeadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            break;
        }
        char chunk[4096];
        pollfd pfd{fromChild[0], POLLIN, 0};
        if (::poll(&pfd, 1, 10) > 0 && ::read(fromChild[0], chunk, sizeof chunk) <= 0) ::usleep(10000);
    }
    ::close(fromChild[0]);
    return seconds;
}

// A local server over a copy of the build's asset tree, and a player whose downloads are that tree.
class LaunchSetup {
public:
    LaunchSetup() {
        fs::copy(GAME_SERVED_DIR, _dir.path() / "assets", fs::copy_options::recursive);
        gameserver::GameServerOptions options;
        options.port = 0;
        options.assetsDir = _dir.path() / "assets";
        options.dbFile = _dir.path() / "server.db";
        options.secret = AppConfig::defaults().secret;
        _server = std::make_unique<gameserver::GameServer>(options);
        _error = _server->start();
        const std::string base = "http://127.0.0.1:" + std::to_string(_server->port()) + "/";
        std::ofstream(settings()) << R"({"gameServerUrl": ")" << base << R"(", "stS3Url": ")" << base
                                  << R"(bucket/", "stCloudfrontUrl": ")" << base << R"(cdn/"})";
        fs::create_directories(data());
        fs::create_directory_symlink(_dir.path() / "assets", data() / "downloads");
    }
    ~LaunchSetup() { _server->stop(); }

    const std::string& error() const { return _error; }
    std::vector<std::string> gameArgs() const {
        return {std::string(GAME_BIN_DIR) + "/game", "--settings", settings().string(), "--data", data().string()};
    }

private:
    fs::path settings() const { return _dir.path() / "settings.json"; }
    fs::path data() const { return _dir.path() / "player"; }

    testsupport::TempDir _dir;
    std::unique_ptr<gameserver::GameServer> _server;
    std::string _error;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void BM_LaunchToHomeScreen(benchmark::State& state) {
    constexpr int kLaunches = 9;
    LaunchSetup setup;
    if (!setup.error().empty()) {
        state.SkipWithError(setup.error().c_str());
        return;
    }
    // The first start makes the player and the save that later starts find.
    if (!secondsUntilLine(setup.gameArgs(), kHomeScreenUp)) {
        state.SkipWithError("the game never showed its home screen");
        return;
    }
    std::vector<double> game, bare;
    for (auto _ : state) {
        for (int i = 0; i < kLaunches; ++i) {
            const auto secondsGame = secondsUntilLine(setup.gameArgs(), kHomeScreenUp);
            const auto secondsBare = secondsUntilLine({std::string(GAME_BIN_DIR) + "/bare-window"}, kBarePresented);
            if (!secondsGame || !secondsBare) {
                state.SkipWithError(!secondsGame ? "the game never showed its home screen" : "the bare window never presented");
                return;
            }
            game.push_back(*secondsGame * 1000);
            bare.push_back(*secondsBare * 1000);
        }
        state.SetIterationTime(*std::min_element(game.begin(), game.end()) / 1000);
    }
    const double fastestGame = *std::min_element(game.begin(), game.end());
    const double fastestBare = *std::min_element(bare.begin(), bare.end());
    state.counters["ms_home_screen"] = fastestGame;
    state.counters["ms_bare_window"] = fastestBare;
    state.counters["x_bare"] = fastestGame / fastestBare;
    state.counters["x_bare_median"] = median(game) / median(bare);
}
BENCHMARK(BM_LaunchToHomeScreen)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
#endif
