/*
 * Checks how a City prices what it buys, how a sale or a reroll changes those prices, which kinds
 * are drawn at which distance, and how cities are numbered and saved. The cases share the player's
 * city list and City's static counter and flag, so those about ids empty or reset them first.
 * Prices are set either by the game's own tables or by reading back an edited save record. Both
 * random generators start from fixed seeds, which the cases with hundreds of draws rely on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <set>
#include <vector>

#include "data/PlayerFixture.h"
#include "data/Kability.h"
#include "data/Kresource.h"
#include "data/KresourceRefined.h"
#include "data/KresourceSupply.h"
#include "data/city/City.h"
#include "data/city/Kcity.h"
#include "helpers/Rndm.h"
#include "platform/core/RandomSource.h"
#include "support/ExpectClose.h"

namespace {

class CityTest : public PlayerTest {
protected:
    // The loops below compare whole sets of drawn values, so fixed seeds keep a rare draw from
    // changing the result between runs.
    void SetUp() override {
        PlayerTest::SetUp();
        Rndm::shared().setSeed(4242);
        Rndm::shared().reset();
        plat::RandomSource::seed(99);
    }
};

TEST_F(CityTest, TheStartingCityBuysLumberForNineAndItsPriceFallsStepByStepToTheFloor) {
    std::unique_ptr<City> city = City::makeBasic();
    EXPECT_EQ(&city->kcity(), &Kcity::Basic);
    EXPECT_CLOSE(city->id(), 0);
    EXPECT_CLOSE(city->metersAway(), 500);
    const std::vector<Kresource*> lumber{&KresourceSupply::Lumber};
    // The price before any sale goes in first, so the eleven prices expected below stand for ten
    // falls.
    std::vector<double> prices{city->getCoinResource(KresourceSupply::Lumber)};
    while (city->fCanDowngrade(lumber)) {
        city->downgradeSellValues(lumber);
        prices.push_back(city->getCoinResource(KresourceSupply::Lumber));
        // Without this bound a price that stopped above the floor would keep the loop running
        // forever.
        ASSERT_LT(prices.size(), 20u) << "the fall must end";
    }
    // Down to 2 each price is half the last, rounded up (9 to 5, 5 to 3, 3 to 2). Then come one
    // step of 0.5, five of 0.25, and a last one of 0.15 that ends at the floor of 0.1.
    EXPECT_EQ(prices, (std::vector<double>{9, 5, 3, 2, 1.5, 1.25, 1, 0.75, 0.5, 0.25, 0.1}));
    // A resource the city does not buy throws instead of giving a price of zero.
    EXPECT_THROW(city->getCoinResource(Kresource::Stone), std::runtime_error);
}

struct FallCase {
    double before, after;
};

void PrintTo(const FallCase& c, std::ostream* os) { *os << c.before << " falls to " << c.after; }

TEST_F(CityTest, EachSaleLowersOnlyThePricesOfTheResourcesSold) {
    // Half of 7 is 3.5 and rounds up to 4. The price 0.1 stays where it is, and 0.3 stops at 0.1,
    // since a full step of 0.25 would leave only 0.05.
    for (const FallCase& c : {FallCase{28, 14}, FallCase{14, 7}, FallCase{7, 4}, FallCase{4, 2}, FallCase{3, 2},
                              FallCase{2.5, 1.5}, FallCase{0.1, 0.1}, FallCase{0.3, 0.1}}) {
        SCOPED_TRACE(testing::PrintToString(c));
        // Prices come only from the tables and from the save; a record sets them here.
        SaveObject record = City(Kcity::Stone, 2000).getObjectSave();
        // Coal is priced beside Stone but left out of the sale, to show that the other prices stay
        // put.
        record["rgresval"] = SaveObject::array({{{"kresource", "Stone"}, {"value", c.before}},
                                                {{"kresource", "Coal"}, {"value", 5}}});
        auto priced = City::createFromObject(record);
        priced->downgradeSellValues({&Kresource::Stone});
        EXPECT_CLOSE(priced->getCoinResource(Kresource::Stone), c.after);
        EXPECT_CLOSE(priced->getCoinResource(Kresource::Coal), 5) << "coal was not sold";
        // At the floor this turns false, which is also what ends the loop in the starting city's
        // test.
        EXPECT_EQ(priced->fCanDowngrade({&Kresource::Stone}), c.after > 0.1);
    }
}

TEST_F(CityTest, FoundCitiesBuyOneToThreeResourcesAtWholePricesFromTwoToTwentyEight) {
    // Needed for the count of four kinds below, since Fancy is not drawn while marble is locked.
    Kability::MarbleFind.unlock();
    std::set<const Kcity*> kinds;
    for (int i = 0; i < 300; ++i) {
        // Even turns draw at 20000 and odd ones at 70000, and the kinds of both are gathered in
        // one set.
        City& city = City::makeRandom(i % 2 ? 70000 : 20000);
        kinds.insert(&city.kcity());
        ASSERT_GE(city.rgresval().size(), 1u);
        ASSERT_LE(city.rgresval().size(), 3u);
        for (const CityPrice& price : city.rgresval()) {
            EXPECT_GE(price.value, 2);
            EXPECT_LE(price.value, 28);
            EXPECT_EQ(price.value, std::floor(price.value));
        }
    }
    EXPECT_EQ(kinds.size(), 4u) << "far cities come in every kind";
}

TEST_F(CityTest, KindsDrawnByDistanceAndNeverFancyWhileMarbleIsLocked) {
    struct Draw {
        double meters;
        std::set<const Kcity*> allowed;
    };
    // At 9499 Tech is still too near to be drawn. At 60000 the set is the same as at 24999,
    // because the lock holds Fancy back at any of these distances.
    for (const Draw& d : {Draw{9499, {&Kcity::Basic, &Kcity::Stone}},
                          Draw{24999, {&Kcity::Basic, &Kcity::Stone, &Kcity::Tech}},
                          Draw{60000, {&Kcity::Basic, &Kcity::Stone, &Kcity::Tech}}}) {
        SCOPED_TRACE(d.meters);
        std::set<const Kcity*> seen;
        for (int i = 0; i < 400; ++i) seen.insert(&Kcity::randomFromMeters(d.meters));
        // Equal sets check both ways: no other kind was drawn, and each allowed one came up within
        // the 400 draws.
        EXPECT_EQ(seen, d.allowed);
    }
}

TEST_F(CityTest, TheCityStoneRerollsPricesNearHomeToLumberAloneAndFarAwayForTheSameResources) {
    std::unique_ptr<City> near = City::makeBasic();
    int cChange = 0;
    // Declared after the city and the counter, so it is destroyed before both and cannot outlive
    // what it refers to.
    plat::ScopedListener sub(near->events(), City::CHANGE, [&cChange](plat::Event&) { ++cChange; });
    std::set<double> seen;
    for (int i = 0; i < 200; ++i) {
        near->changeSellValues();
        ASSERT_EQ(near->rgkresource(), std::vector<Kresource*>{&KresourceSupply::Lumber});
        seen.insert(near->getCoinResource(KresourceSupply::Lumber));
    }
    EXPECT_EQ(seen, (std::set<double>{2, 3, 4, 5}));
    // Only four prices can come up in 200 rerolls, so many repeat the last one, and each still
    // sends its event.
    EXPECT_EQ(cChange, 200);

    City& far = City::makeFound(Kcity::Tech, 30000);
    // A copy taken before the reroll, so the comparison is with the old list.
    const std::vector<Kresource*> bought = far.rgkresource();
    far.changeSellValues();
    EXPECT_EQ(far.rgkresource(), bought);
}

// A run starts counting at 0, which the starting city takes; the found ones follow it.
TEST_F(CityTest, TheFirstFoundCityOfARunIsNumberedOneAndEachNextOneMore) {
    Player& player = Player::inst();
    player.rgcity.clear();
    // The counter is static and carries over from earlier cases, so emptying the list alone would
    // not start a new run.
    City::idCurrent = 0;
    player.rgcity.push_back(City::makeBasic());
    EXPECT_CLOSE(player.rgcity[0]->id(), 0);
    EXPECT_CLOSE(City::makeRandom(3000).id(), 1);
    EXPECT_CLOSE(City::makeFound(Kcity::Stone, 9000).id(), 2);
    EXPECT_FALSE(City::fInvalidIdStatic) << "no two share an id";
}

TEST_F(CityTest, RecordsRoundTripAndClashingIdsAreRenumberedAfterTheFirst) {
    Player& player = Player::inst();
    player.rgcity.clear();
    const SaveObject record = City::makeFound(Kcity::Fancy, 40000).getObjectSave();
    const double id = record.at("id").get<double>();
    EXPECT_TRUE(record.at("name").is_null());
    EXPECT_EQ(City::checkObject(record), "");

    // Removes the city the record came from, so that only the two copies read below can clash.
    player.rgcity.clear();
    City::fInvalidIdStatic = false;
    for (int i = 0; i < 2; ++i) player.rgcity.push_back(City::createFromObject(record));
    // Both copies carry the same id until this call, which leaves the first alone and renumbers
    // the second. Its prices and distance stay as recorded.
    City::setInvalidIds();
    EXPECT_TRUE(City::fInvalidIdStatic);
    EXPECT_CLOSE(player.rgcity[0]->id(), id) << "the first read keeps its id";
    EXPECT_NE(player.rgcity[1]->id(), id);
    EXPECT_EQ(&City::fromId(id), player.rgcity[0].get());
    EXPECT_EQ(player.rgcity[1]->getObjectSave().at("rgresval"), record.at("rgresval"));
    EXPECT_CLOSE(player.rgcity[1]->metersAway(), 40000);
    EXPECT_THROW(City::fromId(1e9), std::runtime_error);
    // The flag is static, so it is put back for the cases that follow.
    City::fInvalidIdStatic = false;
}

TEST_F(CityTest, UnsoundRecordsAreRefused) {
    const SaveObject good = City::makeBasic()->getObjectSave();
    struct Case {
        const char* name;
        const char* key;
        SaveObject value;
    };
    for (const Case& c : {Case{"unknown kind", "kcity", "Atlantis"}, Case{"negative id", "id", -1},
                          Case{"fractional id", "id", 1.5}, Case{"distance not a number", "metersAway", nullptr},
                          Case{"prices not a list", "rgresval", 3},
                          Case{"unknown resource", "rgresval", SaveObject::array({{{"kresource", "Air"}, {"value", 2}}})},
                          Case{"negative price", "rgresval", SaveObject::array({{{"kresource", "Lumber"}, {"value", -2}}})}}) {
        SCOPED_TRACE(c.name);
        // Each case spoils one key of a fresh copy, so a refusal can only come from that key.
        SaveObject bad = good;
        bad[c.key] = c.value;
        EXPECT_NE(City::checkObject(bad), "");
    }
}

}  // namespace
