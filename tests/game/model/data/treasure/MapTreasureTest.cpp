/*
 * Follows treasure maps, ordinary and secret, from construction through collecting, saving and
 * loading. A map carries a distance, and a secret map also carries a reward, which is either one
 * of the shared static rewards or a gem reward with its own count. The tests add maps to the
 * player, pass the player's section through a save and a load, and tell the two map types apart
 * with a dynamic cast. Broken records must be turned down by the check that runs before a load.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <string>

#include "data/PlayerFixture.h"
#include "data/Kfont.h"
#include "data/artifacts/KartifactPower.h"
#include "data/stones/Kstone.h"
#include "data/treasure/FunctionCollect.h"
#include "data/treasure/MapTreasure.h"
#include "data/treasure/MapTreasureSecret.h"
#include "helpers/Rndm.h"
#include "support/ShippedLanguage.h"

namespace {

class MapTreasureTest : public PlayerTest {
protected:
    void SetUp() override {
        // The base fixture goes first, then the language is loaded, since the names compared below
        // are built from its texts. A load error is returned as text, so an empty string means
        // success.
        PlayerTest::SetUp();
        ASSERT_EQ(_language.load(), "");
    }
    void TearDown() override {
        // The Compass artifact is static and one test collects it through its reward; resetting it
        // keeps that from reaching the next test.
        KartifactPower::Compass.reset();
        PlayerTest::TearDown();
    }
    // The player's maps after a save and a load of its section.
    static void saveAndLoad() {
        Player& player = Player::inst();
        // The section has to be taken before clear, which empties the player. Checking that rgmap
        // is empty then proves that whatever is found afterwards came from the section.
        const SaveObject section = player.getObjectSave();
        player.clear();
        ASSERT_TRUE(player.rgmap.empty());
        // The check comes before the load, and its empty result means that the section is sound.
        ASSERT_EQ(Player::checkObject(section), "");
        player.loadFromObject(section);
    }
    // Gives null when the map at i is an ordinary one, and throws when i is out of range. The
    // player keeps ownership, so the pointer is good only while that map stays in rgmap.
    static const MapTreasureSecret* secretAt(std::size_t i) {
        return dynamic_cast<const MapTreasureSecret*>(Player::inst().rgmap.at(i).get());
    }

    ShippedLanguage _language;
};

// A distance as passed to the constructor, and the distance the map must then hold.
struct MetersCase {
    const char* name;
    double built;
    double held;
};
void PrintTo(const MetersCase& c, std::ostream* os) { *os << c.name; }

class MapTreasureMetersCases : public MapTreasureTest, public ::testing::WithParamInterface<MetersCase> {};

TEST_P(MapTreasureMetersCases, TheDistanceIsPositiveAndFiniteAndSavedUnrounded) {
    const MetersCase& c = GetParam();
    const MapTreasure map(c.built);
    // Compared exactly, not nearly: 12345.6 must still be 12345.6 here, in the record and after
    // the reload.
    EXPECT_EQ(map.metersAway(), c.held);
    const SaveObject record = map.getObjectSave();
    // An ordinary map writes the distance and nothing else, so its record has no reward key.
    EXPECT_EQ(record, (SaveObject{{"metersAway", c.held}}));
    const auto reloaded = MapTreasure::createFromObject(&record);
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->metersAway(), c.held);
    EXPECT_EQ(dynamic_cast<const MapTreasureSecret*>(reloaded.get()), nullptr) << "an ordinary record is an ordinary map";
}

// The constructor brings odd input into range: -5000 becomes 5000, infinity becomes the largest
// double, and NaN becomes 0. The held value can therefore be written to a save and read back
// equal.
INSTANTIATE_TEST_SUITE_P(Cases, MapTreasureMetersCases,
                         ::testing::Values(MetersCase{"NegativeIsTurned", -5000, 5000},
                                           MetersCase{"InfiniteIsTheLargestFinite", std::numeric_limits<double>::infinity(),
                                                      std::numeric_limits<double>::max()},
                                           MetersCase{"AFractionIsKept", 12345.6, 12345.6},
                                           MetersCase{"NotANumberIsNone", std::nan(""), 0}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(MapTreasureTest, NoRecordIsNoMap) {
    EXPECT_EQ(MapTreasure::createFromObject(nullptr), nullptr);
    EXPECT_EQ(MapTreasureSecret::createFromObject(nullptr), nullptr);
}

TEST_F(MapTreasureTest, AMapAsLootAddsAMapOfItsDistanceAndNamesIt) {
    MapTreasure found(12345.6);
    found.collect();
    Player& player = Player::inst();
    ASSERT_EQ(player.rgmap.size(), 1u);
    // The player must hold an object of its own, because found is a local that dies with this test
    // while the player's list lives on.
    EXPECT_NE(player.rgmap[0].get(), &found);
    EXPECT_EQ(player.rgmap[0]->metersAway(), 12345.6);
    // The expected text goes through the same formatter, so the test fixes the words around the
    // number and not how 12345.6 is written.
    EXPECT_EQ(found.getName(), "Treasure Map (" + Kfont::formatInteger(12345.6) + " meters)");
    EXPECT_EQ(found.stMeters(), Kfont::formatInteger(12345.6) + " M");
    EXPECT_EQ(found.getKsound(), "Letter_Open");
    EXPECT_EQ(found.getPointTweenEnd(), (LootPoint{0.47, 1}));
    found.getDob([](const LootPicture& picture) {
        EXPECT_EQ(picture.kind, LootPicture::Kind::Map);
        EXPECT_EQ(picture.tint.value_or(0), 0xCCCCCCu);
    });
}

TEST_F(MapTreasureTest, ASecretMapAsLootJoinsThePlayerAndIsAnnounced) {
    MapTreasureSecret found(8000, FunctionCollect::create("compass", -1));
    found.collect();
    ASSERT_EQ(Player::inst().rgmap.size(), 1u);
    const MapTreasureSecret* held = secretAt(0);
    ASSERT_NE(held, nullptr);
    // Compares addresses: the static reward itself is shared by the found map and the held one,
    // not a copy of it.
    EXPECT_EQ(held->functionCollect().get(), &FunctionCollect::Compass);
    EXPECT_EQ(held->metersAway(), 8000);
    // Joining the player must produce exactly one message, so a second announcement would fail
    // here too.
    ASSERT_EQ(told->messages.size(), 1u);
    EXPECT_EQ(told->messages[0], "You got a Secret Map!");
    EXPECT_EQ(found.getName(), "Secret Map (" + Kfont::formatInteger(8000) + " meters)");
    found.getDob([](const LootPicture& picture) { EXPECT_EQ(picture.tint.value_or(0), 0xFFD700u) << "tinted gold"; });
}

TEST_F(MapTreasureTest, GemRewardsComeBackFromTheSaveWithTheirOwnCounts) {
    Player& player = Player::inst();
    player.addMapMeters(3000);
    // Two different counts, 9 and 15, so that gem rewards sharing one object or one value after
    // the load would be noticed.
    player.addMap(std::make_unique<MapTreasureSecret>(4000, FunctionCollect::createGems(9)));
    player.addMap(std::make_unique<MapTreasureSecret>(5000, FunctionCollect::createGems(15)));
    saveAndLoad();
    ASSERT_EQ(player.rgmap.size(), 3u);
    EXPECT_EQ(secretAt(0), nullptr);
    EXPECT_EQ(player.rgmap[0]->metersAway(), 3000);
    // Starts at index 1 because index 0 is the ordinary map of 3000 meters, which also shows that
    // the order survives the save.
    for (const auto& [i, cGem] : {std::pair<std::size_t, double>{1, 9}, {2, 15}}) {
        SCOPED_TRACE(cGem);
        const MapTreasureSecret* secret = secretAt(i);
        ASSERT_NE(secret, nullptr);
        const FunctionCollect* reward = secret->functionCollect().get();
        ASSERT_NE(reward, nullptr);
        EXPECT_TRUE(reward->fGems());
        EXPECT_EQ(reward->value(), cGem);
        EXPECT_EQ(secret->getStringTreasure(), Kfont::formatInteger(cGem) + " " + KstoneOther::Gem.nameDisplay() + "s");
        // Measured anew in each round because the rewards add up: the first brings 9 gems, and the
        // second must add 15 on top of those.
        const double before = player.getStoneValue(KstoneOther::Gem);
        reward->functionCollect();
        EXPECT_EQ(player.getStoneValue(KstoneOther::Gem), before + cGem);
    }
}

TEST_F(MapTreasureTest, ASavedStaticRewardIsTheSameRewardAgain) {
    Player& player = Player::inst();
    player.addMap(std::make_unique<MapTreasureSecret>(6000, FunctionCollect::create("compass", -1)));
    saveAndLoad();
    const MapTreasureSecret* secret = secretAt(0);
    ASSERT_NE(secret, nullptr);
    const FunctionCollect* reward = secret->functionCollect().get();
    // The load must find the static object again by its saved id; an equal copy would fail this
    // address comparison.
    ASSERT_EQ(reward, &FunctionCollect::Compass);
    EXPECT_EQ(FunctionCollect::create("skull", -1).get(), &FunctionCollect::Skull);
    EXPECT_EQ(FunctionCollect::create("extractor", -1).get(), &FunctionCollect::Extractor);
    // Runs the reward directly, without a map, and its effect is that the static Compass artifact
    // becomes collected.
    FunctionCollect::Compass.functionCollect();
    EXPECT_TRUE(KartifactPower::Compass.fCollected());
}

TEST_F(MapTreasureTest, AnUnknownRewardLeavesAMapWithoutOneThatKeepsItsRecord) {
    // The id "crown" matches no reward. The map is still added, without a reward, and it must
    // write back the id and the value 4 exactly as read, so that loading and saving again does not
    // strip the record.
    const SaveObject record = {{"metersAway", 7000}, {"functionCollect", "crown"}, {"value", 4}};
    Player::inst().addMapSecret(record);
    const MapTreasureSecret* secret = secretAt(0);
    ASSERT_NE(secret, nullptr);
    EXPECT_EQ(secret->functionCollect(), nullptr);
    EXPECT_EQ(secret->getStringTreasure(), "");
    EXPECT_EQ(secret->getObjectSave(), record) << "nothing of what was read is lost";
}

TEST_F(MapTreasureTest, ABrokenMapRecordRefusesTheSave) {
    struct Case {
        const char* name;
        SaveObject record;
        const char* why;
    };
    // Each record breaks one rule and satisfies those tested before it: the later cases have a
    // valid distance, and the last also has a known reward id, so the message can only be about
    // the field in question.
    for (const Case& c : {Case{"no distance", SaveObject::object(), "map: metersAway is not a number"},
                          Case{"a reward id that is no text", {{"metersAway", 1}, {"functionCollect", 3}},
                               "map: functionCollect is not a text"},
                          Case{"a reward value that is no number",
                               {{"metersAway", 1}, {"functionCollect", "gems"}, {"value", "many"}},
                               "map: value is not a number"}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Player::checkObject({{"map", {c.record}}}), c.why);
    }
}

TEST_F(MapTreasureTest, WithoutAShipMapsLieTwoToAHundredThousandMetresAwayMostlyNear) {
    // A fixed seed and a rewind to the start of the sequence make the 5000 draws the same in every
    // run, so the share below cannot vary by chance.
    Rndm::shared().setSeed(31);
    Rndm::shared().reset();
    int cNear = 0;
    constexpr int cDraw = 5000;
    for (int i = 0; i < cDraw; ++i) {
        const double meters = MapTreasure::getRandomMeters();
        ASSERT_GE(meters, 2000);
        ASSERT_LT(meters, 100'000);
        ASSERT_EQ(meters, std::floor(meters)) << "whole metres";
        // 51,000 is the middle of the range from 2000 to 100,000. An even spread would put about
        // half of the draws below it, so a share above 60% shows the lean toward short distances.
        if (meters < 51'000) ++cNear;
    }
    EXPECT_GT(cNear, cDraw * 0.6) << "skewed toward the short end";
}

TEST_F(MapTreasureTest, DividingAMapShortensIt) {
    Player& player = Player::inst();
    player.addMap(std::make_unique<MapTreasureSecret>(9000, FunctionCollect::createGems(2)));
    player.divideValues(1000);
    // 9000 divided by 1000 is 9. A tolerance is used because the division is done in floating
    // point.
    EXPECT_NEAR(player.rgmap[0]->metersAway(), 9, 1e-9);
}

}  // namespace
