/*
 * Drives the account, name, code and popup dialogs by answering them from a script, then checks
 * what goes out and how often the power stone is paused and resumed. Two fixtures share one
 * pattern: install the scripted dialogs, save the links of CoreMobileH, put others in place and
 * restore the saved ones afterwards. The first uses lambdas that log outgoing calls as lines in
 * one list; the second uses the default links and looks at the player's identity. In answer(), 1
 * and 2 pick a button counted from one, and 0 dismisses the dialog.
 */
#include "app/CoreMobileH.h"

#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <vector>

#include "app/DialogNotices.h"
#include "data/Player.h"
#include "data/leaderboard/LeaderInfo.h"
#include "view/support/ScriptedDialogs.h"

namespace {

// The flows against a recorded account client and power stone.
class CoreMobileFlowsTest : public testing::Test {
protected:
    // The lambdas capture this and read the fields when called, so a test can change
    // fNeedsPassword or fGuest midway and the next flow sees it. TearDown has to put the saved
    // links back, since these point into a fixture that is about to be destroyed.
    void SetUp() override {
        dialogs = ScriptedDialogs::install();
        saved = CoreMobileH::links();
        CoreMobileH::Links links;
        links.pausePowerStone = [this] {
            ++cpause;
            fPaused = true;
        };
        links.resumePowerStone = [this] {
            ++cresume;
            fPaused = false;
        };
        // The reply comes before the call returns, so the next dialog is already open when
        // answer() comes back and no test has to wait.
        links.fNeedsPassword = [this](const std::string& email, std::function<void(bool)> answer) {
            sent.push_back("needPassword " + email);
            answer(fNeedsPassword);
        };
        links.loginWithPassword = [this](const std::string& email, const std::string& password,
                                         CoreMobileH::EmailCallback done) {
            sent.push_back("login " + email + " " + password);
            done(email);
        };
        links.submitEmailRegister = [this](const std::string& email, const std::string& password,
                                           CoreMobileH::EmailCallback done) {
            sent.push_back("register " + email + " " + password);
            done(email);
        };
        links.fGuest = [this] { return fGuest; };
        links.setLeaderboardName = [this](const std::string& name) { sent.push_back("name " + name); };
        links.submitCode = [this](const std::string& code) { sent.push_back("code " + code); };
        CoreMobileH::setLinks(links);
    }
    void TearDown() override {
        CoreMobileH::setLinks(saved);
        ScriptedDialogs::uninstall();
    }

    // The oldest dialog still open. An answered one leaves the list, so after answer() this is the
    // follow-up step; the list must not be empty.
    const plat::NativeDialogSpec& top() { return dialogs->open.front().desc; }

    std::shared_ptr<ScriptedDialogs> dialogs;
    CoreMobileH::Links saved;
    std::vector<std::string> sent;
    bool fNeedsPassword = false;
    bool fGuest = true;
    int cpause = 0, cresume = 0;
    // Holds the latest of the two calls, not a depth: two pauses and one resume leave it false.
    // The counters tell such cases apart.
    bool fPaused = false;
};

}  // namespace

TEST_F(CoreMobileFlowsTest, LoginLowerCasesTheEmailAndPassesThePasswordUnchanged) {
    std::string loggedIn;
    CoreMobileH::showLoadScreen([&](const std::string& email) { loggedIn = email; });
    EXPECT_EQ(cpause, 1);
    ASSERT_EQ(top().title, "Enter Email");
    EXPECT_EQ(top().fields.size(), 1u);
    EXPECT_FALSE(top().fields[0].fSecure);
    EXPECT_EQ(top().buttons, (std::vector<std::string>{"Okay", "Cancel"}));
    dialogs->answer(1, {"Ann@Example.COM"});
    ASSERT_EQ(top().title, "Password");
    EXPECT_EQ(top().message, "Enter your Password");
    EXPECT_TRUE(top().fields[0].fSecure);
    EXPECT_EQ(top().buttons[0], "Submit");
    dialogs->answer(1, {"Secret Pass"});
    // Only the email is lower-cased, for the question as well as the login; the password keeps its
    // capitals and its blank.
    EXPECT_EQ(sent, (std::vector<std::string>{"needPassword ann@example.com", "login ann@example.com Secret Pass"}));
    EXPECT_EQ(loggedIn, "ann@example.com");
    // One resume for each dialog closed, the email step and the password step.
    EXPECT_EQ(cresume, 2);
}

