/*
 * Checks the answers PlatHelper gives about the platform and how the DebugMode switches change
 * them. Both keep their settings in static state that outlives a test, so each test puts back what
 * it changed before it ends; otherwise the next test in the same process would start from other
 * defaults.
 */
#include <gtest/gtest.h>

#include "helpers/DebugMode.h"
#include "helpers/PlatHelper.h"

TEST(PlatHelper, ThisBuildIsForGooglePlayAndPlaysByTheDesktopsRulesUnlessSetToAPhones) {
    EXPECT_FALSE(PlatHelper::fMobile()) << "a desktop game unless the settings say otherwise";
    PlatHelper::setMobile(true);
    EXPECT_TRUE(PlatHelper::fMobile());
    PlatHelper::setMobile(false);
    EXPECT_TRUE(PlatHelper::fGoogle());
    EXPECT_TRUE(PlatHelper::fEmailAccount());
    EXPECT_FALSE(PlatHelper::fNoOtherGames());
    EXPECT_TRUE(PlatHelper::fDispose());
    // 172,800,000 ms is 48 hours; under the underground switch the next test gets 14,400,000 ms,
    // which is 4 hours.
    EXPECT_EQ(PlatHelper::dtickExploreMaxStarting(), 172'800'000.0);
    EXPECT_FALSE(PlatHelper::getPlatformId());
}

TEST(DebugMode, SwitchesNeedTheMasterSwitch) {
    ASSERT_FALSE(DebugMode::fEnabled);
    DebugMode::Set::fShipImmediately = true;
    DebugMode::Set::fUnderground = true;
    DebugMode::Set::fCatchUncaught = true;
    EXPECT_FALSE(DebugMode::fShipImmediately());
    EXPECT_FALSE(DebugMode::fDisableServerSave());
    EXPECT_TRUE(PlatHelper::fGoogle());
    EXPECT_TRUE(DebugMode::fCatchUncaught()) << "catching errors ignores the master switch";

    // The values stored above take effect as soon as the master switch goes on, without being set
    // again.
    DebugMode::fEnabled = true;
    EXPECT_TRUE(DebugMode::fShipImmediately());
    EXPECT_TRUE(DebugMode::fDisableServerSave());
    EXPECT_FALSE(PlatHelper::fGoogle()) << "the underground variant has no Google Play rating";
    EXPECT_EQ(PlatHelper::dtickExploreMaxStarting(), 14'400'000.0);

    // This switch also depends on fLoadTestGame, so on its own it changes nothing even with the
    // master switch on.
    DebugMode::Set::fSkipLeaderInfoOnTestGame = true;
    EXPECT_FALSE(DebugMode::fSkipLeaderInfoOnTestGame());
    DebugMode::Set::fLoadTestGame = true;
    EXPECT_TRUE(DebugMode::fSkipLeaderInfoOnTestGame());

    DebugMode::fEnabled = false;
    DebugMode::Set::fShipImmediately = DebugMode::Set::fUnderground = DebugMode::Set::fCatchUncaught = false;
    DebugMode::Set::fSkipLeaderInfoOnTestGame = DebugMode::Set::fLoadTestGame = false;
}
