/*
 * Tests benefits that unlock refining, abilities and workers, and the plain text benefit that
 * grants nothing. What sets them apart is whether they are triggered again when a save is loaded
 * and what an upgraded copy turns into: a refining multiplier, nothing, an equal worker unlock or
 * the text with a level numeral. The unlocks act on shared catalogue objects, so the tests compare
 * against those objects' own names and against levels read beforehand. The last test covers a text
 * that arrives after its benefit was built.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "BenefitFixture.h"
#include "data/building/AttrBAbilityUnlock.h"
#include "data/building/AttrBEmpty.h"
#include "data/building/AttrBMultiplier.h"
#include "data/building/AttrBRefineUnlock.h"
#include "data/building/AttrBWorkerUnlock.h"
#include "data/worker/WorkerType.h"

namespace {

using AttrBUnlockTest = BenefitTest;

TEST_F(AttrBUnlockTest, RefineUnlocksRepeatOnLoadAndBecomeARefiningBoostInCopies) {
    KresourceRefined& coin = KresourceRefined::Coin;
    auto benefit = std::make_shared<AttrBRefineUnlock>(coin);
    const std::string source = coin.getKresourceRefinedFrom()->getNameDisplay();
    EXPECT_EQ(benefit->getStDescriptor(), "Refine " + source + " into " + coin.getNameDisplay() + " (0.1:1)");
    // The ratio belongs to coin; another refined resource such as cloth must not show it.
    EXPECT_EQ(AttrBRefineUnlock(KresourceRefined::Cloth).getStDescriptor().find("(0.1:1)"), std::string::npos);
    EXPECT_TRUE(benefit->fTriggerBuildAttrOnLoad());
    benefit->trigger();
    // Loading a save triggers the unlock again, so a second run must leave the resource unlocked
    // and do nothing worse.
    benefit->trigger();
    EXPECT_TRUE(coin.fUnlocked()) << "unlocking twice is harmless";

    for (int iPlus : {1, 3}) {
        std::shared_ptr<AttrB> plus = benefit->makeAttrBPlus(iPlus);
        // Going on makes sense only if the copy is a multiplier; a second unlock would add nothing
        // to a resource that is already open.
        ASSERT_TRUE(std::dynamic_pointer_cast<AttrBMultiplierRefine>(plus)) << iPlus;
        // Set again on each pass, so both copies start from 3 and end at 3 times 4, which is 12.
        // The factor does not grow with the plus.
        Player::inst().setMultiplierRefining(3);
        EXPECT_EQ(plus->getStDescriptor(), "x4 Refine per Click");
        plus->trigger();
        EXPECT_DOUBLE_EQ(Player::inst().multiplierRefiningTrue(), 12);
    }
    EXPECT_EQ(AttrBRefineUnlockNew(coin).getStDescriptor(), "Can Refine " + coin.getNameDisplay() + "!");
}

TEST_F(AttrBUnlockTest, AbilityUnlocksAnnounceOnEveryLoadAndAreNeverCopied) {
    Kability& kability = Kability::ClayRefine;
    auto benefit = std::make_shared<AttrBAbilityUnlock>(kability);
    EXPECT_EQ(benefit->getStDescriptor(), kability.stname());
    EXPECT_TRUE(benefit->fTriggerBuildAttrOnLoad());
    // Listens under the ability's own name, which is also the name its unlock is announced by.
    HubRecorder hub({kability.stname()});
    benefit->trigger();
    benefit->trigger();
    EXPECT_TRUE(kability.fUnlocked());
    EXPECT_EQ(hub.heard.size(), 2u) << "a repeated unlock is announced again";
    // Callers have to cope with null here, as an ability has nothing more to give at a higher
    // level.
    EXPECT_EQ(benefit->makeAttrBPlus(1), nullptr);
}

TEST_F(AttrBUnlockTest, WorkerUnlockLevelsTheKindAndCopiesAsItsEqual) {
    Kworker& builder = Kworker::Builder;
    const double level = builder.workerType().level;
    auto benefit = std::make_shared<AttrBWorkerUnlock>(builder, 2);
    EXPECT_EQ(benefit->getStDescriptor(), "1 " + builder.nameDisplay() + " Levelups");
    // Unlike the other unlocks, this one raises the level on each trigger, so repeating it on load
    // would add a level every time.
    EXPECT_FALSE(benefit->fTriggerBuildAttrOnLoad());
    benefit->trigger();
    // One level is gained although the benefit was built with 2: that argument is the worker
    // type's index, not a number of levels.
    EXPECT_DOUBLE_EQ(builder.workerType().level, level + 1);
    auto plus = std::dynamic_pointer_cast<AttrBWorkerUnlock>(benefit->makeAttrBPlus(2));
    ASSERT_TRUE(plus);
    EXPECT_NE(plus, benefit);
    // The copy is a new object, but it points at the same catalogue worker, so triggering it would
    // level the same kind.
    EXPECT_EQ(&plus->kworker, &builder);
    EXPECT_EQ(plus->iworkertype, 2);
}

struct EmptyCopyCase {
    const char* name;
    int iPlus;
    int iNewNewGamePlus;
    bool fEventRunning;
    const char* expected;
};

void PrintTo(const EmptyCopyCase& c, std::ostream* os) { *os << c.name; }

class AttrBEmptyCopy : public AttrBUnlockTest, public ::testing::WithParamInterface<EmptyCopyCase> {};

// The numeral goes on the copy alone; the original keeps its plain text.
TEST_P(AttrBEmptyCopy, AddsTheShownLevelInRomanNumerals) {
    const EmptyCopyCase& c = GetParam();
    NewGamePlus::iNewNewGamePlus = c.iNewNewGamePlus;
    Kfont::style.fEventRunning = c.fEventRunning;
    auto benefit = std::make_shared<AttrBEmpty>("School");
    EXPECT_EQ(benefit->makeAttrBPlus(c.iPlus)->getStDescriptor(), c.expected);
    EXPECT_EQ(benefit->getStDescriptor(), "School");
}

// The shown level is the plus added to iNewNewGamePlus, so 2 and 2 give IV. While an event is
// running the numeral comes out empty, but the space before it stays, hence the trailing blank in
// the last row.
INSTANTIATE_TEST_SUITE_P(Cases, AttrBEmptyCopy,
                         ::testing::Values(EmptyCopyCase{"PlusOne", 1, 0, false, "School I"},
                                           EmptyCopyCase{"PlusTwo", 2, 0, false, "School II"},
                                           EmptyCopyCase{"CountsNewNewGamePlus", 2, 2, false, "School IV"},
                                           EmptyCopyCase{"InsideAnEvent", 1, 0, true, "School "}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(AttrBUnlockTest, AnEmptyTextArrivingLaterReplacesTheFirst) {
    AttrBEmpty::Setter setter;
    // The callback receives the setter while the benefit is being built, and the test keeps it in
    // order to deliver the text later.
    std::shared_ptr<AttrB> benefit = std::make_shared<AttrBEmpty>("", [&](AttrBEmpty::Setter s) { setter = s; });
    EXPECT_EQ(benefit->getStDescriptor(), "") << "nothing to list yet";
    setter("Sails to far cities");
    EXPECT_EQ(benefit->getStDescriptor(), "Sails to far cities");
    benefit.reset();
    // The benefit is gone by now, so the setter must be able to tell and drop the text; writing
    // through a plain pointer would touch freed memory.
    setter("a setter outliving its benefit writes nowhere");
}

}  // namespace
