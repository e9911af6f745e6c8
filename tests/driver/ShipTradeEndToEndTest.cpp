// A new game's first ship, built, loaded with Lumber, sailed to the starting city and sold there,
// through the running game's own panels and dialogs.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "DriverHarness.h"
#include "DriverScreen.h"
#include "helpers/ClickHelper.h"

namespace {

using drivertest::ask;
using drivertest::ChildDriver;
using drivertest::GameSetup;

// Steps the game 5 s at a time until start-up, or the catch-up after a return, has ended.
bool waitSettled(ChildDriver& game) {
    const auto fBusy = [](const std::string& t) {
        return t == "Downloading..." || t.rfind("Loading", 0) == 0 || t.rfind("Getting Time", 0) == 0;
    };
    for (int i = 0; i < 120; ++i) {
        const auto texts = drivertest::textsOf(game);
        if (!texts.empty() && std::none_of(texts.begin(), texts.end(), fBusy)) return true;
        if (!game.ask("wait 5")) return false;
    }
    return false;
}

const nlohmann::json* findNode(const nlohmann::json& node, const std::function<bool(const nlohmann::json&)>& fWanted) {
    if (!node.value("visible", true)) return nullptr;
    if (fWanted(node)) return &node;
    for (const auto& child : node.at("children"))
        if (const auto* found = findNode(child, fWanted)) return found;
    return nullptr;
}

const nlohmann::json* nodeOfType(const nlohmann::json& root, const std::string& type) {
    return findNode(root, [&type](const nlohmann::json& node) { return node.value("type", "") == type; });
}

const nlohmann::json* nodeWithText(const nlohmann::json& root, const std::string& text) {
    return findNode(root, [&text](const nlohmann::json& node) { return node.value("text", "") == text; });
}

std::string tapOn(const nlohmann::json& node) {
    const auto& b = node.at("bounds");
    return "tap " + std::to_string(b[0].get<double>() + b[2].get<double>() / 2) + " " +
           std::to_string(b[1].get<double>() + b[3].get<double>() / 2);
}

nlohmann::json treeOf(ChildDriver& game) {
    auto tree = game.ask("tree");
    return tree ? tree->at("tree") : nlohmann::json::object({{"children", nlohmann::json::array()}});
}

// Taps the text shown exactly so inside the first object of that type.
bool tapTextIn(ChildDriver& game, const std::string& type, const std::string& text) {
    const nlohmann::json tree = treeOf(game);
    const auto* container = nodeOfType(tree, type);
    const auto* target = container ? nodeWithText(*container, text) : nullptr;
    return target && game.ask(tapOn(*target)) && game.ask("wait 0.5");
}

nlohmann::json firstShip(ChildDriver& game) {
    auto ships = game.ask("ships");
    if (!ships || ships->at("ships").empty()) return nlohmann::json::object();
    return ships->at("ships").front();
}

double lumberPrice(ChildDriver& game) {
    auto cities = game.ask("cities");
    if (!cities || cities->at("cities").empty()) return -1;
    return cities->at("cities").front().at("prices").value("Lumber", -1.0);
}

double amountOf(ChildDriver& game, const std::string& resource) {
    auto amount = game.ask("amount " + resource);
    return amount ? amount->value("value", -1.0) : -1;
}

class ShipTradeEndToEnd : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(setup.server.error(), "");
        ASSERT_TRUE(game.started());
        ASSERT_TRUE(waitSettled(game));
    }

    // Pays for the first Knarr, builds it tap by tap and waits for its finished panel.
    void buildKnarr() {
        ask(game, "give Lumber 100");
        ask(game, "give Cloth 50");
        ask(game, "build Knarr");
        ASSERT_TRUE(game.ask("wait 3"));
        const nlohmann::json tree = treeOf(game);
        const auto* site = nodeOfType(tree, "SpriteClickableBuild");
        ASSERT_TRUE(site) << "the construction scene is on";
        const std::string tapSite = tapOn(*site);
        const int cMax = ClickHelper::cClickSecondMax(true);
        bool fFinished = false;
        for (int second = 0; second < 120 && !fFinished; ++second) {
            for (int i = 0; i < cMax; ++i) ASSERT_TRUE(game.ask(tapSite));
            ASSERT_TRUE(game.ask("wait 1"));
            fFinished = firstShip(game).value("state", "") != "building";
        }
        ASSERT_TRUE(fFinished) << "the Knarr was finished";
        ASSERT_TRUE(game.ask("wait 3"));
        // The finished level's benefits may be shown first.
        if (drivertest::fShows(game, "OK")) ask(game, "tap-text OK");
        ASSERT_TRUE(nodeOfType(treeOf(game), "SpriteJobInfoBuildFinished")) << "the ship's panel is shown";
        ASSERT_EQ(firstShip(game).value("state", ""), "resting");
    }

    // Ship Goods: 100 Lumber to the starting city, then Sail.
    void loadAndSail() {
        ask(game, "give Lumber 100");
        ASSERT_TRUE(tapTextIn(game, "SpriteJobInfoBuildFinished", "SHIP GOODS"));
        ASSERT_TRUE(nodeOfType(treeOf(game), "DlgShipGoods")) << "the goods dialog is open";
        ASSERT_TRUE(tapTextIn(game, "DlgShipGoods", "CHOOSE"));
        const nlohmann::json tree = treeOf(game);
        const auto* dlg = nodeOfType(tree, "DlgShipGoods");
        ASSERT_TRUE(dlg);
        const auto* city = findNode(*dlg, [](const nlohmann::json& node) {
            const std::string text = node.value("text", "");
            return text.size() > 4 && text.compare(text.size() - 4, 4, "500M") == 0;
        });
        ASSERT_TRUE(city) << "the starting city, 500 m away, is offered";
        ASSERT_TRUE(game.ask(tapOn(*city)));
        ASSERT_TRUE(game.ask("wait 0.5"));
        ASSERT_TRUE(tapTextIn(game, "DlgShipGoods", "ADD"));
        ASSERT_TRUE(game.ask("wait 2"));
        // The resources menu picks: the Lumber row's check.
        const nlohmann::json menu = treeOf(game);
        const auto* row = findNode(menu, [](const nlohmann::json& node) {
            return node.value("type", "") == "ItemRendererResource" && nodeWithText(node, "Lumber");
        });
        ASSERT_TRUE(row) << "the resources menu shows Lumber";
        const auto* check = findNode(*row, [](const nlohmann::json& node) {
            return node.value("type", "").find("Button") != std::string::npos && node.value("touchable", false);
        });
        ASSERT_TRUE(check);
        ASSERT_TRUE(game.ask(tapOn(*check)));
        ASSERT_TRUE(game.ask("wait 1"));
        ASSERT_TRUE(tapTextIn(game, "DlgChooseValue", "SET MAX"));
        ASSERT_TRUE(tapTextIn(game, "DlgChooseValue", "OK"));
        EXPECT_DOUBLE_EQ(firstShip(game).value("cargo", 0.0), 100);
        EXPECT_DOUBLE_EQ(amountOf(game, "Lumber"), 100) << "nothing is taken before sailing";
        ASSERT_TRUE(tapTextIn(game, "DlgShipGoods", "SAIL"));
        ASSERT_TRUE(game.ask("wait 2"));
        const nlohmann::json ship = firstShip(game);
        ASSERT_EQ(ship.value("state", ""), "shipping") << ship.dump();
        EXPECT_DOUBLE_EQ(ship.value("total", 0.0), 500);
        EXPECT_DOUBLE_EQ(ship.value("payout", 0.0), 900) << "100 Lumber at 9";
        EXPECT_DOUBLE_EQ(amountOf(game, "Lumber"), 0);
        const nlohmann::json travel = treeOf(game);
        const auto* panel = nodeOfType(travel, "SpriteJobInfoBuildFinished");
        ASSERT_TRUE(panel);
        EXPECT_TRUE(nodeOfType(*panel, "SpriteFillbar")) << "the panel shows the travel";
        EXPECT_TRUE(nodeWithText(*panel, "CANCEL"));
    }

    // Collects the sale shown and closes the price-drop notice; answers the coin it brought.
    double collect() {
        EXPECT_TRUE(drivertest::fShows(game, "Thanks for the goods!  Come back anytime!"));
        const double before = amountOf(game, "Coin");
        EXPECT_TRUE(tapTextIn(game, "DlgSellGoods", "COLLECT"));
        EXPECT_TRUE(game.ask("wait 4"));
        const double gained = amountOf(game, "Coin") - before;
        EXPECT_TRUE(tapTextIn(game, "DlgCityDowngrade", "OKAY")) << "Lumber at 9 can still drop";
        EXPECT_TRUE(game.ask("wait 3"));
        EXPECT_EQ(firstShip(game).value("state", ""), "resting");
        EXPECT_TRUE(nodeOfType(treeOf(game), "SpriteJobInfoBuildFinished")) << "back to the resting ship";
        return gained;
    }

    GameSetup setup{"false"};
    ChildDriver game{setup.args()};
};

}  // namespace

