/*
 * Tests benefits that hand over things: stones, blueprints, artifacts, bonus level ups and worker
 * levels. The usual path is to build a benefit, read its text, trigger it, and look for the change
 * in the shared Player or in the catalogue object concerned. The tests also pin what makeAttrBPlus
 * gives for an upgraded building, which is the same object, a new smaller benefit or nothing,
 * depending on the kind. Artifacts are catalogue objects that outlive a test, so the fixture
 * resets those it names around each one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BenefitFixture.h"
#include "data/building/AttrBArtifact.h"
#include "data/building/AttrBBlueprint.h"
#include "data/building/AttrBLevelUp.h"
#include "data/building/AttrBLevelupWorker.h"
#include "data/building/AttrBStone.h"
#include "data/daily/LevelBonus.h"
#include "data/worker/WorkerType.h"

namespace {

class AttrBItemsTest : public BenefitSoundTest {
protected:
    void SetUp() override {
        BenefitSoundTest::SetUp();
        // An artifact collected by an earlier test would already read as an upgrade, so the state
        // is cleared before the test as well as after it.
        KartifactPower::Sapphire.reset();
        KartifactTime::Beads.reset();
    }
    void TearDown() override {
        // Undone before the base TearDown, the reverse of SetUp, so the resets still run with the
        // base fixture in place.
        KartifactPower::Sapphire.reset();
        KartifactTime::Beads.reset();
        BenefitSoundTest::TearDown();
    }
};

struct StoneCase {
    const char* name;
    int c;
    const char* text;  // after the count, with NAME for the kind's name
};

void PrintTo(const StoneCase& c, std::ostream* os) { *os << c.name; }

class AttrBStones : public AttrBItemsTest, public ::testing::WithParamInterface<StoneCase> {};

// Copies up to plus 4 share the stones; later copies carry none.
TEST_P(AttrBStones, GrantsTheCountUpToPlusFour) {
    const StoneCase& c = GetParam();
    Kstone& kstone = KstoneOther::Sheep;
    auto benefit = std::make_shared<AttrBStone>(kstone, c.c);
    std::string expected = c.text;
    // Swaps the four letters of NAME for the kind's name, so 3 NAMEs becomes 3, the name and a
    // plural s. The text must contain NAME, since replace throws when find comes back with npos.
    expected.replace(expected.find("NAME"), 4, kstone.name());
    EXPECT_EQ(benefit->getStDescriptor(), expected);
    const int before = Player::inst().getStoneValue(kstone);
    benefit->trigger();
    benefit->trigger();
    // Two triggers grant the count twice: with a count of 3 the player gains 6. Measuring from the
    // value read beforehand keeps the check independent of what was owned.
    EXPECT_EQ(Player::inst().getStoneValue(kstone), before + 2 * c.c);
    // Comparing shared pointers compares identity, so these copies must be the very same object.
    // Plus 4 is the last that shares and plus 5 the first that gets null, so callers have to
    // expect a null copy.
    for (int iPlus = 1; iPlus <= 4; ++iPlus) EXPECT_EQ(benefit->makeAttrBPlus(iPlus), benefit) << iPlus;
    EXPECT_EQ(benefit->makeAttrBPlus(5), nullptr);
    EXPECT_EQ(benefit->makeAttrBPlus(9), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, AttrBStones,
                         ::testing::Values(StoneCase{"One", 1, "NAME"}, StoneCase{"Three", 3, "3 NAMEs"}),
                         [](const auto& param) { return std::string(param.param.name); });

// Without a count the benefit starts at one stone, and addValue raises it to two, which also turns
// the text plural.
TEST_F(AttrBItemsTest, AStoneAltarFoldsIntoOneBenefit) {
    auto benefit = std::make_shared<AttrBStone>(KstoneOther::Gem);
    benefit->addValue();
    EXPECT_EQ(benefit->getStDescriptor(), "2 " + KstoneOther::Gem.name() + "s");
    EXPECT_EQ(&benefit->kstone(), &KstoneOther::Gem);
}

TEST_F(AttrBItemsTest, BlueprintsAndArtifacts) {
    auto blueprint = std::make_shared<AttrBBlueprint>();
    EXPECT_EQ(blueprint->getStDescriptor(), "Blueprint");
    blueprint->trigger();
    EXPECT_EQ(Player::inst().cBlueprintUnclaimed(), 1);
    // Stops the test here if no sound was played, because front on an empty container is
    // undefined.
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.front(), "Blueprint_Find");

    Kartifact& kartifact = KartifactPower::Sapphire;
    auto artifact = std::make_shared<AttrBArtifact>(kartifact);
    EXPECT_EQ(artifact->getStDescriptor(), kartifact.name());
    artifact->trigger();
    EXPECT_TRUE(kartifact.fCollected());
    // The same object gave the plain name before the trigger, so the text is worked out on each
    // call from whether the artifact is owned.
    EXPECT_EQ(artifact->getStDescriptor(), LS("autoclicker.upgraded") + " " + kartifact.name())
        << "an owned artifact reads as an upgrade";
    EXPECT_EQ(artifact->makeAttrBPlus(2), artifact);
}

TEST_F(AttrBItemsTest, LevelUpsGrantTheirCountButCopiesGrantOne) {
    Player& player = Player::inst();
    auto two = std::make_shared<AttrBLevelUp>(2);
    EXPECT_EQ(two->getStDescriptor(), "2 Bonus Level Ups");
    two->trigger();
    ASSERT_EQ(player.rglevelbonus.size(), 2u);
    EXPECT_EQ(player.rglevelbonus[0]->level, -1) << "not tied to an experience level";
    // The copy is a new benefit worth one level up, whatever the original's count of 2 or the plus
    // of 3. Its trigger takes the list from 2 entries to 3.
    auto plus = std::dynamic_pointer_cast<AttrBLevelUp>(two->makeAttrBPlus(3));
    ASSERT_TRUE(plus);
    EXPECT_EQ(plus->getStDescriptor(), "Bonus Level Up");
    plus->trigger();
    EXPECT_EQ(player.rglevelbonus.size(), 3u);
}

TEST_F(AttrBItemsTest, WorkerLevelsGoToTheKindOrWaitForThePlayer) {
    // With no kind given, the levels are stored on the player as a number still to be assigned.
    auto pending = std::make_shared<AttrBLevelupWorker>(3);
    EXPECT_EQ(pending->getStDescriptor(), "3 Worker Level Ups");
    pending->trigger();
    EXPECT_EQ(Player::inst().cLevelupWork(), 3);

    Kworker& builder = Kworker::Builder;
    // Read first because the kind is a catalogue object, and its level need not start from a fixed
    // number.
    const double level = builder.workerType().level;
    auto specific = std::make_shared<AttrBLevelupWorker>(2, &builder);
    EXPECT_EQ(specific->getStDescriptor(), "2 " + builder.nameDisplay() + " Level Ups");
    specific->trigger();
    EXPECT_DOUBLE_EQ(builder.workerType().level, level + 2);
    EXPECT_EQ(Player::inst().cLevelupWork(), 3) << "a kind's levels are not left to assign";
    EXPECT_EQ(specific->makeAttrBPlus(1), specific);
}

}  // namespace
