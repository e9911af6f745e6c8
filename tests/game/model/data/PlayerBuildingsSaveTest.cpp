/*
 * Saves a game, loads it back and checks that both agree, and that saves with broken values are
 * refused. The first fixture works on the Player section alone: getObjectSave() gives the object,
 * then reload() clears the live state, parses the text and passes it through checkObject() before
 * loadFromObject(). The second fixture sends the whole save through SaveHelper and a store file,
 * in the order save, flush, restart, load. Player, the kinds and the late-game city are shared by
 * all tests in the process, so tear-down has to undo what a test did to them.
 */
#include "PlayerFixture.h"

#include <nlohmann/json.hpp>

#include <ostream>
#include <string>

#include "data/KgenStat.h"
#include "data/KresourceSupply.h"
#include "data/building/Building.h"
#include "data/building/Kbuildable.h"
#include "data/mine/Kmine.h"
#include "data/mine/Mine.h"
#include "data/NewGamePlus.h"
#include "data/ship/Kship.h"
#include "data/worker/Kworker.h"
#include "data/treasure/Ktreasure.h"
#include "helpers/JsonH.h"
#include "helpers/SaveHelper.h"
#include "support/LateGameCity.h"
#include "support/TempDir.h"
#include "support/GuestSaveStore.h"

namespace {

using late_game::comparable;

class PlayerBuildingsSaveTest : public PlayerTest {
protected:
    void TearDown() override {
        late_game::tearDownCity();
        // The New Game+ kinds and the build phases belong to the static kinds and not to Player,
        // so clearing Player would not be enough to keep them from the next test.
        Kbuildable::removeNewGamePlus(0);
        Kbuildable::resetBuildPhase(true);
        PlayerTest::TearDown();
    }

