/*
 * Tests the worker types: how their values grow with each level, how boosts change their work, and
 * how levels are saved and restored. The Kworker kinds are static objects whose WorkerType holds
 * the current level and values, so tests that try several cases call newGame between them. A save
 * is trusted for the level alone, and the other values are worked out again from it. The last test
 * sets up a special event by hand to check workers that stand for a whole crowd.
 */
#include "data/EconomyFixture.h"

#include "data/stones/KstonePower.h"
#include "helpers/Rndm.h"
#include "special/SpecialPlayer.h"
#include "special/WorkerTypeElf.h"

namespace {

class KworkerTest : public EconomyTest {};

TEST_F(KworkerTest, LevelStepsGrowBy145OnTheGrid) {
    // The number of level steps and the divisor to apply, followed by the work, population and
    // coin values expected afterwards.
    struct Case {
        int cLevelup;
        int cDivisor;
        double work;
        double pop;
        double coin;
    };
    const std::vector<Case> cases{
        {0, 0, 2, 1, 1},
        {1, 0, 3, 1, 1},              // 2.9 rounds up; 1.45 rounds down
        {2, 0, 5, 2, 2},              // 3 x 1.45 = 4.35 rounds up; 2.1025 down
        {3, 0, 8, 3, 3},              // 5 x 1.45 = 7.25; 3.048625
        {1, 1, 0.003, 0.001, 0.001},  // the same steps on a grid 1000 times finer
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.cLevelup) + " steps, divisor " + std::to_string(c.cDivisor));
        // The Miner is static, so without a new game the steps of one case would be added to those
        // of the next.
        newGame();
        Player::inst().setCDivisor(c.cDivisor);
        // Divisor 1 divides the worker values by 1000. The player is told the divisor first, and
        // the values themselves are divided here as a separate step.
        if (c.cDivisor > 0) Kworker::divideValues(std::pow(1000.0, c.cDivisor));
        Kworker::Miner.levelup(c.cLevelup);
        // Work carries its rounded value into the next step: 2, 3, 5, 8. Population and coin keep
        // their fractions, 1.45, 2.1025, 3.048625, and are rounded only when read. On the finer
        // grid 0.002 x 1.45 = 0.0029 becomes 0.003.
        EXPECT_NEAR(miner().dworkSec(), c.work, 1e-12);
        EXPECT_NEAR(miner().dpop(), c.pop, 1e-12);
        EXPECT_NEAR(miner().dcoinPerSecond(), c.coin, 1e-12);
        EXPECT_EQ(miner().level, 1 + c.cLevelup);
    }
}

TEST_F(KworkerTest, BoostsApplyToWorkOnly) {
    miner().setDworkSec(3);
    KartifactTime::Beads.setCollected();
    Player::inst().setKstonePower(KstonePower::CommonPower);
    EXPECT_EQ(miner().dworkSec(), 10) << "3 x 1.1 x 3 = 9.9 rounds up";
    Player::inst().pausePowerStoneTimer();
    // With the stone paused only the artifact's factor is left: 3 x 1.1 = 3.3, which rounds up to
    // 4.
    EXPECT_EQ(miner().dworkSec(), 4);
    EXPECT_EQ(miner().dpop(), 1);
}

TEST_F(KworkerTest, LevellingSendsTheKindsWorkersHome) {
    fund(100, 10);
    ASSERT_TRUE(KresourceSupply::Lumber.addWorker());
    ASSERT_TRUE(KresourceSupply::Lumber.addWorker());
    // Levelling has to release the workers already placed on Lumber, along with the population
    // they occupy.
    Kworker::Miner.levelup(1);
    EXPECT_EQ(KresourceSupply::Lumber.getCWorker(), 0U);
    EXPECT_EQ(population().getValueUsed(), 0) << "the population they held came back in full";
}

TEST_F(KworkerTest, WorkersSectionRoundTripsByLevel) {
    Kworker::Sailor.levelup(2);
    const SaveObject section = Kworker::getObjectSave();
    EXPECT_EQ(section.begin().key(), "Sailor ") << "save names end in one blank";
    // The record holds the unrounded 2.1025, whereas the getters below give 2. Level 3 is the
    // starting level 1 plus two steps.
    EXPECT_EQ(section["Sailor "].dump(), R"({"level":3.0,"dpop":2.1025,"dcoinPerSecond":2.1025,"dworkSec":5.0})");
    SaveObject edited = section;
    // The load replays the steps up to the saved level, so work comes back as 5 whatever number
    // the record claims.
    edited["Sailor "]["dworkSec"] = 999;  // only the level is read
    newGame();
    ASSERT_TRUE(Kworker::loadFromObject(edited));
    const WorkerType& sailor = Kworker::Sailor.workerType();
    EXPECT_EQ(sailor.level, 3);
    EXPECT_EQ(sailor.dworkSec(), 5);
    EXPECT_EQ(sailor.dpop(), 2);
    EXPECT_EQ(sailor.dcoinPerSecond(), 2);
    EXPECT_EQ(miner().level, 1);
}

