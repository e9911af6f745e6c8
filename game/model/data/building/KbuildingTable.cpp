// The building catalogue: every kind and level with its costs and benefits. Only data lives
// here; Kbuilding.cpp wires the prerequisites and computes the Full City's costs.
#include <functional>

#include "app/LangH.h"
#include "data/Kability.h"
#include "data/KgenStat.h"
#include "data/Kresource.h"
#include "data/KresourceConfined.h"
#include "data/KresourceRefined.h"
#include "data/KresourceSupply.h"
#include "data/building/AttrBAbilityUnlock.h"
#include "data/building/AttrBBlueprint.h"
#include "data/building/AttrBClickAction.h"
#include "data/building/AttrBDaily.h"
#include "data/building/AttrBEmpty.h"
#include "data/building/AttrBGenStat.h"
#include "data/building/AttrBLevelUp.h"
#include "data/building/AttrBLevelupWorker.h"
#include "data/building/AttrBMaps.h"
#include "data/building/AttrBMultiplier.h"
#include "data/building/AttrBMultiplierStatic.h"
#include "data/building/AttrBNewGamePlus.h"
#include "data/building/AttrBRefineUnlock.h"
#include "data/building/AttrBResConfine.h"
#include "data/building/AttrBResSupply.h"
#include "data/building/AttrBScratchCard.h"
#include "data/building/AttrBShipFaster.h"
#include "data/building/AttrBStone.h"
#include "data/building/AttrBWorkerUnlock.h"
#include "data/building/AttrCMultiplier.h"
#include "data/building/AttrCRes.h"
#include "data/building/AttrCStones.h"
#include "data/building/AttrbShipExploreMax.h"
#include "data/building/BuildPhaseBank.h"
#include "data/building/BuildPhaseDaily.h"
#include "data/building/BuildPhaseKept.h"
#include "data/building/BuildPhaseResearch.h"
#include "data/building/BuildPhaseScratchCard.h"
#include "data/building/Kbuildcat.h"
#include "data/building/Kbuilding.h"
#include "data/stones/Kstone.h"
#include "data/stones/KstonePower.h"
#include "data/stones/KstoneTime.h"
#include "data/worker/Kworker.h"

