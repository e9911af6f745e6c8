/*
 * Founds cities at chosen distances, opens the cities menu and checks its rows in both of its
 * modes. Opened from the bottom bar, a row leads to its city; opened through a link with a
 * callback, only the check button works and the city goes to that callback. The callback is static
 * on the menu class, so it must be gone once the menu closes, or the next plain opening would act
 * as a picker. The fixture clears it, together with the shared row size, after each test.
 */
#include "view/menu/SpriteMenuCities.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "view/CityWorld.h"
#include "platform/display/Button.h"
#include "view/SpriteCityValues.h"
#include "view/SpriteUI.h"
#include "view/bottombar/Koptionbottom.h"
#include "view/jobinfo/SpriteJobInfoCity.h"
#include "view/menu/ItemRendererCity.h"
#include "view/menu/ItemRendererVH.h"
#include "view/menu/ListCity.h"

namespace {

// The cities menu on the HUD, with the cities the test founds in place of the starting one.
class SpriteMenuCitiesTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        // The standard row size is static and shared by row renderers, so it is reset before and
        // after a test to keep one stage's layout from leaking into the next.
        ItemRendererVH::resetStandardSize();
        Player::inst().rgcity.clear();
        stage().addChild(hud.hud);
        ScreenMan::current = std::make_unique<ScreenMan>(hud.context);
    }
    void TearDown() override {
        hud.hud->closeMenus();
        // A test that ends with a picker open would otherwise leave behind a callback holding
        // references to its dead local variables.
        SpriteMenuCities::callbackCity = nullptr;
        hud.hud->removeFromParent();
        ItemRendererVH::resetStandardSize();
        CityTest::TearDown();
    }
    // The HUD can still hold a menu that has left the display, so having a parent is what counts
    // as shown. A bottom menu of another type, or none, gives null too.
    SpriteMenuCities* menuShown() const {
        auto* menu = dynamic_cast<SpriteMenuCities*>(hud.hud->spriteMenuBottom().get());
        return menu && menu->parent() ? menu : nullptr;
    }
    // The rows of the menu the bottom bar's option opens, top to bottom.
    std::vector<ItemRendererCity*> openFromBar() {
        hud.hud->onButtonBottomClick(Koptionbottom::Cities);
        return rows();
    }
    std::vector<ItemRendererCity*> rows() const {
        std::vector<ItemRendererCity*> found;
        SpriteMenuCities* menu = menuShown();
        if (!menu) return found;
        // The list lays out its rows here; reading the rows in view before that could return
        // outdated ones.
        menu->listCity()->validate();
        for (const auto& shown : menu->listCity()->rowsInView())
            if (auto* row = dynamic_cast<ItemRendererCity*>(shown.get()); row && row->city()) found.push_back(row);
        return found;
    }
    // Sends the triggered event straight to the button, with no touch and no hit test involved.
    static void press(plat::Button& button) { button.dispatchEventWith(plat::events::kTriggered, true); }
};

}  // namespace

TEST_F(SpriteMenuCitiesTest, RowsListTheCitiesNearestFirstWithTheirDistancesPricesAndDeals) {
    EXPECT_TRUE(openFromBar().empty()) << "a player without cities sees an empty list";
    hud.hud->closeMenus();
    // Founded in the order 25000, 500, 9500, so the rows can only come out right if the menu sorts
    // by distance.
    City& far = cityAt(25000, {{"Gold", 12}, {"Marble", 0.5}}, Kcity::Fancy);
    City& home = cityAt(500);
    City& middle = cityAt(9500, {{"Stone", 4}}, Kcity::Stone, true);

    const auto shown = openFromBar();
    ASSERT_EQ(shown.size(), 3u);
    // A rate of 12 reads "1 : 12", while a rate below one is turned round: 0.5 becomes "2 : 1".
    // The nearest city gets no prices here, so its "1 : 9" comes from the defaults of cityAt.
    const struct Expected {
        City* city;
        const char* distance;
        std::vector<std::string> prices;
        bool fTrade;
    } expected[] = {
        {&home, "Distance:  500 m", {"1 : 9"}, false},
        {&middle, "Distance:  9,500 m", {"1 : 4"}, true},
        {&far, "Distance:  25,000 m", {"1 : 12", "2 : 1"}, false},
    };
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(expected[i].distance);
        EXPECT_EQ(shown[i]->city(), expected[i].city);
        EXPECT_EQ(shown[i]->labelDistance()->text(), expected[i].distance);
        ASSERT_NE(shown[i]->spriteValues(), nullptr);
        EXPECT_EQ(shown[i]->spriteValues()->texts(), expected[i].prices);
        EXPECT_EQ(shown[i]->labelTrade() != nullptr, expected[i].fTrade);
        EXPECT_FALSE(shown[i]->buttonChoose()->visible());
        // Opening the menu sorts the player's own list and not a copy, so each index must match
        // its row.
        EXPECT_EQ(Player::inst().rgcity[i].get(), expected[i].city) << "the player's list is left sorted";
    }
}

