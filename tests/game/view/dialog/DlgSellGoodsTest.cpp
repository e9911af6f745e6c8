/*
 * Checks the sale that follows a ship's arrival, from the lines the dialog lists to the coins paid
 * and the fall in the city's prices. Each test makes a city with chosen prices, loads the ship,
 * lets it arrive and only then opens the dialog, since the sale is of a finished trip. Collect
 * starts a count that has to run before coins are paid. After it, either a notice of the lower
 * prices opens, whose Okay ends the sale, or, with nothing to lower, the done callback comes at
 * once.
 */
#include "view/dialog/DlgSellGoods.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "view/ShipPanelFixture.h"
#include "helpers/Dispatcher.h"
#include "platform/display/Inspection.h"
#include "platform/display/LayoutCheck.h"
#include "platform/display/Stage.h"
#include "view/SpriteCityValues.h"
#include "view/dialog/DlgCityDowngrade.h"

namespace {

class DlgSellGoodsTest : public KnarrPanelTest {
protected:
    // A city 10 m off buying at these prices.
    static City& cityPricing(const std::vector<std::pair<const char*, double>>& prices) {
        // Starts from the record that a fresh Basic city saves and replaces just its id and price
        // rows, so the other fields keep what such a city writes. Building it through
        // createFromObject brings the prices in by the loading path.
        SaveObject record = City(Kcity::Basic, 10).getObjectSave();
        record["id"] = City::idCurrent;
        SaveObject rows = SaveObject::array();
        for (const auto& [name, value] : prices) rows.push_back({{"kresource", name}, {"value", value}});
        record["rgresval"] = rows;
        Player::inst().rgcity.push_back(City::createFromObject(record));
        return *Player::inst().rgcity.back();
    }
    // Sails the cargo to the city and lets it arrive.
    void arrive(City& city, const std::vector<std::pair<Kresource*, double>>& cargo) {
        for (const auto& [kresource, value] : cargo) {
            // The stock is set to exactly the amount loaded, so the ship can take the full cargo.
            kresource->setValue(value);
            knarr->addCargo(*kresource, value);
        }
        ASSERT_TRUE(knarr->setSail(city).fDone);
        // Eleven seconds are enough for the 10 m trip, as the check below confirms.
        tick(11);
        ASSERT_TRUE(knarr->fTripFinished());
    }
    std::shared_ptr<DlgSellGoods> open() {
        auto dlg = std::make_shared<DlgSellGoods>(*knarr, [this] { ++cDone; });
        hud.world.stage().addChild(dlg);
        return dlg;
    }

    // Counts calls of the done callback, so a test can tell none from one and one from two.
    int cDone = 0;
};

}  // namespace

TEST_F(DlgSellGoodsTest, EachLineShowsItsAmountAtTheCitysPriceAndItsCoin) {
    City& city = cityPricing({{"Stone", 0.75}, {"Lumber", 9}});
    arrive(city, {{&Kresource::Stone, 100}, {&lumber(), 20}});
    auto dlg = open();
    // The last figure is amount times price: 100 at 0.75 gives 75, and 20 at 9 gives 180.
    EXPECT_EQ(dlg->rowTexts(), (std::vector<std::string>{"100 Stone  1 : 0.75  75", "20 Lumber  1 : 9  180"}));
    run(1);
    std::vector<std::string> shown;
    for (const auto& text : plat::inspect::visibleTexts(*dlg)) shown.push_back(text.text);
    for (const char* ratio : {"1 : 0.75", "1 : 9"})
        EXPECT_TRUE(std::ranges::any_of(shown, [ratio](const std::string& text) { return text.find(ratio) != std::string::npos; }))
            << ratio << " is on screen";
}

TEST_F(DlgSellGoodsTest, TheCoinCountStaysInsideTheDialogHoweverLarge) {
    City& city = cityPricing({{"Lumber", 9}});
    arrive(city, {{&lumber(), 100}});
    // A billion coins makes the count as wide as a rich player's; layoutFaults answers with an
    // empty text when nothing sticks out.
    coin().setValue(1e9);
    auto dlg = open();
    run(1);
    EXPECT_EQ(hud.world.layoutFaults(*dlg), "");
}

