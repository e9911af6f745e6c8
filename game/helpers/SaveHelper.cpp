/*
 * Keeps the game in a local key-value store as one JSON object and moves it between that store,
 * the server copy and the running game. A save asks each section's registered owner for its part,
 * stores the text and may hand the object on to the server; a load checks the whole shape first
 * and then gives the parts back in a fixed order. All calls share one state: the open store, the
 * decoded last save, the section owners, the hooks and a list of lock reasons. While that list
 * holds a reason, saving is refused, which is how a failed load keeps the stored game from being
 * overwritten.
 */
#include "helpers/SaveHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>

#include "app/AppConfig.h"
#include "app/NativeAppStartup.h"
#include "data/Kgame.h"
#include "data/Settings.h"
#include "helpers/DelayedSeconds.h"
#include "helpers/PlatHelper.h"
#include "helpers/PlayerNotices.h"
#include "helpers/TimeHelper.h"
#include "helpers/TimerGlobalSeconds.h"
#include "helpers/VersionH.h"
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

// The one state behind the static methods. A field added here also needs its start value in
// clearForTests.
struct SaveState {
    std::optional<std::filesystem::path> storeFile;
    std::unique_ptr<plat::KeyValueStore> store;
    // Set after a failed open, so the file is not tried again and the error is reported once.
    bool fStoreFailed = false;
    // The stored save object, kept decoded so the hour and day tests need not read it again.
    std::optional<SaveObject> objectSave;

    // Owners of save keys. A key without an owner keeps its loaded value in standIns, so the next
    // save writes it back unchanged.
    std::map<std::string, SaveSection> sections;
    std::map<std::string, SaveObject> standIns;
    // The achievements as loaded, written back by buildSaveObject while nothing else supplies the
    // section.
    std::optional<SaveObject> cheevoLoaded;

    // Reasons in the order they were added. The same reason can be in the list twice and then
    // needs two removals.
    std::vector<std::string> locks;
    // Refusals in a row; a save that meets no lock sets it back to 0.
    int cRefused = 0;
    int counterAutosave = 1;
    TimerGlobalSeconds::Subscription autosave;
    SaveHooks hooks;
};

SaveState& state() {
    // Created on first use and not destroyed, so it can still be reached while other static
    // objects are torn down at exit.
    static auto* s = new SaveState;
    return *s;
}

const std::string& supportAddress() { return AppConfig::current().supportAddress; }

std::string nameSave() { return SaveHelper::objectName("save"); }

// A hook that is not set answers no.
bool answer(const std::function<bool()>& fn) { return fn && fn(); }

// Runs ready at once when no hook is set; otherwise the hook receives it.
void ensureAtlas(std::function<void()> ready) {
    const auto& h = state().hooks;
    if (h.ensureAtlas) h.ensureAtlas(std::move(ready));
    else ready();
}

// Uses the game's own message hook if there is one and the device's alert if not, so a message can
// be shown before the hooks are set.
void showMessage(const std::string& text, std::function<void()> onClose = {}) {
    const auto& h = state().hooks;
    if (h.showMessage) h.showMessage(text, std::move(onClose));
    else PlayerNotices::get().alert("", text, std::move(onClose));
}

void exitApp() { NativeAppStartup::exit(); }

// ---- The stored save object --------------------------------------------------------------

// Kept as its JSON text: the store's own maps would sort the keys, and the order is part of
// the format.
void storeObjectSave(const SaveObject& object) {
    // Needs an open store. The text in the store and the decoded copy change together, since
    // getObjectSave and the date checks read only the copy.
    auto& s = state();
    s.store->set(nameSave(), "objectSave", object.dump());
    s.objectSave = object;
}