    // As a restart: the old buildings are gone and the section is read back from its text.
    static void reload(const std::string& text) {
        Player::inst().rgbuilding.clear();
        late_game::city().clear();
        Player::inst().clear();
        const SaveObject section = SaveObject::parse(text);
        // An empty string means the section is accepted. On a failure ASSERT_EQ leaves reload()
        // alone, not the calling test: nothing is loaded, and the caller goes on to compare a
        // cleared player.
        ASSERT_EQ(Player::checkObject(section), "");
        Player::inst().loadFromObject(section);
    }
};

TEST_F(PlayerBuildingsSaveTest, ALateGameCityLoadsBackAsItWasSaved) {
    // The altars were collected today, so they load back collected.
    TimeHelper::setDateServer(20000 * 86'400'000.0 + 43'200'000.0);
    late_game::setUpCity(1e12);
    const std::size_t cBuilding = Player::inst().rgbuilding.size();
    const std::size_t cWorker = Workable::getCWorkerTotal();
    // Guards against an empty or tiny city, with which the comparisons below would pass without
    // proving much.
    ASSERT_GT(cBuilding, 100u);
    ASSERT_EQ(cWorker, static_cast<std::size_t>(late_game::kWorkers));
    const SaveObject saved = Player::inst().getObjectSave();
    ASSERT_EQ(saved.at("buildings").size(), cBuilding);

    reload(saved.dump());

    EXPECT_EQ(Player::inst().rgbuilding.size(), cBuilding);
    EXPECT_EQ(Workable::getCWorkerTotal(), cWorker);
    const nlohmann::json before = comparable(saved);
    const nlohmann::json after = comparable(Player::inst().getObjectSave());
    // Compares building by building first, so that a failure names the one record that differs
    // instead of printing two whole cities.
    for (const auto& [index, record] : before.at("buildings").items())
        ASSERT_EQ(after.at("buildings").at(index), record) << "building " << index;
    // Covers the rest of the section as well; the printed difference is cut to 3000 characters to
    // keep the message readable.
    EXPECT_EQ(after, before) << nlohmann::json::diff(before, after).dump().substr(0, 3000);
}

// Every ship level's state, in the order of the kinds.
std::vector<std::string> shipStages() {
    // All three flags of a level go into its text: the kind's name followed by " open shown" means
    // an unlocked blueprint not yet seen, with the building flag set. Comparing two lists
    // therefore compares every flag of every level, and a mismatch can be read in the failure
    // output.
    std::vector<std::string> list;
    for (const Kship* kind : Kship::rg())
        for (const auto& phase : kind->getRgbuildPhase())
            list.push_back(kind->getName() + (phase->fBlueprintLocked() ? " locked" : " open") +
                           (phase->fBlueprintUnlockedSeen ? " seen" : "") + (phase->fBuildingUnlockedSeen ? " shown" : ""));
    return list;
}

// Blueprint records of ships and of other kinds share one list; a record counts here when
// Kship::fromName() finds its name.
std::size_t cShipRecord(const SaveObject& section) {
    std::size_t c = 0;
    for (const SaveObject& record : section.at("blueprints").at("rgobjectBlueprint"))
        if (Kship::fromName(record.at("kbuildable").get<std::string>())) ++c;
    return c;
}

// What this run did to the ship levels before a save is loaded over it.
void touchEveryShipStage() {
    for (const Kship* kind : Kship::rg())
        for (const auto& phase : kind->getRgbuildPhase()) {
            // Locked with both flags set is unlike the states the test saves, so a level that a
            // load fails to put back shows up in shipStages().
            phase->setBlueprintLockedNow(true);
            phase->fBlueprintUnlockedSeen = phase->fBuildingUnlockedSeen = true;
        }
}

// Ship levels whose record would tell a load nothing are not written, and still load back as
// they were saved over whatever the run held; a save of an older build, which wrote every one of
// them, loads the same.
TEST_F(PlayerBuildingsSaveTest, ShipLevelsAsANewGameHasThemAreNotWrittenAndLoadBackTheSame) {
    struct Case {
        const char* name;
        int level;
    };
    // Both rounds are needed because New Game+ unlocks blueprints, which changes the state that a
    // level without a record has to come back to.
    for (const Case& c : {Case{"a new game", 0}, Case{"new game plus", 3}}) {
        SCOPED_TRACE(c.name);
        NewGamePlus::initNewGamePlus(c.level, false, true);
        Kbuildable::unlockBlueprintsNGP();
        // Three levels are changed, each through a different flag, so the save has some ship
        // records to write and every flag is exercised.
        Kship::Knarr->getBuildPhaseAt(1)->fBuildingUnlockedSeen = true;
        Kship::Galley->getBuildPhaseAt(0)->fBlueprintUnlockedSeen = true;
        Kship::Airship->getBuildPhaseAt(2)->setBlueprintLockedNow(false);
        const std::vector<std::string> stages = shipStages();
        const SaveObject saved = Player::inst().getObjectSave();
        // The two bounds work together: fewer than half of the levels are written, yet leaving out
        // all of them would fail the next check.
        EXPECT_LT(cShipRecord(saved), stages.size() / 2) << "most ship levels are as a new game has them";
        EXPECT_GE(cShipRecord(saved), 1u);

        // Levels without a record now hold wrong values, so the load is correct only if they are
        // put back too and not just those that the save names.
        touchEveryShipStage();
        reload(saved.dump());
        EXPECT_EQ(shipStages(), stages);
        // Saving again gives the same section, so the levels left out the first time are left out
        // again.
        EXPECT_EQ(comparable(Player::inst().getObjectSave()), comparable(saved));

        // Builds the older form from the new one. The values come from the live phases, which at
        // this point match the saved ones, so this has to happen before the levels are touched
        // again.
        SaveObject older = saved;
        SaveObject& records = older["blueprints"]["rgobjectBlueprint"];
        for (const Kship* kind : Kship::rg())
            for (std::size_t i = 0; i < kind->getRgbuildPhase().size(); ++i) {
                const BuildPhase& phase = *kind->getRgbuildPhase()[i];
                // A level that already had a record now has two. They hold equal values, so it
                // makes no difference which one is applied last.
                records.push_back({{"kbuildable", kind->getName()},
                                   {"level", i},
                                   {"fBlueL", phase.fBlueprintLocked()},
                                   {"fBlueUS", phase.fBlueprintUnlockedSeen},
                                   {"fBuildUS", phase.fBuildingUnlockedSeen}});
            }
        touchEveryShipStage();
        reload(older.dump());
        EXPECT_EQ(shipStages(), stages) << "an older save with every record";
        EXPECT_EQ(comparable(Player::inst().getObjectSave()), comparable(saved));
    }
}

TEST_F(PlayerBuildingsSaveTest, ARecordOfAKindThisBuildLacksIsSkippedAndTheRestLoad) {
    // The keys are out of order on purpose: "0" is the unknown kind and stands second. Buildings
    // follow their numeric keys, and the skipped one leaves no gap, so "1" lands at index 0 and
    // "2" at index 1. An unknown building passes checkObject(), whereas a mine of unknown kind
    // makes the whole load fail, as a later test shows.
    const SaveObject section{{"buildings",
                              {{"1", {{"kbuildable", "Farm"}, {"fPhaseFinished", true}}},
                               {"0", {{"kbuildable", "Castle of Nowhere"}}},
                               {"2", {{"kbuildable", "Keep"}, {"Lumber", 10}}}}}};
    ASSERT_EQ(Player::checkObject(section), "");
    Player::inst().loadFromObject(section);
    ASSERT_EQ(Player::inst().rgbuilding.size(), 2u);
    EXPECT_EQ(Player::inst().rgbuilding[0]->getKbuildable().getName(), "Farm");
    EXPECT_EQ(Player::inst().rgbuilding[1]->getKbuildable().getName(), "Keep");
}

TEST_F(PlayerBuildingsSaveTest, MinesLoadInTheirOrderWithoutMovingTheNextFind) {
    // Kept to show that loading mines, unlike finding them in play, leaves the distance to the
    // next find alone.
    const double metersBefore = Player::inst().meterNearestMine;
    // "1" is written before "0", so the test tells loading by key from loading in the order of the
    // text: ClayPit, under "0", has to come first.
    const SaveObject section{{"mines",
                              {{"1", {{"kmine", Kmine::GoldMine.stname()}, {"cresourcesCurrent", 40}, {"cresourcesTotal", 90}}},
                               {"0", {{"kmine", Kmine::ClayPit.stname()}, {"cresourcesCurrent", 7}, {"cresourcesTotal", 8}}}}}};
    ASSERT_EQ(Player::checkObject(section), "");
    Player::inst().loadFromObject(section);
    ASSERT_EQ(Player::inst().rgmine.size(), 2u);
    // rgmine holds base pointers. A reference cast throws std::bad_cast if the object is no Mine,
    // which fails the test at once.
    const auto& first = dynamic_cast<Mine&>(*Player::inst().rgmine[0]);
    const auto& second = dynamic_cast<Mine&>(*Player::inst().rgmine[1]);
    EXPECT_EQ(&first.kmine(), &Kmine::ClayPit);
    EXPECT_EQ(&second.kmine(), &Kmine::GoldMine);
    EXPECT_DOUBLE_EQ(second.getResourcesTotal(), 90);
    EXPECT_EQ(Player::inst().meterNearestMine, metersBefore);
    EXPECT_EQ(comparable(Player::inst().getObjectSave()).at("mines"), comparable(section).at("mines"))
        << "written back in their order";
}

TEST_F(PlayerBuildingsSaveTest, ASectionWithAnUnsoundBuildingRecordIsRefusedWholeNamingIt) {
    // A building's worker counts are stored under the shown name of the worker type, so the key is
    // asked for rather than written out.
    const std::string builder = Kworker::Builder.workerType().stname();
    const SaveObject section{{"dtickPlayed", 5000},
                             {"buildings", {{"0", {{"kbuildable", "Farm"}}}, {"1", {{"kbuildable", "Farm"}, {builder, 1e12}}}}}};
    const std::string why = Player::checkObject(section);
    // Building 0 is sound and building 1 claims 1e12 builders, so the reason has to point at the
    // second record. checkObject() only judges here; nothing is loaded.
    EXPECT_NE(why.find("buildings 1"), std::string::npos) << why;
    // The buildings have to be an object keyed by index; a list is refused even when empty.
    EXPECT_NE(Player::checkObject({{"buildings", SaveObject::array()}}), "");
}

}  // namespace

