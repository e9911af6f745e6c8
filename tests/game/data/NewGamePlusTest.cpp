/*
 * Exercises the New Game Plus levels: the tint of a level, the values of its copied benefits and
 * costs, the window of open levels that limits an advance, and the catalogue copies that come and
 * go with the level. The value tests work on freshly made objects. The other tests need the
 * fixture, because NewGamePlus, the catalogue and the player keep shared state that has to go back
 * to level 0 afterwards.
 */
#include "data/NewGamePlus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "PlayerFixture.h"
#include "app/LangH.h"
#include "data/KresourceConfined.h"
#include "data/building/AttrBMultiplierStatic.h"
#include "data/building/AttrBNewGamePlus.h"
#include "data/building/AttrBResConfine.h"
#include "data/building/AttrBShipFaster.h"
#include "data/building/AttrCRes.h"
#include "data/building/Kbuildable.h"
#include "data/building/Kbuilding.h"

namespace {

// The colour follows the level modulo 14: 14 % 14 = 0 gives white again and 15 % 14 = 1 gives the
// yellow of level 1.
TEST(NewGamePlus, TintsCycleEveryFourteenLevelsFromUntinted) {
    struct Case {
        int ngp;
        std::uint32_t color;
    };
    for (const Case& c : {Case{0, 0xFFFFFF}, Case{1, 0xFFFF00}, Case{13, 0x0099CC}, Case{14, 0xFFFFFF}, Case{15, 0xFFFF00}}) {
        SCOPED_TRACE(c.ngp);
        EXPECT_EQ(NewGamePlus::getColorPlus(c.ngp), c.color);
    }
}

// A copy of a table value for a level: the copying rule of one kind of benefit or cost.
struct CopyCase {
    const char* kind;
    double growth;
    std::function<double(double value, int level)> copy;
};

// The factor in a row is what the test expects, not a number read from the class. The downcasts
// are static and check nothing at run time, so a lambda must name a class that its copy really
// has.
std::vector<CopyCase> copyCases() {
    return {
        {"resource cost", 2600,
         [](double value, int level) {
             AttrCRes cost(KresourceRefined::Coin, value);
             return std::static_pointer_cast<AttrCRes>(cost.makePlus(level))->value();
         }},
        {"click amount", 2600,
         [](double value, int level) {
             auto benefit = std::make_shared<AttrBMultiplierStaticBuild>(value);
             return std::static_pointer_cast<AttrBMultiplierStatic>(benefit->makeAttrBPlus(level))->value();
         }},
        {"inn coins", 2600,
         [](double value, int level) {
             auto benefit = std::make_shared<AttrBResConfine>(KresourceConfined::InnCoin, value);
             return std::static_pointer_cast<AttrBResConfine>(benefit->makeAttrBPlus(level))->value;
         }},
        {"wool", 2500,
         [](double value, int level) {
             auto benefit = std::make_shared<AttrBResConfine>(KresourceConfined::Wool, value);
             return std::static_pointer_cast<AttrBResConfine>(benefit->makeAttrBPlus(level))->value;
         }},
        {"ship speed", 1000,
         [](double value, int level) {
             auto benefit = std::make_shared<AttrBShipFaster>(value);
             return std::static_pointer_cast<AttrBShipFaster>(benefit->makeAttrBPlus(level))->mps;
         }},
    };
}

TEST(NewGamePlus, CopiesAtTheHighestLevelStayFiniteWhenTheTablesAreDivided) {
    // At the highest level at least all but the ten open levels are sold, so the tables the copies
    // are made from are divided by 1000 for each of those.
    const int level = NewGamePlus::kLevelMax;
    // Growth for ten levels stays undivided. At level 12, say, 5e6 would shrink to 5e6 / 1000^2 =
    // 5.
    const double divided = 5e6 / std::pow(1000.0, level - 10);
    for (const CopyCase& c : copyCases()) {
        SCOPED_TRACE(c.kind);
        const double copy = c.copy(divided, level);
        ASSERT_TRUE(std::isfinite(copy)) << copy;
        // Compared as logarithms, since the product can be huge: log10(copy) = log10(divided) +
        // level * log10(growth). A tolerance of 1e-9 there allows a relative error of about 2.3e-9
        // in the copy.
        const double expectedLog = std::log10(divided) + level * std::log10(c.growth);
        EXPECT_NEAR(std::log10(copy), expectedLog, 1e-9);
    }
}

TEST(NewGamePlus, CopiesGrowByTheKindsFactorPerLevel) {
    for (const CopyCase& c : copyCases()) {
        for (int level : {0, 1, 3}) {
            SCOPED_TRACE(testing::Message() << c.kind << " level " << level);
            // Dividing by the expected value makes the tolerance relative. Wool at level 1 should
            // be 40 * 2500 = 100000 and at level 3 40 * 2500^3 = 6.25e11, while level 0 must give
            // back 40.
            EXPECT_NEAR(c.copy(40, level) / (40 * std::pow(c.growth, level)), 1, 1e-12);
        }
    }
}

class NewGamePlusAdvance : public PlayerTest {
protected:
    // The catalogue is wired at start-up, before any level is copied.
    void SetUp() override {
        PlayerTest::SetUp();
        Kbuilding::init();
    }
    void TearDown() override {
        // Drops the copies the test made before the base fixture resets the player, as the
        // catalogue is shared with the tests that follow.
        NewGamePlus::initNewGamePlus(0);
        PlayerTest::TearDown();
    }
};

// The open window is level minus sold: 10 - 0 and 12 - 2 are full and refused, while 11 - 2 = 9
// leaves room for one more. The highest level rises only when it is passed, so an advance from 5
// to 6 leaves a highest of 8 alone. At kLevelMax the advance is refused as well, but without the
// stuck flag or a message.
struct AdvanceCase {
    const char* name;
    int level, sold, highest;
    bool fAdvanced;
    int levelAfter, highestAfter;
    bool fStuck, fTold;
};

TEST_F(NewGamePlusAdvance, AdvancesWithinTheOpenWindowAndIsRefusedBeyondIt) {
    constexpr int max = NewGamePlus::kLevelMax;
    for (const AdvanceCase& c : {
             AdvanceCase{"first advance", 0, 0, 0, true, 1, 1, false, false},
             AdvanceCase{"the tenth open level above the lowest", 9, 0, 9, true, 10, 10, false, false},
             AdvanceCase{"below the highest reached", 5, 0, 8, true, 6, 8, false, false},
             AdvanceCase{"window full with nothing sold", 10, 0, 10, false, 10, 10, true, true},
             AdvanceCase{"window full after a sale", 12, 2, 12, false, 12, 12, true, true},
             AdvanceCase{"a sale opened the window", 11, 2, 11, true, 12, 12, false, false},
             AdvanceCase{"the highest level a save holds", max, max - 1, max, false, max, max, false, false},
         }) {
        SCOPED_TRACE(c.name);
        Player& player = Player::inst();
        told->messages.clear();
        NewGamePlus::initNewGamePlus(0);
        // Straight to the level: its copies play no part in the window.
        NewGamePlus::iNewGamePlus = c.level;
        player.setINGPSold(c.sold);
        player.cHighestNGP = c.highest;
        // A refusal raises this flag, so it is lowered here or the next case would still see it.
        player.fNewGameStuck = false;

        EXPECT_EQ(NewGamePlus::addNewGamePlus(), c.fAdvanced);
        EXPECT_EQ(NewGamePlus::iNewGamePlus, c.levelAfter);
        EXPECT_EQ(player.cHighestNGP, c.highestAfter);
        EXPECT_EQ(player.iNGPSold(), c.sold) << "an advance sells nothing";
        EXPECT_EQ(player.fNewGameStuck, c.fStuck);
        EXPECT_EQ(told->messages,
                  c.fTold ? std::vector<std::string>{LS("ngp.window_full")} : std::vector<std::string>{});
    }
}

// An advance adds copies named with one more plus sign. Going down to 1 drops Farm++ and keeps
// Farm+, and going from there to 4 has to make levels 2, 3 and 4 in one call.
TEST_F(NewGamePlusAdvance, EachLevelReachedHasItsCopiesAndAMoveDownDropsThem) {
    ASSERT_TRUE(NewGamePlus::addNewGamePlus());
    ASSERT_TRUE(NewGamePlus::addNewGamePlus());
    EXPECT_NE(Kbuildable::fromName("Farm+"), nullptr);
    EXPECT_NE(Kbuildable::fromName("Farm++"), nullptr);
    EXPECT_EQ(Kbuildable::fromName("Farm+++"), nullptr);
    EXPECT_EQ(Player::inst().cHighestNGP, 2);

    NewGamePlus::initNewGamePlus(1);
    EXPECT_NE(Kbuildable::fromName("Farm+"), nullptr);
    EXPECT_EQ(Kbuildable::fromName("Farm++"), nullptr);
    EXPECT_EQ(NewGamePlus::iNewGamePlus, 1);
    EXPECT_EQ(Player::inst().cHighestNGP, 2) << "the highest level reached stays";

    NewGamePlus::initNewGamePlus(4);
    for (const char* name : {"Farm++", "Farm+++", "Farm++++"}) EXPECT_NE(Kbuildable::fromName(name), nullptr) << name;
}

// The message belongs to the arrival at level 3 with nothing sold. Arriving at 2 is too early,
// arriving at 4 is too late, and one sale already made silences it.
TEST_F(NewGamePlusAdvance, TheMysteriumTellsOnceTheFirstCityCanBeSold) {
    struct Case {
        int level, sold;
        bool fTold;
    };
    const std::string sellOpen = LS("ngp.sell_open");
    for (const Case& c : {Case{1, 0, false}, Case{2, 0, true}, Case{2, 1, false}, Case{3, 0, false}}) {
        SCOPED_TRACE(testing::Message() << "from level " << c.level << ", sold " << c.sold);
        told->messages.clear();
        NewGamePlus::initNewGamePlus(0);
        NewGamePlus::initNewGamePlus(c.level);
        Player::inst().setINGPSold(c.sold);
        std::make_shared<AttrBNewGamePlus>()->trigger();
        EXPECT_EQ(NewGamePlus::iNewGamePlus, c.level + 1);
        EXPECT_EQ(told->messages, c.fTold ? std::vector<std::string>{sellOpen} : std::vector<std::string>{});
    }
}

}  // namespace
