/*
 * Starts the built game and its driver as child processes and checks the exit status and the words
 * they print for a given command line. Each table row becomes one parameterized test, which fills
 * in the arguments and passes them to a helper that forks, sends the child's output to files,
 * waits and reads those files back. Each test has its own temporary directory, which must outlive
 * the run because the output is read from there.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/TempDir.h"

namespace {

using testsupport::TempDir;

// Made only for a program that exited by itself; the status is the decoded exit code, not the raw
// value from waitpid.
struct Finished {
    int status = -1;
    std::string out, err;
};

std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs a program of the build with its output in files of `dir`, without the environment variables
// in `unset`; none when it did not end within a minute (it is then killed).
std::optional<Finished> runProgram(const std::string& program, const std::vector<std::string>& args,
                                   const std::vector<std::string>& unset, const TempDir& dir) {
    const std::string path = std::string(GAME_BIN_DIR) + "/" + program;
    const std::string out = (dir.path() / "out.txt").string(), err = (dir.path() / "err.txt").string();
    std::vector<std::string> argv{path};
    argv.insert(argv.end(), args.begin(), args.end());
    const pid_t pid = ::fork();
    if (pid < 0) return std::nullopt;
    if (pid == 0) {
        for (const auto& name : unset) ::unsetenv(name.c_str());
        // Opened in the child after the fork, so the test process keeps its own streams.
        const int outFile = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int errFile = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int nothing = ::open("/dev/null", O_RDONLY);
        // 126 here and 127 after a failed execv reach the parent as ordinary exit codes, so such a
        // failure shows as a wrong status. _exit skips the exit handlers and buffered output
        // copied from the test process.
        if (outFile < 0 || errFile < 0 || nothing < 0) ::_exit(126);
        ::dup2(nothing, STDIN_FILENO);
        ::dup2(outFile, STDOUT_FILENO);
        ::dup2(errFile, STDERR_FILENO);
        // execv needs a null-terminated array of mutable pointers; these point into argv, which
        // stays alive until the new program replaces the process.
        std::vector<char*> raw;
        for (auto& arg : argv) raw.push_back(arg.data());
        raw.push_back(nullptr);
        ::execv(path.c_str(), raw.data());
        ::_exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int status = 0;
    // With WNOHANG, waitpid gives 0 while the child still runs, so the loop polls about every 10
    // ms until the child is reaped or the minute is over.
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            // The blocking waitpid after the kill has already reaped the child, so no zombie is
            // left behind.
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A program ended by a signal, such as a crash, has no exit code and gives none, just like a
    // timeout.
    if (!WIFEXITED(status)) return std::nullopt;
    return Finished{WEXITSTATUS(status), contentOf(out), contentOf(err)};
}

// "{data}" in an argument stands for a data folder of the test's own.
struct CommandLineCase {
    const char* name;
    const char* program;
    // Without the program's own name, which runProgram puts first.
    std::vector<std::string> args;
    std::vector<std::string> unset;  // environment variables the program runs without
    int status;
    bool onStandardOutput;  // where the words below must appear
    // Each must occur as an exact, case-sensitive substring; their order does not matter.
    std::vector<std::string> mentions;
};

// Lets GoogleTest print a failing case by its name.
std::ostream& operator<<(std::ostream& out, const CommandLineCase& c) { return out << c.name; }

class CommandLine : public testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, AnswersWithTheRightStatusAndSaysWhy) {
    const CommandLineCase& c = GetParam();
    TempDir dir;
    std::vector<std::string> args = c.args;
    // Only an argument that is exactly "{data}" is replaced, in a copy since the parameter is
    // const. The folder is named here, not created.
    for (auto& arg : args)
        if (arg == "{data}") arg = (dir.path() / "data").string();
    auto finished = runProgram(c.program, args, c.unset, dir);
    ASSERT_TRUE(finished) << "did not end by itself";
    EXPECT_EQ(finished->status, c.status) << finished->out << finished->err;
    const std::string& said = c.onStandardOutput ? finished->out : finished->err;
    for (const auto& word : c.mentions) EXPECT_NE(said.find(word), std::string::npos) << word << " in:\n" << said;
}

// SDL_VIDEODRIVER is removed too, since a driver chosen there could let SDL start without a
// display.
const std::vector<std::string> kNoDisplay{"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"};

// The game's complaints are expected on standard error, the driver's on standard output as JSON.
// Bad arguments give 2, a missing display 1, help 0. An edition not available yet also gives 0,
// even under kNoDisplay, so that notice must come before a display is required. The names become
// test names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    GameAndDriver, CommandLine,
    testing::Values(
        CommandLineCase{"GameHelp", "game", {"--help"}, {}, 0, true,
                        {"Usage: game", "--settings FILE", "--data DIR", "--size WxH"}},
        CommandLineCase{"GameShortHelp", "game", {"-h"}, {}, 0, true, {"Usage: game", "--size WxH"}},
        CommandLineCase{"GameHelpAmongOptions", "game", {"--data", "{data}", "--help"}, {}, 0, true, {"Usage: game"}},
        CommandLineCase{"DriverHelp", "game-driver", {"--help"}, {}, 0, true,
                        {"Usage: game-driver", "--settings FILE", "--data DIR", "--size WxH", "tap-text", "Player verbs", "build KIND",
                         "Test verbs", "place KIND"}},
        CommandLineCase{"GameUnknownOption", "game", {"--fullscreen"}, {}, 2, false, {"--fullscreen", "--help"}},
        CommandLineCase{"DriverUnknownOption", "game-driver", {"--fullscreen"}, {}, 2, true, {"{\"error\"", "--fullscreen"}},
        CommandLineCase{"GameStrayArgument", "game", {"--data", "{data}", "extra"}, {}, 2, false, {"extra"}},
        CommandLineCase{"GameMissingValue", "game", {"--data"}, {}, 2, false, {"--data"}},
        CommandLineCase{"GameBadSize", "game", {"--size", "0x960"}, {}, 2, false, {"WIDTHxHEIGHT", "0x960"}},
        CommandLineCase{"DriverBadSize", "game-driver", {"--size", "wide"}, {}, 2, true, {"WIDTHxHEIGHT", "wide"}},
        CommandLineCase{"GameHelpNamesTheEditions", "game", {"--help"}, {}, 0, true, {"--edition NAME", "Gravenwick"}},
        CommandLineCase{"GameEditionNotBuiltYet", "game", {"--data", "{data}", "--edition", "Tinselby"}, kNoDisplay, 0,
                        false, {"Tinselby is not available yet"}},
        // Gravenwick is played: the choice passes, and only the missing display stops the game.
        CommandLineCase{"GameEditionGravenwickIsPlayed", "game", {"--data", "{data}", "--edition", "Gravenwick"},
                        kNoDisplay, 1, false, {"no display"}},
        CommandLineCase{"DriverEditionNotBuiltYet", "game-driver", {"--data", "{data}", "--edition", "budlark"}, {}, 0, true,
                        {"{\"notice\"", "Budlark is not available yet"}},
        CommandLineCase{"GameUnknownEdition", "game", {"--edition", "Gotham"}, {}, 2, false,
                        {"There is no edition \"Gotham\"", "Vornhall (base)"}},
        CommandLineCase{"DriverUnknownEdition", "game-driver", {"--edition", "Gotham"}, {}, 2, true,
                        {"{\"error\"", "Gotham", "Budlark (easter)"}},
        CommandLineCase{"GameWithoutDisplay", "game", {"--data", "{data}"}, kNoDisplay, 1, false,
                        {"no display", "DISPLAY"}}),
    [](const testing::TestParamInfo<CommandLineCase>& param) { return std::string(param.param.name); });

}  // namespace
