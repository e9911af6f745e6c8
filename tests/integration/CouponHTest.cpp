/*
 * Runs coupon codes through the real path, from a typed code to the player's gems and the written
 * save. A test writes a coupon list into the served assets, submits a code, and pumps the client
 * until both the callback and a notice have come; it then checks the notice, the gem count and the
 * digests kept in the save. The salt, the game clock and the player are shared state, so the
 * fixture sets them before each test and clears the player's codes and gems afterwards. The last
 * test stands apart and reads the list that is really shipped.
 */
#include "ClientHarness.h"

#include <fstream>
#include <random>

#include "game/model/support/GuestSaveStore.h"
#include "game/model/support/RecordedNotices.h"
#include "data/Player.h"
#include "data/stones/Kstone.h"
#include "helpers/CouponH.h"

namespace clienttest {
namespace {

// In milliseconds, as setDateServer takes it. The until days in the tests are chosen around this
// instant: 2025-12-31 has just ended and 2026-01-01 is in its first moment.
constexpr double kNow = 1'767'225'600'000;  // 2026-01-01 00:00 UTC

// Codes are made afresh by each run, so no code is ever written down.
std::string freshCode() {
    // Static, so that each call goes on in the sequence and the codes of one test differ. The seed
    // is fixed, so the same order of calls gives the same codes again.
    static std::mt19937 generator(20260101);
    std::string code = "gem-";
    for (int i = 0; i < 12; ++i) code += static_cast<char>('a' + generator() % 26);
    return code;
}

class CouponHTest : public ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        CouponH::setHttp(&http);
        AppConfig config = AppConfig::current();
        config.couponSalt = "test-salt-of-this-run";
        // The salt must be in place before a test builds its list, because entry() digests with
        // the setting in force when it is called.
        AppConfig::setCurrent(config);
        TimeHelper::setDateServer(kNow);
        connectGuestSaves(dir.path() / "store.sqlite");
        ASSERT_NE(SaveHelper::getLocalSave(), nullptr);
        Player::inst().stCode.clear();
        told = RecordedNotices::install();
    }
    void TearDown() override {
        CouponH::setHttp(nullptr);
        Player::inst().stCode.clear();
        // The player outlives the test, so the whole gem balance is taken away again; the tests
        // compare absolute gem counts and count on starting from 0.
        Player::inst().removeStone(KstoneOther::Gem, Player::inst().cGem(), false);
        SaveHelper::clearForTests();
        RecordedNotices::uninstall();
        ClientTest::TearDown();
    }

    // The stream is a temporary, so the file is flushed and closed when the statement ends and the
    // next request reads it whole. A second call replaces the earlier list.
    void serve(const std::string& body) { std::ofstream(assets / CouponH::stListFile) << body; }
    static std::string entry(const std::string& code, int cgem, const std::string& until) {
        return "<coupon digest=\"" + CouponH::digest(code) + "\" gems=\"" + std::to_string(cgem) + "\" until=\"" + until + "\"/>";
    }
    // Redeems the code and waits for the player to be told.
    std::string redeem(const std::string& code) {
        // Earlier notices stay in the list, so a new answer shows only as growth beyond this
        // count.
        const std::size_t cBefore = told->messages.size();
        bool fAnswered = false;
        CouponH::submitCode(code, [&] { fAnswered = true; });
        // Waits for the callback and the notice together, so the test doesn't depend on which
        // comes first. On a timeout the text below makes the caller's comparison fail readably.
        EXPECT_TRUE(pumpUntil([&] { return fAnswered && told->messages.size() > cBefore; }));
        return told->messages.size() > cBefore ? told->messages.back() : "<no answer>";
    }
    // Reads the save object rather than the player in memory, which proves that the codes reached
    // the save. A save without codes gives an empty text, and no save at all gives a text of its
    // own.
    static std::string savedCodes() {
        const auto saved = SaveHelper::getObjectSave();
        return saved ? saved->at("Player").value("stCode", std::string()) : std::string("<no save>");
    }

    std::shared_ptr<RecordedNotices> told;
};

TEST_F(CouponHTest, EachCodeGetsItsAnswerAndOnlyAValidOneGivesGems) {
    const std::string valid = freshCode(), lastDay = freshCode(), expired = freshCode(), unknown = freshCode();
    serve("<coupons>" + entry(valid, 50, "2026-03-01") + entry(lastDay, 7, "2026-01-01") + entry(expired, 20, "2025-12-31") +
          "</coupons>");
    struct Case {
        const char* name;
        std::string code;
        std::string answer;
        int cgemAfter;
    };
    // The order matters, as all cases share one player: the valid code must be redeemed before it
    // can be refused as used. The count therefore runs 0, 50, 50, 50 and ends at 50 + 7 = 57.
    const std::vector<Case> cases = {
        {"unknown", unknown, CouponH::stNotFound, 0},
        {"valid", valid, "Congrats!  You've added 50 Gem Stones!", 50},
        {"used", valid, CouponH::stUsed, 50},
        {"expired the day before", expired, CouponH::stExpired, 50},
        {"valid on its last day", lastDay, "Congrats!  You've added 7 Gem Stones!", 57},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(redeem(c.code), c.answer) << c.name;
        EXPECT_EQ(Player::inst().cGem(), c.cgemAfter) << c.name;
    }
    const std::string saved = savedCodes();
    // Each redeemed digest is followed by a comma, in the order of redemption. The refused codes
    // leave nothing here.
    EXPECT_EQ(saved, CouponH::digest(valid) + "," + CouponH::digest(lastDay) + ",")
        << "the save records the digests of the codes redeemed, with their gems";
    EXPECT_EQ(saved.find(valid), std::string::npos) << "never the code itself";
}

