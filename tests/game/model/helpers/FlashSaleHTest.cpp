/*
 * Runs FlashSaleH through the clock and the autosave of a simulated world, counting the start and
 * end announcements it sends over Dispatcher. The fixture connects the sale functions to
 * TimeHelper's hooks, and each test then sets the server date, saves and lets seconds pass. What
 * is announced depends on the date of the last save compared with the present date.
 */
#include "helpers/FlashSaleH.h"

#include "support/SaveWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "helpers/Dispatcher.h"
#include "helpers/Rndm.h"

namespace {

constexpr double kDay = 86'400'000.0;
// 2026-01-02 00:00 UTC: a sale day, the 5th another, the 3rd and 4th none.
constexpr double kSecond = 1'767'312'000'000.0;

// The real sale rules on the hour check of the autosave (the world's calendar is UTC).
class FlashSaleHTest : public SaveWorld {
protected:
    void SetUp() override {
        SaveWorld::SetUp();
        // The hooks go in before initNormal, and the opening hook merely counts, so no screen is
        // needed.
        TimeHelperHooks h;
        h.fFlashSaleNew = [] { return FlashSaleH::fFlashSaleNew(); };
        h.fFlashSaleEnd = [] { return FlashSaleH::fFlashSaleEnd(); };
        h.openFlashSale = [this] { ++cOpened; };
        TimeHelper::setHooks(std::move(h));
        SaveHelper::initNormal(false, {});
    }
    void TearDown() override {
        // The opening hook captures this fixture, so it is replaced before the fixture is
        // destroyed.
        TimeHelper::setHooks({});
        SaveWorld::TearDown();
    }
    // Saves with the clock at date, then moves the clock to now without any seconds passing, as if
    // the game had been closed in between.
    void savedAt(double date, double now) {
        TimeHelper::setDateServer(date);
        SaveHelper::save();
        TimeHelper::setDateServer(now);
    }

    int cOpened = 0;
    int cStarted = 0;
    int cEnded = 0;
    plat::ScopedListener started = Dispatcher::listen(hub::flashSaleStart, [this] { ++cStarted; });
    plat::ScopedListener ended = Dispatcher::listen(hub::flashSaleEnd, [this] { ++cEnded; });
};

TEST_F(FlashSaleHTest, ASaleIsAnnouncedOnceWhenItsDayBeginsAndItsEndOnceTheDayAfter) {
    // Ten seconds before midnight: 30 ticks end 20 seconds into the sale day, hence kDay - 20'000
    // left below.
    savedAt(kSecond - 10'000, kSecond - 10'000);
    tick(30);  // the autosaves carry on past midnight into the sale's day
    EXPECT_EQ(cStarted, 1);
    EXPECT_EQ(cOpened, 1);
    EXPECT_TRUE(FlashSaleH::fFlashSale());
    EXPECT_NEAR(FlashSaleH::dtickLeft(), kDay - 20'000, 1'000);
    tick(3600);
    EXPECT_EQ(cStarted, 1) << "the next hours of the day announce nothing";

    savedAt(kSecond + kDay - 5'000, kSecond + kDay - 5'000);
    tick(30);
    EXPECT_EQ(cEnded, 1);
    EXPECT_FALSE(FlashSaleH::fFlashSale());
    EXPECT_EQ(FlashSaleH::dtickLeft(), 0);
    const std::vector<std::string> toasts = notices->bottomTexts();
    EXPECT_EQ(std::count(toasts.begin(), toasts.end(), "Flash Sale Ended!"), 1);
    tick(3600);
    EXPECT_EQ(cEnded, 1);
}

TEST_F(FlashSaleHTest, AGameOpenedLaterOnASaleDayHearsOfItAndOneSavedThatDayDoesNot) {
    savedAt(kSecond - 3 * kDay, kSecond + 10 * 3'600'000.0);
    TimeHelper::onSeconds();
    EXPECT_EQ(cStarted, 1) << "back after days away, into a sale";
    SaveHelper::save();
    TimeHelper::setDateServer(kSecond + 12 * 3'600'000.0);
    TimeHelper::onSeconds();
    EXPECT_EQ(cStarted, 1) << "a restart the same day";
}

TEST_F(FlashSaleHTest, TheSaleDrawsTheSameAllItsDayFromItsOwnStream) {
    FlashSaleH::init();
    TimeHelper::setDateServer(kSecond + 1'000);
    const double first = FlashSaleH::rndmSale().random();
    // A draw from the shared stream in between must not shift the sale's own.
    Rndm::shared().random();
    TimeHelper::setDateServer(kSecond + kDay - 1'000);
    EXPECT_EQ(FlashSaleH::rndmSale().random(), first);
    TimeHelper::setDateServer(kSecond + 3 * kDay);
    EXPECT_NE(FlashSaleH::rndmSale().random(), first) << "the next sale draws anew";
}

}  // namespace
