#pragma once
#include <functional>
#include <optional>
#include <string>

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
