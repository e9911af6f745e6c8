/*
 * Runs a game server inside the test process and the game-driver program as a forked child, joined
 * to the test by two pipes. GameSetup starts the LocalServer first, writes a settings file with
 * its address, and builds the command line for a ChildDriver. From then on each command is a line
 * written to the child and each answer a JSON line read back before a deadline. Meanwhile the test
 * can post to the server's test addresses to make scripts fail or hang, or to set its clock to one
 * of the fixed noons at the end.
 */
#include "DriverHarness.h"

#include <curl/curl.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <fstream>

#include "app/AppConfig.h"
#include "platform/files/Files.h"

namespace drivertest {

namespace fs = std::filesystem;

LocalServer::LocalServer(const std::optional<std::string>& stopFile) {
    // The build's asset tree, copied so that each server has a stop file of its own.
    fs::copy(GAME_SERVED_DIR, _dir.path() / "assets", fs::copy_options::recursive);
    fs::create_directories(_dir.path() / "assets" / "xml");
    setStopFile(stopFile);
    gameserver::GameServerOptions options;
    // Port 0 asks for a free port; base() reads the real one from the server, so it is of use only
    // after start().
    options.port = 0;
    options.assetsDir = _dir.path() / "assets";
    options.dbFile = _dir.path() / "server.db";
    // The settings file from writeSettings names no secret, so the server takes the one from the
    // game's defaults.
    options.secret = AppConfig::defaults().secret;
    options.fTestMode = true;
    _server = std::make_unique<gameserver::GameServer>(options);
    _error = _server->start();
}

// Also usable while the server runs. Removing a file that is not there is no error for fs::remove,
// so passing none twice is fine.
void LocalServer::setStopFile(const std::optional<std::string>& stopFile) {
    const fs::path file = _dir.path() / "assets" / "xml" / "stop.txt";
    if (stopFile)
        plat::Files::writeAtomic(file, *stopFile);
    else
        fs::remove(file);
}

// True only when the transfer went through and the server answered 200; another status counts as
// refused.
bool LocalServer::postTest(const std::string& path, const std::string& body) {
    CURL* curl = curl_easy_init();
    if (curl == nullptr) return false;
    const std::string url = base() + "_test/" + path;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(testsupport::kPatience.count()));
    // Drops the answer's body, which curl would otherwise print to standard output; returning the
    // full size tells curl that all was taken. The plus turns the lambda into the plain function
    // pointer that this variadic call needs.
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, +[](char*, size_t size, size_t count, void*) { return size * count; });
    long code = 0;
    const bool fSent = curl_easy_perform(curl) == CURLE_OK;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
    curl_easy_cleanup(curl);
    return fSent && code == 200;
}

bool LocalServer::failScript(const std::string& script, int status) {
    return postTest("fault", "script=" + script + "&status=" + std::to_string(status));
}

bool LocalServer::hangScript(const std::string& script, double seconds) {
    return postTest("fault", "script=" + script + "&hang=" + std::to_string(seconds));
}

bool LocalServer::clearFault(const std::string& script) { return postTest("fault", "script=" + script + "&clear=1"); }

bool LocalServer::setClock(const std::optional<long long>& seconds) {
    return postTest("clock", "t=" + (seconds ? std::to_string(*seconds) : std::string("real")));
}

bool LocalServer::setAssetDelay(double seconds) { return postTest("asset-delay", "seconds=" + std::to_string(seconds)); }

// Stops the server while _dir still exists, as its assets and database lie there.
LocalServer::~LocalServer() { _server->stop(); }

std::string LocalServer::base() const { return "http://127.0.0.1:" + std::to_string(_server->port()) + "/"; }

fs::path writeSettings(const fs::path& folder, const std::string& serverUrl, const std::string& bucketUrl,
                       bool fTutorial) {
    const fs::path file = folder / "settings.json";
    std::ofstream(file) << nlohmann::json{{"gameServerUrl", serverUrl},
                                          {"stS3Url", bucketUrl},
                                          {"stCloudfrontUrl", serverUrl + "cdn/"},
                                          {"tutorial", fTutorial},
                                          {"store", "test"}}
                               .dump();
    return file;
}

// Members are built in the order of their declaration: server, dir, settings. The settings file
// needs the server's port and the folder, so that order must stay.
GameSetup::GameSetup(const std::optional<std::string>& stopFile, const std::optional<std::string>& bucketUrl, bool fTutorial)
    : server(stopFile),
      settings(writeSettings(dir.path(), server.base(), bucketUrl.value_or(server.base() + "bucket/"), fTutorial)) {}

std::vector<std::string> GameSetup::args(const std::string& data) const {
    return {"--settings", settings.string(), "--data", (dir.path() / data).string(), "--seed", std::to_string(kSeed),
            "--size", "540x960"};
}

