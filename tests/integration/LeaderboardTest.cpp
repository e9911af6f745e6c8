/*
 * Runs the leaderboard calls of App42H, submitting a score, fetching a page and asking for a rank,
 * and checks what is sent, what comes back and what the player is told. Tests that need stored
 * scores or injected faults use the shared server with a registered player and a fresh board id,
 * while the others point the client at a RecordingServer that captures requests and plays canned
 * replies. Calls answer through callbacks, so a test starts one, pumps until a flag or optional is
 * set, and then asserts. Where no callback is expected, the end of the HTTP requests is awaited
 * instead.
 */
#include "ClientHarness.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>

#include "data/Account.h"
#include "data/Gconst.h"
#include "data/Player.h"
#include "data/leaderboard/Kleaderboard.h"
#include "helpers/App42H.h"
#include "platform/net/HttpClient.h"

using nlohmann::json;

namespace clienttest {
namespace {

class LeaderboardTest : public ClientTest {
protected:
    void TearDown() override {
        // Player is a singleton, so a username set by one test would otherwise reach the next.
        Player::inst().leaderinfo.reset();
        ClientTest::TearDown();
    }

    static void setUsername(const std::optional<std::string>& name) {
        auto& info = Player::inst().leaderinfo;
        // Without a name leaderinfo stays null, which is the state the "no name" case needs.
        info.reset();
        if (name) {
            info = std::make_shared<LeaderInfo>();
            info->username = *name;
        }
    }

    // A board of neither kind of the table: it sends its stored score at its shown size.
    static Kleaderboard plainBoard(int id, double stored) {
        Kleaderboard board("Plain", "Plain", id, {});
        board.setValue(stored, 0);
        return board;
    }
    // A board on the shared server that no other test writes to.
    static int freshBoardId() {
        // The start is drawn once per process and later calls count up from it. A hash remainder
        // of 42 gives 100420, then 100421; starts lie ten apart, so runs with different remainders
        // have ten ids each before they could meet.
        static int next = 100000 + static_cast<int>(std::hash<std::string>{}(freshName("board")) % 1000000) * 10;
        return next++;
    }

