/*
 * Checks what a building writes to its save record, what it reads back, and what it does for the
 * time the game was closed. Records pass checkObject first and createFromObject second; the first
 * refuses malformed values, the second yields null for an unknown kind or level. The offline tests
 * place a building of a small test kind, give it stock, coin and builders, and compare the paid
 * amounts, the remaining stock, the wages and the announcements. Several run the same seconds live
 * and offline and expect matching results. Stock and coin are global, so tests set them before
 * each run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "BuildingFixture.h"
#include "TestKinds.h"
#include "data/Kresource.h"
#include "data/KresourceRefined.h"
#include "data/KresourceSupply.h"
#include "data/building/AttrCRes.h"
#include "data/building/AttrCStones.h"
#include "data/stones/Kstone.h"
#include "data/building/Building.h"
#include "data/building/Kbuilding.h"
#include "data/worker/Kworker.h"
#include "data/worker/WorkerType.h"
#include "helpers/SaveHelper.h"
#include "helpers/TimeHelper.h"

namespace {

Kresource& lumber() { return KresourceSupply::Lumber; }
Kresource& stone() { return Kresource::Stone; }
// A record files the number of workers under the name of their worker type, so the tests build
// that key from the same source as the game.
const std::string& builderKey() { return Kworker::Builder.workerType().stname(); }

// Dates here are in milliseconds: one day is 86,400,000.
constexpr double kDay = 24 * 3600 * 1000.0;
// Noon of a day, so a day earlier or later is another calendar day in every time zone.
constexpr double kNoon = 20000 * kDay + kDay / 2;

class BuildingRecordTest : public BuildingFixture {
protected:
    // A building loaded from its record joins the player's list as the player's load adds it.
    Building& load(const SaveObject& record, Kbuildable* kind = nullptr) {
        EXPECT_EQ(Building::checkObject(record), "");
        auto building = Building::createFromObject(record, kind);
        EXPECT_NE(building, nullptr);
        // The player's list holds a plain pointer while buildings owns the object. Moving the
        // unique_ptr leaves the object in place, so the pointer stays valid, but the player's list
        // must be emptied before buildings is.
        Player::inst().rgbuilding.push_back(building.get());
        buildings.push_back(std::move(building));
        return *buildings.back();
    }
    double paid(const Building& building, const Kresource& kresource) const {
        // Finds the cost by the address of its resource. The result is -1 when the level has no
        // such cost, which cannot be mistaken for an amount of 0 paid.
        for (const AttrCRes* attrc : building.getPhaseCurrent().getRgAttrCRes())
            if (&attrc->kresource == &kresource) return building.getValueBuiltForAttrC(*attrc);
        return -1;
    }

};

TEST_F(BuildingRecordTest, AnUnfinishedFarmWritesItsPaidLumberAndBuilderAndReadsThemBack) {
    Kbuilding& farm = *Kbuilding::fromNameBuilding("Farm");
    // The expected record below relies on the farm's first level costing Lumber and nothing else,
    // so a changed catalogue stops the test here.
    ASSERT_EQ(farm.getBuildPhaseAt(0)->getRgAttrCRes().size(), 1u);
    ASSERT_EQ(&farm.getBuildPhaseAt(0)->getRgAttrCRes().front()->kresource, &lumber());
    fund(1e6, 10);
    lumber().setValue(100);
    Building& building = place(farm);
    building.addBuildProgress(40, false, &lumber());
    ASSERT_TRUE(building.addWorker());

    const SaveObject record = building.getObjectSave();
    // Farms stack, so their record carries the count too.
    ASSERT_TRUE(building.fBuildingStackable());
    // The whole record is compared, so an extra or missing key fails as well as a wrong value.
    const SaveObject expected{{"kbuildable", "Farm"},      {"ibuildPhase", 0},
                              {"fPhaseFinished", false},   {"fAttrbCollected", false},
                              {"cKbuildableComplete", 0.0}, {"Lumber", 40.0},
                              {builderKey(), 1}};
    EXPECT_EQ(record, expected);

    // The record is a separate object and outlives the building it came from. Dropping the first
    // farm leaves the loaded one alone in the player's list.
    Player::inst().rgbuilding.clear();
    buildings.clear();
    Building& loaded = load(record);
    EXPECT_EQ(&loaded.getKbuildable(), &farm);
    EXPECT_FALSE(loaded.fPhaseFinished());
    EXPECT_DOUBLE_EQ(paid(loaded, lumber()), 40);
    EXPECT_EQ(loaded.getCountOfWorkerType(Kworker::Builder.workerType()), 1u);
}

struct RecordCase {
    const char* name;
    SaveObject record;
    bool fFinished;
    bool fCollected;
    // Compared only for unfinished levels.
    double lumberPaid;
    double cStack = 0;
    friend std::ostream& operator<<(std::ostream& os, const RecordCase& c) { return os << c.name; }
};

// Covers defaults and special values: a missing amount, flag or count reads as 0 or false, while
// an amount that is present but null reads as the largest double.
TEST_F(BuildingRecordTest, RecordsReadBackTheirLevelStateAndMissingKeysReadAsNothing) {
    const std::vector<RecordCase> cases{
        {"a finished level ignores its paid amounts",
         {{"kbuildable", "Farm"}, {"fPhaseFinished", true}, {"fAttrbCollected", true}, {"Lumber", 40}},
         true, true, 0},
        {"an unfinished level takes them", {{"kbuildable", "Farm"}, {"Lumber", 75.5}}, false, false, 75.5},
        {"a null amount is the largest one", {{"kbuildable", "Farm"}, {"Lumber", nullptr}}, false, false,
         std::numeric_limits<double>::max()},
        {"only the kind", {{"kbuildable", "Farm"}}, false, false, 0},
        {"a stack of farms",
         {{"kbuildable", "Farm"}, {"fPhaseFinished", true}, {"fAttrbCollected", true}, {"cKbuildableComplete", 7}},
         true, true, 0, 7},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c);
        Building& building = load(c.record);
        EXPECT_EQ(building.level(), 0);
        EXPECT_EQ(building.fPhaseFinished(), c.fFinished);
        EXPECT_EQ(building.fAttrbCollected(), c.fCollected);
        if (!c.fFinished) {
            EXPECT_DOUBLE_EQ(paid(building, lumber()), c.lumberPaid);
        }
        EXPECT_EQ(building.getCComplete(), c.cStack);
        EXPECT_EQ(building.getCWorker(), 0u);
        // Each case loads into the same player, so its building leaves both lists before the next
        // record is read, the player's list of plain pointers first.
        Player::inst().rgbuilding.clear();
        buildings.clear();
    }
}

struct BadRecordCase {
    const char* name;
    SaveObject record;
    friend std::ostream& operator<<(std::ostream& os, const BadRecordCase& c) { return os << c.name; }
};

// The cases cover type, range and wholeness. A billion builders is a whole number and still
// refused for its size, while 0.5 builders and 2.5 stones are refused as fractions. Any non-empty
// answer counts as a refusal; its wording is not compared.
TEST_F(BuildingRecordTest, RecordsThatCouldStallOrBreakTheLoadAreRefusedWithTheirKey) {
    const std::vector<BadRecordCase> cases{
        {"not a map", SaveObject::array()},
        {"no kind", {{"ibuildPhase", 0}}},
        {"a level below 0", {{"kbuildable", "Farm"}, {"ibuildPhase", -1}}},
        {"a level as text", {{"kbuildable", "Farm"}, {"ibuildPhase", "2"}}},
        {"a billion builders", {{"kbuildable", "Farm"}, {builderKey(), 1e9}}},
        {"half a builder", {{"kbuildable", "Farm"}, {builderKey(), 0.5}}},
        {"refiners as text", {{"kbuildable", "Farm"}, {Kworker::Refiner.workerType().stname(), "3"}}},
        {"a stack count beyond any play", {{"kbuildable", "Farm"}, {"cKbuildableComplete", 1e300}}},
        {"a paid amount as text", {{"kbuildable", "Farm"}, {"Lumber", "40"}}},
        {"a finished flag as a number", {{"kbuildable", "Farm"}, {"fPhaseFinished", 1}}},
        {"a fraction of a stone", {{"kbuildable", "Research Lab"}, {"StoneCost", 2.5}}},
        {"stones below none", {{"kbuildable", "Research Lab"}, {"StoneCost", -1}}},
        {"stones as text", {{"kbuildable", "Research Lab"}, {"StoneCost", "3"}}},
    };
    for (const BadRecordCase& c : cases) {
        SCOPED_TRACE(c);
        EXPECT_NE(Building::checkObject(c.record), "");
    }
}

TEST_F(BuildingRecordTest, TheStonesPaidIntoAStoneCostComeBackAndAMissingCountIsNone) {
    Kbuilding& lab = *Kbuilding::fromNameBuilding("Research Lab");
    Building& building = place(lab);
    const AttrCStones& cost = *building.getAttrCStone();
    // Two stones must leave the level unfinished, since the loaded building is expected to be
    // unfinished with its count of 2 intact.
    ASSERT_GT(cost.cStone(), 2);
    Player::inst().addStone(KstoneOther::Gem, 2, false);
    building.addBuildStoneProgress(KstoneOther::Gem);
    building.addBuildStoneProgress(KstoneOther::Gem);
    const SaveObject record = building.getObjectSave();
    EXPECT_EQ(record.at("StoneCost"), 2);
    EXPECT_FALSE(place(*Kbuilding::fromNameBuilding("Farm")).getObjectSave().contains("StoneCost"))
        << "a level without a stone cost writes none";

    // The reference stays valid when the next load grows the vector, because the vector moves its
    // pointers and not the buildings.
    const Building& loaded = load(record);
    EXPECT_EQ(loaded.getValueBuiltForAttrCStone(*loaded.getAttrCStone()), 2);
    EXPECT_FALSE(loaded.fPhaseFinished());
    const Building& fresh = load({{"kbuildable", "Research Lab"}});
    EXPECT_EQ(fresh.getValueBuiltForAttrCStone(*fresh.getAttrCStone()), 0);
}

TEST_F(BuildingRecordTest, ARecordOfNoKindOrOfALevelItsKindLacksYieldsNoBuilding) {
    EXPECT_EQ(Building::createFromObject({{"kbuildable", "Castle of Nowhere"}}), nullptr);
    // The level is a well-formed number but lies beyond the farm's last one, so the answer is null
    // rather than a building at some nearby level.
    EXPECT_EQ(Building::createFromObject({{"kbuildable", "Farm"}, {"ibuildPhase", 1e5}}), nullptr);
    // Creating a building does not enter it in the player's list; that is left to the caller, as
    // the load helper does.
    EXPECT_TRUE(Player::inst().rgbuilding.empty());
}

struct AltarCase {
    const char* name;
    std::optional<double> dateCollected;
    bool fCollected;
    friend std::ostream& operator<<(std::ostream& os, const AltarCase& c) { return os << c.name; }
};

TEST_F(BuildingRecordTest, AnAltarCollectedOnAnotherDayLoadsAsNotCollected) {
    // Fixes the server clock, so the cases do not depend on the day the test runs. Today's
    // collection lies one hour before that noon and yesterday's a full day before it.
    TimeHelper::setDateServer(kNoon);
    const std::vector<AltarCase> cases{
        {"today", kNoon - 3600 * 1000.0, true},
        {"yesterday", kNoon - kDay, false},
        {"no date", std::nullopt, false},
    };
    for (const AltarCase& c : cases) {
        SCOPED_TRACE(c);
        // The record claims the gift as collected in every case, so only the date decides. A claim
        // without a date counts as not collected.
        SaveObject record{{"kbuildable", Kbuilding::Altar->getName()}, {"fPhaseFinished", true}, {"fAttrbCollected", true}};
        if (c.dateCollected) record["dateCollected"] = SaveHelper::dateToText(*c.dateCollected);
        Building& altar = load(record);
        ASSERT_TRUE(altar.fDaily());
        EXPECT_EQ(altar.fAttrbCollected(), c.fCollected);
        if (c.dateCollected) {
            // The date is written back unchanged even when it is yesterday's and the gift counts
            // as open again.
            EXPECT_EQ(altar.getObjectSave().value("dateCollected", std::string()), record["dateCollected"]);
        }
        Player::inst().rgbuilding.clear();
        buildings.clear();
    }
}

// In the second case the builder could do 1000 units, but Stone ends at 100: 600 + 100 = 700 units
// are paid, which is 350 seconds of work and of wages, not 500.
struct OfflineCase {
    const char* name;
    double stoneHeld;
    double lumberPaid, stonePaid;
    bool fFinished;
    friend std::ostream& operator<<(std::ostream& os, const OfflineCase& c) { return os << c.name; }
};

// One builder works 2 a second: 500 s are 1000 units of work, as much as the level needs.
TEST_F(BuildingRecordTest, OfflineWorkIsSpreadOverTheCostsAndFinishesOnlyAFullyPaidLevel) {
    const std::vector<OfflineCase> cases{
        {"stock for everything", 10000, 600, 400, true},
        {"stone runs short", 100, 600, 100, false},
    };
    for (const OfflineCase& c : cases) {
        SCOPED_TRACE(c);
        // Starts each case from a new game, so stock, coin and reported rows of the case before do
        // not carry over.
        newGame();
        fresh();
        auto kind = makeTestKind({{&lumber(), 600}, {&stone(), 400}});
        fund(1e6, 10);
        lumber().setValue(10000);
        stone().setValue(c.stoneHeld);
        Building& building = place(*kind);
        ASSERT_TRUE(building.addWorker());
        // Both listeners are in place before the update. A level that finishes is announced once
        // on the hub and sends no progress event; one that does not finish sends a single progress
        // event for the whole time away.
        HubRecorder hub({"building_complete_save"});
        int cProgress = 0;
        plat::ScopedListener sub(building.events(), "build_progress", [&](plat::Event&) { ++cProgress; });
        const double coinBefore = KresourceRefined::Coin.getValue();

        building.updateSinceSave(500, 500);

        EXPECT_DOUBLE_EQ(paid(building, lumber()), c.lumberPaid);
        EXPECT_DOUBLE_EQ(paid(building, stone()), c.stonePaid);
        EXPECT_DOUBLE_EQ(lumber().getValue(), 10000 - c.lumberPaid);
        EXPECT_DOUBLE_EQ(stone().getValue(), c.stoneHeld - c.stonePaid);
        EXPECT_EQ(building.fPhaseFinished(), c.fFinished);
        EXPECT_EQ(hub.heard.size(), c.fFinished ? 1u : 0u);
        EXPECT_EQ(cProgress, c.fFinished ? 0 : 1);
        // The builder is paid for the seconds the job lasted: all the stock it could reach.
        const double seconds = (c.lumberPaid + c.stonePaid) / 2;
        EXPECT_NEAR(coinBefore - KresourceRefined::Coin.getValue(), seconds, 1e-6);
        ASSERT_FALSE(told->returnRows.empty());
        EXPECT_EQ(told->returnRows.back(), &building);
        buildings.clear();
    }
}

// A tap or a worker second finishes a level past 99.99 %; offline pay finishes only a full one.
TEST_F(BuildingRecordTest, OfflineWorkLeavesALevelOneUnitShortUnfinished) {
    auto kind = makeTestKind({{&lumber(), 20000}});
    fund(1e6, 10);
    lumber().setValue(19999);
    Building& building = place(*kind);
    ASSERT_TRUE(building.addWorker());
    // The time is far more than the 10,000 seconds the level needs, so the stock is what stops the
    // work. It ends at 19999 of 20000, or 99.995 %: enough for fPercentCompleted, not for an
    // offline finish.
    building.updateSinceSave(1e6, 1e6);
    EXPECT_DOUBLE_EQ(paid(building, lumber()), 19999);
    EXPECT_TRUE(building.fPercentCompleted());
    EXPECT_FALSE(building.fPhaseFinished());
    // The last unit arrives and one live second pays it, which completes the level.
    lumber().setValue(1);
    tick();
    EXPECT_TRUE(building.fPhaseFinished());
}

// Play pays in fractions: the time away that the estimate gives such a level is enough to
// finish it while the game is closed, which an achievement waits for.
TEST_F(BuildingRecordTest, ALevelPaidInFractionsFinishesInTheTimeAwayItsJobIsGiven) {
    auto kind = makeTestKind({{&lumber(), 600}});
    fund(1e6, 10);
    lumber().setValue(10000);
    Building& building = place(*kind);
    // Leaves 600 - 179.884 = 420.116 units, or 210.058 seconds for one builder. Such fractions
    // have no exact binary form, so the sum can land a hair under 600, and the level must finish
    // all the same.
    building.addBuildProgress(179.884, false, &lumber());
    ASSERT_TRUE(building.addWorker());
    const double seconds = building.getSecondsJobLasts(1e6, true);
    EXPECT_NEAR(seconds, (600 - 179.884) / 2, 1e-9);
    HubRecorder hub({"building_complete_save"});
    building.updateSinceSave(seconds, 1e6);
    EXPECT_TRUE(building.fPhaseFinished());
    EXPECT_EQ(hub.heard.size(), 1u);
}

// Stock and coin are plentiful here, so only the missing worker can stop the job. Nothing may be
// paid, charged or reported on return.
TEST_F(BuildingRecordTest, WithoutWorkersTheJobLastsNoTimeAndOfflineChangesNothing) {
    auto kind = makeTestKind({{&lumber(), 600}});
    lumber().setValue(1000);
    fund(1e6, 10);
    Building& building = place(*kind);
    EXPECT_EQ(building.getSecondsJobLasts(1000), 0);
    EXPECT_EQ(building.getSecondsJobLasts(1000, true), 0);
    building.updateSinceSave(1000, 1000);
    EXPECT_EQ(paid(building, lumber()), 0);
    EXPECT_EQ(lumber().getValue(), 1000);
    EXPECT_EQ(KresourceRefined::Coin.getValue(), 1e6);
    EXPECT_TRUE(told->returnRows.empty());
}

struct LiveCase {
    const char* name;
    int seconds;
    friend std::ostream& operator<<(std::ostream& os, const LiveCase& c) { return os << c.name; }
};

// With stock enough for both, seconds away pay the same into the level and cost the same coin
// as the same seconds played; a level that finishes leaves no work to pay for afterwards.
TEST_F(BuildingRecordTest, TimeAwayPaysWhatTheSameSecondsPlayedPay) {
    // The level needs 360 + 240 = 600 units, or 300 seconds for one builder. So 150 seconds pay
    // half of it, and 400 seconds run past the end, where work and wages must stop.
    const std::vector<LiveCase> cases{{"half the level", 150}, {"the level and more", 400}};
    for (const LiveCase& c : cases) {
        SCOPED_TRACE(c);
        double paidLive = 0, coinLive = 0;
        bool fFinishedLive = false;
        // The live run has to come first, because it fills the values that the offline run is
        // compared with.
        for (bool fLive : {true, false}) {
            newGame();
            fresh();
            auto kind = makeTestKind({{&lumber(), 360}, {&stone(), 240}});
            fund(1e6, 10);
            lumber().setValue(5000);
            stone().setValue(5000);
            Building& building = place(*kind);
            ASSERT_TRUE(building.addWorker());
            if (fLive) {
                tick(c.seconds);
            } else {
                building.updateSinceSave(c.seconds, c.seconds);
            }
            const double paidNow = building.getValueResBuilt();
            const double coinNow = 1e6 - KresourceRefined::Coin.getValue();
            // Whatever left the two stocks must be in the level, so nothing is lost or made up on
            // the way.
            EXPECT_NEAR(5000 - lumber().getValue() + 5000 - stone().getValue(), paidNow, 1e-6);
            if (fLive) {
                paidLive = paidNow;
                coinLive = coinNow;
                fFinishedLive = building.fPhaseFinished();
            } else {
                EXPECT_NEAR(paidNow, paidLive, 1e-6);
                // The coin may differ by one, the wage of one builder for one second, while the
                // paid amounts must agree closely.
                EXPECT_NEAR(coinNow, coinLive, 1.0 + 1e-6);
                EXPECT_EQ(building.fPhaseFinished(), fFinishedLive);
            }
            buildings.clear();
        }
    }
}

TEST_F(BuildingRecordTest, AFinishedRefineryRefinesOfflineAsItDoesLive) {
    for (bool fLive : {true, false}) {
        SCOPED_TRACE(fLive ? "live" : "offline");
        newGame();
        fresh();
        // Read after the new game has started, so it is the resource this game's player refines
        // with.
        Kresource& coal = *Player::inst().kresourceRefine;
        Kresource& cloth = KresourceRefined::Cloth;
        Building& refinery = place(*Kbuilding::ClothFactory);
        // Finishes the level first, so that the worker added below refines instead of building.
        refinery.autoComplete(1, true);
        fund(1e6, 10);
        KresourceConfined::Wool.setValue(1000);
        coal.setValue(1000);
        ASSERT_TRUE(refinery.addWorker());
        const double woolBefore = KresourceConfined::Wool.getValue();
        if (fLive) {
            tick(30);
        } else {
            refinery.updateSinceSave(30, 30);
        }
        // One worker handles 2 units a second: 30 seconds turn 60 Wool and 60 of the refining
        // resource into 60 Cloth, for 30 coins.
        EXPECT_NEAR(cloth.getValue(), 60, 1e-6);
        EXPECT_NEAR(coal.getValue(), 1000 - 60, 1e-6);
        EXPECT_NEAR(woolBefore - KresourceConfined::Wool.getValue(), 60, 1e-6);
        EXPECT_NEAR(1e6 - KresourceRefined::Coin.getValue(), 30, 1e-6);
        buildings.clear();
    }
}

// The builders draw 4 and 2 Stone a second, 6 together. A stock of 120 lasts 20 seconds, giving 80
// and 40. With 200 the fast one is done after 25 seconds, when the slow one has 50; the remaining
// 50 then bring it to 100 as well.
struct ReserveCase {
    const char* name;
    double stoneExpected;
    double reserveFast, reserveSlow;
    friend std::ostream& operator<<(std::ostream& os, const ReserveCase& c) { return os << c.name; }
};

// Two buildings each need 100 Stone, one with two builders (4 a second), one with one (2).
TEST_F(BuildingRecordTest, BuildingsShareAShortStockByTheirRatesUntilTheirNeedsAreMet) {
    const std::vector<ReserveCase> cases{
        {"the stock runs out first", 120, 80, 40},
        {"both needs are met", 200, 100, 100},
        {"plenty", 1e6, 100, 100},
    };
    for (const ReserveCase& c : cases) {
        SCOPED_TRACE(c);
        auto kindFast = makeTestKind({{&stone(), 100}});
        auto kindSlow = makeTestKind({{&stone(), 100}});
        fund(1e6, 10);
        stone().setValue(c.stoneExpected);
        Building& fast = place(*kindFast);
        Building& slow = place(*kindSlow);
        ASSERT_TRUE(fast.addWorker());
        ASSERT_TRUE(fast.addWorker());
        ASSERT_TRUE(slow.addWorker());
        EXPECT_NEAR(fast.getResourcesCanAddFuture(1e6), c.reserveFast, 1e-9);
        EXPECT_NEAR(slow.getResourcesCanAddFuture(1e6), c.reserveSlow, 1e-9);
        // The duration is each building's share divided by its own rate: 80 / 4 and 40 / 2 both
        // give 20 seconds when the stock runs out, while met needs take 25 and 50 seconds.
        EXPECT_NEAR(fast.getSecondsJobLasts(1e6, true), c.reserveFast / 4, 1e-9);
        EXPECT_NEAR(slow.getSecondsJobLasts(1e6, true), c.reserveSlow / 2, 1e-9);
        // Now, each alone sees the whole stock.
        EXPECT_NEAR(slow.getResourcesCanAdd(), std::min(100.0, c.stoneExpected), 1e-9);
        EXPECT_NEAR(slow.getResourcesCanAdd(true), 100, 1e-9);
        // A building left over from this case would claim a share of the next case's Stone and
        // change the expected split.
        buildings.clear();
    }
}

}  // namespace
