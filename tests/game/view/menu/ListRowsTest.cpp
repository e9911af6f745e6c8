/*
 * Checks the menu's list rows alone and inside the list that holds them. The fixture feeds the
 * rows a blank background picture of a chosen width and clears their static standard size around
 * every test, because the first row validated fixes that size for the rows after it. Single rows
 * go through setData and then validate, which builds and measures them. Lists are filled by update
 * and, once on the stage, create their row objects in validate, so a test that looks at rows in
 * view needs both calls in that order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "view/HudWorld.h"
#include "assets/AssetScale.h"
#include "assets/AssetStore.h"
#include "view/helpers/DisplayH.h"
#include "helpers/Tutorial.h"
#include "platform/display/Button.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"
#include "view/ScreenContext.h"
#include "view/TutorialArrow.h"
#include "view/menu/ItemRendererVH.h"
#include "view/menu/ListVH.h"
#include "view/menu/SpriteMenuBackground.h"

namespace {

// Sizes are written at the largest scale and divided by this factor. At a scale of 2 an icon
// written as 100 is made 50 units wide.
double s() { return AssetScale::scale(); }

// A row that counts its builds and taps.
class CountingRow : public ItemRendererVH {
public:
    explicit CountingRow(AssetStore& assetman) : ItemRendererVH(assetman) {}
    int cbuild = 0;
    int ctap = 0;
    using ItemRendererVH::setupDob;

protected:
    // Counts and then builds as usual, so cbuild tells how often validate really rebuilt the row,
    // not how often it was called.
    void build() override {
        ++cbuild;
        ItemRendererVH::build();
    }
    // Does not call the base handler, so a tap here changes nothing but the count.
    void onButtonTriggered(plat::Event&) override { ++ctap; }
};

// count rows named by number, each with a quad for icon.
class NumberList : public ListVH {
public:
    NumberList(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context, double width, double height,
               int count)
        : ListVH(assetman, context, width, height), _count(count) {
        // The lambda reads _assetman through this, so the factory is usable only as long as the
        // list lives.
        setItemRendererFactory([this] { return std::make_shared<CountingRow>(_assetman); });
    }
    // Appends and never clears. Whether a refill replaces or doubles the items is therefore up to
    // update: with three items, update() leaves 3 and a following update(false) makes 6.
    void initData() override {
        for (int i = 0; i < _count; ++i) {
            auto item = std::make_shared<ItemVH>();
            item->text = std::to_string(i);
            item->dobIcon = std::make_shared<plat::Quad>(100 / s(), 100 / s(), 0x804020);
            _listcollection->add(item);
        }
    }

private:
    int _count;
};

class ListRowsTest : public ::testing::Test {
protected:
    // The texture function keeps this and reads dxBgPicture when it is called, so a test can still
    // change the width as long as it does so before its first row.
    ListRowsTest() {
        // The row background at its real size, so rows measure as in the game.
        DisplayH::setMenuTextures([this](const std::string& name) -> std::shared_ptr<plat::Texture> {
            if (name != "Bg_MenuGroup") return nullptr;
            return plat::Texture::fromSource(plat::TextureSource::blank(static_cast<int>(dxBgPicture / s()),
                                                                        static_cast<int>(342 / s())));
        });
        // A standard size left over from an earlier test would otherwise be used for this test's
        // rows.
        ItemRendererVH::resetStandardSize();
    }
    ~ListRowsTest() override {
        ItemRendererVH::resetStandardSize();
        TutorialArrow::resetForTests();
    }
    // Returns a row that is already built and measured, without needing a stage: setData hands
    // over the record and validate does the work at once.
    std::shared_ptr<CountingRow> rowWith(const std::shared_ptr<ItemVH>& item) {
        auto row = std::make_shared<CountingRow>(assetman);
        row->setData(item);
        row->validate();
        return row;
    }

    HudWorld hud;
    AssetStore assetman;
    // The row background's width at the largest scale.
    double dxBgPicture = 1360;
};

TEST_F(ListRowsTest, ARowRebuildsForAnotherRecordButNotForTheSameOne) {
    auto item = std::make_shared<ItemVH>();
    item->text = "Farm";
    auto row = rowWith(item);
    EXPECT_EQ(row->cbuild, 1);
    row->setData(item);
    EXPECT_FALSE(row->isInvalid()) << "the same record marks nothing";
    // The index changes while the record stays, so the count shows that a rebuild hangs on the
    // record alone.
    row->setIndex(4);
    row->validate();
    EXPECT_EQ(row->cbuild, 1) << "re-validated with the same record";
    // Same text at another address. Records are told apart by identity, not by content.
    auto copy = std::make_shared<ItemVH>(*item);
    row->setData(copy);
    row->validate();
    EXPECT_EQ(row->cbuild, 2) << "an equal copy is another record";
}

TEST_F(ListRowsTest, TheFirstRowFixesTheStandardSizeEveryRowMeasures) {
    auto first = rowWith(std::make_shared<ItemVH>());
    // The picture is enlarged by the inverse of the smaller tester scale, at most 1.3 times.
    // Scales of 1 and 0.8 give 1.25, while 0.5 would give 2 and is held at 1.3.
    const double dxBg = 1360 / s() * std::min(1.3, 1 / std::min(MainUITester::scaleX, MainUITester::scaleY));
    const double dxMax = 0.95 * SpriteMenuBackground::widthMax();
    // A background wider than 0.95 of the menu narrows the standard width.
    EXPECT_NEAR(ItemRendererVH::dxWidth, std::min(dxBg, dxMax), 1e-6);
    EXPECT_NEAR(first->padding(), 60 / s(), 1e-9);
    auto tall = std::make_shared<ItemVH>();
    // The icon is far taller than the standard row, so a height taken from the content would show
    // up in the comparison below.
    tall->dobIcon = std::make_shared<plat::Quad>(100 / s(), 2000 / s());
    auto second = rowWith(tall);
    EXPECT_NEAR(second->measuredHeight(), ItemRendererVH::dyHeight + 60 / s(), 1e-6)
        << "standard rows measure the same, whatever their content";
    EXPECT_NEAR(second->measuredHeight(), first->measuredHeight(), 1e-9);
    second->setExplicitSize(100, 33);
    second->validate();
    EXPECT_DOUBLE_EQ(second->measuredHeight(), 33) << "a size imposed in both directions is kept";
    // The row is centred on the menu's width.
    const plat::Rect bounds = second->button()->getBounds(second.get());
    EXPECT_NEAR(bounds.x + bounds.width / 2, SpriteMenuBackground::widthMax() / 2, 1e-6);
    // The gap above the button is 0.8 of the padding of 60, so 48 at the largest scale, even in
    // this row forced to a height of 33.
    EXPECT_NEAR(bounds.y, 0.8 * 60 / s(), 1e-6);
}

TEST_F(ListRowsTest, RowsTooWideForTheMenuNarrowTheStandardWidthOfEveryLaterRow) {
    // Must come before the first row, which fixes the standard width from the picture it gets.
    dxBgPicture = 4000;
    auto first = rowWith(std::make_shared<ItemVH>());
    const double dxMax = 0.95 * SpriteMenuBackground::widthMax();
    EXPECT_NEAR(first->button()->width(), dxMax, 1e-6);
    EXPECT_NEAR(ItemRendererVH::dxWidth, dxMax, 1e-6);
    const double dyStandard = ItemRendererVH::dyHeight;
    EXPECT_NEAR(dyStandard, 342 / s(), 1e-6) << "a button row leaves the standard height as it was";
    auto later = rowWith(std::make_shared<ItemVH>());
    EXPECT_NEAR(later->measuredHeight(), dyStandard + 60 / s(), 1e-6);
    // The width left over is split evenly. In a menu 1000 wide the row takes 950 and 25 stays free
    // on each side.
    EXPECT_NEAR(later->button()->getBounds(later.get()).x, (SpriteMenuBackground::widthMax() - dxMax) / 2, 1e-6);
}

struct IconCase {
    std::string name;
    double width, height;  // units at the largest scale
    // The size expected after fitting, at the same scale as the size given.
    double widthShown, heightShown;
    // Lets googletest print the case's name instead of the raw bytes of the struct.
    friend void PrintTo(const IconCase& c, std::ostream* os) { *os << c.name; }
};

class ListRowsIconTest : public ListRowsTest, public ::testing::WithParamInterface<IconCase> {};

TEST_P(ListRowsIconTest, IconsAreFittedIntoTheirSquareAndCentredAtTheLeft) {
    const IconCase& c = GetParam();
    auto item = std::make_shared<ItemVH>();
    item->dobIcon = std::make_shared<plat::Quad>(c.width / s(), c.height / s());
    auto row = rowWith(item);
    ASSERT_EQ(row->dobIcon(), item->dobIcon);
    // The row scales the item's own icon object, so the result is read from the item. The longer
    // side is brought down to 300 and the other follows: 600 by 200 is halved to 300 by 100, and
    // 120 by 80 is not enlarged.
    EXPECT_NEAR(item->dobIcon->width(), c.widthShown / s(), 1e-6);
    EXPECT_NEAR(item->dobIcon->height(), c.heightShown / s(), 1e-6);
    const plat::Rect icon = item->dobIcon->getBounds(row->sprite().get());
    const plat::Rect bg = row->imageBg()->getBounds(row->sprite().get());
    // The icon's centre lies at 0.123 of the background's width, so at 123 on a background 1000
    // wide.
    EXPECT_NEAR(icon.x + icon.width / 2, 0.123 * bg.width, 1e-6);
    EXPECT_NEAR(icon.y + icon.height / 2, bg.y + bg.height / 2, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Cases, ListRowsIconTest,
                         ::testing::Values(IconCase{"WideIsNarrowedTo300", 600, 200, 300, 100},
                                           IconCase{"TallIsShortenedTo300", 100, 600, 50, 300},
                                           IconCase{"SmallStaysAsItIs", 120, 80, 120, 80}));

TEST_F(ListRowsTest, AnIconThatArrivesLateIsPlacedOnlyOnTheRowStillAskingForIt) {
    std::vector<ItemVH::Deliver> waiting;
    // Keeps each delivery callback instead of answering it, so the test decides when and in which
    // order the icons arrive.
    auto loading = [&](ItemVH::Deliver deliver) { waiting.push_back(std::move(deliver)); };
    auto first = std::make_shared<ItemVH>();
    first->functionDobIcon = loading;
    auto row = rowWith(first);
    ASSERT_EQ(waiting.size(), 1u);
    EXPECT_EQ(row->dobIcon(), nullptr) << "no icon until it arrives";
    auto icon = std::make_shared<plat::Quad>(50, 50);
    waiting[0](icon);
    EXPECT_EQ(row->dobIcon(), icon);
    EXPECT_EQ(icon->parent(), row->sprite().get());

    auto second = std::make_shared<ItemVH>();
    second->functionDobIcon = loading;
    row->setData(second);
    row->validate();
    row->setData(first);
    row->validate();
    // Request 0 was for the first item, 1 for the second and 2 for the first again. Returning to
    // an item asks anew, although its icon had been delivered before.
    ASSERT_EQ(waiting.size(), 3u);
    auto stale = std::make_shared<plat::Quad>(50, 50);
    waiting[1](stale);
    EXPECT_EQ(stale->parent(), nullptr) << "the row no longer shows the item this icon was for";
    auto again = std::make_shared<plat::Quad>(50, 50);
    waiting[2](again);
    EXPECT_EQ(row->dobIcon(), again);
}

TEST_F(ListRowsTest, TheBackgroundGrowsToItsContentButNeverShrinks) {
    auto row = rowWith(std::make_shared<ItemVH>());
    const double before = row->imageBg()->height();
    auto label = std::make_shared<plat::Quad>(10, before + 100);
    row->sprite()->addChild(label);
    row->updateHeight();
    // The background takes the content's height plus a margin of 48. At a scale of 1, a background
    // of 342 gets content of 442 and grows to 490.
    EXPECT_NEAR(row->imageBg()->height(), before + 100 + 48 / s(), 1e-6);
    // The background has to stay the lowest child, or it would be drawn over the row's content.
    EXPECT_EQ(row->sprite()->getChildIndex(row->imageBg().get()), 0);
    row->sprite()->removeChild(label.get());
    row->updateHeight();
    EXPECT_NEAR(row->imageBg()->height(), before + 100 + 48 / s(), 1e-6);
}

TEST_F(ListRowsTest, UpdateRefillsOrAppendsAndTheBaseHasNothingToFillWith) {
    // Fractional sizes are cut to whole units, so 300.7 by 400.2 becomes 300 by 400.
    NumberList list(assetman, hud.context, 300.7, 400.2, 3);
    EXPECT_DOUBLE_EQ(list.viewWidth(), 300);
    EXPECT_DOUBLE_EQ(list.viewHeight(), 400);
    list.update();
    list.update();
    EXPECT_EQ(list.listcollection()->length(), 3u);
    list.update(false);
    EXPECT_EQ(list.listcollection()->length(), 6u);

    ListVH bare(assetman, hud.context, 100, 100);
    // Caught by hand because the message is checked as well as the type.
    try {
        bare.update();
        FAIL() << "the base list has no data of its own";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Override");
    }
}

TEST_F(ListRowsTest, ScrollingWaitsForTheTutorialsLastStep) {
    Tutorial::fEnabled = true;
    auto during = std::make_shared<NumberList>(assetman, hud.context, 300, 200, 30);
    // This list is destroyed while still waiting for the tutorial's end. The report below must no
    // longer reach it, only the list that is still alive.
    auto gone = std::make_unique<NumberList>(assetman, hud.context, 300, 200, 30);
    EXPECT_EQ(during->verticalScrollPolicy(), plat::ScrollPolicy::Off);
    gone.reset();
    Tutorial::fEnabled = false;
    // The waiting list turns its scrolling on at this report. A list created once the tutorial is
    // off scrolls from the start, as the last one shows.
    Tutorial::reportAlmostDone();
    EXPECT_EQ(during->verticalScrollPolicy(), plat::ScrollPolicy::Auto);
    NumberList after(assetman, hud.context, 300, 200, 30);
    EXPECT_EQ(after.verticalScrollPolicy(), plat::ScrollPolicy::Auto);
}

TEST_F(ListRowsTest, RowsReusedForOtherItemsLeaveTheItemsIconsWhole) {
    auto list = std::make_shared<NumberList>(assetman, hud.context, 300, 200, 40);
    hud.world.stage().addChild(list);
    list->update();
    list->validate();
    const auto& items = list->listcollection()->items();
    auto* firstIcon = static_cast<ItemVH&>(*items[0]).dobIcon.get();
    // Item 30 lies far outside a view 200 high, so going there and back gives row objects to other
    // items. The first item's icon must survive being taken off its row.
    list->scrollToDisplayIndex(30, 0);
    list->validate();
    list->scrollToTop();
    list->validate();
    EXPECT_FALSE(firstIcon->isDisposed());
    ASSERT_FALSE(list->rowsInView().empty());
    EXPECT_EQ(static_cast<ItemRendererVH&>(*list->rowsInView().front()).dobIcon().get(), firstIcon);

    // The icons belong to the items, so they are disposed with the collection and not with the
    // rows that showed them.
    list->disposeListCollection();
    EXPECT_TRUE(firstIcon->isDisposed());
}

TEST_F(ListRowsTest, TappingARowReachesItsHandler) {
    auto list = std::make_shared<NumberList>(assetman, hud.context, SpriteMenuBackground::widthMax(), 600, 5);
    hud.world.stage().addChild(list);
    list->update();
    list->validate();
    ASSERT_GE(list->rowsInView().size(), 2u);
    // The cast holds because the list's factory makes nothing but CountingRow.
    auto& second = static_cast<CountingRow&>(*list->rowsInView()[1]);
    const plat::Rect r = second.button()->getBounds(nullptr);
    // The touch goes through the engine at the button's centre, so hit testing and the list's own
    // touch handling are covered too, not just the handler.
    hud.world.engine->tap({r.x + r.width / 2, r.y + r.height / 2});
    EXPECT_EQ(second.ctap, 1);
}

}  // namespace
