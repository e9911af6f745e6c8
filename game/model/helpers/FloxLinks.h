#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/Savable.h"
#include "helpers/HookSlots.h"

// What the game-server client needs from the save container, the player and the sound, handed
// to FloxH at start-up. Tests may leave slots empty: an empty slot stands for "nothing there"
// (no stored save, nothing to do); the start-up check proves the shipped game fills them.
struct FloxLinks {
    // The save object of the local store; none when nothing was saved.
    std::function<std::optional<SaveObject>()> getObjectSave;
    // A local save, and one that also goes to the server.
    std::function<void()> save;
    std::function<void()> saveServer;
    // Replaces the game by a save object.
    std::function<void(const SaveObject&)> load;
    std::function<void(const std::string&)> addSaveLock;
    std::function<void(const std::string&)> removeSaveLock;
    std::function<void()> setPlayerLoggedIn;
    // Whether the staged download still runs; a loaded server save waits for its end.
    std::function<bool()> fDownloading;
    // Fetches the advisor and special-building pictures when the loaded game needs them.
    std::function<void()> checkDownloadExtra;

    // The events' saves: forgotten, or taken from the `Special_Event` section of a server copy.
    std::function<void()> clearEventSaves;
    std::function<void(const SaveObject& specialEvent)> loadEventSaves;
    // Level checks wait while a reason is held.
    std::function<void(const std::string&)> addLevelCheckLock;
    std::function<void(const std::string&)> removeLevelCheckLock;
    // The sound and music mute flags.
    std::function<std::pair<bool, bool>()> getMute;
    std::function<void(bool fMute, bool fMuteMusic)> setMute;
    // Calls back once the achievement list is loaded; at once while nothing loads one.
    std::function<void(std::function<void()>)> ensureCheevo;

    // The player's milliseconds played, and played plus waited.
    std::function<double()> dtickPlayed;
    std::function<double()> dtickTotal;
    std::function<void()> clearPlayedTimes;
    // The apology for a server copy that could not be read: 200 gems and the level-3 auto clicker.
    std::function<void()> grantCorruptSaveApology;

    // The slots left empty, for the start-up check.
    std::vector<std::string> unset() const {
        return unsetSlots("FloxLinks", {HOOK_SLOT(getObjectSave),
                          HOOK_SLOT(save),
                          HOOK_SLOT(saveServer),
                          HOOK_SLOT(load),
                          HOOK_SLOT(addSaveLock),
                          HOOK_SLOT(removeSaveLock),
                          HOOK_SLOT(setPlayerLoggedIn),
                          HOOK_SLOT(fDownloading),
                          HOOK_SLOT(checkDownloadExtra),
                          HOOK_SLOT(clearEventSaves),
                          HOOK_SLOT(loadEventSaves),
                          HOOK_SLOT(addLevelCheckLock),
                          HOOK_SLOT(removeLevelCheckLock),
                          HOOK_SLOT(getMute),
                          HOOK_SLOT(setMute),
                          HOOK_SLOT(ensureCheevo),
                          HOOK_SLOT(dtickPlayed),
                          HOOK_SLOT(dtickTotal),
                          HOOK_SLOT(clearPlayedTimes),
                          HOOK_SLOT(grantCorruptSaveApology)});
    }
};
static_assert(sizeof(FloxLinks) == 20 * kHookSlotSize, "every slot is listed in unset()");
