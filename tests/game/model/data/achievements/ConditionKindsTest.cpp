/*
 * Takes achievement conditions through the play that should complete them and checks the copies
 * they make of themselves for higher levels. A table gives each condition a maker, play that falls
 * short, play that suffices and the expected target of its copy; one loop then runs the rows in
 * order. The rows share the game's global resources and statistics, so targets on those are set
 * relative to the values found, and a row's approach has to run before its meet.
 */
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CheevoFixture.h"
#include "data/KgenStat.h"
#include "data/KresourceConfined.h"
#include "data/KresourceSupply.h"
#include "data/achievements/ConditionKinds.h"
#include "data/building/Building.h"
#include "data/building/Kbuildcat.h"
#include "data/building/Kbuilding.h"
#include "data/city/City.h"
#include "data/city/Kcity.h"
#include "data/ship/Kship.h"
#include "data/ship/Ship.h"
#include "helpers/Dispatcher.h"
#include "helpers/DispatcherHooks.h"

namespace {

class ConditionKindsTest : public CheevoTest {
protected:
    void SetUp() override {
        CheevoTest::SetUp();
        // The hub holds the events achievements wait on until the list is loaded.
        loadShipped();
        DispatcherHooks hooks;
        // Reports the list as loaded, so the worker and buildComplete events sent by the tests
        // reach the conditions at once and are not held back.
        hooks.fCheevoLoaded = [] { return true; };
        Dispatcher::setHooks(std::move(hooks));
    }
    void TearDown() override {
        // Destroys the buildings and ships before the base fixture takes down the world they were
        // made in.
        owned.clear();
        CheevoTest::TearDown();
    }

public:
    // Public because the table's lambdas call it through a ConditionKindsTest reference, which
    // protected access from the derived test class does not allow. The returned reference stays
    // valid while owned grows, since the vector moves the pointers and not the buildings; it ends
    // with owned.clear().
    Building& finished(Kbuildable& kind, int level) {
        owned.push_back(std::make_unique<Building>(kind, level));
        owned.back()->autoComplete(1, true);
        return *owned.back();
    }
    void sail() {
        owned.push_back(std::make_unique<Ship>(*Kship::Knarr, 0));
        auto& ship = static_cast<Ship&>(*owned.back());
        ship.autoComplete(1, true);
        // The city is built from a save record so that its contents are known: a Basic city's own
        // record with the id replaced and a single resource entry, Lumber with value 9.
        SaveObject record = City(Kcity::Basic, 1e6).getObjectSave();
        record["id"] = City::idCurrent;
        record["rgresval"] = SaveObject::array({{{"kresource", "Lumber"}, {"value", 9}}});
        Player::inst().rgcity.push_back(City::createFromObject(record));
        // Set to exactly the cargo, so loading does not depend on what earlier rows left in the
        // supply.
        KresourceSupply::Lumber.setValue(10);
        ship.addCargo(KresourceSupply::Lumber, 10);
        // A failed ASSERT leaves only this helper; the calling test goes on with the failure
        // recorded.
        ASSERT_TRUE(ship.setSail(*Player::inst().rgcity.back()).fDone);
    }

