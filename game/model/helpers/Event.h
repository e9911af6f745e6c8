#pragma once
#include <map>

#include "platform/core/Event.h"

class AttrB;
class Kartifact;
class ClickResult;
class Kavatar;
class Kbuildable;
class Kresource;
class Kstone;
class Ktimespecial;
class Workable;

using MpKresourceValue = std::map<const Kresource*, double>;

// The payload of a game event, carried as the plat::Event's data. Each event fills the fields it
// names and leaves the rest at their defaults; values are those at the moment of the dispatch.
struct EventData {
    const Kbuildable* kbuildable = nullptr;
    Workable* workable = nullptr;
    const Kstone* kstone = nullptr;
    const Kavatar* kavatar = nullptr;
    const Ktimespecial* ktimespecial = nullptr;
    const MpKresourceValue* mpkresource_value = nullptr;
    const AttrB* attrb = nullptr;
    int level = 0;
    double count = 0;
    double value = 0;
    bool fWork = false;
    bool fStart = false;
    bool fShow = false;
    const ClickResult* clickresult = nullptr;
    const Kartifact* kartifact = nullptr;
};

// The payload of a game event; the defaults for an event sent without one.
const EventData& eventData(const plat::Event& event);
