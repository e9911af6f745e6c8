/*
 * Tests the two offers that depend on game time: the flash sale, which follows the calendar, and
 * the starter pack, which counts down. Each test sets the local server's clock and makes the
 * client fetch it again, so the dates come by the same way as in play. The time zone is forced to
 * UTC for the whole test, as the sale's days begin and end at midnight.
 */
#include "ClientHarness.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "data/Player.h"
#include "helpers/FlashSaleH.h"
#include "helpers/TimeLeft.h"
#include "view/dialog/DlgUpsellStarter.h"

namespace clienttest {
namespace {

// In seconds, as the test clock takes them; the game's own durations are in milliseconds, hence
// the factors of 1000 below.
constexpr long long kJanuaryFirst = 1'767'225'600;  // 2026-01-01 00:00 UTC
constexpr long long kDaySeconds = 86'400;

// Game time from the local server's test clock, the calendar in UTC.
class FlashSaleTest : public ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        if (const char* tz = std::getenv("TZ")) _tzSaved = tz;
        // The zone must be set before any date is worked out, and tzset makes the C library take
        // it up. TearDown puts back the earlier value, or unsets it if there was none.
        setenv("TZ", "UTC", 1);
        tzset();
    }
    void TearDown() override {
        Player::inst().fSeenStarterPack = false;
        // The player is shared between tests, so a running offer would otherwise go on into the
        // next one.
        Player::inst().timeleftStarterPack.reset();
        ClientTest::TearDown();
        if (_tzSaved) setenv("TZ", _tzSaved->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    void serverTimeAt(long long seconds) {
        ASSERT_EQ(control("_test/clock", {{"t", std::to_string(seconds)}}), "ok");
        // The client keeps the server time it has once fetched, so that is dropped before it asks
        // for the new one.
        TimeHelper::resetForTests();
        bool fGot = false;
        TimeHelper::ensureDateServer([&](double) { fGot = true; });
        ASSERT_TRUE(pumpUntil([&] { return fGot; }));
    }

private:
    std::optional<std::string> _tzSaved;
};

TEST_F(FlashSaleTest, ASaleRunsOnItsSevenDaysOfTheMonthFromMidnightToMidnight) {
    std::vector<int> rgdaySale;
    for (int day = 1; day <= 31; ++day) {
        serverTimeAt(kJanuaryFirst + (day - 1) * kDaySeconds + 60);
        if (FlashSaleH::fFlashSale()) rgdaySale.push_back(day);
        // One minute into the day, 86,400 - 60 = 86,340 seconds are left. The tolerance of one
        // second covers the real time that passes during the test.
        if (FlashSaleH::fFlashSale()) EXPECT_NEAR(FlashSaleH::dtickLeft(), (kDaySeconds - 60) * 1000.0, 1000) << day;
    }
    EXPECT_EQ(rgdaySale, (std::vector<int>{2, 5, 9, 14, 18, 22, 27}));

    // Two days less a second after the start of January 1 is 23:59:59 on January 2, which is a
    // sale day.
    serverTimeAt(kJanuaryFirst + 2 * kDaySeconds - 1);
    EXPECT_TRUE(FlashSaleH::fFlashSale()) << "the sale's last second";
    serverTimeAt(kJanuaryFirst + 2 * kDaySeconds);
    EXPECT_FALSE(FlashSaleH::fFlashSale()) << "over at midnight";
}

TEST_F(FlashSaleTest, TheStarterPackCountsDownItsTwoDaysOfGameTime) {
    serverTimeAt(kJanuaryFirst);
    DlgUpsellStarter::show();
    Player& player = Player::inst();
    ASSERT_NE(player.timeleftStarterPack, nullptr);
    EXPECT_EQ(player.timeleftStarterPack->getString(), TimeLeft(2 * kDaySeconds * 1000.0).getString());
    TimerGlobalSeconds::advanceTime(1);
    EXPECT_NEAR(player.timeleftStarterPack->dtick(), (2 * kDaySeconds - 1) * 1000.0, 1e-6);

    // A day away: the server's clock moves on and the catch-up takes the day off the offer.
    serverTimeAt(kJanuaryFirst + kDaySeconds + 1);
    // Of the 172,799 seconds left, the catch-up takes 86,400 and leaves 86,399. The second
    // catch-up asks for more than that, so the offer is removed rather than left below zero.
    player.updateSinceSave(kDaySeconds);
    EXPECT_NEAR(player.timeleftStarterPack->dtick(), (kDaySeconds - 1) * 1000.0, 1e-6);
    player.updateSinceSave(kDaySeconds);
    EXPECT_EQ(player.timeleftStarterPack, nullptr) << "the offer is over";
}

}  // namespace
}  // namespace clienttest
