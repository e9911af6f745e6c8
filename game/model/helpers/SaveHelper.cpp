#include "helpers/SaveHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <utility>

#include "app/AppConfig.h"
#include "app/NativeAppStartup.h"
#include "data/Gconst.h"
#include "data/Kgame.h"
#include "data/SaveFields.h"
#include "data/Settings.h"
#include "helpers/DelayedSeconds.h"
#include "helpers/JsonH.h"
#include "helpers/MathH.h"
#include "helpers/PlatHelper.h"
#include "helpers/PlayerNotices.h"
#include "helpers/TimeHelper.h"
#include "helpers/TimerGlobalSeconds.h"
#include "helpers/VersionH.h"
#include "platform/files/LastingStorage.h"
#include "platform/storage/KeyValueStore.h"
#include "special/Kspecialevent.h"

namespace {

// A section of the loaded save that cannot be used as it stands.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Sections of later subsystems. Until their owner registers, a key keeps what was loaded into it.
const std::vector<std::string> kResourceNamesDefault = {
    "Experience", "ExperienceWork", "Stone", "Clay",  "Iron",     "Marble", "Coal", "Gold",  "Lumber",
    "Wool",       "Stamina",        "Casino_Stamina", "Ship_Stamina", "Inn_Coins", "Cloth", "Coin", "Oil", "Paper"};

// The top-level values of the stored save that are read on every save or every second.
struct SaveHead {
    std::optional<SaveObject> versionAchieve;
    std::optional<SaveObject> date;
    std::optional<SaveObject> dtickSaveServer;

    static SaveHead of(const SaveObject& object) {
        auto member = [&object](const char* key) -> std::optional<SaveObject> {
            const auto it = object.find(key);
            if (it == object.end()) return std::nullopt;
            return *it;
        };
        return {member("versionAchieve"), member("date"), member("dtickSaveServer")};
    }
};

// What the container keeps of the save object in the store. An autosave makes the save as
// text, and decoding a large save and freeing its tree would cost many times the write itself:
// the tree is made only for the rare reader of the whole save, from the store's text, and the
// values read often are kept apart.
struct StoredSave {
    // The store object holding the text: the name follows the edition in effect, which may change.
    std::string name;
    SaveHead head;
    std::optional<SaveObject> tree;
};

struct SaveState {
    std::optional<std::filesystem::path> storeFile;
    std::unique_ptr<plat::KeyValueStore> store;
    bool fStoreFailed = false;
    // The last flush failed and the player was told: a fault that lasts is told once.
    bool fFlushFailing = false;
    // A save was loaded or a new game started: before that the game holds defaults, and a save
    // would write them over the player's stored game.
    bool fGameInPlay = false;
    // A save is being read: what its owners grant on the way is written with the next save.
    bool fLoading = false;
    std::optional<StoredSave> objectSave;
    std::size_t sizeSaveLast = 0;

    std::map<std::string, SaveSection> sections;
    // Sections without an owner, kept as the text they were loaded as: an autosave writes them
    // as they stand.
    std::map<std::string, std::string> standIns;
    std::optional<std::string> cheevoLoaded;

