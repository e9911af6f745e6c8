#pragma once
// A game server in test mode on a free loopback port, with its own asset folder and database,
// and a plain libcurl client that talks to it over real HTTP.
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "server/GameServer.h"
#include "support/TempDir.h"
#include "support/Waiting.h"

namespace servertest {

inline constexpr const char* kSecret = "TestSecret0123456789abcdefghijKL";

using Fields = std::vector<std::pair<std::string, std::string>>;

struct HttpReply {
    long status = 0;  // 0 when the transfer failed (refused, timed out)
    std::string body;
    std::string contentType;
};

// Form-encodes fields the way a browser or the game's client does.
std::string encodeForm(const Fields& fields);

// Requests wait as long as any test waits; the ones meant to time out give their own limit.
inline constexpr long kPatientMs = std::chrono::milliseconds(testsupport::kPatience).count();

HttpReply httpGet(const std::string& url, long timeoutMs = kPatientMs, bool fPathAsIs = false);
// An empty `contentType` leaves curl's form type.
HttpReply httpPost(const std::string& url, const std::string& body, long timeoutMs = kPatientMs,
                   const std::string& contentType = "");

using testsupport::TempDir;


class ServerTest : public ::testing::Test {
protected:
    TempDir dir;
    std::filesystem::path assets = dir.path() / "assets";
    std::filesystem::path db = dir.path() / "server.db";
    std::unique_ptr<gameserver::GameServer> server;
    std::mutex logMutex;
    std::vector<std::string> logLines;  // read after stopping the server

    void SetUp() override;
    void TearDown() override;

    gameserver::GameServerOptions options(bool fTestMode = true);
    std::string base() const;

    // A script with `kgame` and `secret` added, as the game's envelope sends it.
    HttpReply envelope(const std::string& script, const char* method, Fields fields, int kgame = 1);
    // A script with `secret` only, as the leaderboard requests send it.
    HttpReply leaderboard(const std::string& script, const char* method, Fields fields);
    HttpReply get(const std::string& pathAndQuery, long timeoutMs = kPatientMs);
    HttpReply post(const std::string& path, const Fields& fields, long timeoutMs = kPatientMs);

    // Registers an e-mail account and returns its player id.
    std::string registerPlayer(const std::string& email, const std::string& password = "pw",
                               const std::string& save = R"({"Player":{"dtickPlayed":1000}})");
};

}  // namespace servertest
