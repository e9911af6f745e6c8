#pragma once
#include <string>

#include "data/Savable.h"
#include "helpers/SaveHooks.h"

// The events' section of the save, "Special_Event": one record per event under its period's id
// ("halloween_event", "christmas_event", "easter_event"). Each event made in this run writes its
// own record from its player; every other record passes through as it was loaded, however
// broken, so the city and an event never write over each other's state.
class SpecialEventSave {
public:
    static SaveSection section();
    // The record stored for the key; none when the section has none.
    static const SaveObject* record(const std::string& stid);
    // An event whose reloaded record was refused leaves it as it was, until it loads one it can use.
    static void keepRecord(const std::string& stid, bool fKeep);
    static void resetForTests();
};
