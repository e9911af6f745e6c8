/*
 * Checks the event's rules on two levels. The plain tests call static functions with tables of
 * input and need no event. The others run on a started event: they harvest, draw candies or redeem
 * codes, then read the effect back from the leaderboard, the player or the stored save. Tests that
 * look into the save store an empty game and start the event again first. A code's digest and its
 * used flag share one index in two separate lists, which the code tests rely on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "HalloweenWorld.h"
#include "data/commands/SpecialEventCommands.h"
#include "data/leaderboard/Kleaderboard.h"
#include "data/Gconst.h"
#include "data/Kgame.h"
#include "app/Ktimespecial.h"
#include "helpers/CouponH.h"
#include "helpers/FlashSaleH.h"

namespace {

class SpecialDataHalloweenTest : public HalloweenWorld {
protected:
    void SetUp() override {
        HalloweenWorld::SetUp();
        startEvent();
    }
};

TEST(SpecialDataHalloweenRules, TheFinishRatingCountsNewGamesAndWorldsUpToFive) {
    struct Case {
        int iNewGame;
        int iNewWorld;
        int level;
    };
    // In the first world the rating is the new games plus one, so two give 3 and four give 5. A
    // later world gives five at once, even with no new game in it.
    for (const Case& c : std::vector<Case>{{0, 0, 1}, {2, 0, 3}, {4, 0, 5}, {0, 1, 5}, {3, 2, 5}})
        EXPECT_EQ(SpecialDataHalloween::getLevelFinish(c.iNewGame, c.iNewWorld), c.level)
            << c.iNewGame << " new games in world " << c.iNewWorld;
}

TEST(SpecialDataHalloweenRules, TheLeaderboardFollowsTheEditionAndThePlatform) {
    using P = LeaderboardPlatform;
    struct Case {
        bool fDebug;
        bool fStandalone;
        P platform;
        const char* board;
    };
    // The first row has the debug and the standalone flag both set, and debug wins. Among the
    // rest, an unknown platform shares the phone's board in either edition.
    const std::vector<Case> cases = {
        {true, true, P::Phone, "HalloweenFacebook3"},
        {false, true, P::DesktopStore, "HalloweenSteamLone4"},
        {false, true, P::Phone, "HalloweenMobileLone4"},
        {false, true, P::SocialCanvas, "HalloweenFacebookLone3"},
        {false, true, P::WebPortal, "HalloweenKongregateLone3"},
        {false, true, P::Other, "HalloweenMobileLone4"},
        {false, false, P::DesktopStore, "HalloweenSteam4"},
        {false, false, P::Phone, "HalloweenMobile4"},
        {false, false, P::SocialCanvas, "HalloweenFacebook3"},
        {false, false, P::WebPortal, "HalloweenKongregate3"},
        {false, false, P::Other, "HalloweenMobile4"},
    };
    for (const Case& c : cases) {
        const std::string_view board = SpecialDataHalloween::leaderboardName(c.fDebug, c.fStandalone, c.platform);
        EXPECT_EQ(board, c.board);
        // A right name is not enough: it must also lead to a board, or a score would have nowhere
        // to go.
        EXPECT_NE(Kleaderboard::fromGameName(std::string(board)), nullptr) << board << " is a board of the game";
    }
}

TEST_F(SpecialDataHalloweenTest, AHarvestScoresTenBillionTimesMoreInEachWorld) {
    Kleaderboard* played = SpecialDataHalloween::getLeaderboard();
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->gamename(), Kgame::fStandalone() ? "HalloweenMobileLone4" : "HalloweenMobile4")
        << "the board of this build's edition on a phone";
    // Empties the board before the first row, as the rows measure differences between stored
    // scores.
    played->setValue(0, 0);
    struct Case {
        int iNewWorld;
        Kresource* kresource;
        double harvest;
        double score;
    };
    // Each world multiplies by 1e10, so 500 bones in world 2 score 500 times 1e20. In world 40 the
    // factor would be 1e400, which a double can't hold, and the row expects the total to stay as
    // it was.
    HalloweenResources& r = data().resources;
    // The far worlds last, as their scores leave the small ones below the total's precision.
    const std::vector<Case> cases = {{0, &r.kresourceBones, 500, 500},
                                     {0, &r.kresourceExperience, 40, 40},
                                     {0, &r.kresourceSkull, 1, 1},
                                     {2, &r.kresourceBones, 500, 500e20},
                                     {40, &r.kresourceBones, 500, 0}};
    for (const Case& c : cases) {
        // The world is written directly, which leaves out whatever else a new world does to the
        // player.
        hplayer().iNewWorld = c.iNewWorld;
        const double before = played->scoreStored();
        c.kresource->harvestValue(c.harvest);
        // The stored score is scaled down by the salt, so the difference is scaled back before
        // comparing. The tolerance has a relative part for the large scores and a fixed part,
        // which keeps it above zero where the expected score is 0.
        EXPECT_NEAR((played->scoreStored() - before) * Gconst::scoreLeaderboardSalt, c.score, c.score * 1e-9 + 1e-9)
            << c.harvest << " " << c.kresource->getName() << " in world " << c.iNewWorld;
    }
    const double before = played->scoreStored();
    r.kresourceBones.subtractValue(100);
    EXPECT_EQ(played->scoreStored(), before) << "spending scores nothing";
}

TEST_F(SpecialDataHalloweenTest, TheCandyCodesShipOnlyAsDigests) {
    ASSERT_EQ(data().rgstCode.size(), 5u);
    for (const std::string& code : data().rgstCode) {
        // 64 hex digits are 256 bits.
        EXPECT_EQ(code.size(), 64u);
        // The cast matters because isxdigit is undefined for a negative char.
        EXPECT_TRUE(std::all_of(code.begin(), code.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }));
    }
    // The code's index is used for its flag as well, so fewer flags than codes would leave a code
    // without a place to be marked.
    EXPECT_LE(data().rgstCode.size(), hplayer().rgfCodeRedeem.size()) << "each code has its flag";
}

TEST_F(SpecialDataHalloweenTest, ACandyCodeIsRedeemedOncePerSave) {
    storeGame(SaveObject::object());
    startEvent();
    // Puts the digest of a known text in the last of the five slots, so the test can type a code
    // without knowing a real one.
    data().rgstCode[4] = CouponH::digest("TRICK-OR-TREAT");
    EXPECT_TRUE(SpecialEventCommands::redeemCode("TRICK-OR-TREAT").fDone);
    EXPECT_TRUE(hplayer().rgfCodeRedeem[4]);
    EXPECT_EQ(storedSave().at("Special_Event").at(row().stidSave()).at("rgfCodeRedeem").at(4), true)
        << "the flag is saved with the grant";

    // A used code is told apart from a wrong one: it gets its own refusal, while the wrong texts
    // below do not. Letter case counts, so the same words in small letters are wrong too.
    const auto again = SpecialEventCommands::redeemCode("TRICK-OR-TREAT");
    EXPECT_FALSE(again.fDone);
    EXPECT_EQ(again.refusal, SpecialEventCommands::stCodeUsed);
    for (const char* typed : {"trick-or-treat", "TRICK-OR-TREA", "", "CANDY"})
        EXPECT_EQ(SpecialEventCommands::redeemCode(typed).refusal, "") << typed << " does nothing";
}

TEST_F(SpecialDataHalloweenTest, ADrawnCandyFollowsTheWeightsAndIsNeverALockedOne) {
    // The draws sit on the edges of the ranges. A range includes its start and stops short of the
    // next: 0.1999 is still Pixie Sticks and 0.2 is Candy Corn, 0.8799 is Moon Cookie and 0.88 is
    // Surprise Egg.
    const std::vector<std::pair<double, const char*>> cases = {
        {0, "Pixie Sticks"},   {0.1999, "Pixie Sticks"}, {0.2, "Candy Corn"},   {0.45, "Free Cupcake"},
        {0.5, "Power Apple"},  {0.6, "Jawbreaker"},       {0.75, "Moon Cookie"}, {0.8799, "Moon Cookie"},
        {0.88, "Surprise Egg"}, {0.9999, "Surprise Egg"}};
    for (const auto& [r, candy] : cases) EXPECT_EQ(data().kstoneAtDraw(r).name(), candy) << r;

    ASSERT_EQ(hplayer().iNewGame, 0);
    ASSERT_TRUE(data().kstoneFullMoon.fHidden());
    // The lock is the random draw's work, as the table above names the Surprise Egg even while it
    // is locked. The egg's range is 0.12 wide, so 500 draws without it would hardly happen by
    // luck.
    for (int i = 0; i < 500; ++i) {
        const Kstone& drawn = data().getKstoneRandom();
        ASSERT_NE(&drawn, &data().kstoneSurpriseEgg) << "locked before the first new game";
        ASSERT_NE(&drawn, &data().kstoneFullMoon) << "locked while the Werewolf is";
    }
    hplayer().iNewGame = 1;
    data().kstoneFullMoon.unhide();
    bool fEgg = false;
    bool fCookie = false;
    // Ends as soon as both have come up; 500 is just the limit for a draw that fails to bring
    // them.
    for (int i = 0; i < 500 && !(fEgg && fCookie); ++i) {
        const Kstone& drawn = data().getKstoneRandom();
        fEgg = fEgg || &drawn == &data().kstoneSurpriseEgg;
        fCookie = fCookie || &drawn == &data().kstoneFullMoon;
    }
    EXPECT_TRUE(fEgg && fCookie) << "unlocked, they come up";
}

TEST_F(SpecialDataHalloweenTest, ACandyCodeGivesTheBigRewardBagsCandies) {
    EXPECT_EQ(SpecialDataHalloween::cCandyRewardBig(false), 3);
    EXPECT_EQ(SpecialDataHalloween::cCandyRewardBig(true), 4);
    storeGame(SaveObject::object());
    startEvent();
    data().rgstCode[0] = CouponH::digest("BOO");
    // Starting the event may leave messages of its own, so the list is emptied for the count of
    // one below.
    notices->messages.clear();
    ASSERT_TRUE(SpecialEventCommands::redeemCode("BOO").fDone);
    // A sale or the winter season changes the number, so it is worked out from the running state
    // and not written as 3.
    const double cCandy =
        SpecialDataHalloween::cCandyRewardBig(FlashSaleH::fFlashSale() || Ktimespecial::fHas(Ktimespecial::Winter));
    EXPECT_EQ(hplayer().getStoneValueTotal(), cCandy);
    ASSERT_EQ(notices->messages.size(), 1u);
    // rfind with position 0 looks at the start alone, so this is a test for the prefix; the rest
    // depends on the candies drawn.
    EXPECT_EQ(notices->messages[0].rfind("Candy Code accepted! You got ", 0), 0u) << notices->messages[0];
    const SaveObject stones = storedSave().at("Special_Event").at(row().stidSave()).at("stone");
    // The kinds are random, so just their sum can be checked.
    double cSaved = 0;
    for (const auto& [name, count] : stones.items()) cSaved += count.get<double>();
    EXPECT_EQ(cSaved, cCandy) << "the candies are saved with the code's flag, as earned ones";
}

}  // namespace
