// Library research on the virtual clock: each research's length and reward, seeded random
// results, the end on the tick after its time, time stones and time away ending it sooner, the
// hand-over preparing the next one, and the record read back after a restart.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <typeinfo>

#include "data/building/BuildingFixture.h"
#include "data/artifacts/ArtifactAutoClicker.h"
#include "data/artifacts/KartifactPower.h"
#include "data/building/AttrBArtifact.h"
#include "data/building/AttrBBuildingUnhidden.h"
#include "data/building/AttrBEmpty.h"
#include "data/building/AttrBLevelUp.h"
#include "data/building/AttrBMaps.h"
#include "data/building/AttrBTreasure.h"
#include "data/building/AttrBGenStat.h"
#include "data/building/AttrBStone.h"
#include "data/building/AttrBUI.h"
#include "data/building/BuildPhaseResearch.h"
#include "data/building/ResearchQuote.h"
#include "data/treasure/Ktreasure.h"
#include "helpers/Rndm.h"
#include "helpers/TimeHelper.h"

namespace {

// The clock counts in milliseconds, since the duration test below treats 1000 as one second, so a
// research of 12 hours is 12 * kHour.
constexpr double kHour = BuildPhaseResearch::dtickHour;
// Every test starts its clock here, and research started before the clock is moved has exactly
// this as its start date, which the save and time stone tests compare against.
constexpr double kStart = 1'700'000'000'000;

// The research levels, artifacts and Player are shared objects that outlive a test, so SetUp puts
// the table Library back at its first research and TearDown undoes what a test may have collected
// or started.
class ResearchTest : public BuildingFixture {
protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        TimeHelper::setDateServer(kStart);
        BuildPhaseResearch::initRgAttrBResearch();
        library().reset();
        library().setBuilt(0);
    }
    void TearDown() override {
        KartifactPower::CrystalSkull.reset();
        KartifactPower::MagicMushroom.reset();
        ArtifactAutoClicker::AutoClick.reset();
        Player::inst().iLibraryCompleted = 0;
        // Walks every kind and not just "Library", because tests also start research on the plus
        // copies. The pointer cast gives null for kinds whose first phase is no research, and
        // those are skipped.
        for (Kbuildable* kind : Kbuildable::rg())
            if (auto* level = dynamic_cast<BuildPhaseResearch*>(kind->getBuildPhaseAt(0))) {
                level->reset();
                level->setFResearchFinished(false);
            }
        Kbuildable::removeNewGamePlus(0);
        BuildingFixture::TearDown();
    }

    // Returns the shared level itself, so changes made through one call are seen by the next. The
    // reference cast throws if the first phase is not a research level. Names with plus signs work
    // only after updateNewGamePlus has added that plus level.
    static BuildPhaseResearch& library(const std::string& name = "Library") {
        return dynamic_cast<BuildPhaseResearch&>(*Kbuildable::fromName(name)->getBuildPhaseAt(0));
    }
    // What the Library's finished scene does when it is shown: it builds the panel the level
    // names, which tells the level.
    static void showScene(BuildPhaseResearch& level) {
        // Checked before front() is read, because a level with no research left has an empty list.
        // The panel comes first in the list and the text line with the reward comes last.
        ASSERT_FALSE(level.rgattrB.empty());
        ASSERT_EQ(&dynamic_cast<const AttrBUI&>(*level.rgattrB.front()).level(), &level);
        level.sceneShown();
    }
    // The offset counts from kStart and not from the present clock, so calls do not add up:
    // at(kHour) twice still means one hour after the start.
    static void at(double dtickSinceStart) { TimeHelper::setDateServer(kStart + dtickSinceStart); }
};

struct DurationCase {
    int index;
    bool fCrystalSkull;
    double hours;
};

// GoogleTest finds this printer by the argument's type, so it has to stay in the same namespace as
// DurationCase.
void PrintTo(const DurationCase& c, std::ostream* os) {
    *os << "research " << c.index << (c.fCrystalSkull ? " with the Crystal Skull" : "");
}

class ResearchDuration : public ResearchTest, public testing::WithParamInterface<DurationCase> {};

