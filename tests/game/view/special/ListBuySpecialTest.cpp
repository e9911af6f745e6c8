// The event's shop list: the bags the event lists, in its order, each with its price; a price
// asks the store only while the running event sells the bag, and nothing is the player's before
// the store confirms.
#include "view/special/ListBuySpecial.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EventViewWorld.h"
#include "app/PayHelper.h"
#include "data/Kbuybag.h"
#include "data/commands/SpecialEventCommands.h"
#include "platform/display/Button.h"
#include "platform/display/Inspection.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"
#include "view/menu/SpriteMenuBackground.h"

namespace {

class ListBuySpecialTest : public EventViewTest {
protected:
    void SetUp() override {
        EventViewTest::SetUp();
        useRowPanel();
        std::vector<Kbuybag*> rgkbuybag;
        for (const auto& kbuybag : data().rgkbuybag) rgkbuybag.push_back(kbuybag.get());
        // In a bottom menu of the event's HUD, as the event's shop tab shows it.
        menu = std::make_shared<SpriteMenuBackground>(hudEvent->assetmanUI(), context);
        list = std::make_shared<ListBuySpecial>(hudEvent->assetmanUI(), context, SpriteMenuBackground::widthMax(),
                                                SpriteMenuBackground::heightMax(), [this] { ++cClosed; }, rgkbuybag,
                                                plat::Texture::fromSource(plat::TextureSource::blank(80, 80)));
        menu->addSpriteToMain(list);
        hudEvent->setupMenu(menu);
        hud.world.advance(0.1);
        list->validate();
    }
    void TearDown() override {
        hudEvent->closeMenus();
        EventViewTest::TearDown();
    }
    // The row's price button of the bag shown under that name.
    std::shared_ptr<plat::Button> priceOf(const std::string& name) {
        for (const auto& shown : list->rowsInView())
            if (auto* row = dynamic_cast<ItemRendererListBuySpecial*>(shown.get()); row && row->kbuybag() && row->kbuybag()->name() == name)
                return row->buttonBuy();
        return nullptr;
    }

    std::shared_ptr<SpriteMenuBackground> menu;
    std::shared_ptr<ListBuySpecial> list;
    int cClosed = 0;
};

TEST_F(ListBuySpecialTest, ItListsTheShopsBagsInOrderWithTheirPricesButNotTheOffer) {
    std::vector<std::string> names;
    for (const auto& item : list->listcollection()->items()) names.push_back(static_cast<const ItemBuy&>(*item).kbuybag->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Pinch of Sparks", "Pouch of Sparks", "Jar of Sparks", "Crate of Sparks",
                                               "Cart of Sparks", "Hoard of Sparks"}));
    std::vector<std::string> shown;
    for (const auto& text : plat::inspect::visibleTexts(*list)) shown.push_back(text.text);
    for (const char* text : {"Pinch of Sparks", "$1.99", "Sparks!"})
        EXPECT_GE(std::ranges::count(shown, std::string(text)), 1) << text;
    EXPECT_EQ(layoutFaults(*menu, "event-shop"), "");
}

TEST_F(ListBuySpecialTest, APriceAsksTheStoreAndNothingIsBoughtWithoutItsConfirmation) {
    const auto price = priceOf("Pinch of Sparks");
    ASSERT_NE(price, nullptr);
    told->messages.clear();
    price->dispatchEventWith(plat::events::kTriggered, true);
    // No store answers on this machine: the player is told, and nothing is given.
    EXPECT_EQ(told->messages, std::vector<std::string>{PayHelper::stUnavailable});
    EXPECT_EQ(sparks().value(), 0);
    EXPECT_EQ(cClosed, 0) << "the shop stays open";
}

TEST_F(ListBuySpecialTest, AfterTheEventHasEndedItsBagsAreNotOfferedToTheStore) {
    const auto price = priceOf("Jar of Sparks");
    ASSERT_NE(price, nullptr);
    event->row.leave();
    told->messages.clear();
    price->dispatchEventWith(plat::events::kTriggered, true);
    EXPECT_EQ(told->messages, std::vector<std::string>{SpecialEventCommands::stNoEvent}) << "the store was never asked";
}

}  // namespace
