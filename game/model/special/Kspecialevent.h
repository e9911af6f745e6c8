#pragma once
#include <string>
#include <vector>

class AssetStore;
class KgenStat;
class SpecialPlayer;

// The special-event table: one row per seasonal event. The events themselves are built on top
// of this table; the running event is `current`.
class Kspecialevent {
public:
    static Kspecialevent Christmas;
    static Kspecialevent Bake;
    static Kspecialevent Easter;
    static Kspecialevent Halloween;
    static Kspecialevent Mafia;
    static const std::vector<Kspecialevent*>& rg();

    // The running event; null when none runs.
    static inline Kspecialevent* current = nullptr;
    // The event the calendar offers now; null when none.
    static inline Kspecialevent* eligible = nullptr;

    // The rows are built with the program; the events' calendar windows, finishes and offline
    // catch-up come with the event framework, and until then no event is eligible, none has a
    // saved run to finish and none has a player state to catch up.
    static void initStatic() {}
    static void init() { eligible = nullptr; }
    static void initBegin() {}
    void updateGameOnActivate() {}

    // True while an event builds its own kind tables, so that new kinds join the event's lists.
    static inline bool fOverrideInit = false;
    // The population that workers take: Population outside events, the running event's own stat
    // inside one, none while the event's data is not built yet.
    static KgenStat* getKgenstat();
    // The running event brings its own worker type (one entry stands for a crowd).
    static bool fCustomWorkers();
    // A new day: the running event's player may watch its daily rewarded ads again.
    static void resetAds();
    // What a tap on a building under construction pays: the running event's own building
    // multiplier, else the player's with the running power stone's.
    static double getMultiplierBuilding();
    // What a tap on a harvested resource takes. The events' click multipliers come with the
    // events, so for now it is always the player's mining multiplier.
    static double getMultiplierMining();
    // The event's sounds and music not yet on the device, as download paths; the events' sound
    // tables come with the events, so there are none yet.
    std::vector<std::string> getAllUrlsSound() const { return {}; }

    const std::string& id() const { return _id; }

    // Set by the event while it runs.
    KgenStat* kgenstat = nullptr;
    bool fUsesCustomWorkers = false;
    SpecialPlayer* specialplayer = nullptr;
    // The event's interface pictures include its own logo for the home screen.
    bool fHasLogo = false;
    // The event's interface pictures; none until the event has made its store.
    AssetStore* assetmanUI = nullptr;

private:
    explicit Kspecialevent(std::string id) : _id(std::move(id)) {}
    std::string _id;
};