    std::vector<std::string> locks;
    int cRefused = 0;
    int counterAutosave = 1;
    plat::ScopedListener autosave;
    plat::ScopedListener flushLater;
    SaveHooks hooks;
};

SaveState& state() {
    static auto* s = new SaveState;
    return *s;
}

const std::string& supportAddress() { return AppConfig::current().supportAddress; }

std::string nameSave() { return SaveHelper::objectName("save"); }

bool answer(const std::function<bool()>& fn) { return fn && fn(); }

void showMessage(const std::string& text, std::function<void()> onClose = {}) {
    PlayerNotices::get().message(text, std::move(onClose));
}

void exitApp() { NativeAppStartup::exit(); }

// ---- The stored save object --------------------------------------------------------------

// Kept as its JSON text: the store's own maps would sort the keys, and the order is part of
// the format. The store writes the text as it stands.
void storeObjectSave(std::string text, SaveHead head) {
    auto& s = state();
    s.store->setText(nameSave(), "objectSave", std::move(text));
    s.objectSave = StoredSave{nameSave(), std::move(head), std::nullopt};
}

void storeObjectSave(SaveObject object) {
    storeObjectSave(object.dump(), SaveHead::of(object));
    state().objectSave->tree = std::move(object);
}

// The stored save object whole; there must be one.
const SaveObject& storedTree() {
    auto& s = state();
    auto& stored = *s.objectSave;
    if (!stored.tree)
        stored.tree = JsonH::parse<SaveObject>(s.store->object(stored.name).at("objectSave").get_ref<const std::string&>());
    return *stored.tree;
}

// The stored save object, or none; a stored value that is no save object says why.
std::optional<SaveObject> readStoredSave(plat::KeyValueStore& store, std::string& error) {
    const nlohmann::json value = store.get(nameSave(), "objectSave");
    if (value.is_null()) return std::nullopt;
    if (value.is_object()) return JsonH::parse<SaveObject>(value.dump());
    if (!value.is_string()) {
        error = "The stored save is not a save object.";
        return std::nullopt;
    }
    SaveObject object = JsonH::parse<SaveObject>(value.get<std::string>());
    if (object.is_discarded() || !object.is_object()) {
        error = "The stored save is not valid JSON, or nested deeper than " + std::to_string(JsonH::depthMax) +
                " levels.";
        return std::nullopt;
    }
    return object;
}

// A new game's id: a random whole number below 2^31.
long long newSaveId() {
    std::random_device device;
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    return static_cast<long long>(std::floor(unit(device) * 2147483647.0));
}

// ---- What the container reads of a save itself -------------------------------------------

// The key under which an owner's section carries its version.
constexpr const char* kVersionKey = "v";

struct SaveFacts {
    double id = 0;
    std::optional<std::string> versionCurrent;
    std::optional<std::string> date;
};

const SaveFields<SaveFacts>& saveFacts() {
    using F = SaveFields<SaveFacts>;
    static const F table({
        F::integer("id", -9e15, 9e15, &SaveFacts::id).nullKeeps(),
        F::text("versionCurrent", &SaveFacts::versionCurrent),
        F::text("date", &SaveFacts::date).nullAllowed(),
    });
    return table;
}

// The player section's values that the loader hands on before the player loads.
struct PlayerFacts {
    double iNewGamePlus = 0;
    double iNGPSold = 0;
    double dtickPlayed = 0;
    bool fNewLevelSystem = false;
    bool fDivideNGP = true;
};

const SaveFields<PlayerFacts>& playerFacts() {
    using F = SaveFields<PlayerFacts>;
    static const F table({
        F::integer("iNewGamePlus", -1e9, 1e9, &PlayerFacts::iNewGamePlus).nullKeeps(),
        F::integer("iNGPSold", -1e9, 1e9, &PlayerFacts::iNGPSold).nullKeeps(),
        F::number("dtickPlayed", &PlayerFacts::dtickPlayed).nullKeeps(),
        F::flag("fNewLevelSystem", &PlayerFacts::fNewLevelSystem),
        F::flag("fDivideNGP", &PlayerFacts::fDivideNGP),
    });
    return table;
}

const SaveObject* find(const SaveObject& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

const SaveObject* section(const SaveObject& object, const std::string& key, bool fRequired, bool fNullAllowed = false) {
    const auto it = object.find(key);
    if (it == object.end()) {
        if (fRequired) throw LoadError("The save has no " + key + " section.");
        return nullptr;
    }
    if (it->is_null() && fNullAllowed) return nullptr;
    if (!it->is_object()) throw LoadError("The save's " + key + " section is not a map.");
    return &*it;
}

double dtickPlayed(const SaveObject& object) {
    const SaveObject* player = find(object, "Player");
    if (player == nullptr || !player->is_object()) return 0;
    const SaveObject* played = find(*player, "dtickPlayed");
    return played != nullptr && played->is_number() ? played->get<double>() : 0;
}

bool fForceServerLoad(const SaveObject& object) {
    const SaveObject* player = find(object, "Player");
    if (player == nullptr || !player->is_object()) return false;
    const SaveObject* force = find(*player, "fForceServerLoad");
    return force != nullptr && force->is_boolean() && force->get<bool>();
}

std::vector<std::string> resourceNames() {
    const auto& h = state().hooks;
    return h.rgResourceName ? h.rgResourceName() : kResourceNamesDefault;
}

// The owners' sections of a save being loaded, each without its version, in its owner's current
// form and checked by its owner.
using OwnedSections = std::map<std::string, SaveObject>;

OwnedSections prepareOwnedSections(const SaveObject& object) {
    OwnedSections owned;
    for (const auto& [key, owner] : state().sections) {
        const SaveObject* value = find(object, key.c_str());
        if (value == nullptr || !value->is_object()) continue;
        SaveObject record = *value;
        int versionSaved = 1;
        if (const auto v = record.find(kVersionKey); v != record.end()) {
            if (!v->is_number() || v->get<double>() < 1 || v->get<double>() > 1e6 ||
                v->get<double>() != std::floor(v->get<double>()))
                throw LoadError("The save's " + key + " section has no sound version.");
            versionSaved = v->get<int>();
            record.erase(v);
        }
        if (versionSaved > owner.version)
            throw LoadError("The save's " + key + " section is of version " + std::to_string(versionSaved) +
                            ", newer than this game reads.");
        if (versionSaved < owner.version) record = owner.upgrade(std::move(record), versionSaved);
        if (owner.check) {
            if (const std::string why = owner.check(record); !why.empty())
                throw LoadError("The save's " + key + " section: " + why + ".");
        }
        owned.emplace(key, std::move(record));
    }
    return owned;
}

// Checks the shape of everything the loader hands on before any state changes, so a broken
// save is refused whole instead of half loaded.
OwnedSections checkShape(const SaveObject& object) {
    section(object, "Player", true);
    section(object, "General", true);
    section(object, "BuildPhase", true);
    for (const char* key : {"Workers", "Artifacts", "CheevoDaily", "Account", "Leaderboard", "Review", "Settings",
                            "Cheevo", "Special_Event"})
        section(object, key, false);
    section(object, "Special", false, true);
    section(object, "Avatar", false, true);
    for (const auto& name : resourceNames()) section(object, name, false);
    if (const std::string why = saveFacts().check(object); !why.empty()) throw LoadError("The save's " + why + ".");
    if (const std::string why = playerFacts().check(object.at("Player")); !why.empty())
        throw LoadError("The save's Player section: " + why + ".");
    return prepareOwnedSections(object);
}

// A save of a later version than this game, on a store whose saves follow the player's account
// from device to device: this game may not know what it holds.
bool fNewerGame(const SaveFacts& facts) {
    if (!facts.versionCurrent || !PlatHelper::fEmailAccount()) return false;
    return VersionH::vToNum(*facts.versionCurrent) > VersionH::vToNum(VersionH::versionCurrent());
}

void refuseNewerGame() {
    SaveHelper::addSaveLock("versionNoMatch");
    showMessage("Your save file is on a higher version than this game file.  This means that you're "
                "playing on multiple platforms, and this one hasn't updated yet. Saving has been "
                "disabled, you must update the game on this platform before playing with this save file.",
                exitApp);
}

// ---- Sections ---------------------------------------------------------------------------

// The text of a section without a version, with its version as the first key.
std::string withVersion(std::string_view text, int version) {
    std::string out = "{\"" + std::string(kVersionKey) + "\":" + std::to_string(version);
    out.reserve(out.size() + text.size());
    if (text.size() == 2) return out + '}';
    out += ',';
    out += text.substr(1);
    return out;
}

std::string versioned(SaveObject section, int version) {
    section.erase(kVersionKey);
    return withVersion(section.dump(), version);
}

// An owner gets its prepared section, if owned has one; a key nobody owns keeps the value as it
// was saved.
void loadSection(const std::string& key, const SaveObject& value, const OwnedSections& owned) {
    auto& s = state();
    const auto owner = s.sections.find(key);
    if (owner == s.sections.end()) {
        s.standIns[key] = value.dump();
        return;
    }
    if (!owner->second.load) return;
    const auto prepared = owned.find(key);
    owner->second.load(prepared != owned.end() ? prepared->second : value);
}

// A save object written key by key as text. Its keys are all different, so the text is the one
// encoding the object's tree would give, without the tree.
class SaveText {
public:
    explicit SaveText(std::size_t sizeExpected) { _text.reserve(sizeExpected); }

    // valueText is the value's JSON text.
    void addText(std::string_view key, std::string_view valueText) {
        _text += _text.empty() ? '{' : ',';
        _text += SaveObject(key).dump();
        _text += ':';
        _text += valueText;
    }
    void add(std::string_view key, const SaveObject& value) { addText(key, value.dump()); }

    std::string finish() && {
        _text += _text.empty() ? "{}" : "}";
        return std::move(_text);
    }

private:
    std::string _text;
};

// Writes the section under key: its owner's, else the one kept from the load, else an empty
// one when fAlways. False when it is left out.
bool put(SaveText& text, const std::string& key, bool fAlways = true) {
    auto& s = state();
    const auto owner = s.sections.find(key);
    if (owner != s.sections.end() && owner->second.writeText) {
        text.addText(key, withVersion(owner->second.writeText(), owner->second.version));
        return true;
    }
    if (owner != s.sections.end() && owner->second.write) {
        auto section = owner->second.write();
        if (!section) return false;
        text.addText(key, section->is_object() ? versioned(std::move(*section), owner->second.version) : section->dump());
        return true;
    }
    const auto standIn = s.standIns.find(key);
    if (standIn != s.standIns.end()) text.addText(key, standIn->second);
    else if (fAlways) text.addText(key, "{}");
    else return false;
    return true;
}

// The save's text and the values kept beside it; a copy for the server also carries the time it
// was sent.
std::pair<std::string, SaveHead> buildSave(bool fServer) {
    auto& s = state();
    plat::KeyValueStore& store = *s.store;
    // The last save's size, so the text grows without being copied again and again.
    SaveText text(s.sizeSaveLast + s.sizeSaveLast / 8);
    SaveHead head;
    text.add("id", store.get(nameSave(), "id"));
    if (store.has(nameSave(), "email")) {
        text.add("email", store.get(nameSave(), "email"));
    } else {
        const auto email = s.hooks.emailPlayer ? s.hooks.emailPlayer() : std::nullopt;
        if (!email) text.addText("email", "null");
        else if (!email->empty()) text.add("email", SaveObject(*email));
    }
    put(text, "Account");
    for (const auto& name : resourceNames()) put(text, name);
    for (const char* key : {"General", "Artifacts", "Special", "Workers", "Leaderboard", "Review"}) put(text, key);
    // While the achievement list is not there yet, the loaded achievements pass through unchanged.
    if (!put(text, "Cheevo", false) && s.cheevoLoaded) text.addText("Cheevo", *s.cheevoLoaded);
    put(text, "CheevoDaily", false);
    if (VersionH::fHasXML()) head.versionAchieve = VersionH::versionAchieve();
    else if (s.objectSave) head.versionAchieve = s.objectSave->head.versionAchieve;
    if (head.versionAchieve) text.add("versionAchieve", *head.versionAchieve);
    put(text, "Player");
    put(text, "BuildPhase");
    text.add("versionCurrent", SaveObject(VersionH::versionCurrent()));
    put(text, "Settings");
    put(text, "Avatar");
    put(text, "Special_Event");
    const auto now = TimeHelper::getDateNow();
    if (!now) throw std::runtime_error("no game time to date the save with");
    head.date = SaveHelper::dateToText(*now);
    text.add("date", *head.date);
    if (fServer) {
        head.dtickSaveServer = *now;
        text.add("dtickSaveServer", *head.dtickSaveServer);
    }
    return {std::move(text).finish(), std::move(head)};
}

// ---- Refusal, autosave and flush --------------------------------------------------------

void refuse(const std::function<void(bool)>& callbackSaveServer) {
    auto& s = state();
    if (callbackSaveServer) {
        showMessage("There's a lock on your save for some reason: " + s.locks.front() + " Contact the developer at " +
                        supportAddress(),
                    exitApp);
        callbackSaveServer(false);
    }
    ++s.cRefused;
    if (s.cRefused > 5 && s.locks.front() == "reload") s.locks.erase(s.locks.begin());
}

// What a write of the store came to: a fault is told once while it lasts.
bool noteWrite(const std::string& error) {
    auto& s = state();
    if (!error.empty()) {
        // Every autosave tries again; the player hears of the fault once, not at each of them.
        if (!std::exchange(s.fFlushFailing, true)) showMessage("Error Saving file: Error " + error);
        return false;
    }
    s.fFlushFailing = false;
    plat::keepWrites([](const std::string& reason) {
        showMessage("Error Saving file: this browser's storage refused the save (" + reason +
                    "). Your city is still in play, and the next save tries again.");
    });
    return true;
}

// The outcome of the autosave's write, once it has ended.
void noteBackgroundWrite() {
    auto& s = state();
    if (!s.store) return;
    if (const auto error = s.store->takeBackgroundResult()) noteWrite(*error);
}

// The autosave's write goes on beside the frames, so no frame waits for the disk.
void flushInBackground() {
    auto& s = state();
    if (!s.store) return;
    noteBackgroundWrite();
    s.store->flushInBackground();
    // A browser's write is made at once, and kept in its storage at once.
    noteBackgroundWrite();
}

void onAutosaveTick() {
    auto& s = state();
    noteBackgroundWrite();
    const int every = PlatHelper::fWeb() ? Gconst::ctickAutosaveWeb : Gconst::ctickAutosave;
    if (s.counterAutosave % every == 0) {
        TimeHelper::onSeconds();
        SaveHelper::save(s.counterAutosave == 0);
        s.flushLater = DelayedSeconds::call(Gconst::secondsFlushAfterSave, flushInBackground);
    }
    s.counterAutosave = (s.counterAutosave + 1) % Gconst::ctickAutosaveServer;
}

// The edition and event in effect, put back when a load or an erase is over.
struct BaseEdition {
    Kgame* kgame = Kgame::kgameCurrent();
    Kspecialevent* event = Kspecialevent::current;
    BaseEdition() {
        Kgame::setKgameCurrent(&Kgame::Vornhall);
        Kspecialevent::current = nullptr;
    }
    void restore() const {
        Kgame::setKgameCurrent(kgame);
        Kspecialevent::current = event;
    }
};

}  // namespace

// ---- Store ------------------------------------------------------------------------------

void SaveHelper::setStoreFile(std::filesystem::path file) { state().storeFile = std::move(file); }

plat::KeyValueStore* SaveHelper::getLocalSave() {
    auto& s = state();
    if (s.store || s.fStoreFailed || !s.storeFile) return s.store.get();
    auto opened = plat::KeyValueStore::open(*s.storeFile, JsonH::depthMax);
    if (!opened) {
        s.fStoreFailed = true;
        reportLoadError("The save file cannot be read: " + opened.error());
        return nullptr;
    }
    s.store = std::move(*opened);
    std::string error;
    if (auto object = readStoredSave(*s.store, error)) s.objectSave = StoredSave{nameSave(), SaveHead::of(*object), std::move(object)};
    return s.store.get();
}

std::string SaveHelper::objectName(std::string_view name) {
    std::string result(name);
    if (PlatHelper::fSteam || PlatHelper::fMS) {
        std::string title = Kgame::kgameCurrentStatic() ? Kgame::kgameCurrentStatic()->name() : std::string();
        std::replace(title.begin(), title.end(), ' ', '_');
        result += "_" + title;
        if (PlatHelper::fMS) result += "ms";
    }
    return result;
}

// ---- Start ------------------------------------------------------------------------------

void SaveHelper::initNormal(bool fNewPlayer, std::function<void()> continuation) {
    auto& s = state();
    if (fNewPlayer && s.hooks.logout) s.hooks.logout();
    s.autosave = TimerGlobalSeconds::addEventListener(onAutosaveTick);
    plat::KeyValueStore* store = getLocalSave();
    if (store == nullptr) return;

    if (!store->has(nameSave(), "exists")) {
        Settings::inst().markLoadedNew();
        if (s.hooks.startNewGame) s.hooks.startNewGame();
        s.fGameInPlay = true;
        store->set(nameSave(), "id", newSaveId());
        flush();
        if (continuation) continuation();
        return;
    }

    if (s.hooks.storedGameFound) s.hooks.storedGameFound();
    std::string error;
    std::optional<SaveObject> stored = readStoredSave(*store, error);
    if (!error.empty()) {
        reportLoadError(error);
        return;
    }
    std::optional<SaveObject> chosen = stored;
    if (!answer(s.hooks.fGuest)) {
        const auto server = s.hooks.serverCopy ? s.hooks.serverCopy() : std::nullopt;
        if (!stored) chosen = server;
        else if (server && (dtickPlayed(*stored) < dtickPlayed(*server) || fForceServerLoad(*server))) chosen = server;
    }
    load(chosen ? *chosen : SaveObject());
    if (continuation) continuation();
}

// ---- Save -------------------------------------------------------------------------------

void SaveHelper::save(bool fSaveServer, std::function<void(bool)> callbackSaveServer) {
    auto& s = state();
    if (!s.locks.empty()) {
        refuse(callbackSaveServer);
        return;
    }
    s.cRefused = 0;
    if (s.hooks.ensureBrickworks) s.hooks.ensureBrickworks();
    if (!answer(s.hooks.fInit) || !s.store || !s.fGameInPlay || s.fLoading) return;
    if (answer(s.hooks.takeNewAccount)) fSaveServer = true;

    s.store->set(nameSave(), "exists", true);
    s.store->set(nameSave(), "ascale", s.hooks.assetScale ? s.hooks.assetScale() : 1);

    // A copy for the server carries its time in the stored copy too.
    const bool fServer = fSaveServer && !answer(s.hooks.fGuest);
    std::pair<std::string, SaveHead> built;
    try {
        built = buildSave(fServer);
    } catch (const std::exception& e) {
        PlayerNotices::get().alert("Saving Error", std::string(e.what()) + "\nStack Trace:");
        // The caller waiting for the server learns that nothing was sent.
        if (callbackSaveServer) callbackSaveServer(false);
        return;
    }
    s.sizeSaveLast = built.first.size();
    storeObjectSave(std::move(built.first), std::move(built.second));

    if (fServer) {
        if (!callbackSaveServer) callbackSaveServer = [](bool) {};
        if (s.hooks.setSave) s.hooks.setSave(storedTree(), std::move(callbackSaveServer));
        else callbackSaveServer(false);
    } else if (callbackSaveServer) {
        callbackSaveServer(true);
    }
    TimeHelper::fCanRun = true;
}

bool SaveHelper::flush() {
    auto& s = state();
    if (!s.store) {
        if (answer(s.hooks.fAtlasLoaded)) showMessage("Trying to save but Shared Object is null");
        return false;
    }
    // The autosave's write in flight ends first; what it wrote is written no second time.
    s.store->waitForBackgroundWrite();
    noteBackgroundWrite();
    return noteWrite(s.store->flush());
}

void SaveHelper::waitForBackgroundWrite() {
    if (state().store) state().store->waitForBackgroundWrite();
}

// ---- Load -------------------------------------------------------------------------------

void SaveHelper::load(const SaveObject& object, bool fCompleteErase) {
    auto& s = state();
    if (!object.is_object() || !object.contains("Player")) {
        addSaveLock("loadError");
        return;
    }
    const BaseEdition edition;
    const std::optional<SaveObject> storedBefore = s.objectSave ? std::optional<SaveObject>(storedTree()) : std::nullopt;
    const auto& h = s.hooks;
    try {
        s.fLoading = true;
        const OwnedSections owned = checkShape(object);
        const SaveObject& player = object.at("Player");
        SaveFacts facts;
        saveFacts().read(facts, object);
        PlayerFacts playerSaved;
        playerFacts().read(playerSaved, player);

        // A copy of a newer game is played but never stored: the player's own copy stays in the
        // store, and on disk, until this game is updated.
        const bool fRefused = fNewerGame(facts);
        if (fRefused) refuseNewerGame();
        if (h.clearPlayer) h.clearPlayer(true);
        // As text only: a tree of a large save kept here would be freed by the next autosave, on a frame.
        if (s.store && !fRefused) storeObjectSave(object.dump(), SaveHead::of(object));
        // Loads the section under key when the save has it.
        auto loadPresent = [&](const std::string& key, bool fNullAllowed = false) {
            if (const SaveObject* value = section(object, key, false, fNullAllowed)) loadSection(key, *value, owned);
        };
        loadPresent("Workers");
        loadSection("General", *section(object, "General", true), owned);
        if (h.setNewLevelSystem) h.setNewLevelSystem(playerSaved.fNewLevelSystem);
        if (playerSaved.fDivideNGP && h.setDivideNGP) h.setDivideNGP();
        if (h.addLevelCheckLock) h.addLevelCheckLock("loadingsave");
        // The tables are divided for the sold levels before the higher levels are copied from
        // them: copied undivided, the highest levels' costs would pass the largest number. No
        // more levels can be sold than were reached.
        const int level = static_cast<int>(playerSaved.iNewGamePlus);
        if (h.divideOnLoad) h.divideOnLoad(std::min(static_cast<int>(playerSaved.iNGPSold), level));
        if (h.initNewGamePlus) h.initNewGamePlus(level, fCompleteErase);
        for (const auto& name : resourceNames()) loadPresent(name);
        if (h.recomputeWorkLevel) h.recomputeWorkLevel();
        if (const SaveObject* cheevo = section(object, "Cheevo", false)) {
            s.cheevoLoaded = cheevo->dump();
            loadSection("Cheevo", *cheevo, owned);
        }
        loadPresent("Artifacts");
        if (const SaveObject* daily = section(object, "CheevoDaily", false)) loadSection("CheevoDaily", *daily, owned);
        else s.standIns.erase("CheevoDaily");
        loadPresent("Account");
        loadSection("Player", player, owned);
        if (h.loadFixups) h.loadFixups();
        if (h.recomputeLevel) h.recomputeLevel();
        if (h.removeLevelCheckLock) h.removeLevelCheckLock("loadingsave");
        loadPresent("Leaderboard");
        loadPresent("Review");
        loadSection("BuildPhase", *section(object, "BuildPhase", true), owned);
        loadPresent("Settings");
        if (h.convertWorkers) h.convertWorkers();
        loadPresent("Special", true);
        loadPresent("Avatar", true);
        if (facts.id != 0 && s.store && !fRefused) s.store->set(nameSave(), "id", MathH::toInteger<long long>(facts.id));
        const SaveObject* events = section(object, "Special_Event", false);
        const bool fClear = !player.contains("fClearSteamXmas");
        if (fClear || events == nullptr) loadSection("Special_Event", SaveObject::object(), {});
        else loadSection("Special_Event", *events, owned);
        if (TimeHelper::fNewDay()) TimeHelper::fNewDaySinceStartup = true;
        if (events != nullptr && h.initSaveArtifactLevel) h.initSaveArtifactLevel(*events);
        // The game now is the save's, so the catch-up's own save may record it.
        s.fLoading = false;
        s.fGameInPlay = true;
        // Before the catch-up's save dates the game today and the hour's news is lost.
        TimeHelper::announceNewHour();
        TimeHelper::updateGameSinceLastTimeLoaded();
    } catch (const std::exception& e) {
        s.fLoading = false;
        // The broken object never replaces the stored copy on disk.
        if (s.store) {
            if (storedBefore) storeObjectSave(*storedBefore);
            else {
                s.store->erase(nameSave(), "objectSave");
                s.objectSave.reset();
            }
        }
        reportLoadError(e.what());
        return;
    }
    edition.restore();
}

std::optional<SaveObject> SaveHelper::getObjectSave() {
    getLocalSave();
    if (!state().objectSave) return std::nullopt;
    return storedTree();
}

std::optional<double> SaveHelper::getDateSave() {
    const auto& s = state();
    if (!s.store || !s.objectSave) return std::nullopt;
    const auto& date = s.objectSave->head.date;
    if (!date || !date->is_string()) return std::nan("");
    return dateFromText(date->get<std::string>()).value_or(std::nan(""));
}

void SaveHelper::reportLoadError(const std::string& message) {
    addSaveLock("loaderror2");
    const std::string text = "There was an error loading the game, saving has been disabled, please contact " +
                             supportAddress() + " with the error\n" + message + "\n";
    if (PlayerNotices::get().fAlerts()) PlayerNotices::get().alert("Load Error", text, exitApp);
    else showMessage(text, exitApp);
}

// ---- Locks ------------------------------------------------------------------------------

void SaveHelper::addSaveLock(std::string reason) { state().locks.push_back(std::move(reason)); }

void SaveHelper::removeSaveLock(std::string_view reason) {
    // An amount that overflowed stays broken for the run: saving it would spread the damage.
    if (reason == "error_overflow") return;
    auto& locks = state().locks;
    const auto it = std::find(locks.begin(), locks.end(), reason);
    if (it != locks.end()) locks.erase(it);
}

bool SaveHelper::fSaveLocked() { return !state().locks.empty(); }

bool SaveHelper::fGameInPlay() { return state().fGameInPlay; }

const std::vector<std::string>& SaveHelper::rgSaveLock() { return state().locks; }

std::string SaveHelper::getkloadtype() {
    plat::KeyValueStore* store = getLocalSave();
    if (store == nullptr) return "Tutorial";
    const nlohmann::json value = store->get(nameSave(), "kloadtype");
    if (value.is_string()) {
        const std::string name = value.get<std::string>();
        if (name == "Tutorial" || name == "Priority" || name == "All" || name == "Complete") return name;
    }
    return "Tutorial";
}

// ---- Erase and reload -------------------------------------------------------------------

void SaveHelper::eraseSave(bool fSaveServer, bool fCompleteErase, bool fSaveAtAll) {
    auto& s = state();
    // Under a lock the new game could not be saved and its reload would lock saving for good,
    // after the old save was already wiped: the player keeps the old game instead.
    if (fSaveAtAll && !s.locks.empty()) {
        showMessage("Your game can't be reset right now: " + s.locks.front() + " Contact the developer at " +
                    supportAddress());
        return;
    }
    const BaseEdition edition;
    const auto& h = s.hooks;
    if (h.eraseBegin) h.eraseBegin(fCompleteErase);
    // Not flushed: the file keeps the old game until the caller flushes the new one it saved,
    // so a kill in between restarts the old game instead of an empty store.
    if (s.store) {
        // The game starts over for the same player, under the id their save had.
        const nlohmann::json id = s.store->get(nameSave(), "id");
        s.store->clear(nameSave());
        if (id.is_number_integer()) s.store->set(nameSave(), "id", id);
        else s.store->set(nameSave(), "id", newSaveId());
        storeObjectSave(SaveObject::object());
    }
    s.standIns.clear();
    s.cheevoLoaded.reset();
    if (h.eraseGame) h.eraseGame(fCompleteErase);
    if (h.setNewLevelSystem) h.setNewLevelSystem(true);
    if (fSaveAtAll) {
        save(fSaveServer);
        load(getObjectSave().value_or(SaveObject::object()), fCompleteErase);
    }
    if (h.eraseEnd) h.eraseEnd(fCompleteErase);
    edition.restore();
}

void SaveHelper::reloadSaveFile(const SaveObject& object) {
    // The erase would empty the store before the load refuses to store the copy.
    if (object.is_object()) {
        SaveFacts facts;
        if (saveFacts().check(object).empty()) saveFacts().read(facts, object);
        if (fNewerGame(facts)) {
            refuseNewerGame();
            return;
        }
    }
    const auto& h = state().hooks;
    if (h.addLevelCheckLock) h.addLevelCheckLock("reload");
    if (h.muteAllSound) h.muteAllSound(true);
    eraseSave(false, true, false);
    load(object);
    if (h.muteAllSound) h.muteAllSound(false);
    if (h.removeLevelCheckLock) h.removeLevelCheckLock("reload");
}

void SaveHelper::checkReload() {
    auto& s = state();
    if (!s.store || answer(s.hooks.fGuest) || !s.objectSave) return;
    const auto& storedServer = s.objectSave->head.dtickSaveServer;
    if (!storedServer || !storedServer->is_number()) return;
    const auto server = s.hooks.serverCopy ? s.hooks.serverCopy() : std::nullopt;
    if (!server || !server->is_object()) return;
    const auto serverSaved = server->find("dtickSaveServer");
    if (serverSaved == server->end() || !serverSaved->is_number()) return;
    if (serverSaved->get<double>() > storedServer->get<double>() && dtickPlayed(*server) > dtickPlayed(storedTree()))
        reloadSaveFile(*server);
}

void SaveHelper::setPlayerLoggedIn() {
    if (state().hooks.setPlayerLoggedIn) state().hooks.setPlayerLoggedIn();
}

// ---- Registration -----------------------------------------------------------------------

void SaveHelper::setSection(const std::string& key, SaveSection section) {
    if (section.version > 1 && !section.upgrade)
        throw std::logic_error("the " + key + " section raises its version without an upgrade");
    auto& s = state();
    s.standIns.erase(key);
    s.sections[key] = std::move(section);
}

void SaveHelper::setHooks(SaveHooks hooks) { state().hooks = std::move(hooks); }

const SaveHooks& SaveHelper::hooks() { return state().hooks; }

// ---- Dates ------------------------------------------------------------------------------

std::string SaveHelper::dateToText(double date) {
    const double seconds = std::floor(date / 1000);
    const auto millis = MathH::toInteger<int>(date - seconds * 1000);
    const auto t = MathH::toInteger<std::time_t>(seconds);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
    return text;
}

std::optional<double> SaveHelper::dateFromText(std::string_view text) {
    if (text.size() != 24) return std::nullopt;
    const std::string copy(text);
    std::tm utc{};
    int millis = 0;
    int consumed = 0;
    if (std::sscanf(copy.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d.%3dZ%n", &utc.tm_year, &utc.tm_mon, &utc.tm_mday,
                    &utc.tm_hour, &utc.tm_min, &utc.tm_sec, &millis, &consumed) != 7 ||
        consumed != 24)
        return std::nullopt;
    if (utc.tm_mon < 1 || utc.tm_mon > 12 || utc.tm_mday < 1 || utc.tm_mday > 31 || utc.tm_hour > 23 ||
        utc.tm_min > 59 || utc.tm_sec > 60 || millis < 0)
        return std::nullopt;
    utc.tm_year -= 1900;
    utc.tm_mon -= 1;
    return static_cast<double>(timegm(&utc)) * 1000 + millis;
}

void SaveHelper::markInPlayForTests() { state().fGameInPlay = true; }

void SaveHelper::clearForTests() {
    auto& s = state();
    s.flushLater.reset();
    s.store.reset();
    s.storeFile.reset();
    s.fStoreFailed = false;
    s.fFlushFailing = false;
    s.fGameInPlay = false;
    s.fLoading = false;
    s.objectSave.reset();
    s.sizeSaveLast = 0;
    s.sections.clear();
    s.standIns.clear();
    s.cheevoLoaded.reset();
    s.locks.clear();
    s.cRefused = 0;
    s.counterAutosave = 1;
    s.autosave.reset();
    s.flushLater.reset();
    s.hooks = {};
}
