/*
 * Checks stats that keep a total and a used part, through the fixture's population and
 * KgenStat::Coin: the bounds of the used part, the text, the name lookup, the explanation counted
 * in told, the division and the save section. The stats are shared objects, so a test that needs
 * them fresh again halfway calls newGame() or reset(true).
 */
#include "EconomyFixture.h"

#include "data/Kfont.h"

namespace {

class KgenStatTest : public EconomyTest {};

TEST_F(KgenStatTest, UsedPartStaysWithinTheTotal) {
    population().addValueTotal(10);
    ASSERT_TRUE(population().addValueUsed(8));
    EXPECT_TRUE(population().fCanAdd(2));
    // With 8 of 10 used, 2 more fit and 3 do not; the refused call must leave the 8 unchanged.
    EXPECT_FALSE(population().addValueUsed(3));
    EXPECT_EQ(population().getValueUsed(), 8);
    EXPECT_TRUE(population().addValueUsed(-9));
    EXPECT_EQ(population().getValueUsed(), 0) << "a release never leaves the used part below 0";
}

TEST_F(KgenStatTest, TextsAndLookups) {
    population().addValueTotal(10);
    population().addValueUsed(3);
    EXPECT_EQ(population().getStringValue(), Kfont::formatInteger(3) + "/ " + Kfont::formatInteger(10));
    KgenStat::Coin.addValueTotal(5);
    EXPECT_EQ(KgenStat::Coin.getStringValue(), Kfont::formatInteger(5));
    EXPECT_EQ(KgenStat::fromName("Coin"), &KgenStat::Coin);
    EXPECT_EQ(KgenStat::fromName("Elves"), nullptr);
}

TEST_F(KgenStatTest, ThePopulationExplanationOpensForTheFirstPopulationOfANewGame) {
    ClickHelper::addLevelCheckLock("loadingsave");
    population().addValueTotal(5);
    EXPECT_EQ(told->cPopulationExplained, 0) << "never while a save loads";
    // Takes back the 5 added under the lock, so the next addition is the first one again.
    population().reset(true);
    ClickHelper::removeLevelCheckLock("loadingsave");
    population().addValueTotal(5);
    population().addValueTotal(5);
    EXPECT_EQ(told->cPopulationExplained, 1);
}

TEST_F(KgenStatTest, DivisionSparesTheCoinStat) {
    population().addValueTotal(6000);
    KgenStat::Coin.addValueTotal(6000);
    KgenStat::divideValues(1000);
    EXPECT_EQ(population().getValueTotal(), 6);
    EXPECT_EQ(KgenStat::Coin.getValueTotal(), 6000);
}

TEST_F(KgenStatTest, GeneralSectionRoundTrips) {
    population().addValueTotal(40);
    population().addValueUsed(4);
    KgenStat::Coin.addValueTotal(9);
    KgenStat::Coin.addValueUsed(2);
    const SaveObject section = KgenStat::getObjectSaveGeneral();
    // The 4 used by the population are left out of the text, while Coin keeps its 2.
    EXPECT_EQ(section.dump(), R"({"Population":{"valueTotal":40.0},"Coin":{"valueTotal":9.0,"valueUsed":2.0}})");
    newGame();
    ASSERT_TRUE(KgenStat::loadGeneral(section));
    EXPECT_EQ(population().getValueTotal(), 40);
    EXPECT_EQ(population().getValueUsed(), 0) << "rebuilt by the workers as they are assigned again";
    EXPECT_EQ(KgenStat::Coin.getValueUsed(), 2);
}

TEST_F(KgenStatTest, UnsoundGeneralSectionsAreRefused) {
    // The texts are, in order: no object at all, a record that is a number, a total given as a
    // string, a negative total and a negative used part.
    for (const char* text : {R"([])", R"({"Population":5})", R"({"Population":{"valueTotal":"5"}})",
                             R"({"Population":{"valueTotal":-5}})", R"({"Coin":{"valueUsed":-1}})"}) {
        SCOPED_TRACE(text);
        newGame();
        population().addValueTotal(7);
        EXPECT_FALSE(KgenStat::loadGeneral(SaveObject::parse(text)));
        EXPECT_EQ(population().getValueTotal(), 7);
        EXPECT_EQ(std::ranges::count(SaveHelper::rgSaveLock(), "loaderror2"), 1);
    }
}

}  // namespace
