/*
 * Puts a city's back screen up through the shared SpriteScreenBack layer, then drops the City
 * stone, taps the lock, plunders the city or leaves it, and checks the result. The fixture's show
 * and showKept add the screen and fetch it back from the layer, and dropOnCity performs the drag.
 * Effects are read from three sides: the player's stone count, the city's prices and events, and
 * the sprites themselves. Stones are given before the screen goes up, and time passes only when a
 * test advances hud.world.
 */
#include "view/backscreen/SpriteBackgroundCity.h"

#include <gtest/gtest.h>

#include <memory>

#include "CityWorld.h"
#include "DragStone.h"
#include "data/Kability.h"
#include "data/city/CityCommands.h"
#include "assets/AssetScale.h"
#include "view/helpers/StageHelper.h"

namespace {

class SpriteBackgroundCityTest : public CityTest {
protected:
    // The screen, which lives while the layer shows it.
    SpriteBackgroundCity& show(City& city) { return *showKept(city); }
    // The shared pointer keeps a screen readable after the layer has replaced it, which show's
    // plain reference cannot do. The cast gives null if the layer holds another kind of screen.
    std::shared_ptr<SpriteBackgroundCity> showKept(City& city) {
        SpriteScreenBack::inst()->addSpriteBackgroundCity(hud.context, city, false,
                                                          [] { SpriteScreenBack::inst()->fCallbackCalled = true; });
        auto screen = std::dynamic_pointer_cast<SpriteBackgroundCity>(SpriteScreenBack::inst()->spriteMain());
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    static void dropOnCity(SpriteBackgroundCity& screen) { dragStone(*screen.spriteStone(), middleOf(*screen.spriteCity())); }
};

}  // namespace

TEST_F(SpriteBackgroundCityTest, TheCityStandsOnTheBottomBarAtTheStageWidth) {
    auto& screen = show(cityAt(5000));
    ASSERT_TRUE(screen.fFullyLoaded());
    const plat::Rect city = screen.spriteCity()->getBounds(&screen);
    EXPECT_NEAR(city.width, StageHelper::stageWidth(), 1e-6);
    // The height keeps the ratio of 500 to 800: a stage 400 wide gives a city 250 high.
    EXPECT_NEAR(city.height, 500 * StageHelper::stageWidth() / 800, 1e-6);
    // The city reaches a little below the bar's top edge. The 20 is divided by the asset scale, so
    // at a scale of 2 it is 10 stage units.
    const double dyBelow = 20 / AssetScale::scale();
    EXPECT_NEAR(city.bottom(), StageHelper::stageHeight() - ScreenMan::dyHeightBottombar() + dyBelow, 1e-6);
    EXPECT_FALSE(screen.spriteStone()->fDraggable()) << "a new game holds no City stone";
}

// Two rules cross here: below 1000 meters the city is locked whatever is held, and the stone shows
// whenever at least one is held. Only both together, unlocked and held, let a drop use a stone.
TEST_F(SpriteBackgroundCityTest, TheStoneWorksOnlyOnNewCitiesAndShowsOnlyWhileHeld) {
    const struct Case {
        const char* name;
        double meters;
        int cStone;
        bool fStoneShown, fLocked, fUsed;
    } cases[] = {
        {"the starting city with stones", 500, 2, true, true, false},
        {"the starting city without stones", 500, 0, false, true, false},
        {"just short of new", 999, 2, true, true, false},
        {"a new city", 1000, 2, true, false, true},
        {"a new city without stones", 1000, 0, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        holdCityStones(c.cStone);
        City& city = cityAt(c.meters, {{"Stone", 5}, {"Coal", 4}}, Kcity::Stone);
        int cChange = 0;
        // Listening starts before the screen is shown, so a change caused by merely showing it
        // would be counted too.
        auto counting = plat::ScopedListener(city.events(), City::CHANGE, [&](plat::Event&) { ++cChange; });
        auto& screen = show(city);
        EXPECT_EQ(screen.spriteStone()->visible(), c.fStoneShown);
        ASSERT_EQ(screen.spriteLock() != nullptr, c.fLocked);
        if (c.fLocked && c.fStoneShown) {
            EXPECT_DOUBLE_EQ(screen.spriteStone()->alpha(), 0.8);
        }
        if (c.fLocked) {
            // Counted as a difference, so callouts already open do not matter. The touch goes
            // straight to the lock without a hit test, and the callouts are closed so that none
            // stays open into the drop below.
            const std::size_t cCallout = CalloutH::cOpen();
            const plat::Point at = middleOf(*screen.spriteLock());
            plat::Touch touch{.id = 1, .phase = plat::TouchPhase::Ended, .global = at, .previousGlobal = at,
                              .timestamp = 0, .target = screen.spriteLock().get()};
            plat::TouchEvent tap(touch);
            screen.spriteLock()->dispatchEvent(tap);
            EXPECT_EQ(CalloutH::cOpen(), cCallout + 1) << "the lock explains itself";
            CalloutH::destroyCallouts();
        }
        dropOnCity(screen);
        // With 2 held, a used stone leaves 1 and a refused one leaves 2; with none held the count
        // stays 0.
        EXPECT_EQ(Player::inst().getStoneValue(KstoneOther::City), c.cStone - (c.fUsed ? 1 : 0));
        EXPECT_EQ(cChange, c.fUsed ? 1 : 0);
        resetScenes();
    }
}

TEST_F(SpriteBackgroundCityTest, AUsedStoneRerollsThePricesAndRestsBeforeTheNextUnlessItWasTheLast) {
    holdCityStones(2);
    City& city = cityAt(5000, {{"Stone", 5}, {"Coal", 4}}, Kcity::Stone);
    // A copy taken before the drop, to compare with the list after it.
    const auto rgkresource = city.rgkresource();
    auto& screen = show(city);
    const auto& stone = *screen.spriteStone();
    dragStone(*screen.spriteStone(), {1, 1});
    EXPECT_EQ(Player::inst().getStoneValue(KstoneOther::City), 2) << "dropped beside the city, the stone is kept";

    dropOnCity(screen);
    EXPECT_EQ(Player::inst().getStoneValue(KstoneOther::City), 1);
    EXPECT_EQ(stone.countText(), "1");
    EXPECT_EQ(city.rgkresource(), rgkresource) << "the city buys the same resources";
    // The range holds for whatever prices are rolled, so no particular outcome is expected.
    for (const CityPrice& price : city.rgresval()) {
        EXPECT_GE(price.value, 2);
        EXPECT_LE(price.value, 28);
    }
    EXPECT_FALSE(stone.touchable());
    const double rest = SpriteBackgroundCity::secondsStoneRest(2);
    // The two steps look 0.1 seconds before and 0.1 seconds after the end of the rest.
    hud.world.advance(rest - 0.1);
    EXPECT_FALSE(stone.touchable());
    hud.world.advance(0.2);
    EXPECT_TRUE(stone.touchable());

    dropOnCity(screen);
    EXPECT_EQ(stone.countText(), "0");
    hud.world.advance(rest + 1);
    EXPECT_FALSE(stone.touchable()) << "without a stone left it stays untouchable";
}

TEST_F(SpriteBackgroundCityTest, APlunderedCityBurnsAwayAndLeavesAGemStone) {
    holdCityStones(1);
    Kability::CityPlunder.unlock();
    City& city = cityAt(5000);
    auto& screen = show(city);

    ASSERT_TRUE(CityCommands::plunder(city).fDone);
    // The screen lets go of the city at once while its picture still burns, so the stone must stop
    // taking touches right away.
    EXPECT_EQ(screen.city(), nullptr);
    EXPECT_FALSE(screen.spriteStone()->touchable());

    hud.world.advance(30);
    ASSERT_NE(screen.labelGem(), nullptr) << "the city burns away";
    EXPECT_EQ(screen.labelGem()->text(), SpriteBackgroundCity::stGem);
    EXPECT_DOUBLE_EQ(screen.labelGem()->alpha(), 1);
    EXPECT_DOUBLE_EQ(screen.spriteStone()->alpha(), 0);
}

TEST_F(SpriteBackgroundCityTest, CitiesOfOneKindShareTheirPictureAndALeftScreenNoLongerAnswersItsCity) {
    City& village = cityAt(5000);
    City& another = cityAt(7000);
    City& stone = cityAt(8000, {{"Stone", 5}}, Kcity::Stone);
    auto first = showKept(village);
    auto second = showKept(another);
    EXPECT_TRUE(first->compareAssets(*second));
    auto third = showKept(stone);
    EXPECT_FALSE(second->compareAssets(*third));

    // This city's screen has been replaced twice and lives only through the pointer held here.
    // That it keeps its city shows it no longer listens.
    village.events().dispatchEventWith(plat::events::kComplete);
    EXPECT_NE(first->city(), nullptr) << "a screen that was replaced does not answer";
}

TEST_F(SpriteBackgroundCityTest, LeavingTheCityNeverFadesWhateverTheCallerAsked) {
    auto city = showKept(cityAt(5000));
    ASSERT_TRUE(city);
    SpriteScreenBack& layer = *SpriteScreenBack::inst();
    // The home screen asks for a fade.
    layer.addSpriteBackgroundLogo(hud.context, [&layer] { layer.fCallbackCalled = true; });
    ASSERT_NE(layer.spriteMain(), city);
    EXPECT_EQ(city->parent(), nullptr) << "the city is gone at once";
    EXPECT_DOUBLE_EQ(layer.spriteMain()->alpha(), 1) << "the home screen shows at once";
    // A fade would keep both screens on the layer for a while; a single child rules that out.
    EXPECT_EQ(layer.numChildren(), 1);
}
