// The Moon Generator's daily gift: five cookies the first time, then one a calendar day, two
// after a whole day or more, never twice a day and never to a player without the generator; the
// gift is saved with its time.
#include <gtest/gtest.h>


#include "HalloweenWorld.h"
#include "OctoberClock.h"
#include "helpers/SaveHelper.h"
#include "helpers/TimeHelper.h"
#include "special/halloween/MoonCookieGift.h"

namespace {

class MoonCookieGiftTest : public HalloweenWorld {};

TEST_F(MoonCookieGiftTest, TheGiftIsFiveFirstThenOneADayOrTwoAfterAWholeDayAndNothingTwiceADay) {
    storeGame(SaveObject::object());
    startEvent();
    // The rows tell hours from dates. From the 10th at 12 to the 11th at 12 is a full 24 hours and
    // gives two; from the 10th at 23 to the 11th at 8 is nine hours but a new date and gives one;
    // from 8 to 20 on the 10th is the same date and gives nothing.
    const struct Case {
        const char* what;
        bool fBought;
        double dtickLast;
        double now;
        int cGiven;
    } cases[] = {
        {"the first gift", true, 0, localMsOctober(10, 12), 5},
        {"a whole day later", true, localMsOctober(10, 12), localMsOctober(11, 12), 2},
        {"three days later, at most two", true, localMsOctober(10, 12), localMsOctober(13, 18), 2},
        {"the next day, less than a day later", true, localMsOctober(10, 23), localMsOctober(11, 8), 1},
        {"again the same day", true, localMsOctober(10, 8), localMsOctober(10, 20), 0},
        {"without the generator", false, 0, localMsOctober(10, 12), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TimeHelper::setDateServer(c.now);
        // Each row writes the flag and the last time itself, so it does not depend on the row
        // before.
        hplayer().fItemCookieBought = c.fBought;
        hplayer().dtickCookie = c.dtickLast;
        // The stock is carried from row to row, five cookies after the first, so the gain is
        // measured and not the total.
        const double cBefore = hplayer().getStoneValue(data().kstoneFullMoon);
        EXPECT_EQ(MoonCookieGift::fDue(hplayer()), c.cGiven > 0);
        EXPECT_EQ(MoonCookieGift::collect(data(), hplayer()), c.cGiven);
        EXPECT_EQ(hplayer().getStoneValue(data().kstoneFullMoon), cBefore + c.cGiven);
        if (c.cGiven == 0) {
            EXPECT_EQ(hplayer().dtickCookie, c.dtickLast) << "nothing given, nothing changed";
            continue;
        }
        // A second is allowed for a clock that runs on after it was set.
        EXPECT_NEAR(hplayer().dtickCookie, c.now, 1000);
        const SaveObject record = storedSave().at("Special_Event").at(row().stidSave());
        EXPECT_NEAR(record.at("dtickCookie").get<double>(), hplayer().dtickCookie, 1e-6) << "saved with the gift";
        // The clock has not been moved, so this call meets the time the first one has just
        // written.
        EXPECT_EQ(MoonCookieGift::collect(data(), hplayer()), 0) << "once a day";
    }
}

TEST_F(MoonCookieGiftTest, NoGiftIsGivenWhileTheSaveIsLockedAndItComesOnceTheLockGoes) {
    storeGame(SaveObject::object());
    startEvent();
    TimeHelper::setDateServer(localMsOctober(10, 12));
    hplayer().fItemCookieBought = true;
    // With the lock on, the question and the collecting must both refuse, and neither the stock
    // nor the time may change.
    SaveHelper::addSaveLock(SpecialPlayerHalloween::stSaveLockForceReset);
    EXPECT_FALSE(MoonCookieGift::fDue(hplayer()));
    EXPECT_EQ(MoonCookieGift::collect(data(), hplayer()), 0);
    EXPECT_EQ(hplayer().getStoneValue(data().kstoneFullMoon), 0);
    EXPECT_EQ(hplayer().dtickCookie, 0);
    SaveHelper::removeSaveLock(SpecialPlayerHalloween::stSaveLockForceReset);
    // Five and not one: the refused try left the time at zero, so this still counts as the first
    // gift.
    EXPECT_EQ(MoonCookieGift::collect(data(), hplayer()), MoonCookieGift::cFirst);
}

TEST_F(MoonCookieGiftTest, TheCookiesGoToTheBoughtStockWhichAResetKeeps) {
    storeGame(SaveObject::object());
    startEvent();
    TimeHelper::setDateServer(localMsOctober(10, 12));
    hplayer().fItemCookieBought = true;
    ASSERT_EQ(MoonCookieGift::collect(data(), hplayer()), MoonCookieGift::cFirst);
    // The true asks for the full reset, the harder case for a stock that has to stay.
    data().resetProgress(true);
    EXPECT_EQ(hplayer().getStoneValue(data().kstoneFullMoon), MoonCookieGift::cFirst);
}

}  // namespace