TEST_F(CouponHTest, TheListIsFetchedAfreshForEveryCode) {
    const std::string code = freshCode();
    serve("<coupons/>");
    EXPECT_EQ(redeem(code), CouponH::stNotFound);
    // The same code now stands in the list. A client that kept the first, empty list would still
    // answer that it was not found.
    serve("<coupons>" + entry(code, 5, "2026-01-02") + "</coupons>");
    EXPECT_EQ(redeem(code), CouponH::stValid(5));
}

TEST_F(CouponHTest, TheCodeIsSaltedWithTheSetting) {
    const std::string code = freshCode();
    // The list is digested with the fixture's salt here, before the setting changes; the other way
    // round the code would match.
    serve("<coupons>" + entry(code, 5, "2026-01-02") + "</coupons>");
    AppConfig config = AppConfig::current();
    config.couponSalt = "another-salt";
    AppConfig::setCurrent(config);
    EXPECT_EQ(redeem(code), CouponH::stNotFound) << "a list made with another salt matches nothing";
}

TEST_F(CouponHTest, AListThatCannotBeReadGivesNothingAndSaysSo) {
    const std::string code = freshCode();
    const std::string good = entry(code, 5, "2026-01-02");
    // Two cases cut the good entry just before an attribute and put a bad tail in its place, so
    // that one value alone is wrong. 2026-02-30 has the form of a date but is no day of the
    // calendar.
    const std::vector<std::pair<const char*, std::string>> broken = {
        {"missing", ""},
        {"not XML", "<html>gateway error"},
        {"a code in clear beside its digest", "<coupons><coupon digest=\"" + CouponH::digest(code) + "\" gems=\"5\" until=\"2026-01-02\" code=\"" + code + "\"/></coupons>"},
        {"a count that is no number", "<coupons>" + good.substr(0, good.find("gems=")) + "gems=\"many\" until=\"2026-01-02\"/></coupons>"},
        {"a day that is no date", "<coupons>" + good.substr(0, good.find("until=")) + "until=\"2026-02-30\"/></coupons>"},
        {"a short digest", "<coupons><coupon digest=\"abc\" gems=\"5\" until=\"2026-01-02\"/></coupons>"},
    };
    for (const auto& [name, body] : broken) {
        // Removes the list of the case before, since an empty body means that no file is served at
        // all.
        std::filesystem::remove(assets / CouponH::stListFile);
        if (!body.empty()) serve(body);
        EXPECT_EQ(redeem(code), CouponH::stUnreadable) << name;
        EXPECT_EQ(Player::inst().cGem(), 0) << name;
        EXPECT_EQ(Player::inst().stCode, "") << name;
    }
}

TEST_F(CouponHTest, AValidCodeWaitsForASaveLockAndIsThenGrantedAndSavedOnce) {
    const std::string code = freshCode();
    serve("<coupons>" + entry(code, 30, "2026-01-02") + "</coupons>");
    SaveHelper::addSaveLock("reload");
    bool fAnswered = false;
    CouponH::submitCode(code, [&] { fAnswered = true; });
    // Time enough for the list to arrive, so that from here on it is the lock that holds the grant
    // back and not the download.
    pumpFor(std::chrono::milliseconds(300));
    for (int i = 0; i < 3; ++i) TimerGlobalSeconds::advanceTime(1);
    EXPECT_FALSE(fAnswered);
    EXPECT_EQ(Player::inst().cGem(), 0) << "nothing is granted while the saves are held";
    SaveHelper::removeSaveLock("reload");
    // One step of the game timer after the lock is gone is enough for the waiting grant to go
    // through.
    TimerGlobalSeconds::advanceTime(1);
    EXPECT_TRUE(fAnswered);
    EXPECT_EQ(Player::inst().cGem(), 30);
    // A single digest shows that the three timer steps under the lock did not queue further
    // grants.
    EXPECT_EQ(savedCodes(), CouponH::digest(code) + ",");
}

// The code list the asset server ships holds digests only: no entry carries a code in clear.
TEST(CouponListTest, TheShippedListHoldsDigestsOnly) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((std::filesystem::path(GAME_SERVED_DIR) / CouponH::stListFile).c_str()));
    const pugi::xml_node root = doc.child("coupons");
    ASSERT_TRUE(root);
    for (const pugi::xml_node entry : root.children("coupon")) {
        EXPECT_EQ(std::string(entry.attribute("digest").as_string()).size(), 64u);
        // Checks against the names allowed, so an attribute of any other name fails, whatever it
        // is called.
        for (const pugi::xml_attribute attribute : entry.attributes())
            EXPECT_TRUE(std::string_view(attribute.name()) == "digest" || std::string_view(attribute.name()) == "gems" ||
                        std::string_view(attribute.name()) == "until")
                << attribute.name();
    }
}

}  // namespace
}  // namespace clienttest