TEST_F(CoreMobileFlowsTest, NewPasswordStepChecksLengthThenMatchAndSendsNothingUntilBothPass) {
    fNeedsPassword = true;
    // The minimum is six characters: abcde is refused and abcdef gets as far as the match. The
    // second row fails both checks, and the alert it expects shows that the length is tested
    // first.
    const struct {
        std::vector<std::string> typed;
        const char* alertTitle;
        const char* alertText;
    } refused[] = {
        {{"abcde", "abcde"}, "Error", CoreMobileH::stShortPassword},
        {{"abcde", "other"}, "Error", CoreMobileH::stShortPassword},
        {{"abcdef", "abcdeg"}, "Doesn't Match", CoreMobileH::stNoMatch},
    };
    for (const auto& c : refused) {
        CoreMobileH::showLoadScreen({});
        dialogs->answer(1, {"ann@example.com"});
        ASSERT_EQ(top().message,
                  "Player Accounts now need a password.  Please enter a new password that you can remember!");
        ASSERT_EQ(top().fields.size(), 2u);
        EXPECT_TRUE(top().fields[1].fSecure);
        dialogs->answer(1, c.typed);
        ASSERT_EQ(dialogs->open.size(), 1u);
        EXPECT_EQ(top().title, c.alertTitle);
        EXPECT_EQ(top().message, c.alertText);
        dialogs->answer(1);
    }
    EXPECT_EQ(sent.size(), 3u) << "only the password questions went out";
    CoreMobileH::showLoadScreen({});
    dialogs->answer(1, {"ann@example.com"});
    dialogs->answer(1, {"pässwö", "pässwö"});  // six characters, eight bytes
    // The accepted new password goes out through the login link, not the register one.
    EXPECT_EQ(sent.back(), "login ann@example.com pässwö");
    EXPECT_FALSE(fPaused) << "every close resumed";
}

TEST_F(CoreMobileFlowsTest, RegistrationChecksTheEmailThenTheLengthThenTheMatch) {
    // The first address differs from the accepted one only by the missing .com, and its passwords
    // are fine, so the email alone stops it. The second row is both too short and mismatched and
    // gets the length alert. The last row answers with no field values at all and is refused like
    // a bad email.
    const struct {
        std::vector<std::string> typed;
        const char* alertTitle;
        const char* alertText;
    } refused[] = {
        {{"ann@example", "abcdef", "abcdef"}, "Error", "Invalid Email"},
        {{"ann@example.com", "abcde", "xyz"}, "Error", CoreMobileH::stShortPassword},
        {{"ann@example.com", "abcdef", "abcdeg"}, "Doesn't Match", CoreMobileH::stNoMatch},
        {{}, "Error", "Invalid Email"},
    };
    for (const auto& c : refused) {
        CoreMobileH::showRegisterScreen();
        ASSERT_EQ(top().title, "Create Account");
        dialogs->answer(1, c.typed);
        ASSERT_EQ(dialogs->open.size(), 1u);
        EXPECT_EQ(top().title, c.alertTitle);
        EXPECT_EQ(top().message, c.alertText);
        dialogs->answer(1);
    }
    EXPECT_TRUE(sent.empty());
    std::string registered;
    CoreMobileH::showRegisterScreen([&](const std::string& email) { registered = email; });
    dialogs->answer(1, {"Ann@Example.com", "abcdef", "abcdef"});
    // Unlike the login flow, this one passes the address on with its capitals.
    EXPECT_EQ(sent, std::vector<std::string>{"register Ann@Example.com abcdef"}) << "the client normalises it";
    EXPECT_EQ(registered, "Ann@Example.com");
    CoreMobileH::showRegisterScreen();
    // All three values would pass the checks, so only the Cancel button keeps a second register
    // line out of the list.
    dialogs->answer(2, {"x@y.zz", "abcdef", "abcdef"});
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_FALSE(fPaused);
}

