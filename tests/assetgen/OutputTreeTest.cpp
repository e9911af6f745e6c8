/*
 * Exercises OutputTree on a real temporary folder: what counts as a change, which paths are
 * refused, and what remains after a failed write. Results are checked through the return value,
 * the counters and the files on disk.
 */
#include "TestFiles.h"

#include "tools/asset-gen/AssetGenError.h"
#include "tools/asset-gen/OutputTree.h"

#include <gtest/gtest.h>

namespace assetgen::testing {
namespace {

namespace fs = std::filesystem;

class OutputTreeTest : public ::testing::Test {
protected:
    TempDir dir;
    // Must be declared after dir, since members are initialised in order and this one uses dir's
    // path.
    OutputTree tree{dir.path() / "out"};
};

TEST_F(OutputTreeTest, WritesIntoNewFoldersAndRewritesOnlyChangedBytes) {
    EXPECT_EQ(tree.write("a/b/c.txt", "one"), WriteOutcome::Written);
    EXPECT_EQ(tree.write("a/b/c.txt", "one"), WriteOutcome::Unchanged);
    // "onf" has the same length as "one", so comparing sizes alone would miss the change.
    EXPECT_EQ(tree.write("a/b/c.txt", "onf"), WriteOutcome::Written);
    EXPECT_EQ(tree.write("a/b/c.txt", ""), WriteOutcome::Written);
    EXPECT_EQ(readFile(dir.path() / "out/a/b/c.txt"), "");
    EXPECT_EQ(tree.cWritten(), 3);
    EXPECT_EQ(tree.cUnchanged(), 1);
    EXPECT_EQ(listFiles(dir.path()), std::set<std::string>{"out/a/b/c.txt"});
}

TEST_F(OutputTreeTest, PathsThatLeaveTheTreeAreRefused) {
    // In the last path "a/.." cancels out and the second ".." leaves the tree, so looking only at
    // the start of a path would not catch it.
    for (const char* path : {"", "/tmp/escaped.txt", "../escaped.txt", "a/../../escaped.txt"}) {
        EXPECT_THROW(tree.write(path, "x"), AssetGenError) << path;
    }
    EXPECT_FALSE(fs::exists(dir.path() / "escaped.txt"));
    EXPECT_FALSE(fs::exists("/tmp/escaped.txt"));
}

TEST_F(OutputTreeTest, AnUnwritableTargetIsAnErrorThatLeavesNothingBehind) {
    fs::create_directories(dir.path() / "out/taken/inside");
    writeFile(dir.path() / "out/file", "keep");

    EXPECT_THROW(tree.write("taken", "x"), AssetGenError);     // a folder stands there
    EXPECT_THROW(tree.write("file/child", "x"), AssetGenError);  // its parent is a file
    EXPECT_EQ(readFile(dir.path() / "out/file"), "keep");
    // Listing the whole folder would also reveal a leftover partial file. The empty folders made
    // above do not appear, as only files are listed.
    EXPECT_EQ(listFiles(dir.path()), std::set<std::string>{"out/file"});
    EXPECT_EQ(tree.cWritten(), 0);
}

} // namespace
} // namespace assetgen::testing