namespace {

// The whole save of a late game through the store file, as the application writes it and reads
// it back after a restart.
class LateGameSaveTest : public PlayerBuildingsSaveTest {
protected:
    void SetUp() override {
        PlayerBuildingsSaveTest::SetUp();
        // Set after the base set-up, which resets TimeHelper. 43,200,000 is half of 86,400,000, so
        // the date falls in the middle of day 20000, far from a change of day that could alter
        // what counts as today.
        TimeHelper::setDateServer(20000 * 86'400'000.0 + 43'200'000.0);
        boot();
    }
    void TearDown() override {
        SaveHelper::clearForTests();
        PlayerBuildingsSaveTest::TearDown();
    }
    void boot() {
        // Each boot opens the same path, so a restart finds what the run before it wrote. The
        // directory belongs to the fixture object, and each test has its own, so tests do not see
        // each other's store.
        connectGuestSaves(tempDir.path() / "store.sqlite");
        ASSERT_NE(SaveHelper::getLocalSave(), nullptr);
    }
    // The application ends; what it held lives on only in the store file.
    void restart() {
        late_game::city().clear();
        Player::inst().rgbuilding.clear();
        boot();
    }
    // Saves, restarts and loads the stored save; the save as it was stored.
    SaveObject saveAndRestart() {
        SaveHelper::save();
        // The flush comes before the restart so that the save has reached the store by the time it
        // is opened again.
        SaveHelper::flush();
        // Copied before the restart, so the caller can compare the loaded game with what was
        // saved.
        const SaveObject saved = *SaveHelper::getObjectSave();
        restart();
        const auto stored = SaveHelper::getObjectSave();
        // ASSERT macros need a function that returns void, so this one notes the failure and skips
        // the load when nothing was stored.
        EXPECT_TRUE(stored);
        if (stored) SaveHelper::load(*stored);
        // A refused load locks saving, so an unlocked save shows that the load went through; on
        // failure the first notice gives the reason.
        EXPECT_FALSE(SaveHelper::fSaveLocked()) << (told->open.empty() ? "" : told->open.front().text);
        return saved;
    }
    static std::vector<std::string> keys(const SaveObject& object) {
        std::vector<std::string> list;
        // The result is a list, so comparing two of them checks the order of the sections as well
        // as their names.
        for (const auto& [key, value] : object.items()) list.push_back(key);
        return list;
    }

