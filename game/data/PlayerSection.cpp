// The player's save section: what the save container and the account logic read of it, written
// and read through one field table; the rest of the loaded section is carried on untouched.
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "data/Account.h"
#include "data/NewGamePlus.h"
#include "data/Player.h"
#include "data/SaveFields.h"
#include "data/building/Building.h"
#include "data/building/Kbuildable.h"
#include "helpers/MathH.h"

namespace {

using Fields = SaveFields<Player>;

const Fields& fields() {
    // The new-game-plus level, the sold levels, the level system and the divide flag are taken
    // back by the save container itself, before and around this section's own load.
    static const Fields table({
        Fields::number("dtickPlayed", &Player::dtickPlayed).atLeast(0).missingReads(0),
        Fields::number("dtickWaited", &Player::dtickWaited).atLeast(0).missingReads(0),
        // Bounded, as the level drives the loops that copy the kind tables.
        Fields::integer("iNewGamePlus", 0, NewGamePlus::kLevelMax,
                        [](const Player& player) { return double(player.iNewGamePlus()); }, nullptr),
        Fields::integer("iNGPSold", 0, NewGamePlus::kLevelMax,
                        [](const Player& player) { return double(player.iNGPSold()); },
                        [](Player& player, double sold) { player.setINGPSold(MathH::toInteger<int>(sold)); }),
        Fields::integer("cHighestNGP", 0, NewGamePlus::kLevelMax,
                        [](const Player& player) { return double(player.cHighestNGP); },
                        [](Player& player, double level) { player.cHighestNGP = MathH::toInteger<int>(level); }),
        Fields::flag("fNewGameStuck", &Player::fNewGameStuck),
        // Stored values are divided by the sold levels, so the divisor is taken from them.
        Fields::integer("cDivisor", 0, NewGamePlus::kLevelMax,
                        [](const Player& player) { return double(player.cDivisor()); }, nullptr),
        Fields::flag("fNewLevelSystem", [](const Player& player) { return player.fNewLevelSystem; }, nullptr),
        Fields::flag("fDivideNGP", [](const Player& player) { return player.fDivideNGP(); }, nullptr),
        Fields::flag("fWorkersConverted", &Player::fWorkersConverted),
        Fields::flag("fLoggedIn", &Player::fLoggedIn),
        // Saves written before the events' saves were cleaned carry no such flag.
        Fields::flag("fClearSteamXmas", [](const Player&) { return true; }, nullptr),
        // Only an operator sets it on the server's copy, to make that copy win once.
        Fields::flag("fForceServerLoad", [](const Player&) { return false; }, nullptr),
    });
    return table;
}

constexpr const char* kBuildings = "buildings";

// Owned objects are kept as maps keyed by their list index in decimal.
std::vector<const SaveObject*> recordsInOrder(const SaveObject& list) {
    std::vector<std::pair<long, const SaveObject*>> indexed;
    for (const auto& [key, record] : list.items()) indexed.emplace_back(std::strtol(key.c_str(), nullptr, 10), &record);
    std::stable_sort(indexed.begin(), indexed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<const SaveObject*> records;
    for (const auto& [index, record] : indexed) records.push_back(record);
    return records;
}

std::string checkBuildings(const SaveObject& section) {
    const auto it = section.find(kBuildings);
    if (it == section.end()) return {};
    if (!it->is_object()) return std::string(kBuildings) + " is not a map";
    for (const auto& [key, record] : it->items())
        if (std::string why = Building::checkObject(record); !why.empty()) return std::string(kBuildings) + " " + key + ": " + why;
    return {};
}

}  // namespace

SaveObject Player::getObjectSave() const {
    SaveObject section = _sectionCarried;
    fields().write(*this, section);
    SaveObject buildings = SaveObject::object();
    for (std::size_t i = 0; i < rgbuilding.size(); ++i) buildings[std::to_string(i)] = rgbuilding[i]->getObjectSave();
    section[kBuildings] = std::move(buildings);
    // A written section means the next save may go to the server with it.
    Account::fFloxTransfer = true;
    return section;
}

std::string Player::checkObject(const SaveObject& section) {
    if (std::string why = fields().check(section); !why.empty()) return why;
    return checkBuildings(section);
}

void Player::loadFromObject(const SaveObject& section) {
    fields().read(*this, section);
    // No level above the current one can have been sold.
    if (const auto it = section.find("iNewGamePlus"); it != section.end() && it->is_number())
        setINGPSold(std::min(iNGPSold(), MathH::toInteger<int>(it->get<double>())));
    setCDivisor(iNGPSold());
    if (const auto it = section.find(kBuildings); it != section.end()) {
        // A record naming a kind this build lacks is skipped.
        for (const SaveObject* record : recordsInOrder(*it)) {
            std::unique_ptr<Building> building = Building::createFromObject(*record);
            if (!building) continue;
            rgbuilding.push_back(building.get());
            _rgbuildingLoaded.push_back(std::move(building));
        }
        Kbuildable::updateAttrCres();
        for (Building* building : rgbuilding) building->updateOverCost();
    }
    _sectionCarried = section;
    _sectionCarried.erase(kBuildings);
}
