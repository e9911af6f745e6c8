/*
 * Checks the trades that spend or earn Gem stones: forging other stones, buying bonus level-ups,
 * and turning a stone into a Gem stone. The tests set an exact gem count, call StoneForge, then
 * compare the returned result with the player's own counters, so that a refusal is shown to have
 * changed nothing. The player and the Gem Forge artifact are shared state, which is why counts are
 * set afresh for each case and the artifact is reset after each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/PlayerFixture.h"
#include "app/LangH.h"
#include "data/artifacts/ArtifactGemForge.h"
#include "data/stones/Kstone.h"
#include "data/stones/KstonePower.h"
#include "data/stones/KstoneTime.h"
#include "data/stones/StoneForge.h"

namespace {

class StoneForgeTest : public PlayerTest {
protected:
    void TearDown() override {
        // One test collects the artifact. Left collected, it would break the check that forgeGem
        // refuses a player who does not own it.
        ArtifactGemForge::GemForge.reset();
        PlayerTest::TearDown();
    }
    // Sets the count rather than adding to it: the whole stock is removed first, so cases in a
    // loop do not inherit gems from one another.
    static void giveGems(int c) {
        Player& player = Player::inst();
        player.removeStone(KstoneOther::Gem, player.cGem(), false);
        player.addStone(KstoneOther::Gem, c, false);
    }
};

struct TradeCase {
    const char* name;
    int gems;
    int amount;
    // "" when done.
    std::function<std::string()> refusal;
    // Gem stones paid, which is 0 for a refused trade.
    int cost;
};

std::string done() { return ""; }
std::string gemsGone() { return StoneForge::stGemsGone; }

}  // namespace

// Treasure stones cost 4 Gem stones each; a trade pays amount x 4 and makes at most 999 or what
// the Gem stones pay for. Anything refused leaves every count as it was.
TEST_F(StoneForgeTest, AStoneForgedCostsItsPriceTimesTheAmountUpToWhatTheGemsPayForAnd999) {
    // The edges sit on both limits. 100 gems pay for exactly 25 stones, while 26 would need 104.
    // With 10000 gems the price of 1000 stones, 4000, could be paid, so that refusal can come only
    // from the cap of 999.
    const std::vector<TradeCase> cases = {
        {"nothing chosen", 100, 0, [] { return std::string(StoneForge::stNothingChosen); }, 0},
        {"one", 100, 1, done, 4},
        {"the most 100 gems pay for", 100, 25, done, 100},
        {"one more than they pay for", 100, 26, gemsGone, 0},
        {"999 with too few gems", 100, 999, gemsGone, 0},
        {"999 when the gems pay for more", 10000, 999, done, 3996},
        {"above 999", 10000, 1000, [] { return LS("stone_forge.refused.too_many", StoneForge::cMaxPerTrade); }, 0},
    };
    Player& player = Player::inst();
    for (const TradeCase& c : cases) {
        SCOPED_TRACE(c.name);
        giveGems(c.gems);
        player.removeStone(KstoneOther::Treasure, player.getStoneValue(KstoneOther::Treasure), false);
        player.setCGemsUsedTraded(0);
        // Read after giveGems, so whatever setting up the stock did to this counter is not taken
        // for part of the trade.
        const double usedBefore = player.getValueStoneUsed(KstoneOther::Gem);
        const ForgeResult result = StoneForge::forgeStones(KstoneOther::Treasure, c.amount);
        EXPECT_EQ(result.refusal, c.refusal());
        EXPECT_EQ(result.changed.cost, c.cost);
        // One flag picks the expected values below: a completed trade moves every counter by the
        // cost or the amount, a refused one leaves them at their starting values.
        const bool fDone = result.fDone;
        EXPECT_EQ(fDone, c.refusal().empty());
        EXPECT_EQ(player.cGem(), fDone ? c.gems - c.cost : c.gems);
        EXPECT_EQ(player.getStoneValue(KstoneOther::Treasure), fDone ? c.amount : 0);
        EXPECT_EQ(player.cGemsUsedTraded(), fDone ? c.cost : 0);
        EXPECT_EQ(player.getValueStoneUsed(KstoneOther::Gem) - usedBefore, fDone ? c.cost : 0) << "gems count as used";
    }
}

TEST_F(StoneForgeTest, TheLargestTradeIsWhatTheGemsPayForAtMost999) {
    giveGems(2500);
    // Whole stones, then the cap: 2500 / 4 is 625, 2500 / 2 is 1250 and is cut to 999, and 2500 /
    // 10 is 250. Three gems at a price of 4 give 0.
    EXPECT_EQ(StoneForge::cMax(4), 625);
    EXPECT_EQ(StoneForge::cMax(2), 999);
    EXPECT_EQ(StoneForge::cMax(StoneForge::cGemLevelup), 250);
    giveGems(3);
    EXPECT_EQ(StoneForge::cMax(4), 0);
}

TEST_F(StoneForgeTest, OnlyKindsWithAGemPriceAreForged) {
    giveGems(1000);
    // The casts give the list one element type, since the two stones belong to different families.
    // With 1000 gems in stock, a refusal cannot be put down to a lack of gems.
    for (Kstone* kstone : {static_cast<Kstone*>(&KstoneOther::Gem), static_cast<Kstone*>(&KstoneTime::Common)}) {
        EXPECT_EQ(StoneForge::forgeStones(*kstone, 1).refusal, LS("stone_forge.refused.not_forgeable")) << kstone->name();
    }
    EXPECT_EQ(Player::inst().cGem(), 1000);
}

// Bonus level-ups cost 10 Gem stones each and come as level bonuses tied to no level.
TEST_F(StoneForgeTest, BonusLevelupsCostTenGemsEach) {
    Player& player = Player::inst();
    giveGems(125);
    const std::size_t before = player.rglevelbonus.size();
    const ForgeResult result = StoneForge::forgeLevelups(12);
    ASSERT_TRUE(result.fDone);
    EXPECT_EQ(result.changed.cost, 120);
    EXPECT_EQ(player.cGem(), 5);
    EXPECT_EQ(player.cGemsUsedTraded(), 120);
    ASSERT_EQ(player.rglevelbonus.size(), before + 12);
    // The 5 gems left over do not cover one more at 10, and the refusal must add no bonus and take
    // no gem.
    EXPECT_EQ(StoneForge::forgeLevelups(1).refusal, StoneForge::stGemsGone);
    EXPECT_EQ(player.rglevelbonus.size(), before + 12);
    EXPECT_EQ(player.cGem(), 5);
}

// The Gem Forge takes every shown stone but the Gem stone itself, one for one Gem stone, and only
// once the player owns it.
TEST_F(StoneForgeTest, TheGemForgeTurnsAStoneIntoAGemOnceOwned) {
    Player& player = Player::inst();
    player.addStone(KstonePower::CommonPower, 2, false);
    // The refusal is the same text as for a kind that cannot be forged, so the caller cannot tell
    // from it that the artifact is what is lacking.
    EXPECT_EQ(StoneForge::forgeGem(KstonePower::CommonPower).refusal, LS("stone_forge.refused.not_forgeable")) << "not owned yet";
    EXPECT_EQ(player.getStoneValue(KstonePower::CommonPower), 2);

    ArtifactGemForge::GemForge.setCollected();
    const int gems = player.cGem();
    EXPECT_TRUE(StoneForge::forgeGem(KstonePower::CommonPower).fDone);
    EXPECT_EQ(player.getStoneValue(KstonePower::CommonPower), 1);
    EXPECT_EQ(player.cGem(), gems + 1);
    EXPECT_EQ(player.getValueStoneUsed(KstonePower::CommonPower), 1) << "the stone counts as used";

    // The kind itself is accepted here, so the answer names the empty stock instead.
    EXPECT_EQ(StoneForge::forgeGem(KstoneTime::Rare).refusal, Kstone::stNotHeld) << "none held";
    // Asserted first because the next check is about hidden kinds and would lose its meaning if
    // Reset were shown.
    ASSERT_TRUE(KstoneOther::Reset.fHidden());
    EXPECT_EQ(StoneForge::forgeGem(KstoneOther::Reset).refusal, LS("stone_forge.refused.not_forgeable")) << "a hidden kind";
    EXPECT_EQ(StoneForge::forgeGem(KstoneOther::Gem).refusal, LS("stone_forge.refused.not_forgeable"));
    EXPECT_EQ(player.cGem(), gems + 1);
}

TEST_F(StoneForgeTest, TheForgeShowsEveryShownKindButTheGemStone) {
    std::vector<const Kstone*> forgeable;
    // The Gem Forge is not collected in this test, so fForgeableToGem judges the kind alone;
    // ownership matters only when forgeGem is called.
    for (const Kstone* kstone : Kstone::rg())
        if (StoneForge::fForgeableToGem(*kstone)) forgeable.push_back(kstone);
    EXPECT_EQ(std::find(forgeable.begin(), forgeable.end(), &KstoneOther::Gem), forgeable.end());
    EXPECT_EQ(std::find(forgeable.begin(), forgeable.end(), &KstoneOther::Reset), forgeable.end());
    for (const Kstone* kstone : {static_cast<const Kstone*>(&KstonePower::CommonPower),
                                 static_cast<const Kstone*>(&KstoneTime::Majestic),
                                 static_cast<const Kstone*>(&KstoneOther::Treasure)})
        EXPECT_NE(std::find(forgeable.begin(), forgeable.end(), kstone), forgeable.end()) << kstone->name();
}

// After a trade the offer of Gem stones is due at 5 gems or fewer, until the player has answered
// it once.
TEST_F(StoneForgeTest, TheGemOfferIsDueAtFiveGemsOrFewerUntilAnswered) {
    struct Case {
        int gems;
        bool fSeen;
        bool fDue;
    };
    Player& player = Player::inst();
    // 5 and 6 gems mark the two sides of the limit, and the last two cases show that an answered
    // offer stays away even when gems are low.
    for (const Case& c : {Case{0, false, true}, Case{1, false, true}, Case{5, false, true}, Case{6, false, false},
                          Case{999, false, false}, Case{0, true, false}, Case{5, true, false}}) {
        giveGems(c.gems);
        player.fSeenApprenticeUpsell = c.fSeen;
        EXPECT_EQ(StoneForge::fGemOfferDue(), c.fDue) << c.gems << " gems, seen " << c.fSeen;
    }
    // The last case above left the flag set, so it is cleared first; otherwise the check after
    // answerGemOffer would pass without the call doing anything.
    player.fSeenApprenticeUpsell = false;
    giveGems(0);
    StoneForge::answerGemOffer();
    EXPECT_TRUE(player.fSeenApprenticeUpsell);
    EXPECT_FALSE(StoneForge::fGemOfferDue());
    player.fSeenApprenticeUpsell = false;
}