// Pins the end to the second: a research whose elapsed time equals its length is still running,
// and only the next tick, when the elapsed time is greater, ends it.
TEST_P(ResearchDuration, EndsOnTheFirstTickAfterItsTime) {
    const DurationCase& c = GetParam();
    if (c.fCrystalSkull) KartifactPower::CrystalSkull.setCollected();
    BuildPhaseResearch& level = library();
    level.setBuilt(c.index);
    EXPECT_DOUBLE_EQ(level.dtickUnlocked(), c.hours * kHour);
    int cComplete = 0;
    // Declared after the counter it captures by reference, so it is destroyed first, and attached
    // before the scene is shown so that no event is missed.
    const plat::ScopedListener heard(level.eventdispatcher, "complete", [&](plat::Event&) { ++cComplete; });
    showScene(level);
    ASSERT_TRUE(level.fStarted());
    EXPECT_TRUE(level.fBusy());

    // Each tick moves the game clock a second on before the research looks at it.
    at(c.hours * kHour - 2000);
    // For 12 hours, or 43,200,000 ms, the clock was set to 43,198,000 and this tick brings it to
    // 43,199,000, one second short.
    tick();
    EXPECT_FALSE(level.fResearchFinished()) << "not before its time is over";
    at(c.hours * kHour - 1000);
    // This tick lands on 43,200,000 exactly in the 12 hour case. The comparison has to be strict
    // for the research to be still running here.
    tick();
    EXPECT_FALSE(level.fResearchFinished()) << "not at the very end of its time";
    // One second past the length: the finished flag goes up, the level stops being started and
    // busy, and event and notice are each sent once.
    tick();
    EXPECT_TRUE(level.fResearchFinished());
    EXPECT_FALSE(level.fStarted());
    EXPECT_FALSE(level.fBusy());
    EXPECT_EQ(cComplete, 1);
    EXPECT_EQ(notices(), std::vector<std::string>{LS("buildphase.new_research.finished")});
    EXPECT_EQ(BuildPhaseResearch::getCResearchComplete(), 1);
    tick(3);
    EXPECT_EQ(cComplete, 1) << "a research ends once";
}

// Without the skull each index adds 12 hours, so index 4 takes 12 + 4 * 12 = 60. With it each
// index adds only 6, so index 1 takes 18 and index 4 takes 12 + 4 * 6 = 36, while index 0 stays at
// 12.
INSTANTIATE_TEST_SUITE_P(Durations, ResearchDuration,
                         testing::Values(DurationCase{0, false, 12}, DurationCase{1, false, 24},
                                         DurationCase{2, false, 36}, DurationCase{3, false, 48},
                                         DurationCase{4, false, 60}, DurationCase{0, true, 12},
                                         DurationCase{1, true, 18}, DurationCase{4, true, 36}));

struct FixedCase {
    int index;
    int iLibraryCompleted;
    bool fFixed;  // the table's result, or the seeded random one
};

void PrintTo(const FixedCase& c, std::ostream* os) {
    *os << "research " << c.index << " after " << c.iLibraryCompleted << " completed";
}

class FixedResult : public ResearchTest, public testing::WithParamInterface<FixedCase> {};

// The level picks the table entry for its index unless that reward can be had only once and the
// completed count shows that it was already handed out. Then it draws a random result.
TEST_P(FixedResult, TheTableLibraryGivesItsFixedRewardsUnlessOnlyOnceAndHadBefore) {
    const FixedCase& c = GetParam();
    Player::inst().iLibraryCompleted = c.iLibraryCompleted;
    BuildPhaseResearch& level = library();
    level.setBuilt(c.index);
    const auto& fixed = ResearchQuote::rgresearchquote()[static_cast<std::size_t>(c.index)];
    if (c.fFixed) {
        // Compares pointers: the level has to hold the very entry of the table, not an equal one.
        // The random branch below compares the texts instead.
        EXPECT_EQ(level.researchQuote(), fixed);
    } else {
        EXPECT_NE(level.researchQuote(), fixed);
        EXPECT_DOUBLE_EQ(level.seed(), 0) << "the table Library always draws from seed 0";
        const auto expected = ResearchQuote::makeRandom(0);
        EXPECT_EQ(level.researchQuote()->stQuote(), expected->stQuote());
    }
    // The level's text line names the reward.
    const std::string line = level.rgattrB.back()->getStDescriptor();
    EXPECT_EQ(line, LS("buildphase.new_research") + "\n      -" + level.researchQuote()->attrb->getStDescriptor());
}

