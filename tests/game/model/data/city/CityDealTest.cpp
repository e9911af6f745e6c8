/*
 * Checks how a city's deal is generated, saved, offered and paid. A generated deal is rebuilt from
 * its seed, multiplier and map length, while the Extractor, Compass and Crystal Skull deals are
 * single shared objects known by their stid. Tests place a Stone city in the player's list, search
 * for a seed that yields the wanted kind of deal, attach it, then reload the city or call
 * CityDeal::take on it. Abilities, artifacts and the mines multiplier are global, so the fixture
 * resets them around each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "data/PlayerFixture.h"
#include "app/LangH.h"
#include "data/Kability.h"
#include "data/Kresource.h"
#include "data/artifacts/KartifactPower.h"
#include "data/artifacts/KartifactTime.h"
#include "data/city/City.h"
#include "data/city/CityDeal.h"
#include "data/city/Kcity.h"
#include "data/stones/Kstone.h"
#include "data/treasure/FunctionCollect.h"
#include "data/treasure/MapTreasureSecret.h"
#include "helpers/Rndm.h"
#include "platform/core/RandomSource.h"
#include "support/ExpectClose.h"

namespace {

// The seed makes random draws repeatable from run to run. The map ability and the three artifacts
// influence which deals are offered or how they are paid, so they are reset before a test as well
// as after it, whatever ran earlier.
class CityDealTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        plat::RandomSource::seed(7);
        Kability::TreasureMap.lock();
        KartifactPower::Compass.reset();
        KartifactPower::CrystalSkull.reset();
        KartifactTime::Rose.reset();
    }
    void TearDown() override {
        Kability::TreasureMap.lock();
        KartifactPower::Compass.reset();
        KartifactPower::CrystalSkull.reset();
        KartifactTime::Rose.reset();
        Player::inst().setMultiplierInMines(1);
        PlayerTest::TearDown();
    }

    // A found Stone city that far away, in the player's list.
    static City& cityAt(double meters) {
        // Built by way of a save record, because that allows the resources to be set exactly.
        // Stone is the only entry, so it is bound to be the city's commonest resource, which the
        // generated trades depend on.
        SaveObject record = City(Kcity::Stone, meters).getObjectSave();
        record["id"] = City::idCurrent;
        record["rgresval"] = SaveObject::array({{{"kresource", "Stone"}, {"value", 9}}});
        Player::inst().rgcity.push_back(City::createFromObject(record));
        return *Player::inst().rgcity.back();
    }
    // The first seed from 1 whose generated deal is of the kind asked.
    static double seedWhere(const City& city, const std::function<bool(const CityDeal&)>& fWanted) {
        // The search is deterministic, so a test gets the same seed each time. Callers rebuild the
        // deal from that seed, and the save test does so with another multiplier as well.
        for (double seed = 1; seed < 1000; ++seed)
            if (fWanted(*CityDeal::createFromSeed(seed, 1, city))) return seed;
        ADD_FAILURE() << "no seed of that kind below 1000";
        return 1;
    }
    static std::unique_ptr<City> reloaded(const City& city) { return City::createFromObject(city.getObjectSave()); }
    // Sets the exact number of gems by removing all that are held and adding the count; zero skips
    // the adding.
    static void holdGems(int count) {
        Player& player = Player::inst();
        player.removeStone(KstoneOther::Gem, player.cGem(), false);
        if (count > 0) player.addStone(KstoneOther::Gem, count, false, false);
    }
};

// What a deal offers, to compare one rebuilt from its record with the one saved.
struct Offer {
    // Empty for a generated deal, a fixed name for one of the shared deals.
    std::string stid;
    double gain = 0, cost = 0, meters = 0, costGems = 0, rewardGems = 0;
    // Compares the doubles exactly, so a reloaded deal must reproduce each amount to the last bit.
    // Close is not enough.
    bool operator==(const Offer&) const = default;
};

void PrintTo(const Offer& offer, std::ostream* os) {
    *os << "'" << offer.stid << "' gain " << offer.gain << " cost " << offer.cost << " map " << offer.meters << " for "
        << offer.costGems << " gems, giving " << offer.rewardGems;
}

// Parts a deal does not have keep their zero. A trade therefore has no map or gem values and a gem
// map has no gain or cost, and one comparison serves both kinds.
Offer offerOf(const CityDeal& deal) {
    Offer offer{.stid = deal.stid(), .costGems = static_cast<double>(deal.costGems())};
    if (const ResVal* gain = deal.resvalDeal()) offer.gain = gain->value;
    if (const ResVal* cost = deal.resvalCost()) offer.cost = cost->value;
    if (const MapTreasureSecret* map = deal.map()) {
        offer.meters = map->metersAway();
        if (map->functionCollect()) offer.rewardGems = map->functionCollect()->value();
    }
    return offer;
}

TEST_F(CityDealTest, EveryKindOfDealComesBackUnchangedAfterASaveEvenWhenTheMinesMultiplierChanged) {
    City& city = cityAt(30'000);
    const double seedTrade = seedWhere(city, [](const CityDeal& deal) { return deal.fResourceTrade(); });
    const double seedGems = seedWhere(city, [](const CityDeal& deal) { return deal.fGemMap(); });
    struct Case {
        const char* name;
        std::function<std::shared_ptr<CityDeal>()> make;
    };
    // The fixed deals are wrapped with the aliasing constructor of shared_ptr and an empty owner.
    // The pointer refers to the static object without owning it, so nothing is deleted when the
    // city drops its deal.
    const Case cases[] = {
        {"a trade made at multiplier 2", [&] { return CityDeal::createFromSeed(seedTrade, 2, city); }},
        {"a gem map", [&] { return CityDeal::createFromSeed(seedGems, 1, city); }},
        // Made while a faster ship sailed: its length is not what a load would make now.
        {"a gem map of a faster fleet", [&] { return CityDeal::createFromSeed(seedGems, 1, city, 123'456.5); }},
        {"the Extractor", [] { return std::shared_ptr<CityDeal>(std::shared_ptr<CityDeal>{}, &CityDeal::Extractor()); }},
        {"the Compass", [] { return std::shared_ptr<CityDeal>(std::shared_ptr<CityDeal>{}, &CityDeal::Compass()); }},
        {"the Crystal Skull", [] { return std::shared_ptr<CityDeal>(std::shared_ptr<CityDeal>{}, &CityDeal::CrystalSkull()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player::inst().setMultiplierInMines(1);
        city.addCityDeal(c.make());
        const Offer before = offerOf(*city.citydeal());
        const SaveObject record = city.getObjectSave();
        // The load happens at multiplier 5, while the deals were made at 1 or 2. A deal rebuilt
        // with the current multiplier instead of the saved one would differ from the offer noted
        // before.
        Player::inst().setMultiplierInMines(5);
        // Draws in between do not move a rebuilt deal.
        Rndm::shared().setSeed(99);
        Rndm::shared().random();
        const auto back = reloaded(city);
        ASSERT_TRUE(back->fHasDeal());
        EXPECT_EQ(offerOf(*back->citydeal()), before);
        EXPECT_EQ(back->getObjectSave().at("citydeal"), record.at("citydeal")) << "saved again as it was";
        // A fixed deal must come back as the same object, since other code compares it by address.
        // A generated one is a new object and has to match only in value.
        if (!before.stid.empty()) {
            EXPECT_EQ(back->citydeal().get(), city.citydeal().get()) << "the one shared deal";
        }
    }
}

// Goes through 300 seeds and checks each deal by its kind, so the limits hold for a wide sample
// and both kinds are certain to be covered by the counts at the end.
TEST_F(CityDealTest, GeneratedDealsTradeTheCitysCommonestResourceOrSellGemMapsAtTheirPrices) {
    City& city = cityAt(20'000);
    int cTrade = 0, cGemMap = 0;
    for (double seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        const auto deal = CityDeal::createFromSeed(seed, 1, city);
        EXPECT_EQ(deal->costCoin(), 0) << "no deal is sold for coin";
        if (deal->fResourceTrade()) {
            ++cTrade;
            EXPECT_EQ(deal->resvalDeal()->stkresource, "Stone") << "the Stone city's commonest resource";
            ASSERT_NE(deal->resvalCost(), nullptr);
            EXPECT_NE(deal->resvalCost()->stkresource, "Stone");
            const double base = deal->resvalDeal()->value;
            // Half the distance, 10,000, varied twice by up to 15 percent either way: from 10,000
            // * 0.85 * 0.85 = 7225 to 10,000 * 1.15 * 1.15 = 13,225. The small margin only absorbs
            // rounding.
            EXPECT_GE(base, 20'000 / 2 * 0.85 * 0.85 - 1e-6);
            EXPECT_LE(base, 20'000 / 2 * 1.15 * 1.15 + 1e-6);
            EXPECT_FALSE(deal->fCoinGemCost());
            EXPECT_EQ(deal->fStringGet(), "deal");
            EXPECT_EQ(deal->stdialogPre(), "The King of this City invites you to a discussion...");
        } else {
            ++cGemMap;
            ASSERT_TRUE(deal->fGemMap());
            EXPECT_GE(deal->costGems(), 6);
            EXPECT_LE(deal->costGems(), 9);
            const double gems = deal->map()->functionCollect()->value();
            // The reward exceeds the price by 3 to 6 gems, so with prices of 6 to 9 a map returns
            // between 9 and 15.
            EXPECT_GE(gems - deal->costGems(), 3);
            EXPECT_LE(gems - deal->costGems(), 6);
            EXPECT_CLOSE(deal->map()->metersAway(), 8'000) << "eight thousand seconds of the fastest ship, 1 m/s";
            EXPECT_TRUE(deal->fCoinGemCost());
            EXPECT_EQ(deal->fStringGet(), "Secret Map");
            ASSERT_TRUE(deal->rglootCost());
            EXPECT_TRUE(deal->rglootCost()->empty());
        }
        EXPECT_EQ(offerOf(*CityDeal::createFromSeed(seed, 1, city)), offerOf(*deal)) << "the same seed, the same deal";
    }
    EXPECT_GT(cTrade, cGemMap) << "most deals are trades";
    EXPECT_GT(cGemMap, 0);
    // A seed that is not a number cannot reproduce a deal, so it is refused with an exception
    // rather than used.
    EXPECT_THROW(CityDeal::createFromSeed(std::nan(""), 1, city), std::runtime_error);
}

TEST_F(CityDealTest, AFarCityOrACityStoneBringsTheExtractorDealToOneCityAtATime) {
    City& near = cityAt(40'000);
    EXPECT_NE(CityDeal::getRandom(near, true).get(), &CityDeal::Extractor()) << "not before maps are unlocked";
    Kability::TreasureMap.unlock();
    // The choice is random, so a single draw could miss the Extractor by luck; twenty make a wrong
    // offer much more likely to show.
    for (int i = 0; i < 20; ++i)
        EXPECT_NE(CityDeal::getRandom(near).get(), &CityDeal::Extractor()) << "a city found 40,000 m away";
    // The same city that never got the offer by distance gets it when the second argument is true,
    // so the stone replaces the distance condition but not the unlocked ability.
    EXPECT_EQ(CityDeal::getRandom(near, true).get(), &CityDeal::Extractor()) << "a City stone used on it";
    City& far = cityAt(60'000);
    EXPECT_EQ(CityDeal::getRandom(far).get(), &CityDeal::Extractor());
    // Attaching the deal is what makes it count as held. From here on even a city 70,000 m away,
    // beyond the 60,000 that was enough before, must be offered something else.
    far.addCityDeal(CityDeal::getRandom(far));
    EXPECT_TRUE(CityDeal::fPlayerHas(CityDeal::stidExtractor));
    for (int i = 0; i < 20; ++i)
        EXPECT_NE(CityDeal::getRandom(cityAt(70'000)).get(), &CityDeal::Extractor()) << "one city offers it already";
}

// The two ways are tested apart: the Compass by a map that will give it, the Crystal Skull by its
// collected flag with the map list emptied first.
TEST_F(CityDealTest, ARewardCountsAsHeldOnAMapOrOnceCollected) {
    EXPECT_FALSE(CityDeal::fPlayerHas(CityDeal::stidCompass));
    Player::inst().addMap(std::make_unique<MapTreasureSecret>(900, FunctionCollect::create("compass", -1)));
    EXPECT_TRUE(CityDeal::fPlayerHas(CityDeal::stidCompass));
    Player::inst().rgmap.clear();
    EXPECT_FALSE(CityDeal::fPlayerHas(CityDeal::stidSkull));
    KartifactPower::CrystalSkull.setCollected(true);
    EXPECT_TRUE(CityDeal::fPlayerHas(CityDeal::stidSkull));
}

// A purchase is all or nothing. One gem short, the deal, the gems and the map list stay as they
// were; with two to spare, the deal leaves the city, 2 gems remain and the map is added. A second
// call finds no deal and adds no second map.
TEST_F(CityDealTest, AMapDealIsPaidInGemsOnceAndItsMapJoinsThePlayer) {
    City& city = cityAt(30'000);
    city.addCityDeal(CityDeal::createFromSeed(seedWhere(city, [](const CityDeal& deal) { return deal.fGemMap(); }), 1, city));
    const int price = city.citydeal()->costGems();
    const double reward = city.citydeal()->map()->functionCollect()->value();
    holdGems(price - 1);
    EXPECT_EQ(CityDeal::take(city).refusal, LS("city_deal.refused.gems"));
    EXPECT_TRUE(city.fHasDeal());
    EXPECT_EQ(Player::inst().cGem(), price - 1) << "nothing taken";
    EXPECT_TRUE(Player::inst().rgmap.empty());
    holdGems(price + 2);
    EXPECT_TRUE(CityDeal::take(city).fDone);
    EXPECT_FALSE(city.fHasDeal());
    EXPECT_EQ(Player::inst().cGem(), 2);
    ASSERT_EQ(Player::inst().rgmap.size(), 1u);
    const auto* map = dynamic_cast<const MapTreasureSecret*>(Player::inst().rgmap.front().get());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->functionCollect()->value(), reward);
    EXPECT_EQ(CityDeal::take(city).refusal, LS("city_deal.refused.none")) << "bought once";
    EXPECT_EQ(Player::inst().rgmap.size(), 1u);
}

TEST_F(CityDealTest, ATradeNeedsTheWholeAmountGivenAndExchangesBothAtOnce) {
    City& city = cityAt(30'000);
    city.addCityDeal(
        CityDeal::createFromSeed(seedWhere(city, [](const CityDeal& deal) { return deal.fResourceTrade(); }), 1, city));
    // Both amounts are copied, because a successful take removes the deal from the city and they
    // are still needed for the checks after it.
    const ResVal gain = *city.citydeal()->resvalDeal();
    const ResVal cost = *city.citydeal()->resvalCost();
    Kresource& given = *Kresource::fromName(cost.stkresource);
    Kresource& received = *Kresource::fromName(gain.stkresource);
    received.setValue(0);
    // One unit short must refuse the trade and leave the received resource at 0. With 10 more than
    // the cost, exactly 10 remain and the full gain arrives.
    given.setValue(cost.value - 1);
    EXPECT_EQ(CityDeal::take(city).refusal, LS("city_deal.refused.resource", given.getNameDisplay()));
    EXPECT_TRUE(city.fHasDeal());
    EXPECT_CLOSE(received.getValue(), 0);
    given.setValue(cost.value + 10);
    EXPECT_TRUE(CityDeal::take(city).fDone);
    EXPECT_FALSE(city.fHasDeal());
    EXPECT_CLOSE(given.getValue(), 10);
    EXPECT_CLOSE(received.getValue(), gain.value);
}

TEST_F(CityDealTest, TheLoveRosePaysForADealWhileItHasUsesLeft) {
    City& city = cityAt(30'000);
    auto gemMap = [&] {
        return CityDeal::createFromSeed(seedWhere(city, [](const CityDeal& deal) { return deal.fGemMap(); }), 1, city);
    };
    city.addCityDeal(gemMap());
    // With no gems at all, a completed deal can only have been paid by the Rose.
    holdGems(0);
    EXPECT_EQ(CityDeal::take(city, true).refusal, LS("city_deal.refused.rose")) << "not collected";
    KartifactTime::Rose.setCollected(true);
    // Read after collecting and compared as a difference, so the test does not depend on how many
    // uses the Rose starts with, as long as there is at least one.
    const int uses = KartifactTime::Rose.cUse();
    ASSERT_GT(uses, 0);
    EXPECT_TRUE(CityDeal::take(city, true).fDone);
    EXPECT_EQ(KartifactTime::Rose.cUse(), uses - 1);
    EXPECT_EQ(Player::inst().cGem(), 0);
    EXPECT_EQ(Player::inst().rgmap.size(), 1u);
}

// checkObject returns an empty text for a valid record and a message otherwise. A missing seed and
// a null seed are treated alike, and only a generated deal, with its empty stid, needs one. A
// negative multiplier, a map length that is not a number and a record that is not an object are
// refused too.
TEST_F(CityDealTest, AGeneratedDealsRecordWithoutASeedIsRefused) {
    EXPECT_EQ(CityDeal::checkObject({{"stid", ""}, {"multiplier", 1}}), "City needs id");
    EXPECT_EQ(CityDeal::checkObject({{"stid", ""}, {"multiplier", 1}, {"seed", nullptr}}), "City needs id");
    EXPECT_EQ(CityDeal::checkObject({{"stid", "compass"}, {"seed", nullptr}}), "") << "a fixed deal needs no seed";
    EXPECT_NE(CityDeal::checkObject({{"stid", ""}, {"multiplier", -1}, {"seed", 3}}), "");
    EXPECT_NE(CityDeal::checkObject({{"stid", ""}, {"multiplier", 1}, {"seed", 3}, {"metersMap", "far"}}), "");
    EXPECT_NE(CityDeal::checkObject(SaveObject::array()), "");
    SaveObject city = City(Kcity::Basic, 900).getObjectSave();
    city["citydeal"] = {{"stid", ""}, {"multiplier", 1}};
    EXPECT_EQ(City::checkObject(city), "City needs id") << "the city's record is refused with it";
}

}  // namespace
