// Reading the player's save section back, step by step in a fixed order, with the conversions
// that carry older saves forward.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <utility>

#include "app/LangH.h"
#include "data/Account.h"
#include "data/Kability.h"
#include "data/Kresource.h"
#include "data/KresourceConfined.h"
#include "data/KresourceRefined.h"
#include "data/NewGamePlus.h"
#include "data/PlayerSection.h"
#include "data/Settings.h"
#include "data/artifacts/KartifactPower.h"
#include "data/building/AttrBResConfine.h"
#include "data/building/BuildPhaseResearch.h"
#include "data/building/Building.h"
#include "data/building/Kbuildable.h"
#include "data/building/Kbuilding.h"
#include "data/daily/DailyReward.h"
#include "data/daily/LevelBonus.h"
#include "data/mine/Mine.h"
#include "data/city/City.h"
#include "data/ship/Kship.h"
#include "data/ship/Ship.h"
#include "data/stones/Kstone.h"
#include "data/stones/KstoneStamina.h"
#include "data/treasure/Ktreasure.h"
#include "data/treasure/MapTreasure.h"
#include "data/worker/Kworker.h"
#include "data/worker/WorkerType.h"
#include "helpers/ClickHelper.h"
#include "helpers/DebugMode.h"
#include "helpers/Dispatcher.h"
#include "helpers/MathH.h"
#include "helpers/PlayerNotices.h"

