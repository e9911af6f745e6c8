/*
 * Checks how settings are read: the defaults, a file laid over them key by key, the choice of
 * platform, and the failures, where fromFile() returns nothing and puts the reason in the caller's
 * error text. The cases write their text into a temporary directory, which must live until the
 * file has been read.
 */
#include "app/AppConfig.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/TempDir.h"

namespace {

std::string writeTemp(const testsupport::TempDir& dir, const std::string& text) {
    const std::string path = (dir.path() / "settings.json").string();
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read. Opening it also empties the file, so the cases in a loop can share
    // one name.
    std::ofstream(path) << text;
    return path;
}

}  // namespace

TEST(AppConfig, DefaultsPointAtTheLocalServer) {
    auto config = AppConfig::defaults();
    // With a start position of 0, rfind() can match only at the beginning, which makes this a
    // prefix test.
    EXPECT_EQ(config.gameServerUrl.rfind("http://127.0.0.1:", 0), 0u);
    EXPECT_EQ(config.gameServerUrl.back(), '/');
    EXPECT_EQ(config.secret.size(), 32u);
    EXPECT_FALSE(config.supportAddress.empty());
}

TEST(AppConfig, FileOverridesOnlyTheKeysItHas) {
    const testsupport::TempDir dir;
    std::string error;
    auto config = AppConfig::fromFile(writeTemp(dir, R"({"secret":"abc"})"), error);
    ASSERT_TRUE(config) << error;
    EXPECT_EQ(config->secret, "abc");
    EXPECT_EQ(config->stS3Url, AppConfig::defaults().stS3Url);
}

TEST(AppConfig, TheGamePlaysByTheDesktopsRulesUnlessThePlatformIsMobileOrWeb) {
    EXPECT_FALSE(AppConfig::defaults().fMobile) << "the Linux build is a desktop game";
    EXPECT_FALSE(AppConfig::defaults().fWeb);
    const testsupport::TempDir dir;
    // A missing platform keeps the desktop's rules, and web does not count as mobile. An unknown
    // name, another letter case or a value that is not a string refuses the whole file, so the
    // flags of those rows are not compared.
    const struct Case {
        const char* text;
        bool fRead;
        bool fMobile;
        bool fWeb = false;
    } cases[] = {
        {R"({"platform":"mobile"})", true, true},
        {R"({"platform":"desktop"})", true, false},
        {R"({"platform":"web"})", true, false, true},
        {R"({"secret":"abc"})", true, false},
        {R"({"platform":"tablet"})", false, false},
        {R"({"platform":"Web"})", false, false},
        {R"({"platform":true})", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        auto config = AppConfig::fromFile(writeTemp(dir, c.text), error);
        ASSERT_EQ(config.has_value(), c.fRead) << error;
        if (config) {
            EXPECT_EQ(config->fMobile, c.fMobile);
            EXPECT_EQ(config->fWeb, c.fWeb);
        } else {
            EXPECT_NE(error.find("not valid"), std::string::npos) << error;
        }
    }
}

TEST(AppConfig, BrokenFilesAreReportedNotThrown) {
    const testsupport::TempDir dir;
    // Three different failures: text that is not JSON, JSON whose root is not an object, and a
    // known key with a value of the wrong type.
    for (const char* text : {"{not json", "[1,2]", R"({"secret":5})"}) {
        std::string error;
        EXPECT_FALSE(AppConfig::fromFile(writeTemp(dir, text), error)) << text;
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    EXPECT_FALSE(AppConfig::fromFile("/nonexistent/settings.json", error));
}

// The reason is shown and logged; a settings file broken inside the secret must not show it.
TEST(AppConfig, BrokenFileReasonNeverQuotesTheSecret) {
    const testsupport::TempDir dir;
    // Both texts fail inside the secret's string: the first ends before its closing quote, the
    // second holds a raw control character, which JSON forbids there. A parser's own message may
    // quote what it had just read.
    for (const char* text : {R"({"secret":"Hunter2Secret)", "{\"secret\":\"Hunter2Secret\x01\"}"}) {
        std::string error;
        EXPECT_FALSE(AppConfig::fromFile(writeTemp(dir, text), error)) << text;
        EXPECT_NE(error.find("not valid"), std::string::npos) << error;
        EXPECT_EQ(error.find("Hunter2"), std::string::npos) << error;
    }
}
