#include "platform/files/Files.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;
using plat::Files;

namespace {

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(root / "base" / "inner");
        fs::create_directories(root / "outside");
    }

    static void put(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

    std::vector<std::string> namesIn(const fs::path& dir) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    testsupport::TempDir tempDir;
    const fs::path root = tempDir.path();
};

TEST_F(FilesTest, SafeJoinRefusesPathsThatLeaveTheBase) {
    fs::create_directory_symlink(root / "outside", root / "base" / "out");
    fs::create_directory_symlink(root / "base" / "inner", root / "base" / "alias");
    const fs::path base = root / "base";

    struct Case {
        std::string relative;
        bool accepted;
    };
    const Case cases[] = {
        {"xml/lang/en/en.xml", true},
        {"assets2/block/0.png", true},
        {"alias/file.txt", true},  // a symlink that stays inside is fine
        {"inner/./file.txt", true},
        {"", false},
        {"../outside/x", false},
        {"inner/../../outside/x", false},
        {"inner/..", false},
        {"/etc/passwd", false},
        {"out/x", false},          // a symlink that leads out
        {"out", false},
        {std::string("a\0b", 3), false},
    };
    for (const auto& c : cases) {
        const auto joined = Files::safeJoin(base, c.relative);
        EXPECT_EQ(joined.has_value(), c.accepted) << '"' << c.relative << '"';
        if (joined) {
            EXPECT_EQ(*joined, (base / c.relative).lexically_normal());
        }
    }
}

TEST_F(FilesTest, AtomicWriteCreatesFoldersAndReplacesWholeFile) {
    const fs::path target = root / "base" / "new" / "deeper" / "save.json";
    ASSERT_TRUE(Files::writeAtomic(target, std::string(10000, 'a')));
    ASSERT_TRUE(Files::writeAtomic(target, std::string_view("short")));
    const auto text = Files::readText(target);
    ASSERT_TRUE(text) << text.error;
    EXPECT_EQ(*text.value, "short");
    EXPECT_EQ(namesIn(target.parent_path()), std::vector<std::string>{"save.json"});
}

TEST_F(FilesTest, FailedAtomicWriteLeavesNoPartialFile) {
    // A folder in the way of the rename makes the write fail after the data was written.
    const fs::path blocked = root / "base" / "blocked";
    fs::create_directories(blocked / "child");
    const auto status = Files::writeAtomic(blocked, std::string(4096, 'x'));
    EXPECT_FALSE(status);
    EXPECT_FALSE(status.error.empty());
    EXPECT_TRUE(fs::is_directory(blocked / "child"));
    EXPECT_EQ(namesIn(root / "base"), (std::vector<std::string>{"blocked", "inner"}));

    // A file where a folder should be.
    put(root / "base" / "plain", "keep");
    EXPECT_FALSE(Files::writeAtomic(root / "base" / "plain" / "x.txt", std::string_view("data")));
    EXPECT_EQ(*Files::readText(root / "base" / "plain").value, "keep");
}

TEST_F(FilesTest, ReadsTextAndBytesAndReportsMissingFiles) {
    const std::string content("line\n\0\xff", 7);
    put(root / "base" / "f.bin", content);
    EXPECT_TRUE(Files::exists(root / "base" / "f.bin"));
    EXPECT_EQ(*Files::readText(root / "base" / "f.bin").value, content);
    const auto bytes = Files::readBytes(root / "base" / "f.bin");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes.value->size(), 7u);
    EXPECT_EQ(bytes.value->back(), 0xff);

    EXPECT_FALSE(Files::exists(root / "base" / "none"));
    const auto missing = Files::readText(root / "base" / "none");
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error.find("none"), std::string::npos);
    EXPECT_FALSE(Files::readBytes(root / "base" / "inner"));  // a folder is not a file
}

TEST_F(FilesTest, FreeBytesOfAFolderNotCreatedYet) {
    const auto free = Files::freeBytes(root / "base" / "not" / "yet");
    ASSERT_TRUE(free.has_value());
    EXPECT_GT(*free, 0u);
}

TEST_F(FilesTest, FoldersDefaultBesideTheExecutableAndCanBeSet) {
    // SDL puts the per-user folder under XDG_DATA_HOME; keep it out of the real home folder.
    ::setenv("XDG_DATA_HOME", (root / "xdg").c_str(), 1);
    Files files("TestOrg", "FilesTest");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(files.appDir().filename(), "app");
    EXPECT_TRUE(fs::is_directory(root / "xdg" / "TestOrg" / "FilesTest"));
    EXPECT_EQ(fs::weakly_canonical(files.dataDir()), fs::weakly_canonical(root / "xdg" / "TestOrg" / "FilesTest"));
    files.setDataDir(root / "data");
    EXPECT_EQ(files.downloadDir(), root / "data" / "downloads");
    files.setAppDir(root / "app");
    EXPECT_EQ(files.appDir(), root / "app");
}

}  // namespace
