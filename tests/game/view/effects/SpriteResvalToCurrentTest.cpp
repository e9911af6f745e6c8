/*
 * Builds columns of resource rows, each counting an amount into what is held or into a pool's
 * maximum, and checks texts, order and completion. Icons arrive through callbacks, so the order
 * test holds them back and delivers them in reverse. The fixture replaces one entry of the shared
 * language map and puts the whole map back afterwards.
 */
#include "view/effects/SpriteResvalToCurrent.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "view/WidgetWorld.h"
#include "app/LangH.h"
#include "data/Kfont.h"
#include "data/KresourceSupply.h"
#include "platform/display/TextField.h"
#include "view/effects/SpriteValueChange.h"

namespace {

class SpriteResvalToCurrentTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The map is static and shared with other tests, so a full copy is kept for TearDown.
        saved = LangH::mpkey_st;
        LangH::mpkey_st["effects.max_supply"] = "(Max Supply)";
    }
    void TearDown() override {
        LangH::mpkey_st = saved;
        WidgetTest::TearDown();
    }
    std::map<std::string, std::string, std::less<>> saved;
};

TEST_F(SpriteResvalToCurrentTest, EachAmountCountsIntoWhatIsHeldOrIntoThePoolsMaximum) {
    Kresource::Stone.setValue(100);
    const double maxSupply = KresourceSupply::Lumber.valueMaxSupply();
    // The third ResVal argument sends the lumber into the pool's maximum, so its right number is
    // that maximum and not the amount held.
    SpriteResvalToCurrent column({ResVal("Stone", 50), ResVal("Lumber", 20, true)}, 400);
    ASSERT_EQ(column.rows().size(), 2u);
    const auto& stone = column.rows()[0];
    const auto& lumber = column.rows()[1];
    ASSERT_TRUE(stone && lumber);
    EXPECT_EQ(stone->textfieldLeft()->text(), "50");
    EXPECT_EQ(stone->textfieldRight()->text(), "100");
    EXPECT_EQ(lumber->textfieldRight()->text(), Kfont::formatInteger(maxSupply));
    // The pool caption is the last child of its row; the expected text carries a trailing space
    // that the language entry lacks.
    const auto pool = std::dynamic_pointer_cast<plat::TextField>(lumber->getChildAt(lumber->numChildren() - 1));
    ASSERT_TRUE(pool);
    EXPECT_EQ(pool->text(), "(Max Supply) ");
    EXPECT_NEAR(lumber->y(), stone->y() + 1.2 * stone->height(), 1e-9);
    EXPECT_GT(stone->y(), 0) << "below the caption";
}

TEST_F(SpriteResvalToCurrentTest, RowsKeepTheListsOrderWhicheverIconArrivesFirst) {
    holdIcons = true;
    SpriteResvalToCurrent column({ResVal("Stone", 1), ResVal("Clay", 2)}, 400);
    ASSERT_EQ(held.size(), 2u);
    // Taking the newest request delivers the second row's icon first. The first slot must stay
    // null until its own icon comes, and the list order must survive.
    auto [callback, icon] = std::move(held.back());
    held.pop_back();
    callback(icon);
    ASSERT_FALSE(column.rows()[0]);
    deliverIcon();
    ASSERT_TRUE(column.rows()[0] && column.rows()[1]);
    EXPECT_LT(column.rows()[0]->y(), column.rows()[1]->y());
    EXPECT_EQ(column.rows()[1]->textfieldLeft()->text(), "2");
}

TEST_F(SpriteResvalToCurrentTest, AnimateCountsEveryRowAndCallsBackOnceAfterTheLast) {
    auto column = std::make_shared<SpriteResvalToCurrent>(std::vector<ResVal>{ResVal("Stone", 10), ResVal("Iron", 30)}, 400);
    stage().addChild(column);
    int cCalled = 0;
    column->animate([&] { ++cCalled; });
    // Both rows reach 0 within this one advance, so they count side by side rather than in turn.
    // The callback is due about a second later.
    hud.world.advance(1.05);
    EXPECT_EQ(column->rows()[0]->textfieldLeft()->text(), "0");
    EXPECT_EQ(column->rows()[1]->textfieldLeft()->text(), "0");
    EXPECT_EQ(cCalled, 0);
    hud.world.advance(1.05);
    EXPECT_EQ(cCalled, 1);
    hud.world.advance(2);
    EXPECT_EQ(cCalled, 1);

    int cEmpty = 0;
    SpriteResvalToCurrent empty({}, 400);
    // With no row to wait for, the callback runs inside animate itself, without the engine
    // advancing.
    empty.animate([&] { ++cEmpty; });
    EXPECT_EQ(cEmpty, 1) << "an empty column is done at once";
}

}  // namespace
