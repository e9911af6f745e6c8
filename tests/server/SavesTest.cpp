// The server copy of the save: storing, fetching, refusals that keep the old copy, the force flag.
#include <string>

#include <nlohmann/json.hpp>

#include "ServerHarness.h"
#include "server/Store.h"

namespace servertest {
namespace {

using json = nlohmann::json;

// Adds two shorthands to the server fixture. store() hands back the whole reply because a refusal
// also comes with status 200, so only the body tells it from "ok"; fetch() needs just the body.
class Saves : public ServerTest {
protected:
    // `played` fills the dtickPlayed form field, which is separate from any dtickPlayed inside the
    // save's own JSON. The tests below set the two apart to show which one the server uses.
    HttpReply store(const std::string& playerid, const std::string& save, const std::string& played = "5000",
                    int kgame = 1) {
        return envelope("set_save4", "POST", {{"playerid", playerid}, {"dtickPlayed", played}, {"save", save}}, kgame);
    }
    std::string fetch(const std::string& playerid, int kgame = 1) {
        return envelope("get_save", "POST", {{"playerid", playerid}}, kgame).body;
    }
};

TEST_F(Saves, StoredSaveComesBackAsTheSameJson) {
    const auto playerid = registerPlayer("round@example.com");
    const std::string save =
        R"({"id":7,"Player":{"dtickPlayed":5000,"fForceServerLoad":false},"Settings":{"stMusic":"a&b=c+d é"}})";
    const auto reply = store(playerid, save);
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, "ok");
    // Compared as text, not as parsed JSON, so a change in key order or spacing would fail too.
    // The &, =, + and é in the music name would come back altered if form encoding or decoding
    // slipped.
    EXPECT_EQ(fetch(playerid), save);
}

TEST_F(Saves, LargeSavesRoundTrip) {
    // Far above the 8 KiB the HTTP library would read of a form on its own.
    const auto playerid = registerPlayer("large@example.com", "pw", "");
    std::string save = R"({"Player":{"dtickPlayed":1},"Cheevo":[)";
    // Each element is 16 characters plus a comma, so 60000 of them make about 1.02 million. Most
    // of those characters must be percent-encoded, which makes the form more than twice as long
    // again.
    for (int i = 0; i < 60000; ++i) save += (i ? "," : "") + std::string(R"({"k":"a+b&c=d%"})");
    save += "]}";
    ASSERT_GT(save.size(), 1000000u);
    ASSERT_EQ(store(playerid, save).body, "ok");
    EXPECT_EQ(fetch(playerid), save);
}

TEST_F(Saves, RegistrationSaveIsTheFirstServerCopy) {
    const auto playerid = registerPlayer("first@example.com", "pw", R"({"Player":{"dtickPlayed":1000}})");
    // Parsed on both sides, so only the content has to match here, not the spelling.
    EXPECT_EQ(json::parse(fetch(playerid)), json::parse(R"({"Player":{"dtickPlayed":1000}})"));
}

TEST_F(Saves, RefusedStoresKeepTheOldCopy) {
    // Registered without a save: the default one has a played time of 1000, and the copy stored
    // next, with 10, would be refused as older.
    const auto playerid = registerPlayer("keep@example.com", "pw", "");
    const std::string good = R"({"Player":{"dtickPlayed":10}})";
    ASSERT_EQ(store(playerid, good).body, "ok");
    struct Case {
        std::string save;
        std::string played;
        const char* reply;
    };
    // Each row spoils one thing. The bad saves carry a valid played time, and the bad played times
    // carry valid JSON. The 300 nested brackets are balanced, so it is their depth that is
    // refused; the second such row wraps them in an object, since a bare array is refused anyway.
    // The last row is 4194305 spaces, one byte over 4 MiB, and gets the plain "error" rather than
    // the JSON one.
    const std::vector<Case> cases{
        {"not json at all", "20", "error: Not a json"},
        {R"({"Player":)", "20", "error: Not a json"},
        {"[1,2,3]", "20", "error: Not a json"},
        {"\"text\"", "20", "error: Not a json"},
        {std::string(300, '[') + std::string(300, ']'), "20", "error: Not a json"},
        {std::string("{\"a\":") + std::string(300, '[') + std::string(300, ']') + "}", "20", "error: Not a json"},
        {R"({"Player":{}})", "twenty", "error parse"},
        {R"({"Player":{}})", "-1", "error parse"},
        {R"({"Player":{}})", "", "error"},
        {"", "20", "error"},
        {std::string(4 * 1024 * 1024 + 1, ' '), "20", "error"},
    };
    for (const auto& c : cases) {
        const auto reply = store(playerid, c.save, c.played);
        // Only the first 40 characters go into a failure message, as one of the saves is over 4
        // MiB.
        EXPECT_EQ(reply.status, 200) << c.save.substr(0, 40);
        EXPECT_EQ(reply.body, c.reply) << c.save.substr(0, 40);
    }
    // One fetch after all the rows is enough: none of them sends `good`, so a row that replaced
    // the copy could not be hidden by a later one.
    EXPECT_EQ(fetch(playerid), good);
}

TEST_F(Saves, ASavePlayedLessThanTheStoredCopyIsRefusedUnlessForced) {
    const auto playerid = registerPlayer("late@example.com", "pw", "");
    const std::string stored = R"({"Player":{"dtickPlayed":7200000}})";
    struct Case {
        const char* name;
        std::string save;
        bool fForce;
        const char* reply;
    };
    const std::vector<Case> cases{
        {"written before the stored copy, arriving late", R"({"Player":{"dtickPlayed":3600000}})", false,
         "error: older save"},
        {"without a played time", R"({"Player":{}})", false, "error: older save"},
        {"played as long", stored, false, "ok"},
        {"played longer", R"({"Player":{"dtickPlayed":7200001}})", false, "ok"},
        {"a reset, forced", R"({"Player":{"dtickPlayed":0}})", true, "ok"},
    };
    for (const auto& c : cases) {
        // Puts the stored copy back to 7200000 before each row. It has to be forced, because the
        // "played longer" row leaves 7200001 behind and a plain store of 7200000 would then be
        // refused.
        ASSERT_EQ(envelope("set_save4", "POST",
                           {{"playerid", playerid}, {"dtickPlayed", "1"}, {"save", stored}, {"forcesave", "true"}})
                      .body,
                  "ok");
        // The form's played time is "1" in every request here, so the verdict can only come from
        // the dtickPlayed inside the save. A save without one counts as older.
        Fields fields{{"playerid", playerid}, {"dtickPlayed", "1"}, {"save", c.save}};
        if (c.fForce) fields.emplace_back("forcesave", "true");
        EXPECT_EQ(envelope("set_save4", "POST", fields).body, c.reply) << c.name;
        EXPECT_EQ(fetch(playerid), std::string(c.reply) == "ok" ? c.save : stored) << c.name;
    }
}

TEST_F(Saves, UnknownPlayersAreRefused) {
    // "No usr" would read as success to the client's store, so the store answers "error".
    EXPECT_EQ(store("0123456789abcdef0123456789abcdef", "{}").body, "error");
    EXPECT_EQ(fetch("0123456789abcdef0123456789abcdef"), "No usr");
    EXPECT_EQ(fetch(""), "No usr");
    // The refused store must not leave a row behind for a player that does not exist.
    EXPECT_EQ(get("_test/rows?table=saves").body, "[]");
}

TEST_F(Saves, EachEditionKeepsItsOwnCopy) {
    // Needs an empty registration save: these copies have no played time inside, so edition 1, the
    // one registered with, would refuse its copy as older than the default save.
    const auto playerid = registerPlayer("editions@example.com", "pw", "");
    ASSERT_EQ(store(playerid, R"({"edition":0})", "1", 0).body, "ok");
    ASSERT_EQ(store(playerid, R"({"edition":1})", "1", 1).body, "ok");
    EXPECT_EQ(fetch(playerid, 0), R"({"edition":0})");
    EXPECT_EQ(fetch(playerid, 1), R"({"edition":1})");
    // A known player without a copy for the edition gets an empty body, unlike the "No usr" of an
    // unknown player.
    EXPECT_EQ(fetch(playerid, 2), "");
}

TEST_F(Saves, PlayedTimeAndForceFlagAreStoredWithTheCopy) {
    const auto playerid = registerPlayer("flags@example.com", "pw", "");
    ASSERT_EQ(store(playerid, R"({"Player":{"fForceServerLoad":true}})", "123456").body, "ok");
    auto rows = json::parse(get("_test/rows?table=saves").body);
    ASSERT_EQ(rows.size(), 1u);
    // The save holds no played time of its own, so this number must have come from the form field.
    EXPECT_EQ(rows[0]["dtick_played"], 123456.0);
    EXPECT_EQ(rows[0]["force_server_load"], 1);
    // A later copy from the game always carries false, which clears the flag.
    ASSERT_EQ(store(playerid, R"({"Player":{"fForceServerLoad":false,"x":[true]}})", "200000").body, "ok");
    rows = json::parse(get("_test/rows?table=saves").body);
    // The second save also has a true in the unrelated list "x", so the flag has to be read from
    // Player's own field and not from just any true in the text.
    EXPECT_EQ(rows[0]["force_server_load"], 0);
    EXPECT_EQ(rows[0]["dtick_played"], 200000.0);
}

TEST_F(Saves, OperatorRestoreMakesTheServerCopyWin) {
    const auto playerid = registerPlayer("restore@example.com", "pw", "");
    ASSERT_EQ(store(playerid, R"({"Player":{"dtickPlayed":5,"fForceServerLoad":false}})").body, "ok");
    // Opens the same database file beside the running server, so the mark has to reach the
    // server's next answer through the file.
    gameserver::Store direct(db);
    EXPECT_TRUE(direct.markForceServerLoad(playerid, 1));
    // Edition 3 has no stored copy, so there is nothing to mark.
    EXPECT_FALSE(direct.markForceServerLoad(playerid, 3));
    const auto save = json::parse(fetch(playerid));
    // The copy was stored with false. The fetched JSON now says true, while the played time beside
    // it is unchanged.
    EXPECT_EQ(save["Player"]["fForceServerLoad"], true);
    EXPECT_EQ(save["Player"]["dtickPlayed"], 5);
}

}  // namespace
}  // namespace servertest