// A reward was had before when the completed count is greater than its index. Index 3 after 3
// completed is still fixed, since only 0 to 2 are done, but after 4 it is drawn. Indexes 0 and 4
// stay fixed even after 4 and 5 completed, because they may be collected again.
INSTANTIATE_TEST_SUITE_P(Results, FixedResult,
                         testing::Values(FixedCase{0, 0, true}, FixedCase{1, 0, true}, FixedCase{2, 0, true},
                                         FixedCase{3, 0, true}, FixedCase{4, 0, true}, FixedCase{0, 4, true},
                                         FixedCase{2, 3, false}, FixedCase{3, 3, true}, FixedCase{3, 4, false},
                                         FixedCase{4, 5, true}));

// The order of this table is the order of the researches, so moving an entry changes what each
// Library gives. The reference casts throw if a reward is of another type, and the address
// comparisons work because each building and artifact is one shared object.
TEST_F(ResearchTest, TheFixedRewardsAreTheUniversityObservatoryMushroomsAutoClickerAndFiveBonuses) {
    const auto& fixed = ResearchQuote::rgresearchquote();
    ASSERT_EQ(fixed.size(), 5U);
    EXPECT_EQ(&dynamic_cast<const AttrBBuildingUnhidden&>(*fixed[0]->attrb).kbuildable, Kbuilding::University);
    EXPECT_EQ(&dynamic_cast<const AttrBBuildingUnhidden&>(*fixed[1]->attrb).kbuildable, Kbuilding::Observatory);
    EXPECT_EQ(&dynamic_cast<const AttrBArtifact&>(*fixed[2]->attrb).kartifact, &KartifactPower::MagicMushroom);
    EXPECT_EQ(&dynamic_cast<const AttrBArtifact&>(*fixed[3]->attrb).kartifact, &ArtifactAutoClicker::AutoClick);
    EXPECT_EQ(dynamic_cast<const AttrBLevelUp&>(*fixed[4]->attrb).c, 5);
    EXPECT_TRUE(fixed[0]->fCanCollectMultiple);
    EXPECT_FALSE(fixed[2]->fCanCollectMultiple);
    EXPECT_FALSE(fixed[3]->fCanCollectMultiple);

    EXPECT_EQ(fixed[3]->stQuote(), LS("research_quote.auto_click"));
    // The quote's text is made when it is asked for: the same entry speaks of an upgrade once the
    // artifact is collected. TearDown resets the artifact.
    ArtifactAutoClicker::AutoClick.setCollected();
    EXPECT_EQ(fixed[3]->stQuote(), LS("research_quote.auto_click.upgrade", ArtifactAutoClicker::AutoClick.name()));
}

// The draw a seed gives, as the result table reads it.
double drawn(double seed) {
    // Resetting and seeding before every draw makes the result depend on the seed alone, so the
    // search below may call this twice for one seed and get the same number. It leaves the shared
    // stream changed.
    Rndm::shared().reset();
    Rndm::shared().setSeed(seed);
    return Rndm::shared().random();
}

struct BandCase {
    const char* name;
    double rMin, rMax;
    bool fTreasureMax;
    const std::type_info* reward;
};

void PrintTo(const BandCase& c, std::ostream* os) { *os << c.name; }

class RandomBand : public ResearchTest, public testing::WithParamInterface<BandCase> {};

TEST_P(RandomBand, TheSeededDrawPicksTheRowOfItsBand) {
    const BandCase& c = GetParam();
    Player& player = Player::inst();
    // Six chests fill the player's store, which the assertion after the loop confirms. A full
    // store changes the reward of the chest and map bands.
    if (c.fTreasureMax)
        for (int i = 0; i < 6; ++i) player.addTreasure(std::make_unique<Treasure>(Ktreasure::Bronze));
    ASSERT_EQ(player.fTreasureMax(), c.fTreasureMax);
    // Rather than fixing a seed per band, tries 1, 2, 3 and so on until the first draw falls in
    // the band. The limit turns a band that is never hit into a failure instead of an endless
    // loop.
    int seed = 1;
    while (seed < 100000 && !(drawn(seed) >= c.rMin && drawn(seed) < c.rMax)) ++seed;
    ASSERT_LT(seed, 100000) << "some seed falls in the band";
    const auto result = ResearchQuote::makeRandom(seed);
    const AttrB& reward = *result->attrb;
    // Through a reference typeid gives the reward's dynamic type, and the match is exact: a class
    // derived from the expected one would fail.
    EXPECT_EQ(typeid(reward), *c.reward);
    const auto again = ResearchQuote::makeRandom(seed);
    EXPECT_EQ(again->stQuote(), result->stQuote()) << "the same seed, the same result";
    // Player is shared, so chests left here would make the store full for the next case.
    player.rgtreasure.clear();
}

