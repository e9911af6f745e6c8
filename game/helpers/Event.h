#pragma once
#include <map>
#include <string>

class AttrB;
class Building;
class ClickResult;
class EventTarget;
class Kartifact;
class Kavatar;
class Kbuildable;
class Kbuildcat;
class Kcity;
class Kresource;
class Kstone;
class Ktimespecial;
class ResVal;
class Workable;

using MpKresourceValue = std::map<const Kresource*, double>;

// The payload of a hub event. Each event fills the fields its catalogue entry names and leaves
// the rest at their defaults; values are those at the moment of the dispatch call.
struct EventData {
    const Kbuildable* kbuildable = nullptr;
    const Kbuildcat* kbuildcat = nullptr;
    Workable* workable = nullptr;
    const ResVal* resval = nullptr;
    const ClickResult* clickresult = nullptr;
    const AttrB* attrb = nullptr;
    const Kstone* kstone = nullptr;
    const Kcity* kcity = nullptr;
    const Kartifact* kartifact = nullptr;
    const Kavatar* kavatar = nullptr;
    const Ktimespecial* ktimespecial = nullptr;
    EventTarget* objectClicked = nullptr;
    const MpKresourceValue* mpkresource_value = nullptr;
    int level = 0;
    int istep = 0;
    double count = 0;
    double countTotal = 0;
    double value = 0;
    double meters = 0;
    double population = 0;
    double cresource = 0;
    double multiplier = 0;
    bool fFinish = false;
    bool fWork = false;
    bool fStart = false;
    bool fShow = false;
};

struct Event {
    std::string name;
    EventData data;
};
