// Accounts: e-mail registration and login, the password question and the platform-key login.
#include <nlohmann/json.hpp>

#include "ServerHarness.h"

namespace servertest {
namespace {

using json = nlohmann::json;

class Accounts : public ServerTest {};

TEST_F(Accounts, RegisterThenLoginGivesTheAccount) {
    const auto playerid = registerPlayer("Ann@Example.com", "s3cret");
    ASSERT_EQ(playerid.size(), 32u);

    const auto reply = envelope("login", "POST", {{"email", "ann@example.com"}, {"password", "s3cret"}});
    ASSERT_EQ(reply.status, 200);
    const auto account = json::parse(reply.body);
    EXPECT_EQ(account["email"], "ann@example.com");
    EXPECT_TRUE(account["platformid"].is_null());
    EXPECT_EQ(account["playerid"], playerid);
}

TEST_F(Accounts, LoginAndRegistrationFailuresAnswerTheClientsTexts) {
    registerPlayer("bob@example.com", "right");
    struct Case {
        const char* script;
        Fields fields;
        const char* reply;
    };
    const std::vector<Case> cases{
        {"login", {{"email", "bob@example.com"}, {"password", "wrong"}}, "bad pass"},
        {"login", {{"email", "bob@example.com"}, {"password", ""}}, "bad pass"},
        {"login", {{"email", "nobody@example.com"}, {"password", "right"}}, "No usr"},
        {"login", {{"password", "right"}}, "No usr"},
        {"registerEmail", {{"email", "BOB@example.com "}, {"password", "x"}, {"save", "{}"}, {"dtickPlayed", "0"}},
         "User exists"},
    };
    for (const auto& c : cases) {
        const auto reply = envelope(c.script, "POST", c.fields);
        EXPECT_EQ(reply.status, 200) << c.script;
        EXPECT_EQ(reply.body, c.reply) << c.script;
    }
}

TEST_F(Accounts, NeedPasswordTellsAccountsWithoutOne) {
    registerPlayer("pw@example.com", "pw");
    registerPlayer("nopw@example.com", "");
    EXPECT_EQ(envelope("needPassword", "GET", {{"email", "missing@example.com"}}).body, "No email");
    EXPECT_EQ(envelope("needPassword", "GET", {{"email", "nopw@example.com"}}).body, "no pass");
    EXPECT_EQ(envelope("needPassword", "GET", {{"email", "pw@example.com"}}).body, "ok");
}

TEST_F(Accounts, FirstLoginSetsTheMissingPasswordAndLaterLoginsNeedIt) {
    const auto playerid = registerPlayer("late@example.com", "");
    const auto first = envelope("login", "POST", {{"email", "late@example.com"}, {"password", "chosen"}});
    EXPECT_EQ(json::parse(first.body)["playerid"], playerid);
    EXPECT_EQ(envelope("needPassword", "GET", {{"email", "late@example.com"}}).body, "ok");
    EXPECT_EQ(envelope("login", "POST", {{"email", "late@example.com"}, {"password", "other"}}).body, "bad pass");
}

TEST_F(Accounts, RegistrationRefusesWhatItCannotStoreWithAStatus) {
    // The client takes any 200 reply of this script as the new player id, so refusals are statuses.
    const auto notJson = envelope("registerEmail", "POST",
                                  {{"email", "x@example.com"}, {"password", "p"}, {"save", "{oops"}, {"dtickPlayed", "1"}});
    EXPECT_EQ(notJson.status, 400);
    EXPECT_EQ(notJson.body, "error: Not a json");
    const auto noEmail = envelope("registerEmail", "POST", {{"password", "p"}, {"save", "{}"}});
    EXPECT_EQ(noEmail.status, 400);
    EXPECT_EQ(envelope("needPassword", "GET", {{"email", "x@example.com"}}).body, "No email");
}

TEST_F(Accounts, RegistrationWithoutASaveLeavesTheServerCopyEmpty) {
    const auto playerid = registerPlayer("fresh@example.com", "pw", "");
    const auto save = envelope("get_save", "GET", {{"playerid", playerid}});
    EXPECT_EQ(save.status, 200);
    EXPECT_EQ(save.body, "");
}

TEST_F(Accounts, PlatformKeyLoginCreatesOnceThenFindsTheSamePlayer) {
    const auto first = envelope("loginWithKey", "POST", {{"platformid", "steam-42"}});
    ASSERT_EQ(first.status, 200);
    const auto account = json::parse(first.body);
    EXPECT_EQ(account["platformid"], "steam-42");
    EXPECT_TRUE(account["email"].is_null());
    const auto again = json::parse(envelope("loginWithKey", "POST", {{"platformid", "steam-42"}}).body);
    EXPECT_EQ(again["playerid"], account["playerid"]);
    const auto other = json::parse(envelope("loginWithKey", "POST", {{"platformid", "steam-43"}}).body);
    EXPECT_NE(other["playerid"], account["playerid"]);
    EXPECT_EQ(envelope("loginWithKey", "POST", {}).status, 400);
}

}  // namespace
}  // namespace servertest
