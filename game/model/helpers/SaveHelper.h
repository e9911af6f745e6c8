#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Savable.h"
#include "helpers/SaveHooks.h"

namespace plat {
class KeyValueStore;
}

// The game's saves: one save object built from the sections of their owners, kept in the local
// store and, for players with an account, on the game server; loaded back in one fixed order.
// While any save lock is held nothing is written.
class SaveHelper {
public:
    // The store's file in the per-user data folder; set before the save system starts.
    static void setStoreFile(std::filesystem::path file);
    // Opens the store on first use; none when it cannot be read (the player is told once and
    // the file is left as it is).
    static plat::KeyValueStore* getLocalSave();
    // The store object's name on this build: "save" and "version", with the edition's title on
    // the desktop stores.
    static std::string objectName(std::string_view name);

    static void initNormal(bool fNewPlayer, std::function<void()> continuation);
    // A save was loaded or a new game started: until then the game holds its defaults, and
    // nothing is saved.
    static bool fGameInPlay();
    static void save(bool fSaveServer = false, std::function<void(bool)> callbackSaveServer = {});
    static void load(const SaveObject& object, bool fCompleteErase = true);
    // The save object now in the store; none when it holds none or it cannot be read.
    static std::optional<SaveObject> getObjectSave();
    // The stored save's date; none without one, not-a-number when its text is no date.
    static std::optional<double> getDateSave();
    // Writes the store to disk; false when it could not (the player is told once while the
    // fault lasts, and the next flush tries again).
    static bool flush();
    // Waits for the autosave's write under way, if any; its outcome is told at the next tick.
    static void waitForBackgroundWrite();

    static void addSaveLock(std::string reason);
    // Removes the first occurrence; an absent reason changes nothing.
    static void removeSaveLock(std::string_view reason);
    static bool fSaveLocked();
    static const std::vector<std::string>& rgSaveLock();

    // The stored download stage: "Tutorial", "Priority", "All" or "Complete"; anything else reads "Tutorial".
    static std::string getkloadtype();
    // Empties the store but for the save's id (a store without one gets one) and starts the game
    // over; the file is left as it was until the next flush, which the caller makes once the new
    // game it promised is saved.
    static void eraseSave(bool fSaveServer = true, bool fCompleteErase = false, bool fSaveAtAll = true);
    static void reloadSaveFile(const SaveObject& object);
    static void checkReload();
    static void setPlayerLoggedIn();

    // A loader found data it cannot use: the player is told, saving stops so the stored copy is
    // kept, and closing the message ends the application.
    static void reportLoadError(const std::string& message);

    // Throws std::logic_error for a section above version 1 that cannot upgrade older ones.
    static void setSection(const std::string& key, SaveSection section);
    static void setHooks(SaveHooks hooks);
    static const SaveHooks& hooks();

    // Dates in the save's text form and back; none for a text that is no date.
    static std::string dateToText(double date);
    static std::optional<double> dateFromText(std::string_view text);

    static void clearForTests();
    // The game counts as loaded, as once the save system has started: tests that save without
    // going through a start.
    static void markInPlayForTests();
};
