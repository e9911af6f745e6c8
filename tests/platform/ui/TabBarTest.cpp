/*
 * Builds a bar of 80 x 40 toggle buttons on a stage and checks selection and layout. The fixture
 * logs each tab index passed to the initializer and the selected index at each change event.
 * Setting the tab count makes the tabs; laying out for a given width then places them, so tests
 * that tap or read positions lay out first.
 */
#include "platform/ui/TabBar.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "UiStageFixture.h"
#include "platform/display/Quad.h"

namespace {

class TabBarTest : public UiStageFixture {
protected:
    void SetUp() override {
        UiStageFixture::SetUp();
        if (HasFatalFailure()) return;
        bar = std::make_shared<plat::TabBar>(
            [] {
                return std::make_shared<plat::ToggleButton>(std::make_shared<plat::Quad>(80, 40, 0x808080),
                                                            std::make_shared<plat::Quad>(80, 40, 0xFFFFFF));
            },
            [this](plat::ToggleButton&, std::size_t index) { initialized.push_back(index); });
        // Attached before any tab exists, so a change told while tabs are being built would be
        // logged too.
        bar->addEventListener(plat::events::kChange, [this](plat::Event&) { changes.push_back(bar->selectedIndex()); });
        engine->stage().addChild(bar);
    }
    void tapTab(std::size_t i) {
        // Uses the tab's present bounds, so the tap follows wherever the last layout put the tab.
        const plat::Rect r = bar->tab(i)->getBounds(nullptr);
        engine->tap({r.x + r.width / 2, r.y + r.height / 2});
    }

    std::shared_ptr<plat::TabBar> bar;
    std::vector<std::size_t> initialized;
    std::vector<int> changes;
};

TEST_F(TabBarTest, BuildingSelectsTheFirstTabQuietlyAndDressesEachTab) {
    bar->setTabCount(3);
    EXPECT_EQ(initialized, (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(bar->selectedIndex(), 0);
    EXPECT_TRUE(bar->tab(0)->isSelected());
    EXPECT_TRUE(changes.empty());
}

TEST_F(TabBarTest, TapsAndCodeSelectAnotherTabAndTellOnce) {
    bar->setTabCount(3);
    bar->layout(400);
    tapTab(2);
    EXPECT_EQ(bar->selectedIndex(), 2);
    EXPECT_FALSE(bar->tab(0)->isSelected());
    tapTab(2);
    bar->setSelectedIndex(2);
    bar->setSelectedIndex(1);
    // Tabs 2 and 1 were selected once each. The second tap and the call with 2 met a tab already
    // selected.
    EXPECT_EQ(changes, (std::vector<int>{2, 1})) << "selecting the selected tab again tells nothing";
}

TEST_F(TabBarTest, AnUntouchableTabIgnoresTaps) {
    bar->setTabCount(2);
    bar->layout(400);
    // Tab 1 is laid out and under the tap, so its touchable flag alone keeps the selection at 0.
    bar->tab(1)->setTouchable(false);
    tapTab(1);
    EXPECT_EQ(bar->selectedIndex(), 0);
    EXPECT_TRUE(changes.empty());
}

TEST_F(TabBarTest, LayoutSpreadsTabsFromEdgeToEdgeAndCentresASingleOne) {
    bar->setTabCount(3);
    bar->layout(400);
    EXPECT_NEAR(bar->tab(0)->x(), 0, 1e-9);
    // Three tabs take 240 of 400, and the 160 left over makes two gaps of 80. Each tab thus starts
    // 160 after the one before.
    EXPECT_NEAR(bar->tab(1)->x(), 160, 1e-9);
    EXPECT_NEAR(bar->tab(2)->x(), 320, 1e-9);
    bar->setTabCount(1);
    bar->layout(400);
    // A single tab has no gap to spread, so it is centred: (400 - 80) / 2 = 160.
    EXPECT_NEAR(bar->tab(0)->x(), 160, 1e-9);
}

TEST_F(TabBarTest, TabsTooWideToStandSideBySideShareTheWidthAndKeepTheirIconsCentred) {
    bar->setTabCount(4);
    auto icon = std::make_shared<plat::Quad>(30, 10, 0x000000);
    bar->tab(3)->setDefaultIcon(icon);
    // Four tabs need 320 but get 240, so each is narrowed from 80 to 60.
    bar->layout(240);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // The skin is measured in the bar's coordinates, which shows the width as drawn, whatever
        // the tab does to its skin to reach it.
        const plat::Rect face = bar->tab(i)->skinDefault()->getBounds(bar.get());
        EXPECT_NEAR(face.x, 60.0 * static_cast<double>(i), 1e-9) << "each starts where the one before ends";
        EXPECT_NEAR(face.width, 60, 1e-9);
        EXPECT_NEAR(face.height, 40, 1e-9) << "only the width gives way";
    }
    // (60 - 30) / 2 = 15: centred in the narrowed tab. The full width of 80 would give 25.
    EXPECT_NEAR(icon->x(), 15, 1e-9);
}

}  // namespace