// The stored save object, or none; a stored value that is no save object says why.
std::optional<SaveObject> readStoredSave(plat::KeyValueStore& store, std::string& error) {
    const nlohmann::json value = store.get(nameSave(), "objectSave");
    // Nothing stored is no error: the result is empty and error stays untouched, which lets
    // initNormal tell it from a damaged save.
    if (value.is_null()) return std::nullopt;
    // A value held as a JSON object rather than as text is accepted too, by way of its text.
    if (value.is_object()) return SaveObject::parse(value.dump());
    if (!value.is_string()) {
        error = "The stored save is not a save object.";
        return std::nullopt;
    }
    // Parsing without exceptions gives a discarded value for bad text. Valid JSON that is not a
    // map, such as "[1]", is refused as well.
    SaveObject object = SaveObject::parse(value.get<std::string>(), nullptr, false);
    if (object.is_discarded() || !object.is_object()) {
        error = "The stored save is not valid JSON.";
        return std::nullopt;
    }
    return object;
}

// ---- Typed reads of a save being loaded ---------------------------------------------------

const SaveObject* find(const SaveObject& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// The pointer leads into object and is good only as long as object lives. A missing optional
// section gives null; a section of the wrong type throws even when it is optional.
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

double number(const SaveObject& object, const char* key, double fallback) {
    const SaveObject* value = find(object, key);
    // Null counts as missing: the JSON library writes NaN and infinity as null, so such a number
    // comes back as the fallback.
    if (value == nullptr || value->is_null()) return fallback;
    if (!value->is_number()) throw LoadError(std::string("The save's ") + key + " is not a number.");
    return value->get<double>();
}

// Unlike number, this takes only a missing key as absent; a null throws. The empty result lets
// each caller choose its own default.
std::optional<bool> flag(const SaveObject& object, const char* key) {
    const SaveObject* value = find(object, key);
    if (value == nullptr) return std::nullopt;
    if (!value->is_boolean()) throw LoadError(std::string("The save's ") + key + " is not true or false.");
    return value->get<bool>();
}

int wholeNumber(const SaveObject& object, const char* key) {
    const double value = number(object, key, 0);
    // The range is tested before the cast, because converting a double that does not fit an int is
    // undefined. Within it the fraction is dropped: 2.9 gives 2.
    if (!std::isfinite(value) || value < -1e9 || value > 1e9)
        throw LoadError(std::string("The save's ") + key + " is out of range.");
    return static_cast<int>(value);
}

// Reads without throwing, because it is also used on copies that checkShape has not seen. Anything
// unusable counts as 0 played, so such a copy cannot win by play time.
double dtickPlayed(const SaveObject& object) {
    const SaveObject* player = find(object, "Player");
    if (player == nullptr || !player->is_object()) return 0;
    const SaveObject* played = find(*player, "dtickPlayed");
    return played != nullptr && played->is_number() ? played->get<double>() : 0;
}

// As lenient as dtickPlayed: only a true boolean inside Player forces the server copy.
bool fForceServerLoad(const SaveObject& object) {
    const SaveObject* player = find(object, "Player");
    if (player == nullptr || !player->is_object()) return false;
    const SaveObject* force = find(*player, "fForceServerLoad");
    return force != nullptr && force->is_boolean() && force->get<bool>();
}

// Building, checking and loading all take their names from here, so the three walk the same list.
std::vector<std::string> resourceNames() {
    const auto& h = state().hooks;
    return h.rgResourceName ? h.rgResourceName() : kResourceNamesDefault;
}

// Checks the shape of everything the loader hands on before any state changes, so a broken
// save is refused whole instead of half loaded.
void checkShape(const SaveObject& object) {
    // These three must be present; load later dereferences the General and BuildPhase sections
    // without a test and relies on this check.
    section(object, "Player", true);
    section(object, "General", true);
    section(object, "BuildPhase", true);
    for (const char* key : {"Workers", "Artifacts", "CheevoDaily", "Account", "Leaderboard", "Review", "Settings",
                            "Cheevo", "Special_Event"})
        section(object, key, false);
    // These two may also be null, which load treats like a missing section.
    section(object, "Special", false, true);
    section(object, "Avatar", false, true);
    if (const SaveObject* settings = find(object, "Settings")) {
        try {
            Settings::checkObject(*settings);
        } catch (const std::invalid_argument& e) {
            throw LoadError(e.what());
        }
    }
    for (const auto& name : resourceNames()) section(object, name, false);
    const SaveObject* version = find(object, "versionCurrent");
    if (version != nullptr && !version->is_string()) throw LoadError("The save's versionCurrent is not a text.");
    const SaveObject* date = find(object, "date");
    if (date != nullptr && !date->is_string() && !date->is_null()) throw LoadError("The save's date is not a text.");
    // From here on the typed reads are called only for the exception they throw; their results are
    // dropped. A value that load reads with a throwing helper belongs here too, or it would fail
    // halfway through the load.
    number(object, "id", 0);
    const SaveObject& player = object.at("Player");
    wholeNumber(player, "iNewGamePlus");
    wholeNumber(player, "iNGPSold");
    number(player, "dtickPlayed", 0);
    flag(player, "fNewLevelSystem");
    flag(player, "fDivideNGP");
}

// ---- Sections ---------------------------------------------------------------------------

std::optional<SaveObject> writeSection(const std::string& key, bool fAlways) {
    auto& s = state();
    const auto owner = s.sections.find(key);
    if (owner != s.sections.end() && owner->second.write) return owner->second.write();
    const auto standIn = s.standIns.find(key);
    if (standIn != s.standIns.end()) return standIn->second;
    if (fAlways) return SaveObject::object();
    return std::nullopt;
}

void loadSection(const std::string& key, const SaveObject& value) {
    auto& s = state();
    const auto owner = s.sections.find(key);
    if (owner != s.sections.end() && owner->second.load) owner->second.load(value);
    else if (owner == s.sections.end()) s.standIns[key] = value;
}

void put(SaveObject& object, const std::string& key, bool fAlways = true) {
    // With fAlways false a section nobody supplies leaves its key out, instead of writing an empty
    // map.
    if (auto value = writeSection(key, fAlways)) object[key] = std::move(*value);
}

// Needs an open store, which save checks first. Throws when there is no game time, and save turns
// that into an alert. The keys go in in the order of the statements here, so moving a line changes
// the written format.
SaveObject buildSaveObject() {
    auto& s = state();
    plat::KeyValueStore& store = *s.store;
    SaveObject object = SaveObject::object();
    object["id"] = store.get(nameSave(), "id");
    // A stored email wins over the hook's. Otherwise no answer is written as null, while an empty
    // text leaves the key out.
    if (store.has(nameSave(), "email")) {
        object["email"] = store.get(nameSave(), "email");
    } else {
        const auto email = s.hooks.emailPlayer ? s.hooks.emailPlayer() : std::nullopt;
        if (!email) object["email"] = nullptr;
        else if (!email->empty()) object["email"] = *email;
    }
    put(object, "Account");
    for (const auto& name : resourceNames()) put(object, name);
    for (const char* key : {"General", "Artifacts", "Special", "Workers", "Leaderboard", "Review"}) put(object, key);
    // While the achievement list is not there yet, the loaded achievements pass through unchanged.
    auto cheevo = writeSection("Cheevo", false);
    if (!cheevo) cheevo = s.cheevoLoaded;
    if (cheevo) object["Cheevo"] = std::move(*cheevo);
    put(object, "CheevoDaily", false);
    // While the version is not available, the one from the last stored save is carried over, so it
    // is not lost by saving early.
    if (VersionH::fHasXML()) object["versionAchieve"] = VersionH::versionAchieve();
    else if (s.objectSave && s.objectSave->contains("versionAchieve"))
        object["versionAchieve"] = s.objectSave->at("versionAchieve");
    put(object, "Player");
    put(object, "BuildPhase");
    object["versionCurrent"] = VersionH::versionCurrent();
    object["Settings"] = Settings::inst().getObjectSave();
    put(object, "Avatar");
    put(object, "Special_Event");
    const auto now = TimeHelper::getDateNow();
    if (!now) throw std::runtime_error("no game time to date the save with");
    object["date"] = SaveHelper::dateToText(*now);
    return object;
}

// ---- Refusal, autosave and flush --------------------------------------------------------

void refuse(const std::function<void(bool)>& callbackSaveServer) {
    // Called only while a lock is held, as it reads the first reason. The player sees a message
    // only when a caller waits for the result; refused autosaves stay silent.
    auto& s = state();
    if (callbackSaveServer) {
        showMessage("There's a lock on your save for some reason: " + s.locks.front() + " Contact the developer at " +
                        supportAddress(),
                    exitApp);
        callbackSaveServer(false);
    }
    ++s.cRefused;
    // A "reload" lock at the front is lifted by the sixth refusal in a row. That save is still
    // refused; the next one goes through if no other reason is left.
    if (s.cRefused > 5 && s.locks.front() == "reload") s.locks.erase(s.locks.begin());
}

void onAutosaveTick() {
    auto& s = state();
    // The counter runs from 0 to 299 and starts at 1. With a step of 5, the first save falls on
    // the fifth tick, and tick 300, where the counter is 0, also saves to the server. Both steps
    // divide 300, so the spacing holds across the wrap.
    const int every = PlatHelper::fWeb ? 10 : 5;
    if (s.counterAutosave % every == 0) {
        TimeHelper::onSeconds();
        SaveHelper::save(s.counterAutosave == 0);
        // save does not write the file itself, so a flush is scheduled after it.
        DelayedSeconds::call(3, SaveHelper::flush);
    }
    s.counterAutosave = (s.counterAutosave + 1) % 300;
}

// The edition and event in effect, put back when a load or an erase is over.
struct BaseEdition {
    // The member initializers run before the constructor body, so they hold the edition and event
    // from before the switch to the base game.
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
    // Opens the file on first use. With no file set the result is null and a later call can still
    // open one; after a failed open it stays null.
    if (s.store || s.fStoreFailed || !s.storeFile) return s.store.get();
    auto opened = plat::KeyValueStore::open(*s.storeFile);
    if (!opened) {
        s.fStoreFailed = true;
        reportLoadError("The save file cannot be read: " + opened.error);
        return nullptr;
    }
    s.store = std::move(opened.store);
    // A stored value that cannot be read just leaves objectSave empty here. initNormal reads it
    // again and reports the reason.
    std::string error;
    s.objectSave = readStoredSave(*s.store, error);
    return s.store.get();
}

std::string SaveHelper::objectName(std::string_view name) {
    std::string result(name);
    // On these two platforms each edition has its own entry: a title "A B" turns "save" into
    // "save_A_B", with "ms" added on fMS. Elsewhere the name is returned as it is.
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
    // Starts the autosave, then either begins a new game or loads the better of the stored and
    // server copies. If the store cannot be opened or the stored save is unreadable, it returns
    // without running the continuation.
    auto& s = state();
    if (fNewPlayer && s.hooks.logout) s.hooks.logout();
    s.autosave = TimerGlobalSeconds::addEventListener(onAutosaveTick);
    plat::KeyValueStore* store = getLocalSave();
    if (store == nullptr) return;

    // save sets this mark, so its absence means that no game has been saved yet.
    if (!store->has(nameSave(), "exists")) {
        Settings::inst().markLoadedNew();
        if (s.hooks.startNewGame) s.hooks.startNewGame();
        std::random_device device;
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        // A whole number from 0 up to 2147483646; a draw of 0.5 gives 1073741823. It is flushed at
        // once, before the first save.
        store->set(nameSave(), "id", static_cast<long long>(std::floor(unit(device) * 2147483647.0)));
        flush();
        if (continuation) continuation();
        return;
    }

    if (s.hooks.storedGameFound) s.hooks.storedGameFound();
    std::string error;
    std::optional<SaveObject> stored = readStoredSave(*store, error);
    // Stops before the server copy is looked at, so a damaged local save is reported rather than
    // replaced.
    if (!error.empty()) {
        reportLoadError(error);
        return;
    }
    std::optional<SaveObject> chosen = stored;
    // Guests keep the stored copy. For others the server copy is taken if there is no stored one,
    // if it was played longer, or if it carries the force flag. With 5000 played locally and 7000
    // on the server, the server wins; at equal times the stored copy stays.
    if (!answer(s.hooks.fGuest)) {
        const auto server = s.hooks.serverCopy ? s.hooks.serverCopy() : std::nullopt;
        if (!stored) chosen = server;
        else if (server && (dtickPlayed(*stored) < dtickPlayed(*server) || fForceServerLoad(*server))) chosen = server;
    }
    // With neither copy, load gets a null value and answers it with a save lock.
    load(chosen ? *chosen : SaveObject());
    if (continuation) continuation();
}

// ---- Save -------------------------------------------------------------------------------

void SaveHelper::save(bool fSaveServer, std::function<void(bool)> callbackSaveServer) {
    // Stores the game locally and, if asked, passes it to the server. The callback hears false
    // when a lock or an error stopped the save, or when no server hook is set.
    auto& s = state();
    if (!s.locks.empty()) {
        refuse(callbackSaveServer);
        return;
    }
    s.cRefused = 0;
    if (s.hooks.ensureBrickworks) s.hooks.ensureBrickworks();
    if (!answer(s.hooks.fInit) || !s.store) return;
    // A new account turns this save into a server save, even if the caller wanted a local one.
    if (answer(s.hooks.takeNewAccount)) fSaveServer = true;

    // From now on initNormal takes the loading path instead of starting a new game.
    s.store->set(nameSave(), "exists", true);
    s.store->set(nameSave(), "ascale", s.hooks.assetScale ? s.hooks.assetScale() : 1);

    SaveObject object;
    try {
        // The object is built completely before it is stored, so an exception here leaves the
        // previous save object in place.
        object = buildSaveObject();
    } catch (const std::exception& e) {
        PlayerNotices::get().alert("Saving Error", std::string(e.what()) + "\nStack Trace:");
        // The caller waiting for the server learns that nothing was sent.
        if (callbackSaveServer) callbackSaveServer(false);
        return;
    }
    storeObjectSave(object);

    if (fSaveServer && !answer(s.hooks.fGuest)) {
        // The time stamp goes into the local copy as well as the server's, because checkReload
        // compares the two. buildSaveObject has already thrown if there is no game time, so the
        // value is expected here.
        object["dtickSaveServer"] = *TimeHelper::getDateNow();
        storeObjectSave(object);
        // The hook gets a function it can call even when the caller passed none.
        if (!callbackSaveServer) callbackSaveServer = [](bool) {};
        if (s.hooks.setSave) s.hooks.setSave(object, std::move(callbackSaveServer));
        else callbackSaveServer(false);
    } else if (callbackSaveServer) {
        // For a local save or a guest, true means that the object was stored; nothing was sent.
        callbackSaveServer(true);
    }
    TimeHelper::fCanRun = true;
}

void SaveHelper::flush() {
    auto& s = state();
    if (!s.store) {
        // Without a store the message waits for the atlas: before that is loaded the call does
        // nothing.
        if (answer(s.hooks.fAtlasLoaded)) showMessage("Trying to save but Shared Object is null");
        return;
    }
    // An empty text means success. An error is shown once the atlas is there, which may be after
    // this call has returned; that is why the lambda copies the text.
    const std::string error = s.store->flush();
    if (!error.empty()) ensureAtlas([error] { showMessage("Error Saving file: Error " + error); });
}

// ---- Load -------------------------------------------------------------------------------

void SaveHelper::load(const SaveObject& object, bool fCompleteErase) {
    auto& s = state();
    // A value without a Player is turned away before anything changes. It only adds a lock, with
    // no message.
    if (!object.is_object() || !object.contains("Player")) {
        addSaveLock("loadError");
        return;
    }
    const BaseEdition edition;
    // Copied now, because storeObjectSave below overwrites the decoded save and the catch block
    // needs the old one.
    const std::optional<SaveObject> storedBefore = s.objectSave;
    const auto& h = s.hooks;
    try {
        // Must come before clearPlayer: a save refused here leaves the running game as it was.
        checkShape(object);
        const SaveObject& player = object.at("Player");

        const SaveObject* versionSaved = find(object, "versionCurrent");
        // A save without a version compares 0 with 0, so it does not count as newer.
        const int numSaved = versionSaved ? VersionH::vToNum(versionSaved->get<std::string>()) : 0;
        const int numApp = versionSaved ? VersionH::vToNum(VersionH::versionCurrent()) : 0;
        if (numSaved > numApp && PlatHelper::fEmailAccount()) {
            // The load still goes on after this. The lock keeps the older game from writing over
            // the newer save while the message is open.
            addSaveLock("versionNoMatch");
            ensureAtlas([] {
                showMessage("Your save file is on a higher version than this game file.  This means that you're "
                            "playing on multiple platforms, and this one hasn't updated yet. Saving has been "
                            "disabled, you must update the game on this platform before playing with this save file.",
                            exitApp);
            });
        }
        if (h.clearPlayer) h.clearPlayer(true);
        // Stored before the sections are loaded, so code that asks for the save object during the
        // load sees the new one.
        if (s.store) storeObjectSave(object);
        if (h.initNewGamePlus) h.initNewGamePlus(wholeNumber(player, "iNewGamePlus"), fCompleteErase);
        if (const SaveObject* workers = section(object, "Workers", false)) loadSection("Workers", *workers);
        loadSection("General", *section(object, "General", true));
        // The two flags have opposite defaults: a save without fNewLevelSystem counts as false,
        // one without fDivideNGP as true.
        if (h.setNewLevelSystem) h.setNewLevelSystem(flag(player, "fNewLevelSystem").value_or(false));
        if (flag(player, "fDivideNGP").value_or(true) && h.setDivideNGP) h.setDivideNGP();
        // Held while resources and player data come in and released only after recomputeLevel, so
        // level checks do not act on a half-loaded game.
        if (h.addLevelCheckLock) h.addLevelCheckLock("loadingsave");
        if (h.divideOnLoad) h.divideOnLoad(wholeNumber(player, "iNGPSold"));
        for (const auto& name : resourceNames())
            if (const SaveObject* record = section(object, name, false)) loadSection(name, *record);
        if (h.recomputeWorkLevel) h.recomputeWorkLevel();
        if (const SaveObject* cheevo = section(object, "Cheevo", false)) {
            s.cheevoLoaded = *cheevo;
            loadSection("Cheevo", *cheevo);
        }
        if (const SaveObject* artifacts = section(object, "Artifacts", false)) loadSection("Artifacts", *artifacts);
        if (const SaveObject* daily = section(object, "CheevoDaily", false)) loadSection("CheevoDaily", *daily);
        else s.standIns.erase("CheevoDaily");
        if (const SaveObject* account = section(object, "Account", false)) loadSection("Account", *account);
        loadSection("Player", player);
        if (h.loadFixups) h.loadFixups();
        if (h.recomputeLevel) h.recomputeLevel();
        if (h.removeLevelCheckLock) h.removeLevelCheckLock("loadingsave");
        if (const SaveObject* board = section(object, "Leaderboard", false)) loadSection("Leaderboard", *board);
        if (const SaveObject* review = section(object, "Review", false)) loadSection("Review", *review);
        loadSection("BuildPhase", *section(object, "BuildPhase", true));
        Settings::inst().loadFromObject(section(object, "Settings", false));
        if (h.convertWorkers) h.convertWorkers();
        if (const SaveObject* special = section(object, "Special", false, true)) loadSection("Special", *special);
        if (const SaveObject* avatar = section(object, "Avatar", false, true)) loadSection("Avatar", *avatar);
        const double id = number(object, "id", 0);
        // A missing, null or zero id keeps the one already in the store, which is where
        // buildSaveObject reads it.
        if (id != 0 && s.store) s.store->set(nameSave(), "id", static_cast<long long>(id));
        const SaveObject* events = section(object, "Special_Event", false);
        // Only the presence of the key counts, not its value. Without it the events are loaded
        // from an empty map, so their owner is still called.
        const bool fClear = !player.contains("fClearSteamXmas");
        loadSection("Special_Event", fClear || events == nullptr ? SaveObject::object() : *events);
        if (TimeHelper::fNewDay()) TimeHelper::fNewDaySinceStartup = true;
        // Gets the events as saved, even when the section above was loaded empty.
        if (events != nullptr && h.initSaveArtifactLevel) h.initSaveArtifactLevel(*events);
        TimeHelper::updateGameSinceLastTimeLoaded();
    } catch (const std::exception& e) {
        // The broken object never replaces the stored copy on disk.
        if (s.store) {
            // Puts back both the stored text and the decoded copy. If there was no save before,
            // the key is erased, so a later read finds none. Sections already loaded are not
            // undone; the lock from reportLoadError keeps them from being saved.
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
    // Called for its effect: the first call opens the store and fills objectSave. The caller gets
    // a copy.
    getLocalSave();
    return state().objectSave;
}

// Empty means there is no save; NaN means there is one but its date is missing or unreadable. NaN
// compares false with every number, so callers have to test for it. This does not open the store.
std::optional<double> SaveHelper::getDateSave() {
    const auto& s = state();
    if (!s.store || !s.objectSave) return std::nullopt;
    const auto it = s.objectSave->find("date");
    if (it == s.objectSave->end() || !it->is_string()) return std::nan("");
    return dateFromText(it->get<std::string>()).value_or(std::nan(""));
}

void SaveHelper::reportLoadError(const std::string& message) {
    // The lock comes before the message, so no autosave can run over the stored game while the
    // player reads it. Closing the message ends the app.
    addSaveLock("loaderror2");
    const std::string text = "There was an error loading the game, saving has been disabled, please contact " +
                             supportAddress() + " with the error\n" + message + "\n";
    if (PlayerNotices::get().fAlerts()) PlayerNotices::get().alert("Load Error", text, exitApp);
    else showMessage(text, exitApp);
}

// ---- Locks ------------------------------------------------------------------------------

void SaveHelper::addSaveLock(std::string reason) { state().locks.push_back(std::move(reason)); }

// Removes one matching entry, the oldest. An unknown reason is ignored.
void SaveHelper::removeSaveLock(std::string_view reason) {
    // An amount that overflowed stays broken for the run: saving it would spread the damage.
    if (reason == "error_overflow") return;
    auto& locks = state().locks;
    const auto it = std::find(locks.begin(), locks.end(), reason);
    if (it != locks.end()) locks.erase(it);
}

bool SaveHelper::fSaveLocked() { return !state().locks.empty(); }

const std::vector<std::string>& SaveHelper::rgSaveLock() { return state().locks; }

// Only the four known names are returned. No store, no value, another type or an unknown name all
// give "Tutorial".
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
    // Wipes the stored save and the running game, and with fSaveAtAll also saves and reloads the
    // new one. reloadSaveFile passes false there, which skips the lock test too.
    auto& s = state();
    // Under a lock the new game could not be saved and its reload would lock saving for good,
    // after the old save was already wiped: the player keeps the old game instead.
    if (fSaveAtAll && !s.locks.empty()) {
        showMessage("Your game can't be reset right now: " + s.locks.front() + " Contact the developer at " +
                    supportAddress());
        return;
    }
    // load below makes a BaseEdition of its own and puts back what it found, the base game. The
    // player's edition returns only with the restore at the end.
    const BaseEdition edition;
    const auto& h = s.hooks;
    if (h.eraseBegin) h.eraseBegin(fCompleteErase);
    if (s.store) {
        s.store->clear(nameSave());
        // The empty map is only a placeholder. It has no Player, so load would refuse it and lock
        // saving if the save below did not replace it.
        storeObjectSave(SaveObject::object());
        flush();
    }
    // Otherwise writeSection would carry the old game's sections into the new save.
    s.standIns.clear();
    s.cheevoLoaded.reset();
    if (h.eraseGame) h.eraseGame(fCompleteErase);
    if (h.setNewLevelSystem) h.setNewLevelSystem(true);
    if (fSaveAtAll) {
        // The new game is saved first and then read back, so it is set up through the same steps
        // as a stored one.
        save(fSaveServer);
        load(getObjectSave().value_or(SaveObject::object()), fCompleteErase);
    }
    if (h.eraseEnd) h.eraseEnd(fCompleteErase);
    edition.restore();
}

void SaveHelper::reloadSaveFile(const SaveObject& object) {
    const auto& h = state().hooks;
    // Level checks and sound are held off across both the erase and the load, since the game
    // passes through an empty state in between.
    if (h.addLevelCheckLock) h.addLevelCheckLock("reload");
    if (h.muteAllSound) h.muteAllSound(true);
    // Erases without saving, so the empty game is not written through save before the given object
    // is loaded.
    eraseSave(false, true, false);
    load(object);
    if (h.muteAllSound) h.muteAllSound(false);
    if (h.removeLevelCheckLock) h.removeLevelCheckLock("reload");
}

// Reloads from the server only when both copies carry a save stamp and the server's is both later
// and longer played. A server stamp of 2000 against 1000 with 40 played against 50 changes
// nothing, so a longer local game is kept.
void SaveHelper::checkReload() {
    auto& s = state();
    if (!s.store || answer(s.hooks.fGuest) || !s.objectSave) return;
    const auto storedServer = s.objectSave->find("dtickSaveServer");
    if (storedServer == s.objectSave->end() || !storedServer->is_number()) return;
    const auto server = s.hooks.serverCopy ? s.hooks.serverCopy() : std::nullopt;
    if (!server || !server->is_object()) return;
    const auto serverSaved = server->find("dtickSaveServer");
    if (serverSaved == server->end() || !serverSaved->is_number()) return;
    if (serverSaved->get<double>() > storedServer->get<double>() && dtickPlayed(*server) > dtickPlayed(*s.objectSave))
        reloadSaveFile(*server);
}

void SaveHelper::setPlayerLoggedIn() {
    if (state().hooks.setPlayerLoggedIn) state().hooks.setPlayerLoggedIn();
}

// ---- Registration -----------------------------------------------------------------------

void SaveHelper::setSection(const std::string& key, SaveSection section) {
    auto& s = state();
    // A value that was loaded before its owner registered is dropped here, not handed over. Owners
    // therefore have to register before the load.
    s.standIns.erase(key);
    s.sections[key] = std::move(section);
}

// Replaces the whole set: a hook left empty in the new one is gone, even if it was set before.
void SaveHelper::setHooks(SaveHooks hooks) { state().hooks = std::move(hooks); }

const SaveHooks& SaveHelper::hooks() { return state().hooks; }

// ---- Dates ------------------------------------------------------------------------------

std::string SaveHelper::dateToText(double date) {
    // Rounding down keeps the milliseconds from 0 to 999 for dates before 1970 too. 1500 gives
    // "1970-01-01T00:00:01.500Z"; -1 gives second -1 and 999 milliseconds.
    const double seconds = std::floor(date / 1000);
    const auto millis = static_cast<int>(date - seconds * 1000);
    const auto t = static_cast<std::time_t>(seconds);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
    return text;
}

std::optional<double> SaveHelper::dateFromText(std::string_view text) {
    // Takes only the exact form that dateToText writes, which is 24 characters for a four-digit
    // year.
    if (text.size() != 24) return std::nullopt;
    const std::string copy(text);
    std::tm utc{};
    int millis = 0;
    int consumed = 0;
    // The %n at the end stores how many characters were read and does not count towards the 7
    // fields. A value of 24 shows that the closing Z was matched as well.
    if (std::sscanf(copy.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d.%3dZ%n", &utc.tm_year, &utc.tm_mon, &utc.tm_mday,
                    &utc.tm_hour, &utc.tm_min, &utc.tm_sec, &millis, &consumed) != 7 ||
        consumed != 24)
        return std::nullopt;
    // Second 60 is let through as a leap second; timegm carries it into the next minute.
    if (utc.tm_mon < 1 || utc.tm_mon > 12 || utc.tm_mday < 1 || utc.tm_mday > 31 || utc.tm_hour > 23 ||
        utc.tm_min > 59 || utc.tm_sec > 60 || millis < 0)
        return std::nullopt;
    // tm counts years from 1900 and months from 0, the reverse of the shift in dateToText.
    utc.tm_year -= 1900;
    utc.tm_mon -= 1;
    return static_cast<double>(timegm(&utc)) * 1000 + millis;
}

void SaveHelper::clearForTests() {
    auto& s = state();
    s.store.reset();
    s.storeFile.reset();
    s.fStoreFailed = false;
    s.objectSave.reset();
    s.sections.clear();
    s.standIns.clear();
    s.cheevoLoaded.reset();
    s.locks.clear();
    s.cRefused = 0;
    // Back to 1, not 0: at 0 the first tick would already save to the server.
    s.counterAutosave = 1;
    s.autosave.reset();
    s.hooks = {};
}
