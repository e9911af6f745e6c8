/*
 * Checks the achievement manager from the shipped list onwards: which achievements are current,
 * how they complete and are collected, and how their states are saved and restored. It also covers
 * the copies made for New Game Plus levels, whose names carry one plus per level and whose numbers
 * are scaled and later divided. Tests load the list, play or set flags by hand, then look at the
 * current list. The game's level and the flags on Player are static, so tests that change them set
 * them back at the end.
 */
#include <cmath>
#include <functional>
#include <set>
#include <typeinfo>

#include "app/LangH.h"
#include "CheevoFixture.h"
#include "data/achievements/ConditionKinds.h"
#include "data/building/Kbuildable.h"
#include "helpers/Dispatcher.h"

namespace {

using CheevoManTest = CheevoTest;

TEST_F(CheevoManTest, ANewGameHasTheFirstThreeAchievementsCurrent) {
    loadShipped();
    EXPECT_EQ(currentNames(), (std::vector<std::string>{"Lumberjack", "A New Beginning", "Sealegs"}));
    for (const Cheevo* cheevo : man().rgCurrent()) EXPECT_FALSE(cheevo->fCompleted()) << cheevo->name();
}

TEST_F(CheevoManTest, PlayingToTheGoalCompletesOnceAndCollectingGrantsOnceAndBringsTheNext) {
    loadShipped();
    Cheevo& lumberjack = *man().getByName("Lumberjack");
    int cComplete = 0;
    plat::ScopedListener heard(lumberjack.events(), Cheevo::kComplete, [&](plat::Event&) { ++cComplete; });
    Kresource& lumber = KresourceSupply::Lumber;
    // One short of the goal of 50. The next harvest reaches it, and the 30 after that shows that
    // going further doesn't raise completion a second time.
    lumber.harvestValue(49);
    EXPECT_FALSE(lumberjack.fCompleted());
    EXPECT_EQ(man().collect(lumberjack).refusal, LS("cheevo.refused.not_completed"));
    lumber.harvestValue(1);
    lumber.harvestValue(30);
    EXPECT_TRUE(lumberjack.fCompleted());
    EXPECT_EQ(cComplete, 1);

    // Read after the harvests, so the difference below is the reward of 200 alone.
    const double before = lumber.getValue();
    const CheevoCollect result = man().collect(lumberjack);
    EXPECT_TRUE(result.fDone);
    EXPECT_NEAR(lumber.getValue(), before + 200, 1e-9);
    EXPECT_TRUE(lumberjack.fCollected());
    // The result carries the achievement that took the freed place, and that one joins at the end
    // of the current list.
    ASSERT_NE(result.changed, nullptr);
    EXPECT_EQ(result.changed->name(), "VH Certificate");
    EXPECT_TRUE(result.changed->fCompleted()) << "met already when it became current";
    EXPECT_EQ(currentNames(), (std::vector<std::string>{"A New Beginning", "Sealegs", "VH Certificate"}));

    // The refusal is a different one now: the achievement is still completed, but it has left the
    // current list.
    EXPECT_EQ(man().collect(lumberjack).refusal, LS("cheevo.refused.not_current"));
    EXPECT_NEAR(lumber.getValue(), before + 200, 1e-9) << "a second collect grants nothing";
}

TEST_F(CheevoManTest, TheSectionRestoresStatesByNameWhateverThePositions) {
    loadShipped();
    Cheevo& lumberjack = *man().getByName("Lumberjack");
    KresourceSupply::Lumber.harvestValue(50);
    man().collect(lumberjack);
    Cheevo& sealegs = *man().getByName("Sealegs");
    sealegs.setFCompleted(true);
    SaveObject section = man().getObjectSave();
    // Lumberjack is collected, Sealegs was completed by hand and VH Certificate completed on
    // becoming current. A New Beginning is neither, so it has no record.
    EXPECT_EQ(section.size(), 3u) << "only completed or collected achievements, VH Certificate among them";
    // Positions that no longer match still restore by name.
    SaveObject shuffled = SaveObject::object();
    int i = 90;
    // The three records get the keys 90, 91 and 92, which match no position they were saved under.
    for (const auto& record : section) shuffled[std::to_string(i++)] = record;

    // Passing true also takes the states away, so what is found after loading can only come from
    // the section.
    man().reset(true);
    EXPECT_FALSE(lumberjack.fCollected());
    man().loadFromSave(shuffled);
    EXPECT_TRUE(lumberjack.fCollected());
    EXPECT_TRUE(lumberjack.fCompleted());
    EXPECT_TRUE(sealegs.fCompleted());
    EXPECT_FALSE(sealegs.fCollected());
    EXPECT_EQ(currentNames(), (std::vector<std::string>{"A New Beginning", "Sealegs", "VH Certificate"}));
}

TEST_F(CheevoManTest, AConditionListensOnceHoweverOftenItBecomesCurrent) {
    loadShipped();
    // The count after loading is the reference. If a reset added a listener without ending the old
    // one, twenty of them would make it grow.
    const std::size_t cListening = KresourceSupply::Lumber.events().listenerCount(plat::events::kChange);
    for (int i = 0; i < 20; ++i) man().reset(true);
    EXPECT_EQ(KresourceSupply::Lumber.events().listenerCount(plat::events::kChange), cListening);
}

TEST_F(CheevoManTest, AtMostOneCurrentAchievementPerConditionKindButTheBuildingKinds) {
    loadShipped();
    // With the first three marked as collected by hand, the reset has to choose a new set, which
    // is the choice being tested.
    for (const char* name : {"Lumberjack", "A New Beginning", "Sealegs"}) {
        Cheevo& cheevo = *man().getByName(name);
        cheevo.setFCompleted(true);
        cheevo.setFCollected(true);
    }
    man().reset(false);
    std::set<std::string> kinds;
    for (const Cheevo* cheevo : man().rgCurrent()) {
        // Building conditions may appear more than once, so they are left out of the check.
        if (dynamic_cast<const ConditionBuilding*>(cheevo->condition().get())) continue;
        // insert reports false when the kind is already in the set, that is, when two current
        // achievements share it.
        EXPECT_TRUE(kinds.insert(typeid(*cheevo->condition()).name()).second) << cheevo->name();
    }
    EXPECT_EQ(man().rgCurrent().size(), 3u);
}

TEST_F(CheevoManTest, CopiesFollowTheLevelAndNoneAboveItStays) {
    loadShipped();
    // The number of achievements from the file, without copies, to compare with once the level is
    // back at 0.
    const std::size_t cOriginal = man().lengthOriginal();
    man().setNewGamePlus(5);
    EXPECT_NE(man().getByName("Lumberjack+++++"), nullptr);
    EXPECT_EQ(man().getByName("Master Forger+"), nullptr) << "an artifact reward makes no copy";
    EXPECT_EQ(man().getByName("Music Lover+"), nullptr) << "a condition without a copy makes none";
    EXPECT_NE(man().getByName("Prospector+++"), nullptr);
    // Compares the addresses of the condition objects, so an equal but separate condition would
    // fail.
    EXPECT_EQ(&*man().getByName("Prospector+++")->condition(), &*man().getByName("Prospector")->condition())
        << "a shared condition";
    // Make a copy of a high level current, then move down.
    for (const auto& cheevo : man().rg()) {
        if (cheevo->iNewGamePlus() == 0) {
            cheevo->setFCompleted(true);
            cheevo->setFCollected(true);
        }
    }
    man().reset(false);
    // The manager's level decides which copies exist, and the game's own level is a separate
    // static value, so the test moves both.
    NewGamePlus::iNewGamePlus = 5;
    man().setupCurrent();
    // Going from 5 to 2 has to drop the higher copies from the current list as well as from the
    // full one, or a current entry would refer to a copy that is gone.
    man().setNewGamePlus(2);
    NewGamePlus::iNewGamePlus = 2;
    for (const auto& cheevo : man().rg()) EXPECT_LE(cheevo->iNewGamePlus(), 2) << cheevo->name();
    for (const Cheevo* cheevo : man().rgCurrent()) EXPECT_LE(cheevo->iNewGamePlus(), 2) << cheevo->name();
    EXPECT_EQ(man().getByName("Lumberjack+++"), nullptr);
    // Filling the current list again must not bring a higher copy back.
    man().setupCurrent();
    for (const Cheevo* cheevo : man().rgCurrent()) EXPECT_LE(cheevo->iNewGamePlus(), 2) << cheevo->name();
    man().setNewGamePlus(0);
    EXPECT_EQ(man().rg().size(), cOriginal) << "level 0 leaves exactly the file's achievements";
    NewGamePlus::iNewGamePlus = 0;
}

TEST_F(CheevoManTest, AShortenedLevelIsRefilledWithoutDoublingItsCopies) {
    loadShipped();
    man().setNewGamePlus(3);
    const std::size_t cAtThree = man().rg().size();
    // Asking for the level it already has adds nothing. Going down to 1 drops two levels of
    // copies, and the return to 3 has to make just those again.
    man().setNewGamePlus(3);
    man().setNewGamePlus(1);
    man().setNewGamePlus(3);
    EXPECT_EQ(man().rg().size(), cAtThree);
}

// The copy of a level multiplies, the division by the sold levels divides; each row is a kind,
// a level, the divisor and the number it must end with.
TEST_F(CheevoManTest, DivisionReturnsTheCopiesNumbers) {
    struct Case {
        const char* name;
        int level;
        double divisor;
        double expected;
        std::function<double(const Condition&)> number;
    };
    // The cast to a reference throws std::bad_cast if a row names an achievement with another kind
    // of condition, so a wrong row can't pass unnoticed.
    auto target = [](const Condition& condition) { return dynamic_cast<const ConditionMeasured&>(condition).target(); };
    auto meters = [](const Condition& condition) { return dynamic_cast<const ConditionExploreDist&>(condition).meters; };
    // Lumberjack at level 1 asks for 50 × 2600 = 130,000, which divided by 1000 gives 130. A
    // divisor of 1e-3 multiplies by 1000 instead. The last three rows grow by a small addition or
    // stay small, as with 5 + 110 = 115, and the divisor leaves them alone.
    const std::vector<Case> cases = {
        {"Lumberjack", 1, 1000, 50 * 2600 / 1000.0, target},
        {"Lumberjack", 2, 1e6, 50 * 2600.0 * 2600 / 1e6, target},
        {"Lumberjack", 3, 1e-3, 50 * std::pow(2600.0, 3) * 1e3, target},
        {"Woodworker", 2, 1000, 500 * 1e6 / 1000, target},
        {"Townsfolk", 1, 1000, 50 * 2500 / 1000.0, target},
        {"Master Builder", 1, 1000, 2 * 700 / 1000.0, target},
        {"Merchant", 2, 1e6, 1000 * 2500.0 * 2500 / 1e6, target},
        {"Far Horizons", 1, 1000, 5000 * 2500 / 1000.0, meters},
        {"Apprentice", 2, 1000, 5 + 110, target},
        {"Treasure Hunter", 4, 1000, 3 + 48, target},
        {"Stone Cold", 2, 1000, 9, target},
    };
    for (const Case& c : cases) {
        // Starts each row from a freshly loaded list, so the level and division of the row before
        // have no effect on it.
        man().resetForTests();
        loadShipped();
        man().setNewGamePlus(c.level);
        man().divideValues(c.divisor);
        const Cheevo* copy = man().getByName(c.name + NewGamePlus::getStPlus(c.level));
        ASSERT_NE(copy, nullptr) << c.name;
        // The ratio is compared, not the difference, because the expected numbers run from 1.4 to
        // about 8.8e14 and no single absolute tolerance would suit them.
        EXPECT_NEAR(c.number(*copy->condition()) / c.expected, 1, 1e-12) << c.name << " level " << c.level;
        // Dividing by the inverse multiplies the numbers back.
        man().divideValues(1 / c.divisor);
    }
}

TEST_F(CheevoManTest, ABankConditionWaitsForItsDivisionBeforeItListens) {
    ConditionBank bank(nullptr, 5000);
    // While this flag is set, the bank's goal is still the undivided 5000, so listening is put
    // off.
    Player::inst().setFDivideNGP(true);
    bank.beginListeners();
    EXPECT_FALSE(bank.fListening());
    // The division does two things: it brings the goal to 5000 / 1000 = 5 and it starts the
    // listening that was put off.
    bank.divideValues(1000);
    EXPECT_TRUE(bank.fListening());
    EXPECT_DOUBLE_EQ(bank.value, 5);
    Player::inst().setFDivideNGP(false);
}

TEST_F(CheevoManTest, ASharedConditionCompletesEveryAchievementThatSharesIt) {
    loadShipped();
    man().setNewGamePlus(2);
    Cheevo& prospector = *man().getByName("Prospector");
    // Only the original is made current by hand. The copies complete with it because the one
    // condition reports to each achievement that holds it.
    man().addToCurrent(prospector);
    prospector.condition()->beginListeners();
    Dispatcher::dispatch(hub::mineFind);
    EXPECT_TRUE(prospector.fCompleted());
    EXPECT_TRUE(man().getByName("Prospector+")->fCompleted());
    EXPECT_TRUE(man().getByName("Prospector++")->fCompleted());
}

TEST_F(CheevoManTest, AnArtifactRewardGrantsItsArtifactAndIsNotRedoneWhileOwned) {
    loadShipped();
    Cheevo& forger = *man().getByName("Master Forger");
    Kartifact& forge = *Kartifact::fromID("crystal_ball");
    EXPECT_FALSE(forger.fNoRedo());
    forger.setFCompleted(true);
    // The rewards are triggered directly, without going through collect, so the test doesn't
    // depend on the achievement being current.
    for (const auto& attrb : forger.rgattrB()) attrb->trigger();
    forger.setFCollected(true);
    EXPECT_TRUE(forge.fCollected());
    EXPECT_TRUE(forger.fNoRedo());
    // A collected achievement whose artifact is still owned isn't offered again, even where
    // repeating is allowed.
    EXPECT_FALSE(man().fShouldAddToCurrent(forger, true));
    forge.reset();
    EXPECT_TRUE(man().fShouldAddToCurrent(forger, true)) << "collectable again once the artifact is gone";
    // The collected flag set above has been cleared by now, so the achievement can be collected a
    // second time.
    EXPECT_FALSE(forger.fCollected());
}

TEST_F(CheevoManTest, ListensOnlyTheLevelsAtMostTenAndCountsNoneAboveIt) {
    loadShipped();
    NewGamePlus::iNewGamePlus = 11;
    // At level 11 there is nothing left to count, so the number is 0 and not that of the level
    // below.
    EXPECT_EQ(man().cNotCollected(), 0);
    NewGamePlus::iNewGamePlus = 0;
    EXPECT_GT(man().cNotCollected(), 0);
    const std::string name = man().getByName("Lumberjack")->nameDisplay();
    // The display name of an original ends in a blank, so it is not equal to name().
    EXPECT_EQ(name, "Lumberjack ");
}

TEST_F(CheevoManTest, TheSaveKeepsTheSectionUnchangedWhileNothingChanges) {
    loadShipped();
    man().getByName("Sealegs")->setFCompleted(true);
    const SaveObject first = man().getObjectSave();
    // Two saves in a row have to be equal in content. Completing Lumberjack afterwards adds a
    // record, because only completed or collected achievements are written.
    EXPECT_EQ(man().getObjectSave(), first);
    man().getByName("Lumberjack")->setFCompleted(true);
    EXPECT_NE(man().getObjectSave(), first) << "a change is written at the next save";
}

}  // namespace
