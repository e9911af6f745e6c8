// City deals and the ends of exploring trips in the running game: a ship sent for a city comes back
// with one that offers a deal, live and after a day in the background alike; each secret map a
// city sells is bought by taps and followed by a ship to the reward it names.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "DriverPlay.h"

namespace {

using namespace drivertest;

nlohmann::json shipAt(ChildDriver& game, std::size_t i) {
    auto ships = game.ask("ships");
    if (!ships || ships->at("ships").size() <= i) return nlohmann::json::object();
    return ships->at("ships").at(i);
}

nlohmann::json cities(ChildDriver& game) {
    auto reply = game.ask("cities");
    return reply ? reply->at("cities") : nlohmann::json::array();
}

// A finished Knarr that may look for cities, as the Sailor's Guild lets it.
void startFleet(ChildDriver& game) {
    ask(game, "give Coin 1000000000");
    ask(game, "give Population 500");
    ask(game, "ship Knarr");
    ask(game, "ability cityexplore");
}

// Steps the game's clock until the ship's trip is no longer under way, at most `secondsMax`.
std::string waitTripEnds(ChildDriver& game, std::size_t iship, int secondsMax) {
    std::string state = shipAt(game, iship).value("state", "");
    for (int second = 0; second < secondsMax && state == "exploring"; second += 300) {
        if (!game.ask("wait 300")) break;
        state = shipAt(game, iship).value("state", "");
    }
    return state;
}

void expectCityCard(ChildDriver& game, std::size_t cCitiesBefore) {
    ASSERT_TRUE(waitForNode(game, "SpriteJobInfoTripFinished")) << "the trip's end shows";
    EXPECT_TRUE(waitForText(game, "You've discovered a new City!"));
    const nlohmann::json found = cities(game);
    ASSERT_EQ(found.size(), cCitiesBefore + 1) << found.dump();
    const nlohmann::json& city = found.back();
    ASSERT_TRUE(city.contains("deal")) << "a found city offers a deal: " << city.dump();
    EXPECT_TRUE(waitForNode(game, "SpriteBackgroundCity")) << "the card stands over the city found";
    EXPECT_TRUE(waitForNode(game, "Button", "cardTrade")) << "its deal can be taken from the card";
    EXPECT_EQ(shipAt(game, 0).value("state", ""), "resting") << "the find is the player's at once";
}

// The experience a trip brings may reach a level whose reward stands over the screen: it is taken.
void takeLevelRewards(ChildDriver& game) {
    for (int i = 0; i < 5 && fShows(game, "CHOOSE"); ++i) {
        ask(game, "tap-text CHOOSE");
        ask(game, "wait 1");
        if (fShows(game, "OK")) ask(game, "tap-text OK");
        ask(game, "wait 1");
    }
}

long long now() { return static_cast<long long>(std::time(nullptr)); }

using CityDealsEndToEnd = SettledGame;

}  // namespace

TEST_F(CityDealsEndToEnd, AShipSentForACityComesBackWithTheCityAndItsDeal) {
    startFleet(game);
    const std::size_t cCities = cities(game).size();
    ask(game, "ship-scene 1");
    ASSERT_TRUE(waitForNode(game, "SpriteJobInfoBuildFinished"));
    auto sent = game.ask("explore 1 City");
    ASSERT_TRUE(sent && sent->value("done", false)) << (sent ? sent->dump() : "no answer");
    EXPECT_EQ(shipAt(game, 0).value("state", ""), "exploring");
    const std::string state = waitTripEnds(game, 0, 24 * 3600);
    EXPECT_EQ(state, "resting") << "shown as it arrives, the find is handed out";
    expectCityCard(game, cCities);

    // The card's Trade opens the deal; leaving it keeps the deal.
    const auto tapTrade = waitForNode(game, "Button", "cardTrade");
    ASSERT_TRUE(tapTrade);
    ask(game, *tapTrade);
    ASSERT_TRUE(waitForNode(game, "DlgCityDeal"));
    ask(game, "key Escape");
    ask(game, "wait 1");
    EXPECT_FALSE(shownOfType(treeOf(game), "DlgCityDeal"));
    EXPECT_TRUE(cities(game).back().contains("deal"));
    // A report told by its captain fades its Okay in after his words.
    ask(game, "wait 3");
    takeLevelRewards(game);
    ask(game, "tap-text OKAY");
    ASSERT_TRUE(waitForNode(game, "SpriteJobInfoBuildFinished")) << "back to the resting ship"
                                                                 << testing::PrintToString(textsOf(game));
    EXPECT_TRUE(game.ask("quit"));
}

