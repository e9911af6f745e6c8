/*
 * Checks Currency, which keeps an earned and a bought part, and the text form of ResVal. The
 * fixture counts change events and sounds, so the tests see how often each operation reports as
 * well as what it leaves.
 */
#include "data/Currency.h"

#include <gtest/gtest.h>

#include "data/Kfont.h"
#include "data/ResVal.h"

namespace {

// A currency with counters on its change event and its sound.
class CurrencyTest : public testing::Test {
protected:
    Currency currency{"Shine", [this] { ++csound; }};
    int csound = 0;
    int cchange = 0;
    // Declared after currency and so destroyed before it, while the event source it listens to
    // still exists.
    plat::ScopedListener sub{currency.events(), plat::events::kChange, [this](plat::Event&) { ++cchange; }};

    void start(double earned, double bought) {
        currency.setValue(earned);
        currency.setValueBought(bought);
        // Zeroed last, so that the setters above do not count.
        cchange = 0;
        csound = 0;
    }
};

}  // namespace

TEST_F(CurrencyTest, SpendingTakesEarnedBeforeBought) {
    start(3, 4);
    // 5 takes all 3 earned and then 2 of the 4 bought.
    EXPECT_TRUE(currency.subtractValue(5));
    EXPECT_EQ(currency.getValueEarned(), 0);
    EXPECT_EQ(currency.getValueBought(), 2);
    EXPECT_EQ(currency.value(), 2);
    EXPECT_EQ(currency.valueUsed(), 0);
    EXPECT_EQ(cchange, 1);
    EXPECT_EQ(csound, 1);
}

TEST_F(CurrencyTest, OverspendingChangesNothing) {
    start(3, 4);
    EXPECT_FALSE(currency.subtractValue(8));
    EXPECT_EQ(currency.getValueEarned(), 3);
    EXPECT_EQ(currency.getValueBought(), 4);
    EXPECT_EQ(currency.valueUsed(), 0);
    EXPECT_EQ(cchange, 0);
    EXPECT_EQ(csound, 0);
}

TEST_F(CurrencyTest, OnlySingleUnitSpendsAreCounted) {
    start(10, 0);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(currency.subtractValue(1));
    EXPECT_TRUE(currency.subtractValue(3));
    EXPECT_EQ(currency.valueUsed(), 3);
    EXPECT_TRUE(currency.subtractValue(0));
    // Three single spends, one of 3 and one of 0: even the empty spend succeeds and reports.
    EXPECT_EQ(cchange, 5);
    EXPECT_EQ(csound, 5);
    EXPECT_EQ(currency.value(), 4);
}

TEST_F(CurrencyTest, BoughtPartSurvivesResetNonBought) {
    currency.add(2);
    currency.add(5, true);
    EXPECT_EQ(currency.getValueBought(), 5);
    EXPECT_EQ(currency.getValueEarned(), 2);
    EXPECT_EQ(csound, 2);
    currency.resetNonBought();
    EXPECT_EQ(currency.value(), 5);
    currency.setValueUsed(9);
    currency.resetAll();
    EXPECT_EQ(currency.value(), 0);
    // The used count is not part of the balance and survives resetAll.
    EXPECT_EQ(currency.valueUsed(), 9);
    EXPECT_EQ(cchange, 5);
}

TEST_F(CurrencyTest, NegativeAddsStayInTheirPart) {
    start(3, 4);
    currency.add(-5, true);
    EXPECT_EQ(currency.getValueEarned(), 3);
    // 4 - 5 gives -1: the part is not held at zero, and the earned part does not make up the
    // difference.
    EXPECT_EQ(currency.getValueBought(), -1);
}

TEST(ResVal, StringIsFormattedAmountAndTableName) {
    Kfont::style = NumberStyle{};
    EXPECT_EQ(ResVal("Lumber", 1500).getString(), "1,500 Lumber");
    // 123456789012 divided by 1e8 is about 1234.57; the fraction is cut off, not rounded.
    EXPECT_EQ(ResVal("Coin", 123456789012).getString(), "1,234 +e8 Coin");
    ResVal cap("Wool", 10, true);
    EXPECT_TRUE(cap.fAddedToSupplyPool);
    EXPECT_FALSE(cap.fPop);
}
