/*
 * Triggers the New Game Plus benefit at chosen levels and checks the level, the highest level, the
 * stuck flag and the exact text told. The level is a static that the cases write directly, so the
 * fixture saves it before a test and puts it back after.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BenefitFixture.h"
#include "data/NewGamePlus.h"
#include "data/building/AttrBNewGamePlus.h"

namespace {

class AttrBProgressTest : public BenefitTest {
protected:
    void SetUp() override {
        BenefitTest::SetUp();
        _iNewGamePlusSaved = NewGamePlus::iNewGamePlus;
    }
    void TearDown() override {
        NewGamePlus::iNewGamePlus = _iNewGamePlusSaved;
        BenefitTest::TearDown();
    }

private:
    int _iNewGamePlusSaved = 0;
};

constexpr const char* kStSell =
    "You can now sell your previous New Game Plus Cities!  Visit your first New Game Plus in the buildings menu for "
    "additional bonuses!";
constexpr const char* kStTenOpen =
    "You can only have 10 New Game Plus Cities enabled at once.  Once you sell some the next New Game Plus will "
    "unlock!";

struct NewGamePlusCase {
    const char* name;
    int levelBefore;
    int iNGPSold;
    int levelAfter;
    const char* message;  // empty: none
};

// GoogleTest finds PrintTo through the namespace of its argument, so it has to stay beside the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const NewGamePlusCase& c, std::ostream* os) { *os << c.name; }

class AttrBNewGamePlusStep : public AttrBProgressTest, public ::testing::WithParamInterface<NewGamePlusCase> {};

TEST_P(AttrBNewGamePlusStep, AdvancesOneLevelUnlessTenAreOpen) {
    const NewGamePlusCase& c = GetParam();
    Player& player = Player::inst();
    NewGamePlus::iNewGamePlus = c.levelBefore;
    player.setINGPSold(c.iNGPSold);
    // The highest level starts equal to the current one, so both must rise together on an advance
    // and both stay on a refusal.
    player.cHighestNGP = c.levelBefore;
    auto benefit = std::make_shared<AttrBNewGamePlus>();
    EXPECT_EQ(benefit->getStDescriptor(), "?????");
    benefit->trigger();
    EXPECT_EQ(NewGamePlus::iNewGamePlus, c.levelAfter);
    EXPECT_EQ(player.cHighestNGP, c.levelAfter);
    const bool fRefused = c.levelAfter == c.levelBefore;
    EXPECT_EQ(player.fNewGameStuck, fRefused);
    if (*c.message)
        EXPECT_EQ(told->messages, std::vector<std::string>{c.message});
    else
        EXPECT_TRUE(told->messages.empty());
    EXPECT_EQ(benefit->makeAttrBPlus(4), benefit);
}

// The open count is levelBefore minus iNGPSold: 10 - 0 = 10 is refused, while 12 - 3 = 9 advances
// to 13. The sell text belongs to the step from 2 to 3 with nothing sold. The case names become
// part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, AttrBNewGamePlusStep,
                         ::testing::Values(NewGamePlusCase{"FirstStep", 0, 0, 1, ""},
                                           NewGamePlusCase{"ToThreeNothingSold", 2, 0, 3, kStSell},
                                           NewGamePlusCase{"ToThreeAfterASale", 2, 1, 3, ""},
                                           NewGamePlusCase{"TenOpenIsRefused", 10, 0, 10, kStTenOpen},
                                           NewGamePlusCase{"TenOpenAfterSales", 12, 3, 13, ""}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