TEST_F(ShipTradeEndToEnd, TheFirstShipSailsLumberToTheStartingCityAndSellsIt) {
    ASSERT_NO_FATAL_FAILURE(buildKnarr());
    EXPECT_DOUBLE_EQ(lumberPrice(game), 9);
    ASSERT_NO_FATAL_FAILURE(loadAndSail());
    bool fArrived = false;
    for (int i = 0; i < 12 && !fArrived; ++i) {
        ASSERT_TRUE(game.ask("wait 60"));
        fArrived = firstShip(game).value("state", "") == "arrived";
    }
    ASSERT_TRUE(fArrived) << "500 m at 1 m/s";
    ASSERT_TRUE(game.ask("wait 2"));
    ASSERT_TRUE(nodeOfType(treeOf(game), "SpriteJobInfoTripFinished")) << "the arrival shows without a tap";
    EXPECT_NEAR(collect(), 900, 1e-6);
    EXPECT_DOUBLE_EQ(lumberPrice(game), 5) << "a price of 9 halves, rounded up";
    EXPECT_TRUE(game.ask("quit"));
}

TEST_F(ShipTradeEndToEnd, ATripUnderWayWhileTheGameIsAwayArrivesInTheCatchUpAndSellsAsLive) {
    ASSERT_NO_FATAL_FAILURE(buildKnarr());
    ASSERT_NO_FATAL_FAILURE(loadAndSail());
    // The save the time away is measured from.
    ASSERT_TRUE(game.ask("wait 10"));
    ask(game, "deactivate");
    ASSERT_TRUE(setup.server.setClock(static_cast<long long>(std::time(nullptr)) + 3600));
    ask(game, "activate");
    ASSERT_TRUE(waitSettled(game));
    bool fArrived = false;
    for (int i = 0; i < 12 && !fArrived; ++i) {
        fArrived = firstShip(game).value("state", "") == "arrived";
        if (!fArrived) {
            ASSERT_TRUE(game.ask("wait 5"));
        }
    }
    ASSERT_TRUE(fArrived) << "an hour away carries the ship the whole 500 m";
    ask(game, "ship-scene 1");
    ASSERT_TRUE(game.ask("wait 3"));
    ASSERT_TRUE(nodeOfType(treeOf(game), "SpriteJobInfoTripFinished"));
    EXPECT_NEAR(collect(), 900, 1e-6) << "the same coin as a trip sailed live";
    EXPECT_DOUBLE_EQ(lumberPrice(game), 5);
    EXPECT_TRUE(game.ask("quit"));
}