    testsupport::TempDir tempDir;
};

TEST_F(LateGameSaveTest, ALateGameSavesRestartsAndLoadsBackSectionBySection) {
    late_game::setUpCity(1e12);
    const SaveObject saved = saveAndRestart();
    const SaveObject& player = saved.at("Player");
    ASSERT_GT(player.at("buildings").size(), 200u);
    ASSERT_EQ(player.at("levelbonus").size(), 12u);
    ASSERT_EQ(player.at("mines").size(), Kmine::rg().size());
    // Miners are counted on the live mines after the load, not in the save, so this shows that
    // workers were attached again and not merely written down.
    std::size_t cMiner = 0;
    for (const Workable* mine : Player::inst().rgmine) cMiner += mine->getCWorker();
    EXPECT_EQ(cMiner, 10u) << "the miners came back with their mines";
    ASSERT_EQ(player.at("iNewGamePlus"), late_game::kPlusLevels);
    EXPECT_EQ(Player::inst().iNGPSold(), 1);
    EXPECT_EQ(Player::inst().getStoneValue(KstoneOther::Gem), 1234);
    EXPECT_EQ(Player::inst().getValueStoneUsed(KstoneOther::Mine), 7);
    EXPECT_EQ(Workable::getCWorkerTotal(), static_cast<std::size_t>(late_game::kWorkers));

    // The city was put together without play, so the first load works out what play would have
    // (the pools' rates, the Inn's coin, the resources its benefits show); from then on every
    // section comes back as it was saved.
    const SaveObject again = saveAndRestart();
    const SaveObject third = saveAndRestart();
    // No section may appear, vanish or move from one save to the next, even where the contents of
    // the first save still differ.
    EXPECT_EQ(keys(again), keys(saved));
    EXPECT_EQ(keys(third), keys(again));
    for (const auto& [key, section] : again.items()) {
        // Player is left to the loop below, where it goes through comparable() instead of being
        // matched exactly.
        if (key == "Player") continue;
        EXPECT_EQ(third.at(key), section) << key;
    }
    // Player has to match the very first save in both later ones, and so does BuildPhase. The
    // other sections are held only to the second save, since the first load may still work out
    // values for them.
    for (const SaveObject* later : {&again, &third}) {
        const nlohmann::json before = comparable(player);
        const nlohmann::json after = comparable(later->at("Player"));
        EXPECT_EQ(after, before) << nlohmann::json::diff(before, after).dump().substr(0, 3000);
        EXPECT_EQ(later->at("BuildPhase"), saved.at("BuildPhase"));
    }
}

// A hoard of chests costs each save and each load the same time per chest however many there
// are: a map's own insertion looks through every key before the new one, so 30,000 chests once
// took seconds to start and stalled every autosave.
TEST_F(LateGameSaveTest, ThirtyThousandChestsSaveAndLoadBackInTimeLinearInTheirNumber) {
    constexpr std::size_t cChest = 30'000;
    // Kind and number change from chest to chest and the pattern repeats after six, so a chest
    // read back one place off would differ. Chest 17,000 is even and 17,000 % 3 is 2, giving Gold
    // with 2; chest 29,999 is Silver with 2.
    for (std::size_t i = 0; i < cChest; ++i)
        Player::inst().addTreasure(std::make_unique<Treasure>(i % 2 ? Ktreasure::Silver : Ktreasure::Gold, static_cast<int>(i % 3)));
    // The counter runs on across the process, so only the difference from here on is judged.
    // Counting comparisons rather than seconds keeps the result the same on a slow machine.
    const std::size_t cComparedBefore = JsonH::cKeyCompared();
    const SaveObject saved = saveAndRestart();
    ASSERT_EQ(saved.at("Player").at("treasure").size(), cChest);
    const auto& chests = Player::inst().rgtreasure;
    ASSERT_EQ(chests.size(), cChest);
    for (const std::size_t i : {std::size_t{0}, std::size_t{1}, std::size_t{17'000}, cChest - 1})
        EXPECT_EQ(chests[i]->getObjectSave(), saved.at("Player").at("treasure").at(std::to_string(i)))
            << "chest " << i << " read back in its place";
    // Each chest's record is a key of the list and two of its own; a bounded number of
    // comparisons each, not one per chest before it.
    EXPECT_LT(JsonH::cKeyCompared() - cComparedBefore, 20 * 3 * cChest);
}

// One key of the Player section and the broken value to put there. The stream operator lets
// SCOPED_TRACE print the name of the case.
struct BadPlayerCase {
    const char* name;
    const char* key;
    SaveObject value;
    friend std::ostream& operator<<(std::ostream& os, const BadPlayerCase& c) { return os << c.name; }
};

TEST_F(LateGameSaveTest, ASaveWhoseCountsCouldStallTheLoadIsRefusedAndTheStoredCopyKept) {
    late_game::setUpCity(1e12);
    SaveHelper::save();
    SaveHelper::flush();
    const SaveObject good = *SaveHelper::getObjectSave();
    // Each value is either far beyond what play can reach or of the wrong shape. The chest case
    // counts from 0 to 100,000 inclusive, which makes 100,001 chests, while the 30,000 of the test
    // above still load.
    const std::vector<BadPlayerCase> cases{
        {"ships found beyond the ship kinds", "cShipFound", 1e9},
        {"a stone count that is no number", "stone", {{{"name", "Gem"}, {"value", nullptr}}}},
        {"a new-game-plus level beyond the last", "iNewGamePlus", 1e6},
        {"a mine of no known kind", "mines", {{"0", {{"kmine", "Mine of Nowhere"}, {"cresourcesCurrent", 1}, {"cresourcesTotal", 1}}}}},
        {"mines as a list", "mines", SaveObject::array()},
        {"more chests than any play gives", "treasure", [] {
             SaveObject chests = SaveObject::object();
             // The keys count upwards and are therefore all new, which lets appendNew() build this
             // large object without a search for each one.
             for (int i = 0; i <= 100'000; ++i) JsonH::appendNew(chests, std::to_string(i), {{"ktreasure", "Gold"}, {"cLockCurrent", 1}});
             return chests;
         }()},
    };
    for (const BadPlayerCase& c : cases) {
        SCOPED_TRACE(c);
        restart();
        // Starts from the good save every time, so exactly one key is broken and the refusal can
        // be traced to it.
        SaveObject bad = good;
        bad["Player"][c.key] = c.value;
        // Notices from the case before are dropped, so front() below is the one that this load
        // raised.
        told->open.clear();
        SaveHelper::load(bad);
        EXPECT_TRUE(SaveHelper::fSaveLocked()) << "nothing more is saved over the stored copy";
        ASSERT_FALSE(told->open.empty());
        EXPECT_EQ(told->open.front().title, "Load Error");
        EXPECT_NE(told->open.front().text.find(c.key), std::string::npos) << told->open.front().text;
        // The broken object was handed straight to load(), so the store should still give the good
        // save.
        EXPECT_EQ(*SaveHelper::getObjectSave(), good);
    }
}

// A number outside what its group may hold (a negative capacity, a multiplier below none, a
// timer beyond any the game runs) could only come from a broken or forged save: the load is
// refused naming the key, and the stored copy stays as it was.
struct OutOfRangeCase {
    const char* name;
    const char* section;
    // A std::string and not a plain pointer, because the population's key is a shown name fetched
    // when the test runs.
    std::string key;
    SaveObject value;
    friend std::ostream& operator<<(std::ostream& os, const OutOfRangeCase& c) { return os << c.name; }
};

TEST_F(LateGameSaveTest, ANumberOutsideItsGroupIsRefusedNamingItAndTheStoredCopyKept) {
    late_game::setUpCity(1e12);
    SaveHelper::save();
    SaveHelper::flush();
    const SaveObject good = *SaveHelper::getObjectSave();
    const std::string population = KgenStat::Population.stname();
    // Several values sit just past the edge: cAdsCanWatch is tried with -2 because -1 is a value
    // the fixture itself gives a new game. The last case pairs a valid total of 10 with -4 in use,
    // so a check of the total alone would miss it.
    const std::vector<OutOfRangeCase> cases{
        {"a negative pool capacity", "Wool", "valueCanHarvestTotal", -5},
        {"a negative pool refill", "Wool", "dRegen", -1},
        {"a negative Inn capacity", "Inn_Coins", "valueCanHarvestTotal", -1e6},
        {"a negative Lumber supply", "Lumber", "valueMaxSupply", -300},
        {"a negative building multiplier", "Player", "multiplierBuilding", -2},
        {"a negative mining multiplier", "Player", "multiplierMining", -2},
        {"a negative refining multiplier", "Player", "multiplierRefining", -1},
        {"a negative experience multiplier", "Player", "multiplierXP", -1},
        {"a negative level multiplier", "Player", "multiplierXPNew", -1},
        {"a negative work multiplier", "Player", "multiplierXPWork", -1},
        {"a negative multiplier in mines", "Player", "multiplierInMines", -1},
        {"a negative ship speed bonus", "Player", "percentShipFaster", -1},
        {"a negative ship speed", "Player", "cmpsShipFaster", -1},
        {"a negative tally of clicks", "Player", "cclickTotal", -1},
        {"a negative tally of ship clicks", "Player", "cclickShip", -1},
        {"a negative tally of depleted mines", "Player", "cMineDeplete", -3},
        {"a negative tally of opened chests", "Player", "cTreasureOpened", -1},
        {"a negative tally of found cities", "Player", "cCityDiscovered", -1},
        {"a negative tally of ads watched", "Player", "cAdsWatchedTotal", -1},
        {"ads to watch below none", "Player", "cAdsCanWatch", -2},
        {"a time played beyond any", "Player", "dtickPlayed", 1e300},
        {"a time waited beyond any", "Player", "dtickWaited", 1e300},
        {"a negative gem timer", "Player", "dtickGem", -1},
        {"a negative exploring time", "Player", "dtickExplore", -1},
        {"a starter pack timer beyond any", "Player", "timeleftStarterPack", 1e300},
        {"a negative distance to the next mine", "Player", "meterNearestMine", -1},
        {"a negative distance to the next city", "Player", "meterNearestCity", -1},
        {"a negative distance to the next ship", "Player", "meterNearestShip", -1},
        {"more gems than the game counts", "Player", "stone", {{{"name", "Gem"}, {"value", 1e300}}}},
        {"more stones used than the game counts", "Player", "stoneUsed", {{{"name", "Gem"}, {"value", 3e9}}}},
        {"a negative population", "General", population, {{"valueTotal", -1}}},
        {"a negative population in use", "General", population, {{"valueTotal", 10}, {"valueUsed", -4}}},
    };
    for (const OutOfRangeCase& c : cases) {
        SCOPED_TRACE(c);
        restart();
        SaveObject bad = good;
        // Replaces everything under the key. For the stones and the population, that is a whole
        // list or record and not just the one number.
        bad[c.section][c.key] = c.value;
        told->open.clear();
        SaveHelper::load(bad);
        EXPECT_TRUE(SaveHelper::fSaveLocked()) << "nothing more is saved over the stored copy";
        ASSERT_FALSE(told->open.empty());
        EXPECT_EQ(told->open.front().title, "Load Error");
        // The key looked for is the outer one, so for a bad stone value the notice has to name
        // "stone" or "stoneUsed", whatever else it says.
        EXPECT_NE(told->open.front().text.find(c.key), std::string::npos) << told->open.front().text;
        EXPECT_EQ(*SaveHelper::getObjectSave(), good);
    }
}

// Amounts below none read as none, as a resource's amount always has; the rest of the save loads.
TEST_F(LateGameSaveTest, AmountsBelowNoneReadAsNone) {
    late_game::setUpCity(1e12);
    SaveHelper::save();
    SaveHelper::flush();
    // A changeable copy: the three edits below do not touch the stored save, and the edited copy
    // is what gets loaded after the restart.
    SaveObject save = *SaveHelper::getObjectSave();
    save["Lumber"]["valueTotalHarvested"] = -7;
    // The same list is refused when a value is too large, as with 3e9 in the test above; a value
    // below zero is read as 0 instead, so the two ends of the range are treated differently.
    save["Player"]["stoneUsed"] = {{{"name", "Gem"}, {"value", -5}}};
    save["Player"]["coinSellGoodsTotal"] = -1;
    restart();
    told->open.clear();
    SaveHelper::load(save);
    EXPECT_FALSE(SaveHelper::fSaveLocked()) << (told->open.empty() ? "" : told->open.front().text);
    // Read back from the supply, Player's stones and its coin total, so each of the three amounts
    // is shown to have become 0 in the live game.
    EXPECT_EQ(KresourceSupply::Lumber.getObjectSave().at("valueTotalHarvested"), 0);
    EXPECT_EQ(Player::inst().getValueStoneUsed(KstoneOther::Gem), 0);
    EXPECT_EQ(Player::inst().coinSellGoodsTotal(), 0);
}

}  // namespace
