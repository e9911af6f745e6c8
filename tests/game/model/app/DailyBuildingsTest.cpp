// The new day as the game wires it: every altar collected yesterday can be collected again,
// and only daily buildings are touched.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "data/building/BuildingFixture.h"
#include "app/CatchUpOwners.h"
#include "helpers/TimeHelper.h"

namespace {

constexpr double kDay = 86'400'000.0;
// Day 20000 of the epoch, at noon UTC.
constexpr double kNoon = 20000 * kDay + kDay / 2;

// Fixes the process to UTC so that the dates below fall on known calendar days, and connects the
// catch-up hooks through which a new day reaches the buildings.
class DailyBuildingsTest : public BuildingFixture {
protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        const char* tz = std::getenv("TZ");
        // Copied at once, because setenv() may invalidate the pointer from getenv(). An empty
        // optional means TZ was not set, and TearDown() then removes it again.
        if (tz) _tzSaved = tz;
        setenv("TZ", "UTC", 1);
        tzset();
        TimeHelperHooks hooks;
        connectCatchUpOwners(hooks);
        TimeHelper::setHooks(std::move(hooks));
        TimeHelper::fCanRun = true;
    }
    void TearDown() override {
        TimeHelper::setHooks({});
        BuildingFixture::TearDown();
        if (_tzSaved) setenv("TZ", _tzSaved->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> _tzSaved;
};

TEST_F(DailyBuildingsTest, ANewDayMakesYesterdaysAltarsCollectableAndLeavesOtherBuildingsCollected) {
    TimeHelper::setDateServer(kNoon);
    Building& altar = place(*Kbuilding::Altar, 2);
    altar.autoComplete();
    altar.triggerBuildAttributes();
    // The control case: it is collected just like the altar but has no daily gift, so the new day
    // must pass it by.
    Building& hall = place(*Kbuilding::Music_Hall, 0);
    hall.autoComplete();
    hall.triggerBuildAttributes();
    ASSERT_FALSE(altar.fNeedsCollected());

    // The second argument is the earlier moment, compared with the server date: one second before
    // noon is the same day, while noon against the next noon is a new one.
    TimeHelper::onSeconds({}, kNoon - 1000);
    EXPECT_FALSE(altar.fNeedsCollected()) << "the same day changes nothing";

    TimeHelper::setDateServer(kNoon + kDay);
    TimeHelper::onSeconds({}, kNoon);
    EXPECT_TRUE(altar.fNeedsCollected());
    EXPECT_FALSE(hall.fNeedsCollected()) << "a building without a daily gift stays collected";
    const int cGem = Player::inst().cGem();
    // Collecting again must also pay again, not just clear the flag: one more gem.
    altar.triggerBuildAttributes();
    EXPECT_EQ(Player::inst().cGem(), cGem + 1);
}

}  // namespace
