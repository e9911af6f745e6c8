#pragma once
// The real game-driver as a child process on pipes, and a local game server with an asset folder
// of the test's own making.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/GameServer.h"
#include "support/TempDir.h"
#include "support/Waiting.h"

namespace drivertest {

using testsupport::TempDir;

// Real seconds a test waits for an answer of the child.
inline constexpr double kAnswerSeconds = std::chrono::duration<double>(testsupport::kPatience).count();

// A game server on a free loopback port serving a copy of the build's asset tree under /bucket/
// and /cdn/, with a stop file of the test's choosing.
class LocalServer {
public:
    // stopFile: the content of xml/stop.txt; none leaves the file out.
    explicit LocalServer(const std::optional<std::string>& stopFile);
    ~LocalServer();
    std::string base() const;
    void setStopFile(const std::optional<std::string>& stopFile);
    // Test mode: the script answers with this HTTP status until cleared. False when the server refused.
    bool failScript(const std::string& script, int status);
    // Test mode: the script answers only after this many seconds, as a server that hangs.
    bool hangScript(const std::string& script, double seconds);
    // The script answers as usual again.
    bool clearFault(const std::string& script);
    // The server's clock in seconds since 1970 from now on, counting on from there; none: real time.
    bool setClock(const std::optional<long long>& seconds);
    // Test mode: every picture, sound and data file is answered this many seconds late, as over a
    // slow network; 0 answers at once again, also the requests waiting now.
    bool setAssetDelay(double seconds);
    const std::string& error() const { return _error; }
    const std::filesystem::path& folder() const { return _dir.path(); }

private:
    bool postTest(const std::string& path, const std::string& body);

    TempDir _dir;
    std::unique_ptr<gameserver::GameServer> _server;
    std::string _error;
};

// Writes a settings file that points the game at the server, its asset bucket at `bucketUrl` and its
// content-delivery base at the server's /cdn/, with the test store, which confirms purchases until
// told otherwise. A new game starts without the guided tutorial, which would hold every tap but the
// one it asks for, unless fTutorial.
std::filesystem::path writeSettings(const std::filesystem::path& folder, const std::string& serverUrl,
                                    const std::string& bucketUrl, bool fTutorial = false);

// What a start of the game against a local server needs: the server, a folder of the test's own
// and a settings file there pointing the game at both. Several starts may share one setup.
struct GameSetup {
    // bucketUrl: where pictures are fetched from; none: the server's own bucket.
    explicit GameSetup(const std::optional<std::string>& stopFile,
                       const std::optional<std::string>& bucketUrl = std::nullopt, bool fTutorial = false);
    // The child's command line: these settings, the data folder `data` in the folder, the fixed
    // seed, a 540x960 screen (the last word, which a test may replace).
    std::vector<std::string> args(const std::string& data = "data") const;
    // Every child plays the same draws, so what a tap finds does not change from run to run.
    static constexpr std::uint64_t kSeed = 43;

    LocalServer server;
    TempDir dir;
    std::filesystem::path settings;
};

// The same command line with the game playing by a phone's rules rather than the desktop's: taps
// counted a second, and what leaving the game and coming back do.
inline std::vector<std::string> onPhone(std::vector<std::string> args) {
    args.push_back("--platform");
    args.push_back("mobile");
    return args;
}

// game-driver as a child: commands go to its standard input, answers come back one JSON line
// each. Every read has a deadline; the child is killed when the object goes.
class ChildDriver {
public:
    explicit ChildDriver(const std::vector<std::string>& args);
    ~ChildDriver();
    ChildDriver(const ChildDriver&) = delete;
    ChildDriver& operator=(const ChildDriver&) = delete;

    bool started() const { return _pid > 0; }
    void send(const std::string& line);
    // The next answer, or none when the deadline passes or the child closed its output.
    std::optional<nlohmann::json> read(double seconds = kAnswerSeconds);
    // Sends a command and reads its answer.
    std::optional<nlohmann::json> ask(const std::string& line, double seconds = kAnswerSeconds);
    // Waits for the child to end; its exit status, or none at the deadline.
    std::optional<int> waitExit(double seconds = kAnswerSeconds);
    // Ends the child at once with SIGKILL, before it can see its input close: none of its own
    // code runs on the way out, as when the system kills the game.
    void kill();

private:
    int _pid = -1;
    int _in = -1;
    int _out = -1;
    std::string _buffer;
};

// Noon UTC of that day, in seconds since 1970: a server clock to set.
long long noonUtc(int year, int month, int day);
// Noon of 25 April of the tests' year, inside Earth Day, in seconds since 1970: a server clock to set.
long long earthDayNoon();
// Noon of 15 June of the tests' year, a day of no holiday: a server clock for tests that must not meet one.
long long quietNoon();
// Noon of 14 June of the tests' year, a flash-sale day of no holiday (by the UTC calendar).
long long saleNoon();

}  // namespace drivertest
