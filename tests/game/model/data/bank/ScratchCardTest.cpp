/*
 * Checks how a casino level's scratch card is drawn, picked from, saved, collected and redrawn.
 * The level keeps a seed, the two picks and whether its free redraw is used; ScratchCard::draw
 * turns the seed into the same four rewards and four multipliers each time, so seed and picks are
 * enough to bring a card back. Collecting needs both picks and a building not yet collected. A
 * reset or a redraw gives a new seed and clears the picks. The levels are shared by the run, so
 * the fixture clears the free redraw flag on both sides of a test.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "data/building/BuildingFixture.h"
#include "data/Player.h"
#include "data/artifacts/KartifactPower.h"
#include "data/building/AttrB.h"
#include "data/building/AttrBMultiplier.h"
#include "data/building/BuildPhaseScratchCard.h"
#include "data/building/Kbuildable.h"
#include "data/building/Kbuilding.h"
#include "data/building/ScratchCard.h"
#include "data/stones/Kstone.h"
#include "helpers/Rndm.h"
#include "platform/core/RandomSource.h"

namespace {

class ScratchCardTest : public BuildingFixture {
protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        plat::RandomSource::seed(20240305);
        // A free card another test used stays used through resets, as a player's does.
        for (int i = 0; i < 3; ++i) level(i).setFFreeUsed(false);
    }
    void TearDown() override {
        Kbuildable::removeNewGamePlus(0);
        for (int i = 0; i < 3; ++i) level(i).setFFreeUsed(false);
        KartifactPower::Dice.reset();
        BuildingFixture::TearDown();
    }

    static BuildPhaseScratchCard& level(int i) {
        return dynamic_cast<BuildPhaseScratchCard&>(*Kbuilding::Casino->getRgbuildPhase().at(static_cast<std::size_t>(i)));
    }
    // Turns a card into plain text, rewards first and multipliers after. Each draw makes its own
    // reward objects, so two cards are compared by their wording and not by pointers.
    static std::vector<std::string> offers(const BuildPhaseScratchCard& phase) {
        std::vector<std::string> list;
        const ScratchCard card = ScratchCard::draw(phase);
        for (const auto& attrb : card.rgattrbReward) list.push_back(attrb->getStDescriptor());
        for (int m : card.rgmultiplier) list.push_back(std::to_string(m));
        return list;
    }
    static void restart(const std::string& text) {
        Kbuildable::resetBuildPhase(true);
        Kbuildable::load(SaveObject::parse(text));
    }
};

TEST_F(ScratchCardTest, MultipliersAndRewardKindsFollowTheirOddsOverManyCards) {
    // P(m) = sqrt(m / 6) - sqrt((m - 1) / 6).
    std::array<int, 7> cMult{};
    int cRewardMult = 0;
    const int cCards = 3000;
    for (int c = 0; c < cCards; ++c) {
        // Gives the level a new seed. Without it the same card would be drawn 3,000 times over.
        level(0).reset();
        const ScratchCard card = ScratchCard::draw(level(0));
        ASSERT_EQ(card.rgattrbReward.size(), 4u);
        ASSERT_EQ(card.rgmultiplier.size(), 4u);
        for (int m : card.rgmultiplier) {
            ASSERT_GE(m, 1);
            ASSERT_LE(m, 6);
            ++cMult[static_cast<std::size_t>(m)];
        }
        for (const auto& attrb : card.rgattrbReward)
            if (dynamic_cast<const AttrBMultiplier*>(attrb.get())) ++cRewardMult;
    }
    // Four fields on each of 3,000 cards make 12,000 draws. The standard deviation of a share is
    // then below 0.005, so the tolerance of 0.02 is more than four times that.
    const double cDraws = 4.0 * cCards;
    for (int m = 1; m <= 6; ++m) {
        SCOPED_TRACE(m);
        // Small multipliers are the common ones: a 1 has sqrt(1 / 6), about 0.408, and a 6 has 1 -
        // sqrt(5 / 6), about 0.087. The differences cancel out in the sum, so the six shares add
        // up to 1.
        EXPECT_NEAR(cMult[static_cast<std::size_t>(m)] / cDraws, std::sqrt(m / 6.0) - std::sqrt((m - 1) / 6.0), 0.02);
    }
    EXPECT_NEAR(cRewardMult / cDraws, 0.3, 0.03);
}

TEST_F(ScratchCardTest, ACardOffersTheSameEachTimeItIsShownAndAnotherAfterARedraw) {
    const std::vector<std::string> first = offers(level(1));
    // Advances the shared generator. A card that drew from it, instead of from its level's seed,
    // would now look different.
    for (int i = 0; i < 5; ++i) Rndm::shared().random();
    EXPECT_EQ(offers(level(1)), first) << "draws made in between do not change the card";
    level(1).setFFreeUsed(true);
    // The reset replaces the card but leaves the free redraw used. Otherwise each new card would
    // bring another free one.
    level(1).reset();
    EXPECT_NE(offers(level(1)), first);
    EXPECT_TRUE(level(1).fFreeUsed());
}

TEST_F(ScratchCardTest, PicksAreStoredWhenChosenAndSurviveARestartWithoutARedraw) {
    const std::vector<std::string> before = offers(level(2));
    const double seed = level(2).seed();
    // The fields are numbered 0 to 3, so this is the last valid pick and the 4 tried below is the
    // first outside the card.
    ASSERT_TRUE(level(2).setIRewardScratch(3));
    EXPECT_FALSE(level(2).setIRewardScratch(1)) << "the row is taken once picked";
    EXPECT_FALSE(level(2).setIMultScratch(4)) << "off the card";
    const std::string text = Kbuildable::save().dump();

    restart(text);
    EXPECT_EQ(level(2).seed(), seed);
    EXPECT_EQ(level(2).iRewardScratch(), 3);
    EXPECT_EQ(level(2).iMultScratch(), BuildPhaseScratchCard::iNone);
    EXPECT_EQ(offers(level(2)), before);
    // Zero is a real pick and has to be told apart from iNone when it is written and read.
    ASSERT_TRUE(level(2).setIMultScratch(0));
    restart(Kbuildable::save().dump());
    EXPECT_EQ(level(2).iMultScratch(), 0);
    EXPECT_EQ(level(2).iRewardScratch(), 3);
}

TEST_F(ScratchCardTest, EveryCasinoLevelWritesItsCardAndCopiesFileThreeApart) {
    const SaveObject fresh = Kbuildable::save();
    for (int i = 0; i < 3; ++i) {
        const SaveObject& record = fresh.at("Scratch" + std::to_string(i));
        // A row without a pick is left out of the record instead of being written as a special
        // number.
        EXPECT_FALSE(record.contains("iRewardScratch"));
        EXPECT_FALSE(record.contains("iMultScratch"));
        EXPECT_EQ(record.at("fFreeUsed"), false);
        EXPECT_GE(record.at("seed").get<double>(), 0);
        EXPECT_LT(record.at("seed").get<double>(), 2147483647.0);
    }
    Kbuildable::updateNewGamePlus(1);
    // The first copy continues the numbering after the original's three levels: 1 * 3 + 2 = 5 is
    // its third level.
    EXPECT_TRUE(Kbuildable::save().contains("Scratch5"));
}

TEST_F(ScratchCardTest, ABrokenRecordKeepsTheCardItCannotReplace) {
    const double seed = level(0).seed();
    // Each field fails on its own: the seed is text, 9 and -3 lie outside 0 to 3, and the flag is
    // a number where a boolean is needed. The old seed stays and nothing counts as picked.
    level(0).load({{"seed", "x"}, {"iRewardScratch", 9}, {"iMultScratch", -3}, {"fFreeUsed", 1}});
    EXPECT_EQ(level(0).seed(), seed);
    EXPECT_EQ(level(0).iRewardScratch(), BuildPhaseScratchCard::iNone);
    EXPECT_EQ(level(0).iMultScratch(), BuildPhaseScratchCard::iNone);
    EXPECT_FALSE(level(0).fFreeUsed());
    // NaN passes a test for being a number, so the seed's value has to be checked as well as its
    // type.
    level(0).load({{"seed", std::nan("")}});
    EXPECT_EQ(level(0).seed(), seed);
}

TEST_F(ScratchCardTest, CollectingPaysThePickedRewardTimesThePickedMultiplierOnce) {
    Building& building = place(*Kbuilding::Casino, 0);
    building.finishBuild();
    EXPECT_TRUE(building.fScratchCard());
    const ScratchCard card = ScratchCard::draw(level(0));
    // With nothing picked, collect must refuse without marking the building as collected, or the
    // payout further down would fail.
    EXPECT_FALSE(ScratchCard::collect(card, level(0), building)) << "nothing picked yet";
    ASSERT_TRUE(level(0).setIRewardScratch(0));
    ASSERT_TRUE(level(0).setIMultScratch(1));
    EXPECT_TRUE(ScratchCard::collect(card, level(0), building));
    EXPECT_TRUE(building.fAttrbCollected());
    EXPECT_FALSE(ScratchCard::collect(card, level(0), building)) << "a collected casino pays no more";
}

TEST_F(ScratchCardTest, OnlyCardsFromTheThirdLevelOnBringTheLoadedDice) {
    Kbuildable::updateNewGamePlus(1);
    Kbuildable* copy = Kbuildable::fromName(Kbuilding::Casino->getName() + "+");
    ASSERT_TRUE(copy);
    // The copy's first level is among the cases because the level number runs on through the
    // copies, so it lies beyond the original's third level.
    const std::pair<Kbuildable*, int> levels[] = {{Kbuilding::Casino, 0}, {Kbuilding::Casino, 1}, {Kbuilding::Casino, 2},
                                                  {copy, 0}};
    for (auto [kind, ilevel] : levels) {
        auto& phase = dynamic_cast<BuildPhaseScratchCard&>(*kind->getRgbuildPhase().at(static_cast<std::size_t>(ilevel)));
        SCOPED_TRACE(phase.i());
        // Reset in each round, as dice granted by an earlier level would hide that this one grants
        // none.
        KartifactPower::Dice.reset();
        Building& building = place(*kind, ilevel);
        building.finishBuild();
        ASSERT_TRUE(phase.setIRewardScratch(1));
        ASSERT_TRUE(phase.setIMultScratch(2));
        ASSERT_TRUE(ScratchCard::collect(ScratchCard::draw(phase), phase, building));
        EXPECT_EQ(KartifactPower::Dice.fCollected(), phase.i() >= ScratchCard::iLevelDice);
    }
}

TEST_F(ScratchCardTest, ARedrawIsFreeOnceWithTheLoadedDiceAndCostsThreeGemsAfter) {
    Player& player = Player::inst();
    EXPECT_FALSE(ScratchCard::fRedoFree(level(1))) << "not without the dice";
    KartifactPower::Dice.setCollected();
    ASSERT_TRUE(ScratchCard::fRedoFree(level(1)));
    ASSERT_TRUE(level(1).setIRewardScratch(2));
    const double seed = level(1).seed();
    // The steps below assume that the player starts without gems. With one in hand, the two added
    // later would make three and the redraw would no longer be refused.
    const int gems = player.getStoneValue(KstoneOther::Gem);

    // The second argument asks for the free redraw; false means paying with gems. The free one
    // leaves the gem count alone but clears the picks like a paid one.
    ASSERT_TRUE(ScratchCard::redo(level(1), true));
    EXPECT_EQ(player.getStoneValue(KstoneOther::Gem), gems);
    EXPECT_NE(level(1).seed(), seed);
    EXPECT_EQ(level(1).iRewardScratch(), BuildPhaseScratchCard::iNone);
    EXPECT_FALSE(ScratchCard::fRedoFree(level(1))) << "the free redraw is used up";
    EXPECT_TRUE(ScratchCard::fRedoFree(level(0))) << "each level has its own";

    player.addStone(KstoneOther::Gem, 2, false, false);
    ASSERT_TRUE(level(1).setIMultScratch(3));
    const double seedKept = level(1).seed();
    EXPECT_FALSE(ScratchCard::redo(level(1), false)) << "two gems do not pay";
    EXPECT_EQ(player.getStoneValue(KstoneOther::Gem), gems + 2);
    EXPECT_EQ(level(1).seed(), seedKept);
    EXPECT_EQ(level(1).iMultScratch(), 3) << "a refused redraw keeps the card";

    // The third gem completes the price, and the redraw takes all three, which brings the count
    // back to where it began.
    player.addStone(KstoneOther::Gem, 1, false, false);
    EXPECT_TRUE(ScratchCard::redo(level(1), false));
    EXPECT_EQ(player.getStoneValue(KstoneOther::Gem), gems);
    EXPECT_EQ(level(1).iMultScratch(), BuildPhaseScratchCard::iNone);
}

}  // namespace
