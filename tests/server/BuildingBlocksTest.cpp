// The server's building blocks on their own: settings, password hashes, save checks.
#include <gtest/gtest.h>

#include "server/PasswordHash.h"
#include "server/SaveCheck.h"
#include "server/ServerSettings.h"

namespace {

using namespace gameserver;

// The port has to be written out and lie between 1 and 65535. A URL without one gives -1 even
// though http has a usual port, and so does an address without a scheme.
TEST(ServerSettingsTest, PortComesFromTheGameServerUrl) {
    EXPECT_EQ(portOfUrl("http://127.0.0.1:18650/"), 18650);
    EXPECT_EQ(portOfUrl("https://example.com:443/base/"), 443);
    EXPECT_EQ(portOfUrl("http://127.0.0.1/"), -1);
    EXPECT_EQ(portOfUrl("http://127.0.0.1:0/"), -1);
    EXPECT_EQ(portOfUrl("http://127.0.0.1:99999/"), -1);
    EXPECT_EQ(portOfUrl("127.0.0.1:80"), -1);
    const auto settings = readServerSettings(R"({"gameServerUrl":"http://127.0.0.1:1234/","secret":"abc"})");
    EXPECT_EQ(settings.port, 1234);
    EXPECT_EQ(settings.secret, "abc");
    // The three refusals are a URL without a port, a settings text without a secret, and text that
    // is not JSON. All arrive as the same exception type, so a caller needs one handler.
    EXPECT_THROW(readServerSettings(R"({"gameServerUrl":"http://h/","secret":"abc"})"), std::runtime_error);
    EXPECT_THROW(readServerSettings(R"({"gameServerUrl":"http://h:1/"})"), std::runtime_error);
    EXPECT_THROW(readServerSettings("not json"), std::runtime_error);
    const auto defaults = defaultServerSettings();
    EXPECT_GT(defaults.port, 0);
    EXPECT_FALSE(defaults.secret.empty());
}

TEST(PasswordHashTest, VerifiesOnlyTheRightPasswordAndWellFormedHashes) {
    const auto hash = hashPassword("hunter2", 1000);
    EXPECT_TRUE(verifyPassword("hunter2", hash));
    EXPECT_FALSE(verifyPassword("hunter3", hash));
    EXPECT_FALSE(verifyPassword("", hash));
    // Hashing the same password twice gives different text, so a stored hash can only be checked
    // through verifyPassword and never by hashing again and comparing.
    EXPECT_NE(hashPassword("hunter2", 1000), hash);
    // Malformed input has to give false and not throw. The two entries with 64 zeros have a digest
    // of the right length for SHA-256, so what rules them out is the count: zero in one, too large
    // for 32 bits in the other.
    for (const std::string& bad : std::vector<std::string>{"", "hunter2", "pbkdf2-sha256$1000$zz$00", "md5$1$00$00",
                                  "pbkdf2-sha256$0$00$" + std::string(64, '0'),
                                  "pbkdf2-sha256$99999999999$00$" + std::string(64, '0'),
                                  hash.substr(0, hash.size() - 2)})
        EXPECT_FALSE(verifyPassword("hunter2", bad)) << bad;
}

TEST(SaveCheckTest, AcceptsObjectsAndReadsOnlyThePlayersForceFlag) {
    struct Case {
        std::string text;
        bool fObject;
        bool fForce;
    };
    // The flag counts only as a literal true directly inside Player, so 1 or a deeper copy is
    // ignored. Text that fails later, as with "trailing", must not leave the flag set. The outer
    // object uses one level of depth: with kMaxSaveDepth - 1 arrays inside it is just accepted,
    // and one more array is refused.
    const std::vector<Case> cases{
        {"{}", true, false},
        {R"({"Player":{"fForceServerLoad":true}})", true, true},
        {R"({"Player":{"fForceServerLoad":false}})", true, false},
        {R"({"Player":{"x":{"fForceServerLoad":true}}})", true, false},
        {R"({"Player":{"list":[true],"fForceServerLoad":1}})", true, false},
        {R"({"Other":{"fForceServerLoad":true}})", true, false},
        {R"({"fForceServerLoad":true})", true, false},
        {R"({"Player":{"fForceServerLoad":true}} trailing)", false, false},
        {"[]", false, false},
        {"true", false, false},
        {"", false, false},
        {std::string(kMaxSaveDepth, '[') + std::string(kMaxSaveDepth, ']'), false, false},
        {"{\"a\":" + std::string(kMaxSaveDepth - 1, '[') + std::string(kMaxSaveDepth - 1, ']') + "}", true, false},
        {"{\"a\":" + std::string(kMaxSaveDepth, '[') + std::string(kMaxSaveDepth, ']') + "}", false, false},
    };
    for (const auto& c : cases) {
        const auto check = checkSave(c.text);
        EXPECT_EQ(check.fObject, c.fObject) << c.text.substr(0, 60);
        EXPECT_EQ(check.fForceServerLoad, c.fForce) << c.text.substr(0, 60);
    }
}

}  // namespace
