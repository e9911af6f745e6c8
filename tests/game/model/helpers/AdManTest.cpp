/*
 * Checks the rules that decide whether an interstitial may run and whether it is due now, first on
 * a plain state struct and then on the live game clock. The table tests start from a state in
 * which an ad is just due and change it per row, so a wrong answer points at one rule. The clock
 * tests drive TimerGlobalSeconds by hand and share static state with AdMan, PlatHelper and the
 * timer, so their fixture resets all three.
 */
#include "helpers/ads/AdMan.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "helpers/PlatHelper.h"
#include "helpers/TimerGlobalSeconds.h"

namespace {

// A player on a phone's rules for whom an interstitial is due: every rule holds, just.
AdMan::State due() {
    // Both times sit one millisecond past their limits: 300,001 against 5 minutes and 480,001
    // against 8. Taking that millisecond away is enough to make the ad not due.
    return {.fMobile = true,
            .dtickSinceAd = 5 * 60'000 + 1,
            .cminuteBetweenAd = 5,
            .dtickTotal = 8 * 60'000 + 1,
            .levelAutoClick = 1};
}

// A row edits a fresh due() state. fSupported asks whether this player can get ads at all,
// fShouldPlay whether one should run now, so a row can be supported and still not due.
struct Case {
    const char* name;
    std::function<void(AdMan::State&)> change;
    bool fSupported;
    bool fShouldPlay;
};

TEST(AdManTest, EachSwitchOfThePolicyDecidesWhetherAnAdIsDue) {
    // The shorter remote interval shows that the limit follows cminuteBetweenAd: 60,001 ms is more
    // than 1 * 60,000, though far below the usual five minutes.
    const std::vector<Case> cases = {
        {"every rule holds", [](AdMan::State&) {}, true, true},
        {"the build skips ads", [](AdMan::State& s) { s.fSkipsAds = true; }, false, false},
        {"a desktop game", [](AdMan::State& s) { s.fMobile = false; }, false, false},
        {"an ad-free artifact is owned", [](AdMan::State& s) { s.fAdFreeArtifact = true; }, false, false},
        {"the player has paid", [](AdMan::State& s) { s.fPaid = true; }, false, false},
        {"ads are switched off", [](AdMan::State& s) { s.fDisableAds = true; }, false, false},
        {"the interval not yet over", [](AdMan::State& s) { s.dtickSinceAd = 5 * 60'000; }, true, false},
        {"a longer remote interval", [](AdMan::State& s) { s.cminuteBetweenAd = 6; }, true, false},
        {"a shorter remote interval", [](AdMan::State& s) { s.dtickSinceAd = 60'001, s.cminuteBetweenAd = 1; }, true, true},
        {"a power stone runs", [](AdMan::State& s) { s.fPowerStone = true; }, true, false},
        {"eight minutes played, not more", [](AdMan::State& s) { s.dtickTotal = 8 * 60'000; }, true, false},
        {"the tutorial runs", [](AdMan::State& s) { s.fTutorial = true; }, true, false},
        {"the Auto Click at level 2", [](AdMan::State& s) { s.levelAutoClick = 2; }, true, false},
    };
    for (const Case& c : cases) {
        // Built anew for every row, so that one row's change can't leak into the next.
        AdMan::State state = due();
        c.change(state);
        EXPECT_EQ(AdMan::fAdSupported(state), c.fSupported) << c.name;
        EXPECT_EQ(AdMan::fShouldPlayAd(state), c.fShouldPlay) << c.name;
    }
}

class AdManClockTest : public testing::Test {
protected:
    void SetUp() override {
        TimerGlobalSeconds::resetForTests();
        AdMan::resetForTests();
    }
    void TearDown() override {
        // The hooks, the interval and the mobile flag are static and would otherwise outlive the
        // test.
        AdMan::resetForTests();
        PlatHelper::setMobile(false);
        TimerGlobalSeconds::resetForTests();
    }
};

TEST_F(AdManClockTest, OnAPhoneTheIntervalGrowsASecondATickAndOnTheDesktopNoAdIsEverDue) {
    EXPECT_EQ(AdMan::dtickSinceAd(), 120'000) << "two minutes count as passed at launch";
    AdMan::init();
    for (int i = 0; i < 3; ++i) TimerGlobalSeconds::advanceTime(1);
    EXPECT_EQ(AdMan::dtickSinceAd(), 120'000) << "a desktop game keeps no interval";
    EXPECT_FALSE(AdMan::fShouldPlayAd());
    EXPECT_FALSE(AdMan::fAdSupported());

    PlatHelper::setMobile(true);
    AdMan::init();
    // A repeated init must not count the ticks twice: three ticks add 3,000 to the 120,000 left
    // from launch, not 6,000.
    AdMan::init();
    for (int i = 0; i < 3; ++i) TimerGlobalSeconds::advanceTime(1);
    EXPECT_EQ(AdMan::dtickSinceAd(), 123'000) << "one second a tick, however often init runs";
}

}  // namespace

namespace {

struct NoAdsCase {
    const char* name;
    int cadBreak;
    bool fBaseEdition;
    bool fOffered;
    bool fOffer;
};

TEST(AdManTest, TheNoAdsOfferComesFromTheFifthAdBreakOfARunInTheBaseEditionOnce) {
    // The count is a lower bound, not an exact match: break 9 still makes the offer if it was not
    // made before.
    const std::vector<NoAdsCase> cases = {
        {"no break yet", 0, true, false, false},
        {"the fourth break", 4, true, false, false},
        {"the fifth break", 5, true, false, true},
        {"a later break, not yet offered", 9, true, false, true},
        {"the fifth break, offered already", 5, true, true, false},
        {"the fifth break of an event edition", 5, false, false, false},
    };
    for (const NoAdsCase& c : cases)
        EXPECT_EQ(AdMan::fOfferNoAds(c.cadBreak, c.fBaseEdition, c.fOffered), c.fOffer) << c.name;
}

TEST_F(AdManClockTest, EachAdBreakRestartsTheIntervalAndTheFifthOpensTheNoAdsOfferOnlyOnce) {
    int cOffered = 0;
    // The hook holds a reference to the local cOffered, which is why the test clears the hooks
    // again before it returns.
    AdMan::setHooks({.openNoAdsOffer = [&] { ++cOffered; }});
    PlatHelper::setMobile(true);
    AdMan::init();
    for (int cbreak = 1; cbreak <= 7; ++cbreak) {
        TimerGlobalSeconds::advanceTime(1);
        AdMan::playAd();
        // The tick before playAd moved the interval forward, so 0 here proves the restart.
        EXPECT_EQ(AdMan::dtickSinceAd(), 0) << "break " << cbreak;
        EXPECT_EQ(cOffered, cbreak < 5 ? 0 : 1) << "break " << cbreak;
    }
    EXPECT_EQ(AdMan::cadBreak(), 7);
    AdMan::setHooks({});
}

}  // namespace