TEST_F(DlgSellGoodsTest, CollectPaysOnceReportsTheSaleAtThePricesBeforeTheDropThenDropsThem) {
    City& city = cityPricing({{"Lumber", 9}, {"Stone", 4}});
    arrive(city, {{&lumber(), 100}});
    coin().setValue(50);
    Player::inst().setCoinSellGoodsTotal(10);
    HubRecorder recorder({"sell_goods"});
    MpKresourceValue pricesHeard;
    // Keeps a copy of the prices sent with the event. Lumber must be heard at 9 and not at 5,
    // which proves that the report goes out before the drop.
    auto listening = Dispatcher::listen(hub::sellValue, [&pricesHeard](const EventData& data) {
        if (data.mpkresource_value) pricesHeard = *data.mpkresource_value;
    });
    auto dlg = open();
    ASSERT_TRUE(dlg->buttonCollect());
    tap(*dlg->buttonCollect());
    // The second tap comes while the count is running and must add neither a payment nor a report.
    tap(*dlg->buttonCollect());
    EXPECT_DOUBLE_EQ(coin().getValue(), 50) << "paid when the count has ended";
    run(4);
    // 50 held plus 100 times 9 makes 950; the running total goes from 10 to 910 by the same 900.
    EXPECT_DOUBLE_EQ(coin().getValue(), 950) << "100 Lumber at 9, once";
    EXPECT_DOUBLE_EQ(Player::inst().coinSellGoodsTotal(), 910);
    EXPECT_EQ(recorder.heard.size(), 1u);
    EXPECT_EQ(pricesHeard, (MpKresourceValue{{&lumber(), 9}, {&Kresource::Stone, 4}}));
    EXPECT_TRUE(knarr->fResting()) << "the trip is over";
    EXPECT_FALSE(knarr->fTripFinished());
    auto* notice = topDialog<DlgCityDowngrade>();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->valuesBefore()->texts(), (std::vector<std::string>{"1 : 9", "1 : 4"}));
    EXPECT_EQ(notice->valuesAfter()->texts(), (std::vector<std::string>{"1 : 5", "1 : 4"}))
        << "only the kind sold drops";
    EXPECT_DOUBLE_EQ(city.getCoinResource(lumber()), 5) << "the drop is made as the notice opens";
    EXPECT_EQ(cDone, 0) << "the callback waits for the notice";
    EXPECT_EQ(dlg->parent(), nullptr) << "the sale has gone";
    // Removes the notice without its Okay, so the callback must stay uncalled.
    closeOpenDialogs();
    EXPECT_EQ(cDone, 0) << "closing other than by Okay is not the end";
}

TEST_F(DlgSellGoodsTest, TheNoticeOkayEndsTheSale) {
    City& city = cityPricing({{"Lumber", 2}});
    arrive(city, {{&lumber(), 10}});
    auto dlg = open();
    tap(*dlg->buttonCollect());
    run(4);
    auto* notice = topDialog<DlgCityDowngrade>();
    ASSERT_TRUE(notice);
    // Read as the other ratios are, 3 coins for 2 Lumber: the price falls from 2 to 1.5.
    EXPECT_EQ(notice->valuesAfter()->texts(), (std::vector<std::string>{"2 : 3"}));
    tapOkay(*notice);
    EXPECT_EQ(cDone, 1);
}

TEST_F(DlgSellGoodsTest, KindsAlreadyAtTheLowestPriceBringNoNoticeEvenWhenOthersAreHigher) {
    // Lumber is at its floor and is the kind sold. Stone could still fall, but it is not in the
    // cargo, so it must not bring up the notice.
    City& city = cityPricing({{"Lumber", 0.1}, {"Stone", 9}});
    arrive(city, {{&lumber(), 100}});
    auto dlg = open();
    tap(*dlg->buttonCollect());
    run(4);
    EXPECT_FALSE(topDialog<DlgCityDowngrade>());
    EXPECT_EQ(cDone, 1);
    // 100 Lumber at 0.1 is 10 coins.
    EXPECT_DOUBLE_EQ(coin().getValue(), 10);
}
