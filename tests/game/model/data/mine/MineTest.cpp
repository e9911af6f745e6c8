/*
 * Tests mines from their discovery to their exhaustion: how large they are, which kind is drawn,
 * how harvests and miners empty them, and how they are saved, loaded and changed. A mine
 * constructed directly joins the player's list and leaves it once depleted, while a drawn or
 * loaded one stays off the list. Most tests build a mine, drive it by harvest() or by seconds of
 * play, and then read the shared resource, coin and population values. Tables of named cases cover
 * the size formula, the draw weights, time away and unusable records.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "data/PlayerFixture.h"
#include "app/LangH.h"
#include "data/Kability.h"
#include "data/KgenStat.h"
#include "data/Kresource.h"
#include "data/KresourceRefined.h"
#include "data/mine/Kmine.h"
#include "data/mine/Mine.h"
#include "data/stones/Kstone.h"
#include "data/worker/Kworker.h"
#include "data/worker/WorkerType.h"
#include "helpers/EventStrings.h"
#include "helpers/Rndm.h"

namespace {

class MineTest : public PlayerTest {
protected:
    // Tests read work and wage from this type instead of writing numbers down, so they hold when
    // the balance changes.
    static WorkerType& miner() { return Kworker::Miner.workerType(); }

    // How often each kind is drawn over a run from a fixed seed.
    static std::map<const Kmine*, double> shares(int cDraw, const Kmine* excluded) {
        // The fixed seed makes the shares the same in each run, so a comparison with a tolerance
        // cannot fail by chance now and then.
        Rndm::shared().setSeed(777);
        Rndm::shared().reset();
        std::map<const Kmine*, double> counts;
        // Each draw adds 1 / cDraw, so the shares sum to about 1. A kind that never came up has no
        // entry at all, which the caller has to allow for.
        for (int i = 0; i < cDraw; ++i) counts[&Kmine::getRandom(excluded)] += 1.0 / cDraw;
        return counts;
    }

    static void addMiners(Mine& mine, int c) {
        // An ASSERT inside a helper ends the helper alone; the calling test records the failure
        // and goes on.
        for (int i = 0; i < c; ++i) ASSERT_TRUE(mine.addWorker());
    }

    // Counts each named event the mine sends.
    struct Heard {
        // The listeners capture this object's address, so it has to stay where it was built and
        // must not be copied or moved.
        Heard(Mine& mine, std::vector<std::string> names) {
            for (const std::string& name : names)
                subs.emplace_back(mine.events(), name, [this, name](plat::Event&) { ++counts[name]; });
        }
        std::map<std::string, int> counts;
        // Declared after counts and therefore destroyed before it, so the listeners go before the
        // map they count into.
        std::vector<plat::ScopedListener> subs;
    };
};

// One row for the size formula. A distance or time of -1 asks for the default, and r picks the
// place in the range, from 0 for the smallest find to 1 for the largest.
struct SizeCase {
    const char* name;
    double meters;
    double dtick;
    double r;
    double expected;
};

// GoogleTest finds this overload by the argument's type and prints the case name in place of raw
// bytes, so it has to stay in the struct's namespace.
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class MineSizes : public MineTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(MineSizes, GrowWithDistanceAndExploringTime) {
    const SizeCase& c = GetParam();
    EXPECT_EQ(Mine::getCResourcesFromMeters(c.meters, c.dtick, c.r), c.expected);
}

// The time is in milliseconds: 10'800'000 is 3 x 3600 x 1000, or three hours. With default
// distance and time the range runs from 72 to 112.
INSTANTIATE_TEST_SUITE_P(Cases, MineSizes,
                         ::testing::Values(SizeCase{"DefaultDistanceLargest", -1, -1, 1, 112},
                                           SizeCase{"DefaultDistanceSmallest", -1, -1, 0, 72},
                                           SizeCase{"ThreeHoursFarSmallest", 10'000, 10'800'000, 0, 3803},
                                           SizeCase{"ThreeHoursFarLargest", 10'000, 10'800'000, 1, 5943},
                                           SizeCase{"HalfwayR", 1'000, 0, 0.5, 454}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(MineTest, TheExpectedRangeBracketsEveryFind) {
    // The same bounds as the two three-hour rows above, which ties the announced minimum and
    // maximum to r = 0 and r = 1.
    EXPECT_EQ(Mine::getCResourcesMin(10'000, 10'800'000), 3803);
    EXPECT_EQ(Mine::getCResourcesMax(10'000, 10'800'000), 5943);
    Rndm::shared().setSeed(5);
    Rndm::shared().reset();
    // The draw picks its own place in the range, so many finds are checked against both ends.
    for (int i = 0; i < 200; ++i) {
        const auto mine = Mine::getRandom(10'000, 10'800'000);
        EXPECT_GE(mine->getResourcesTotal(), 3803);
        EXPECT_LE(mine->getResourcesTotal(), 5943);
    }
    EXPECT_TRUE(Player::inst().rgmine.empty()) << "a drawn mine joins nobody by default";
}

struct KindCase {
    const char* name;
    std::vector<Kability*> unlocked;
    const Kmine* excluded;
    // Maps a kind to its probability. A kind left out must not be drawn at all.
    std::map<const Kmine*, double> expected;  // every kind that may come out
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

class MineKinds : public MineTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(MineKinds, AreDrawnByWeightAmongTheAllowed) {
    const KindCase& c = GetParam();
    for (Kability* kability : c.unlocked) kability->unlock();
    // With 60,000 draws the standard deviation of a share is at most about 0.002, so the tolerance
    // of 0.01 leaves ample room and still tells neighbouring weights apart.
    const auto counts = shares(60'000, c.excluded);
    // This pass catches kinds that should not appear. The next one catches expected kinds that are
    // missing, by counting them as 0.
    for (const auto& [kmine, share] : counts) EXPECT_TRUE(c.expected.contains(kmine)) << kmine->stname();
    for (const auto& [kmine, p] : c.expected) {
        const auto found = counts.find(kmine);
        EXPECT_NEAR(found == counts.end() ? 0 : found->second, p, 0.01) << kmine->stname();
    }
}

// A share is the kind's weight over the sum of the weights still allowed. Stone and coal give 10 +
// 8 = 18, and the two abilities add 6 + 6 + 3 + 2 for 35. Excluding stone leaves 25, so granite
// rises from 2/35 to 2/25.
INSTANTIATE_TEST_SUITE_P(
    Cases, MineKinds,
    ::testing::Values(
        KindCase{"NothingUnlocked", {}, nullptr, {{&Kmine::Normal, 10.0 / 18}, {&Kmine::CoalMine, 8.0 / 18}}},
        KindCase{"NothingUnlockedButNoCoal", {}, &Kmine::CoalMine, {{&Kmine::Normal, 1}}},
        KindCase{"AllUnlocked",
                 {&Kability::IronFind, &Kability::MarbleFind},
                 nullptr,
                 {{&Kmine::Normal, 10.0 / 35},
                  {&Kmine::CoalMine, 8.0 / 35},
                  {&Kmine::IronMine, 6.0 / 35},
                  {&Kmine::ClayPit, 6.0 / 35},
                  {&Kmine::GoldMine, 3.0 / 35},
                  {&Kmine::GraniteQuarry, 2.0 / 35}}},
        KindCase{"AllUnlockedButStone",
                 {&Kability::IronFind, &Kability::MarbleFind},
                 &Kmine::Normal,
                 {{&Kmine::CoalMine, 8.0 / 25},
                  {&Kmine::IronMine, 6.0 / 25},
                  {&Kmine::ClayPit, 6.0 / 25},
                  {&Kmine::GoldMine, 3.0 / 25},
                  {&Kmine::GraniteQuarry, 2.0 / 25}}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(MineTest, KindsAreFoundByResourceAndName) {
    for (Kmine* kmine : Kmine::rg()) {
        EXPECT_EQ(Kmine::fromName(kmine->stname()), kmine);
        EXPECT_EQ(Kmine::fromKresource(kmine->getResourceMined()), kmine);
    }
    // An unknown name, or a resource that no mine yields, gives null rather than a default kind.
    EXPECT_EQ(Kmine::fromName("Diamond Mine"), nullptr);
    EXPECT_EQ(Kmine::fromKresource(Kresource::Experience), nullptr);
    // The identifier and the stored name differ for this kind, and the lookup goes by the stored
    // name.
    EXPECT_EQ(Kmine::fromName("Marble Mine"), &Kmine::GraniteQuarry);
}

TEST_F(MineTest, TheLastHarvestEmptiesTheMineAndItLeaves) {
    fund(1000, 10);
    Player& player = Player::inst();
    Mine mine(Kmine::CoalMine, 30);
    ASSERT_TRUE(player.fIsMine(mine));
    addMiners(mine, 2);
    Heard heard(mine, {plat::events::kComplete, plat::events::kChange});
    // Asking for 50 from a mine of 30 pays out the 30 that are left, not the amount asked for.
    EXPECT_EQ(mine.harvest(50), 30);
    EXPECT_EQ(Kresource::Coal.getValue(), 30);
    EXPECT_TRUE(mine.fDepleted());
    EXPECT_EQ(mine.getCWorker(), 0U);
    EXPECT_EQ(KgenStat::Population.getValueUsed(), 0) << "the miners' population came back";
    EXPECT_FALSE(player.fIsMine(mine));
    EXPECT_EQ(player.cMineDeplete(), 1);
    EXPECT_EQ(heard.counts[plat::events::kComplete], 1);
    // The second harvest must be silent as well: the counts below stay at 1, so completion is not
    // announced twice.
    EXPECT_EQ(mine.harvest(50), 0) << "an emptied mine yields nothing";
    EXPECT_EQ(heard.counts[plat::events::kComplete], 1);
    EXPECT_EQ(heard.counts[plat::events::kChange], 1);
    const auto texts = told->bottomTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), LS("mine.depleted", Kmine::CoalMine.nameDisplay())), texts.end());
}

TEST_F(MineTest, AMineWhoseResourcesAreNotANumberIsEmptiedAtTheNextHarvest) {
    Mine mine(Kmine::Normal, 100);
    // Not-a-number fails every ordered comparison, so a plain test for "nothing left" would not
    // notice it and the mine would never end.
    mine.setCurrentResources(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(mine.harvest(5), 0);
    EXPECT_TRUE(mine.fDepleted());
    EXPECT_FALSE(Player::inst().fIsMine(mine));
    // The value must not reach the player's stone either, where one addition would turn the whole
    // stock into not-a-number.
    EXPECT_EQ(Kresource::Stone.getValue(), 0);
}

TEST_F(MineTest, TheCounterWidthChangeIsAnnounced) {
    Mine mine(Kmine::Normal, 1000);
    Heard heard(mine, {std::string(EventStrings::DIGIT_CHANGE)});
    mine.harvest(1);
    EXPECT_EQ(heard.counts[std::string(EventStrings::DIGIT_CHANGE)], 1) << "1,000 to 999";
    mine.harvest(1);
    EXPECT_EQ(heard.counts[std::string(EventStrings::DIGIT_CHANGE)], 1) << "999 to 998";
}

TEST_F(MineTest, AnEmptyMineTakesNoWorkers) {
    fund(1000, 10);
    Mine mine(Kmine::Normal, 0);
    EXPECT_FALSE(mine.addWorker());
    // The whole list is compared, so the refusal gives exactly one notice and nothing else.
    EXPECT_EQ(told->bottomTexts(), std::vector<std::string>{LS("mine.no_resources")});
    EXPECT_EQ(mine.getCWorker(), 0U);
}

// Miners are paid and dig each second until the mine is empty; the notice of their leaving is
// shown once.
TEST_F(MineTest, MinersWorkTheMineEachSecondUntilItIsEmpty) {
    const double work = miner().dworkSec();
    const double wage = miner().dcoinPerSecond();
    fund(1e6, 10);
    // Two miners take 2 x work a second, so this mine lasts exactly five seconds: 8 x work is left
    // after the first, and nothing after four more.
    Mine mine(Kmine::Normal, 10 * work);
    addMiners(mine, 2);
    tick();
    EXPECT_DOUBLE_EQ(mine.getResourcesCurrent(), 8 * work);
    EXPECT_DOUBLE_EQ(Kresource::Stone.getValue(), 2 * work);
    EXPECT_DOUBLE_EQ(KresourceRefined::Coin.getValue(), 1e6 - 2 * wage);
    // Clears earlier notices so that the count below covers only those shown while the mine runs
    // out.
    told->bottoms.clear();
    tick(4);
    EXPECT_TRUE(mine.fDepleted());
    EXPECT_DOUBLE_EQ(Kresource::Stone.getValue(), 10 * work);
    const std::string removed = LS("mine.worker_remove", 2, miner().nameDisplay(), Kmine::Normal.nameDisplay());
    const auto texts = told->bottomTexts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), removed), 1) << "one notice for the miners";
    tick(3);
    // Two miners were paid for five seconds, which makes 10 wages. The three extra seconds must
    // add none.
    EXPECT_DOUBLE_EQ(KresourceRefined::Coin.getValue(), 1e6 - 10 * wage) << "no wages once they left";
}

TEST_F(MineTest, AnUnpaidMinerLeaves) {
    const double wage = miner().dcoinPerSecond();
    // Enough for one wage and a half: after the first miner is paid, half a wage remains and
    // cannot cover the second.
    fund(1.5 * wage, 10);
    Mine mine(Kmine::Normal, 1000);
    mine.addWorker(true);
    mine.addWorker(true);
    tick();
    EXPECT_EQ(mine.getCWorker(), 1U) << "the first was paid, the second was not";
    // Exactly one miner's work is missing from the mine, so the unpaid one left without digging.
    EXPECT_DOUBLE_EQ(mine.getResourcesCurrent(), 1000 - miner().dworkSec());
}

struct OfflineCase {
    const char* name;
    double cresources;
    int cMiner;
    int seconds;
};

void PrintTo(const OfflineCase& c, std::ostream* os) { *os << c.name; }

class MineOffline : public MineTest, public ::testing::WithParamInterface<OfflineCase> {};

// Time away gives what the same seconds of play give, while the mine lasts, and stops with it.
TEST_P(MineOffline, AgreesWithLivePlay) {
    const OfflineCase& c = GetParam();
    struct Outcome {
        double left, stone, coin;
        bool fDepleted;
    };
    // Both runs start from a new game with equal funds, so the way the seconds pass is the only
    // difference. The outcome is copied out because the mine is destroyed when the lambda returns.
    auto run = [&](bool fLive) {
        newGame();
        fresh();
        fund(1e6, 10);
        Mine mine(Kmine::Normal, c.cresources);
        addMiners(mine, c.cMiner);
        if (fLive) {
            tick(c.seconds);
        } else {
            mine.updateSinceSave(c.seconds, c.seconds);
        }
        return Outcome{mine.getResourcesCurrent(), Kresource::Stone.getValue(), KresourceRefined::Coin.getValue(),
                       mine.fDepleted()};
    };
    const Outcome live = run(true);
    const Outcome offline = run(false);
    // Live play sums second by second and time away may be reckoned in one go, so the results can
    // differ in the last digits.
    EXPECT_NEAR(offline.left, live.left, 1e-9);
    EXPECT_NEAR(offline.stone, live.stone, 1e-9);
    EXPECT_NEAR(offline.coin, live.coin, 1e-9);
    EXPECT_EQ(offline.fDepleted, live.fDepleted);
    // The offline run comes last, so told holds its report. A mine without miners yields nothing
    // and need not be listed.
    if (offline.stone > 0) {
        EXPECT_FALSE(told->returnRows.empty()) << "the mine is listed on the welcome back";
    }
}

// The rows cover a mine that outlasts the time, one that runs dry before it is over, and one that
// nobody works.
INSTANTIATE_TEST_SUITE_P(Cases, MineOffline,
                         ::testing::Values(OfflineCase{"LastsLonger", 1000, 2, 20},
                                           OfflineCase{"RunsDryOnASecond", 40, 2, 30},
                                           OfflineCase{"NoMiners", 100, 0, 50}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(MineTest, TheRecordRoundTrips) {
    fund(1000, 10);
    Mine mine(Kmine::IronMine, 200);
    mine.setCurrentResources(120);
    addMiners(mine, 3);
    const SaveObject record = mine.getObjectSave();
    EXPECT_EQ(record["kmine"], "Iron Mine");
    EXPECT_EQ(record["cresourcesCurrent"], 120);
    EXPECT_EQ(record["cresourcesTotal"], 200);
    // The number of miners stands under the worker type's own name, beside the mine's fields. The
    // bad records further down spell that key with a trailing space.
    EXPECT_EQ(record[miner().stname()], 3);
    // Frees these miners first, so that their population is not in use twice once the loaded mine
    // brings its own three.
    mine.removeWorkers(true);

    // Without any coin the load can neither charge for the miners nor turn them away for lack of
    // money.
    KresourceRefined::Coin.setValue(0);
    const auto loaded = Mine::createFromObject(record);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(&loaded->kmine(), &Kmine::IronMine);
    EXPECT_EQ(loaded->getResourcesCurrent(), 120);
    EXPECT_EQ(loaded->getResourcesTotal(), 200);
    EXPECT_EQ(loaded->getCWorker(), 3U) << "whatever the coin";
    EXPECT_FALSE(Player::inst().fIsMine(*loaded)) << "the player's list adds it itself";
    // Saving the loaded mine again must give an equal record, which also catches fields the checks
    // above do not name.
    EXPECT_EQ(loaded->getObjectSave(), record);
}

// A mine never has more left than it held: mining takes from what is left.
TEST_F(MineTest, ARecordWithMoreLeftThanTheTotalReadsAsFull) {
    const SaveObject record = SaveObject::parse(R"({"kmine": "Iron Mine", "cresourcesCurrent": 1e300, "cresourcesTotal": 200})");
    // An empty text means that the record is accepted, so the excess is cut down to the total of
    // 200 and is no reason to refuse the mine.
    ASSERT_EQ(Mine::checkObject(record), "");
    const auto loaded = Mine::createFromObject(record);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getObjectSave().at("cresourcesCurrent"), 200);
}

struct BadRecordCase {
    const char* name;
    const char* json;
};

void PrintTo(const BadRecordCase& c, std::ostream* os) { *os << c.name; }

class MineBadRecords : public MineTest, public ::testing::WithParamInterface<BadRecordCase> {};

// checkObject names a reason and createFromObject gives null for the same record, so the two have
// to agree on what is unusable.
TEST_P(MineBadRecords, AreRefusedAndChangeNothing) {
    fund(1000, 10);
    const SaveObject record = SaveObject::parse(GetParam().json);
    // Taken before the attempt, because a mine that was partly built and then given up could leave
    // population in use or an entry in the registry.
    const double popBefore = KgenStat::Population.getValueUsed();
    const std::size_t workablesBefore = Workable::registry().size();
    EXPECT_FALSE(Mine::checkObject(record).empty());
    EXPECT_EQ(Mine::createFromObject(record), nullptr);
    EXPECT_EQ(KgenStat::Population.getValueUsed(), popBefore);
    EXPECT_EQ(Workable::registry().size(), workablesBefore);
    EXPECT_TRUE(Player::inst().rgmine.empty());
}

// Each record has one thing wrong and is otherwise usable, so a refusal points to that single
// check.
INSTANTIATE_TEST_SUITE_P(
    Cases, MineBadRecords,
    ::testing::Values(BadRecordCase{"NotAnObject", R"([1, 2])"},
                      BadRecordCase{"NoKind", R"({"cresourcesCurrent": 1, "cresourcesTotal": 2})"},
                      BadRecordCase{"UnknownKind", R"({"kmine": "Diamond Mine", "cresourcesCurrent": 1, "cresourcesTotal": 2})"},
                      BadRecordCase{"KindNotText", R"({"kmine": 3, "cresourcesCurrent": 1, "cresourcesTotal": 2})"},
                      BadRecordCase{"LeftIsText", R"({"kmine": "Coal Mine", "cresourcesCurrent": "x", "cresourcesTotal": 2})"},
                      BadRecordCase{"NegativeLeft", R"({"kmine": "Coal Mine", "cresourcesCurrent": -1, "cresourcesTotal": 2})"},
                      BadRecordCase{"NegativeTotal", R"({"kmine": "Coal Mine", "cresourcesCurrent": 1, "cresourcesTotal": -2})"},
                      BadRecordCase{"NullLeft", R"({"kmine": "Coal Mine", "cresourcesCurrent": null, "cresourcesTotal": 2})"},
                      BadRecordCase{"WorkersNotANumber",
                                    R"({"kmine": "Coal Mine", "cresourcesCurrent": 1, "cresourcesTotal": 2, "Miner ": "many"})"},
                      BadRecordCase{"TooManyWorkers",
                                    R"({"kmine": "Coal Mine", "cresourcesCurrent": 1, "cresourcesTotal": 2, "Miner ": 1e9})"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(MineTest, KindAndAmountsChangeInPlace) {
    Mine mine(Kmine::Normal, 300);
    // Setting 450 on a mine of 300 is cut to 300, the same limit that a loaded record gets.
    mine.setCurrentResources(450);
    EXPECT_EQ(mine.getResourcesCurrent(), 300) << "never more left than found";
    EXPECT_EQ(mine.getResourcesCurrent(), 300);
    Heard heard(mine, {std::string(EventStrings::KMINE_CHANGE)});
    mine.switchKmine(Kmine::GoldMine);
    EXPECT_EQ(heard.counts[std::string(EventStrings::KMINE_CHANGE)], 1);
    EXPECT_EQ(&mine.getKresource(), &Kresource::Gold);
    // Changing the kind replaces what is mined and leaves the amount alone.
    EXPECT_EQ(mine.getResourcesCurrent(), 300);
    // Both amounts are divided, 300 / 1000 = 0.3, so a full mine stays full. Dividing the total
    // alone would leave more in the mine than it can hold.
    mine.divideValues(1000);
    EXPECT_DOUBLE_EQ(mine.getResourcesCurrent(), 0.3);
    EXPECT_DOUBLE_EQ(mine.getResourcesTotal(), 0.3);
    EXPECT_EQ(mine.getStringTitle(), Kmine::GoldMine.nameDisplay());
}

struct StoneUseCase {
    const char* name;
    Kstone* kstone;
    int cHeld;
    // Null when the player makes no choice; the Mine stone then picks the kind itself.
    Kmine* kmineChosen;
    bool fEmpty;
    // None: refused, with the reason.
    const Kmine* expected;
    // A function, so that the text is looked up when the case is checked and not while the table
    // is built. Left empty, it stands for no refusal.
    std::function<std::string()> refusal = {};
};
void PrintTo(const StoneUseCase& c, std::ostream* os) { *os << c.name; }

// The stone and the kind it buys go together, or neither does.
TEST_F(MineTest, AStoneUsedOnAMineIsTakenOnlyWithTheKindItChanges) {
    // The first row has a certain result although the stone draws at random: with nothing unlocked
    // the choice is stone or coal, and the mine's own kind is left out.
    const StoneUseCase cases[] = {
        {"a Mine stone: the other unlocked kind", &KstoneOther::Mine, 1, nullptr, false, &Kmine::CoalMine},
        {"a Super Mine stone: the kind chosen", &KstoneOther::SuperMine, 1, &Kmine::GoldMine, false, &Kmine::GoldMine},
        {"the mine's own kind chosen", &KstoneOther::SuperMine, 1, &Kmine::Normal, false, nullptr, [] { return LS("mine.refused.same_kind"); }},
        {"no stone held", &KstoneOther::Mine, 0, nullptr, false, nullptr, [] { return std::string(Kstone::stNotHeld); }},
        {"an emptied mine", &KstoneOther::Mine, 1, nullptr, true, nullptr, [] { return LS("mine.refused.depleted"); }},
    };
    for (const StoneUseCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c));
        // Each case starts over, so stones and mines of the previous one do not count in the next.
        fresh();
        Player& player = Player::inst();
        if (c.cHeld) player.addStone(*c.kstone, c.cHeld, false, false);
        Mine mine(Kmine::Normal, 100);
        if (c.fEmpty) mine.harvest(100);
        Heard heard(mine, {std::string(EventStrings::KMINE_CHANGE)});
        const CommandResult<Kmine*> used = mine.useStone(*c.kstone, c.kmineChosen);
        // The changed kind is read only if the command was done; a refusal counts as null here.
        EXPECT_EQ(used.fDone ? used.changed : nullptr, c.expected);
        EXPECT_EQ(used.refusal, c.refusal ? c.refusal() : std::string());
        EXPECT_EQ(&mine.kmine(), c.expected ? c.expected : &Kmine::Normal);
        // One stone is spent on success, from 1 to 0. On a refusal the number held stays as it
        // was, and the kind and the event count must show no change either.
        EXPECT_EQ(player.getStoneValue(*c.kstone), c.expected ? c.cHeld - 1 : c.cHeld);
        EXPECT_EQ(heard.counts[std::string(EventStrings::KMINE_CHANGE)], c.expected ? 1 : 0);
        // The emptied mine is left out, since its 100 were harvested before the stone was tried.
        if (!c.fEmpty) EXPECT_DOUBLE_EQ(mine.getResourcesCurrent(), 100) << "the resources stay";
    }
}

}  // namespace
