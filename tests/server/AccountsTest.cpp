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

    // Registration used capitals and login does not, so the address has to be matched without
    // regard to case. The reply also shows that the lower-case form is the one given back.
    const auto reply = envelope("login", "POST", {{"email", "ann@example.com"}, {"password", "s3cret"}});
    ASSERT_EQ(reply.status, 200);
    const auto account = json::parse(reply.body);
    EXPECT_EQ(account["email"], "ann@example.com");
    EXPECT_TRUE(account["platformid"].is_null());
    EXPECT_EQ(account["playerid"], playerid);
}

// All these outcomes come with status 200, so the client can tell them apart only by the exact
// body text. Changing one of these strings changes the protocol.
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
    // Registering with an empty password creates an account that has none, which needPassword
    // reports differently from an address nobody registered.
    registerPlayer("nopw@example.com", "");
    EXPECT_EQ(envelope("needPassword", "POST", {{"email", "missing@example.com"}}).body, "No email");
    EXPECT_EQ(envelope("needPassword", "POST", {{"email", "nopw@example.com"}}).body, "no pass");
    EXPECT_EQ(envelope("needPassword", "POST", {{"email", "pw@example.com"}}).body, "ok");
}

TEST_F(Accounts, FirstLoginSetsTheMissingPasswordAndLaterLoginsNeedIt) {
    const auto playerid = registerPlayer("late@example.com", "");
    // With no password stored, the first login is accepted with whatever it brings and that
    // becomes the password. The returned id must be the registered one, so the login finds the
    // account and does not create another.
    const auto first = envelope("login", "POST", {{"email", "late@example.com"}, {"password", "chosen"}});
    EXPECT_EQ(json::parse(first.body)["playerid"], playerid);
    // This answer would have been "no pass" before the login, so "ok" shows that the password was
    // really stored. The next login with a different one is then turned away.
    EXPECT_EQ(envelope("needPassword", "POST", {{"email", "late@example.com"}}).body, "ok");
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
    // The address from the refused request is still unknown, so the save has to be checked before
    // an account is created, or the account undone. Otherwise the player could not register again
    // with a corrected save.
    EXPECT_EQ(envelope("needPassword", "POST", {{"email", "x@example.com"}}).body, "No email");
}

TEST_F(Accounts, RegistrationWithoutASaveLeavesTheServerCopyEmpty) {
    const auto playerid = registerPlayer("fresh@example.com", "pw", "");
    // An account without a save is not an error here: the reply is a normal 200 with nothing in
    // it.
    const auto save = envelope("get_save", "POST", {{"playerid", playerid}});
    EXPECT_EQ(save.status, 200);
    EXPECT_EQ(save.body, "");
}

// The first call with an unknown key creates the account and later calls find it, so the client
// needs no separate registration step. A different key must lead to a different player, and a
// request without a key creates nothing and gets 400.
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

TEST_F(Accounts, TextThatIsNotUtf8IsRefusedAndNeverStored) {
    // A stored e-mail or platform id that is not UTF-8 could never be written into a login reply.
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Each entry breaks a different UTF-8 rule, so a check that looks only at lead bytes would not
    // catch them all. For example, the bytes F4 90 80 80 have a correct four-byte shape but work
    // out to 0x110000, one past the highest code point.
    const std::vector<Case> cases{
        {"Latin-1", "caf\xE9@example.com"},
        {"cut short", "cafe\xC3@example.com"},
        {"overlong slash", "a\xC0\xAF@example.com"},
        {"surrogate", "a\xED\xA0\x80@example.com"},
        {"beyond U+10FFFF", "a\xF4\x90\x80\x80@example.com"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto registered = envelope("registerEmail", "POST",
                                         {{"email", c.bytes}, {"password", "pw"}, {"save", "{}"}, {"dtickPlayed", "1"}});
        // The two scripts that can create accounts refuse with a status. The two that only look
        // one up answer 200 with the same text as for an unknown address.
        EXPECT_EQ(registered.status, 400);
        EXPECT_EQ(registered.body, "error");
        EXPECT_EQ(envelope("loginWithKey", "POST", {{"platformid", c.bytes}}).status, 400);
        const auto login = envelope("login", "POST", {{"email", c.bytes}, {"password", "pw"}});
        EXPECT_EQ(login.status, 200);
        EXPECT_EQ(login.body, "No usr");
        EXPECT_EQ(envelope("needPassword", "POST", {{"email", c.bytes}}).body, "No email");
    }
    // The table itself is read, so a row stored in spite of an error reply would show up. This has
    // to come before the next registration, which does add a row.
    EXPECT_EQ(get("_test/rows?table=accounts").body, "[]");

    const std::string accented = "Jos\xC3\xA9-\xE2\x82\xAC@example.com";  // é and €, as UTF-8
    const auto playerid = registerPlayer(accented, "pw");
    const auto login = json::parse(envelope("login", "POST", {{"email", accented}, {"password", "pw"}}).body);
    EXPECT_EQ(login["playerid"], playerid);
    // Only the capital J changes. The bytes of the two accented signs have to come through
    // lowering untouched, or the text would stop being UTF-8.
    EXPECT_EQ(login["email"], "jos\xC3\xA9-\xE2\x82\xAC@example.com");
    // The literal is split because a hex escape takes in as many hex digits as follow, and the
    // final "a" is one of them.
    const auto platform = envelope("loginWithKey", "POST", {{"platformid", "ga\xC3\xAF" "a"}});
    ASSERT_EQ(platform.status, 200);
    EXPECT_EQ(json::parse(platform.body)["platformid"], "ga\xC3\xAF" "a");
}

}  // namespace
}  // namespace servertest