TEST_F(CoreMobileFlowsTest, NameKeepsItsCaseWithoutTheBlanksAroundItAndCodesAreLowerCased) {
    int cnamed = 0;
    CoreMobileH::showDisplayNameScreen([&] { ++cnamed; });
    EXPECT_EQ(top().title, "Enter Name");
    dialogs->answer(1, {"  Big Al  "});
    CoreMobileH::showCouponScreen();
    EXPECT_EQ(top().message, "Input your Gem Code:");
    dialogs->answer(1, {"GEMS4ME"});
    CoreMobileH::showCouponScreen();
    dialogs->answer(0, {"IGNORED"});
    EXPECT_EQ(sent, (std::vector<std::string>{"name Big Al", "code gems4me"}));
    EXPECT_EQ(cnamed, 1);
    // Three screens, each pausing once when shown and resuming once when closed, the dismissed one
    // included.
    EXPECT_EQ(cpause, 3);
    EXPECT_EQ(cresume, 3);
}

// Closing resumes in each case here, but opening pauses only for the popup with a callback and for
// the yes/no question. The counts are running totals: four dialogs end with two pauses and four
// resumes, so a resume need not follow a pause.
TEST_F(CoreMobileFlowsTest, PausesFollowTheTableOfDialogs) {
    CoreMobileH::showPopup("Error", "no callback");
    EXPECT_EQ(cpause, 0);
    dialogs->answer(1);
    EXPECT_EQ(cresume, 1);
    int cok = 0;
    CoreMobileH::showPopup("Error", "with callback", [&] { ++cok; });
    EXPECT_EQ(cpause, 1);
    dialogs->answer(0);
    EXPECT_EQ(cok, 0) << "a dismissal is not OK";
    CoreMobileH::showYesNo("Error", "Again?", {}, {});
    dialogs->answer(0);
    EXPECT_EQ(cpause, 2);
    EXPECT_EQ(cresume, 3);
    std::string typed;
    CoreMobileH::showInputScreen("Promo", "Code:", "Code", [&](const std::string& text) { typed = text; });
    EXPECT_EQ(cpause, 2) << "the input screen does not pause";
    dialogs->answer(1, {"MiXeD"});
    // The text is lower-cased before the callback sees it, which rules this screen out for input
    // where case matters.
    EXPECT_EQ(typed, "mixed");
    EXPECT_EQ(cresume, 4);
}

TEST_F(CoreMobileFlowsTest, ErrorScreenOffersAGuestTheAccountCreation) {
    CoreMobileH::showErrorScreen({});
    EXPECT_NE(top().message.find("Since you are guest account"), std::string::npos);
    // A guest's OK leads straight to registration; for a player with an account the same button
    // only closes the message.
    dialogs->answer(1);
    EXPECT_EQ(top().title, "Create Account");
    dialogs->answer(2);
    fGuest = false;
    CoreMobileH::showErrorScreen({});
    EXPECT_EQ(top().message.find("guest"), std::string::npos);
    dialogs->answer(1);
    EXPECT_TRUE(dialogs->open.empty());
}

// The running game's own links and notices: the name goes into the player's leaderboard identity
// and the code to the gem codes.
class CoreMobileGameLinksTest : public testing::Test {
protected:
    // Player::inst() is shared by the whole program, so its identity is set aside and cleared:
    // each test starts with none, and TearDown puts the old one back.
    void SetUp() override {
        dialogs = ScriptedDialogs::install();
        PlayerNotices::install(std::make_shared<DialogNotices>());
        saved = CoreMobileH::links();
        CoreMobileH::setLinks(CoreMobileH::defaultLinks());
        savedInfo = Player::inst().leaderinfo;
        Player::inst().leaderinfo.reset();
    }
    void TearDown() override {
        Player::inst().leaderinfo = savedInfo;
        CoreMobileH::setLinks(saved);
        PlayerNotices::install(nullptr);
        ScriptedDialogs::uninstall();
    }

