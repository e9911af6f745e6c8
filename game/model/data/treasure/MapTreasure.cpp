/*
 * Creates, checks, saves and grants treasure maps, which here consist of a distance alone. A
 * record has to pass checkObject() first, since createFromObject() throws on a missing or mistyped
 * distance. createFromObject() also chooses the class, handing records with a reward id to
 * MapTreasureSecret.
 */
#include "data/treasure/MapTreasure.h"

#include <cmath>
#include <limits>

#include "app/LangH.h"
#include "data/Kfont.h"
#include "data/Player.h"
#include "data/treasure/MapTreasureSecret.h"
#include "helpers/Rndm.h"

namespace {

constexpr const char* kMeters = "metersAway";

}  // namespace

// An input of -500 becomes 500 and infinity the largest finite double. NaN needs its own test
// because std::min would pass it through.
MapTreasure::MapTreasure(double meters)
    : _meters(std::isnan(meters) ? 0 : std::min(std::abs(meters), std::numeric_limits<double>::max())) {}

std::unique_ptr<MapTreasure> MapTreasure::createFromObject(const SaveObject* record) {
    if (!record) return nullptr;
    if (record->contains("functionCollect")) return MapTreasureSecret::createFromObject(record);
    return std::make_unique<MapTreasure>(record->at(kMeters).get<double>());
}

std::string MapTreasure::checkObject(const SaveObject& record) {
    if (!record.is_object()) return "a record is not a map";
    const auto meters = record.find(kMeters);
    if (meters == record.end() || !meters->is_number()) return std::string(kMeters) + " is not a number";
    if (const auto stid = record.find("functionCollect"); stid != record.end()) {
        if (!stid->is_string()) return "functionCollect is not a text";
        const auto value = record.find("value");
        // The value may be absent, as reading a secret map then falls back to -1.
        if (value != record.end() && !value->is_number()) return "value is not a number";
    }
    return {};
}

double MapTreasure::getRandomMeters() {
    const double mps = Player::inst().getMpsFastest();
    Rndm& rndm = Rndm::shared();
    // At a speed of 10 the bound falls between 200,000 and 1,000,000, and the distance between
    // 20,000 and that bound.
    const double metersMax = rndm.number(20'000 * mps, 100'000 * mps);
    return std::abs(rndm.number(2'000 * mps, metersMax));
}

std::string MapTreasure::stMeters() const { return Kfont::formatInteger(_meters) + " M"; }

SaveObject MapTreasure::getObjectSave() const { return {{kMeters, _meters}}; }

void MapTreasure::collect() { Player::inst().addMapMeters(_meters); }

std::string MapTreasure::getName() const { return LS("map.name", Kfont::formatInteger(_meters)); }

void MapTreasure::getDob(const PictureCallback& callback) const {
    callback(LootPicture::map(LootPicture::tintMapPlain));
}
