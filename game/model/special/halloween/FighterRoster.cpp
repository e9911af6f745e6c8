/*
 * Builds the list of fighters, grows it up to a hard cap and turns it into a save object and back.
 * Loading is in two stages: checkObject judges a record without touching the roster, and
 * loadFromObject then replaces the roster without checking again, so it must get only what passed.
 * New fighters are named by the roster's size, which works because accepted records hold the
 * places from 0 up without gaps.
 */
#include "special/halloween/FighterRoster.h"

#include <charconv>
#include <set>

FighterRoster::FighterRoster(SpecialPlayer& specialplayer, double damage) : _specialplayer(specialplayer) {
    add(damage);
}

WorkerTypeHalloween* FighterRoster::add(double damage) {
    // This is the cap with the ward; callers apply the lower one through fMaxFighter.
    if (_rg.size() >= cFighterMaxWard) return nullptr;
    _rg.push_back(std::make_unique<WorkerTypeHalloween>(nameFor(_rg.size()), damage, _specialplayer));
    return _rg.back().get();
}

void FighterRoster::setWork(double damage) {
    for (const auto& fighter : _rg) fighter->setWork(damage);
}

SaveObject FighterRoster::getObjectSave() const {
    SaveObject workers = SaveObject::object();
    // Fighters sharing a key would overwrite each other here.
    for (const auto& fighter : _rg) workers[fighter->stname()] = fighter->getObjectSave();
    return workers;
}

namespace {

// The place in "fighter<place>", or -1 for any other name.
long placeOf(const std::string& name) {
    const std::string_view prefix = FighterRoster::namePrefix;
    // A bare prefix is turned away too, so at least one character follows and *first can be read
    // below.
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return -1;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size();
    long place = -1;
    const auto [end, error] = std::from_chars(first, last, place);
    // The whole rest must be the number, without a leading zero: "fighter1x" and "fighter01" fail,
    // so one place has one spelling.
    if (error != std::errc() || end != last || (*first == '0' && last - first > 1)) return -1;
    return place;
}

}  // namespace

std::string FighterRoster::checkObject(const SaveObject& workers) {
    if (!workers.is_object()) return "the fighters are not a map";
    if (workers.empty()) return "the record holds no fighter";
    if (workers.size() > cFighterMaxWard)
        return "the record holds " + std::to_string(workers.size()) + " fighters, more than the " +
               std::to_string(cFighterMaxWard) + " play can give";
    std::set<long> places;
    for (const auto& [key, record] : workers.items()) {
        if (std::string why = WorkerTypeHalloween::checkObject(record); !why.empty()) return "fighter " + key + ": " + why;
        const std::string name = record.at("name").get<std::string>();
        const long place = placeOf(name);
        if (place < 0 || place >= static_cast<long>(workers.size()))
            return "the fighter name " + name + " is out of range for " + std::to_string(workers.size()) + " fighters";
        // Distinct places below the count fill 0 to count - 1 exactly: three fighters must be 0, 1
        // and 2.
        if (!places.insert(place).second) return "the fighter " + name + " is there twice";
    }
    return {};
}

void FighterRoster::loadFromObject(const SaveObject& workers, double damage) {
    // The old fighters leave their monsters as they go.
    _rg.clear();
    for (const auto& [key, record] : workers.items()) {
        _rg.push_back(std::make_unique<WorkerTypeHalloween>(record.at("name").get<std::string>(), damage, _specialplayer));
        _rg.back()->loadFromObject(record);
    }
}