    // Holds ships as well, through their Building base. It is emptied after each row so that one
    // row's buildings and ships are gone before the next begins.
    std::vector<std::unique_ptr<Building>> owned;
};

// One kind's life: not met at first, met by play once, heard once however often it is begun.
struct KindCase {
    const char* name;
    // Called just before its row runs, so a target built on a current value, such as the
    // population in use plus 2, takes in what earlier rows changed.
    std::function<std::shared_ptr<Condition>()> make;
    // Play that does not meet it yet, then play that does.
    std::function<void(ConditionKindsTest&)> approach;
    // Runs twice in each row: the first time completes the condition, the second repeats the play
    // to show that nothing more is heard.
    std::function<void(ConditionKindsTest&)> meet;
    // Met by the state as well as by its listener.
    bool fStateMeets;
    // The level-2 copy: its target, or none when it has no copy.
    std::optional<double> targetPlus2;
};

TEST_F(ConditionKindsTest, EachKindCompletesOnceByPlayAndCopiesByTheLevel) {
    // Read before any row raises them. The wool target is this value plus 100: approach adds 50
    // and falls short, meet adds 50 and reaches it exactly. Lumber goes 99 and then 1. Copies
    // multiply both targets by 100 a level, so by 10,000 at level 2.
    const double wool = KresourceConfined::Wool.getValueCanHarvestTotal();
    const double lumberCap = KresourceSupply::Lumber.valueMaxSupply();
    const std::vector<KindCase> cases = {
        {"a pool's capacity", [&] { return std::make_shared<ConditionConfined>(KresourceConfined::Wool, wool + 100); },
         [](auto&) { KresourceConfined::Wool.addValueCanHarvestTotal(50); },
         [](auto&) { KresourceConfined::Wool.addValueCanHarvestTotal(50); }, true, (wool + 100) * 100 * 100},
        {"a supply cap", [&] { return std::make_shared<ConditionSupply>(KresourceSupply::Lumber, lumberCap + 100); },
         [](auto&) { KresourceSupply::Lumber.addValueSupply(99); },
         [](auto&) { KresourceSupply::Lumber.addValueSupply(1); }, true, (lumberCap + 100) * 100 * 100},
        {"the population at work",
         [] { return std::make_shared<ConditionWorker>(KgenStat::Population.getValueUsed() + 2); },
         [](auto&) {
             // The total rises by 10 first, which leaves room for the 3 workers this row adds, one
             // in approach and one in each run of meet. The statistic changes before the event
             // goes out, so a listener that looks at it finds the new number.
             KgenStat::Population.addValueTotal(10);
             KgenStat::Population.addValueUsed(1);
             Dispatcher::dispatch(hub::worker, {.value = 1});
         },
         [](auto&) {
             KgenStat::Population.addValueUsed(1);
             Dispatcher::dispatch(hub::worker, {.value = 2});
         },
         true, std::nullopt},
        {"a job's crew of a kind", [] { return std::make_shared<ConditionWorker>(3, Kbuilding::FarmBasic); },
         [](auto&) {
             // Enough workers, but on another kind's job; then too few on the kind's.
             Dispatcher::dispatch(hub::worker, {.kbuildable = Kbuilding::Keep, .value = 5});
             Dispatcher::dispatch(hub::worker, {.kbuildable = Kbuilding::FarmBasic, .value = 2});
         },
         [](auto&) { Dispatcher::dispatch(hub::worker, {.kbuildable = Kbuilding::FarmBasic, .value = 3}); }, false,
         std::nullopt},
        {"finished levels of a category",
         [] { return std::make_shared<ConditionBuildLevel>(1, &Kbuildcat::Basic, 2); },
         [](ConditionKindsTest& t) {
             t.finished(*Kbuilding::FarmBasic, 0);  // below the level
             t.finished(*Kbuilding::Keep, 1);
             Dispatcher::dispatch(hub::buildComplete, {});
         },
         [](ConditionKindsTest& t) {
             // With the Keep from approach this is the second building at level 1, and the
             // condition asks for 2; the farm at level 0 does not count.
             t.finished(*Kbuilding::FarmBasic, 1);
             Dispatcher::dispatch(hub::buildComplete, {});
         },
         true, 2},
        {"ships out at once", [] { return std::make_shared<ConditionShipSail>(2); },
         [](ConditionKindsTest& t) { t.sail(); }, [](ConditionKindsTest& t) { t.sail(); }, true, 2},
    };
    for (const KindCase& kind : cases) {
        SCOPED_TRACE(kind.name);
        const auto condition = kind.make();
        int cComplete = 0;
        // Declared after the counter it writes to, so the listener is removed before the counter
        // goes out of scope.
        plat::ScopedListener heard(condition->events(), Condition::kComplete, [&](plat::Event&) { ++cComplete; });
        EXPECT_FALSE(condition->fAlreadyCompleted());
        EXPECT_FALSE(condition->getStringCondition().empty());
        condition->beginListeners();
        // Beginning again must not add a second listener, or the first meet would be counted
        // twice.
        condition->beginListeners();
        kind.approach(*this);
        EXPECT_EQ(cComplete, 0);
        kind.meet(*this);
        EXPECT_EQ(cComplete, 1) << "heard once, though begun twice";
        // The crew row sends events without changing any statistic, so its completion leaves no
        // trace in the state and it expects false here.
        EXPECT_EQ(condition->fAlreadyCompleted(), kind.fStateMeets);
        kind.meet(*this);
        EXPECT_EQ(cComplete, 1) << "a one-shot listener ends with its completion";

        const auto plus = condition->makeConditionPlus(2);
        // A row without a target leaves its copy unchecked here; the copy of a crew condition is
        // covered in the next test.
        if (kind.targetPlus2) {
            ASSERT_NE(plus, nullptr);
            // The tolerance scales with the target, because the copied amounts are 10,000 times
            // the originals.
            EXPECT_NEAR(dynamic_cast<const ConditionMeasured&>(*plus).target(), *kind.targetPlus2, 1e-6 * *kind.targetPlus2);
        }
        owned.clear();
    }
}

TEST_F(ConditionKindsTest, CopiesKeepTheirKindsRules) {
    // A job of a kind is copied to the kind's copy at the level, and has none without one.
    Kbuildable::updateNewGamePlus(1);
    const auto crew = std::make_shared<ConditionWorker>(3, Kbuilding::FarmBasic);
    const auto crewPlus = std::dynamic_pointer_cast<ConditionWorker>(crew->makeConditionPlus(1));
    ASSERT_NE(crewPlus, nullptr);
    EXPECT_EQ(crewPlus->kbuildable, Kbuilding::FarmBasic->getKbuildablePlus(1));
    // Worker counts grow by 2,500 a level, so 3 become 7,500, unlike the factor of 100 for pools
    // and caps.
    EXPECT_NEAR(crewPlus->target(), 3 * 2500, 1e-9);
    ASSERT_EQ(Kbuilding::FarmBasic->getKbuildablePlus(3), nullptr);
    EXPECT_EQ(crew->makeConditionPlus(3), nullptr) << "no copy of the kind at that level";

    // Ship levels rise by three a copy level; other categories keep theirs and count that level's kinds.
    const auto ships = std::dynamic_pointer_cast<ConditionBuildLevel>(
        std::make_shared<ConditionBuildLevel>(1, &Kbuildcat::Ship, 1)->makeConditionPlus(2));
    ASSERT_NE(ships, nullptr);
    // 1 + 3 * 2 = 7.
    EXPECT_EQ(ships->level, 7);
    EXPECT_EQ(ships->iNGP, 2);
    // With no count given, the target is the number of kinds in the category that can be completed
    // at that level.
    const auto all = std::make_shared<ConditionBuildLevel>(0, &Kbuildcat::Basic);
    EXPECT_EQ(all->target(), Kbuildable::getCBuildCanCompleteAtLevel(0, &Kbuildcat::Basic));
    EXPECT_GT(all->target(), 0);
    EXPECT_EQ(std::dynamic_pointer_cast<ConditionBuildLevel>(all->makeConditionPlus(1))->level, 0);

    // The amounts divide with the game's values; a ship count does not.
    const auto pool = std::make_shared<ConditionConfined>(KresourceConfined::Wool, 5000);
    pool->divideValues(1000);
    EXPECT_NEAR(pool->target(), 5, 1e-9);
    const auto fleet = std::make_shared<ConditionShipSail>(2);
    fleet->divideValues(1000);
    EXPECT_EQ(fleet->target(), 2);
    // Compares pointers: as the target does not change with the level, the condition returns
    // itself and makes no new object.
    EXPECT_EQ(fleet->makeConditionPlus(3), fleet) << "the copies share it";
}

}  // namespace