// The bands 0.3 to 0.4 and 0.8 to 0.9 appear twice, because with a full store they give a
// statistic instead of a chest and a stone instead of a map. The names become part of the test
// names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Bands, RandomBand,
    testing::Values(BandCase{"SuperMine", 0.0, 0.1, false, &typeid(AttrBStone)},
                    BandCase{"Chest", 0.3, 0.4, false, &typeid(AttrBTreasure)},
                    BandCase{"ChestBandWithTreasureFull", 0.3, 0.4, true, &typeid(AttrBGenStat)},
                    BandCase{"Population", 0.4, 0.5, false, &typeid(AttrBGenStat)},
                    BandCase{"BonusLevel", 0.5, 0.6, false, &typeid(AttrBLevelUp)},
                    BandCase{"Map", 0.8, 0.9, false, &typeid(AttrBMaps)},
                    BandCase{"MapBandWithTreasureFull", 0.8, 0.9, true, &typeid(AttrBStone)},
                    BandCase{"TimeStone", 0.9, 1.0, false, &typeid(AttrBStone)}),
    [](const testing::TestParamInfo<BandCase>& caseInfo) { return std::string(caseInfo.param.name); });

// A copy's first research uses seed 0, so all copies start with the same result. After that the
// seed is the square of the plus level times a constant, which makes the copies differ.
TEST_F(ResearchTest, CopiesDrawTheirFirstResultFromSeedZeroAndLaterOnesFromTheirPlusLevel) {
    for (int n = 1; n <= 12; ++n) Kbuildable::updateNewGamePlus(n);
    BuildPhaseResearch& plus3 = library("Library+++");
    BuildPhaseResearch& plus5 = library("Library+++++");
    EXPECT_TRUE(plus3.fPlus());
    EXPECT_EQ(plus3.getStringKey(), "Research 3");
    EXPECT_EQ(plus3.researchQuote()->stQuote(), ResearchQuote::makeRandom(0)->stQuote());
    EXPECT_EQ(plus5.researchQuote()->stQuote(), plus3.researchQuote()->stQuote());

    plus3.addBuilt();
    plus5.addBuilt();
    // Plus level 3 gives 3 * 3 = 9 times the constant and plus level 5 gives 25 times.
    EXPECT_DOUBLE_EQ(plus3.seed(), 9 * 4578239579.0);
    EXPECT_DOUBLE_EQ(plus5.seed(), 25 * 4578239579.0);
    EXPECT_EQ(plus3.researchQuote()->stQuote(), ResearchQuote::makeRandom(9 * 4578239579.0)->stQuote());

    // Above plus level 10 a copy offers two researches; at 10 it offers all five.
    BuildPhaseResearch& plus12 = library("Library++++++++++++");
    BuildPhaseResearch& plus10 = library("Library++++++++++");
    // The index counts from 0, so 1 is the second research and the last one for plus level 12.
    // Past the last one the attribute list is empty and the quote is null, which callers have to
    // expect.
    plus12.setBuilt(1);
    EXPECT_FALSE(plus12.rgattrB.empty());
    plus12.setBuilt(2);
    EXPECT_TRUE(plus12.rgattrB.empty()) << "no third research";
    EXPECT_EQ(plus12.researchQuote(), nullptr);
    plus10.setBuilt(4);
    EXPECT_FALSE(plus10.rgattrB.empty());
    plus10.setBuilt(5);
    EXPECT_TRUE(plus10.rgattrB.empty());
}

