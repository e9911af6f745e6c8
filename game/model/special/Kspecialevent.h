#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/Savable.h"
#include "helpers/HookSlots.h"

class AssetStore;
class KartifactLevel;
class Kspecialevent;
class KgenStat;
class Kstone;
class Ktimespecial;
class SpecialData;
class SpecialPlayer;

// What an event brings to the framework when it registers its row: how its data and its player
// are made, and what its record must hold beyond the keys every event saves. The framework
// never names an event's classes; an event without a registered plug-in is not available.
struct SpecialEventPlugin {
    std::function<std::unique_ptr<SpecialData>()> makeData;
    std::function<std::unique_ptr<SpecialPlayer>(SpecialData& specialdata)> makePlayer;
    // Why the event's own keys of a loaded record cannot be used, "" when they can; unset when
    // the event keeps none of its own.
    std::function<std::string(const SaveObject& record)> checkRecord;
};

// What an event's start reaches above the model, handed in at start-up.
struct SpecialEventHooks {
    // The event's download pass (its picture sets and sounds); calls done once they are on the device.
    std::function<void(const Kspecialevent& event, std::function<void()> done)> downloadPass;
    // Builds the event's HUD and puts it on the stage.
    std::function<void(Kspecialevent& event)> addUI;

    std::vector<std::string> unset() const {
        return unsetSlots("SpecialEventHooks", {HOOK_SLOT(downloadPass), HOOK_SLOT(addUI)});
    }
};
static_assert(sizeof(SpecialEventHooks) == 2 * kHookSlotSize, "every slot is listed in unset()");

// What asking an event to start came to.
struct EventStart {
    enum class Outcome {
        Started,        // made and loaded: its download pass, init and HUD follow
        Resumed,        // made earlier in this run: entered again
        NotAvailable,   // the event is not built into this game, or its start is not connected
        RecordRefused,  // its saved record cannot be used: nothing changed, the record is kept
    };
    Outcome outcome;
    // What the player is told when the event does not start.
    std::string message;
    bool fStarted() const { return outcome == Outcome::Started || outcome == Outcome::Resumed; }
};

// The special-event table, one row per seasonal event with its calendar window, and the facade
// through which the base game reaches the running event (`current`). An event's data and player
// are made at its first start in a run and live until the run ends or a save is loaded.
class Kspecialevent {
public:
    static Kspecialevent Christmas;
    static Kspecialevent Bake;
    static Kspecialevent Easter;
    static Kspecialevent Halloween;
    static Kspecialevent Mafia;
    // Every row, in definition order; a row joins while it lives.
    static const std::vector<Kspecialevent*>& rg();
    // The row of a save key or id; null for none.
    static Kspecialevent* fromStid(const std::string& stid);

    // A row of its own (an event built apart from the game's, or a test's), under the period's
    // id in the save, or under id when it has no period. name is what the player calls its period
    // ("Halloween Event"); kartifactLevel the artifact its finish grants, a level per rating step.
    Kspecialevent(std::string id, Ktimespecial* ktimespecial, std::string name = {},
                  KartifactLevel* kartifactLevel = nullptr);
    ~Kspecialevent();
    Kspecialevent(const Kspecialevent&) = delete;
    Kspecialevent& operator=(const Kspecialevent&) = delete;

    // The running event; null when none runs.
    static inline Kspecialevent* current = nullptr;
    // The event the calendar offers now; null when none.
    static inline Kspecialevent* eligible = nullptr;

    static void setHooks(SpecialEventHooks hooks);
    static const SpecialEventHooks& hooks();

    // The event registers what makes it; from then on it is available.
    void setPlugin(SpecialEventPlugin plugin);
    bool fAvailable() const { return static_cast<bool>(_plugin.makeData) && static_cast<bool>(_plugin.makePlayer); }

