// The event's HUD, home panel, shop and mascot dialogs at every screen size the catalogue looks
// at, each looked at by the layout check: nothing cut, covered, overlapped or too faint. Each size
// is a test of its own, which ctest runs in a process of its own: the game never changes its
// asset scale while it runs, and pictures made once per run keep the scale they were made at.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EventViewWorld.h"
#include "data/Kbuybag.h"
#include "view/menu/SpriteMenuBackground.h"
#include "view/special/DlgNoCurrency.h"
#include "view/special/DlgSpecialUpsell.h"
#include "view/special/ListBuySpecial.h"
#include "view/special/SpriteJobInfoHome.h"

namespace {

template <class World>
class EventScreensLayoutTest : public World {};

using Sizes = testing::Types<EventViewAt<400, 640>, EventViewAt<500, 800>, EventViewAt<800, 1280>>;
TYPED_TEST_SUITE(EventScreensLayoutTest, Sizes);

TYPED_TEST(EventScreensLayoutTest, EveryEventScreenReadsWell) {
    this->installPictures({"mascot", "currency", "buttonPlus", "home"});
    this->useRowPanel();
    ASSERT_TRUE(this->loadUI());
    Koptionbottom shop("Shop", std::string("Button_Cart")), updates("Updates", std::string("Button_Updates"));
    this->hudEvent->setupBottombar({}, {&shop, &updates}, 0, 1);
    this->hudEvent->addButtonHome();
    // The panel's foot above the bottom bar at every size, as the screen manager puts it.
    const double dyBottom = 0.8 * this->stage().stageHeight();
    this->hudEvent->addSpriteJob(std::make_shared<SpriteJobInfoHome>(this->context, dyBottom, this->data(), "Reset the test?"));
    this->hud.world.advance(1);
    EXPECT_EQ(this->layoutFaults(*this->hudEvent, "event-home"), "");

    std::vector<Kbuybag*> rgkbuybag;
    for (const auto& kbuybag : this->data().rgkbuybag) rgkbuybag.push_back(kbuybag.get());
    auto menu = std::make_shared<SpriteMenuBackground>(this->hudEvent->assetmanUI(), this->context);
    menu->addSpriteToMain(std::make_shared<ListBuySpecial>(
        this->hudEvent->assetmanUI(), this->context, SpriteMenuBackground::widthMax(), SpriteMenuBackground::heightMax(),
        [] {}, rgkbuybag, this->hudEvent->assetmanUI().getTexture("currency")));
    this->hudEvent->setupMenu(menu);
    this->hud.world.advance(1);
    EXPECT_EQ(this->layoutFaults(*menu, "event-shop"), "");
    this->hudEvent->closeMenus();

    auto upsell = DlgSpecialUpsell::show(this->data(), {"Hey there, I found some extra Sparks for you!", "I'll give them to you half off!"});
    this->hud.world.advance(5);
    EXPECT_EQ(this->layoutFaults(*upsell, "event-upsell"), "");
    upsell->close();

    auto sorry = DlgNoCurrency::show(this->data(), this->context);
    this->hud.world.advance(3);
    EXPECT_EQ(this->layoutFaults(*sorry, "event-no-currency"), "");
}

}  // namespace
