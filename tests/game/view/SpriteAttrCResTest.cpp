/*
 * Checks the row for one resource cost in its three uses: the bare amount, the progress of a
 * building under construction, and the cost measured against the resource's current value. The
 * tests change the building or the resource and then read the label, bar and mark without
 * redrawing the row, so what they see has to come from the row's own listening. Menu pictures come
 * from a map in the fixture, which lets a test tell the marks apart by texture.
 */
#include "view/SpriteAttrCRes.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

#include "data/building/TestKinds.h"
#include "WidgetWorld.h"
#include "data/building/AttrCRes.h"
#include "data/building/Building.h"
#include "view/helpers/DisplayH.h"
#include "platform/display/TextField.h"
#include "view/SpriteFillbar.h"

namespace {

class SpriteAttrCResTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The background is 600 by 100 and the marks are 50 by 50. The row height of 100, the
        // right edge at 600 and the mark height of 110 expected below go with these sizes.
        for (const char* name : {"Bg_Resources_Available", "Menu_Resources_Check", "Menu_Resources_X"})
            textures[name] = plat::Texture::fromSource(plat::TextureSource::blank(name[0] == 'B' ? 600 : 50, name[0] == 'B' ? 100 : 50));
        DisplayH::setMenuTextures([this](const std::string& name) {
            const auto it = textures.find(name);
            return it == textures.end() ? nullptr : it->second;
        });
    }
    // Compares the texture pointers, not the picture contents. The mark is checked first because a
    // row that watches no resource has none.
    bool shows(const SpriteAttrCRes& row, const char* name) { return row.mark() && row.mark()->texture() == textures[name]; }

    std::map<std::string, std::shared_ptr<plat::Texture>> textures;
    AttrCRes cost{Kresource::Stone, 100};
};

TEST_F(SpriteAttrCResTest, WithoutBuildingOrResourceShowsTheIconAndTheAmountOnly) {
    AttrCRes big(Kresource::Clay, 1500);
    SpriteAttrCRes row(big);
    EXPECT_EQ(row.label()->text(), "1,500");
    EXPECT_FALSE(row.bar());
    EXPECT_FALSE(row.mark());
    EXPECT_DOUBLE_EQ(row.dyHeight(), 100);
    ASSERT_EQ(row.numChildren(), 3) << "background, amount, icon";
    EXPECT_EQ(row.getChildAt(2)->name(), "Clay") << "the icon in front";
}

// Progress of 40 and then 25 makes the row read 65 / 100. The last 5 bring the building to 70, but
// the row has left the stage by then and keeps its old text.
TEST_F(SpriteAttrCResTest, ABuildingUnderConstructionShowsWhatItReceivedAndFollowsItsProgress) {
    const auto kind = makeTestKind({{&Kresource::Stone, 100}});
    Building building(*kind, 0, false);
    AttrCRes& attrc = *building.getPhaseCurrent().getRgAttrCRes().at(0);
    Kresource::Stone.setValue(1000);
    building.addBuildProgress(40, false, &Kresource::Stone);
    auto row = std::make_shared<SpriteAttrCRes>(attrc, &building);
    stage().addChild(row);
    EXPECT_EQ(row->label()->text(), "40 / 100");
    EXPECT_EQ(row->label()->format().color, Kresource::Stone.getColorText());
    ASSERT_TRUE(row->bar());
    EXPECT_DOUBLE_EQ(row->bar()->valueCurrent(), 40);
    EXPECT_EQ(row->bar()->color(), Kresource::Stone.getColor());
    building.addBuildProgress(25, false, &Kresource::Stone);
    EXPECT_EQ(row->label()->text(), "65 / 100");
    EXPECT_DOUBLE_EQ(row->bar()->valueCurrent(), 65);
    row->removeFromParent();
    building.addBuildProgress(5, false, &Kresource::Stone);
    EXPECT_EQ(row->label()->text(), "65 / 100") << "off the stage it stops following";
}

// An amount held against the cost of 100 and what the row must show for it. The bar stops at the
// cost, so 1e9 still gives 100, while 99 gives a bar of 99 and no check mark.
struct HeldCase {
    const char* name;
    double held, barValue;
    bool fCheck;
};

// GoogleTest finds this overload through the argument's type and prints the case's name in place
// of its bytes.
void PrintTo(const HeldCase& c, std::ostream* os) { *os << c.name; }

class SpriteAttrCResHeldTest : public SpriteAttrCResTest, public testing::WithParamInterface<HeldCase> {};

TEST_P(SpriteAttrCResHeldTest, MarkSaysWhetherTheCostIsHeldAndFollowsTheResource) {
    const HeldCase& c = GetParam();
    Kresource::Stone.setValue(0);
    int cCalled = 0;
    bool fCheckSeen = false;
    double barSeen = -1;
    // The callback has to read the row, which is still being constructed when the lambda is made,
    // so the pointer is filled in afterwards.
    SpriteAttrCRes* shown = nullptr;
    SpriteAttrCRes row(cost, nullptr, 1.2, 0, -1, &Kresource::Stone, [&] {
        ++cCalled;
        fCheckSeen = shown->fCheck();
        barSeen = shown->bar()->valueCurrent();
    });
    shown = &row;
    EXPECT_TRUE(shows(row, "Menu_Resources_X"));
    Kresource::Stone.setValue(c.held);
    // This holds for the None case too, where 0 is set over 0: setting an unchanged value still
    // reaches the row.
    EXPECT_EQ(cCalled, 1);
    EXPECT_EQ(fCheckSeen, c.fCheck) << "renewed before the callback";
    EXPECT_DOUBLE_EQ(barSeen, c.barValue);
    EXPECT_TRUE(shows(row, c.fCheck ? "Menu_Resources_Check" : "Menu_Resources_X"));
    EXPECT_NEAR(row.mark()->height(), 110, 1e-9) << "1.1 times the bar";
    EXPECT_NEAR(row.mark()->x() + row.mark()->width(), 600, 1e-9) << "at the row's right edge";
}

INSTANTIATE_TEST_SUITE_P(Amounts, SpriteAttrCResHeldTest,
                         testing::Values(HeldCase{"Exactly", 100, 100, true}, HeldCase{"OneShort", 99, 99, false},
                                         HeldCase{"FarAbove", 1e9, 100, true}, HeldCase{"None", 0, 0, false}),
                         [](const testing::TestParamInfo<HeldCase>& param) { return std::string(param.param.name); });

TEST_F(SpriteAttrCResTest, DisposedItStopsWatching) {
    int cCalled = 0;
    // The width of 300 takes the place of the -1 in the test above, where the row came out 600
    // wide.
    SpriteAttrCRes row(cost, nullptr, 1.2, 0, 300, &Kresource::Stone, [&] { ++cCalled; });
    EXPECT_DOUBLE_EQ(row.bar()->getWidth(), 300);
    EXPECT_NEAR(row.getChildAt(0)->width(), 300, 1e-9) << "the bar width sets the background's";
    // The row is disposed but not destroyed, so the silence that follows comes from dispose() and
    // not from the end of the object.
    row.dispose();
    Kresource::Stone.setValue(500);
    EXPECT_EQ(cCalled, 0);
}

}  // namespace
