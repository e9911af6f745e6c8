/*
 * Checks which blueprint-locked levels are offered for unlocking and what spending a blueprint
 * changes. The candidate list feeds both the random draw and the spend, so the tests take their
 * levels from it. A spend touches two states, the player's blueprints and the level's lock, which
 * must change together or not at all. The locks belong to the shared catalogue, so the fixture
 * restores them before and after each test.
 */
#include <gtest/gtest.h>

#include <set>

#include "BenefitFixture.h"
#include "app/LangH.h"
#include "data/Player.h"
#include "data/building/BlueprintUnlock.h"
#include "data/building/BuildPhase.h"
#include "data/building/Kbuildable.h"
#include "data/building/Kbuilding.h"
#include "platform/core/RandomSource.h"

namespace {

class BlueprintUnlockTest : public CatalogueTest {
protected:
    // The base step wires the building and ship kinds, so it has to run before their levels are
    // reset.
    void SetUp() override {
        CatalogueTest::SetUp();
        // The locks as a new game has them, whatever an earlier test left.
        Kbuildable::removeNewGamePlus(0);
        Kbuildable::resetBuildPhase(true);
    }
    void TearDown() override {
        while (Player::inst().cBlueprintUnclaimed() > 0) Player::inst().removeBlueprint();
        // Added new-game-plus levels go first, so the reset that follows works on the plain level
        // lists.
        Kbuildable::removeNewGamePlus(0);
        Kbuildable::resetBuildPhase(true);
        CatalogueTest::TearDown();
    }

    // Dereferences the level without a check, so the kind must have it; levels from the candidate
    // list do.
    static BuildPhase& phaseOf(const BuildableLevel& level) { return *level.kbuildable->getBuildPhaseAt(level.level); }

    // Lifts every blueprint lock but the Mysterium's first level's.
    static void unlockAllButMysterium() {
        // The spared level is matched by kind and by address, so the Mysterium's higher levels are
        // unlocked along with the rest.
        for (const Kbuildable* kind : Kbuildable::rg())
            for (const auto& phase : kind->getRgbuildPhase())
                if (!(kind == Kbuilding::Mysterium && phase.get() == kind->getBuildPhaseAt(0)))
                    phase->setBlueprintLockedNow(false);
    }
};

}  // namespace

TEST_F(BlueprintUnlockTest, CandidatesAreEachKindsLowestLockedLevelThatCanBeBuiltAndNeverTheMysteriumWhileOthersRemain) {
    const std::vector<BuildableLevel> list = BlueprintUnlock::rgcandidate();
    ASSERT_FALSE(list.empty()) << "a new game has blueprint-locked levels";
    std::set<const Kbuildable*> kinds;
    for (const BuildableLevel& level : list) {
        EXPECT_TRUE(kinds.insert(level.kbuildable).second) << "one level per kind: " << level.kbuildable->getName();
        EXPECT_NE(level.kbuildable, Kbuilding::Mysterium);
        const BuildPhase& phase = phaseOf(level);
        EXPECT_TRUE(phase.fBlueprintLocked());
        EXPECT_FALSE(phase.fSecret());
        for (int lower = 0; lower < level.level; ++lower) {
            const BuildPhase* below = level.kbuildable->getBuildPhaseAt(lower);
            // A lower level may keep its blueprint lock if its building lock holds too, since it
            // could not be built anyway. Only one with the blueprint lock alone would have been
            // the right candidate.
            EXPECT_FALSE(below->fBlueprintLocked() && !below->fLockedBuilding()) << "the lowest such level";
        }
    }
    // The seed makes the draw repeatable. Only membership in the list is checked, so no particular
    // level is expected.
    plat::RandomSource::seed(7);
    const auto drawn = BlueprintUnlock::getRandomLocked();
    ASSERT_TRUE(drawn);
    EXPECT_NE(std::find(list.begin(), list.end(), *drawn), list.end());
}

TEST_F(BlueprintUnlockTest, TheMysteriumsFirstLevelComesLastThenNothingIsLeft) {
    ASSERT_NE(Kbuilding::Mysterium, nullptr);
    // Sets the lock explicitly, so the result does not depend on how the catalogue starts this
    // level.
    Kbuilding::Mysterium->getBuildPhaseAt(0)->setBlueprintLockedNow(true);
    unlockAllButMysterium();
    EXPECT_EQ(BlueprintUnlock::rgcandidate(), std::vector<BuildableLevel>{BuildableLevel(Kbuilding::Mysterium, 0)});
    Kbuilding::Mysterium->getBuildPhaseAt(0)->setBlueprintLockedNow(false);
    EXPECT_TRUE(BlueprintUnlock::rgcandidate().empty());
    EXPECT_FALSE(BlueprintUnlock::getRandomLocked());
    EXPECT_EQ(BlueprintUnlock::cLocked(), 0);
}

TEST_F(BlueprintUnlockTest, ASpendTakesOneBlueprintAndLiftsOneLockOrChangesNothing) {
    Player& player = Player::inst();
    const BuildableLevel level = BlueprintUnlock::rgcandidate().at(0);
    const int cLocked = BlueprintUnlock::cLocked();
    const int cUsed = player.cBlueprintUsed();

    EXPECT_EQ(BlueprintUnlock::spend(level).refusal, LS("blueprint.refused.none"));
    EXPECT_TRUE(phaseOf(level).fBlueprintLocked()) << "no blueprint, no unlock";
    EXPECT_EQ(player.cBlueprintUsed(), cUsed);

    player.addBlueprint();
    // The second blueprint matters: after one is spent, 2 - 1 = 1 remains, so the later refusal
    // can only come from the level being unlocked already.
    player.addBlueprint();
    EXPECT_TRUE(BlueprintUnlock::spend(level).fDone);
    EXPECT_FALSE(phaseOf(level).fBlueprintLocked());
    EXPECT_EQ(BlueprintUnlock::cLocked(), cLocked - 1);
    EXPECT_EQ(player.cBlueprintUnclaimed(), 1);
    EXPECT_EQ(player.cBlueprintUsed(), cUsed + 1);

    EXPECT_EQ(BlueprintUnlock::spend(level).refusal, LS("blueprint.refused.not_locked")) << "a level unlocks once";
    EXPECT_EQ(player.cBlueprintUnclaimed(), 1) << "and the blueprint is kept";
    EXPECT_EQ(BlueprintUnlock::cLocked(), cLocked - 1);
}
