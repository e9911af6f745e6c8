/*
 * Checks the table of ship kinds and the BuildPhaseShip levels beneath it: their numbers, costs,
 * prerequisites and blueprint locks, the scaled levels that new-game-plus rounds append, and the
 * texts that describe a level. The kinds are static objects shared by the whole test run, so
 * KshipTest copies what BuildPhaseShip::init is about to change, lets it wire the levels, and
 * writes the copies back afterwards. Tests of later rounds call NewGamePlus::initNewGamePlus on
 * top of that wiring. KshipTextTest leaves the wiring out and loads the shipped language instead,
 * because it compares finished texts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "data/NewGamePlusFixture.h"
#include "data/Kfont.h"
#include "data/Kresource.h"
#include "data/KresourceRefined.h"
#include "data/KresourceSupply.h"
#include "data/NewGamePlus.h"
#include "data/Settings.h"
#include "data/building/AttrB.h"
#include "data/building/AttrCRes.h"
#include "data/building/Kbuilding.h"
#include "data/ship/BuildPhaseShip.h"
#include "data/ship/Kship.h"
#include "support/ExpectClose.h"
#include "support/ShippedLanguage.h"

namespace {

struct LevelCase {
    const char* name;
    // Address of the static pointer, not its value: the kind is looked up when the test
    // dereferences it, not when the row is made.
    Kship** kind;
    int level;
    // A cargo of -1 marks a ship without a hold, as in the Battleship row. Zero would count as a
    // hold in the text count below.
    double mps, crew, cargo;
    const Kresource* fuel;
    double fuelPerSec;
    // Listed in the order the level holds its costs; the test compares position by position.
    std::vector<std::pair<const Kresource*, double>> costs;
};

// GoogleTest finds this through the argument's namespace, so a failure trace shows the row's name
// instead of the struct's bytes.
void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }

std::vector<LevelCase> levelCases() {
    const Kresource* lumber = &KresourceSupply::Lumber;
    const Kresource* cloth = &KresourceRefined::Cloth;
    return {
        {"KnarrBasic", &Kship::Knarr, 0, 1, 1, 3000, nullptr, 0, {{lumber, 100}, {cloth, 50}}},
        {"GalleyAdvanced", &Kship::Galley, 2, 64, 5, 500000, nullptr, 0,
         {{lumber, 1000000}, {cloth, 200000}, {&Kresource::Gold, 50000}}},
        {"CarrackBasic", &Kship::Carrack, 0, 0.5, 1, 50000, nullptr, 0, {{lumber, 20000}, {cloth, 3000}}},
        {"CarrackAdvanced", &Kship::Carrack, 2, 50, 1, 2500000, nullptr, 0,
         {{&Kresource::Gold, 100000}, {cloth, 500000}, {&Kresource::Iron, 500000}}},
        {"SteamshipPlus", &Kship::Steamship, 1, 35, 2, 200000, &Kresource::Coal, 1.3,
         {{lumber, 700000}, {&Kresource::Gold, 300000}, {&Kresource::Coal, 150000}}},
        {"AirshipAdvanced", &Kship::Airship, 2, 500, 3, 1000000, &KresourceRefined::Oil, 17,
         {{lumber, 4000000}, {&Kresource::Iron, 1000000}, {cloth, 1000000}}},
        {"BattleshipPlus", &Kship::Battleship, 1, 25, 1, -1, nullptr, 0,
         {{lumber, 100000}, {cloth, 80000}, {&Kresource::Iron, 80000}}},
    };
}

// The ship levels wired as start-up wires them; afterwards their prerequisites and blueprint
// locks go back to the table's, since start-up wires them only once in the game.
class KshipTest : public NewGamePlusFixture {
protected:
    // The copies are taken before init runs, since init changes these same fields. Taken
    // afterwards, they would hold the wired state, and TearDown would pass that on to the next
    // test.
    void SetUp() override {
        NewGamePlusFixture::SetUp();
        for (Kship* kind : Kship::rg())
            for (const auto& phase : kind->getRgbuildPhase())
                _rgtable.push_back({phase.get(), phase->rgbuildablelevel(), phase->fBlueprintLockedOriginal()});
        BuildPhaseShip::init();
    }
    void TearDown() override {
        // Covers the levels that existed in SetUp. Levels appended later by a new-game-plus round
        // are not in the list and are not touched here.
        for (auto& [phase, rgbuildablelevel, fBlueprintLocked] : _rgtable) {
            // Moving out of the copy is fine because GoogleTest builds a new fixture, with an
            // empty list, for the next test.
            phase->rgbuildablelevel() = std::move(rgbuildablelevel);
            phase->setFBlueprintLocked(fBlueprintLocked);
        }
        NewGamePlusFixture::TearDown();
    }

    // Dereferences without a check, so the level must exist: 0 to 2 in the base table, 3 and up
    // only once initNewGamePlus has added a round.
    static BuildPhaseShip& levelOf(const Kship& kind, int level) { return *kind.getBuildPhaseShipAt(level); }

    // True only when one pair matches both the kind and the exact level; a pair that asks for a
    // higher level of the same kind does not count.
    static bool fRequires(const BuildPhase& phase, const Kbuildable* kind, int level) {
        for (const BuildableLevel& pair : phase.rgbuildablelevel())
            if (pair.kbuildable == kind && pair.level == level) return true;
        return false;
    }

private:
    struct LevelAsMade {
        // Not owned: the kind's own list holds the phase, which has to stay in place until
        // TearDown has used this pointer.
        BuildPhase* phase;
        std::vector<BuildableLevel> rgbuildablelevel;
        bool fBlueprintLocked;
    };
    std::vector<LevelAsMade> _rgtable;
};

TEST_F(KshipTest, LevelsCarryTheirSpeedCrewCargoFuelAndCostsInOrder) {
    Kbuildable::rg();
    for (const LevelCase& c : levelCases()) {
        SCOPED_TRACE(testing::PrintToString(c));
        const BuildPhaseShip& level = levelOf(**c.kind, c.level);
        EXPECT_CLOSE(level.mpsDefault, c.mps);
        EXPECT_CLOSE(level.cworkerMax, c.crew);
        EXPECT_CLOSE(level.valueResourceMax, c.cargo);
        EXPECT_EQ(level.kresourceFuel, c.fuel);
        EXPECT_CLOSE(level.valueFueldUsedPerSec, c.fuelPerSec);
        EXPECT_EQ(level.kship, *c.kind);
        const auto costs = level.getRgAttrCRes();
        // Must stop the test on a mismatch, because the loop indexes both lists with the same i.
        ASSERT_EQ(costs.size(), c.costs.size());
        for (std::size_t i = 0; i < costs.size(); ++i) {
            // Compares addresses: the cost has to refer to the shared resource object itself, not
            // to an equal one.
            EXPECT_EQ(&costs[i]->kresource, c.costs[i].first);
            EXPECT_CLOSE(costs[i]->value(), c.costs[i].second);
        }
        // Speed and crew always; cargo only with a hold; fuel only when burnt.
        const std::size_t texts = 2 + (c.cargo > -1 ? 1 : 0) + (c.fuel ? 1 : 0);
        // The Steamship row gives 2 + 1 + 1 = 4 texts, the Knarr 2 + 1 = 3, and the Battleship,
        // with cargo -1 and no fuel, just 2.
        EXPECT_EQ(level.rgattrB.size(), texts);
    }
}

TEST_F(KshipTest, TheTableHasSevenKindsOfThreeLevelsAndItsBuildLimits) {
    const std::vector<Kship*> kinds = Kship::rg();
    std::vector<std::string> names;
    for (const Kship* kind : kinds) {
        names.push_back(kind->getName());
        EXPECT_EQ(kind->getRgbuildPhase().size(), 3u);
        EXPECT_EQ(kind->maxCanBuild, kind == Kship::Knarr ? 2 : 1) << kind->getName();
        EXPECT_EQ(Kship::fromName(kind->getName()), kind);
    }
    // The order counts as well as the names, since vectors are compared element by element.
    EXPECT_EQ(names, (std::vector<std::string>{"Knarr", "Galley", "Clipper", "Carrack", "Steamship", "Airship", "Battleship"}));
    // An unknown name gives null instead of throwing, so callers have to check the result.
    EXPECT_EQ(Kship::fromName("Sloop"), nullptr);
}

// Each round's ship levels name their prerequisites once, however many rounds come after; and
// the same as when that round was the highest.
TEST_F(KshipTest, LevelsOfEarlierRoundsKeepTheirPrerequisitesAsTheyWere) {
    // Flattens one round's prerequisites into a list that can be compared whole. With three levels
    // a round, round 2 reads level indices 6 to 8 of each kind, so that round must have been set
    // up first.
    auto prerequisites = [](int round) {
        std::vector<std::pair<std::string, int>> list;
        for (Kship* kind : Kship::rg())
            for (int i = 0; i < Kship::cLevelsPerCycle; ++i)
                for (const BuildableLevel& needed : kind->getBuildPhaseAt(round * Kship::cLevelsPerCycle + i)->rgbuildablelevel())
                    list.emplace_back(kind->getName() + " needs " + needed.kbuildable->getName(), needed.level);
        return list;
    };
    NewGamePlus::initNewGamePlus(2);
    const auto whenHighest = prerequisites(2);
    // Two empty lists would compare equal further down, so the reference list has to hold
    // something.
    ASSERT_FALSE(whenHighest.empty());
    // The names of round 2's copies contain "++"; a prerequisite without it would point at the
    // base table or at round 1.
    for (const auto& [what, level] : whenHighest) EXPECT_NE(what.find("++"), std::string::npos) << what << " of round 2";

    NewGamePlus::initNewGamePlus(7);
    // Equality also catches duplicates: a prerequisite added a second time on the way to round 7
    // would lengthen the list.
    EXPECT_EQ(prerequisites(2), whenHighest);
    NewGamePlus::initNewGamePlus(3);
    EXPECT_EQ(prerequisites(2), whenHighest) << "after a move down";
}

TEST_F(KshipTest, PrerequisitesAndBlueprintLocksFollowTheGuildAndTheEarlierLevels) {
    Kbuildable::rg();
    const Kbuildable* guild = Kbuilding::SailingSchool;
    EXPECT_TRUE(levelOf(*Kship::Knarr, 0).rgbuildablelevel().empty());
    EXPECT_TRUE(fRequires(levelOf(*Kship::Galley, 0), guild, 0));
    // The third Steamship level asks for both earlier levels of its own kind as well as guild
    // level 1, so its list mixes ships and buildings.
    const BuildPhaseShip& steamAdvanced = levelOf(*Kship::Steamship, 2);
    EXPECT_TRUE(fRequires(steamAdvanced, Kship::Steamship, 0));
    EXPECT_TRUE(fRequires(steamAdvanced, Kship::Steamship, 1));
    EXPECT_TRUE(fRequires(steamAdvanced, guild, 1));
    EXPECT_TRUE(steamAdvanced.fBlueprintLocked());
    // Level 1 of each of the four earlier kinds is needed before the first Steamship level can be
    // built.
    for (Kship* kind : {Kship::Knarr, Kship::Galley, Kship::Clipper, Kship::Carrack})
        EXPECT_TRUE(fRequires(levelOf(*Kship::Steamship, 0), kind, 1)) << kind->getName();
    EXPECT_TRUE(fRequires(levelOf(*Kship::Airship, 0), Kship::Steamship, 1));
    EXPECT_TRUE(fRequires(levelOf(*Kship::Airship, 0), guild, 2));
    // Knarr and Battleship lock no level behind a blueprint, whereas the other kinds lock their
    // level 2; the Steamship's lock is checked above.
    for (Kship* kind : {Kship::Knarr, Kship::Battleship})
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(levelOf(*kind, i).fBlueprintLocked()) << kind->getName() << " " << i;
    for (Kship* kind : {Kship::Galley, Kship::Clipper, Kship::Carrack, Kship::Airship})
        EXPECT_TRUE(levelOf(*kind, 2).fBlueprintLocked()) << kind->getName();
}

TEST_F(KshipTest, AResetLevelKeepsItsTexts) {
    BuildPhaseShip& level = levelOf(*Kship::Steamship, 0);
    const std::size_t texts = level.rgattrB.size();
    // Without this the comparison after the reset could pass as 0 == 0.
    ASSERT_GT(texts, 0u);
    level.resetValues();
    EXPECT_EQ(level.rgattrB.size(), texts);
}

TEST_F(KshipTest, NewGamePlusAppendsScaledLevelsThatRequireTheGuildsCopyOnly) {
    NewGamePlus::initNewGamePlus(1);
    const Kship& steamship = *Kship::Steamship;
    ASSERT_EQ(steamship.getRgbuildPhase().size(), 6u);
    // Index 3 is round 1's copy of level 0. Speed grows 700 times, from 5 to 3500, and so does
    // fuel, from 0.1 to 70; cargo grows 2600 times, from 35,000 to 91,000,000. The crew stays at
    // 2.
    const BuildPhaseShip& level = levelOf(steamship, 3);
    EXPECT_CLOSE(level.mpsDefault, 3500);
    EXPECT_CLOSE(level.cworkerMax, 2);
    EXPECT_CLOSE(level.valueResourceMax, 91'000'000);
    EXPECT_EQ(level.kresourceFuel, &Kresource::Coal);
    EXPECT_NEAR(level.valueFueldUsedPerSec, 70, 1e-9);
    EXPECT_FALSE(level.fBlueprintLocked());
    const Kbuildable* guildCopy = Kbuilding::SailingSchool->getKbuildablePlus(1);
    ASSERT_NE(guildCopy, nullptr);
    // Keeps the loop below from passing without having looked at a single pair.
    ASSERT_FALSE(level.rgbuildablelevel().empty());
    for (const BuildableLevel& pair : level.rgbuildablelevel()) {
        EXPECT_EQ(pair.kbuildable, guildCopy) << "a ship kind has no copies to require";
        EXPECT_EQ(pair.level, 1);
    }
    // Index 4 is round 1's copy of level 1. The negative sign is what marks a missing hold, so
    // scaling must not turn it into a capacity.
    EXPECT_LT(levelOf(*Kship::Battleship, 4).valueResourceMax, 0) << "still a ship without a hold";
    // Takes the appended levels out of the list again. The reference level belongs to one of them
    // and must not be read after this call.
    NewGamePlus::initNewGamePlus(0);
    EXPECT_EQ(steamship.getRgbuildPhase().size(), 3u);
}

TEST_F(KshipTest, LevelsOfTheHighestSavedLevelStayFiniteFromDividedTables) {
    // At the highest level all but the ten open levels are sold: the table is divided by 1000 for each.
    const int level = NewGamePlus::kLevelMax;
    const double divisor = std::pow(1000.0, level - 10);
    const BuildPhaseShip base(300 / divisor, 2, 1'000'000 / divisor, {}, &Kresource::Coal, 17 / divisor);
    const auto copy = base.makeBuildPhasePlus(level);
    // Borrows from copy, which therefore has to outlive it.
    const auto& ship = static_cast<const BuildPhaseShip&>(*copy);
    for (double value : {ship.mpsDefault, ship.valueResourceMax, ship.valueFueldUsedPerSec}) {
        EXPECT_TRUE(std::isfinite(value)) << value;
        EXPECT_GT(value, 0);
    }
    // Compared as a logarithm, because an absolute tolerance means nothing at such sizes. The 6 is
    // the starting 1,000,000, each division by 1000 takes off 3, and each round multiplies by
    // 2600. With level 10 there would be no division and the result would be 6 + 34.15 = 40.15.
    EXPECT_NEAR(std::log10(ship.valueResourceMax), 6 - 3.0 * (level - 10) + level * std::log10(2600.0), 1e-9);
}

TEST_F(KshipTest, ADivisionShrinksSpeedCargoAndFuelWithTheCosts) {
    BuildPhaseShip level(5, 2, 35000, {std::make_shared<AttrCRes>(Kresource::Iron, 1000)}, &Kresource::Coal, 0.1);
    level.divideValues(10);
    EXPECT_CLOSE(level.mpsDefault, 0.5);
    EXPECT_CLOSE(level.valueResourceMax, 3500);
    EXPECT_CLOSE(level.valueFueldUsedPerSec, 0.01);
    // The crew is a head count and is left out of the division.
    EXPECT_CLOSE(level.cworkerMax, 2);
}

TEST_F(KshipTest, ASleighCannotJoinTheBaseTable) {
    std::vector<std::unique_ptr<BuildPhaseShip>> levels;
    // Three levels, the same number as the kinds in the table have, so the level count does not
    // set this kind apart.
    for (int i = 0; i < 3; ++i) levels.push_back(std::make_unique<BuildPhaseShip>(1, 1, 100, std::vector<std::shared_ptr<AttrC>>{}));
    EXPECT_THROW(Kship("Reindeer Sleigh", "kship.knarr", "", std::move(levels)), std::logic_error);
}

}  // namespace

namespace {

class KshipTextTest : public NewGamePlusFixture {
protected:
    void SetUp() override {
        NewGamePlusFixture::SetUp();
        // load returns an error text, empty on success. A fatal failure in SetUp makes GoogleTest
        // skip the test body.
        ASSERT_EQ(language.load(), "");
    }
    ShippedLanguage language;
};

TEST_F(KshipTextTest, LevelTextsAreFormedOnceTheSettingsLoadAndKeepTheirNumbers) {
    // Has to be cleared before the level is constructed, so that the level is made while the
    // number style is still unknown.
    Settings::inst().fLoaded = false;
    BuildPhaseShip level(5, 2, 35000, {}, &Kresource::Coal, 0.1);
    // Speed, crew, cargo and fuel, in that order; the checks below rely on these positions.
    ASSERT_EQ(level.rgattrB.size(), 4u);
    EXPECT_EQ(level.rgattrB[0]->getStDescriptor(), "") << "the number style is not known yet";
    Settings::inst().markLoadedNew();
    std::vector<std::string> texts;
    for (const auto& attrb : level.rgattrB) texts.push_back(attrb->getStDescriptor());
    EXPECT_EQ(texts, (std::vector<std::string>{LS("buildphase.ship.mps", "5"), LS("buildphase.ship.worker", "2"),
                                               LS("buildphase.ship.resources", Kfont::formatInteger(35000)),
                                               LS("buildphase.ship.fuel", Kresource::Coal.getNameDisplay(),
                                                  Kfont::formatInteger(0.1, nullptr, true))}));
    // The expected text above comes from formatInteger too, so a fuel use rounded to 0 on both
    // sides would still match. This looks for the digits themselves.
    EXPECT_NE(texts[3].find("0.1"), std::string::npos) << texts[3];
    level.divideValues(10);
    // The speed is now 0.5, yet the text still says 5: a division changes the values and leaves a
    // text that has been formed alone.
    EXPECT_EQ(level.rgattrB[0]->getStDescriptor(), texts[0]);

    const BuildPhaseShip later(3, 1, -1, {});
    EXPECT_EQ(later.rgattrB.size(), 2u) << "no cargo text without a hold";
    EXPECT_EQ(later.rgattrB[0]->getStDescriptor(), LS("buildphase.ship.mps", "3")) << "formed at once";
}

TEST_F(KshipTextTest, TheKnarrsDescriptionNamesItsBuildLimit) {
    Kship::init();
    // The 2 is the Knarr's build limit, the same number the table test expects in maxCanBuild.
    EXPECT_EQ(Kship::Knarr->getDescription(), LS("kship.knarr.desc", 2));
    EXPECT_EQ(Kship::Battleship->getDescription(), "Follow Maps faster or Plunder New Ships");
    EXPECT_TRUE(Kship::Battleship->fHidden());
}

}  // namespace