namespace {

// Owned objects are kept as maps keyed by their list index in decimal.
std::vector<const SaveObject*> recordsInOrder(const SaveObject& list) {
    // Sorting on the parsed number matters because text order would put "10" before "2" and
    // shuffle the player's lists. The result points into the given list, so it must not outlive
    // it.
    std::vector<std::pair<long, const SaveObject*>> indexed;
    for (const auto& [key, record] : list.items()) indexed.emplace_back(std::strtol(key.c_str(), nullptr, 10), &record);
    // Keys that parse to the same number, such as "1" and "01", or non-numeric ones that strtol
    // turns into 0, keep the order the section held them in.
    std::stable_sort(indexed.begin(), indexed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<const SaveObject*> records;
    for (const auto& [index, record] : indexed) records.push_back(record);
    return records;
}

double amount(const SaveObject& value) { return SaveFields<Player>::amount(value); }

// Stamina is out of play: what a save held of it is traded in.
constexpr double kStaminaCapacityBase = 1500;
constexpr double kStaminaPerBonus = 200;
constexpr double kStaminaBonusesMax = 30;

}  // namespace

// The reader only borrows the player and the section, so it lives for this one call. Ships, mines,
// buildings and rewards are appended to the player's lists without clearing them first, so those
// lists should be empty on entry. Later steps work on what earlier ones loaded, so moving one
// means checking what it reads.
void PlayerSection::read(Player& player, const SaveObject& section) {
    PlayerSection reader(player, section);
    reader.readNGPSold();
    reader.useOldNumberStyle();
    reader.readCities();
    reader.readShips();
    reader.readMines();
    reader.readBuildings();
    reader.repriceStacks();
    reader.readInnCoin();
    reader.refundOverCost();
    reader.readRewards();
    reader.readStones();
    reader.convertSuperSailing();
    reader.convertStaminaStones();
    reader.readStonesUsed();
    reader.readMultipliers();
    reader.readScalars();
    reader.raiseShipLimits();
    reader.readAllowBattleship();
    reader.unlockForNewGamePlus();
    reader.readLevelupWork();
    reader.readJobResources();
    reader.readBlueprints();
    reader.unlockBlueprintsNGP();
    reader.readHidden();
    reader.unlockCopiesBelow();
    reader.dropDuplicateSites();
    BuildPhaseResearch::applyUnlocksOnLoad();
    // The early-access flags come with the events; their keys are carried on until then.
    reader.keepCarried();
    // Raised last, so that listeners meet a player on whom every step above has already run.
    reader.raiseLoaded();
}

// Null means the key is absent, which most steps take as "leave the player as is". The pointer
// leads into the section and copies nothing.
const SaveObject* PlayerSection::find(const char* key) const {
    const auto it = _section.find(key);
    return it == _section.end() ? nullptr : &*it;
}

void PlayerSection::readNGPSold() {
    // No level above the current one can have been sold; the container has just set the current
    // level up from the same section.
    if (const SaveObject* sold = find("iNGPSold")) {
        // With 5 sold and a saved level of 3, the player gets 3. A section without its own level
        // is held to the level currently set.
        int level = NewGamePlus::iNewGamePlus;
        if (const SaveObject* saved = find("iNewGamePlus")) level = MathH::toInteger<int>(saved->get<double>());
        _player.setINGPSold(std::min(MathH::toInteger<int>(sold->get<double>()), level));
    }
    // Done even when the section has no sold count, so the divisor matches whatever count the
    // player ends up with.
    _player.setCDivisor(_player.iNGPSold());
}

// The settings section, read later, switches the new style back on when it holds the key.
void PlayerSection::useOldNumberStyle() { Settings::inst().setOldNumbers(true); }

// A saved list of cities replaces the starting one. Cities that shared an id are renumbered once
// all are read, so the city read first keeps it.
void PlayerSection::readCities() {
    // Without the key the player keeps the cities it already has; the clear below happens only
    // when there is a list to replace them.
    const SaveObject* cities = find("city");
    if (!cities) return;
    _player.rgcity.clear();
    for (const SaveObject* record : recordsInOrder(*cities)) _player.rgcity.push_back(City::createFromObject(*record));
    City::setInvalidIds();
}

void PlayerSection::readShips() {
    const SaveObject* ships = find("ships");
    if (!ships) return;
    for (const SaveObject* record : recordsInOrder(*ships)) {
        std::unique_ptr<Ship> ship = Ship::createFromObject(*record);
        // The player's ship list holds plain pointers, while _rgbuildingLoaded owns the ships
        // together with the buildings. The pointer has to be taken before the move, which leaves
        // the unique_ptr empty.
        _player.rgship.push_back(ship.get());
        _player._rgbuildingLoaded.push_back(std::move(ship));
    }
}

// A mine read back was found before, so the next find stays as far as it was.
void PlayerSection::readMines() {
    const SaveObject* mines = find("mines");
    if (!mines) return;
    for (const SaveObject* record : recordsInOrder(*mines)) {
        std::unique_ptr<Mine> mine = Mine::createFromObject(*record);
        // A record that yields no mine is passed over and the rest still load. As with ships, the
        // plain pointer goes into the list before ownership is handed on, here through keepMine.
        if (!mine) continue;
        _player.rgmine.push_back(mine.get());
        _player.keepMine(std::move(mine));
    }
}

void PlayerSection::readBuildings() {
    const SaveObject* buildings = find("buildings");
    if (!buildings) return;
    // A record naming a kind this build lacks is skipped.
    for (const SaveObject* record : recordsInOrder(*buildings)) {
        std::unique_ptr<Building> building = Building::createFromObject(*record);
        if (!building) continue;
        _player.rgbuilding.push_back(building.get());
        _player._rgbuildingLoaded.push_back(std::move(building));
    }
}

// Works on the building kinds, not on one building. It comes after the buildings are loaded and
// before refundOverCost, which goes through them one by one.
void PlayerSection::repriceStacks() { Kbuildable::updateAttrCres(); }

// Rebuilds the coin capacity from the finished Inns: the room of the current phase times the
// number complete. Inns giving 100 with 3 complete and 50 with 1 complete make 350. Needs
// readBuildings to have run.
void PlayerSection::readInnCoin() {
    double capacity = 0;
    for (const Building* building : _player.rgbuilding) {
        // The comparison is on the original kind, so a building whose kind is a copy of the Inn
        // counts as well.
        if (&building->getKbuildableOrig() != Kbuilding::Inn || !building->fPhaseFinished()) continue;
        const auto& benefits = building->getPhaseCurrent().rgattrB;
        // Only the first benefit of the phase is looked at; a phase with none, or whose first is
        // of another type, adds nothing.
        const auto* room = benefits.empty() ? nullptr : dynamic_cast<const AttrBResConfine*>(benefits.front().get());
        if (room) capacity += room->value * building->getCComplete();
    }
    // An infinite room times a zero count gives NaN, and std::max with NaN as its first argument
    // would return it. The largest finite double stands in for it.
    if (std::isnan(capacity)) capacity = std::numeric_limits<double>::max();
    KresourceConfined& innCoin = KresourceConfined::InnCoin;
    // The capacity is only ever raised here: a computed 350 against a present total of 400 leaves
    // 400.
    innCoin.setValueCanHarvestTotal(std::max(capacity, innCoin.getValueCanHarvestTotal()));
    innCoin.setRegenTime();
}

void PlayerSection::refundOverCost() {
    for (Building* building : _player.rgbuilding) building->updateOverCost();
}

void PlayerSection::readRewards() {
    // Treasures are keyed by index and need sorting; the three lists below are taken in the order
    // they are stored.
    if (const SaveObject* treasures = find("treasure"))
        for (const SaveObject* record : recordsInOrder(*treasures)) _player.rgtreasure.push_back(Treasure::createFromObject(*record));
    if (const SaveObject* maps = find("map"))
        for (const SaveObject& record : *maps) _player.rgmap.push_back(MapTreasure::createFromObject(&record));
    if (const SaveObject* bonuses = find("levelbonus"))
        for (const SaveObject& record : *bonuses) _player.rglevelbonus.push_back(LevelBonus::createFromObject(record));
    if (const SaveObject* dailies = find("dailyreward")) {
        for (const SaveObject& record : *dailies) {
            // The test comes before the push, so a permanent reward loaded earlier in this loop
            // counts against the later ones.
            DailyReward dailyreward = DailyReward::createFromObject(record);
            // There is only ever one permanent daily stone.
            if (dailyreward.fPermanent() && _player.fHasDailyRewardPermanent()) continue;
            _player.rgdailyreward.push_back(std::make_unique<DailyReward>(dailyreward));
        }
    }
}

void PlayerSection::readStones() {
    // Unlike the cities, the stones are cleared before the key is looked for, so a section without
    // stones leaves the player with none.
    _player.mpkstone_value.clear();
    const SaveObject* stones = find("stone");
    if (!stones) return;
    for (const SaveObject& record : *stones) {
        Kstone* kstone = Kstone::fromName(record.at("name").get<std::string>());
        // A stone name that is not known is skipped, and the value is brought into the range of a
        // count before it is added.
        if (kstone) _player.addStone(*kstone, clampToGroup(record.at("value").get<double>(), SaveGroup::Count), false);
    }
}

// Trades the stones one for one, so 4 Super Sailing become 4 Sailing. It must follow readStones,
// which clears and refills the counts it works on.
void PlayerSection::convertSuperSailing() {
    Kstone& superSailing = KstoneOther::SuperSailing;
    const int count = _player.getStoneValue(superSailing);
    if (count > 0) {
        _player.removeStone(superSailing, count, false);
        _player.addStone(KstoneOther::Sailing, count, false);
        PlayerNotices::get().message(LS("player.load.super_sailing", count));
    }
    // Hidden whether or not there was anything to trade.
    superSailing.hide();
}

void PlayerSection::convertStaminaStones() {
    const int common = _player.getStoneValue(KstoneStamina::Common);
    const int rare = _player.getStoneValue(KstoneStamina::Rare);
    const int full = _player.getStoneValue(KstoneStamina::Majestic);
    // Three Common make one gem, a Rare makes one and a Majestic three. With 7 Common, 2 Rare and
    // 1 Majestic that is 2 + 2 + 3 = 7 gems; integer division drops the odd Common.
    const int gems = common / 3 + rare + 3 * full;
    // The stones go even when they are worth no gem: 2 Common alone are removed without a gem or a
    // message.
    for (Kstone* kstone : {&KstoneStamina::Common, &KstoneStamina::Rare, &KstoneStamina::Majestic})
        _player.removeStone(*kstone, _player.getStoneValue(*kstone));
    if (gems <= 0) return;
    _player.addStone(KstoneOther::Gem, gems, false);
    PlayerNotices::get().message(LS("player.load.stamina_stones", gems));
}

// Must stay behind both conversions: the clear throws away anything they may have added to the
// used counts before the saved ones are loaded.
void PlayerSection::readStonesUsed() {
    // The conversions above counted nothing that the saved counts do not already hold.
    _player._mpkstone_valueUsed.clear();
    const SaveObject* used = find("stoneUsed");
    if (!used) return;
    for (const SaveObject& record : *used)
        if (const Kstone* kstone = Kstone::fromName(record.at("name").get<std::string>()))
            _player.addStoneUsed(*kstone, clampToGroup(record.at("value").get<double>(), SaveGroup::Count), false);
}

// A multiplier missing from the section keeps its present value. The XP one has to be in place
// before readScalars, which may derive _multiplierXPNew from it.
void PlayerSection::readMultipliers() {
    if (const SaveObject* value = find("multiplierMining")) _player.setMultiplierMining(amount(*value));
    if (const SaveObject* value = find("multiplierBuilding")) _player.setMultiplierBuilding(amount(*value));
    if (const SaveObject* value = find("multiplierRefining")) _player.setMultiplierRefining(amount(*value));
    if (const SaveObject* value = find("multiplierXP")) _player.setMultiplierXP(amount(*value));
}

// The table is read first; the lines after it fill in or correct values, several of them triggered
// by a key being absent rather than by what it holds.
void PlayerSection::readScalars() {
    fields().read(_player, _section);
    // The 1.0 stands first on purpose: std::max returns its first argument when the second is NaN,
    // so the result is at least 1 in that case too.
    if (!find("multiplierXPNew"))
        _player._multiplierXPNew = std::max(1.0, MathH::logx(_player._multiplierXP, 1.1));
    if (!find("resetcmpsShipFaster")) {
        PlayerNotices::get().message(LS("player.load.ship_faster_reset"));
        _player.cmpsShipFaster = 0;
    }
    if (!find("percentShipFaster")) {
        const int built = _player.getKbuildableAmountBuilt(*Kbuilding::Mineral_Extractor);
        // Each whole step of 0.75 per extractor built multiplies by 1.2: 4 extractors give
        // floor(3.0) = 3 steps, a factor of 1.728, while a single one gives 0 steps and changes
        // nothing. The count relies on the buildings being loaded.
        _player.percentShipFaster *= std::pow(1.2, std::floor(0.75 * built));
    }
    _player.percentShipFaster = std::max(1.0, _player.percentShipFaster);
    Dispatcher::dispatch(hub::newLevelSystem);
    if (_player.iLibraryCompleted > 2 && !KartifactPower::MagicMushroom.fCollected())
        KartifactPower::MagicMushroom.setCollected();
    if (_player.cShipFound >= Ship::kShipsForLockpick && !KartifactPower::Lockpick.fCollected())
        KartifactPower::Lockpick.setCollected(true);
    if (const SaveObject* leaderinfo = find("leaderinfo"); leaderinfo && !DebugMode::fSkipLeaderInfoOnTestGame()) {
        auto info = std::make_shared<LeaderInfo>();
        // A field that is missing or is not a string becomes an empty string, where a plain get
        // would throw and end the load.
        auto text = [leaderinfo](const char* key) {
            const auto it = leaderinfo->find(key);
            return it != leaderinfo->end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        info->username = text("username");
        info->scoreIdLog = text("scoreIdLog");
        _player.leaderinfo = std::move(info);
    }
    // Only ever sets the flag; without a player id it stays as it was.
    if (Account::playerid) _player.fLoggedIn = true;
    convertStaminaCapacity();
}

void PlayerSection::convertStaminaCapacity() {
    // The flag keeps the trade from being made twice, so it has to be loaded from the scalars
    // before this runs.
    if (_player.fTradedStaminaForBonus) return;
    const double capacity = KresourceConfined::Stamina.getValueCanHarvestTotal();
    // Written as a negated comparison so that a NaN capacity leaves here too.
    if (!(capacity > kStaminaCapacityBase)) return;
    // Started steps count in full: a capacity of 2150 is 650 over the base, 3.25 steps, so 4
    // bonuses. Anything above 7300 reaches the cap of 30. The cap is applied before the
    // conversion, so an enormous capacity never reaches the integer.
    const int bonuses = MathH::toInteger<int>(
        std::min(std::ceil((capacity - kStaminaCapacityBase) / kStaminaPerBonus), kStaminaBonusesMax));
    _player.fTradedStaminaForBonus = true;
    for (int i = 0; i < bonuses; ++i) _player.addLevelBonus(-1);
    if (bonuses > 0) PlayerNotices::get().message(LS("player.load.stamina_bonus", bonuses));
}

void PlayerSection::raiseShipLimits() {
    const SaveObject* found = find("cShipFound");
    if (!found) return;
    _player.cShipFound = MathH::toInteger<int>(found->get<double>());
    // The limits a ship kind had before any load raised them: a save loaded again in the same
    // run (a log-in, an erase) raises them from there, not once more on top.
    static std::map<const Kbuildable*, int> limitsBefore;
    // The first ship kinds in list order, as many as were found, get one more than their starting
    // limit. With 3 found, the first three Kship kinds are raised and the rest are put back to
    // their starting limit.
    int left = _player.cShipFound;
    for (Kbuildable* kind : Kbuildable::rg()) {
        if (!dynamic_cast<Kship*>(kind)) continue;
        // try_emplace stores the limit only the first time a kind is met and returns that stored
        // value afterwards, so maxCanBuild as raised by an earlier load is never taken for the
        // starting limit.
        const int limit = limitsBefore.try_emplace(kind, kind->maxCanBuild).first->second;
        kind->maxCanBuild = left > 0 ? limit + 1 : limit;
        if (left > 0) --left;
    }
}

// A saved refusal is kept; a save without the flag allows the Battleship only below level 3.
void PlayerSection::readAllowBattleship() {
    if (const SaveObject* allow = find("fAllowBattleship")) _player.fAllowBattleship = allow->get<bool>();
    else if (NewGamePlus::iNewGamePlus > 2) _player.fAllowBattleship = false;
}

void PlayerSection::unlockForNewGamePlus() {
    // Relies on the level having been set before this section is read; at level 0 the abilities
    // are left alone.
    if (NewGamePlus::iNewGamePlus == 0) return;
    for (Kability* kability : Kability::rg()) kability->unlock();
}

void PlayerSection::readLevelupWork() {
    const SaveObject* saved = find("cLevelupWork");
    if (!saved) return;
    // Levels of work the worker types have not taken yet; a failure here only loses the count.
    try {
        double levelsTaken = 0;
        for (const Kworker* kworker : Kworker::rg()) levelsTaken += kworker->workerType().level;
        // With a work level of 50 and 46 levels taken by the worker types, 4 are pending; a saved
        // count of 2 is then raised to 4. A negative difference ends up as 0 at the least.
        const double pending = ClickHelperWork::getLevel() - levelsTaken;
        _player._cLevelupWork = MathH::toInteger<int>(std::max({0.0, saved->get<double>(), pending}));
    } catch (const std::exception&) {
    }
}

void PlayerSection::readJobResources() {
    // A product or a fuel the refineries cannot use (a save of another version, a damaged one)
    // falls back to Stone and Coal, so the Brickworks and every refinery keep working.
    _player.kresourceBrickworks = &Kresource::Stone;
    // The default is already set above, so a missing key, a value that is not a string, an unknown
    // name or a resource outside the allowed list all leave Stone in place.
    if (const SaveObject* name = find("kresourceBrickworks"); name && name->is_string())
        if (Kresource* kresource = Kresource::fromName(name->get<std::string>()); kresource) {
            const std::vector<Kresource*> allowed = Player::rgkresourceBrickworks();
            if (std::count(allowed.begin(), allowed.end(), kresource) > 0) _player.kresourceBrickworks = kresource;
        }
    _player.kresourceRefine = &Kresource::Coal;
    // Oil is the one alternative accepted; any other name keeps Coal.
    if (const SaveObject* name = find("kresourceRefine"); name && name->is_string())
        if (Kresource::fromName(name->get<std::string>()) == &KresourceRefined::Oil)
            _player.kresourceRefine = &KresourceRefined::Oil;
    if (const SaveObject* unclaimed = find("cBlueprintUnclaimed"))
        _player._cBlueprintUnclaimed = std::max(0, MathH::toInteger<int>(unclaimed->get<double>()));
}

void PlayerSection::readBlueprints() {
    const SaveObject* blueprints = find("blueprints");
    if (!blueprints || !blueprints->contains("rgobjectBlueprint")) return;
    // A ship level without a record is as a new game has it, whatever this run did to it before;
    // what a new-game-plus level unlocks follows.
    for (Kship* kind : Kship::rg()) {
        // A level that is secret from the start is not touched at all. One locked from the start
        // loses only its building-seen flag and keeps its present lock, while the others are
        // opened again and marked unseen.
        for (const auto& phase : kind->getRgbuildPhase()) {
            if (phase->fSecretOriginal()) continue;
            phase->fBuildingUnlockedSeen = false;
            if (phase->fBlueprintLockedOriginal()) continue;
            phase->setBlueprintLockedNow(false);
            phase->fBlueprintUnlockedSeen = false;
        }
    }
    for (const SaveObject& record : blueprints->at("rgobjectBlueprint")) {
        const Kbuildable* kind = Kbuildable::fromName(record.at("kbuildable").get<std::string>());
        const double level = record.at("level").get<double>();
        // The range is tested on the double, before the conversion, so negative, NaN and huge
        // levels are refused. A kind with 3 phases takes levels from 0 up to, but not including,
        // 3.
        BuildPhase* phase = kind && level >= 0 && level < double(kind->getRgbuildPhase().size())
                                ? kind->getBuildPhaseAt(MathH::toInteger<int>(level))
                                : nullptr;
        if (!phase) continue;
        // A missing fBlueL counts as locked. A record can open a level but never lock one, so a
        // locked record leaves the state the reset above gave it.
        if (!record.value("fBlueL", true)) {
            phase->setBlueprintLockedNow(false);
            phase->fBlueprintUnlockedSeen = record.value("fBlueUS", false);
        }
        if (const auto secret = record.find("fSecret"); secret != record.end()) phase->setFSecret(secret->get<bool>());
        phase->fBuildingUnlockedSeen = record.value("fBuildUS", false);
    }
}

void PlayerSection::unlockBlueprintsNGP() { Kbuildable::unlockBlueprintsNGP(); }

// The saved list names only what is hidden, so the other kinds are shown first and the listed ones
// hidden afterwards; the reverse order would undo the list.
void PlayerSection::readHidden() {
    const SaveObject* hidden = find("hidden");
    if (!hidden) return;
    for (Kbuildable* kind : Kbuildable::rg()) {
        const Kbuildable* original = kind->getKbuildableOriginal();
        // WholeCity and Battleship, copies included, keep their present state unless the list
        // names them.
        if (original != Kbuilding::WholeCity && original != Kship::Battleship) kind->setHidden(false);
    }
    if (!hidden->contains("rgobjectHidden")) return;
    for (const SaveObject& record : hidden->at("rgobjectHidden"))
        if (Kbuildable* kind = Kbuildable::fromName(record.at("kbuildable").get<std::string>())) kind->setHidden(true);
}

void PlayerSection::unlockCopiesBelow() {
    for (Kbuildable* kind : Kbuildable::rg()) {
        // At new-game-plus level 2, kinds with iPlus 0 or 1 are opened and those with 2 or more
        // are left alone. Ships are excluded. Running after readBlueprints and readHidden lets
        // this override the lock, secret and seen states loaded there.
        if (dynamic_cast<Kship*>(kind) || kind->iPlus() >= NewGamePlus::iNewGamePlus) continue;
        for (const auto& phase : kind->getRgbuildPhase()) {
            phase->setBlueprintLockedNow(false);
            phase->fBlueprintUnlockedSeen = true;
            phase->fBuildingUnlockedSeen = true;
            phase->setFSecret(false);
        }
    }
}

void PlayerSection::dropDuplicateSites() {
    // Two unfinished buildings of one kind at one level cannot both be worked on: the one the
    // player keeps is the stack's original for a stackable kind, else the earlier one.
    auto& list = _player.rgbuilding;
    // An exception ends the pass but not the load: what was dropped stays dropped, and remaining
    // duplicates are kept.
    try {
        for (std::size_t i = 0; i < list.size(); ++i) {
            for (std::size_t j = i + 1; j < list.size();) {
                Building* earlier = list[i];
                Building* later = list[j];
                // Kinds are compared by identity, so a kind and its copy are not duplicates of
                // each other. One finished building in the pair is enough to keep both.
                if (&earlier->getKbuildable() != &later->getKbuildable() || earlier->level() != later->level() ||
                    earlier->fPhaseFinished() || later->fPhaseFinished()) {
                    ++j;
                    continue;
                }
                const bool fKeepEarlier = !earlier->fBuildingStackable() ||
                                          _player.findBuildingOriginal(earlier->getKbuildable(), earlier->level()) == earlier;
                // The loop relies on this taking the building out of the list. When the later one
                // goes, the next building slides into position j, so j is not advanced.
                dropBuilding(fKeepEarlier ? later : earlier);
                if (!fKeepEarlier) {
                    // With the earlier one gone, position i holds a different building that has
                    // not been compared yet. From A, B, C with A dropped, i now means B and the
                    // search starts again at C.
                    j = i + 1;
                }
            }
        }
    } catch (const std::exception&) {
    }
}

// The order matters: workers are released and the player's lists let go while the building still
// exists. The erase from _rgbuildingLoaded destroys an object owned there, so the caller must not
// use the pointer afterwards.
void PlayerSection::dropBuilding(Building* building) {
    building->removeWorkers(true);
    _player.removeBuilding(*building);
    auto& loaded = _player._rgbuildingLoaded;
    loaded.erase(std::remove_if(loaded.begin(), loaded.end(), [building](const auto& p) { return p.get() == building; }),
                 loaded.end());
}

// Copies the whole section and strikes out the keys that have an owner, so what remains is the
// part to be carried to the next save. A key missing from keysOwned would be carried on here as
// well.
void PlayerSection::keepCarried() {
    _player._sectionCarried = _section;
    for (const std::string& key : keysOwned()) _player._sectionCarried.erase(key);
}

void PlayerSection::raiseLoaded() { Dispatcher::dispatch(hub::playerLoaded); }
