/*
 * Taps the casino's click action and checks what a tap costs, when it is refused and how losing
 * taps add up to the dice. A tap needs one whole stamina and its coin; a tap stopped by the click
 * rate cap has already lost its stamina but pays no coin. Misses are summed in the static cMiss,
 * weighted by the tier's loot factor. The action, its resources and cMiss outlive each test, so
 * the fixture fills the resources first and resets the static state afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "data/building/BuildingFixture.h"
#include "data/KresourceConfined.h"
#include "data/KresourceRefined.h"
#include "data/artifacts/KartifactPower.h"
#include "data/building/AttrBClickAction.h"
#include "data/building/CasinoClickAction.h"
#include "data/building/Kbuildable.h"
#include "helpers/AutoClicker.h"
#include "helpers/ClickHelper.h"
#include "helpers/PlatHelper.h"
#include "helpers/Rndm.h"
#include "helpers/TimerGlobalSeconds.h"

namespace {

class CasinoClickActionTest : public BuildingFixture {
protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        Rndm::shared().reset();
        // A fixed seed makes the wins and misses the same in every run, which the tests on losing
        // runs rely on.
        Rndm::shared().setSeed(777);
        KresourceConfined::CasinoStamina.setValueCanHarvest(5);
        KresourceRefined::Coin.setValue(10'000);
        action().setFunctionPopup([this](const Kresource* kresource, double value, const std::shared_ptr<Loot>& loot) {
            if (kresource) popups.push_back(value);
            if (loot) ++cLoot;
        });
    }
    void TearDown() override {
        // The popup function captures this fixture, while the action is shared and lives on. It
        // has to be replaced before the fixture is destroyed, or a later tap would call into a
        // dead object.
        action().setFunctionPopup({});
        AutoClicker::fClickFrame = false;
        KfunctionClickActionCasino::cMiss = 0;
        KartifactPower::Dice.reset();
        BuildingFixture::TearDown();
    }
    static KfunctionClickActionCasino& action() { return KfunctionClickActionCasino::Normal(); }
    static double stamina() { return KresourceConfined::CasinoStamina.getValueCanHarvest(); }
    static double coin() { return KresourceRefined::Coin.getValue(); }

    std::vector<double> popups;
    int cLoot = 0;
};

TEST_F(CasinoClickActionTest, ATapSpendsOneStaminaAndItsCoinOnce) {
    action().functionClick();
    // Earlier divisions of the run leave the coin a rounding away from its table value.
    EXPECT_EQ(stamina(), 4);
    EXPECT_NEAR(coin(), 10'000 - 300, 1e-6);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_NEAR(popups.front(), -300, 1e-6);
}

// cToast is the number of notices the refusal should raise. It is zero for the auto clicker, whose
// refused taps stay silent.
struct RefusalCase {
    const char* name;
    double stamina;
    double coin;
    bool fAuto;
    std::size_t cToast;
    friend std::ostream& operator<<(std::ostream& os, const RefusalCase& c) { return os << c.name; }
};

TEST_F(CasinoClickActionTest, ATapWithoutStaminaOrCoinSpendsNothingAndSaysWhy) {
    const std::vector<RefusalCase> cases{
        {"half a stamina", 0.5, 10'000, false, 1},
        {"too little coin", 5, 299, false, 1},
        {"auto clicker without stamina", 0, 10'000, true, 0},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c);
        // Notices pile up over the cases, so they are cleared to count those of this tap.
        told->bottoms.clear();
        KresourceConfined::CasinoStamina.setValueCanHarvest(c.stamina);
        KresourceRefined::Coin.setValue(c.coin);
        AutoClicker::fClickFrame = c.fAuto;
        action().functionClick();
        EXPECT_EQ(stamina(), c.stamina);
        EXPECT_EQ(coin(), c.coin);
        EXPECT_EQ(notices().size(), c.cToast);
    }
}

TEST_F(CasinoClickActionTest, ExactlyOneStaminaIsEnough) {
    KresourceConfined::CasinoStamina.setValueCanHarvest(1);
    action().functionClick();
    EXPECT_EQ(stamina(), 0);
    EXPECT_NEAR(coin(), 10'000 - 300, 1e-6);
}

TEST_F(CasinoClickActionTest, ATapTheRateCapRefusesKeepsItsStaminaSpentAndTakesNoCoin) {
    KresourceConfined::CasinoStamina.setValueCanHarvest(100);
    const int cMax = ClickHelper::cClickSecondMax(PlatHelper::fMobile());
    // Uses up the taps allowed in the current second. The refusal that follows must come from the
    // cap, so the stamina set above has to be larger than cMax.
    for (int i = 0; i < cMax; ++i) action().functionClick();
    ASSERT_NEAR(coin(), 10'000 - 300.0 * cMax, 1e-6);
    action().functionClick();
    EXPECT_EQ(stamina(), 100 - cMax - 1);
    EXPECT_NEAR(coin(), 10'000 - 300.0 * cMax, 1e-6);
}

TEST_F(CasinoClickActionTest, ADivisionShrinksTheCoinButNotTheText) {
    // Made here, as the tiers of the run may predate the language file of this test.
    const KfunctionClickActionCasino made(300, 50);
    EXPECT_NE(made.stdesc().find("50.00"), std::string::npos) << made.stdesc();
    EXPECT_NE(made.stdesc().find("300"), std::string::npos) << made.stdesc();
    // Taken before the division and compared after it: the cost drops from 300 to 0.3 while the
    // text goes on showing the undivided number.
    const std::string desc = action().stdesc();
    Kbuildable::divideValues(1000);
    EXPECT_NEAR(action().dcoin(), 0.3, 1e-12);
    EXPECT_EQ(action().stdesc(), desc);
    Kbuildable::multiplyValues(1000);
    EXPECT_NEAR(action().dcoin(), 300, 1e-9);
}

struct DiceRunCase {
    const char* name;
    KfunctionClickActionCasino& (*tier)();
    int cTap;
    double stamina;
    bool fDice;
    friend std::ostream& operator<<(std::ostream& os, const DiceRunCase& c) { return os << c.name; }
};

// The dice need two things at once: misses worth at least 300, and at most one stamina left by the
// tap that gets there. A Normal miss counts 50, so six make exactly 300. Basic needs eight, and
// with 10 stamina those leave two, so nothing is granted.
TEST_F(CasinoClickActionTest, ALosingRunOfThreeHundredThatSpendsTheStaminaDownGrantsTheLoadedDice) {
    const std::vector<DiceRunCase> cases{
        {"eight Basic misses down to no stamina", &KfunctionClickActionCasino::Basic, 8, 8, true},
        {"eight Basic misses ending on one stamina", &KfunctionClickActionCasino::Basic, 8, 9, true},
        {"eight Basic misses leaving two stamina", &KfunctionClickActionCasino::Basic, 8, 10, false},
        {"seven Basic misses are not enough", &KfunctionClickActionCasino::Basic, 7, 7, false},
        {"six Normal misses make exactly 300", &KfunctionClickActionCasino::Normal, 6, 6, true},
    };
    for (const DiceRunCase& c : cases) {
        SCOPED_TRACE(c);
        TimerGlobalSeconds::advanceTime(1);  // a new second for the click rules' cap
        KartifactPower::Dice.reset();
        KfunctionClickActionCasino::cMiss = 0;
        KresourceConfined::CasinoStamina.setValueCanHarvest(c.stamina);
        KresourceRefined::Coin.setValue(1e9);
        // The expected totals hold only if each of these taps misses, which follows from the seed
        // and the number of draws made before. A case added or moved can meet a win instead.
        for (int i = 0; i < c.cTap; ++i) c.tier().functionClick();
        ASSERT_EQ(stamina(), c.stamina - c.cTap) << "every tap was paid";
        EXPECT_EQ(KartifactPower::Dice.fCollected(), c.fDice);
        EXPECT_EQ(KfunctionClickActionCasino::cMiss, c.fDice ? 0 : c.cTap * c.tier().multiplierLoot())
            << "a grant starts the run again";
    }
}

TEST_F(CasinoClickActionTest, ARefusedTapAddsNothingToTheLosingRun) {
    KresourceConfined::CasinoStamina.setValueCanHarvest(0.5);
    // Ten short of the threshold, and the stamina is already below one. If the refused tap were
    // counted as a miss, the dice would be granted at once.
    KfunctionClickActionCasino::cMiss = 290;
    KfunctionClickActionCasino::Basic().functionClick();
    EXPECT_EQ(KfunctionClickActionCasino::cMiss, 290);
    EXPECT_FALSE(KartifactPower::Dice.fCollected());
}

// The factors rise by 0.1 through the three tiers and on into the next copy: 60 + 0.1 * (3 *
// (iPlus - 1) + n), with n from 1 for Basic to 3 for Advanced. Advanced in the second copy gives
// 60 + 0.1 * 6 = 60.6.
TEST_F(CasinoClickActionTest, EachTiersNewGamePlusCopyCostsMoreForABetterLootFactorAndIsDividedWithTheRest) {
    const struct {
        KfunctionClickActionCasino& (*tier)();
        int iPlus;
        double multiplierLoot;
    } cases[] = {
        {&KfunctionClickActionCasino::Basic, 1, 60.1},
        {&KfunctionClickActionCasino::Normal, 1, 60.2},
        {&KfunctionClickActionCasino::Advanced, 1, 60.3},
        {&KfunctionClickActionCasino::Basic, 2, 60.4},
        {&KfunctionClickActionCasino::Advanced, 2, 60.6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.multiplierLoot);
        KfunctionClickActionCasino& tier = c.tier();
        const std::size_t cRegistered = KfunctionClickActionCasino::rg().size();
        const auto benefit = AttrBClickAction(tier).makeAttrBPlus(c.iPlus);
        const auto* action = dynamic_cast<const AttrBClickAction*>(benefit.get());
        ASSERT_TRUE(action) << "the copy carries a casino action";
        const auto* copy = dynamic_cast<const KfunctionClickActionCasino*>(action->kfunctionClickAction.get());
        ASSERT_TRUE(copy);
        EXPECT_NEAR(copy->multiplierLoot(), c.multiplierLoot, 1e-9);
        EXPECT_NEAR(copy->dcoin(), tier.dcoin() * std::pow(2600.0, c.iPlus), 1e-6 * copy->dcoin());
        ASSERT_EQ(KfunctionClickActionCasino::rg().size(), cRegistered + 1);
        // Addresses are compared, so the registered action must be the very one the benefit
        // carries and not a second one with equal numbers.
        EXPECT_EQ(&KfunctionClickActionCasino::rg().back(), copy) << "registered";
        const double dcoin = copy->dcoin();
        // The division has to reach the copy as well as the built-in tiers. Multiplying afterwards
        // gives the next case its table values back.
        Kbuildable::divideValues(1000);
        EXPECT_NEAR(copy->dcoin(), dcoin / 1000, 1e-9 * dcoin);
        Kbuildable::multiplyValues(1000);
    }
}

}  // namespace
