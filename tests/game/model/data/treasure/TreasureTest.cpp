/*
 * Tests chests: how many locks they hold, which kind is drawn, what a roll contains, and how held
 * chests are saved and loaded. A kind is a static Ktreasure that generates loot, and a Treasure is
 * one chest of a kind with its own lock count. Random behaviour is tested in two ways, by
 * reseeding to repeat one roll exactly and by counting many draws against expected shares. The
 * Lockpick artifact lowers the lock cap for new and held chests alike, so its state has to be set
 * before the chests are examined.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "data/PlayerFixture.h"
#include "data/KresourceConfined.h"
#include "data/KresourceRefined.h"
#include "data/LootBlueprint.h"
#include "data/artifacts/KartifactPower.h"
#include "data/daily/DailyReward.h"
#include "data/daily/LevelBonusOffers.h"
#include "data/stones/Kstone.h"
#include "data/treasure/Ktreasure.h"
#include "data/treasure/LootResource.h"
#include "data/treasure/MapTreasure.h"
#include "helpers/Rndm.h"
#include "support/ShippedLanguage.h"

namespace {

class TreasureTest : public PlayerTest {
protected:
    void SetUp() override {
        // The base fixture comes first; the language follows because chest names are compared as
        // displayed text. An empty string from load means that it succeeded.
        PlayerTest::SetUp();
        ASSERT_EQ(_language.load(), "");
    }
    void TearDown() override {
        // The Lockpick is static, and left collected it would lower the lock cap from 3 to 2 in
        // later tests.
        KartifactPower::Lockpick.reset();
        PlayerTest::TearDown();
    }
    // Starts a known random sequence from its beginning. Calling it twice with the same value
    // makes the next roll repeat the previous one.
    static void seed(std::uint32_t seedValue) {
        Rndm::shared().setSeed(seedValue);
        Rndm::shared().reset();
    }
    // The items of a roll without the closing Experience item.
    static std::vector<std::shared_ptr<Loot>> rollItems(const Ktreasure& ktreasure) {
        // The flag stays off after the call, so a caller that wants the Experience item has to
        // switch it on again afterwards.
        Player::inst().fNewLevelSystem = false;
        return ktreasure.generateLoot();
    }

    ShippedLanguage _language;
};

// cLockGiven goes into the constructor and cLockHeld is what the chest must report, with or
// without the Lockpick.
struct LockCase {
    const char* name;
    int cLockGiven;
    bool fLockpick;
    int cLockHeld;
};
void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }

class TreasureLockCases : public TreasureTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(TreasureLockCases, ANewChestNeverHoldsMoreLocksThanTheCap) {
    const LockCase& c = GetParam();
    // Has to happen before the chest is built, since this case is about the cap applied to a new
    // chest.
    if (c.fLockpick) KartifactPower::Lockpick.setCollected();
    const Treasure treasure(Ktreasure::Gold, c.cLockGiven);
    // The count is held between 0 and the cap: 5 becomes 3, or 2 with the Lockpick; 1 is below
    // either cap and stays; -4 becomes 0.
    EXPECT_EQ(treasure.getcLockCurrent(), c.cLockHeld);
    EXPECT_EQ(treasure.getCLockTotal(), c.fLockpick ? 2 : 3);
}

INSTANTIATE_TEST_SUITE_P(Cases, TreasureLockCases,
                         ::testing::Values(LockCase{"FiveLocksAreThree", 5, false, 3},
                                           LockCase{"FiveLocksAreTwoWithTheLockpick", 5, true, 2},
                                           LockCase{"OneLockStaysOneWithTheLockpick", 1, true, 1},
                                           LockCase{"FullLocksByDefault", Ktreasure::cLock, false, 3},
                                           LockCase{"NoLockBelowNone", -4, false, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(TreasureTest, CollectingTheLockpickCapsTheHeldChests) {
    Player& player = Player::inst();
    player.addTreasure(std::make_unique<Treasure>(Ktreasure::Bronze, 3));
    player.addTreasure(std::make_unique<Treasure>(Ktreasure::Platinum, 1));
    // Collected after the chests were added, so the new cap has to reach chests already held: the
    // first drops from 3 locks to 2, while the second keeps its single lock.
    KartifactPower::Lockpick.setCollected();
    ASSERT_EQ(player.rgtreasure.size(), 2u);
    EXPECT_EQ(player.rgtreasure[0]->getcLockCurrent(), 2);
    EXPECT_EQ(player.rgtreasure[1]->getcLockCurrent(), 1);
    EXPECT_EQ(player.rgtreasure[0]->getCLockTotal(), 2);
}

TEST_F(TreasureTest, KindsAreFoundByTheirSavedNameAndAnyOtherNameFails) {
    // Compares addresses, because a kind is one shared object and a lookup must return that
    // object.
    for (Ktreasure* ktreasure : Ktreasure::rg()) EXPECT_EQ(&Ktreasure::fromName(ktreasure->name), ktreasure);
    try {
        // Differs from the saved name "Rare Chest" only in the small c, so the lookup has to be
        // case-sensitive.
        Ktreasure::fromName("Rare chest");
        FAIL() << "a name that is no kind is refused";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Invalid treasure type name: Rare chest");
    }
    EXPECT_EQ(&Ktreasure::getRandomLevelup(), &Ktreasure::Bronze) << "a level-up chest is always common";
}

TEST_F(TreasureTest, RandomKindsLeanTowardTheCommonChest) {
    seed(2024);
    std::map<const Ktreasure*, int> count;
    constexpr int cDraw = 50'000;
    // Counts by the address of the kind; the map starts an entry at 0 when a kind is first drawn.
    for (int i = 0; i < cDraw; ++i) ++count[&Ktreasure::getRandomOdds()];
    // The four shares add up to 1. Over 50,000 draws the random spread of the largest share is
    // about 0.002, so a tolerance of 0.01 leaves room for chance but still catches a changed
    // weight.
    const std::pair<const Ktreasure*, double> shares[] = {
        {&Ktreasure::Bronze, 0.630}, {&Ktreasure::Silver, 0.164}, {&Ktreasure::Gold, 0.115}, {&Ktreasure::Platinum, 0.091}};
    for (const auto& [ktreasure, share] : shares)
        EXPECT_NEAR(count[ktreasure] / static_cast<double>(cDraw), share, 0.01) << ktreasure->name;
}

// cMin and cMax bound the item count without the Experience item; where they are equal the count
// is fixed. xpPerMultiplier is the Experience for each unit of the player's multipliers.
struct SizeCase {
    const char* name;
    Ktreasure* ktreasure;
    std::size_t cMin;
    std::size_t cMax;
    double xpPerMultiplier;
};
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class TreasureSizeCases : public TreasureTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(TreasureSizeCases, AChestHoldsItsItemsThenExperienceUnderTheNewLevels) {
    const SizeCase& c = GetParam();
    Player& player = Player::inst();
    player.setMultiplierXPNew(3);
    for (std::uint32_t s = 1; s <= 40; ++s) {
        SCOPED_TRACE(s);
        seed(s);
        // The plain roll for this seed, kept as the yardstick for the second roll.
        const auto old = rollItems(*c.ktreasure);
        EXPECT_GE(old.size(), c.cMin);
        EXPECT_LE(old.size(), c.cMax);
        // Seeding again replays the same draws, so the two rolls may differ only by the item the
        // new level system adds.
        seed(s);
        player.fNewLevelSystem = true;
        const auto loot = c.ktreasure->generateLoot();
        ASSERT_EQ(loot.size(), old.size() + 1) << "the same roll with Experience added";
        // Experience has to be the last item. The size check above also guarantees that there is a
        // last item to read.
        const auto* xp = dynamic_cast<const LootResource*>(loot.back().get());
        ASSERT_NE(xp, nullptr);
        EXPECT_EQ(xp->resval.stkresource, Kresource::Experience.getName());
        // For a Common chest this is the minimum multiplier x 3 x 12.5, so 37.5 when that minimum
        // is 1. The 3 is the multiplier set at the top of the test.
        EXPECT_NEAR(xp->resval.value, player.getMultiplierMin() * 3 * c.xpPerMultiplier, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, TreasureSizeCases,
                         ::testing::Values(SizeCase{"Common", &Ktreasure::Bronze, 2, 2, 12.5},
                                           SizeCase{"Rare", &Ktreasure::Silver, 4, 4, 25},
                                           SizeCase{"Grand", &Ktreasure::Gold, 8, 10, 50},
                                           SizeCase{"Majestic", &Ktreasure::Platinum, 15, 19, 100}),
                         [](const auto& param) { return std::string(param.param.name); });

// Which band of the roll an item came from.
const char* bandOf(const Loot& loot) {
    // The first cast that succeeds decides, so an item is counted in one band only. Anything that
    // matches none of the types becomes "other", which the share test requires to stay empty.
    if (dynamic_cast<const LootResource*>(&loot)) return "resource";
    if (dynamic_cast<const Treasure*>(&loot)) return "chest";
    if (dynamic_cast<const Kstone*>(&loot)) return "stone";
    if (dynamic_cast<const DailyReward*>(&loot)) return "daily";
    if (dynamic_cast<const MapTreasure*>(&loot)) return "map";
    if (dynamic_cast<const LootBlueprint*>(&loot)) return "blueprint";
    return "other";
}

TEST_F(TreasureTest, ItemsFallIntoTheirBandsInTheirShares) {
    seed(77);
    std::map<std::string, int> count;
    int cItem = 0;
    // The limit is tested between rolls, so the last roll is counted whole and the total can pass
    // 30,000 by a few items. The shares are therefore divided by cItem and not by the limit.
    while (cItem < 30'000) {
        for (const auto& loot : rollItems(Ktreasure::Platinum)) {
            ++count[bandOf(*loot)];
            ++cItem;
        }
    }
    struct Band {
        const char* name;
        double share;
        double tolerance;
    };
    // The shares add up to 1, which is why "other" may have a tolerance of 0. Rare bands get
    // narrower tolerances: 0.005 of 30,000 items is 150 chests, and 0.0015 allows about 45 more or
    // fewer.
    for (const Band& band : {Band{"resource", 0.30, 0.01}, Band{"chest", 0.005, 0.0015}, Band{"stone", 0.665, 0.01},
                             Band{"daily", 0.015, 0.003}, Band{"map", 0.01, 0.0025}, Band{"blueprint", 0.005, 0.0015},
                             Band{"other", 0, 0}})
        EXPECT_NEAR(count[band.name] / static_cast<double>(cItem), band.share, band.tolerance) << band.name;
}

TEST_F(TreasureTest, CoinIsAFifthOfTheInnAndOtherResourcesTheRoundedLootValue) {
    KresourceRefined::Coin.unlock();
    // A fifth of 1234.5 is 246.9, a value with a fraction, so a Coin amount that had been rounded
    // would be noticed below.
    KresourceConfined::InnCoin.setValueCanHarvestTotal(1234.5);
    // A mining multiplier that leaves the ladder's value with a fraction.
    Player::inst().setMultiplierMining(2.3456);
    // Guards the test itself: if the loot value were already whole, rounded and unrounded amounts
    // would look the same.
    ASSERT_NE(LevelBonusOffers::getValueLoot(), std::round(LevelBonusOffers::getValueLoot()));
    bool fCoin = false, fOther = false;
    // Tries one seed after another until both a Coin and another resource have turned up, and
    // gives up after 400 seeds.
    for (std::uint32_t s = 1; s <= 400 && !(fCoin && fOther); ++s) {
        seed(s);
        for (const auto& loot : rollItems(Ktreasure::Platinum)) {
            const auto* resource = dynamic_cast<const LootResource*>(loot.get());
            if (!resource) continue;
            if (resource->resval.stkresource == KresourceRefined::Coin.getName()) {
                fCoin = true;
                EXPECT_DOUBLE_EQ(resource->resval.value, 246.9);
            } else {
                fOther = true;
                EXPECT_DOUBLE_EQ(resource->resval.value, std::round(LevelBonusOffers::getValueLoot()));
            }
        }
    }
    // Without these two checks the test would pass even if no roll had ever reached one of the
    // branches above.
    EXPECT_TRUE(fCoin);
    EXPECT_TRUE(fOther);
}

TEST_F(TreasureTest, AChestAsLootJoinsThePlayerWithItsLocks) {
    // Collected before the chest is built, so its default of full locks means 2 here and not 3.
    KartifactPower::Lockpick.setCollected();
    Treasure found(Ktreasure::Silver);
    found.collect();
    Player& player = Player::inst();
    ASSERT_EQ(player.rgtreasure.size(), 1u);
    EXPECT_EQ(&player.rgtreasure[0]->ktreasure, &Ktreasure::Silver);
    // The lock count travels with the chest into the player's list, and the picture below must
    // show the same 2.
    EXPECT_EQ(player.rgtreasure[0]->getcLockCurrent(), 2);
    EXPECT_EQ(found.getName(), "A Rare Chest");
    EXPECT_EQ(found.getKsound(), "AchievementBig");
    EXPECT_EQ(found.getPointTweenEnd(), (LootPoint{0.47, 1}));
    int cCalls = 0;
    found.getDob([&](const LootPicture& picture) {
        ++cCalls;
        EXPECT_EQ(picture.kind, LootPicture::Kind::Chest);
        EXPECT_EQ(picture.index, 1);
        EXPECT_EQ(picture.cLock, 2);
    });
    EXPECT_EQ(cCalls, 1);
}

TEST_F(TreasureTest, HeldChestsComeBackFromTheSaveInOrderWithTheirLocks) {
    Player& player = Player::inst();
    player.addTreasure(std::make_unique<Treasure>(Ktreasure::Silver, 1));
    player.addTreasure(std::make_unique<Treasure>(Ktreasure::Platinum));
    // The second chest goes from the full 3 locks to 2, while the first was built with 1.
    // Different counts and kinds make a swapped order visible after the load.
    player.rgtreasure[1]->removeLock();
    const SaveObject section = player.getObjectSave();
    // A chest is keyed by its position as text, and its kind is stored by the name "Rare Chest",
    // the same form that fromName looks up.
    EXPECT_EQ(section.at("treasure").at("0"), (SaveObject{{"ktreasure", "Rare Chest"}, {"cLockCurrent", 1}}));
    player.clear();
    // Proves that the chests found later were rebuilt from the section and are not left over.
    ASSERT_TRUE(player.rgtreasure.empty());
    ASSERT_EQ(Player::checkObject(section), "");
    player.loadFromObject(section);
    ASSERT_EQ(player.rgtreasure.size(), 2u);
    EXPECT_EQ(&player.rgtreasure[0]->ktreasure, &Ktreasure::Silver);
    EXPECT_EQ(player.rgtreasure[0]->getcLockCurrent(), 1);
    EXPECT_EQ(&player.rgtreasure[1]->ktreasure, &Ktreasure::Platinum);
    EXPECT_EQ(player.rgtreasure[1]->getcLockCurrent(), 2);
}

TEST_F(TreasureTest, ABrokenChestRecordRefusesTheSaveNamingWhy) {
    struct Case {
        const char* name;
        SaveObject record;
        const char* why;
    };
    // Each record has a single fault, and the expected text names the key "0" along with the
    // reason. A count of 1.5 is refused, not rounded, and an absent count is reported in the same
    // words as a fractional one.
    for (const Case& c : {Case{"an unknown kind", {{"ktreasure", "Golden Chest"}, {"cLockCurrent", 2}},
                               "treasure 0: Invalid treasure type name: Golden Chest"},
                          Case{"no kind", {{"cLockCurrent", 2}}, "treasure 0: ktreasure is not a text"},
                          Case{"a part of a lock", {{"ktreasure", "Common Chest"}, {"cLockCurrent", 1.5}},
                               "treasure 0: cLockCurrent is not a whole number"},
                          Case{"no locks", {{"ktreasure", "Common Chest"}}, "treasure 0: cLockCurrent is not a whole number"},
                          Case{"not a record", 7, "treasure 0: a record is not a map"}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Player::checkObject({{"treasure", {{"0", c.record}}}}), c.why);
    }
    // Here the container itself has the wrong shape, so the message carries no chest key.
    EXPECT_EQ(Player::checkObject({{"treasure", SaveObject::array()}}), "treasure is not a map");
}

}  // namespace