    std::shared_ptr<ScriptedDialogs> dialogs;
    CoreMobileH::Links saved;
    std::shared_ptr<LeaderInfo> savedInfo;
};

TEST_F(CoreMobileGameLinksTest, NameEntryCreatesTheIdentityOnceAndStoresTheNameCleaned) {
    // The rows run in order against one player, so each expects what the earlier ones left: no
    // identity until the fifth row gives a usable name. The tab is removed rather than turned into
    // a blank, giving BigAl. Tags are kept as text and the name is cut after 20 characters: 3 for
    // the tag, 10 for Twenty-one, 1 blank and 6 for chars!. Malformed UTF-8 or blanks alone leave
    // the stored name as it was.
    const struct {
        int button;
        const char* typed;
        const char* username;  // nullptr: still no identity
        bool fTaken = true;    // false: the name before stays and the callback does not run
    } steps[] = {
        {2, "Cancelled", nullptr},
        {0, "Dismissed", nullptr},
        {1, "", nullptr},
        {1, "  \t ", nullptr},
        {1, "  Big\tAl  ", "BigAl"},
        {1, "ZED zed", "ZED zed"},
        {1, "<b>Twenty-one chars!!</b>", "<b>Twenty-one chars!"},
        {1, "Zo\xC3\xAB \xE6\x97\xA5\xE6\x9C\xAC", "Zo\xC3\xAB \xE6\x97\xA5\xE6\x9C\xAC"},
        {1, "bad \xC3(", "Zo\xC3\xAB \xE6\x97\xA5\xE6\x9C\xAC", false},
        {1, "   ", "Zo\xC3\xAB \xE6\x97\xA5\xE6\x9C\xAC", false},
    };
    std::shared_ptr<LeaderInfo> first;
    for (const auto& step : steps) {
        int ccalled = 0, cnoName = 0;
        // Exactly one of the two callbacks runs per screen: the first once a name is stored, the
        // second after a cancel, a dismissal or a refused text.
        CoreMobileH::showDisplayNameScreen([&] { ++ccalled; }, [&] { ++cnoName; });
        dialogs->answer(step.button, {step.typed});
        const auto& info = Player::inst().leaderinfo;
        const bool fTaken = step.username && step.fTaken;
        EXPECT_EQ(ccalled, fTaken ? 1 : 0) << step.typed;
        EXPECT_EQ(cnoName, fTaken ? 0 : 1) << step.typed;
        if (!step.username) {
            EXPECT_EQ(info, nullptr) << step.typed;
            continue;
        }
        ASSERT_NE(info, nullptr) << step.typed;
        EXPECT_EQ(info->username, step.username);
        // The later comparison is between pointers, so a new object holding the same name would
        // fail it.
        if (!first) first = info;
        EXPECT_EQ(info, first) << "a second name goes into the same identity";
        EXPECT_EQ(info->scoreIdLog, "");
    }
}

TEST_F(CoreMobileGameLinksTest, AGemCodeThatCannotBeCheckedIsRefusedAndSaysSo) {
    CoreMobileH::showCouponScreen();
    dialogs->answer(2, {"GEMS"});
    EXPECT_TRUE(dialogs->open.empty()) << "cancelled: nothing submitted";
    CoreMobileH::showCouponScreen();
    dialogs->answer(1, {"GEMS4ME"});
    // No network and no HUD here: the device's alert carries the message.
    ASSERT_EQ(dialogs->open.size(), 1u);
    EXPECT_EQ(dialogs->open[0].desc.message, "Sorry, the Gem Codes can't be checked right now. Please try again later.");
    EXPECT_EQ(Player::inst().leaderinfo, nullptr);
}
