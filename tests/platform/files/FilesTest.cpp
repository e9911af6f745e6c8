/*
 * Checks file access in real temporary folders: joins that must stay inside a base, writes that
 * replace a file whole or not at all, reads, free space, and the choice of the app, data and
 * download folders. The fixture gives each test a `base` folder with an `outside` one next to it.
 * The last test sets the environment in several ways, lets SDL and Files answer in separate roots,
 * and compares the folders they name and create.
 */
#include "platform/files/Files.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>

#include "support/TempDir.h"

namespace fs = std::filesystem;
using plat::Files;

namespace {

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(root / "base" / "inner");
        fs::create_directories(root / "outside");
    }

    // The stream is a temporary, so it is flushed and closed at the end of the statement and the
    // file is complete for the next line.
    static void put(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

    // The order of a directory listing is unspecified, hence the sort. Subfolders are named but
    // not entered.
    std::vector<std::string> namesIn(const fs::path& dir) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Must stay before `root`, which is initialised from it.
    testsupport::TempDir tempDir;
    const fs::path root = tempDir.path();
};

TEST_F(FilesTest, SafeJoinRefusesPathsThatLeaveTheBase) {
    fs::create_directory_symlink(root / "outside", root / "base" / "out");
    fs::create_directory_symlink(root / "base" / "inner", root / "base" / "alias");
    const fs::path base = root / "base";

    struct Case {
        // A std::string rather than a C string, because the last case has a zero byte inside and
        // would otherwise be tested as plain "a".
        std::string relative;
        bool accepted;
    };
    // The accepted files do not exist, so a join must not depend on that. "inner/.." leads back to
    // the base itself and is refused like the empty path: neither names anything below the base.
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
            // Dots are folded but links are kept as written: "inner/./file.txt" becomes
            // inner/file.txt, while "alias/file.txt" still goes through alias.
            EXPECT_EQ(*joined, (base / c.relative).lexically_normal());
        }
    }
}

TEST_F(FilesTest, AtomicWriteCreatesFoldersAndReplacesWholeFile) {
    const fs::path target = root / "base" / "new" / "deeper" / "save.json";
    ASSERT_TRUE(Files::writeAtomic(target, std::string(10000, 'a')));
    // The second text is much shorter: writing over the old file without cutting it would leave
    // 9995 letters behind "short".
    ASSERT_TRUE(Files::writeAtomic(target, std::string_view("short")));
    const auto text = Files::readText(target);
    ASSERT_TRUE(text) << text.error();
    EXPECT_EQ(*text, "short");
    // A working file left next to the target would show up in this listing.
    EXPECT_EQ(namesIn(target.parent_path()), std::vector<std::string>{"save.json"});
}

TEST_F(FilesTest, FailedAtomicWriteLeavesNoPartialFile) {
    // A folder in the way of the rename makes the write fail after the data was written.
    const fs::path blocked = root / "base" / "blocked";
    // A file cannot be renamed over a folder, and the child shows afterwards that the folder was
    // not emptied to make room.
    fs::create_directories(blocked / "child");
    const auto status = Files::writeAtomic(blocked, std::string(4096, 'x'));
    EXPECT_FALSE(status);
    EXPECT_FALSE(status.error().empty());
    EXPECT_TRUE(fs::is_directory(blocked / "child"));
    EXPECT_EQ(namesIn(root / "base"), (std::vector<std::string>{"blocked", "inner"}));

    // A file where a folder should be.
    put(root / "base" / "plain", "keep");
    EXPECT_FALSE(Files::writeAtomic(root / "base" / "plain" / "x.txt", std::string_view("data")));
    EXPECT_EQ(*Files::readText(root / "base" / "plain"), "keep");
}

TEST_F(FilesTest, ReadsTextAndBytesAndReportsMissingFiles) {
    // The length is given because the text has a zero byte in it: four letters, a newline, the
    // zero and 0xff make 7.
    const std::string content("line\n\0\xff", 7);
    put(root / "base" / "f.bin", content);
    EXPECT_TRUE(Files::exists(root / "base" / "f.bin"));
    EXPECT_EQ(*Files::readText(root / "base" / "f.bin"), content);
    const auto bytes = Files::readBytes(root / "base" / "f.bin");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 7u);
    // The last byte compares equal to 0xff only if bytes are unsigned; as a signed char it would
    // be -1.
    EXPECT_EQ(bytes->back(), 0xff);

    EXPECT_FALSE(Files::exists(root / "base" / "none"));
    const auto missing = Files::readText(root / "base" / "none");
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error().find("none"), std::string::npos);
    EXPECT_FALSE(Files::readBytes(root / "base" / "inner"));  // a folder is not a file
}

TEST_F(FilesTest, FreeBytesOfAFolderNotCreatedYet) {
    // Neither "not" nor "yet" exists, so the answer has to come from a folder above them that
    // does.
    const auto free = Files::freeBytes(root / "base" / "not" / "yet");
    ASSERT_TRUE(free.has_value());
    EXPECT_GT(*free, 0u);
}

