/*
 * Taps the normal casino action and watches what a tap can touch: stamina, coin, the popup and the
 * notices. A tap that goes through costs one stamina and 300 coin, and the refusals differ in what
 * is still there afterwards. The action and the resources are shared by the whole run, so the
 * fixture sets the amounts before a test and takes its callback back after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "../building/BuildingFixture.h"
#include "data/KresourceConfined.h"
#include "data/KresourceRefined.h"
#include "data/building/CasinoClickAction.h"
#include "data/building/Kbuildable.h"
#include "helpers/AutoClicker.h"
#include "helpers/ClickHelper.h"
#include "helpers/PlatHelper.h"
#include "helpers/Rndm.h"

namespace {

class CasinoClickActionTest : public BuildingFixture {
protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        Rndm::shared().reset();
        Rndm::shared().setSeed(777);
        KresourceConfined::CasinoStamina.setValueCanHarvest(5);
        KresourceRefined::Coin.setValue(10'000);
        // The callback captures this test object while the action outlives it, so TearDown has to
        // replace it with an empty one.
        action().setFunctionPopup([this](const Kresource* kresource, double value, const std::shared_ptr<Loot>& loot) {
            if (kresource) popups.push_back(value);
            if (loot) ++cLoot;
        });
    }
    void TearDown() override {
        action().setFunctionPopup({});
        AutoClicker::fClickFrame = false;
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

struct RefusalCase {
    const char* name;
    double stamina;
    double coin;
    bool fAuto;
    std::size_t cToast;
    friend std::ostream& operator<<(std::ostream& os, const RefusalCase& c) { return os << c.name; }
};

// A whole stamina and the full price are needed: 0.5 of a stamina or 299 of 300 coin refuses the
// tap. With too little coin the stamina stays at 5, so no stamina is taken before the coin is
// known to suffice. The auto clicker is refused without a toast.
TEST_F(CasinoClickActionTest, ATapWithoutStaminaOrCoinSpendsNothingAndSaysWhy) {
    const std::vector<RefusalCase> cases{
        {"half a stamina", 0.5, 10'000, false, 1},
        {"too little coin", 5, 299, false, 1},
        {"auto clicker without stamina", 0, 10'000, true, 0},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c);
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
    // The 10'000 coin pay for 33 taps, so cMax + 1 must not go beyond that, or the last tap would
    // fail for want of coin and not by the rate cap.
    for (int i = 0; i < cMax; ++i) action().functionClick();
    ASSERT_NEAR(coin(), 10'000 - 300.0 * cMax, 1e-6);
    action().functionClick();
    // The refused tap has paid its stamina but not its coin. With a cap of 20, say, stamina ends
    // at 100 - 20 - 1 = 79 and coin at 10'000 - 6'000 = 4'000.
    EXPECT_EQ(stamina(), 100 - cMax - 1);
    EXPECT_NEAR(coin(), 10'000 - 300.0 * cMax, 1e-6);
}

TEST_F(CasinoClickActionTest, ADivisionShrinksTheCoinButNotTheText) {
    // Made here, as the tiers of the run may predate the language file of this test.
    const KfunctionClickActionCasino made(300, 50);
    EXPECT_NE(made.stdesc().find("50.00"), std::string::npos) << made.stdesc();
    EXPECT_NE(made.stdesc().find("300"), std::string::npos) << made.stdesc();
    const std::string desc = action().stdesc();
    // Scales the shared price to 300 / 1000 = 0.3 while its text stays as it was. The
    // multiplication below puts the price back for the tests that follow.
    Kbuildable::divideValues(1000);
    EXPECT_NEAR(action().dcoin(), 0.3, 1e-12);
    EXPECT_EQ(action().stdesc(), desc);
    Kbuildable::multiplyValues(1000);
    EXPECT_NEAR(action().dcoin(), 300, 1e-9);
}

}  // namespace
