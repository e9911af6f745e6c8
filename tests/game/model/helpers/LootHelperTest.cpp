/*
 * Checks how LootHelper turns a tap into loot, from the chance of a find to the share of each kind
 * and what the player receives. The chance tests compare getPercentLootChance with worked-out
 * values, and the run tests draw many taps from a seeded stream, collect each find and count it by
 * kind. Ordinary loot needs the remote configuration to be read first, while the click artifacts
 * drop without it. Artifacts, configuration and random stream are shared by the whole process, so
 * they are put back or reseeded around each use.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "data/building/BenefitFixture.h"
#include "data/LootBlueprint.h"
#include "data/artifacts/KartifactClick.h"
#include "data/artifacts/KartifactTime.h"
#include "data/Kability.h"
#include "data/daily/DailyReward.h"
#include "data/treasure/MapTreasure.h"
#include "helpers/ClickResult.h"
#include "helpers/LootHelper.h"
#include "helpers/Rndm.h"
#include "helpers/VersionH.h"
#include "support/TempDir.h"

namespace {

class LootHelperTest : public BenefitTest {
protected:
    void SetUp() override {
        BenefitTest::SetUp();
        resetArtifacts();
    }
    void TearDown() override {
        resetArtifacts();
        VersionH::resetForTests();
        BenefitTest::TearDown();
    }
    // The artifacts are static objects that outlive a test. One left collected would raise the
    // loot chance of later tests and could not be found again in their runs.
    static void resetArtifacts() {
        KartifactClick::Gem_Scales.reset();
        KartifactClick::Lucky_Horseshoe.reset();
        KartifactTime::Lucky_Clover.reset();
    }
    // The remote configuration as the start-up reads it, from the copy the last start kept.
    void readRemoteConfiguration() {
        std::filesystem::create_directories(configDir.path() / "xml");
        // An info element with nothing in it is enough for the configuration to count as read.
        std::ofstream(configDir.path() / "xml" / "info2.xml") << "<info></info>";
        VersionH::setDownloadDir(configDir.path());
        VersionH::setHttp(nullptr);
        VersionH::init([] {});
        // A failed ASSERT leaves this helper alone and not the calling test, which goes on and
        // reports its own failures too.
        ASSERT_TRUE(VersionH::fHasXML());
    }

    // The finds of a run of taps from a seeded stream, by kind; the artifacts are unowned again
    // first, so a run can be replayed.
    struct Counts {
        int cStone = 0;
        int cDaily = 0;
        int cMap = 0;
        int cArtifact = 0;
        int cNone = 0;
    };
    static Counts tap(int ctap, double multiplier, std::uint32_t seed) {
        resetArtifacts();
        // Both the seed and the position of the stream are set, so the same arguments give the
        // same draws whatever ran before.
        Rndm::shared().setSeed(seed);
        Rndm::shared().reset();
        Counts counts;
        for (int i = 0; i < ctap; ++i) {
            std::shared_ptr<Loot> loot = LootHelper::getRandomLootOnClick(multiplier);
            // Collected as the tap's result collects it, so an artifact found is owned at once.
            ClickResult(true, loot, true);
            // A find of a kind not named here is counted nowhere, which is why a test can add up
            // the counts and compare them with the number of taps.
            if (!loot) ++counts.cNone;
            else if (dynamic_cast<Kstone*>(loot.get())) ++counts.cStone;
            else if (dynamic_cast<DailyReward*>(loot.get())) ++counts.cDaily;
            else if (dynamic_cast<MapTreasure*>(loot.get())) ++counts.cMap;
            else if (dynamic_cast<KartifactClick*>(loot.get())) ++counts.cArtifact;
        }
        return counts;
    }

    testsupport::TempDir configDir;
};

TEST_F(LootHelperTest, BeforeTheRemoteConfigurationOnlyArtifactsDrop) {
    // Even a multiplier of 50 leaves the chance at zero until the configuration has been read.
    EXPECT_EQ(LootHelper::getPercentLootChance(50), 0);
    const Counts counts = tap(60000, 1000, 3);
    EXPECT_EQ(counts.cStone + counts.cDaily, 0);
    EXPECT_GT(counts.cArtifact, 0) << "the artifact bands do not wait for the configuration";
}

struct ChanceCase {
    const char* name;
    bool fTimeStones;
    bool fClover;
    bool fHorseshoe;
    double multiplier;
    double expected;
};

void PrintTo(const ChanceCase& c, std::ostream* os) { *os << c.name; }

class LootChance : public LootHelperTest, public ::testing::WithParamInterface<ChanceCase> {};

TEST_P(LootChance, CompoundsTheBonusesOverTheMultiplier) {
    const ChanceCase& c = GetParam();
    readRemoteConfiguration();
    if (c.fTimeStones) Kability::TimeStones.unlock();
    if (c.fClover) KartifactTime::Lucky_Clover.setCollected();
    if (c.fHorseshoe) KartifactClick::Lucky_Horseshoe.setCollected();
    // The tolerance is relative: the expected values start near 0.00002, where a fixed tolerance
    // could hide a missing bonus.
    EXPECT_NEAR(LootHelper::getPercentLootChance(c.multiplier), c.expected, c.expected * 1e-9);
}

// A multiplier m turns the chance p of one tap into 1 - (1 - p)^m, the chance of at least one find
// in m tries. For p = 0.000018 and m = 50 that is about 0.0008996, slightly under the plain
// product 0.0009. The three bonuses together raise p by the factor 1.267875.
INSTANTIATE_TEST_SUITE_P(
    Cases, LootChance,
    ::testing::Values(ChanceCase{"PlainTap", false, false, false, 1, 0.000018},
                      ChanceCase{"EveryBonus", true, true, true, 1, 0.00002282175},
                      ChanceCase{"CasinoFifty", false, false, false, 50, 1 - std::pow(1 - 0.000018, 50)},
                      ChanceCase{"LoadedDice", true, true, true, 66, 1 - std::pow(1 - 0.00002282175, 66)}),
    [](const auto& param) { return std::string(param.param.name); });

// With the ordinary chance raised by a large multiplier, a seeded run of taps splits as the bands
// say: the two artifacts once each, ordinary loot at q, 94% stones and 2% daily stones for a
// player with the permanent one, the rest stones while maps cannot be found.
TEST_F(LootHelperTest, ASeededRunOfTapsFillsTheBands) {
    readRemoteConfiguration();
    Player::inst().addDailyRewardLevel(1, true);
    constexpr int ctap = 200000;
    constexpr double multiplier = 2000;
    // Read before the run, while neither artifact is owned. At the plain chance of 0.000018 it is
    // about 0.0354, or some 7,070 ordinary finds in 200,000 taps.
    const double q = LootHelper::getPercentLootChance(multiplier);
    const Counts counts = tap(ctap, multiplier, 11);
    EXPECT_EQ(counts.cArtifact, 2) << "each click artifact is found once, then its band finds nothing";
    EXPECT_TRUE(KartifactClick::Gem_Scales.fCollected());
    EXPECT_TRUE(KartifactClick::Lucky_Horseshoe.fCollected());
    const double cOrdinary = counts.cStone + counts.cDaily;
    // The margin is five standard deviations of a share measured over ctap taps, here about 0.0021
    // either way. With a fixed seed the outcome does not vary from run to run.
    EXPECT_NEAR(cOrdinary / ctap, q, 5 * std::sqrt(q / ctap));
    // The daily share is measured among the finds and not among the taps, so its margin is wider,
    // about 0.0084 around 0.02.
    EXPECT_NEAR(counts.cDaily / cOrdinary, 0.02, 5 * std::sqrt(0.02 / cOrdinary));
    EXPECT_EQ(counts.cNone + counts.cStone + counts.cDaily + counts.cArtifact, ctap);
    // Replaying works because tap resets the artifacts as well as the stream. An artifact still
    // owned would change both the chance and the artifact bands.
    EXPECT_EQ(tap(ctap, multiplier, 11).cStone + tap(ctap, multiplier, 11).cDaily, cOrdinary)
        << "the same seed finds the same loot";
}

TEST_F(LootHelperTest, WithoutThePermanentStoneEveryOrdinaryFindIsAStone) {
    readRemoteConfiguration();
    // The recorder has to exist before the taps, since it hears only what is announced during its
    // life.
    HubRecorder hub({"Loot_Found"});
    const Counts counts = tap(100000, 3000, 19);
    EXPECT_GT(counts.cStone, 0);
    EXPECT_EQ(counts.cDaily, 0);
    EXPECT_EQ(static_cast<int>(hub.heard.size()), counts.cStone) << "every ordinary find is announced";
}

TEST_F(LootHelperTest, OnceMapsCanBeFollowedTheTopShareOfFindsAreMaps) {
    readRemoteConfiguration();
    // Unlocking the ability is the one difference in setup from the runs above that find no maps.
    Kability::TreasureMap.unlock();
    const Counts counts = tap(200000, 2000, 11);
    const double cOrdinary = counts.cStone + counts.cMap;
    EXPECT_EQ(counts.cDaily, 0) << "the daily share stays stones without the permanent stone";
    EXPECT_NEAR(counts.cMap / cOrdinary, 0.04, 5 * std::sqrt(0.04 / cOrdinary));
    // tap collects each find through ClickResult, so the player's list must grow by exactly the
    // maps counted.
    EXPECT_EQ(static_cast<int>(Player::inst().rgmap.size()), counts.cMap) << "each map found is the player's";
}

TEST_F(LootHelperTest, FoundLootGoesToThePlayer) {
    Player& player = Player::inst();
    Kstone& stone = KstoneOther::Sheep;
    const int before = player.getStoneValue(KstoneOther::Sheep);
    stone.collect();
    EXPECT_EQ(player.getStoneValue(KstoneOther::Sheep), before + 1);
    EXPECT_EQ(stone.getName(), LS("kstone.sheep"));

    LootBlueprint blueprint;
    EXPECT_EQ(blueprint.getName(), LS("loot.blueprint"));
    EXPECT_EQ(blueprint.getKsound(), "Blueprint_Find");
    blueprint.collect();
    // Collecting a blueprint leaves it unclaimed with the player.
    EXPECT_EQ(player.cBlueprintUnclaimed(), 1);

    EXPECT_EQ(KartifactClick::Gem_Scales.getName(), LS("artifact.gem_scales"));
    KartifactClick::Gem_Scales.collect();
    EXPECT_TRUE(KartifactClick::Gem_Scales.fCollected());
}

}  // namespace