TEST(CityDealsInTheBackground, ATripEndedDuringADayAwayShowsTheSameCardOnReturn) {
    GameSetup setup{"false"};
    ASSERT_EQ(setup.server.error(), "");
    ChildDriver game{onPhone(setup.args())};
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(waitSettled(game));
    startFleet(game);
    const std::size_t cCities = cities(game).size();
    auto sent = game.ask("explore 1 City");
    ASSERT_TRUE(sent && sent->value("done", false)) << (sent ? sent->dump() : "no answer");
    // Away from the ship's scene, the trip waits to be shown.
    ask(game, "tap-node ButtonTouchExtendable home");
    ask(game, "wait 1");
    ask(game, "flush");
    ask(game, "deactivate");
    ASSERT_TRUE(setup.server.setClock(now() + 24 * 3600));
    ask(game, "activate");
    ASSERT_TRUE(waitSettled(game));
    EXPECT_EQ(shipAt(game, 0).value("state", ""), "arrived") << "the trip ended while away";
    for (int i = 0; i < 5 && shownOfType(treeOf(game), "DlgReturnUpdates"); ++i) ask(game, "key Escape");
    ask(game, "ship-scene 1");
    expectCityCard(game, cCities);
    EXPECT_TRUE(game.ask("quit"));
}

namespace {

struct SecretDeal {
    const char* kind;
    const char* artifact;  // owned once the map is followed; none for the others
};

void PrintTo(const SecretDeal& c, std::ostream* os) { *os << c.kind; }

class SecretMapsEndToEnd : public SettledGame, public testing::WithParamInterface<SecretDeal> {};

}  // namespace

TEST_P(SecretMapsEndToEnd, ASecretMapIsBoughtByTapsAndAShipFollowsItToItsReward) {
    const SecretDeal& c = GetParam();
    startFleet(game);
    ask(game, "ability treasuremap");
    ask(game, "stone 30 Gem");
    auto given = game.ask(std::string("city-deal 1 ") + c.kind);
    ASSERT_TRUE(given && given->value("ok", false));
    const int price = given->at("deal").value("gems", 0);

    // The city's panel, from the cities menu, and its Trade button.
    ask(game, "menu cities");
    const auto row = waitForNode(game, "ItemRendererCity");
    ASSERT_TRUE(row);
    ask(game, *row);
    const auto trade = waitForNode(game, "Button", "cityTrade");
    ASSERT_TRUE(trade);
    ask(game, *trade);
    const auto pay = waitForNode(game, "Button", "dealPay");
    ASSERT_TRUE(pay) << "the deal dialog offers to pay";
    ask(game, *pay);
    ASSERT_TRUE(waitForNode(game, "DlgSecretMap")) << "the map bought shows";
    ASSERT_TRUE(waitForText(game, "OKAY")) << testing::PrintToString(textsOf(game)) << treeOf(game).dump();
    EXPECT_FALSE(cities(game).at(0).contains("deal")) << "the deal is taken";
    EXPECT_EQ(game.ask("stone 0 Gem")->value("count", -1), 30 - price);
    ask(game, "tap-text OKAY");

    auto sent = game.ask("explore 1 Treasure");
    ASSERT_TRUE(sent && sent->value("done", false)) << (sent ? sent->dump() : "no answer");
    // Shown sailing as the chooser leaves it, the ship's end shows as it arrives.
    EXPECT_EQ(waitTripEnds(game, 0, 30 * 3600), "arrived") << "the find waits under the map";
    ASSERT_TRUE(waitForNode(game, "DlgTreasureFound")) << "the treasure's end";
    const auto map = waitForNode(game, "Button", "treasureMap");
    ASSERT_TRUE(map) << "the map to tap";
    ask(game, *map);
    const auto okay = waitForNode(game, "Button", "treasureOkay");
    ASSERT_TRUE(okay) << "the map burns away to the prize";
    const std::vector<std::string> texts = textsOf(game);
    const int gems = game.ask("stone 0 Gem")->value("count", -1);
    ask(game, "wait 1.5");
    ask(game, *waitForNode(game, "Button", "treasureOkay"));
    // What the find brought along (a level's reward and what it gave) is closed as a player would.
    for (int i = 0; i < 10 && !shownOfType(treeOf(game), "SpriteJobInfoBuildFinished"); ++i) {
        takeLevelRewards(game);
        for (const char* close : {"OK", "OKAY"})
            if (fShows(game, close)) game.ask(std::string("tap-text ") + close);
        ask(game, "wait 1");
    }
    EXPECT_TRUE(shownOfType(treeOf(game), "SpriteJobInfoBuildFinished")) << "back at the resting ship: " << testing::PrintToString(textsOf(game));
    if (c.artifact) {
        EXPECT_TRUE(fOwnsArtifact(game, c.artifact)) << c.artifact << testing::PrintToString(texts);
    }
    if (std::string(c.kind) == "gems") {
        EXPECT_GT(gems, 30 - price) << "the gems the map named";
    }
    EXPECT_EQ(shipAt(game, 0).value("state", ""), "resting");
    EXPECT_TRUE(game.ask("quit"));
}

