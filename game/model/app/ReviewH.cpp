/*
 * Keeps one shared record of rating times and turns it into a save section and back, with one key
 * table driving both directions.
 */
#include "app/ReviewH.h"

#include <utility>

namespace {

// Pairs a save key with its field; a new time needs its line here or it is neither written nor
// read.
constexpr std::pair<const char*, double ReviewH::*> kTimes[] = {
    {"dtickAmazon", &ReviewH::dtickAmazon},
    {"dtickGoogle", &ReviewH::dtickGoogle},
    {"dtickiOS", &ReviewH::dtickiOS},
};

}  // namespace

ReviewH& ReviewH::inst() {
    static ReviewH review;
    return review;
}

SaveObject ReviewH::getObjectSave() const {
    SaveObject section = SaveObject::object();
    for (const auto& [key, field] : kTimes)
        if (this->*field > 0) section[key] = this->*field;
    return section;
}

// Anything but an object changes nothing.
void ReviewH::loadFromObject(const SaveObject& section) {
    if (!section.is_object()) return;
    for (const auto& [key, field] : kTimes)
        if (const auto found = section.find(key); found != section.end() && found->is_number()) this->*field = found->get<double>();
}

SaveSection ReviewH::saveSection() {
    return {[] { return std::optional<SaveObject>(inst().getObjectSave()); },
            [](const SaveObject& section) { inst().loadFromObject(section); }};
}
