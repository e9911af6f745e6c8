/*
 * Checks the event's achievements against a running event: their order, ids and texts, the
 * thresholds they climb, the rewards they pay, and how they come through saving, loading and
 * resets. A typical test starts from an empty stored game, completes an achievement by moving a
 * player counter and sending its event or by setting the flag directly, and then collects it,
 * which pays the reward, raises the level and starts it over. Delayed calls go into a list that a
 * test runs by hand, so their waiting time never really passes. The monster table outlives a test,
 * so teardown puts it back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "HalloweenWorld.h"
#include "app/LangH.h"
#include "data/building/AttrB.h"
#include "helpers/Dispatcher.h"
#include "special/halloween/CheevoHalloween.h"
#include "special/halloween/Kmonster.h"

namespace {

using Thresholds = std::vector<double>;

// The event started on a stored game, with the hub's delayed calls held until a test runs them.
class CheevoHalloweenTest : public HalloweenWorld {
protected:
    // The hooks in place are kept for teardown, and only the delayed call is replaced in a copy,
    // so the others go on working. This must happen before startEvent, because the start itself
    // schedules delayed calls, such as the one that arms the monster unlock condition, and they
    // have to land in rgdelayed.
    void SetUp() override {
        HalloweenWorld::SetUp();
        _hooksBefore = Dispatcher::hooks();
        DispatcherHooks hooks = _hooksBefore;
        hooks.delayedCall = [this](double seconds, std::function<void()> call) {
            rgdelayed.push_back({seconds, std::move(call)});
        };
        Dispatcher::setHooks(hooks);
        storeGame(SaveObject::object());
        startEvent();
    }
    void TearDown() override {
        // The monster table lives for the run: the next test meets its odds and locks as they start.
        for (Kmonster* kmonster : Kmonster::rg()) {
            kmonster->setOneinRareRes(Kmonster::BASE_RARE_RES);
            // The Skeleton is the one monster that starts unlocked, so locking it here would
            // change what the next test begins with.
            if (kmonster != &Kmonster::Skeleton()) kmonster->setLocked(true);
        }
        HalloweenWorld::TearDown();
        // The hooks go back last, so a delayed call made during the base teardown would still land
        // in this fixture's list.
        Dispatcher::setHooks(_hooksBefore);
    }

    // An achievement of another type becomes a null entry instead of being dropped, so the size
    // and the positions still match the manager's list. Callers check for null before use.
    static std::vector<CheevoSpecialHalloween*> cheevos() {
        std::vector<CheevoSpecialHalloween*> rg;
        for (const auto& cheevo : data().cheevoman->rg()) rg.push_back(dynamic_cast<CheevoSpecialHalloween*>(cheevo.get()));
        return rg;
    }
    // Searches the current list by display name and throws when nothing matches, which fails the
    // test with the name in the message. A full reset builds a new list, so look the achievement
    // up again afterwards instead of holding on to the reference.
    static CheevoSpecialHalloween& cheevo(const std::string& name) {
        for (CheevoSpecialHalloween* found : cheevos())
            if (found && found->name() == name) return *found;
        throw std::logic_error("no achievement " + name);
    }
    // Needs a condition with a measured target: for another kind the reference cast throws
    // std::bad_cast.
    static double threshold(const Cheevo& cheevo) {
        return dynamic_cast<const ConditionMeasured&>(*cheevo.condition()).target();
    }
    // Takes the record the achievement writes itself and changes only the level, so the id and the
    // other fields stay as a real save has them.
    static SaveObject recordOf(const std::string& name, int level) {
        SaveObject record = cheevo(name).getObjectSave();
        record["level"] = level;
        return record;
    }
    void runDelayed() {
        // The list is moved out before anything runs, because a call may schedule another one.
        // That one goes into the emptied list and waits for the next run, and the loop never walks
        // a vector that grows under it.
        auto rg = std::move(rgdelayed);
        rgdelayed.clear();
        for (auto& [seconds, call] : rg) call();
    }
    // The event's record as the save on disk holds it.
    SaveObject storedRecord() const { return storedSave()["Special_Event"][row().stidSave()]; }

    struct Delayed {
        double seconds;
        std::function<void()> call;
    };
    std::vector<Delayed> rgdelayed;

private:
    DispatcherHooks _hooksBefore;
};

// Drives the counter of one achievement up to a value, as play does.
struct CounterCase {
    const char* name;
    std::function<void(SpecialPlayerHalloween&, double)> reach;
    // The threshold at each level, beginning with level 0: for Sweet Tooth live[2] is 16, the
    // total of candies needed at level 2.
    Thresholds live;
};

// The event is sent without a value, so the counter must be up to date before it goes out. The
// value is a new total, not an amount to add.
void setCounter(double& counter, SpecialPlayerHalloween& player, const char* event, double value) {
    counter = value;
    player.events().dispatchEventWith(event);
}

// The achievements that follow a plain counter. Brawler follows the experience level and
// Paranormal Investigator the monster unlocks, so they have tests of their own.
const std::vector<CounterCase>& counterCases() {
    static const std::vector<CounterCase> cases = {
        {"Finder",
         [](SpecialPlayerHalloween& p, double v) { setCounter(p.cSpecialFound, p, SpecialPlayerHalloween::SPECIAL_RES_FOUND, v); },
         {1, 2, 4, 7, 12, 21}},
        {"Inventor",
         [](SpecialPlayerHalloween& p, double v) { setCounter(p.cUpgradeComplete, p, SpecialPlayerHalloween::UPGRADE_COMPLETE, v); },
         {3, 5, 8, 12, 18, 27}},
        {"Sweet Tooth",
         [](SpecialPlayerHalloween& p, double v) { setCounter(p.cCandyUse, p, SpecialPlayerHalloween::CANDY_USE, v); },
         {3, 9, 16, 24, 33}},
        {"Slayer Commander",
         [](SpecialPlayerHalloween& p, double v) { setCounter(p.cResourceFighter, p, SpecialPlayerHalloween::FIGHTER_RESOURCE, v); },
         {1'000, 3'000, 9'000, 27'000}},
    };
    return cases;
}

TEST_F(CheevoHalloweenTest, TheSixAchievementsStandInTheirOrderWithTheirIdsAndTexts) {
    struct Row {
        const char* name;
        const char* id;
        std::string condition;
        std::string reward;
    };
    const std::vector<Row> rows = {
        {"Brawler", "cheevo_0", LS("cheevo.condition.levelup", 3), "+10% XP Gain"},
        {"Finder", "cheevo_1", "Find 1 Special Resources", "Increase odds of finding Rare resource by 3%"},
        {"Inventor", "cheevo_2", "Upgrade 3 Times", "+5% Click Power"},
        {"Sweet Tooth", "cheevo_3", "Use 3 Candies", "Gives 1 Free Cupcake"},
        {"Paranormal Investigator", "cheevo_23424", "Unlock a New Monster", LS("attrb.level_up")},
        {"Slayer Commander", "cheevo_fighter_resource", "Fighters collect 1,000 Resources total", "+5% Fighter Power"},
    };
    const auto rg = cheevos();
    // Rows are compared by position, so a changed order fails as well as a changed text. The size
    // is asserted first because the loop indexes both lists.
    ASSERT_EQ(rg.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        ASSERT_NE(rg[i], nullptr);
        EXPECT_EQ(rg[i]->name(), rows[i].name);
        EXPECT_EQ(rg[i]->id(), rows[i].id);
        EXPECT_EQ(rg[i]->condition()->getStringCondition(), rows[i].condition);
        ASSERT_EQ(rg[i]->rgattrB().size(), 1u);
        EXPECT_EQ(rg[i]->rgattrB()[0]->getStDescriptor(), rows[i].reward);
        EXPECT_FALSE(rg[i]->fCompleted());
        EXPECT_EQ(rg[i]->level(), 0);
    }
    EXPECT_EQ(data().cheevoman->rgCurrent().size(), rows.size()) << "every achievement is current";
}

// Collecting does not reset a counter, so the thresholds climb along one running total. For Finder
// at level 2 the target is 4: a total of 3 neither completes nor collects, 4 does both, and the
// level becomes 3. The same 4 is short of the next target, 7, so the achievement is open again at
// once.
TEST_F(CheevoHalloweenTest, EachCounterAchievementCompletesAtItsThresholdAndRisesOnEveryCollection) {
    for (const CounterCase& c : counterCases()) {
        SCOPED_TRACE(c.name);
        CheevoSpecialHalloween& counted = cheevo(c.name);
        for (std::size_t level = 0; level < c.live.size(); ++level) {
            EXPECT_EQ(threshold(counted), c.live[level]) << "level " << level;
            c.reach(hplayer(), c.live[level] - 1);
            EXPECT_FALSE(counted.fCompleted()) << "one short of the threshold";
            EXPECT_FALSE(collectCheevoHalloween(counted).fDone) << "not completed yet";
            c.reach(hplayer(), c.live[level]);
            ASSERT_TRUE(counted.fCompleted());
            ASSERT_TRUE(collectCheevoHalloween(counted).fDone);
            EXPECT_EQ(counted.level(), static_cast<int>(level) + 1);
            EXPECT_FALSE(counted.fCompleted() || counted.fCollected()) << "it starts over";
        }
    }
}

TEST_F(CheevoHalloweenTest, BrawlerCompletesOnTheEventsLevelUps) {
    CheevoSpecialHalloween& brawler = cheevo("Brawler");
    Kresource& experience = data().resources.kresourceExperience;
    // Level changes are noticed when getLevel is called, so it runs once to settle the starting
    // level and again after each gain.
    data().clickhelper()->getLevel();
    experience.harvestValue(2'200);
    data().clickhelper()->getLevel();
    ASSERT_TRUE(brawler.fCompleted()) << "level 3";
    ASSERT_TRUE(collectCheevoHalloween(brawler).fDone);
    EXPECT_FALSE(brawler.condition()->fAlreadyCompleted()) << "level 3 is short of 8";
    // harvestValue adds to what is there, so the total becomes 153,400, where level 9 begins. The
    // jump from 3 to 9 never stops at 8, so the condition has to accept a level above its target.
    experience.harvestValue(153'400 - 2'200);
    data().clickhelper()->getLevel();
    EXPECT_TRUE(brawler.fCompleted()) << "level 9 passes 8";
    // Counted before the progress text is read, so that a bonus handed out by the reading itself
    // would show.
    const std::size_t cBonus = hplayer().rglevelbonus.size();
    EXPECT_EQ(cheevo("Brawler").condition()->getStringProgress(), "9");
    EXPECT_EQ(hplayer().rglevelbonus.size(), cBonus) << "reading the level grants nothing";
}

TEST_F(CheevoHalloweenTest, BrawlerRisesFiveLevelsAtEachCollection) {
    CheevoSpecialHalloween& brawler = cheevo("Brawler");
    for (const double target : {3.0, 8.0, 13.0, 18.0}) {
        EXPECT_EQ(threshold(brawler), target);
        EXPECT_EQ(brawler.condition()->getStringCondition(), LS("cheevo.condition.levelup", target));
        // Completion is forced, so the rise of the target is measured without earning any
        // experience.
        brawler.setFCompleted(true);
        ASSERT_TRUE(collectCheevoHalloween(brawler).fDone);
    }
}

// The threshold is worked out by repeating the raises from level 0: Sweet Tooth at level 3 goes 3,
// 9, 16, 24. Loading the same record again must give 24 once more, whereas raises added on top of
// the present state would pass it. A threshold of 0 in a row means that only the level is
// compared.
TEST_F(CheevoHalloweenTest, ALevelLoadsWithItsRaisesReplayedFromTheStart) {
    struct Case {
        const char* name;
        int level;
        double threshold;
    };
    const std::vector<Case> cases = {
        {"Sweet Tooth", 3, 24},   {"Sweet Tooth", 0, 3},     {"Slayer Commander", 2, 9'000},
        {"Inventor", 5, 27},      {"Finder", 4, 12},         {"Brawler", 2, 13},
        {"Paranormal Investigator", 7, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at level " + std::to_string(c.level));
        const SaveObject record = recordOf(c.name, c.level);
        for (int load = 0; load < 2; ++load) {
            cheevo(c.name).setSaveData(record);
            EXPECT_EQ(cheevo(c.name).level(), c.level);
            if (c.threshold > 0) {
                EXPECT_EQ(threshold(cheevo(c.name)), c.threshold) << "load " << load << " raises no further";
            }
        }
        EXPECT_EQ(cheevo(c.name).getObjectSave()["level"], c.level);
    }
}

// A negative, fractional, huge, textual or null level is not replayed but falls back to level 0,
// where Inventor's threshold is 3. The rest of the record is valid, so the level alone decides the
// outcome.
TEST_F(CheevoHalloweenTest, AnAbsurdLevelLoadsAsTheStart) {
    for (const SaveObject& level : {SaveObject(-3), SaveObject(2.5), SaveObject(1e9), SaveObject("7"), SaveObject()}) {
        SCOPED_TRACE(level.dump());
        SaveObject record = recordOf("Inventor", 0);
        record["level"] = level;
        cheevo("Inventor").setSaveData(record);
        EXPECT_EQ(cheevo("Inventor").level(), 0);
        EXPECT_EQ(threshold(cheevo("Inventor")), 3);
    }
}

TEST_F(CheevoHalloweenTest, CollectingPaysEachRewardOnce) {
    SpecialPlayerHalloween& p = hplayer();
    // Read before any collection, because Finder's reward is measured from the starting odds: that
    // value times 0.97, rounded up.
    const double oddsSkeleton = Kmonster::Skeleton().oneinRareRes();
    struct Case {
        const char* name;
        std::function<bool()> fPaid;
    };
    // The rows run in order on one player. Paranormal Investigator expects exactly one level bonus
    // in the list, so no row before it may grant one.
    const std::vector<Case> cases = {
        {"Brawler", [&p] { return std::abs(p.percentXPBoostPermanent - 1.1) < 1e-9; }},
        {"Finder", [oddsSkeleton] { return Kmonster::Skeleton().oneinRareRes() == std::ceil(oddsSkeleton * 0.97); }},
        {"Inventor", [&p] { return std::abs(p.percentClickBoostPermanent - 1.05) < 1e-9; }},
        {"Sweet Tooth", [&p] { return p.getStoneValue(data().kstoneFreeUpgrade) == 1; }},
        {"Paranormal Investigator", [&p] { return p.rglevelbonus.size() == 1 && p.rglevelbonus[0]->fNonLevelBonus(); }},
        {"Slayer Commander", [&p] { return p.cHunterDamage == 3; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cheevo(c.name).setFCompleted(true);
        ASSERT_TRUE(collectCheevoHalloween(cheevo(c.name)).fDone);
        // The check compares with the exact final value, so repeating it after the refused second
        // tap shows that nothing was added: Inventor stays at 1.05.
        EXPECT_TRUE(c.fPaid());
        EXPECT_FALSE(collectCheevoHalloween(cheevo(c.name)).fDone) << "a second tap pays nothing";
        EXPECT_TRUE(c.fPaid());
    }
}

TEST_F(CheevoHalloweenTest, ACollectionAndItsRewardAreSavedTogether) {
    CheevoSpecialHalloween& inventor = cheevo("Inventor");
    for (int i = 0; i < 3; ++i) Dispatcher::dispatch(HubEvent{"upgrade_halloween"});
    ASSERT_TRUE(inventor.fCompleted());
    ASSERT_TRUE(collectCheevoHalloween(inventor).fDone);
    // Read straight after the collection with no save requested in between, so collecting must
    // itself store both the raised level and the paid boost.
    const SaveObject record = storedRecord();
    EXPECT_NEAR(record["percentClickBoostPermanent"].get<double>(), 1.05, 1e-9);
    // Without this flag a record lacking the entry would pass, since the loop would compare
    // nothing.
    bool fFound = false;
    for (const SaveObject& saved : record["cheevo"])
        if (saved["id"] == "cheevo_2") {
            fFound = true;
            EXPECT_EQ(saved["level"], 1);
            EXPECT_EQ(saved["fCol"], false);
        }
    EXPECT_TRUE(fFound);

    storeRecord(record);
    startEvent();
    EXPECT_EQ(cheevo("Inventor").level(), 1);
    EXPECT_EQ(threshold(cheevo("Inventor")), 5);
    EXPECT_FALSE(cheevo("Inventor").fCompleted());
    // The three upgrades made before the restart still count, so two more reach the new target of
    // 5.
    Dispatcher::dispatch(HubEvent{"upgrade_halloween"});
    Dispatcher::dispatch(HubEvent{"upgrade_halloween"});
    EXPECT_TRUE(cheevo("Inventor").fCompleted()) << "the fourth and fifth upgrades complete level 1";
}

// The first collection still pays by the odds and only then swaps the reward for a level bonus.
// The second one therefore leaves the odds alone and adds a single bonus.
TEST_F(CheevoHalloweenTest, FinderSwitchesToALevelBonusOnceTheSkeletonsOddsAreLow) {
    Kmonster::Skeleton().setOneinRareRes(14'000);
    CheevoSpecialHalloween& finder = cheevo("Finder");
    finder.setFCompleted(true);
    ASSERT_TRUE(collectCheevoHalloween(finder).fDone);
    EXPECT_EQ(Kmonster::Skeleton().oneinRareRes(), std::ceil(14'000 * 0.97)) << "the odds reward still pays";
    EXPECT_EQ(finder.rgattrB()[0]->getStDescriptor(), LS("attrb.level_up"));
    finder.setFCompleted(true);
    ASSERT_TRUE(collectCheevoHalloween(finder).fDone);
    EXPECT_EQ(Kmonster::Skeleton().oneinRareRes(), std::ceil(14'000 * 0.97)) << "odds unchanged";
    EXPECT_EQ(hplayer().rglevelbonus.size(), 1u);
    EXPECT_EQ(finder.rgattrB()[0]->getStDescriptor(), LS("attrb.level_up")) << "it never switches back";
}

TEST_F(CheevoHalloweenTest, AMonsterUnlockCountsOnlyFiveSecondsAfterListeningBegan) {
    CheevoSpecialHalloween& investigator = cheevo("Paranormal Investigator");
    // This unlock happens while the arming call is still held in rgdelayed, so the condition must
    // ignore it.
    Kmonster::Mummy().setLocked(false);
    EXPECT_FALSE(investigator.fCompleted()) << "the start's unlocks do not count";
    ASSERT_FALSE(rgdelayed.empty());
    EXPECT_EQ(rgdelayed.front().seconds, ConditionMonsterUnlock::secondsArm);
    runDelayed();
    Kmonster::Zombie().setLocked(false);
    EXPECT_TRUE(investigator.fCompleted());
    ASSERT_TRUE(collectCheevoHalloween(investigator).fDone);
    Kmonster::Werewolf().setLocked(false);
    EXPECT_TRUE(investigator.fCompleted()) << "every later unlock completes it again";
}

TEST_F(CheevoHalloweenTest, AFullResetGivesSixNewAchievementsAtTheirStart) {
    const CheevoSpecialHalloween* before = &cheevo("Sweet Tooth");
    for (const CounterCase& c : counterCases()) {
        c.reach(hplayer(), c.live[0]);
        ASSERT_TRUE(collectCheevoHalloween(cheevo(c.name)).fDone);
        // Moved on to the second threshold after collecting, so that both the level and the
        // counter are away from their start and the reset has to undo both.
        c.reach(hplayer(), c.live[1]);
    }
    hplayer().resetProgress(true);
    EXPECT_NE(&cheevo("Sweet Tooth"), before) << "a new list";
    ASSERT_EQ(cheevos().size(), 6u);
    for (const CounterCase& c : counterCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cheevo(c.name).level(), 0);
        EXPECT_EQ(threshold(cheevo(c.name)), c.live[0]);
        EXPECT_FALSE(cheevo(c.name).fCompleted()) << "the counters start again too";
    }
    hplayer().resetProgress(false);
    EXPECT_EQ(cheevos().size(), 6u);
}

TEST_F(CheevoHalloweenTest, ANewGameKeepsLevelsAndListensOnce) {
    CheevoSpecialHalloween& sweet = cheevo("Sweet Tooth");
    sweet.setFCompleted(true);
    ASSERT_TRUE(collectCheevoHalloween(sweet).fDone);
    int cComplete = 0;
    // Attached after the first collection, so that completion is not counted. If a reset made the
    // condition listen again, the single candy event below would announce completion more than
    // once.
    plat::ScopedListener counted(sweet.events(), Cheevo::kComplete, [&cComplete](plat::Event&) { ++cComplete; });
    for (int i = 0; i < 3; ++i) hplayer().resetProgress(false);
    EXPECT_EQ(sweet.level(), 1);
    EXPECT_EQ(threshold(sweet), 9);
    // Set after the resets and straight to the level 1 target, so that one event is enough to
    // complete it.
    hplayer().cCandyUse = 9;
    hplayer().events().dispatchEventWith(SpecialPlayerHalloween::CANDY_USE);
    EXPECT_EQ(cComplete, 1) << "resets add no listeners";
}

}  // namespace