    // An event's own library links itself in with a registration, from a static object of its
    // own, so its row has its plug-in only in the programs it is linked into. The list lives in
    // a function, so it is made whenever the first registration comes.
    static bool linkEvent(void (*registration)());
    // Start-up's static tables: every linked event registers its plug-in with its row.
    static void initStatic();
    // Works out the eligible event: the first available one whose window is open, or whose early
    // access was bought and whose window begins within a week.
    static void init();
    static constexpr double dtickEarlyAccess = 7 * 86'400'000.0;
    // The first available event not bought early whose window begins within the next week; none
    // when none.
    static Kspecialevent* getEventWeekEarly();
    // When the event's coming window begins; none when it does not begin within the next week.
    std::optional<double> dateBeginSoon() const;
    // Bought early access to this event, kept in the city's save.
    bool fEarlyAccess() const;
    // The event's record waits for its finish: the window it was played in is over and it is not
    // finished, or it was finished and its reward not collected.
    bool fNeedsFinish() const;
    // The first available event whose record waits for its finish; none when none.
    static Kspecialevent* eventToFinish();
    static void initBegin() {}

    // Starts the event: kind tables are redirected to the event's lists while its data is made,
    // then the player is made and handed to the data, the record is loaded (caught up from its
    // save time and saved at once) or the first-time set-up runs, the download pass runs, then
    // the data's init, the end of the redirect and the HUD. A later start in the same run enters
    // the event again through the data's initAgain, after the player caught up the time since
    // it left.
    EventStart start();
    // Leaving the event for the city: the data lets its pictures go; the player stays for the run.
    void leave();
    // The application is active again: the running event's player catches up from its last save.
    void updateGameOnActivate();
    // The event's data and player are dropped; the next start makes them anew from the save.
    void discard();

    // Why a record of this event cannot be loaded: its shared keys or its own; "" when it can.
    std::string checkRecord(const SaveObject& record) const;
    // What the player is told of a record refused for that reason.
    static std::string refusedRecordMessage(const std::string& why);

    // Whether the row's data and player exist in this run.
    bool fMade() const { return _specialdata != nullptr; }
    SpecialData* specialdata() const { return _specialdata.get(); }
    // The key of the event's record in the events' section: its period's id.
    const std::string& stidSave() const;
    const std::string& id() const { return _id; }
    const std::string& name() const { return _name; }
    Ktimespecial* ktimespecial() const { return _ktimespecial; }
    KartifactLevel* kartifactLevel() const { return _kartifactLevel; }

    // Stones held: the running event's stock, the base player's outside events.
    static int getStoneValue(const Kstone& kstone);
    // Adds earned stones, or bought ones when asked.
    static void addStone(Kstone& kstone, double count = 1, bool fBought = false);
    // From the earned stones when they are enough, else from the bought ones when they are;
    // false, taking nothing, when neither is.
    static bool removeStone(Kstone& kstone, double count = 1);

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
    // What a tap on a harvested resource takes: the running event's click power, else the
    // player's mining multiplier.
    static double getMultiplierMining();
    // The event's sounds and music fetched with its download pass, as download paths; none before
    // the event's data is made.
    std::vector<std::string> getAllUrlsSound() const;

    // Set by the event while it runs.
    KgenStat* kgenstat = nullptr;
    bool fUsesCustomWorkers = false;
    // The event's player: the one the framework made, or one a caller hands in.
    SpecialPlayer* specialplayer = nullptr;
    // The event's interface pictures include its own logo for the home screen.
    bool fHasLogo = false;
    // The event's interface pictures; none until the event has made its store.
    AssetStore* assetmanUI = nullptr;

private:
    // The player catches up the time since its record's save that its windows were open, and
    // counts from now on.
    void catchUp();
    double dtickInWindows(double dateFrom, double dateTo) const;

    std::string _id;
    Ktimespecial* _ktimespecial;
    std::string _name;
    KartifactLevel* _kartifactLevel;
    SpecialEventPlugin _plugin;
    std::unique_ptr<SpecialData> _specialdata;
    std::unique_ptr<SpecialPlayer> _specialplayer;
};
