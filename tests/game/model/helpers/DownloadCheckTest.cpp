/*
 * Writes short byte strings to one file in a temporary directory and checks DownloadCheck::fFits
 * against each expected verdict. The name passed as the second argument decides which content is
 * acceptable, while the bytes come from the file on disk. A sign-in page under a media or data
 * name must be refused, and so must a file that does not exist.
 */
#include "helpers/DownloadCheck.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/TempDir.h"

namespace {

const std::string kPage = "<!DOCTYPE html><html><head><title>Sign in</title></head><body>Please sign in<br></body></html>";

struct Case {
    const char* name;
    // Signatures with zero bytes inside are built with an explicit length, since a plain literal
    // would end at its first zero.
    std::string bytes;
    bool fFits;
};

TEST(DownloadCheck, AFileFitsWhatItsNameSaysOrIsRefused) {
    const Case cases[] = {
        {"a.png", std::string("\x89PNG\r\n\x1a\n", 8) + "IHDR", true},
        {"B.PNG", std::string("\x89PNG\r\n\x1a\n", 8), true},
        {"a.png", kPage, false},
        {"a.png", std::string("\x89PNG", 4), false},
        {"a.png", "", false},
        {"photo.jpg", "\xFF\xD8\xFF\xE0", true},
        {"photo.jpg", kPage, false},
        {"layout/0.xml", "<?xml version=\"1.0\"?><data><a x=\"1\"/></data>", true},
        {"layout/0.xml", kPage, false},
        {"layout/0.xml", "<data>unclosed", false},
        {"layout/0.xml", "just text", false},
        {"table.json", R"({"a":[1,2]})", true},
        {"table.json", kPage, false},
        {"sfxlib/water.mp3", std::string("RIFF\0\0\0\0WAVEfmt ", 16), true},
        {"sfxlib/water.mp3", "ID3\x04", true},
        {"music/theme.ogg", "OggS\0", true},
        {"sfxlib/water.mp3", kPage, false},
        {"fonts/a.ttf", std::string("\0\1\0\0", 4), true},
        {"fonts/a.ttf", kPage, false},
        {"notes.txt", kPage, true},
        {"folder.png/file", kPage, true},
    };
    testsupport::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " holding " + c.bytes.substr(0, 12));
        const auto file = dir.path() / "downloaded.part";
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before fFits opens the file.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
        EXPECT_EQ(DownloadCheck::fFits(file, c.name), c.fFits);
    }
    EXPECT_FALSE(DownloadCheck::fFits(dir.path() / "missing", "a.png"));
}

}  // namespace