// handOver works only on a finished research. It grants the reward, clears the finished flag,
// moves the index on and prepares the next quote, so a second call finds nothing finished and
// changes nothing.
TEST_F(ResearchTest, HandingOverGrantsOncePreparesTheNextAndCountsTheTableLibrary) {
    BuildPhaseResearch& level = library();
    ASSERT_TRUE(Kbuilding::University->fHidden());
    EXPECT_FALSE(level.handOver()) << "nothing to hand over while it runs";
    showScene(level);
    at(12 * kHour);
    // The clock stands at 12 hours and this tick adds the second that takes it past the end.
    tick();
    ASSERT_TRUE(level.fResearchFinished());

    EXPECT_TRUE(level.handOver());
    EXPECT_FALSE(Kbuilding::University->fHidden());
    EXPECT_FALSE(level.fResearchFinished());
    EXPECT_EQ(level.index(), 1);
    EXPECT_EQ(Player::inst().iLibraryCompleted, 1);
    EXPECT_EQ(level.researchQuote(), ResearchQuote::rgresearchquote()[1]);
    EXPECT_EQ(level.rgattrB.back()->getStDescriptor(),
              LS("buildphase.new_research") + "\n      -" + Kbuilding::Observatory->getNameFull(0));
    EXPECT_FALSE(level.handOver()) << "a second panel finds nothing left";
    EXPECT_EQ(level.index(), 1);
    EXPECT_FALSE(level.fStarted()) << "the next starts when the next Library's scene is shown";
}

// A time stone does not touch the clock. It moves the start date of a running research back, so
// the elapsed time grows by the same amount, and the end still comes from the next tick.
TEST_F(ResearchTest, ATimeStoneMovesTheRunningResearchForward) {
    BuildPhaseResearch& level = library();
    showScene(level);
    at(11.5 * kHour);
    tick();
    ASSERT_FALSE(level.fResearchFinished());
    int cChange = 0;
    const plat::ScopedListener heard = level.addListenerChange([&](plat::Event&) { ++cChange; });
    BuildPhaseResearch::moveTimeForward(kHour);
    EXPECT_EQ(cChange, 1);
    ASSERT_TRUE(level.dateResearch());
    EXPECT_DOUBLE_EQ(*level.dateResearch(), kStart - kHour);
    // The clock is now 11.5 hours and two seconds after kStart, and the start lies one hour before
    // it: about 12.5 hours have passed, more than the 12 needed.
    tick();
    EXPECT_TRUE(level.fResearchFinished()) << "half an hour left, one hour moved: over on the next tick";

    BuildPhaseResearch::moveTimeForward(kHour);
    EXPECT_EQ(cChange, 1) << "a level without a running research is not moved";
}

TEST_F(ResearchTest, ResearchThatFellDueWhileTheGameWasClosedEndsOnTheFirstTick) {
    BuildPhaseResearch& level = library();
    showScene(level);
    // Saved before the reset below, which drops the start date. The table Library's record has the
    // key "Research 0"; a copy uses its plus level as the number.
    const SaveObject section = Kbuildable::save();
    ASSERT_EQ(section.at("Research 0").at("dateResearch"), kStart);

    // A restart thirteen hours later.
    level.reset();
    at(13 * kHour);
    Kbuildable::load(section);
    ASSERT_TRUE(level.fStarted());
    // Loading restores only the start date. Finishing is left to the tick, so the usual event and
    // notice path also serves time spent away.
    EXPECT_FALSE(level.fResearchFinished());
    tick();
    EXPECT_TRUE(level.fResearchFinished());
}

