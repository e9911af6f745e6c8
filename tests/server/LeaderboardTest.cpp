// Leaderboards: best score per player, pages in score order, and the player's place.
#include <nlohmann/json.hpp>

#include "ServerHarness.h"
#include "server/Store.h"

namespace servertest {
namespace {

using json = nlohmann::json;

class Leaderboard : public ServerTest {
protected:
    HttpReply add(const std::string& playerid, const std::string& name, const std::string& score,
                  const std::string& board = "coins") {
        return leaderboard("add_score", "POST",
                           {{"player_id", playerid}, {"name", name}, {"score", score}, {"leaderboard", board}});
    }
    json page(const std::string& board, int offset, int count) {
        return json::parse(leaderboard("get_scores", "POST",
                                       {{"player_id", "x"},
                                        {"leaderboard_type", "global"},
                                        {"leaderboard", board},
                                        {"offset", std::to_string(offset)},
                                        {"count", std::to_string(count)}})
                               .body)["results"];
    }
    json rank(const std::string& playerid, const std::string& board = "coins") {
        return json::parse(leaderboard("get_rank", "POST", {{"player_id", playerid}, {"leaderboard", board}}).body)
            ["results"];
    }
};

TEST_F(Leaderboard, PagesRanksAndTiesAgree) {
    const auto a = registerPlayer("a@example.com");
    const auto b = registerPlayer("b@example.com");
    const auto c = registerPlayer("c@example.com");
    const auto d = registerPlayer("d@example.com");
    ASSERT_EQ(add(a, "Ann", "300").status, 200);
    ASSERT_EQ(add(b, "Bob", "500.5").status, 200);
    ASSERT_EQ(add(c, "Cid", "300").status, 200);  // ties with Ann, who got there first
    ASSERT_EQ(add(d, "Dee", "1e3").status, 200);
    ASSERT_EQ(add(a, "Ann", "100", "other").status, 200);

    const auto top = page("coins", 0, 50);
    ASSERT_EQ(top.size(), 4u);
    const std::vector<std::pair<std::string, double>> expected{{"Dee", 1000}, {"Bob", 500.5}, {"Ann", 300}, {"Cid", 300}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(top[i]["place"], i) << "a page counts from 0";
        EXPECT_EQ(top[i]["name"], expected[i].first);
        EXPECT_EQ(top[i]["score"], expected[i].second);
    }
    const auto second = page("coins", 2, 1);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0]["place"], 2);
    EXPECT_EQ(second[0]["name"], "Ann");

    const auto placeOfCid = rank(c);
    ASSERT_EQ(placeOfCid.size(), 1u);
    EXPECT_EQ(placeOfCid[0]["place"], 4);
    EXPECT_EQ(placeOfCid[0]["count"], 4);
    EXPECT_EQ(placeOfCid[0]["score"], 300.0);
    EXPECT_EQ(rank(a, "other")[0]["count"], 1);
}

TEST_F(Leaderboard, ABetterScoreMovesUpAndAWorseOneIsKept) {
    const auto a = registerPlayer("a@example.com");
    const auto b = registerPlayer("b@example.com");
    add(a, "Ann", "10");
    add(b, "Bob", "20");
    add(a, "Annie", "30");
    EXPECT_EQ(rank(a)[0]["place"], 1);
    add(a, "Annie", "5");
    const auto top = page("coins", 0, 10);
    EXPECT_EQ(top[0]["name"], "Annie");
    EXPECT_EQ(top[0]["score"], 30.0);
}

TEST_F(Leaderboard, UnrankedPlayerGetsAnEmptyList) {
    const auto a = registerPlayer("a@example.com");
    EXPECT_TRUE(rank(a).empty());
    EXPECT_TRUE(rank("unknown").empty());
    EXPECT_TRUE(page("empty", 0, 50).empty());
}

TEST_F(Leaderboard, NamesMustBeUtf8AndAStoredBadOneSpoilsNoPage) {
    const auto a = registerPlayer("a@example.com");
    const auto b = registerPlayer("b@example.com");
    EXPECT_EQ(add(a, "Ann\xE9", "10").status, 400);
    EXPECT_TRUE(page("coins", 0, 50).empty());
    ASSERT_EQ(add(a, "Ren\xC3\xA9", "10").status, 200);
    // A name stored before names were checked.
    gameserver::Store(db).addScore("coins", b, "Bo\xFF", 20);
    const auto top = page("coins", 0, 50);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0]["name"], "Bo\xEF\xBF\xBD");  // U+FFFD stands in for the bad byte
    EXPECT_EQ(top[1]["name"], "Ren\xC3\xA9");
}

TEST_F(Leaderboard, BadScoresAreRefused) {
    const auto a = registerPlayer("a@example.com");
    for (const char* score : {"", "abc", "nan", "inf", "1e999"}) EXPECT_EQ(add(a, "Ann", score).status, 400) << score;
    using namespace std::string_literals;
    for (const auto& name : {""s, std::string(65, 'n'), "Ann\0ie"s, "\0"s, "Ann\nie"s, "Ann\x7F"s})
        EXPECT_EQ(add(a, name, "10").status, 400) << testing::PrintToString(name);
    EXPECT_EQ(add("not-a-player", "Ann", "10").status, 400);
    EXPECT_TRUE(page("coins", 0, 50).empty());
}

}  // namespace
}  // namespace servertest
