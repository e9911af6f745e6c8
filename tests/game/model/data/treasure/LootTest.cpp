/*
 * Builds pieces of loot, collects them and reads the effect back from where it should land: a
 * resource stock, an artifact, the auto clicker, the player's gems or a callback. Name, sound,
 * tween end point and picture are read from the same objects. Stone, the Beads artifact and the
 * auto clicker are static state that outlives a single loot object, so the tests put them into a
 * known state before collecting.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "data/PlayerFixture.h"
#include "app/LangH.h"
#include "data/Kresource.h"
#include "data/artifacts/KartifactTime.h"
#include "data/stones/Kstone.h"
#include "data/treasure/LootArtifact.h"
#include "data/treasure/LootGeneric.h"
#include "data/treasure/LootResource.h"
#include "data/treasure/LootStoneMany.h"
#include "helpers/AutoClicker.h"

namespace {

class LootTest : public PlayerTest {
protected:
    // Gets the picture out of the callback by copying it into a local, so that a test can inspect
    // it after getDob has returned. Without a call the result would be a default-built picture,
    // and the count check is what reports that.
    static LootPicture pictureOf(const Loot& loot) {
        int cCalls = 0;
        LootPicture picture;
        loot.getDob([&](const LootPicture& p) {
            ++cCalls;
            picture = p;
        });
        EXPECT_EQ(cCalls, 1) << "the picture is handed over exactly once";
        return picture;
    }
};

// One grant: the stock is set to before, amount is collected, and after is the stock expected.
struct ResourceCase {
    const char* name;
    double before;
    double amount;
    double after;
    const char* shown;  // none: the formatter's business
};

void PrintTo(const ResourceCase& c, std::ostream* os) { *os << c.name; }

class LootResourceCases : public LootTest, public ::testing::WithParamInterface<ResourceCase> {};

TEST_P(LootResourceCases, AddsStraightToTheStock) {
    const ResourceCase& c = GetParam();
    Kresource::Stone.setValue(c.before);
    // Read after setValue, so that a difference at the end can only come from building or
    // collecting the loot.
    const double harvestedBefore = Kresource::Stone.getValueTotalHarvested();
    LootResource loot(ResVal("Stone", c.amount));
    if (c.shown) {
        EXPECT_EQ(loot.getName(), c.shown);
    }
    loot.collect();
    // With a stock of 10, an amount of -4 gives 6, while -40 would give -30 and is held at 0. A
    // NaN amount leaves the 10 as it was instead of turning the stock into NaN.
    EXPECT_DOUBLE_EQ(Kresource::Stone.getValue(), c.after);
    EXPECT_DOUBLE_EQ(Kresource::Stone.getValueTotalHarvested(), harvestedBefore) << "loot is not a harvest";
    const LootPicture picture = pictureOf(loot);
    EXPECT_EQ(picture.kind, LootPicture::Kind::ResourceLabel);
    EXPECT_EQ(picture.kresource, &Kresource::Stone);
    EXPECT_EQ(loot.getKsound(), "");
    EXPECT_EQ(loot.getPointTweenEnd(), (LootPoint{0, 0.13}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LootResourceCases,
    ::testing::Values(ResourceCase{"Positive", 10, 1500, 1510, "1,500 Stone"},
                      ResourceCase{"Zero", 10, 0, 10, "0 Stone"},
                      ResourceCase{"NotANumber", 10, std::numeric_limits<double>::quiet_NaN(), 10, nullptr},
                      ResourceCase{"NegativeLowers", 10, -4, 6, nullptr},
                      ResourceCase{"NegativeStopsAtZero", 10, -40, 0, nullptr}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(LootTest, AResourceThatIsNoKindGrantsNothing) {
    // The name matches no resource, yet collecting it must still return normally; the text label
    // keeps the name and the picture carries a null resource.
    LootResource loot(ResVal("Moonrock", 5));
    loot.collect();
    EXPECT_EQ(loot.getName(), "5 Moonrock");
    EXPECT_EQ(pictureOf(loot).kresource, nullptr);
}

TEST_F(LootTest, AnArtifactIsCollectedOrALevelSetsTheAutoClicker) {
    Kartifact& artifact = KartifactTime::Beads;
    artifact.reset();
    LootArtifact plain(artifact);
    EXPECT_EQ(plain.getName(), artifact.name());
    plain.collect();
    EXPECT_TRUE(artifact.fCollected());
    EXPECT_EQ(plain.getKsound(), "AchievementBig");
    EXPECT_EQ(plain.getPointTweenEnd(), lootpoint::kBottomCentre);
    EXPECT_EQ(pictureOf(plain).kartifact, &artifact);

    // Only -1 means that no level is given: level 0 is a level.
    artifact.reset();
    // Starting from 5 makes the 0 expected below a visible change, not a value that was there
    // already.
    AutoClicker::init(5);
    LootArtifact levelled(artifact, 0);
    EXPECT_EQ(levelled.getName(), artifact.name() + " (Level 0)");
    levelled.collect();
    EXPECT_EQ(AutoClicker::level(), 0);
    EXPECT_FALSE(artifact.fCollected()) << "a level sets the auto clicker whatever artifact is held";
    artifact.reset();
}

TEST_F(LootTest, ManyStonesLookLikeOneAndAddTheirCount) {
    LootStoneMany loot(KstoneOther::Gem, 5);
    EXPECT_EQ(loot.getName(), KstoneOther::Gem.getName()) << "counted on the Gem label of the reveal";
    EXPECT_EQ(loot.getKsound(), KstoneOther::Gem.getKsound());
    EXPECT_EQ(loot.getPointTweenEnd(), KstoneOther::Gem.getPointTweenEnd());
    const LootPicture picture = pictureOf(loot);
    EXPECT_EQ(picture.kind, LootPicture::Kind::Stone);
    EXPECT_EQ(picture.index, KstoneOther::Gem.iasset());
    // Two collects of 5 make 10, which also relies on the player starting the test without gems.
    loot.collect();
    loot.collect();
    EXPECT_EQ(Player::inst().cGem(), 10) << "each collect grants again";
}

TEST_F(LootTest, GenericLootRunsItsActionOnEveryCollect) {
    // No action is passed here, so collect has to cope with having nothing to run.
    LootGeneric quiet("Nothing", "empty", "", {0.2, 0.3});
    quiet.collect();
    EXPECT_EQ(quiet.getName(), "Nothing");
    EXPECT_EQ(quiet.getPointTweenEnd(), (LootPoint{0.2, 0.3}));
    EXPECT_EQ(pictureOf(quiet).texture, "empty");

    int cCollected = 0;
    LootGeneric counted("Candy", "candy", "CandyCrunch", {1, 0}, [&cCollected] { ++cCollected; });
    counted.collect();
    counted.collect();
    EXPECT_EQ(cCollected, 2);
    EXPECT_EQ(counted.getKsound(), "CandyCrunch");
}

}  // namespace