// If a pipe cannot be made, _pid stays -1 and started() is false.
ChildDriver::ChildDriver(const std::vector<std::string>& args) {
    int toChild[2], fromChild[2];
    if (::pipe(toChild) != 0) return;
    if (::pipe(fromChild) != 0) {
        ::close(toChild[0]);
        ::close(toChild[1]);
        return;
    }
    const std::string program = std::string(GAME_BIN_DIR) + "/game-driver";
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), args.begin(), args.end());
    // Built before the fork: the child may not allocate, as another thread (the test's server)
    // can hold the allocator's lock at the moment of the fork, and the child would wait for ever.
    std::vector<char*> raw;
    // These pointers lead into the strings of argv, which must not change or go away before the
    // exec.
    for (auto& arg : argv) raw.push_back(arg.data());
    raw.push_back(nullptr);
    _pid = ::fork();
    // If the program cannot be run, the child leaves with 127, which waitExit() then reports;
    // started() is true even so.
    if (_pid == 0) {
        ::dup2(toChild[0], STDIN_FILENO);
        ::dup2(fromChild[1], STDOUT_FILENO);
        ::close(toChild[0]);
        ::close(toChild[1]);
        ::close(fromChild[0]);
        ::close(fromChild[1]);
        ::execv(program.c_str(), raw.data());
        ::_exit(127);
    }
    ::close(toChild[0]);
    ::close(fromChild[1]);
    // The parent keeps one end of each pipe. With its copy of the child's output end closed,
    // read() sees the end of the stream once the child is gone.
    _in = toChild[1];
    _out = fromChild[0];
    // A child that died must not take the test down with SIGPIPE.
    ::signal(SIGPIPE, SIG_IGN);
}

ChildDriver::~ChildDriver() {
    if (_in >= 0) ::close(_in);
    if (_out >= 0) ::close(_out);
    kill();
}

void ChildDriver::kill() {
    if (_pid <= 0) return;
    int status = 0;
    // A result of 0 means that the child still runs. One that has already ended is reaped by this
    // call and needs no signal.
    if (::waitpid(_pid, &status, WNOHANG) == 0) {
        ::kill(_pid, SIGKILL);
        ::waitpid(_pid, &status, 0);
    }
    _pid = -1;
}

void ChildDriver::send(const std::string& line) {
    const std::string text = line + "\n";
    // A write to a child that has ended fails quietly here; the test notices when read() returns
    // none.
    if (_in >= 0) (void)!::write(_in, text.data(), text.size());
}

std::optional<nlohmann::json> ChildDriver::read(double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (true) {
        // The buffer outlives the call and is looked at first. If one chunk brings two answers,
        // the second is returned by the next read() without waiting.
        if (auto end = _buffer.find('\n'); end != std::string::npos) {
            std::string line = _buffer.substr(0, end);
            _buffer.erase(0, end + 1);
            auto json = nlohmann::json::parse(line, nullptr, false);
            // A line that is not JSON comes back under `unparsed`, so a test can show what the
            // child really printed.
            if (json.is_discarded()) return nlohmann::json{{"unparsed", line}};
            return json;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || _out < 0) return std::nullopt;
        pollfd pfd{_out, POLLIN, 0};
        // A timeout or an interrupted poll goes round again, and the check of the deadline above
        // decides whether to give up.
        if (::poll(&pfd, 1, static_cast<int>(left.count())) <= 0) continue;
        char chunk[4096];
        const ssize_t n = ::read(_out, chunk, sizeof chunk);
        if (n <= 0) return std::nullopt;
        _buffer.append(chunk, static_cast<std::size_t>(n));
    }
}

std::optional<nlohmann::json> ChildDriver::ask(const std::string& line, double seconds) {
    // An earlier answer that was not read yet would be returned in place of this command's own, so
    // each send() needs its read() first.
    send(line);
    return read(seconds);
}

std::optional<int> ChildDriver::waitExit(double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        const pid_t done = ::waitpid(_pid, &status, WNOHANG);
        if (done == _pid) {
            // Forgets the pid, which the system may give to another process, so that kill() does
            // nothing later.
            _pid = -1;
            // A child ended by a signal gives 128 plus its number, so SIGKILL (9) reads as 137.
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        ::usleep(5000);
    }
    return std::nullopt;
}

namespace {

// The year the tests play in is fixed, so what the game draws from the date (a day's quest, the
// weekday, the holidays) is the same every run.
constexpr int kTestYear = 2026;

}  // namespace

long long noonUtc(int year, int month, int day) {
    std::tm date{};
    // std::tm counts years from 1900 and months from 0: 25 April 2026 becomes 126, 3 and 25.
    // timegm then reads the fields as UTC, whatever time zone the machine has.
    date.tm_year = year - 1900;
    date.tm_mon = month - 1;
    date.tm_mday = day;
    date.tm_hour = 12;
    return static_cast<long long>(timegm(&date));
}

long long earthDayNoon() { return noonUtc(kTestYear, 4, 25); }

long long quietNoon() { return noonUtc(kTestYear, 6, 15); }

long long saleNoon() { return noonUtc(kTestYear, 6, 14); }

}  // namespace drivertest
