// The build menu's page of the bank: a finished bank's description shows its deposit, without the
// countdown.
#include <gtest/gtest.h>

#include <memory>

#include "view/menu/BuildingPageFixture.h"
#include "data/building/BuildPhaseBank.h"
#include "data/building/Kbuilding.h"
#include "helpers/TimeHelper.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"
#include "view/ResourceIcon.h"
#include "view/building_ui/SpriteBankData.h"
#include "view/menu/SpriteBuildingData.h"
#include "view/menu/SpriteBuildingDescription.h"

namespace {

// Opens the bank's page of the build menu for one level at a time, with a fixed clock and icons
// that are delivered during the request.
class BankDescriptionTest : public BuildingPageTest {
protected:
    void SetUp() override {
        BuildingPageTest::SetUp();
        TimeHelper::setDateServer(20'000 * TimeHelper::dtickDay);
        // The callback runs before the request returns, so no test has to wait for an icon.
        ResourceIcon::source = [](const Kresource&, bool, ResourceIcon::Callback callback) {
            callback(std::make_shared<plat::Image>(plat::Texture::fromSource(plat::TextureSource::blank(100, 50))));
        };
    }
    void TearDown() override {
        // The source is static and would otherwise carry over into later tests.
        ResourceIcon::source = {};
        BuildingPageTest::TearDown();
    }
    static BuildPhaseBank& bank(int i) {
        // A wrong index or another kind of phase throws here, through at() or the reference cast,
        // instead of yielding a bad reference.
        return dynamic_cast<BuildPhaseBank&>(*Kbuilding::Bank->getRgbuildPhase().at(static_cast<std::size_t>(i)));
    }
    // The deposit view the page shows for the bank's level, if any.
    std::shared_ptr<SpriteBankData> shownFor(int level) {
        // Overwriting the pointer does not take the earlier page off the stage, so the test
        // removes it before the next call.
        page = std::make_shared<SpriteBuildingData>(assetman, hud.context, Kbuilding::Bank, 700, [] {}, [] {}, level);
        hud.world.stage().addChild(page);
        if (!page->description()) return nullptr;
        // Also null when the child is absent or of another type, which the test reads as no
        // deposit view.
        return std::dynamic_pointer_cast<SpriteBankData>(page->description()->getChildByName("bankData"));
    }

    std::shared_ptr<SpriteBuildingData> page;
};

TEST_F(BankDescriptionTest, AFinishedBankShowsItsDepositWithoutTheCountdownAndAnUnfinishedOneNone) {
    Kbuilding::ensureCatalogue();
    place(*Kbuilding::Bank, 0, Placed::Unfinished);
    EXPECT_EQ(shownFor(0), nullptr) << "a bank under construction holds no deposit yet";
    page->removeFromParent(true);
    buildings.clear();

    place(*Kbuilding::Bank, 0, Placed::Collected);
    auto empty = shownFor(0);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->fEmpty());
    page->removeFromParent(true);

    // The store is given the amount first, since depositing takes it out of there.
    Kresource::Gold.setValue(4'000);
    bank(0).getBankData().saveResource(Kresource::Gold, 4'000);
    auto held = shownFor(0);
    ASSERT_NE(held, nullptr);
    EXPECT_FALSE(held->fEmpty());
    EXPECT_NE(held->labelInterest(), nullptr);
    EXPECT_EQ(held->labelTime(), nullptr) << "the menu leaves the countdown to the bank's own panel";
    page->removeFromParent(true);
}

}  // namespace