    // An account on the shared server, for scripts that need a known player id.
    void registerPlayer() {
        std::optional<std::string> registered;
        FloxH::submitEmailRegister(freshEmail("board"), "pw", [&](const std::string& e) { registered = e; });
        ASSERT_TRUE(pumpUntil([&] { return registered.has_value(); }));
        // Dialogs left by the registration are dropped, so a later check for open dialogs sees
        // only what the leaderboard calls raise.
        dialogs->open.clear();
    }
};

TEST_F(LeaderboardTest, SubmittedScoreShowsOnThePageAndInTheRank) {
    registerPlayer();
    const int id = freshBoardId();
    const Kleaderboard board = plainBoard(id, 2);
    // The board stores 2, but the score sent and read back is that value times the salt.
    const double shown = 2 * Gconst::scoreLeaderboardSalt;
    bool fSent = false;
    App42H::createScoreMain(board, [&] { fSent = true; }, "Ann");
    ASSERT_TRUE(pumpUntil([&] { return fSent; }));

    std::optional<json> rows;
    App42H::getTopScores([&](const json& results) { rows = results; }, board, 0, 50);
    ASSERT_TRUE(pumpUntil([&] { return rows.has_value(); }));
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ((*rows)[0].at("name"), "Ann");
    EXPECT_EQ((*rows)[0].at("place"), 0) << "a page counts from 0";
    EXPECT_EQ((*rows)[0].at("score"), shown);

    std::optional<App42H::Rank> rank;
    App42H::getRank("Ann", board, [&](const App42H::Rank& r) { rank = r; });
    ASSERT_TRUE(pumpUntil([&] { return rank.has_value(); }));
    // The same single row is place 0 on the page and place 1 here, since a rank counts from 1.
    EXPECT_EQ(rank->place, 1);
    EXPECT_EQ(rank->count, 1);
    EXPECT_EQ(rank->score, shown);

    const Kleaderboard empty = plainBoard(freshBoardId(), 2);
    // Without the reset the next wait would end at once on Ann's earlier rank.
    rank.reset();
    App42H::getRank("Ann", empty, [&](const App42H::Rank& r) { rank = r; });
    ASSERT_TRUE(pumpUntil([&] { return rank.has_value(); }));
    // A name that is not on the board is still an answer: the callback runs with place -1 and no
    // dialog opens.
    EXPECT_EQ(rank->place, -1);
    EXPECT_TRUE(dialogs->open.empty());
}

TEST_F(LeaderboardTest, ScriptsCarryTheSecretButNoEdition) {
    RecordingServer recorder;
    pointAt(recorder.base());
    recorder.reply("/get_scores.php", R"({"results":[]})");
    recorder.reply("/get_rank.php", R"({"results":[]})");
    // Sets the player id that all three scripts are expected to send as player_id.
    Account::init("e@x.y", std::nullopt, "p5");
    // Times the salt this gives 23757000000000000000, more than an unsigned 64-bit integer holds,
    // so the request must carry it as plain digits without an exponent.
    const Kleaderboard board = plainBoard(7, 3e15);
    int cDone = 0;
    App42H::createScoreMain(board, [&] { ++cDone; }, "Bo");
    App42H::getTopScores([&](const json&) { ++cDone; }, board, 50, 50);
    App42H::getRank("Bo", board, [&](const App42H::Rank&) { ++cDone; });
    ASSERT_TRUE(pumpUntil([&] { return cDone == 3; }));

    // Keyed by path because the requests may arrive in any order. The field sets are compared
    // whole, so an extra or repeated field, such as an edition, fails the test.
    const std::map<std::string, std::multimap<std::string, std::string>> expected{
        {"/add_score.php", {{"player_id", "p5"}, {"name", "Bo"}, {"score", "23757000000000000000"}, {"leaderboard", "7"}}},
        {"/get_scores.php",
         {{"player_id", "p5"}, {"leaderboard_type", "global"}, {"leaderboard", "7"}, {"offset", "50"}, {"count", "50"}}},
        {"/get_rank.php", {{"player_id", "p5"}, {"leaderboard", "7"}}},
    };
    const auto seen = recorder.requests();
    ASSERT_EQ(seen.size(), 3u);
    for (const auto& request : seen) {
        SCOPED_TRACE(request.path);
        auto fields = expected.at(request.path);
        fields.emplace("secret", kSecret);
        EXPECT_EQ(request.fields, fields);
        EXPECT_EQ(request.method, "POST");
        EXPECT_FALSE(request.fQuery) << "the secret stays out of the query string";
    }
}

TEST_F(LeaderboardTest, ChecksBeforeSubmittingTellThePlayer) {
    RecordingServer recorder;
    pointAt(recorder.base());
    // Here texts lists the dialogs expected to be open after the call, and fCallback tells whether
    // the completion callback still runs.
    struct Case {
        const char* name;
        double stored;
        bool fTotal;
        std::optional<std::string> username;
        std::vector<std::string> texts;
        bool fCallback;
    };
    const std::string zero = "Your score is 0, so you're not on this Leaderboard right now.  Play a little more and refresh!";
    const double salt = Gconst::scoreLeaderboardSalt;
    // Dividing by the salt makes the shown score the number written here: 0.99 / salt shows as
    // 0.99, just under the limit of 1 for a total board, and 0.89 is just under 0.9 for another.
    // Only total boards explain a low score. In the last case 10 times the salt passes that check,
    // so the missing name alone stops it, and the callback is not run.
    const std::vector<Case> cases{
        {"a total below 1 on a total board", 0.99 / salt, true, "Ann", {zero}, true},
        {"nothing on a total board", 0, true, "Ann", {zero}, true},
        {"below 0.9 on another board", 0.89 / salt, false, "Ann", {}, true},
        {"no name", 10, true, std::nullopt, {"Username not set"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Kleaderboard board("b", "b", 8, {.fTotalScore = c.fTotal});
        board.setValue(c.stored, 0);
        setUsername(c.username);
        bool fCalled = false;
        App42H::createScoreMain(board, [&] { fCalled = true; });
        // Checked without pumping, so these cases must be decided before createScoreMain returns.
        EXPECT_EQ(fCalled, c.fCallback);
        EXPECT_EQ(openTexts(), c.texts);
        dialogs->open.clear();
    }
    // A total of 1 has the logarithm 0, and the bonus puts it on the board.
    Kleaderboard board("b", "b", 8, {.fTotalScore = true});
    // The shown total is 1 and the shown bonus 5, so the score sent is log(1) + 5 = 5, compared
    // with a tolerance because of the rounding in the division and multiplication.
    board.setValue(1 / salt, 5 / salt);
    setUsername("Cy");
    bool fSent = false;
    App42H::createScoreMain(board, [&] { fSent = true; });
    ASSERT_TRUE(pumpUntil([&] { return fSent; }));
    // The recorder has been listening since the start of the test, so a single request also shows
    // that none of the four cases above sent one.
    ASSERT_EQ(recorder.requests().size(), 1u);
    EXPECT_EQ(recorder.requests()[0].field("name"), "Cy");
    EXPECT_NEAR(std::stod(recorder.requests()[0].field("score")), 5, 1e-6);
}

// A page holding a name the server never keeps is refused whole, as every failure is: silently.
TEST_F(LeaderboardTest, APageWithANameLongerThanTheServerKeepsIsRefused) {
    RecordingServer recorder;
    pointAt(recorder.base());
    Account::init("e@x.y", std::nullopt, "p6");
    const Kleaderboard board = plainBoard(9, 1);
    struct Case {
        std::string name;
        bool fTaken;
    };
    // The limit lies between 64 and 65 characters; the million-character name covers a reply far
    // beyond it.
    for (const Case& c : {Case{std::string(64, 'n'), true}, Case{std::string(65, 'n'), false},
                          Case{std::string(1'000'000, 'n'), false}}) {
        SCOPED_TRACE(c.name.size());
        // The first row is valid in each case, so a missing callback shows that one bad name
        // discards the good row too.
        recorder.reply("/get_scores.php", json{{"results", {{{"place", 1}, {"name", "Al"}, {"score", 9}},
                                                            {{"place", 2}, {"name", c.name}, {"score", 5}}}}}
                                              .dump());
        std::optional<json> rows;
        App42H::getTopScores([&](const json& results) { rows = results; }, board, 0, 50);
        if (c.fTaken) {
            EXPECT_TRUE(pumpUntil([&] { return rows.has_value(); }));
        } else {
            // A refused page calls nothing back, so the wait is for the request to end; the
            // further 50 ms give a late callback time to show itself.
            ASSERT_TRUE(pumpUntil([] { return plat::HttpClient::openRequestCount() == 0; }));
            pumpFor(std::chrono::milliseconds(50));
            EXPECT_FALSE(rows.has_value());
        }
    }
    recorder.reply("/get_scores.php", R"({"results":[{"place":1,"name":7,"score":5}]})");
    bool fCalled = false;
    App42H::getTopScores([&](const json&) { fCalled = true; }, board, 0, 50);
    ASSERT_TRUE(pumpUntil([] { return plat::HttpClient::openRequestCount() == 0; }));
    pumpFor(std::chrono::milliseconds(50));
    EXPECT_FALSE(fCalled) << "a name that is no text";
    EXPECT_TRUE(dialogs->open.empty());
}

TEST_F(LeaderboardTest, FailuresAreSilent) {
    registerPlayer();
    const Kleaderboard board = plainBoard(freshBoardId(), 5);
    int cCallback = 0;
    // In order: an error status, a body that does not parse, valid JSON whose results is a number
    // instead of an array, and a reply that does not come in time.
    const std::vector<plat::FormFields> faults{{{"status", "500"}}, {{"body", "not json"}}, {{"body", R"({"results":7})"}},
                                               {{"hang", "3"}}};
    for (const auto& f : faults) {
        for (const char* script : {"get_scores", "get_rank", "add_score"}) {
            // The previous fault is cleared first, so each script has one fault at a time.
            fault(script, {{"clear", "1"}});
            fault(script, f);
        }
        const bool fHang = f.front().first == "hang";
        App42H::getTopScores([&](const json&) { ++cCallback; }, board, 0, 50);
        App42H::getRank("", board, [&](const App42H::Rank&) { ++cCallback; });
        // Submitting is tried only with the status and hang faults; the two faulty bodies are
        // checked on the calls that read results.
        if (fHang || f.front().first == "status") App42H::createScoreMain(board, [&] { ++cCallback; }, "Di");
        // Every request of this case ends (a hung one at the client's time-out) before the next.
        ASSERT_TRUE(pumpUntil([] { return plat::HttpClient::openRequestCount() == 0; }));
    }
    // Ten calls were made, two for each of the four faults and two submissions, and none may have
    // reported back.
    EXPECT_EQ(cCallback, 0);
    EXPECT_TRUE(dialogs->open.empty());
}

}  // namespace
}  // namespace clienttest