TEST_F(SpriteMenuCitiesTest, ARowShowsItsCityAndClosesTheMenu) {
    cityAt(500);
    City& chosen = cityAt(7000, {{"Stone", 4}}, Kcity::Stone);
    auto shown = openFromBar();
    ASSERT_EQ(shown.size(), 2u);
    // Row 1 is the city at 7000, since the one at 500 sorts ahead of it.
    press(*shown[1]->button());
    EXPECT_EQ(menuShown(), nullptr);
    // Two things have to follow the tap: the city's scene behind the HUD and its job panel on the
    // HUD. Both must name the same city.
    auto* screen = dynamic_cast<SpriteBackgroundCity*>(SpriteScreenBack::inst()->spriteMain().get());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->city(), &chosen);
    auto* panel = dynamic_cast<SpriteJobInfoCity*>(hud.hud->spriteJob().get());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->city(), &chosen);
}

TEST_F(SpriteMenuCitiesTest, APickerTakesOnlyItsCheckAndHandsTheCityOnOnce) {
    cityAt(500);
    City& wanted = cityAt(7000, {{"Stone", 4}}, Kcity::Stone);
    std::vector<City*> picked;
    hud.hud->linkToMenuCity([&](City& city) { picked.push_back(&city); });
    auto shown = rows();
    ASSERT_EQ(shown.size(), 2u);
    for (auto* row : shown) EXPECT_TRUE(row->buttonChoose()->visible());

    // The event is sent although the menu is a picker, so ignoring it is up to the row. The menu
    // staying open and the back screen staying empty show that neither half of a normal tap ran.
    press(*shown[1]->button());
    EXPECT_TRUE(picked.empty()) << "the row's body does nothing in a picker";
    EXPECT_NE(menuShown(), nullptr);
    EXPECT_EQ(SpriteScreenBack::inst()->spriteMain(), nullptr);

    press(*shown[1]->buttonChoose());
    EXPECT_EQ(picked, std::vector<City*>{&wanted});
    // An emptied callback is what limits the picker to a single hand-over.
    EXPECT_FALSE(SpriteMenuCities::callbackCity);
    EXPECT_EQ(menuShown(), nullptr);
    EXPECT_EQ(SpriteScreenBack::inst()->spriteMain(), nullptr) << "picking shows no city";
}

TEST_F(SpriteMenuCitiesTest, ClosingAPickerDropsItsCallbackAndTheBarOpensPlainRowsAgain) {
    cityAt(500);
    int cPicked = 0;
    hud.hud->linkToMenuCity([&](City&) { ++cPicked; });
    // The second link arrives while the first picker is open, so replacing the menu must not wipe
    // the callback just set. The callbacks add 1 and 10, so the final 0 proves that neither of
    // them ran.
    hud.hud->linkToMenuCity([&](City&) { cPicked += 10; });
    ASSERT_TRUE(SpriteMenuCities::callbackCity) << "a picker asked for over an open one keeps its callback";
    press(*menuShown()->buttonClose());
    EXPECT_FALSE(SpriteMenuCities::callbackCity);
    EXPECT_EQ(menuShown(), nullptr);

    auto shown = openFromBar();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FALSE(shown[0]->buttonChoose()->visible());
    EXPECT_TRUE(shown[0]->button()->enabled());
    EXPECT_EQ(cPicked, 0);
}
