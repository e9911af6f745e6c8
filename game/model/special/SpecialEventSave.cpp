/*
 * Moves event records between the save and the players of the events made in this run. A load
 * replaces the whole in-memory section and then reloads the made events from it; a write starts
 * from that section and replaces just the records of made events that are not marked as kept. Both
 * directions share the one Records object.
 */
#include "special/SpecialEventSave.h"

#include <set>

#include "helpers/PlayerNotices.h"
#include "helpers/TimeHelper.h"
#include "special/Kspecialevent.h"
#include "special/SpecialData.h"
#include "special/SpecialPlayer.h"

namespace {

struct Records {
    SaveObject loaded = SaveObject::object();
    // Save ids whose loaded record was refused; write() passes these records through unchanged.
    std::set<std::string> kept;
};

Records& records() {
    static Records state;
    return state;
}

SaveObject write() {
    SaveObject section = records().loaded;
    for (Kspecialevent* event : Kspecialevent::rg()) {
        SpecialPlayer* player = event->fMade() ? event->specialplayer : nullptr;
        if (!player || records().kept.contains(event->stidSave())) continue;
        // Only the running event gets a new time stamp; other made events keep theirs, so their
        // time away still counts from when they last ran. Without a known time the old stamp
        // stays.
        if (event == Kspecialevent::current)
            if (const auto now = TimeHelper::getDateNow()) player->dtickSave = *now;
        section[event->stidSave()] = player->getObjectSave();
        // Keeps the in-memory section current, so record() returns what was last written.
        records().loaded[event->stidSave()] = section[event->stidSave()];
    }
    return section;
}

// A save loaded into a run where events were made: each reloads its player from its new record.
void reloadMadeEvents() {
    for (Kspecialevent* event : Kspecialevent::rg()) {
        if (!event->fMade() || !event->specialplayer) continue;
        SpecialPlayer& player = *event->specialplayer;
        const SaveObject* record = SpecialEventSave::record(event->stidSave());
        // A missing record is not a refusal: the player is then reset and stays at its fresh
        // state.
        const std::string why = record ? event->checkRecord(*record) : std::string();
        if (!why.empty()) {
            SpecialEventSave::keepRecord(event->stidSave(), true);
            PlayerNotices::get().message(Kspecialevent::refusedRecordMessage(why));
            continue;
        }
        // The mark is lifted and the player reset before loading, because loadFromObject leaves
        // some values alone when their key is absent, and the former state would show through.
        SpecialEventSave::keepRecord(event->stidSave(), false);
        // The event's own reset reaches its data's tables too, as well as its player.
        if (SpecialData* data = player.getSpecialData()) data->resetProgress(true, true);
        else player.resetProgress(true, true);
        if (record) player.loadFromObject(*record);
    }
}

}  // namespace

SaveSection SpecialEventSave::section() {
    return {[] { return std::optional<SaveObject>(write()); },
            [](const SaveObject& section) {
                records().loaded = section.is_object() ? section : SaveObject::object();
                reloadMadeEvents();
            },
            [](const SaveObject& section) {
                return section.is_object() ? std::string() : std::string("it is no map");
            }};
}

// The pointer leads into the shared section, so it must not be held across a load, which replaces
// that section.
const SaveObject* SpecialEventSave::record(const std::string& stid) {
    const SaveObject& loaded = records().loaded;
    const auto it = loaded.find(stid);
    return it == loaded.end() ? nullptr : &*it;
}

void SpecialEventSave::keepRecord(const std::string& stid, bool fKeep) {
    if (fKeep) records().kept.insert(stid);
    else records().kept.erase(stid);
}

void SpecialEventSave::resetForTests() { records() = {}; }
