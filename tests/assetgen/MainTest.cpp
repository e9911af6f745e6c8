/*
 * Runs the built asset-gen program through the shell and checks its exit codes: 0 for success or
 * help, 1 for a failed write, 2 for wrong usage.
 */
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

namespace assetgen::testing {
namespace {

// The arguments reach the shell unquoted, so a path containing a space would split in two. Output
// is discarded, and -1 means the shell did not exit normally.
int runGenerator(const std::string& arguments) {
    const std::string command = std::string(GAME_BIN_DIR) + "/asset-gen " + arguments + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(AssetGenCommand, ExitCodesTellUsageErrorsFromFailedWritesFromSuccess) {
    TempDir dir;
    const std::string app = (dir.path() / "app").string();
    const std::string served = (dir.path() / "served").string();
    EXPECT_EQ(runGenerator("--help"), 0);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "served")) << "help draws nothing";
    EXPECT_EQ(runGenerator(""), 2);
    EXPECT_EQ(runGenerator("--app " + app), 2);
    EXPECT_EQ(runGenerator("--app " + app + " --served " + served + " --extra"), 2);

    // A plain file stands where the served folder should be, so the arguments are valid and only
    // the writing can fail.
    writeFile(dir.path() / "blocked", "a file where a folder must go");
    EXPECT_EQ(runGenerator("--app " + app + " --served " + (dir.path() / "blocked").string()), 1);

    EXPECT_EQ(runGenerator("--app " + app + " --served " + served), 0);
    EXPECT_EQ(readFile(dir.path() / "served/xml/stop.txt"), "false");
}

} // namespace
} // namespace assetgen::testing
