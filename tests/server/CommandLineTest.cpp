// The game-server program itself: its options, its messages and its exit codes.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "ServerHarness.h"
#include "server/ServerSettings.h"

// POSIX leaves it to the program to declare this variable. It is handed to the child so that the
// server runs in the same environment as the tests.
extern char** environ;

namespace servertest {
namespace {

namespace fs = std::filesystem;

// The exit code also stays at -1 when the program could not be started or was ended by a signal,
// so a test that expects 1 or more does not mistake a crash for a proper refusal.
struct Run {
    int exitCode = -1;  // -1 when it had to be killed
    std::string out;
    std::string err;
};

// A file that cannot be opened gives an empty string, not an error.
std::string fileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs build/bin/game-server to its end; one still running after `limit` is killed.
Run runServer(const std::vector<std::string>& args, std::chrono::seconds limit = std::chrono::seconds(60)) {
    // Output goes to files and not to pipes, because nothing reads it while the child runs and a
    // full pipe would make the child wait until the limit. The folder has to exist until both
    // files are read at the end.
    TempDir outputs;
    const auto outFile = outputs.path() / "out";
    const auto errFile = outputs.path() / "err";
    const std::string program = std::string(GAME_BIN_DIR) + "/game-server";
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> raw;
    // The pointers lead into the strings of argv, so argv must not change after this loop. The
    // null added next marks the end of the list for posix_spawn.
    for (auto& arg : argv) raw.push_back(arg.data());
    raw.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, raw.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    Run run;
    if (spawned != 0) return run;

    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // With WNOHANG, waitpid returns 0 while the child is still running, so the loop can watch the
    // deadline between short sleeps. The steady clock keeps the limit unaffected by changes to the
    // system time.
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            // The wait above has already collected the killed child. This value replaces its
            // status, so the test below leaves exitCode at -1.
            status = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (status != -1 && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    run.out = fileText(outFile);
    run.err = fileText(errFile);
    return run;
}

TEST(CommandLine, HelpListsEveryOptionAndShowsNoSecret) {
    for (const char* help : {"--help", "-h"}) {
        SCOPED_TRACE(help);
        const auto run = runServer({help});
        EXPECT_EQ(run.exitCode, 0);
        for (const char* option : {"--host", "--port", "--assets", "--db", "--secret", "--test-mode",
                                   "--force-server-load", "--kgame"})
            EXPECT_NE(run.out.find(option), std::string::npos) << option;
        // The default secret is looked up from the settings and not written here, so the check
        // still holds when the default changes.
        EXPECT_EQ(run.out.find(gameserver::defaultServerSettings().secret), std::string::npos);
        EXPECT_EQ(run.err, "");
    }
}

TEST(CommandLine, BadOptionsAreNamedAndEndTheProgram) {
    TempDir dir;
    // Were a case taken for a good command line, the server would stop at once on the missing
    // folder instead of listening on the game's port.
    const std::vector<std::string> safe{"--assets", (dir.path() / "absent").string(), "--db",
                                        (dir.path() / "db").string()};
    struct Case {
        std::vector<std::string> args;
        const char* named;
    };
    // Besides unknown words, the list has --port with no value, with a word and with a number
    // above 65535, and a negative edition. The entry with a secret checks that an error about
    // another option does not print the secret.
    const std::vector<Case> cases{
        {{"--bogus"}, "--bogus"},
        {{"stray"}, "stray"},
        {{"--port"}, "--port"},
        {{"--port", "http"}, "--port"},
        {{"--port", "70000"}, "--port"},
        {{"--kgame", "-1", "--force-server-load", "p"}, "--kgame"},
        {{"--secret", "Hunter2Secret", "--bogus"}, "--bogus"},
    };
    for (const auto& c : cases) {
        auto args = safe;
        // The case's own arguments go last, so the lone --port really is the end of the line.
        // Placed first, it would take "--assets" as its value.
        args.insert(args.end(), c.args.begin(), c.args.end());
        SCOPED_TRACE(c.args.front());
        const auto run = runServer(args);
        EXPECT_GT(run.exitCode, 0);
        // Searching backwards from position 0 can only match at the very start, so this tests for
        // the prefix.
        EXPECT_EQ(run.err.rfind("game-server: ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("missing value"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("Hunter2Secret"), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

class CommandLineWithServer : public ServerTest {};

TEST_F(CommandLineWithServer, APortInUseEndsTheProgramWithItsOwnMessage) {
    const int port = server->port();
    // The second program gets its own database file, so the port is the only thing the two servers
    // compete for.
    const auto run = runServer({"--port", std::to_string(port), "--assets", assets.string(), "--db",
                                (dir.path() / "second.db").string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "game-server: port " + std::to_string(port) + " on 127.0.0.1 is already in use\n");
    // The server that already held the port has to go on answering after the second one gave up.
    EXPECT_EQ(get("get_time.php").status, 200);
}

TEST_F(CommandLineWithServer, ForceServerLoadMarksTheSaveOfThatEditionOnly) {
    const auto playerid = registerPlayer("force@example.com");  // edition 1
    // The player exists but has no save for edition 2, so the command must fail and not create or
    // mark one.
    const auto wrongEdition = runServer({"--db", db.string(), "--force-server-load", playerid, "--kgame", "2"});
    EXPECT_EQ(wrongEdition.exitCode, 1);
    EXPECT_NE(wrongEdition.err.find("no save"), std::string::npos) << wrongEdition.err;

    const auto marked = runServer({"--db", db.string(), "--force-server-load", playerid, "--kgame", "1"});
    EXPECT_EQ(marked.exitCode, 0) << marked.err;
    // The mark is set by a separate process on the same database file and read back through the
    // server that is still running, so that server must not answer from an older copy.
    const auto save = nlohmann::json::parse(envelope("get_save", "POST", {{"playerid", playerid}}).body);
    EXPECT_EQ(save["Player"]["fForceServerLoad"], true);
}

}  // namespace
}  // namespace servertest