TEST_F(FilesTest, FoldersDefaultBesideTheExecutableAndCanBeSet) {
    // SDL puts the per-user folder under XDG_DATA_HOME; keep it out of the real home folder.
    ::setenv("XDG_DATA_HOME", (root / "xdg").c_str(), 1);
    // The data folder is settled in this constructor: the variable is unset right after it, and
    // dataDir() must still point below it.
    Files files("TestOrg", "FilesTest");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(files.appDir().filename(), "app");
    EXPECT_TRUE(fs::is_directory(root / "xdg" / "TestOrg" / "FilesTest"));
    // Both sides are made canonical so that a trailing separator or a link in the temporary path
    // makes no difference.
    EXPECT_EQ(fs::weakly_canonical(files.dataDir()), fs::weakly_canonical(root / "xdg" / "TestOrg" / "FilesTest"));
    files.setDataDir(root / "data");
    // The download folder is not set separately; it follows the data folder.
    EXPECT_EQ(files.downloadDir(), root / "data" / "downloads");
    files.setAppDir(root / "app");
    EXPECT_EQ(files.appDir(), root / "app");
}

// Saves made while the folders came from SDL must still be found: the same folder names, made
// with the same rights, for every way the environment can name the per-user folder.
TEST(FilesFolders, AreTheFoldersSdlNamed) {
    struct Case {
        const char* name;
        // nullopt leaves the variable unset, which is not the same as setting it to an empty
        // string.
        std::optional<std::string> xdg;   // relative to the case's root
        std::optional<std::string> home;  // likewise
        std::string org;
    };
    const Case cases[] = {
        {"data home", "xdg", "home", "TestOrg"},
        {"data home ending in a separator", "xdg/", "home", "TestOrg"},
        {"data home several folders deep", "a/b/xdg", std::nullopt, "TestOrg"},
        {"home only", std::nullopt, "home", "TestOrg"},
        {"home ending in a separator", std::nullopt, "home/", "TestOrg"},
        {"no organisation", "xdg", "home", ""},
        {"neither", std::nullopt, std::nullopt, "TestOrg"},
    };
    const auto restore = [](const char* variable, const char* value) {
        if (value) ::setenv(variable, value, 1);
        else ::unsetenv(variable);
    };
    const char* xdgBefore = std::getenv("XDG_DATA_HOME");
    const char* homeBefore = std::getenv("HOME");
    // The values are copied because the pointers from getenv may not survive a later setenv. The
    // pointers themselves are used afterwards only to tell an unset variable from an empty one.
    const std::string xdgSaved = xdgBefore ? xdgBefore : "", homeSaved = homeBefore ? homeBefore : "";

    // Each side answers in a root of its own; what it answered and made is compared relative to it.
    struct Answer {
        std::string folder;
        std::map<std::string, unsigned> made;  // relative folder -> permission bits
    };
    // Sets the environment for one case, asks SDL or Files depending on the flag, and records the
    // answer. The environment belongs to the whole process, so the two sides have to run one after
    // the other.
    const auto answer = [](const Case& c, const fs::path& root, bool fSdl) {
        if (c.xdg) ::setenv("XDG_DATA_HOME", (root.string() + "/" + *c.xdg).c_str(), 1);
        else ::unsetenv("XDG_DATA_HOME");
        if (c.home) ::setenv("HOME", (root.string() + "/" + *c.home).c_str(), 1);
        else ::unsetenv("HOME");
        Answer result;
        if (fSdl) {
            // SDL creates the folder as well as naming it, and its string must be freed with
            // SDL_free. It ends in a separator, so the comparison of the answers expects Files to
            // give one too.
            if (char* pref = SDL_GetPrefPath(c.org.c_str(), "FilesTest")) {
                result.folder = pref;
                SDL_free(pref);
            }
        } else {
            result.folder = Files(c.org, "FilesTest").dataDir().string();
        }
        // A test for "starts with": searching back from position 0 can match only there. A folder
        // outside the root keeps its full path.
        if (result.folder.rfind(root.string(), 0) == 0) result.folder.erase(0, root.string().size());
        // Walks all levels, so folders made on the way, such as a and a/b for "a/b/xdg", are
        // compared too.
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            struct stat info{};
            ::stat(entry.path().c_str(), &info);
            // The mask drops the file type and keeps the permission bits.
            result.made[fs::relative(entry.path(), root).string()] = info.st_mode & 07777;
        }
        return result;
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two roots, as the second side would otherwise find the folders the first one made.
        testsupport::TempDir sdlRoot, ownRoot;
        const Answer sdl = answer(c, sdlRoot.path(), true);
        const Answer own = answer(c, ownRoot.path(), false);
        EXPECT_EQ(own.folder, sdl.folder);
        EXPECT_EQ(own.made, sdl.made);
    }
    // The loop above uses only EXPECT checks, so a failed one does not skip this and leave later
    // tests with a changed environment.
    restore("XDG_DATA_HOME", xdgBefore ? xdgSaved.c_str() : nullptr);
    restore("HOME", homeBefore ? homeSaved.c_str() : nullptr);

    char* base = SDL_GetBasePath();
    ASSERT_NE(base, nullptr);
    // SDL gives the executable's folder, so for /x/bin/ the app folder is /x/app.
    EXPECT_EQ(Files::defaultAppDir(), (fs::path(base) / ".." / "app").lexically_normal());
    SDL_free(base);
}

}  // namespace
