// Ads on a phone's rules, where this machine has no ad network to play one: the breaks still come
// where an ad would play, and the fifth of a run offers to buy the ads away.
#include <gtest/gtest.h>

#include <string>

#include "DriverHarness.h"
#include "DriverScreen.h"

using namespace drivertest;

namespace {

constexpr const char* kNoAdsOffer = "Tired of ads?";
constexpr const char* kGot = "What you Got:";

// A level gained and its reward taken: the collect dialog that follows is where an ad is due.
void takeALevelsReward(ChildDriver& game) {
    ask(game, "levelup");
    ask(game, "wait 2");
    for (int i = 0; i < 10 && !fShows(game, kGot); ++i) {
        game.ask("tap-text CHOOSE");
        ask(game, "wait 1");
    }
    ASSERT_TRUE(fShows(game, kGot)) << testing::PrintToString(textsOf(game));
}

TEST(AdsEndToEnd, OnAPhoneTheFifthAdBreakOfARunOffersOnceToBuyTheAdsAway) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    ChildDriver game(onPhone(setup.args()));
    ASSERT_TRUE(game.started());
    waitReady(game);
    ask(game, "wait 481");  // more than eight minutes played before the first
    for (int cbreak = 1; cbreak <= 6; ++cbreak) {
        SCOPED_TRACE("break " + std::to_string(cbreak));
        takeALevelsReward(game);
        // The offer waits under the collect dialog, as the collect dialog would follow the ad.
        game.ask("tap-text OK");
        ask(game, "wait 2");
        EXPECT_FALSE(fShows(game, kGot));
        const bool fOffered = fShows(game, kNoAdsOffer);
        EXPECT_EQ(fOffered, cbreak == 5) << testing::PrintToString(textsOf(game));
        if (fOffered) {
            ask(game, "tap-node Button offerNo");
            ask(game, "wait 1");
            EXPECT_FALSE(fShows(game, kNoAdsOffer));
        }
        ask(game, "wait 301");  // the five minutes between ads
    }
    game.ask("quit");
    EXPECT_EQ(game.waitExit(), 0);
}

}  // namespace
