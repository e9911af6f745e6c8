#pragma once
// A first ship's voyage through the running game's own panels and dialogs: built tap by tap,
// loaded with Lumber for the starting city, sailed, and its cargo sold on arrival.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "DriverPlay.h"
#include "helpers/ClickHelper.h"

namespace drivertest {

inline nlohmann::json firstShip(ChildDriver& game) {
    auto ships = game.ask("ships");
    if (!ships || ships->at("ships").empty()) return nlohmann::json::object();
    return ships->at("ships").front();
}

inline double lumberPrice(ChildDriver& game) {
    auto cities = game.ask("cities");
    if (!cities || cities->at("cities").empty()) return -1;
    return cities->at("cities").front().at("prices").value("Lumber", -1.0);
}

// Taps the first ship's construction scene, shown now, until the ship is finished and its panel
// shows.
inline void tapShipBuilt(ChildDriver& game) {
    const auto tapSite = waitForNode(game, "SpriteClickableBuild");
    ASSERT_TRUE(tapSite) << "the construction scene is on";
    const int cMax = ClickHelper::cClickSecondMax(true);
    bool fFinished = false;
    for (int second = 0; second < 120 && !fFinished; ++second) {
        for (int i = 0; i < cMax; ++i) ASSERT_TRUE(game.ask(*tapSite));
        ASSERT_TRUE(game.ask("wait 1"));
        closeInterruptions(game);
        fFinished = firstShip(game).value("state", "") != "building";
    }
    ASSERT_TRUE(fFinished) << "the ship was finished";
    ASSERT_TRUE(game.ask("wait 3"));
    // The finished level's benefits may be shown first.
    if (fShows(game, "OK")) ask(game, "tap-text OK");
    ASSERT_TRUE(shownOfType(treeOf(game), "SpriteJobInfoBuildFinished")) << "the ship's panel is shown";
    ASSERT_EQ(firstShip(game).value("state", ""), "resting");
}

// A city the goods dialog offers, its label ending in its distance ("500M" or "3,000M"), and
// the good sold there at its price.
struct CityOffered {
    std::string labelEnd = "500M";
    double meters = 500;
    std::string resource = "Lumber";
    double price = 9;
    // What the ship's hold takes: the Knarr's.
    double hold = 3000;
};

// The resources menu open now picks the resource: its row's check, the list dragged up until the
// row is within it; the amount chooser that follows is set to its most.
inline void chooseMostOf(ChildDriver& game, const std::string& resource) {
    nlohmann::json menu;
    const nlohmann::json* check = nullptr;
    for (int drag = 0; drag < 8 && !check; ++drag) {
        menu = treeOf(game);
        const auto* list = shownOfType(menu, "ListResources");
        ASSERT_TRUE(list) << "the resources menu";
        const auto& b = list->at("bounds");
        const auto* row = shownNode(*list, [&resource, &b](const nlohmann::json& node) {
            if (node.value("type", "") != "ItemRendererResource" || !shownWithText(node, resource)) return false;
            const double y = node.at("bounds")[1].get<double>() + node.at("bounds")[3].get<double>() / 2;
            return y > b[1].get<double>() && y < b[1].get<double>() + b[3].get<double>();
        });
        if (row) {
            // The menu takes taps once it has slid in.
            check = shownNode(*row, [](const nlohmann::json& node) {
                return node.value("type", "").find("Button") != std::string::npos && node.value("touchable", false);
            });
            if (!check) { ASSERT_TRUE(game.ask("wait 1")); }
            continue;
        }
        const std::string x = std::to_string(b[0].get<double>() + b[2].get<double>() / 2);
        const auto y = [&b](double part) { return std::to_string(b[1].get<double>() + part * b[3].get<double>()); };
        ASSERT_TRUE(game.ask("drag " + x + " " + y(0.8) + " " + x + " " + y(0.4)));
        ASSERT_TRUE(game.ask("wait 1"));
    }
    ASSERT_TRUE(check) << "the resources menu shows " << resource << " with its check: " << nlohmann::json(textsOf(game)).dump();
    ASSERT_TRUE(game.ask(tapOn(*check)));
    ASSERT_TRUE(game.ask("wait 1"));
    ASSERT_TRUE(tapTextIn(game, "DlgChooseValue", "SET MAX"));
    ASSERT_TRUE(tapTextIn(game, "DlgChooseValue", "OK"));
}

// Ship Goods on the resting ship's panel: all the player's goods of the kind that the hold takes to
// the city (Lumber to the starting one, where it sells at 9, unless named), then Sail.
inline void loadGoodsAndSail(ChildDriver& game, const CityOffered& to = {}) {
    const double held = amountOf(game, to.resource);
    ASSERT_GT(held, 0);
    // The achievements' drawer may still stand over the panel a moment after the ship was finished.
    for (int i = 0; i < 10 && !shownOfType(treeOf(game), "DlgShipGoods"); ++i) {
        ASSERT_TRUE(tapTextIn(game, "SpriteJobInfoBuildFinished", "SHIP GOODS"));
        if (!shownOfType(treeOf(game), "DlgShipGoods")) { ASSERT_TRUE(game.ask("wait 1")); }
    }
    ASSERT_TRUE(shownOfType(treeOf(game), "DlgShipGoods")) << "the goods dialog is open";
    ASSERT_TRUE(tapTextIn(game, "DlgShipGoods", "CHOOSE"));
    const nlohmann::json tree = treeOf(game);
    const auto* dlg = shownOfType(tree, "DlgShipGoods");
    ASSERT_TRUE(dlg);
    const auto* city = shownNode(*dlg, [&to](const nlohmann::json& node) {
        const std::string text = node.value("text", "");
        const std::string& end = to.labelEnd;
        return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    });
    ASSERT_TRUE(city) << "the city " << to.meters << " m away is offered";
    ASSERT_TRUE(game.ask(tapOn(*city)));
    ASSERT_TRUE(game.ask("wait 0.5"));
    ASSERT_TRUE(tapTextIn(game, "DlgShipGoods", "ADD"));
    ASSERT_TRUE(game.ask("wait 2"));
    ASSERT_NO_FATAL_FAILURE(chooseMostOf(game, to.resource));
    // A ship carries whole units, as many as its hold takes; a half left by the taps stays home.
    const double cargo = std::min(std::floor(held), to.hold);
    EXPECT_DOUBLE_EQ(firstShip(game).value("cargo", 0.0), cargo);
    EXPECT_DOUBLE_EQ(amountOf(game, to.resource), held) << "nothing is taken before sailing";
    ASSERT_TRUE(tapTextIn(game, "DlgShipGoods", "SAIL"));
    ASSERT_TRUE(game.ask("wait 2"));
    const nlohmann::json ship = firstShip(game);
    ASSERT_EQ(ship.value("state", ""), "shipping") << ship.dump();
    EXPECT_DOUBLE_EQ(ship.value("total", 0.0), to.meters);
    EXPECT_DOUBLE_EQ(ship.value("payout", 0.0), to.price * cargo);
    EXPECT_DOUBLE_EQ(amountOf(game, to.resource), held - cargo);
    const nlohmann::json travel = treeOf(game);
    const auto* panel = shownOfType(travel, "SpriteJobInfoBuildFinished");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(shownOfType(*panel, "SpriteFillbar")) << "the panel shows the travel";
    EXPECT_TRUE(shownWithText(*panel, "CANCEL"));
}

// Collects the sale shown and closes the price-drop notice, which comes while the price can still
// fall; answers the coin it brought.
inline double collectSale(ChildDriver& game, bool fPriceCanDrop = true) {
    EXPECT_TRUE(fShows(game, "Thanks for the goods!  Come back anytime!"));
    const double before = amountOf(game, "Coin");
    EXPECT_TRUE(tapTextIn(game, "DlgSellGoods", "COLLECT"));
    EXPECT_TRUE(game.ask("wait 4"));
    const double gained = amountOf(game, "Coin") - before;
    if (fPriceCanDrop) { EXPECT_TRUE(tapTextIn(game, "DlgCityDowngrade", "OKAY")) << "the price can still drop"; }
    EXPECT_TRUE(game.ask("wait 3"));
    EXPECT_EQ(firstShip(game).value("state", ""), "resting");
    EXPECT_TRUE(shownOfType(treeOf(game), "SpriteJobInfoBuildFinished")) << "back to the resting ship";
    return gained;
}

}  // namespace drivertest
