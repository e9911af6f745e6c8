/*
 * Checks the shared building catalogue: its order, prerequisites, costs, locks, names and menu
 * pages, and the new-game-plus copies derived from it. Tests look kinds up by name, change the
 * shared state through static calls such as updateNewGamePlus and updateAttrCres, then read the
 * levels back. Copies carry one plus sign per new-game-plus level and must be made before they are
 * looked up. Because the catalogue and the player are singletons, the fixture undoes copies,
 * buildings and level flags after each test, while tests that scale the tables or set player
 * fields restore those themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "BenefitFixture.h"
#include "data/Kresource.h"
#include "data/KresourceRefined.h"
#include "data/KresourceSupply.h"
#include "data/building/AttrBBuildingUnhidden.h"
#include "data/building/AttrCMultiplier.h"
#include "data/building/AttrCRes.h"
#include "data/building/AttrCStones.h"
#include "data/building/Building.h"
#include "data/building/Kbuildable.h"
#include "data/building/Kbuildcat.h"
#include "data/building/Kbuilding.h"
#include "data/ship/Kship.h"

namespace {

// The catalogue is shared by every test of the run: each test starts from the wired tables at
// new-game-plus level 0 and leaves them so.
class KbuildableTest : public CatalogueTest {
protected:
    // The order matters: the player's list is emptied before the buildings are destroyed, and the
    // buildings go before the copies, since a building may have been made from a kind that
    // removeNewGamePlus deletes. The level flags are reset last, on the plain tables.
    void TearDown() override {
        Player::inst().rgbuilding.clear();
        buildings.clear();
        Kbuildable::removeNewGamePlus(0);
        Kbuildable::resetBuildPhase(true);
        CatalogueTest::TearDown();
    }

    // A finished, collected building of the kind at the level, as the player's own.
    Building& owned(Kbuildable& kind, int level = 0) {
        // The fixture holds each building by unique pointer, so the returned reference stays valid
        // when the vector grows with later calls.
        buildings.push_back(std::make_unique<Building>(kind, level));
        buildings.back()->autoComplete(1, true);
        return *buildings.back();
    }

    // A level may list the same requirement more than once. The set drops repeats and order, so
    // its size counts distinct pairs of kind and level.
    static std::set<std::pair<const Kbuildable*, int>> distinct(const BuildPhase& phase) {
        std::set<std::pair<const Kbuildable*, int>> pairs;
        for (const BuildableLevel& p : phase.rgbuildablelevel()) pairs.emplace(p.kbuildable, p.level);
        return pairs;
    }

    std::vector<std::unique_ptr<Building>> buildings;
};

// GoogleTest's ASSERT macros cannot be used in a function that returns a value, so an unknown name
// is reported through EXPECT with the name attached. A copy such as "Farm+" is found only after
// updateNewGamePlus has made it.
Kbuildable& kind(const std::string& name) {
    Kbuildable* k = Kbuildable::fromName(name);
    EXPECT_NE(k, nullptr) << name;
    return *k;
}

// One expected registry entry. The stream operator lets SCOPED_TRACE print the kind's name with a
// failure inside the loop.
struct RegistryCase {
    int index;
    const char* name;
    int levels;
    const Kbuildcat* kbuildcat;
    int maxCanBuild;
    friend std::ostream& operator<<(std::ostream& os, const RegistryCase& c) { return os << c.name; }
};

TEST_F(KbuildableTest, TheRegistryHoldsTheCatalogueThenTheShipsInOrder) {
    const int noLimit = Kbuildable::cNoLimit;
    const std::vector<RegistryCase> cases{
        {0, "Full City", 4, &Kbuildcat::Basic, 10},
        {1, "Farm", 4, &Kbuildcat::Basic, noLimit},
        {4, "Inn", 4, &Kbuildcat::Basic, noLimit},
        {5, "Dragon Forge", 1, &Kbuildcat::Basic, noLimit},
        {9, "Time Wonders", 1, &Kbuildcat::Basic, 1},
        {10, "Cloth Factory", 1, &Kbuildcat::Refining, 1},
        {14, "Paper Mill", 1, &Kbuildcat::Refining, 1},
        {15, "Sailor's Guild", 3, &Kbuildcat::Guilds, 1},
        {19, "Magic Guild", 3, &Kbuildcat::Guilds, 1},
        {20, "Research Lab", 1, &Kbuildcat::Special, noLimit},
        {22, "Music Hall", 2, &Kbuildcat::Special, 1},
        {23, "Altars", 3, &Kbuildcat::Special, 1},
        {26, "Library", 1, &Kbuildcat::Special, 5},
        {27, "Knarr", 3, &Kbuildcat::Ship, 2},
        {33, "Battleship", 3, &Kbuildcat::Ship, 1},
    };
    const auto& rg = Kbuildable::rg();
    // The highest index in the cases is 33, so the test stops here rather than read past the end
    // of a shorter registry.
    ASSERT_GE(rg.size(), 34U);
    for (const RegistryCase& c : cases) {
        SCOPED_TRACE(c);
        const Kbuildable& k = *rg[static_cast<std::size_t>(c.index)];
        EXPECT_EQ(k.getName(), c.name);
        EXPECT_EQ(k.levelMax, c.levels);
        EXPECT_EQ(static_cast<int>(k.getRgbuildPhase().size()), c.levels);
        EXPECT_EQ(k.kbuildcat, c.kbuildcat);
        EXPECT_EQ(k.maxCanBuild, c.maxCanBuild);
        // Compares addresses: the lookup must return the very object in the registry, not another
        // kind of the same name.
        EXPECT_EQ(Kbuildable::fromName(c.name), &k);
    }
    // The copies test expects the same 59 after eleven new-game-plus levels, so this total must
    // not grow with copies.
    EXPECT_EQ(Kbuildable::getCTotalBuildPhase(), 59);
    EXPECT_EQ(Kbuilding::rg().size() >= 27, true);
    EXPECT_FALSE(kind("Knarr").fStackable()) << "ship kinds never stack";
    EXPECT_TRUE(kind("Farm").fStackable());
}

struct PrerequisiteCase {
    const char* name;
    int level;
    std::vector<std::pair<const char*, int>> required;  // in list order, repeats removed
    friend std::ostream& operator<<(std::ostream& os, const PrerequisiteCase& c) {
        return os << c.name << " " << c.level;
    }
};

// Level n of a kind with several levels also waits for its own lower levels. In the rows above
// level 0 the Carpentry School is needed one level below the row's own: Keep 3 needs school level
// 2, Bank 2 needs school level 1.
TEST_F(KbuildableTest, InitWiresThePrerequisitesOfEveryLevel) {
    const std::vector<PrerequisiteCase> cases{
        {"Farm", 0, {}},
        {"Farm", 1, {{"Farm", 0}, {"Carpentry School", 0}}},
        {"Keep", 3, {{"Keep", 0}, {"Keep", 1}, {"Keep", 2}, {"Carpentry School", 2}}},
        {"Inn", 0, {{"Keep", 0}, {"Farm", 0}}},
        {"Dragon Forge", 0, {{"Farm", 0}, {"Keep", 0}, {"Lumber Yard", 0}}},
        {"Time Wonders", 0, {{"Dragon Forge", 0}, {"Farm", 0}}},
        {"Oil Refinery", 0, {{"Refining School", 2}, {"Farm", 0}}},
        {"Magic Guild", 0, {{"Farm", 1}, {"Keep", 1}, {"Lumber Yard", 1}, {"Farm", 0}}},
        {"Research Lab", 0, {{"Magic Guild", 0}, {"Farm", 0}}},
        {"Bank", 2, {{"Bank", 0}, {"Bank", 1}, {"Carpentry School", 1}, {"Magic Guild", 0}}},
        {"Casino", 2, {{"Casino", 0}, {"Casino", 1}, {"Carpentry School", 1}, {"Bank", 0}, {"Magic Guild", 0}}},
        {"Library", 0, {{"Bank", 0}, {"Magic Guild", 0}, {"Farm", 0}}},
        {"Full City", 3, {{"Full City", 0}, {"Full City", 1}, {"Full City", 2}, {"Carpentry School", 2}}},
        {"University", 0, {{"Farm", 0}}},
        {"Sailor's Guild", 0, {{"Farm", 0}}},
    };
    for (const PrerequisiteCase& c : cases) {
        SCOPED_TRACE(c);
        std::vector<std::pair<const Kbuildable*, int>> expected;
        // Names are resolved to addresses here, so the comparison below is by identity of the
        // kind.
        for (auto [name, level] : c.required) expected.emplace_back(&kind(name), level);
        std::vector<std::pair<const Kbuildable*, int>> actual;
        // Keeps the first occurrence of each pair and drops later ones. Unlike distinct() this
        // preserves list order, which is part of what the cases check.
        for (const BuildableLevel& p : kind(c.name).getBuildPhaseAt(c.level)->rgbuildablelevel())
            if (std::find(actual.begin(), actual.end(), std::pair{p.kbuildable, p.level}) == actual.end())
                actual.emplace_back(p.kbuildable, p.level);
        EXPECT_EQ(actual, expected);
    }
    EXPECT_EQ(distinct(*kind("Full City").getBuildPhaseAt(0)).size(), 22U);
    EXPECT_EQ(distinct(*kind("Mysterium").getBuildPhaseAt(0)).size(), 46U);
    EXPECT_TRUE(distinct(*kind("Mysterium").getBuildPhaseAt(0)).contains({&kind("Bank"), 0}));
    EXPECT_FALSE(distinct(*kind("Mysterium").getBuildPhaseAt(0)).contains({&kind("Inn"), 0}));
}

struct CostCase {
    int level;
    Kresource* kresource;
    double amount;
    friend std::ostream& operator<<(std::ostream& os, const CostCase& c) {
        return os << "level " << c.level << " " << c.kresource->getName();
    }
};

TEST_F(KbuildableTest, FullCityCostsSumTheOtherKindsByResourceClass) {
    const std::vector<CostCase> cases{
        {0, &KresourceSupply::Lumber, 15130300}, {0, &Kresource::Stone, 3488700},  {0, &KresourceRefined::Coin, 20000},
        {0, &Kresource::Coal, 50000},            {1, &Kresource::Iron, 26160000},  {1, &KresourceRefined::Cloth, 1558200},
        {1, &KresourceConfined::Wool, 711150},   {2, &KresourceRefined::Cloth, 25970000}, {2, &KresourceSupply::Lumber, 151303000},
        {3, &Kresource::Marble, 954000000},      {3, &KresourceRefined::Coin, 6000000}, {3, &Kresource::Clay, 3600000},
    };
    const Kbuildable& city = kind("Full City");
    for (const CostCase& c : cases) {
        SCOPED_TRACE(c);
        // No cost is negative, so a resource missing from the level leaves -1, and the ratio below
        // fails instead of passing unnoticed.
        double found = -1;
        // Resources are matched by address, as each one is a single shared object.
        for (const AttrCRes* cost : city.getBuildPhaseAt(c.level)->getRgAttrCRes())
            if (&cost->kresource == c.kresource) found = cost->value();
        // Tables divided and multiplied back by earlier tests keep a rounding trace.
        EXPECT_NEAR(found / c.amount, 1, 1e-12);
    }
    std::vector<std::string> order;
    for (const AttrCRes* cost : city.getBuildPhaseAt(0)->getRgAttrCRes()) order.push_back(cost->kresource.getName());
    EXPECT_EQ(order.size(), 10U);
    EXPECT_EQ(order.front(), "Lumber") << "in order of first appearance, from the Farm on";
}

// Prices grow with the number of completed copies of that same level. One farm from owned() and
// two more make three, so level 0 costs 150 * 1.25^3 = 292.96875, while level 1 has none and stays
// at 3000.
TEST_F(KbuildableTest, StackedCopiesArePricedFromTheBaseAmountByTheGrowthRate) {
    Kbuildable& farm = kind("Farm");
    Building& first = owned(farm);
    first.autoComplete(2, true);
    ASSERT_EQ(Player::inst().cKbuildableComplete(farm, 0), 3);
    // Completing buildings is followed by this call before any price is read; it recomputes the
    // costs from the current counts.
    Kbuildable::updateAttrCres();
    EXPECT_DOUBLE_EQ(farm.getCTotalResource(0), 150 * std::pow(1.25, 3));
    EXPECT_DOUBLE_EQ(farm.getCTotalResource(1), 3000) << "a level without copies keeps its price";

    Kbuildable::updateNewGamePlus(1);
    Kbuildable& city1 = kind("Full City+");
    // One new-game-plus level multiplies the table price by 2600: 15,130,300 becomes
    // 39,338,780,000.
    EXPECT_DOUBLE_EQ(city1.getBuildPhaseAt(0)->getRgAttrCRes().front()->value(), 15130300.0 * 2600);
    // owned() completes one city and this call a second, so the growth factor of 3 applies twice,
    // which gives the 9 below.
    owned(city1).autoComplete(1, true);
    Kbuildable::updateAttrCres();
    EXPECT_DOUBLE_EQ(city1.getBuildPhaseAt(0)->getRgAttrCRes().front()->value(), 15130300.0 * 2600 * 9)
        << "two Full Cities completed: three times dearer each";
}

// Five farms raise the price of the table's level 0 before any copy is made. Farm++ must still
// cost 150 * 2600 * 2600 = 1,014,000,000, so copies have to start from the base amount and not
// from the current, stacked one.
TEST_F(KbuildableTest, CopiesStartFromTheTableAndFollowTheirLimits) {
    Kbuildable& farm = kind("Farm");
    owned(farm).autoComplete(4, true);
    Kbuildable::updateAttrCres();
    // Eleven levels are needed because the Library's building limit is checked on both sides of a
    // change: 5 at ten plus signs, 2 at eleven.
    for (int n = 1; n <= 11; ++n) Kbuildable::updateNewGamePlus(n);

    Kbuildable& farm2 = kind("Farm++");
    EXPECT_DOUBLE_EQ(farm2.getCTotalResource(0), 150 * 2600.0 * 2600.0) << "whatever stacking did to the table";
    // Argument 0 leads from a copy back to the table's kind, and argument 2 on the table's kind
    // leads to Farm++, so the links work from either end.
    EXPECT_EQ(farm2.getKbuildablePlus(0), &farm);
    EXPECT_EQ(farm2.getKbuildableOriginal(), &farm);
    EXPECT_EQ(farm.getKbuildablePlus(2), &farm2);
    EXPECT_EQ(farm2.iPlus(), 2);
    EXPECT_EQ(Kbuildable::fromName("Dragon Forge+"), nullptr) << "no copies of it";
    EXPECT_NE(Kbuildable::fromName("Altars++++"), nullptr);
    EXPECT_EQ(Kbuildable::fromName("Altars+++++"), nullptr);
    for (const auto& phase : kind("Refining School+").getRgbuildPhase()) EXPECT_EQ(phase->rgattrB.size(), 2U);
    EXPECT_EQ(kind("Library+").iPlus(), 1);
    // The menu level can differ from the copy's own level: the Library is listed one higher, at 1
    // for the table's kind and 2 for its first copy.
    EXPECT_EQ(kind("Library+").iPlusMenu(), 2);
    EXPECT_EQ(kind("Library").iPlusMenu(), 1);
    EXPECT_EQ(kind("Library++++++++++").maxCanBuild, 5);
    EXPECT_EQ(kind("Library+++++++++++").maxCanBuild, 2);
    EXPECT_EQ(Kbuildable::getCTotalBuildPhase(), 59);
    // Ships get no separate copies. Their three levels are appended again for each new-game-plus
    // level, so 0 to 11 gives 12 * 3 = 36.
    EXPECT_EQ(kind("Knarr").getRgbuildPhase().size(), 36U) << "ships grow their own level list";

    // Every level of a copy needs the same level one new-game-plus level lower; the Full City
    // and the Mysterium of level 5 no longer wait for altars, which stop at level 4.
    auto pairs = distinct(*farm2.getBuildPhaseAt(1));
    EXPECT_TRUE(pairs.contains({&kind("Farm+"), 1}));
    EXPECT_TRUE(pairs.contains({&kind("Carpentry School++"), 0}));
    // Comparing the original kind covers the Altars and all their copies with one check.
    for (const char* name : {"Mysterium+++++", "Full City+++++"})
        for (const auto& p : distinct(*kind(name).getBuildPhaseAt(0)))
            EXPECT_NE(p.first->getKbuildableOriginal(), &kind("Altars")) << name;
    // The Full City is an exception to the rule above: its copy does not wait for level 0 of the
    // kind it was copied from.
    EXPECT_FALSE(distinct(*kind("Full City+").getBuildPhaseAt(0)).contains({&kind("Full City"), 0}));
}

// Kbuildable and Kbuilding each offer a lookup by name, and both must forget a removed copy and
// then agree on the new one. The Knarr shows the same for ships, whose added levels have to go
// again, back to 3.
TEST_F(KbuildableTest, RemovedCopiesLeaveTheRegistryAndLookUpsFindTheNewOnes) {
    Kbuildable::updateNewGamePlus(1);
    Kbuilding* before = Kbuilding::fromNameBuilding("Farm+");
    ASSERT_NE(before, nullptr);
    Kbuildable::removeNewGamePlus(0);
    EXPECT_EQ(Kbuildable::fromName("Farm+"), nullptr);
    EXPECT_EQ(Kbuilding::fromNameBuilding("Farm+"), nullptr);
    EXPECT_EQ(kind("Knarr").getRgbuildPhase().size(), 3U);
    Kbuildable::updateNewGamePlus(1);
    Kbuilding* after = Kbuilding::fromNameBuilding("Farm+");
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    EXPECT_EQ(Kbuildable::fromName("Farm+"), after);
}

// The price factor 2600^100 is about 10^341, beyond the largest double of about 1.8 * 10^308.
// Dividing the tables by 2^400, about 2.6 * 10^120, first brings the dearest copies down to
// roughly 10^230, so they stay finite.
TEST_F(KbuildableTest, CopiesOfDividedTablesStayFiniteToTheLastLevels) {
    // A power of two, so that multiplying back restores the tables exactly for the tests after.
    const double divisor = std::ldexp(1.0, 400);
    Kbuildable::divideValues(divisor);
    for (int n = 1; n <= 100; ++n) Kbuildable::updateNewGamePlus(n);
    for (const Kbuildable* k : Kbuildable::rg())
        for (const auto& phase : k->getRgbuildPhase())
            for (const AttrCRes* cost : phase->getRgAttrCRes()) ASSERT_TRUE(std::isfinite(cost->value())) << k->getName();
    // The copies go before the tables are multiplied back. Scaling reaches copies too, and at
    // level 100 the multiplication would overflow.
    Kbuildable::removeNewGamePlus(0);
    Kbuildable::multiplyValues(divisor);
    EXPECT_NEAR(kind("Full City").getCTotalResource(3), 3219087000, 1e-3);
    EXPECT_NEAR(kind("Farm").getCTotalResource(0), 150, 1e-9);
}

// Two texts describe the same locks: rgstLocked is a short list that stops after two missing
// kinds, and stLocked is the longer callout. Casino level 2 starts with its blueprint locked and
// nothing built, so both are tested with more missing than the short list shows.
TEST_F(KbuildableTest, LockTextsNameWhatIsMissing) {
    const BuildPhase& casino2 = *kind("Casino").getBuildPhaseAt(2);
    const std::vector<std::string> shown = casino2.rgstLocked();
    ASSERT_EQ(shown.size(), 3U) << "the blueprint and the first two missing kinds";
    EXPECT_EQ(shown[0], LS("buildphase.locked.blueprint"));
    EXPECT_EQ(shown[1], LS("buildphase.locked.build", kind("Casino").getNameFull(0)));
    const std::string callout = casino2.stLocked();
    // The blueprint and the four missing kinds, Casino, Carpentry School, Bank and Magic Guild,
    // make five. Casino is needed at levels 0 and 1 but counts once.
    EXPECT_EQ(std::count(callout.begin(), callout.end(), '\n'), 5) << callout;
    EXPECT_EQ(callout.find(LS("buildphase.locked.build", kind("Casino").getNameFull(1))), std::string::npos)
        << "a kind is named by its first missing level";

    const BuildPhase& extractor = *kind("Mineral Extractor").getBuildPhaseAt(0);
    EXPECT_EQ(extractor.rgstLocked(),
              (std::vector<std::string>{LS("buildphase.locked.build", kind("Farm").getNameFull(0)),
                                        LS("buildphase.locked.secret")}));
    // Owning a Farm removes the building line and leaves only the secret one, so the list is
    // rebuilt from the player's buildings on each call.
    owned(kind("Farm"));
    EXPECT_EQ(extractor.rgstLocked(), std::vector<std::string>{"Secret: Check all your Cities Trades for a Secret Map!"});
    EXPECT_FALSE(kind("Farm").getBuildPhaseAt(0)->fLocked());

    const BuildPhase& farm1 = *kind("Farm").getBuildPhaseAt(1);
    EXPECT_TRUE(farm1.fLockedBuilding());
    // With level 0 sold, the missing Carpentry School no longer locks Farm level 1, yet the
    // callout text still names it: the lock and its description are decided separately.
    Player::inst().setINGPSold(1);
    EXPECT_FALSE(farm1.fLockedBuilding()) << "kinds of a sold level no longer lock";
    EXPECT_NE(farm1.stLocked().find(kind("Carpentry School").getNameFull(0)), std::string::npos);
    // The sold level is kept in the player singleton, and this fixture's own TearDown steps do not
    // touch it.
    Player::inst().setINGPSold(0);
}

// A name is built from a prefix, the kind and a numeral. The table's kinds have no numeral, which
// leaves a trailing space that the expected texts must include. The Magic Guild has its own word
// for each level in place of prefix and name, and a level that does not exist gives an empty text.
TEST_F(KbuildableTest, FullNamesCarryPrefixAndNumeral) {
    EXPECT_EQ(Kbuildable::getStPrefix(7), "");
    EXPECT_EQ(Kbuildable::getStPrefix(5), "Quintessential ");
    EXPECT_EQ(kind("Farm").getNameFull(0), LS("kbuildable.prefix.basic") + " Farm ");
    EXPECT_EQ(kind("Farm").getNameFull(9), "");
    EXPECT_EQ(kind("Magic Guild").getNameFull(1), LS("kbuilding.mage_school.growth") + " ");
    Kbuildable::updateNewGamePlus(1);
    EXPECT_EQ(kind("Farm+").getNameFull(0), LS("kbuildable.prefix.basic") + " Farm I");
    // A ship keeps its copies in one list, so the level index carries the numeral: with three
    // levels per round, index 3 is the first level of the first copy and reads like level 0 with
    // "I" added.
    EXPECT_EQ(kind("Knarr").getNameFull(3), LS("kbuildable.prefix.basic") + " Knarr I");
    EXPECT_EQ(kind("Knarr").getNameFull(0), LS("kbuildable.prefix.basic") + " Knarr ");
    EXPECT_EQ(kind("Magic Guild+").getNameFull(2), LS("kbuilding.mage_school.chaos") + " I");
}

TEST_F(KbuildableTest, HidingResettingAndScalingReturnToTheTable) {
    Kbuildable::updateNewGamePlus(1);
    kind("Library").unhide(false);
    EXPECT_TRUE(kind("Library+").fHidden());
    kind("Library").unhide();
    EXPECT_FALSE(kind("Library+").fHidden()) << "copies share the picture set";

    BuildPhase& keep1 = *kind("Keep").getBuildPhaseAt(1);
    BuildPhase& keep2 = *kind("Keep").getBuildPhaseAt(2);
    keep1.fBuildingUnlockedSeen = keep2.fBuildingUnlockedSeen = true;
    owned(kind("Keep"), 1);
    // With false, a level's seen flag survives only where the player has a building. Keep level 1
    // is owned and keeps its flag, level 2 loses it, and the Library, shown a moment ago, is
    // hidden again.
    Kbuildable::resetBuildPhase(false);
    EXPECT_TRUE(keep1.fBuildingUnlockedSeen) << "a level the player keeps a building at";
    EXPECT_FALSE(keep2.fBuildingUnlockedSeen);
    EXPECT_TRUE(kind("Library").fHidden());

    // 700 / 1000 = 0.7. Both scaling calls reach the copies as well, so Keep+ must return to 700 *
    // 2600 = 1,820,000.
    Kbuildable::divideValues(1000);
    EXPECT_NEAR(kind("Keep").getCTotalResource(0), 0.7, 1e-12);
    Kbuildable::multiplyValues(1000);
    EXPECT_NEAR(kind("Keep").getCTotalResource(0), 700, 1e-9);
    EXPECT_NEAR(kind("Keep+").getCTotalResource(0), 700 * 2600.0, 1e-6);
}

TEST_F(KbuildableTest, AnUnhidingBenefitShowsTheKindWithItsCopiesAndNamesIt) {
    Kbuildable::updateNewGamePlus(1);
    auto unhide = std::make_shared<AttrBBuildingUnhidden>(kind("Library"));
    ASSERT_TRUE(kind("Library").fHidden());
    EXPECT_EQ(unhide->getStDescriptor(), kind("Library").getNameFull(0));
    // Compares the shared pointers themselves: a copy must get the same object, not an equal one.
    // One trigger therefore shows the Library and its copies together.
    EXPECT_EQ(unhide->makeAttrBPlus(2), unhide) << "copies carry the same benefit";
    unhide->trigger();
    EXPECT_FALSE(kind("Library").fHidden());
    EXPECT_FALSE(kind("Library+").fHidden());
}

// The state a level has before anything is built or unlocked. A row describes both its locks and
// which kinds of cost it carries, as some levels cost only stones or only a multiplier.
struct LockCase {
    const char* name;
    int level;
    bool fBlueprint;
    bool fSecret;
    int cStones;  // the stone cost, 0 for none
    bool fMultiplierCost;
    std::size_t cResourceCosts;
    friend std::ostream& operator<<(std::ostream& os, const LockCase& c) { return os << c.name << " " << c.level; }
};

TEST_F(KbuildableTest, LevelsStartWithTheirLocksAndTheirKindsOfCost) {
    const std::vector<LockCase> cases{
        {"Mineral Extractor", 0, false, true, 0, false, 2},
        {"Sailor's Guild", 2, true, false, 0, false, 3},
        {"Magic Guild", 2, true, false, 0, false, 3},
        {"Bank", 2, true, false, 0, false, 3},
        {"Casino", 1, false, false, 0, false, 3},
        {"Altars", 1, false, false, 0, true, 0},
        {"Altars", 2, true, false, 5, false, 0},
        {"Mysterium", 0, true, false, 0, false, 3},
        {"Time Wonders", 0, false, false, 7, false, 0},
        {"Research Lab", 0, false, false, 5, false, 0},
        {"Farm", 3, false, false, 0, false, 3},
    };
    for (const LockCase& c : cases) {
        SCOPED_TRACE(c);
        const BuildPhase& phase = *kind(c.name).getBuildPhaseAt(c.level);
        EXPECT_EQ(phase.fBlueprintLocked(), c.fBlueprint);
        EXPECT_EQ(phase.fSecret(), c.fSecret);
        const auto stones = phase.getRgAttrCStones();
        // The list is empty for a level without a stone cost, which the cases write as 0, so
        // front() is read only when there is an entry.
        EXPECT_EQ(stones.empty() ? 0 : stones.front()->cStone(), c.cStones);
        EXPECT_EQ(!phase.getRgAttrCMultiplier().empty(), c.fMultiplierCost);
        EXPECT_EQ(phase.getRgAttrCRes().size(), c.cResourceCosts);
    }
    for (int n = 1; n <= 2; ++n) Kbuildable::updateNewGamePlus(n);
    // The table's level costs 5 stones; the copy two new-game-plus levels up costs 5 + 2 = 7.
    // Stone costs grow by addition, not by the factor of 2600 used for resources.
    EXPECT_EQ(kind("Altars++").getBuildPhaseAt(2)->getRgAttrCStones().front()->cStone(), 7) << "two more stones";
}

TEST_F(KbuildableTest, CountsAndPagesForAchievementsAndTheBuildMenu) {
    EXPECT_EQ(Kbuildable::getCBuildCanCompleteAtLevel(0), 21) << "shown building kinds but the Mysterium";
    EXPECT_EQ(Kbuildable::getCBuildCanCompleteAtLevel(1), 13);
    EXPECT_EQ(Kbuildable::getCBuildCanCompleteAtLevel(3), 4);
    // The registry holds seven ship kinds, at indexes 27 to 33. The Knarr can be built twice and
    // the other six once, so 2 + 6 = 8: the count follows building limits, not kinds.
    EXPECT_EQ(Kbuildable::getCBuildCanCompleteAtLevel(0, &Kbuildcat::Ship), 8) << "two Knarrs and one of every other ship";
    // The Paper Mill also belongs to this category but is neither counted here nor listed on the
    // page below, so both give four.
    EXPECT_EQ(Kbuildable::getCBuildCanCompleteAtLevel(0, &Kbuildcat::Refining), 4);
    EXPECT_EQ(Kbuildable::getBlueprintTotal(), 9);

    auto names = [](const std::vector<Kbuildable*>& list) {
        std::vector<std::string> out;
        for (const Kbuildable* k : list) out.push_back(k->getName());
        return out;
    };
    EXPECT_EQ(names(Kbuildable::rgkbuildableInCat(Kbuildcat::Refining)),
              (std::vector<std::string>{"Cloth Factory", "Brickworks", "Treasury", "Oil Refinery"}));
    Kbuildable::updateNewGamePlus(1);
    EXPECT_EQ(names(Kbuildable::rgkbuildableInCat(Kbuildcat::Guilds, 1)),
              (std::vector<std::string>{"Sailor's Guild+", "Carpentry School+", "Mining School+", "Refining School+",
                                        "Magic Guild+"}));
    // The page argument picks the new-game-plus level. Page 0 must hold the Research Lab exactly
    // once and no copy of the Bank, which belongs to a later page.
    const auto special0 = names(Kbuildable::rgkbuildableInCat(Kbuildcat::Special, 0));
    EXPECT_EQ(std::count(special0.begin(), special0.end(), "Research Lab"), 1) << "kinds without copies on every page";
    EXPECT_EQ(std::count(special0.begin(), special0.end(), "Bank+"), 0);

    // Having reached level 1 before opens the blueprints of level 0 and marks them as seen, but
    // not those of level 1 itself. The bound is exclusive: the Bank opens, Bank+ stays locked.
    Player::inst().cHighestNGP = 1;
    Kbuildable::unlockBlueprintsNGP();
    EXPECT_FALSE(kind("Bank").getBuildPhaseAt(2)->fBlueprintLocked());
    EXPECT_TRUE(kind("Bank").getBuildPhaseAt(2)->fBlueprintUnlockedSeen);
    EXPECT_TRUE(kind("Bank+").getBuildPhaseAt(2)->fBlueprintLocked()) << "a level not reached before";
    // Put back by hand, because the value sits in the player singleton and would open blueprints
    // in later tests.
    Player::inst().cHighestNGP = 0;
}

}  // namespace