TEST_F(ResearchTest, TheRecordKeepsTheSeedAndTheStartDateAndIgnoresWhatItCannotRead) {
    Kbuildable::updateNewGamePlus(1);
    Kbuildable::updateNewGamePlus(2);
    BuildPhaseResearch& copy = library("Library++");
    // Moves on to the second research, because the first has seed 0 and could not show that the
    // seed is kept. For plus level 2 it is 4 times the constant.
    copy.addBuilt();
    showScene(copy);
    const SaveObject record = *copy.save();
    EXPECT_DOUBLE_EQ(record.at("seed").get<double>(), 4 * 4578239579.0);
    EXPECT_DOUBLE_EQ(record.at("dateResearch").get<double>(), kStart);
    const std::string quote = copy.researchQuote()->stQuote();

    copy.reset();
    EXPECT_FALSE(copy.fStarted());
    EXPECT_DOUBLE_EQ(copy.seed(), 0);
    copy.load(record);
    EXPECT_EQ(copy.index(), 1);
    EXPECT_DOUBLE_EQ(*copy.dateResearch(), kStart);
    EXPECT_DOUBLE_EQ(copy.seed(), 4 * 4578239579.0);
    EXPECT_EQ(copy.researchQuote()->stQuote(), quote) << "the same seed gives back the same reward";

    // Values of the wrong type must not throw. The date counts as absent, while the seed can be
    // worked out again from the plus level, so the reward survives a damaged record.
    copy.load({{"seed", "many"}, {"dateResearch", "yesterday"}});
    EXPECT_FALSE(copy.fStarted()) << "an unreadable date is no running research";
    EXPECT_DOUBLE_EQ(copy.seed(), 4 * 4578239579.0) << "an unreadable seed is made anew from the plus level";
    EXPECT_FALSE(library().save()->contains("dateResearch")) << "no research runs";
}

// The index follows from the number of completed Libraries, less one while a research runs, since
// the newest Library is then still working on its own: two built give 1 when researching and 2
// when not.
TEST_F(ResearchTest, AfterALoadEachLibraryKindTakesUpTheResearchItsLibrariesReached) {
    struct Case {
        const char* name;
        int cLibrary;
        bool fRunning;
        int index;
    };
    for (const Case& c : {Case{"none built", 0, false, 0}, Case{"two built, the second researching", 2, true, 1},
                          Case{"two built, nothing running", 2, false, 2}}) {
        SCOPED_TRACE(c.name);
        // The player's list holds plain pointers to what `buildings` owns, so it is emptied first
        // and never points at destroyed buildings.
        Player::inst().rgbuilding.clear();
        buildings.clear();
        BuildPhaseResearch& level = library();
        level.reset();
        if (c.cLibrary > 0) {
            const SaveObject record{{"kbuildable", "Library"}, {"ibuildPhase", 0}, {"fPhaseFinished", true},
                                    {"fAttrbCollected", true}, {"cKbuildableComplete", c.cLibrary}};
            buildings.push_back(Building::createFromObject(record));
            Player::inst().rgbuilding.push_back(buildings.back().get());
        }
        ASSERT_EQ(Player::inst().cKbuildableComplete(*Kbuilding::Library, 0), c.cLibrary);
        // The running research has to be loaded before initLibraryData, which takes it into
        // account when it sets the index.
        if (c.fRunning) level.load({{"seed", 0}, {"dateResearch", kStart}});
        Kbuildable::initLibraryData();
        EXPECT_EQ(level.index(), c.index);
    }
}

// The unlocks are worked out from the completed count: one Library shows the University, two or
// more also the Observatory. Later rewards are left alone, even at four.
TEST_F(ResearchTest, ALoadKeepsVisibleWhatTheFirstTwoResearchesUnhid) {
    struct Case {
        int cLibrary;
        bool fUniversity, fObservatory;
    };
    for (const Case& c : {Case{0, false, false}, Case{1, true, false}, Case{2, true, true}, Case{4, true, true}}) {
        SCOPED_TRACE(c.cLibrary);
        Player::inst().rgbuilding.clear();
        buildings.clear();
        // Both kinds are shared, so what the previous case showed has to be hidden again, or the
        // next case could pass without any unlock.
        Kbuilding::University->setHidden(true);
        Kbuilding::Observatory->setHidden(true);
        if (c.cLibrary > 0) {
            const SaveObject record{{"kbuildable", "Library"}, {"ibuildPhase", 0}, {"fPhaseFinished", true},
                                    {"fAttrbCollected", true}, {"cKbuildableComplete", c.cLibrary}};
            buildings.push_back(Building::createFromObject(record));
            Player::inst().rgbuilding.push_back(buildings.back().get());
        }
        const bool fMushroom = KartifactPower::MagicMushroom.fCollected();
        BuildPhaseResearch::applyUnlocksOnLoad();
        EXPECT_EQ(!Kbuilding::University->fHidden(), c.fUniversity);
        EXPECT_EQ(!Kbuilding::Observatory->fHidden(), c.fObservatory);
        EXPECT_EQ(KartifactPower::MagicMushroom.fCollected(), fMushroom) << "later rewards are not granted again";
    }
}

}  // namespace