INSTANTIATE_TEST_SUITE_P(EachDeal, SecretMapsEndToEnd,
                         testing::Values(SecretDeal{"extractor", nullptr}, SecretDeal{"compass", "compass"},
                                         SecretDeal{"skull", "crystal_skull"}, SecretDeal{"gems", nullptr}),
                         [](const testing::TestParamInfo<SecretDeal>& deal) { return std::string(deal.param.kind); });

namespace {

struct TripOutcome {
    const char* target;
    const char* kship;  // the ship sent
    const char* told;   // a text of the trip's end
};

void PrintTo(const TripOutcome& c, std::ostream* os) { *os << c.target; }

class TripEndsEndToEnd : public SettledGame, public testing::WithParamInterface<TripOutcome> {};

}  // namespace

// However an exploration ends, its Okay leads back to the ship, resting, in its own panel.
TEST_P(TripEndsEndToEnd, TheEndsOkayLeadsBackToTheRestingShip) {
    const TripOutcome& c = GetParam();
    startFleet(game);
    if (std::string(c.kship) != "Knarr") ask(game, std::string("ship ") + c.kship);
    ask(game, "ship-scene last");
    ASSERT_TRUE(waitForNode(game, "SpriteJobInfoBuildFinished"));
    auto sent = game.ask(std::string("explore last ") + c.target + (std::string(c.target) == "Mine" ? " 60" : ""));
    ASSERT_TRUE(sent && sent->value("done", false)) << (sent ? sent->dump() : "no answer");
    // A scene still taking its pictures in lets no switch through: the ship is opened again
    // until it shows sailing, so its end shows as it comes.
    for (int i = 0; i < 30 && !shownOfType(treeOf(game), "Button", "shipCancel"); ++i) {
        ask(game, "wait 1");
        if (!shownOfType(treeOf(game), "Button", "shipCancel")) ask(game, "ship-scene last");
    }
    ASSERT_TRUE(shownOfType(treeOf(game), "Button", "shipCancel")) << "the ship shows sailing";
    auto arrived = game.ask("arrive last");
    ASSERT_TRUE(arrived && arrived->value("ok", false)) << (arrived ? arrived->dump() : "no answer");
    ASSERT_TRUE(waitForText(game, c.told)) << testing::PrintToString(textsOf(game));
    // A report told by its captain fades its Okay in after his words.
    ask(game, "wait 3");
    takeLevelRewards(game);
    ask(game, "tap-text OKAY");
    ASSERT_TRUE(waitForNode(game, "SpriteJobInfoBuildFinished")) << testing::PrintToString(textsOf(game));
    EXPECT_FALSE(shownOfType(treeOf(game), "SpriteJobInfoTripFinished"));
    const nlohmann::json ships = game.ask("ships")->at("ships");
    EXPECT_EQ(ships.back().value("state", ""), "resting") << ships.dump();
    EXPECT_TRUE(game.ask("quit"));
}

INSTANTIATE_TEST_SUITE_P(EachKind, TripEndsEndToEnd,
                         testing::Values(TripOutcome{"Mine", "Knarr", "You've discovered a new Mine!"},
                                         TripOutcome{"City", "Knarr", "You've discovered a new City!"},
                                         TripOutcome{"Plunder", "Battleship", "Look what I snagged you!"}),
                         [](const testing::TestParamInfo<TripOutcome>& trip) { return std::string(trip.param.target); });
