/*
 * Checks benefits that hand the player found things (maps, chests and mines) and the random
 * benefit that wraps another one. The fixture puts the shared random stream at a fixed seed before
 * each test, so draws can be repeated, and tests then read the player's lists and the recorded
 * sounds. Mine kinds and random benefits are drawn at construction, so seeds, abilities and the
 * bonus pool have to be set up before the object is built. makeAttrBPlus may return the same
 * object, a grown one or null, depending on the benefit and level.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenefitFixture.h"
#include "data/Kability.h"
#include "data/building/AttrBMaps.h"
#include "data/building/AttrBMine.h"
#include "data/building/AttrBRandom.h"
#include "data/building/AttrBStone.h"
#include "data/building/AttrBTreasure.h"
#include "data/daily/LevelBonusPool.h"
#include "data/mine/Kmine.h"
#include "data/mine/Mine.h"
#include "data/treasure/Ktreasure.h"
#include "data/treasure/MapTreasure.h"
#include "helpers/Rndm.h"

namespace {

class AttrBFindsTest : public BenefitSoundTest {
protected:
    void SetUp() override {
        BenefitSoundTest::SetUp();
        Rndm::shared().setSeed(4242);
        Rndm::shared().reset();
    }
    // Copies the distances out in list order, so they can still be compared after the player's
    // maps are cleared or divided.
    std::vector<double> mapMeters() const {
        std::vector<double> meters;
        for (const auto& map : Player::inst().rgmap) meters.push_back(map->metersAway());
        return meters;
    }
};

// Without a finished ship the fastest speed is 1 m/s, so each map lies one to two days' sail away.
TEST_F(AttrBFindsTest, MapsLieOneToTwoDaysAwayFromTheSharedStream) {
    auto benefit = std::make_shared<AttrBMaps>(2);
    EXPECT_EQ(benefit->getStDescriptor(), LS("attrb.maps", 2));
    benefit->trigger();
    const std::vector<double> first = mapMeters();
    ASSERT_EQ(first.size(), 2u);
    for (double meters : first) {
        EXPECT_GE(meters, 86400);
        // The upper bound is exclusive: at 1 m/s, one day is 86,400 m and two days are 172,800 m.
        EXPECT_LT(meters, 172800);
    }
    EXPECT_NE(first[0], first[1]) << "each map draws its own distance";
    EXPECT_EQ(sounds, std::vector<std::string>{"Letter_Open"});

    Player::inst().clear();
    // Seeding and resetting again, as SetUp does, replays the draws; without this the second
    // trigger would continue further along the stream.
    Rndm::shared().setSeed(4242);
    Rndm::shared().reset();
    benefit->trigger();
    EXPECT_EQ(mapMeters(), first) << "the same stream position gives the same maps";

    Player::inst().divideValues(1000);
    EXPECT_NEAR(mapMeters()[0], first[0] / 1000, first[0] * 1e-15) << "held maps shrink with the economy";
}

TEST_F(AttrBFindsTest, MapsAreCarriedUpToPlusFour) {
    auto benefit = std::make_shared<AttrBMaps>(1);
    for (int iPlus = 1; iPlus <= 4; ++iPlus) EXPECT_EQ(benefit->makeAttrBPlus(iPlus), benefit) << iPlus;
    // Null means there is no such copy, so callers have to check the result before using it.
    EXPECT_EQ(benefit->makeAttrBPlus(5), nullptr);
}

TEST_F(AttrBFindsTest, ChestsOfTheirKindUpToPlusFour) {
    for (Ktreasure* ktreasure : Ktreasure::rg()) {
        auto benefit = std::make_shared<AttrBTreasure>(*ktreasure);
        EXPECT_EQ(benefit->getStDescriptor(), "A " + ktreasure->nameDisplay());
        benefit->trigger();
        ASSERT_FALSE(Player::inst().rgtreasure.empty());
        // Kinds are compared by address, because each one is a single shared object that the chest
        // refers to.
        EXPECT_EQ(&Player::inst().rgtreasure.back()->ktreasure, ktreasure);
        EXPECT_EQ(Player::inst().rgtreasure.back()->getcLockCurrent(), 3) << "a new chest is closed";
        EXPECT_EQ(benefit->makeAttrBPlus(4), benefit);
        EXPECT_EQ(benefit->makeAttrBPlus(5), nullptr);
    }
    EXPECT_EQ(AttrBTreasure(Ktreasure::Silver).getStDescriptor(), "A Rare Chest");
    // The chests pile up over the loop because nothing clears the player, leaving one for each
    // kind.
    EXPECT_EQ(Player::inst().rgtreasure.size(), Ktreasure::rg().size());
    EXPECT_EQ(sounds, std::vector<std::string>(Ktreasure::rg().size(), "AchievementBig"));
}

struct MineCase {
    const char* name;
    // What the benefit is built from; the constructor finds the mine kind that yields it, such as
    // GraniteQuarry for Marble.
    Kresource* kresource;
    double value;
    int iPlus;
    // The value times 2600 to the power iPlus: 200 coal at plus one is 520,000.
    double valuePlus;
    Kmine* kmine;
};

void PrintTo(const MineCase& c, std::ostream* os) { *os << c.name; }

class AttrBMines : public AttrBFindsTest, public ::testing::WithParamInterface<MineCase> {};

// A copy grows like a resource amount, and dividing it by the copy's growth gives the original.
TEST_P(AttrBMines, HoldTheirResourcesAndGrowWithCopies) {
    const MineCase& c = GetParam();
    auto benefit = std::make_shared<AttrBMine>(*c.kresource, c.value);
    EXPECT_EQ(&benefit->kmine, c.kmine);
    EXPECT_EQ(benefit->getStDescriptor(), c.kmine->nameDisplay() + " (" + Kfont::formatInteger(c.value) + ")");

    auto plus = std::dynamic_pointer_cast<AttrBMine>(benefit->makeAttrBPlus(c.iPlus));
    ASSERT_TRUE(plus);
    EXPECT_NE(plus, benefit);
    EXPECT_EQ(&plus->kmine, c.kmine);
    EXPECT_NEAR(plus->value, c.valuePlus, c.valuePlus * 1e-12);
    // The ratio is the copy's own growth, 520,000 / 200 = 2600 for coal, so the division leads
    // back to 200.
    plus->divideNGPSold(c.valuePlus / c.value);
    EXPECT_NEAR(plus->value, c.value, c.value * 1e-12);

    benefit->trigger();
    // Must hold before front() is called, which is undefined on an empty list.
    ASSERT_EQ(Player::inst().rgmine.size(), 1u);
    const auto* mine = dynamic_cast<const Mine*>(Player::inst().rgmine.front());
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(&mine->getKresource(), &c.kmine->kresource);
    // The mine holds the undivided amount, because the division above touched only the copy.
    EXPECT_DOUBLE_EQ(mine->getResourcesTotal(), c.value);
    EXPECT_EQ(sounds, std::vector<std::string>{"Vein_Found"});
    // The mine pointer read above must not be used after this call.
    Player::inst().clear();
    EXPECT_TRUE(Player::inst().rgmine.empty()) << "a clear lets the found mines go";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AttrBMines,
    ::testing::Values(MineCase{"CoalPlusOne", &Kresource::Coal, 200, 1, 520000, &Kmine::CoalMine},
                      MineCase{"MarblePlusTwo", &Kresource::Marble, 3, 2, 3 * 2600.0 * 2600.0, &Kmine::GraniteQuarry},
                      MineCase{"StonePlusFive", &Kresource::Stone, 1e6, 5, 1e6 * std::pow(2600.0, 5), &Kmine::Normal}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(AttrBFindsTest, ARandomMineIsOfAKindThatCanBeFound) {
    std::set<const Kmine*> drawn;
    // Each seed gives one repeatable draw, and sixty of them are enough for both available kinds
    // to turn up.
    for (double seed = 1; seed <= 60; ++seed) {
        Rndm::shared().setSeed(seed);
        auto benefit = std::make_shared<AttrBMine>(Kresource::None, 200);
        EXPECT_TRUE(&benefit->kmine == &Kmine::Normal || &benefit->kmine == &Kmine::CoalMine)
            << "iron, clay, gold and marble wait for their abilities";
        // The copy takes over the kind already drawn; a second draw could turn a coal mine into
        // another kind.
        auto plus = std::dynamic_pointer_cast<AttrBMine>(benefit->makeAttrBPlus(1));
        ASSERT_TRUE(plus);
        EXPECT_EQ(&plus->kmine, &benefit->kmine) << "drawn once, at construction";
        drawn.insert(&benefit->kmine);
    }
    EXPECT_EQ(drawn.size(), 2u);

    // These two abilities together open up all the remaining kinds, as the count below confirms.
    Kability::IronFind.unlock();
    Kability::MarbleFind.unlock();
    drawn.clear();
    for (double seed = 1; seed <= 300; ++seed) {
        Rndm::shared().setSeed(seed);
        // The benefit is a temporary, but kmine refers to a lasting shared kind, so its address
        // stays valid in the set.
        drawn.insert(&AttrBMine(Kresource::None, 200).kmine);
    }
    EXPECT_EQ(drawn.size(), Kmine::rg().size()) << "every kind once unlocked";
}

TEST_F(AttrBFindsTest, AMineForAResourceNoMineYieldsIsRefused) {
    EXPECT_THROW(AttrBMine(Kresource::Experience, 10), std::invalid_argument);
}

// A stand-in ladder drawing a stone kind and count from the shared stream, as the real one draws.
class AttrBRandomTest : public AttrBFindsTest {
protected:
    void SetUp() override {
        AttrBFindsTest::SetUp();
        // Installed before a test constructs an AttrBRandom, which draws at once. The function
        // captures this fixture, so it must not outlive it.
        LevelBonusPool::install([this](double level, const LevelBonusPool::RgAttrB&) {
            levels.push_back(level);
            Kstone& kstone = *Kstone::rg()[static_cast<std::size_t>(Rndm::shared().integer(Kstone::rg().size()))];
            // The count is at least 2, so granting the stone visibly raises the player's total.
            return std::make_shared<AttrBStone>(kstone, Rndm::shared().integer(2, 1000));
        });
    }
    void TearDown() override {
        // Removes the function that points into this fixture before the fixture is destroyed.
        LevelBonusPool::install(nullptr);
        AttrBFindsTest::TearDown();
    }
    // The level passed to each draw, in order, so the last entry belongs to the latest one.
    std::vector<double> levels;
};

TEST_F(AttrBRandomTest, TheSameSeedDrawsTheSameBenefit) {
    AttrBRandom random;
    // The record keeps the seed, and loading it draws the benefit again from that seed.
    const SaveObject record = random.save();
    ASSERT_TRUE(record.at("seed").is_number());
    const std::string text = random.getStDescriptor();
    EXPECT_FALSE(text.empty());

    // Moves the shared stream on, so equal texts below can only come from the saved seed and not
    // from an unchanged stream position.
    Rndm::shared().random();  // the stream moved on meanwhile
    AttrBRandom first, second;
    first.load(record);
    second.load(record);
    EXPECT_EQ(first.getStDescriptor(), text);
    EXPECT_EQ(second.getStDescriptor(), text);
    EXPECT_EQ(first.save(), record);
    EXPECT_EQ(levels.back(), ClickHelper::Game->getLevel()) << "drawn for the player's level";
}

TEST_F(AttrBRandomTest, EachGrantDrawsTheNext) {
    auto random = std::make_shared<AttrBRandom>();
    // Keeps the drawn stone alive after trigger replaces it. That also stops a new object from
    // reusing its address, which would spoil the inequality check below.
    auto drawn = std::dynamic_pointer_cast<AttrBStone>(random->attrB);
    ASSERT_TRUE(drawn);
    const SaveObject recordBefore = random->save();
    // Read before the trigger, because the player may already own stones of this kind.
    const int before = Player::inst().getStoneValue(drawn->kstone());
    random->trigger();
    EXPECT_GT(Player::inst().getStoneValue(drawn->kstone()), before) << "the drawn benefit was granted";
    EXPECT_NE(random->save(), recordBefore) << "a new seed for the next grant";
    EXPECT_NE(random->attrB, drawn);
    // The call is passed on to the drawn stone, which returns itself at plus two and null at plus
    // five.
    EXPECT_EQ(random->makeAttrBPlus(2), random->attrB) << "copies are the drawn benefit's";
    EXPECT_EQ(random->makeAttrBPlus(5), nullptr);
}

struct BadSeedCase {
    const char* name;
    SaveObject record;
};

void PrintTo(const BadSeedCase& c, std::ostream* os) { *os << c.name; }

class AttrBRandomBadSeed : public AttrBRandomTest, public ::testing::WithParamInterface<BadSeedCase> {};

TEST_P(AttrBRandomBadSeed, DrawsAFreshSeed) {
    AttrBRandom random;
    // Loading an unusable record must not throw; the benefit ends up with a numeric seed and
    // something drawn from it.
    random.load(GetParam().record);
    const SaveObject saved = random.save();
    ASSERT_TRUE(saved.at("seed").is_number());
    const double seed = saved.at("seed").get<double>();
    EXPECT_GE(seed, 0);
    // The seed range includes zero and excludes 2147483647.
    EXPECT_LT(seed, 2147483647);
    EXPECT_FALSE(random.getStDescriptor().empty());
}

// Missing and NotARecord offer no seed at all, while Text and Null have one of the wrong type.
INSTANTIATE_TEST_SUITE_P(Cases, AttrBRandomBadSeed,
                         ::testing::Values(BadSeedCase{"Missing", SaveObject::object()},
                                           BadSeedCase{"Text", SaveObject{{"seed", "12"}}},
                                           BadSeedCase{"Null", SaveObject{{"seed", nullptr}}},
                                           BadSeedCase{"NotARecord", SaveObject::array()}),
                         [](const auto& param) { return std::string(param.param.name); });

// Uses the plain finds fixture, which installs no bonus pool, so attrB stays null and each call
// here has to cope with that.
TEST_F(AttrBFindsTest, WithNothingToDrawARandomBenefitGrantsAndListsNothing) {
    auto random = std::make_shared<AttrBRandom>();
    EXPECT_EQ(random->attrB, nullptr);
    EXPECT_EQ(random->getStDescriptor(), "");
    random->trigger();
    EXPECT_EQ(random->makeAttrBPlus(1), nullptr);
    EXPECT_FALSE(random->fTriggerBuildAttrOnLoad());
}

}  // namespace