TEST_F(KworkerTest, UnsoundWorkersSectionsAreRefusedWhole) {
    // The fourth text puts a sound Sailor before a bad Miner. Sailor must stay at level 1 all the
    // same, so the whole section has to be checked before a level is applied. Zero, negative,
    // fractional, huge, textual and absent levels are all refused.
    for (const char* text : {R"("Miner")", R"({"Miner ":3})", R"({"Miner ":{"level":"3"}})",
                             R"({"Sailor ":{"level":2},"Miner ":{"level":0}})", R"({"Miner ":{"level":-4}})",
                             R"({"Miner ":{"level":2.5}})", R"({"Miner ":{"level":1e12}})", R"({"Miner ":{}})"}) {
        SCOPED_TRACE(text);
        newGame();
        EXPECT_FALSE(Kworker::loadFromObject(SaveObject::parse(text)));
        EXPECT_EQ(Kworker::Sailor.workerType().level, 1) << "no type of a refused section changes";
        EXPECT_EQ(miner().level, 1);
        // A refused load also leaves the "loaderror2" save lock behind, and exactly once.
        EXPECT_EQ(std::ranges::count(SaveHelper::rgSaveLock(), "loaderror2"), 1);
    }
}

TEST_F(KworkerTest, SaveNamesAreKeptForTheRun) {
    // The first use of a run comes before the player's section restores the counter.
    SaveObject first = Kworker::getObjectSave();
    // Changing the counter now must not rename the kinds, or their saved keys would stop matching.
    // A WorkerType built afterwards does use it, as the "Miner V" below shows.
    NewGamePlus::iNewNewGamePlus = 3;
    EXPECT_EQ(Kworker::getObjectSave().dump(), first.dump());
    EXPECT_EQ(Kworker::Builder.name(), "Builder ");
    EXPECT_EQ(Kworker::fromName("Refiner "), &Kworker::Refiner);
    WorkerType plus("Miner++", "kworker.miner", 1, 1, 2);
    EXPECT_EQ(plus.stname(), "Miner V");
}

TEST_F(KworkerTest, TableOrderAndRandomKind) {
    EXPECT_EQ(Kworker::rg(), (std::vector<Kworker*>{&Kworker::Sailor, &Kworker::Miner, &Kworker::Builder,
                                                      &Kworker::Refiner}));
    Rndm::shared().setSeed(77);
    Rndm::shared().reset();
    Kworker* first = Kworker::getRandom();
    // Remembers how far the first call moved through the sequence; the replay must choose the same
    // kind and stop at the same place.
    const auto pointer = Rndm::shared().pointer();
    Rndm::shared().reset();
    EXPECT_EQ(Kworker::getRandom(), first);
    EXPECT_EQ(Rndm::shared().pointer(), pointer);
    EXPECT_EQ(pointer, 1U) << "one draw";
}

TEST_F(KworkerTest, RewardSizesFollowTheTypes) {
    EXPECT_EQ(WorkerType::getPopulationLevelup(), 1);
    EXPECT_DOUBLE_EQ(WorkerType::getCoinLevelup(), 3000 * 1.45);
    // 5 is the work reached two steps above the start: 2, then 3, then 5.
    EXPECT_EQ(WorkerType::getWorkNextLevelStatic(2), 5);
    SpecialPlayer player;
    // Kept alive during the next call, which would give another result if the elves were counted
    // among the ordinary types.
    WorkerTypeElf elves(20, "Elves", &player);
    EXPECT_EQ(WorkerType::getPopulationLevelup(), 1) << "event workers stay out of the list";
}

TEST_F(KworkerTest, AResetCanGiveTheLevelsBack) {
    Kworker::Refiner.levelup(4);
    Kworker::reset(true);
    EXPECT_EQ(Kworker::Refiner.workerType().level, 1);
    EXPECT_EQ(Kworker::Refiner.workerType().dworkSec(), 2);
    // The four levels taken from the Refiner return to the player as level-ups to spend.
    EXPECT_EQ(Player::inst().cLevelupWork(), 4);
}

TEST_F(KworkerTest, ElvesRestoreAsOneEntryForACrowd) {
    KgenStat elvesStat("Elves", "Elves");
    SpecialPlayer specialplayer;
    specialplayer.percentWorkBoost = 1.5;
    // The static event is given pointers to locals of this test, which is why they are set back to
    // null at the end.
    Kspecialevent::Christmas.kgenstat = &elvesStat;
    Kspecialevent::Christmas.fUsesCustomWorkers = true;
    Kspecialevent::Christmas.specialplayer = &specialplayer;
    Kspecialevent::current = &Kspecialevent::Christmas;
    elvesStat.addValueTotal(100);
    // Switched on only while the resource is being constructed, and off again before anything else
    // runs.
    Kspecialevent::fOverrideInit = true;
    Kresource snow("Snowflakes", "resource.snowflakes", 0xFFFFFF);
    Kspecialevent::fOverrideInit = false;

    // The number after "Elves" is the size of the crowd, so a negative one and a word are both
    // refused.
    EXPECT_FALSE(snow.loadFromSection(SaveObject::parse(R"({"Elves-3 ":1})")));
    EXPECT_FALSE(snow.loadFromSection(SaveObject::parse(R"({"Elvesmany ":1})")));
    ASSERT_TRUE(snow.loadFromSection(SaveObject::parse(R"({"Elves12 ":1})")));
    ASSERT_EQ(snow.getCWorker(), 1U);
    // One worker entry stands for 12 elves: it takes 12 of the 100 available, and its work is 12 x
    // 1.5 = 18.
    EXPECT_EQ(elvesStat.getValueUsed(), 12);
    EXPECT_EQ(snow.getWorkPerSecond(), 18);
    EXPECT_EQ(snow.getWorkerFirst()->stname(), "Elves12 ");
    // Removing the single entry must free all 12 elves at once.
    snow.removeWorker(true);
    EXPECT_EQ(elvesStat.getValueUsed(), 0);

    Kspecialevent::current = nullptr;
    Kspecialevent::Christmas.kgenstat = nullptr;
    Kspecialevent::Christmas.fUsesCustomWorkers = false;
    Kspecialevent::Christmas.specialplayer = nullptr;
}

}  // namespace
