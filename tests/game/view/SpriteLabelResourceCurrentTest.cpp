/*
 * Checks the label that shows a resource's amount and, for a resource with a pool, what is left to
 * harvest of the total. The label follows the resource by itself, so the tests change the resource
 * and read the texts again. The resources are shared and outlive the label, so it is disposed when
 * a test ends.
 */
#include "view/jobinfo/SpriteLabelResourceCurrent.h"

#include <gtest/gtest.h>

#include <memory>

#include "WidgetWorld.h"
#include "data/KresourceConfined.h"
#include "data/KresourceSupply.h"
#include "platform/display/TextField.h"

namespace {

class SpriteLabelResourceCurrentTest : public WidgetTest {
protected:
    void TearDown() override {
        // Null when a test has already let its label go.
        if (label) label->dispose();
        WidgetTest::TearDown();
    }
    std::shared_ptr<SpriteLabelResourceCurrent> label;
};

}  // namespace

TEST_F(SpriteLabelResourceCurrentTest, APoolLabelFollowsTheAmountAndThePool) {
    KresourceConfined& wool = KresourceConfined::Wool;
    wool.setValue(12345);
    wool.setValueCanHarvestTotal(1000);
    wool.setValueCanHarvest(350);
    label = std::make_shared<SpriteLabelResourceCurrent>(wool, 300, 50);
    EXPECT_EQ(label->label()->text(), "12,345");
    ASSERT_TRUE(label->labelLeft());
    EXPECT_EQ(label->labelLeft()->text(), "350 / 1,000");
    EXPECT_NEAR(label->labelLeft()->y(), 50, 1e-9);

    const double dRegenBefore = wool.dRegen();
    // A rate of 1 for one second takes the pool from 350 to 351. The old rate is put back at once,
    // as Wool is shared with other tests.
    wool.setRegen(1);
    wool.regenerateResourceSeconds(1);
    wool.setRegen(dRegenBefore);
    EXPECT_EQ(label->labelLeft()->text(), "351 / 1,000") << "a refill";
    wool.setValueCanHarvest(350);
    // Harvesting moves 10 from the pool to the amount: 350 becomes 340, and 12,345 becomes 12,355.
    wool.harvestValue(10);
    EXPECT_EQ(label->label()->text(), "12,355");
    EXPECT_EQ(label->labelLeft()->text(), "340 / 1,000");

    // Disposed, it follows the resource no more.
    label->dispose();
    wool.harvestValue(10);
    EXPECT_EQ(label->label()->text(), "12,355");
    label.reset();
}

TEST_F(SpriteLabelResourceCurrentTest, APlainResourceShowsTheAmountAlone) {
    KresourceSupply::Lumber.setValue(42);
    label = std::make_shared<SpriteLabelResourceCurrent>(KresourceSupply::Lumber, 300, 50);
    EXPECT_EQ(label->labelLeft(), nullptr);
    EXPECT_EQ(label->label()->text(), "42");
    KresourceSupply::Lumber.addValueDirect(1000);
    EXPECT_EQ(label->label()->text(), "1,042");
}

TEST_F(SpriteLabelResourceCurrentTest, WithoutTheAmountLineThePoolLineStandsAtTheTop) {
    KresourceConfined::Wool.setValueCanHarvestTotal(1000);
    KresourceConfined::Wool.setValueCanHarvest(5);
    label = std::make_shared<SpriteLabelResourceCurrent>(KresourceConfined::Wool, 300, 50, false);
    EXPECT_FALSE(label->label()->visible());
    // At 0 and not at 50, since the hidden amount line takes up no room.
    EXPECT_NEAR(label->labelLeft()->y(), 0, 1e-9);
    EXPECT_EQ(label->labelLeft()->text(), "5 / 1,000");
}
