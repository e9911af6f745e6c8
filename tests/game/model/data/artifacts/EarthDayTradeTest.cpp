// The Earth Day trade: its Lumber price and the all-or-nothing swap for Green Energy.
#include "data/PlayerFixture.h"

#include <gtest/gtest.h>

#include <string>

#include "app/Ktimespecial.h"
#include "app/LangH.h"
#include "data/KresourceSupply.h"
#include "data/NewGamePlus.h"
#include "data/artifacts/EarthDayTrade.h"
#include "data/artifacts/KartifactPower.h"

namespace {

// Opens the Earth Day period by hand and notes the Lumber cap and the mining multiplier, which the
// price depends on and the first test changes.
class EarthDayTradeTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        Kartifact::resetAll();
        Ktimespecial::EarthDay.fActive = true;
        capBefore = KresourceSupply::Lumber.valueMaxSupply();
        miningBefore = Player::inst().multiplierMiningTrue();
    }
    void TearDown() override {
        Ktimespecial::EarthDay.fActive = false;
        // Both values are changed by adding, so the way back is to add the difference, which is
        // negative after a row that raised them: from 1e12 back to 300 it adds 300 - 1e12.
        KresourceSupply::Lumber.addValueSupply(capBefore - KresourceSupply::Lumber.valueMaxSupply());
        Player::inst().addMultiplierMine(miningBefore - Player::inst().multiplierMiningTrue());
        NewGamePlus::iNewGamePlus = 0;
        Kartifact::resetAll();
        PlayerTest::TearDown();
    }

    double capBefore = 0;
    double miningBefore = 0;
};

}  // namespace

TEST_F(EarthDayTradeTest, ThePriceIsTheSmallestOfTheSupplyCapTheLevelBoundAndTheMiningBound) {
    struct Case {
        double cap;
        double mining;
        int ngp;
        int cDivisor;
        double price;
    };
    // The mining bound is 500 times the multiplier: 2 gives 1,000 and 20 gives 10,000. The level
    // bound is 50,000, and 50,000 squared, 2.5e9, one new game plus further. In the fifth row
    // mining allows 5e9 and the cap 1e12, so the level bound decides.
    const Case cases[] = {
        {300, 2, 0, 0, 300},          // a new player: bounds 300, 50,000 and 1,000
        {20'000, 20, 0, 0, 10'000},   // a power stone of 10 running
        {20'000, 2, 0, 0, 1'000},     // the same without it
        {1e12, 1e6, 0, 0, 50'000},    // the level bound
        {1e12, 1e7, 1, 0, 2.5e9},     // one new game plus further
        {1e12, 1e12, 1, 1, 50'000},   // divided once: the level bound in the divided values
    };
    Player& player = Player::inst();
    for (const Case& c : cases) {
        SCOPED_TRACE("cap " + std::to_string(c.cap) + ", mining " + std::to_string(c.mining) + ", ngp " +
                     std::to_string(c.ngp) + ", divisions " + std::to_string(c.cDivisor));
        // Adding the difference sets the cap to the row's value whatever the row before left; the
        // multiplier below is set the same way.
        KresourceSupply::Lumber.addValueSupply(c.cap - KresourceSupply::Lumber.valueMaxSupply());
        player.addMultiplierMine(c.mining - player.multiplierMiningTrue());
        NewGamePlus::iNewGamePlus = c.ngp;
        player.setCDivisor(c.cDivisor);
        EXPECT_DOUBLE_EQ(EarthDayTrade::price(), c.price);
    }
    // This fixture's TearDown does not touch the divisor, so the test puts it back itself.
    player.setCDivisor(0);
}

TEST_F(EarthDayTradeTest, TheTradeTakesAllThePriceOrNothingAndIsOfferedOnlyDuringEarthDayUntilMade) {
    EXPECT_TRUE(EarthDayTrade::fOffered());
    // One short of the price, to catch a trade that takes what there is.
    KresourceSupply::Lumber.setValue(299);
    EXPECT_EQ(EarthDayTrade::trade(300).refusal, EarthDayTrade::stTooLittle);
    EXPECT_DOUBLE_EQ(KresourceSupply::Lumber.getValue(), 299) << "nothing taken";
    EXPECT_FALSE(KartifactPower::Earth.fCollected());

    KresourceSupply::Lumber.setValue(300);
    EXPECT_TRUE(EarthDayTrade::trade(300).fDone) << "exactly the price";
    EXPECT_DOUBLE_EQ(KresourceSupply::Lumber.getValue(), 0);
    EXPECT_TRUE(KartifactPower::Earth.fCollected());
    EXPECT_FALSE(EarthDayTrade::fOffered()) << "once the artifact is owned";

    // Enough Lumber for the price, so the refusal can come only from the artifact being owned
    // already.
    KresourceSupply::Lumber.setValue(1000);
    EXPECT_EQ(EarthDayTrade::trade(300).refusal, LS("earth_day.refused.not_offered"));
    EXPECT_DOUBLE_EQ(KresourceSupply::Lumber.getValue(), 1000);
    // With the artifact gone again, the closed period is the one reason left to refuse.
    Kartifact::resetAll();
    Ktimespecial::EarthDay.fActive = false;
    EXPECT_FALSE(EarthDayTrade::fOffered()) << "outside the period";
    EXPECT_EQ(EarthDayTrade::trade(300).refusal, LS("earth_day.refused.not_offered"));
    EXPECT_DOUBLE_EQ(KresourceSupply::Lumber.getValue(), 1000);
}
