#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "data/Savable.h"

// What the game-server client needs from the save container and the player, set by them when
// they start. A hook that is not set stands for "nothing there": no stored save, nothing to do.
struct FloxLinks {
    // The save object of the local store; none when nothing was saved.
    static inline std::function<std::optional<SaveObject>()> getObjectSave;
    // A local save, and one that also goes to the server.
    static inline std::function<void()> save;
    static inline std::function<void()> saveServer;
    // Replaces the game by a save object.
    static inline std::function<void(const SaveObject&)> load;
    static inline std::function<void(const std::string&)> addSaveLock;
    static inline std::function<void(const std::string&)> removeSaveLock;
    static inline std::function<void()> setPlayerLoggedIn;
    // Whether the staged download still runs; a loaded server save waits for its end.
    static inline std::function<bool()> fDownloading;
    // Fetches the advisor and special-building pictures when the loaded game needs them.
    static inline std::function<void()> checkDownloadExtra;

    // The events' saves: forgotten, or taken from the `Special_Event` section of a server copy.
    static inline std::function<void()> clearEventSaves;
    static inline std::function<void(const SaveObject& specialEvent)> loadEventSaves;
    // Level checks wait while a reason is held.
    static inline std::function<void(const std::string&)> addLevelCheckLock;
    static inline std::function<void(const std::string&)> removeLevelCheckLock;
    // The sound and music mute flags.
    static inline std::function<std::pair<bool, bool>()> getMute;
    static inline std::function<void(bool fMute, bool fMuteMusic)> setMute;
    // Calls back once the achievement list is loaded; at once while nothing loads one.
    static inline std::function<void(std::function<void()>)> ensureCheevo;

    // The player's milliseconds played, and played plus waited.
    static inline std::function<double()> dtickPlayed;
    static inline std::function<double()> dtickTotal;
    static inline std::function<void()> clearPlayedTimes;
    // The apology for a server copy that could not be read: 200 gems and the level-3 auto clicker.
    static inline std::function<void()> grantCorruptSaveApology;

    static std::optional<SaveObject> objectSave() {
        return getObjectSave ? getObjectSave() : std::nullopt;
    }
    static void call(const std::function<void()>& hook) {
        if (hook) hook();
    }
    static void call(const std::function<void(const std::string&)>& hook, const std::string& st) {
        if (hook) hook(st);
    }
    static double value(const std::function<double()>& hook) { return hook ? hook() : 0; }
};