namespace {

using MakeAttrB = std::function<std::shared_ptr<AttrB>()>;

// Turns an attribute class and its constructor arguments into a maker, so a table row can be
// copied while no attribute exists until makePhase calls it. The arguments are captured by value,
// and an ability or resource passed plainly would be copied too; the rows therefore wrap those in
// std::ref. The Keep's first level, for example, keeps a reference to KgenStat::Population and the
// number 3.0.
template <class T, class... Args>
MakeAttrB b(Args&&... args) {
    return [=] { return std::make_shared<T>(args...); };
}

// Wraps a line of text as an attribute. LS runs when makePhase calls the maker, not when the row
// is written. Only the pointer is kept, so the key has to outlive the maker; the rows pass string
// literals.
MakeAttrB text(const char* key) {
    return [key] { return std::make_shared<AttrBEmpty>(LS(key)); };
}

// One resource price of a level. makePhase dereferences the pointer without a test, so it must not
// be null; a level without resource costs has an empty list instead.
struct Cost {
    Kresource* kresource;
    double value;
};

enum class PhaseKind { Plain, Daily, Research };

// The rows fill this struct by position, so the field order is part of the table: a new field
// belongs at the end, or the values after it shift to the wrong member. The Time Wonders row ends
// in false, false, false, PhaseKind::Plain, 7 to reach cStones; shorter rows leave the rest at the
// defaults.
struct LevelRow {
    // Left empty for the Bank and the Library: makePhase gives BuildPhaseBank and
    // BuildPhaseResearch no attributes from the row, so an entry there would be dropped.
    std::vector<MakeAttrB> rgattrB;
    std::vector<Cost> rgcost;
    // Null means no override. Bank and Casino levels are built without it and without fSecret, so
    // neither setting reaches them.
    const char* keyOverride = nullptr;
    bool fBlueprint = false;
    bool fSecret = false;
    // Adds a cost multiplier of 0.9 after the other costs. The second altar level uses it with no
    // resources listed, so the multiplier is its whole cost list.
    bool fMultiplierCost = false;
    PhaseKind phase = PhaseKind::Plain;
    int cStones = 0;  // a stone cost of that many stones of any kind
};

struct KindRow {
    // Address of the static pointer in Kbuilding that createCatalogue fills once the kind is
    // added. Two rows with the same member would leave the static on the later kind.
    Kbuilding** member;
    // Also decides whether the levels keep state: stateKey compares it with Bank and Casino, so
    // renaming either one cuts its levels off from their StateKey and from their own phase class.
    const char* stname;
    const char* key;
    const Kbuildcat* kbuildcat;
    const char* background;
    const char* folder;
    // Rows name only the rules they set; those left out keep the defaults of Kbuildable::Rules,
    // and a bare {} takes them all.
    Kbuildable::Rules rules;
    // The position in the list is the level number, counted from 0, and the size becomes the
    // kind's levelMax. Inserting a level in the middle renumbers those after it, and with them the
    // index in the StateKey of a Bank or Casino level.
    std::vector<LevelRow> levels;
};

constexpr int cNoLimit = Kbuildable::cNoLimit;
// 21,600,000, six hours in milliseconds. Levels 0 and 2 of the Sailor's Guild each pass it to
// AttrbShipExploreMax.
constexpr double dtickSixHours = 6 * 60 * 60 * 1000.0;

// These pointers shorten the cost lists. Only addresses are taken, so the resources, statics of
// their classes, need not be constructed yet when these constants are set up.
Kresource* const Lumber = &KresourceSupply::Lumber;
Kresource* const Wool = &KresourceConfined::Wool;
Kresource* const Cloth = &KresourceRefined::Cloth;
Kresource* const Coin = &KresourceRefined::Coin;
Kresource* const Paper = &KresourceRefined::Paper;
Kresource* const Stone = &Kresource::Stone;
Kresource* const Clay = &Kresource::Clay;
Kresource* const Iron = &Kresource::Iron;
Kresource* const Marble = &Kresource::Marble;
Kresource* const Coal = &Kresource::Coal;
Kresource* const Gold = &Kresource::Gold;

// Builds the table anew on each call. createCatalogue adds the kinds in row order, so moving a row
// changes the registry order. The vector is filled from an initializer list, which copies each
// row, so everything in a row has to be copyable; the makers are, a unique_ptr would not be.
std::vector<KindRow> catalogue() {
    const Kbuildcat* basic = &Kbuildcat::Basic;
    const Kbuildcat* refining = &Kbuildcat::Refining;
    const Kbuildcat* guilds = &Kbuildcat::Guilds;
    const Kbuildcat* special = &Kbuildcat::Special;
    KgenStat& population = KgenStat::Population;
    // These references name static objects, so std::ref on them wraps the static's address, not
    // the local name, and a maker stays valid after this function has returned.
    KresourceConfined& innCoins = KresourceConfined::InnCoin;
    KresourceConfined& wool = KresourceConfined::Wool;
    KresourceSupply& lumber = KresourceSupply::Lumber;
    // How a row reads: the Farm has four level entries, so its levelMax is 4, and its level 1 has
    // an AttrBResConfine of 500 for wool and costs 1500 stone and 1500 lumber. After the costs, a
    // trailing nullptr, true means no override key and fBlueprint set, while the Mineral
    // Extractor's false, true leaves fBlueprint off and sets fSecret.
    return {
        {&Kbuilding::WholeCity, "Full City", "kbuilding.ngp", basic, "Building", "city",
         {.maxCanBuild = 10, .percentMultiple = 2, .fHidden = true},
         {{{b<AttrBMultiplierStaticBuild>(200.0), b<AttrBResSupply>(std::ref(lumber), 300000.0),
            b<AttrBGenStat>(std::ref(population), 300.0)}, {}},
          {{b<AttrBMultiplierStaticMine>(200.0), b<AttrBResConfine>(std::ref(innCoins), 600000.0),
            b<AttrBResConfine>(std::ref(wool), 30000.0)}, {}},
          {{b<AttrBMultiplierStaticRefine>(200.0), b<AttrBShipFaster>(20.0)}, {}},
          {{b<AttrBMultiplierStaticAll>(300.0)}, {}}}},
        {&Kbuilding::FarmBasic, "Farm", "kbuilding.farm", basic, "Building", "building/small_farm",
         {.maxCanBuild = cNoLimit},
         {{{b<AttrBResConfine>(std::ref(wool), 100.0)}, {{Lumber, 150}}},
          {{b<AttrBResConfine>(std::ref(wool), 500.0)}, {{Stone, 1500}, {Lumber, 1500}}},
          {{b<AttrBResConfine>(std::ref(wool), 3000.0)}, {{Iron, 10000}, {Stone, 10000}, {Lumber, 10000}}},
          {{b<AttrBResConfine>(std::ref(wool), 20000.0)}, {{Marble, 35000}, {Iron, 60000}, {Lumber, 130000}}}}},
        {&Kbuilding::Keep, "Keep", "kbuilding.keep", basic, "Building", "building/keep", {.maxCanBuild = cNoLimit},
         {{{b<AttrBGenStat>(std::ref(population), 3.0)}, {{Lumber, 400}, {Stone, 300}}},
          {{b<AttrBGenStat>(std::ref(population), 10.0)}, {{Stone, 1600}, {Lumber, 2400}, {Cloth, 400}}},
          {{b<AttrBGenStat>(std::ref(population), 45.0)}, {{Iron, 5000}, {Stone, 15000}, {Cloth, 10000}}},
          {{b<AttrBGenStat>(std::ref(population), 250.0)}, {{Marble, 20000}, {Iron, 60000}, {Cloth, 50000}}}}},
        {&Kbuilding::LumberYard, "Lumber Yard", "kbuilding.lumber_yard", basic, "Building", "building/lumber_yard",
         {.maxCanBuild = cNoLimit},
         {{{b<AttrBResSupply>(std::ref(lumber), 500.0)}, {{Lumber, 200}}},
          {{b<AttrBResSupply>(std::ref(lumber), 3000.0)}, {{Lumber, 2000}, {Stone, 1000}}},
          {{b<AttrBResSupply>(std::ref(lumber), 20000.0)}, {{Lumber, 20000}, {Iron, 3000}, {Stone, 8000}}},
          {{b<AttrBResSupply>(std::ref(lumber), 150000.0)}, {{Lumber, 200000}, {Marble, 15000}, {Iron, 40000}}}}},
        {&Kbuilding::Inn, "Inn", "kbuilding.inn", basic, "City", "building/inn",
         {.maxCanBuild = cNoLimit, .fWorkerOnly = true},
         {{{b<AttrBResConfine>(std::ref(innCoins), 2000.0)}, {{Wool, 200}, {Lumber, 600}}},
          {{b<AttrBResConfine>(std::ref(innCoins), 10000.0)}, {{Wool, 1800}, {Stone, 3800}}},
          {{b<AttrBResConfine>(std::ref(innCoins), 60000.0)}, {{Wool, 15000}, {Iron, 8000}, {Lumber, 12000}}},
          {{b<AttrBResConfine>(std::ref(innCoins), 400000.0)}, {{Wool, 120000}, {Marble, 80000}, {Stone, 150000}}}}},
        {&Kbuilding::Dragon_Forge, "Dragon Forge", "kbuilding.dragon_forge", basic, "Building", "building/dragon_forge",
         {.maxCanBuild = cNoLimit, .percentMultiple = 1.5, .fNGPEnabled = false},
         {{{b<AttrBMultiplierBuild>(1.2), b<AttrBMultiplierMine>(1.2), b<AttrBMultiplierRefine>(1.2)},
           {{Stone, 2000}, {Lumber, 3000}}, "kbuilding.dragon_forge"}}},
        {&Kbuilding::Mineral_Extractor, "Mineral Extractor", "kbuilding.mineral_extractor", basic, "Building",
         "building/extractor", {.maxCanBuild = cNoLimit, .percentMultiple = 2.5, .fNGPEnabled = false},
         {{{b<AttrBMultiplierShipSpeed>(1.2)}, {{Stone, 30000}, {Iron, 20000}}, "kbuilding.mineral_extractor", false,
           true}}},
        {&Kbuilding::University, "University", "kbuilding.university", basic, "City", "building/university",
         {.maxCanBuild = cNoLimit, .percentMultiple = 3, .fNGPEnabled = false, .fHidden = true},
         {{{b<AttrBLevelupWorker>(1, &Kworker::Builder), b<AttrBLevelupWorker>(1, &Kworker::Refiner),
            b<AttrBLevelupWorker>(1, &Kworker::Miner), b<AttrBLevelupWorker>(1, &Kworker::Sailor)},
           {{Paper, 5000000}, {Stone, 10000000}, {Gold, 1000000}}, "kbuilding.university"}}},
        {&Kbuilding::Observatory, "Observatory", "kbuilding.observatory", basic, "Building", "building/observatory",
         {.maxCanBuild = cNoLimit, .percentMultiple = 12, .fNGPEnabled = false, .fHidden = true},
         {{{b<AttrBMaps>(1)}, {{Paper, 20000000}, {Iron, 20000000}, {Marble, 10000000}}, "kbuilding.observatory"}}},
        {&Kbuilding::Time_Portal, "Time Wonders", "kbuilding.time_portal", basic, "Building", "building/time_portal",
         {.fNGPEnabled = false},
         {{{b<AttrBAbilityUnlock>(std::ref(Kability::TimeStones)), b<AttrBStone>(std::ref(KstoneTime::Common), 1),
            b<AttrBStone>(std::ref(KstoneOther::Gem), 2)},
           {}, "kbuilding.time_portal", false, false, false, PhaseKind::Plain, 7}}},
        {&Kbuilding::ClothFactory, "Cloth Factory", "kbuilding.cloth_factory", refining, "City", "building/cloth_factory",
         {.fNGPEnabled = false},
         {{{b<AttrBRefineUnlock>(std::ref(KresourceRefined::Cloth))}, {{Wool, 50}, {Lumber, 50}}}}},
        {&Kbuilding::BrickWorks, "Brickworks", "kbuilding.brickworks", refining, "City", "building/brickworks",
         {.fNGPEnabled = false},
         {{{b<AttrBAbilityUnlock>(std::ref(Kability::ClayRefine))}, {{Clay, 20000}, {Iron, 20000}, {Stone, 40000}}}}},
        {&Kbuilding::Treasury, "Treasury", "kbuilding.treasury", refining, "City", "building/treasury",
         {.fNGPEnabled = false},
         {{{b<AttrBRefineUnlock>(std::ref(KresourceRefined::Coin))}, {{Lumber, 50000}, {Coin, 20000}, {Gold, 10000}}}}},
        {&Kbuilding::OilRefinery, "Oil Refinery", "kbuilding.oil_refinery", refining, "City", "building/oil_refinery",
         {.fNGPEnabled = false},
         {{{b<AttrBRefineUnlock>(std::ref(KresourceRefined::Oil))}, {{Coal, 50000}, {Stone, 110000}, {Lumber, 200000}}}}},
        {&Kbuilding::PaperMill, "Paper Mill", "kbuilding.paper_mill", refining, "City", "building/paper_mill",
         {.fNGPEnabled = false, .fHidden = true},
         {{{b<AttrBRefineUnlock>(std::ref(KresourceRefined::Paper))},
           {{Wool, 30000000}, {Stone, 20000000}, {Lumber, 40000000}}, "kbuilding.paper_mill"}}},
        {&Kbuilding::SailingSchool, "Sailor's Guild", "kbuilding.sailing_school", guilds, "Building", "building/sailor_guild",
         {},
         {{{b<AttrBWorkerUnlock>(std::ref(Kworker::Sailor), 1), b<AttrBAbilityUnlock>(std::ref(Kability::CityExplore)),
            text("kbuilding.sailing_school.0"), b<AttrbShipExploreMax>(dtickSixHours)},
           {{Stone, 1500}, {Cloth, 1000}, {Lumber, 3000}}},
          {{b<AttrBWorkerUnlock>(std::ref(Kworker::Sailor), 2), b<AttrBAbilityUnlock>(std::ref(Kability::TreasureMap)),
            b<AttrBAbilityUnlock>(std::ref(Kability::CityPlunder)), text("kbuilding.sailing_school.1")},
           {{Iron, 30000}, {Cloth, 50000}, {Lumber, 80000}}},
          {{b<AttrBWorkerUnlock>(std::ref(Kworker::Sailor), 3), text("kbuilding.sailing_school.2"),
            b<AttrbShipExploreMax>(dtickSixHours)},
           {{Marble, 200000}, {Cloth, 400000}, {Lumber, 1200000}}, nullptr, true}}},
        {&Kbuilding::BuilderSchool, "Carpentry School", "kbuilding.builder_school", guilds, "Building",
         "building/carpenter_guild", {},
         {{{b<AttrBWorkerUnlock>(std::ref(Kworker::Builder), 1), b<AttrBMultiplierBuild>(2.0),
            text("kbuilding.builder_school.0")}, {{Stone, 2000}, {Lumber, 5000}}},
          {{b<AttrBWorkerUnlock>(std::ref(Kworker::Builder), 2), b<AttrBMultiplierBuild>(2.0),
            text("kbuilding.builder_school.1")}, {{Iron, 20000}, {Stone, 30000}, {Lumber, 100000}}},
          {{b<AttrBWorkerUnlock>(std::ref(Kworker::Builder), 3), b<AttrBMultiplierBuild>(2.0),
            text("kbuilding.builder_school.2")}, {{Marble, 150000}, {Lumber, 1000000}, {Stone, 1000000}}, nullptr, true}}},
        {&Kbuilding::MineSchool, "Mining School", "kbuilding.mine_school", guilds, "Building", "building/miner_guild", {},
         {{{b<AttrBWorkerUnlock>(std::ref(Kworker::Miner), 1), b<AttrBMultiplierMine>(2.0),
            b<AttrBAbilityUnlock>(std::ref(Kability::IronFind)), b<AttrBStone>(std::ref(KstoneOther::Mine), 1)},
           {{Stone, 22000}, {Lumber, 20000}}},
          {{b<AttrBWorkerUnlock>(std::ref(Kworker::Miner), 2), b<AttrBMultiplierMine>(2.0),
            b<AttrBAbilityUnlock>(std::ref(Kability::MarbleFind)), b<AttrBStone>(std::ref(KstoneOther::Mine), 1)},
           {{Iron, 90000}, {Stone, 150000}, {Lumber, 180000}}},
          {{b<AttrBWorkerUnlock>(std::ref(Kworker::Miner), 3), b<AttrBMultiplierMine>(2.0),
            b<AttrBStone>(std::ref(KstoneOther::Mine), 1)},
           {{Gold, 200000}, {Marble, 300000}, {Iron, 600000}}, nullptr, true}}},
        {&Kbuilding::RefiningSchool, "Refining School", "kbuilding.refining_school", guilds, "City",
         "building/blacksmith_guild", {},
         {{{b<AttrBWorkerUnlock>(std::ref(Kworker::Refiner), 1), b<AttrBMultiplierRefine>(2.0),
            text("kbuilding.refining_school.0")}, {{Stone, 20000}, {Cloth, 8000}, {Lumber, 30000}}},
          {{b<AttrBWorkerUnlock>(std::ref(Kworker::Refiner), 2), b<AttrBMultiplierRefine>(2.0),
            text("kbuilding.refining_school.1")}, {{Clay, 40000}, {Iron, 80000}, {Stone, 120000}}},
          {{b<AttrBWorkerUnlock>(std::ref(Kworker::Refiner), 3), b<AttrBMultiplierRefine>(2.0),
            text("kbuilding.refining_school.2")}, {{Gold, 200000}, {Stone, 550000}, {Iron, 300000}}, nullptr, true}}},
        {&Kbuilding::MageSchool, "Magic Guild", "kbuilding.mage_school", guilds, "City", "building/mage_guild", {},
         {{{b<AttrBAbilityUnlock>(std::ref(Kability::SpecialBuildings)), b<AttrBBlueprint>(), b<AttrBMultiplierXP>(2.0),
            b<AttrBLevelUp>()},
           {{Stone, 40000}, {Iron, 20000}, {Lumber, 60000}}, "kbuilding.mage_school.creation"},
          {{b<AttrBMultiplierAll>(1.5), b<AttrBStone>(std::ref(KstonePower::MajesticPower), 1), b<AttrBLevelUp>(),
            b<AttrBBlueprint>()},
           {{Lumber, 450000}, {Iron, 200000}, {Stone, 400000}}, "kbuilding.mage_school.growth"},
          {{b<AttrBBlueprint>(), b<AttrBLevelUp>(), b<AttrBMaps>(1), b<AttrBStone>(std::ref(KstoneOther::Treasure), 1)},
           {{Marble, 400000}, {Lumber, 2000000}, {Gold, 400000}}, "kbuilding.mage_school.chaos", true}}},
        {&Kbuilding::Blueprint, "Research Lab", "kbuilding.blueprint", special, "City", "building/blueprint",
         {.maxCanBuild = cNoLimit, .fNGPEnabled = false},
         {{{b<AttrBBlueprint>()}, {}, "kbuilding.blueprint", false, false, false, PhaseKind::Plain, 5}}},
        {&Kbuilding::Bank, "Bank", "kbuilding.bank", special, "City", "building/bank", {},
         {{{}, {{Lumber, 120000}, {Iron, 30000}, {Stone, 60000}}},
          {{}, {{Lumber, 500000}, {Iron, 150000}, {Gold, 50000}}},
          {{}, {{Lumber, 2000000}, {Marble, 150000}, {Gold, 300000}}, nullptr, true}}},
        {&Kbuilding::Music_Hall, "Music Hall", "kbuilding.music_hall", special, "City", "building/music_hall", {},
         {{{b<AttrBClickAction>(std::ref(KfunctionClickAction::MusicAction)), b<AttrBLevelUp>()},
           {{Lumber, 150000}, {Iron, 40000}, {Stone, 70000}}},
          {{b<AttrBClickAction>(std::ref(KfunctionClickAction::MusicActionAdvanced)), b<AttrBLevelUp>()},
           {{Lumber, 600000}, {Iron, 200000}, {Marble, 80000}}}}},
        {&Kbuilding::Altar, "Altars", "kbuilding.altar", special, "Building", "building/altar", {},
         {{{b<AttrBDailyRandomHarvest>()}, {{Lumber, 100000}, {Stone, 100000}, {Wool, 100000}}, "kbuilding.altar.harvest",
           false, false, false, PhaseKind::Daily},
          {{b<AttrBDailyRandomMultiplier>(1.1)}, {}, "kbuilding.altar.mult", false, false, true, PhaseKind::Daily},
          {{b<AttrBDailyRandomStone>()}, {}, "kbuilding.altar.stone", true, false, false, PhaseKind::Plain, 5}}},
        {&Kbuilding::Casino, "Casino", "kbuilding.casino", special, "City", "building/casino", {},
         {{{b<AttrBScratchCard>()}, {{Lumber, 300000}, {Stone, 150000}, {Iron, 80000}}},
          {{b<AttrBScratchCard>()}, {{Stone, 400000}, {Gold, 200000}, {Lumber, 600000}}},
          {{b<AttrBScratchCard>()}, {{Marble, 550000}, {Gold, 550000}, {Iron, 550000}}, nullptr, true}}},
        {&Kbuilding::Mysterium, "Mysterium", "kbuilding.mysterium", special, "Building", "building/mysterium", {},
         {{{b<AttrBNewGamePlus>()}, {{Marble, 1200000}, {Gold, 1200000}, {Lumber, 5000000}}, nullptr, true}}},
        {&Kbuilding::Library, "Library", "kbuilding.library", special, "City", "building/library",
         {.maxCanBuild = 5, .percentMultiple = 3, .fHidden = true, .iNGPMin = 1},
         {{{}, {{Paper, 15000000}, {Lumber, 70000000}, {Stone, 75000000}}, "kbuilding.library", false, false, false,
           PhaseKind::Research}}},
    };
}

// Where the levels that keep state of their own file it in the save: a bank tier's deposit and
// a casino level's card. Names in no language, so a changed text never loses what was drawn.
std::optional<StateKey> stateKey(const char* stname, int level) {
    // Copied into a string because == on two const char pointers would compare addresses, not
    // letters.
    const std::string name = stname;
    if (name == "Bank") return StateKey{"Bank", level, 3};
    // The prefix differs from the building name: makePhase looks for Scratch, not Casino, and the
    // two places have to change together. Level 1 of the casino gives prefix Scratch and index 1.
    if (name == "Casino") return StateKey{"Scratch", level, 3};
    return std::nullopt;
}

// Turns a row into the level object its kind will own. The attributes and costs are gathered
// first, then the first matching test picks the class, with Bank and Scratch keys tried before
// PhaseKind. Each branch returns, so the lists are moved out only once. The key has to be the one
// stateKey gave for the same level as index.
std::unique_ptr<BuildPhase> makePhase(const LevelRow& row, std::optional<StateKey> key, int index) {
    std::vector<std::shared_ptr<AttrB>> rgattrB;
    // The attributes come into being here, a new one per maker, so levels with equal entries, such
    // as the three casino cards, do not share an object.
    for (const MakeAttrB& make : row.rgattrB) rgattrB.push_back(make());
    std::vector<std::shared_ptr<AttrC>> rgattrC;
    for (const Cost& cost : row.rgcost) rgattrC.push_back(std::make_shared<AttrCRes>(*cost.kresource, cost.value));
    // Stones come on top of rgcost, not in place of it. The Research Lab lists no resources and a
    // cStones of 5, so it ends up with a single AttrCStones of 5.
    if (row.cStones > 0) rgattrC.push_back(std::make_shared<AttrCStones>(row.cStones));
    if (row.fMultiplierCost) rgattrC.push_back(std::make_shared<AttrCMultiplier>(0.9));
    std::optional<std::string> keyOverride;
    // A std::string must not be made from a null pointer, so the optional is filled only when the
    // row names a key.
    if (row.keyOverride) keyOverride = row.keyOverride;
    // This test and the next have to stand before the general key test further down, which would
    // take these levels too and make a BuildPhaseKept of them.
    if (key && key->prefix == "Bank")
        return std::make_unique<BuildPhaseBank>(key->index, std::move(rgattrC), row.fBlueprint);
    if (key && key->prefix == "Scratch")
        return std::make_unique<BuildPhaseScratchCard>(key->index, std::move(rgattrB), std::move(rgattrC), row.fBlueprint);
    if (row.phase == PhaseKind::Research)
        return std::make_unique<BuildPhaseResearch>(std::move(rgattrC), row.fBlueprint, std::vector<BuildableLevel>{},
                                                    keyOverride, row.fSecret);
    // Takes the level number as well: the altar's two daily levels pass 0 and 1.
    if (row.phase == PhaseKind::Daily)
        return std::make_unique<BuildPhaseDaily>(index, std::move(rgattrB), std::move(rgattrC), row.fBlueprint,
                                                 std::vector<BuildableLevel>{}, keyOverride, row.fSecret);
    if (key)
        return std::make_unique<BuildPhaseKept>(std::move(*key), 0, std::move(rgattrB), std::move(rgattrC),
                                                row.fBlueprint, std::vector<BuildableLevel>{}, keyOverride, row.fSecret);
    return std::make_unique<BuildPhase>(std::move(rgattrB), std::move(rgattrC), row.fBlueprint,
                                        std::vector<BuildableLevel>{}, keyOverride, row.fSecret);
}

}  // namespace

// Makes each kind from its row, hands it to add and stores the address of what add returns in the
// row's static. A static stays null until its row has run, so nothing called from here may rely on
// a later kind. Another run would build new kinds and point the statics at them.
void Kbuilding::createCatalogue() {
    // The table is a temporary, but the range-for keeps it alive until the loop ends, so the row
    // references hold throughout.
    for (const KindRow& row : catalogue()) {
        std::vector<std::unique_ptr<BuildPhase>> levels;
        for (const LevelRow& level : row.levels) {
            // The size before the push is the number of the level about to be added: 0 for the
            // first, 2 for the casino's third. stateKey and makePhase have to get the same number.
            const int index = static_cast<int>(levels.size());
            levels.push_back(makePhase(level, stateKey(row.stname, index), index));
        }
        // Counted while levels still holds the phases; the next statement moves them into the
        // kind. The Inn gives 4, the Dragon Forge 1.
        const int levelMax = static_cast<int>(levels.size());
        *row.member = &add(std::make_unique<Kbuilding>(row.stname, row.key, row.kbuildcat, levelMax, row.background,
                                                       row.folder, std::move(levels), row.rules));
    }
}
