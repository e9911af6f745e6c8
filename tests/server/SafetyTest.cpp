// What the server refuses and what it never keeps or prints: secrets, passwords, saves.
#include <fstream>
#include <algorithm>
#include <sys/socket.h>
#include <netinet/in.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "ServerHarness.h"

namespace servertest {
namespace {

using json = nlohmann::json;
namespace fs = std::filesystem;

class Safety : public ServerTest {
protected:
    std::string fileBytes(const fs::path& file) {
        std::ifstream in(file, std::ios::binary | std::ios::ate);
        std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
        in.seekg(0);
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return bytes;
    }
};

TEST_F(Safety, EveryScriptWithASecretRefusesAWrongOrMissingOne) {
    const auto playerid = registerPlayer("s@example.com");
    struct Case {
        const char* script;
        const char* method;
        Fields fields;
    };
    const std::vector<Case> cases{
        {"loginWithKey", "POST", {{"kgame", "1"}, {"platformid", "p"}}},
        {"login", "POST", {{"kgame", "1"}, {"email", "s@example.com"}, {"password", "pw"}}},
        {"needPassword", "POST", {{"kgame", "1"}, {"email", "s@example.com"}}},
        {"registerEmail", "POST", {{"kgame", "1"}, {"email", "t@example.com"}, {"password", "pw"}, {"save", "{}"}}},
        {"get_save", "POST", {{"kgame", "1"}, {"playerid", playerid}}},
        {"set_save4", "POST", {{"kgame", "1"}, {"playerid", playerid}, {"save", "{}"}, {"dtickPlayed", "1"}}},
        {"get_scores", "POST", {{"leaderboard", "b"}, {"offset", "0"}, {"count", "50"}}},
        {"add_score", "POST", {{"player_id", playerid}, {"name", "n"}, {"score", "1"}, {"leaderboard", "b"}}},
        {"get_rank", "POST", {{"player_id", playerid}, {"leaderboard", "b"}}},
    };
    for (const auto& c : cases) {
        for (const char* secret : {"", "wrong", "TestSecret0123456789abcdefghijK", "TestSecret0123456789abcdefghijKLx"}) {
            Fields fields = c.fields;
            if (*secret) fields.emplace_back("secret", secret);
            const auto reply = std::string(c.method) == "GET" ? get(std::string(c.script) + ".php?" + encodeForm(fields))
                                                              : post(std::string(c.script) + ".php", fields);
            EXPECT_EQ(reply.status, 403) << c.script << " secret '" << secret << "'";
            EXPECT_EQ(reply.body, "error") << c.script;
        }
    }
    // Nothing changed behind the refusals.
    EXPECT_EQ(json::parse(get("_test/rows?table=accounts").body).size(), 1u);
    EXPECT_EQ(get("_test/rows?table=scores").body, "[]");
    EXPECT_EQ(json::parse(envelope("get_save", "POST", {{"playerid", playerid}}).body)["Player"]["dtickPlayed"], 1000);
}

TEST_F(Safety, ScriptsAnswerOnlyTheirOwnMethod) {
    EXPECT_EQ(post("get_time.php", {}).status, 405);
    EXPECT_EQ(envelope("login", "GET", {{"email", "a@b"}, {"password", "p"}}).status, 405);
    // The secret, the player id and the e-mail never travel in a query string, where logs and
    // proxies keep them.
    EXPECT_EQ(leaderboard("get_scores", "GET", {{"player_id", "p"}, {"leaderboard", "b"}}).status, 405);
    EXPECT_EQ(leaderboard("get_rank", "GET", {{"player_id", "p"}, {"leaderboard", "b"}}).status, 405);
    EXPECT_EQ(envelope("get_save", "GET", {{"playerid", "p"}}).status, 405);
    EXPECT_EQ(envelope("needPassword", "GET", {{"email", "a@b"}}).status, 405);
    EXPECT_EQ(get("nothing.php").status, 404);
}

TEST_F(Safety, QuotesInAnEmailAreStoredAndFoundLiterally) {
    const std::string email = R"(o'brien"; drop table accounts; --@ex'ample.com)";
    const auto playerid = registerPlayer(email, "pw");
    const auto other = registerPlayer("' or '1'='1", "pw");
    EXPECT_NE(playerid, other);
    const auto login = json::parse(envelope("login", "POST", {{"email", email}, {"password", "pw"}}).body);
    EXPECT_EQ(login["playerid"], playerid);
    EXPECT_EQ(login["email"], R"(o'brien";droptableaccounts;--@ex'ample.com)");
    EXPECT_EQ(envelope("login", "POST", {{"email", "' or '1'='1"}, {"password", "pw"}}).body.find(playerid),
              std::string::npos);
    EXPECT_EQ(json::parse(get("_test/rows?table=accounts").body).size(), 2u);
}

TEST_F(Safety, PasswordsAreStoredOnlyAsSaltedHashes) {
    const std::string password = "CorrectHorseBatteryStaple-7391";
    registerPlayer("one@example.com", password);
    registerPlayer("two@example.com", password);
    const auto rows = json::parse(get("_test/rows?table=accounts").body);
    ASSERT_EQ(rows.size(), 2u);
    const std::string hash1 = rows[0]["password_hash"];
    const std::string hash2 = rows[1]["password_hash"];
    EXPECT_EQ(hash1.rfind("pbkdf2-sha256$", 0), 0u);
    EXPECT_NE(hash1, hash2);  // salted: equal passwords, different hashes
    server->stop();
    std::string bytes;
    for (const auto& entry : fs::directory_iterator(dir.path()))
        if (entry.is_regular_file()) bytes += fileBytes(entry.path());
    EXPECT_NE(bytes.find("one@example.com"), std::string::npos);  // the file is the one written
    EXPECT_EQ(bytes.find(password), std::string::npos);
}

TEST_F(Safety, TheLogHoldsMethodPathAndStatusOnly) {
    const std::string password = "LogMeNot-55";
    const auto playerid = registerPlayer("log@example.com", password, R"({"Player":{"secretThing":"SAVEBODY"}})");
    envelope("login", "POST", {{"email", "log@example.com"}, {"password", password}});
    envelope("get_save", "POST", {{"playerid", playerid}});
    server->stop();
    ASSERT_FALSE(logLines.empty());
    for (const auto& line : logLines) {
        EXPECT_EQ(line.find(kSecret), std::string::npos) << line;
        EXPECT_EQ(line.find(password), std::string::npos) << line;
        EXPECT_EQ(line.find("SAVEBODY"), std::string::npos) << line;
        EXPECT_EQ(line.find("log@example.com"), std::string::npos) << line;
        EXPECT_EQ(line.find('?'), std::string::npos) << line;
    }
    EXPECT_NE(std::find(logLines.begin(), logLines.end(), "POST /get_save.php 200"), logLines.end());
}

TEST_F(Safety, OversizedBodiesAreRefusedBeforeTheyAreRead) {
    const std::string huge(13 * 1024 * 1024, 'a');
    const auto reply = httpPost(base() + "set_save4.php", "save=" + huge);
    EXPECT_EQ(reply.status, 413);
    EXPECT_EQ(get("get_time.php").status, 200);
}

TEST_F(Safety, MultipartFormsAreReadAndBrokenOnesRefusedCleanly) {
    const auto playerid = registerPlayer("multi@example.com");
    auto part = [](const std::string& name, const std::string& value) {
        return "--XyZ\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value + "\r\n";
    };
    const std::string save = R"({"Player":{"dtickPlayed":1007}})";
    const std::string fields = part("kgame", "1") + part("secret", kSecret) + part("playerid", playerid) +
                               part("dtickPlayed", "1007") + part("save", save);
    const auto url = base() + "set_save4.php";
    const auto stored = httpPost(url, fields + "--XyZ--\r\n", 10000, "multipart/form-data; boundary=XyZ");
    EXPECT_EQ(stored.status, 200);
    EXPECT_EQ(stored.body, "ok");
    EXPECT_EQ(envelope("get_save", "POST", {{"playerid", playerid}}).body, save);

    struct Case {
        const char* name;
        const char* type;
        std::string body;
    };
    const std::string other = R"({"Player":{"dtickPlayed":1008}})";
    const std::string changed = part("kgame", "1") + part("secret", kSecret) + part("playerid", playerid) +
                                part("dtickPlayed", "1008") + part("save", other);
    const std::vector<Case> cases{
        {"no boundary named", "multipart/form-data", changed + "--XyZ--\r\n"},
        {"another boundary named", "multipart/form-data; boundary=Other", changed + "--XyZ--\r\n"},
        {"no body", "multipart/form-data; boundary=XyZ", ""},
        {"a part without headers", "multipart/form-data; boundary=XyZ", "--XyZ\r\nsave=x\r\n--XyZ--\r\n"},
    };
    for (const auto& c : cases) {
        const auto reply = httpPost(url, c.body, 10000, c.type);
        // Refused as set_save4 refuses (a status or its "error" text), never as a server fault.
        EXPECT_NE(reply.status, 0) << c.name;
        EXPECT_LT(reply.status, 500) << c.name;
        EXPECT_EQ(reply.body, "error") << c.name;
    }
    EXPECT_EQ(envelope("get_save", "POST", {{"playerid", playerid}}).body, save);
}

TEST(ServerStart, APortInUseGivesAClearError) {
    const int holder = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(holder, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    ASSERT_EQ(::bind(holder, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(holder, 1), 0);
    socklen_t length = sizeof address;
    ::getsockname(holder, reinterpret_cast<sockaddr*>(&address), &length);
    const int port = ntohs(address.sin_port);

    TempDir dir;
    gameserver::GameServerOptions options;
    options.port = port;
    options.assetsDir = dir.path();
    options.dbFile = dir.path() / "db";
    options.secret = kSecret;
    gameserver::GameServer server(options);
    const auto error = server.start();
    EXPECT_EQ(error, "port " + std::to_string(port) + " on 127.0.0.1 is already in use");
    ::close(holder);
}

TEST(ServerStart, MissingFoldersAndUnopenableDatabasesAreReported) {
    TempDir dir;
    gameserver::GameServerOptions options;
    options.secret = kSecret;
    options.assetsDir = dir.path() / "absent";
    options.dbFile = dir.path() / "db";
    EXPECT_NE(gameserver::GameServer(options).start().find("asset folder"), std::string::npos);
    options.assetsDir = dir.path();
    options.dbFile = dir.path() / "no" / "such" / "folder" / "db";
    EXPECT_NE(gameserver::GameServer(options).start().find("cannot open database"), std::string::npos);
    options.dbFile = dir.path() / "db";
    options.secret.clear();
    EXPECT_NE(gameserver::GameServer(options).start(), "");
}

}  // namespace
}  // namespace servertest
