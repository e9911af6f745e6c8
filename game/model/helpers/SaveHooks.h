#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "helpers/HookSlots.h"

#include "data/Savable.h"

// One top-level key of the save and its owner: write gives the section (none leaves the key
// out), check says why a loaded section cannot be used ("" when it can) and load takes it back.
// The container checks every section of a save before it loads any, so a broken save changes
// nothing. Owners register themselves with SaveHelper; a key nobody owns yet keeps what was
// loaded into it and writes that back, so no section is ever lost.
//
// An owner's section carries its version under "v"; one saved without it is version 1. An owner
// that changes its record raises version and gives upgrade, which turns a section of any older
// version into the current form before it is checked and loaded. A section of a version newer
// than its owner's is refused.
struct SaveSection {
    std::function<std::optional<SaveObject>()> write = {};
    std::function<void(const SaveObject& section)> load = {};
    std::function<std::string(const SaveObject& section)> check = {};
    int version = 1;
    std::function<SaveObject(SaveObject section, int versionSaved)> upgrade = {};
    // In place of write, for a section too large to build as a tree on a frame: its text, as the
    // tree would dump, without the version.
    std::function<std::string()> writeText = {};
};

// What the save container asks of the subsystems around it: the account and server client, the
// start-up chain, the player, new game plus, achievements, events and the game's own dialogs.
// Each owner fills its hooks at start-up. An unset hook answers false, nothing or an empty list
// and an unset effect does nothing, except the two dialog hooks, which fall back on the device's
// own dialogs so a message is never lost.
struct SaveHooks {
    // Start-up, account and the game server.
    std::function<bool()> fInit;                               // the start-up chain has the server time
    std::function<bool()> fGuest;                              // no account on the game server
    std::function<bool()> takeNewAccount;                      // a pending new-account flag, cleared when read
    std::function<std::optional<std::string>()> emailPlayer;   // the account's e-mail
    std::function<std::optional<SaveObject>()> serverCopy;     // the server's copy of the save, fetched earlier
    std::function<void(const SaveObject& save, std::function<void(bool)> callback)> setSave;
    std::function<void()> logout;
    std::function<int()> assetScale;                           // the asset scale in use
    std::function<void()> setPlayerLoggedIn;

    // The game's menu pictures are there, so its own dialogs can show.
    std::function<bool()> fAtlasLoaded;

    // A new game and a stored one.
    std::function<void()> startNewGame;     // tutorial, level system, leaderboard, daily quest, player set-up
    std::function<void()> storedGameFound;  // the tutorial goes off
    std::function<void()> ensureBrickworks;

    // Loading, in the order the loader calls them.
    std::function<void(bool fCompleteErase)> clearPlayer;
    std::function<void(int level, bool fCompleteErase)> initNewGamePlus;
    std::function<void(bool fNewLevelSystem)> setNewLevelSystem;
    std::function<void()> setDivideNGP;
    std::function<void(const std::string& reason)> addLevelCheckLock;
    std::function<void(const std::string& reason)> removeLevelCheckLock;
    std::function<void(int cNGPSold)> divideOnLoad;
    std::function<void()> recomputeWorkLevel;
    std::function<void()> loadFixups;
    std::function<void()> recomputeLevel;
    std::function<void()> convertWorkers;
    std::function<void(const SaveObject& specialEvent)> initSaveArtifactLevel;
    std::function<std::vector<std::string>()> rgResourceName;  // the resources' save keys in table order

    // Erase: the owners' resets around the store's clearing.
    std::function<void(bool fCompleteErase)> eraseBegin;
    std::function<void(bool fCompleteErase)> eraseGame;
    std::function<void(bool fCompleteErase)> eraseEnd;
    std::function<void(bool fMute)> muteAllSound;

    // The slots left empty, for the start-up check.
    std::vector<std::string> unset() const {
        return unsetSlots("SaveHooks", {HOOK_SLOT(fInit),
                          HOOK_SLOT(fGuest),
                          HOOK_SLOT(takeNewAccount),
                          HOOK_SLOT(emailPlayer),
                          HOOK_SLOT(serverCopy),
                          HOOK_SLOT(setSave),
                          HOOK_SLOT(logout),
                          HOOK_SLOT(assetScale),
                          HOOK_SLOT(setPlayerLoggedIn),
                          HOOK_SLOT(fAtlasLoaded),
                          HOOK_SLOT(startNewGame),
                          HOOK_SLOT(storedGameFound),
                          HOOK_SLOT(ensureBrickworks),
                          HOOK_SLOT(clearPlayer),
                          HOOK_SLOT(initNewGamePlus),
                          HOOK_SLOT(setNewLevelSystem),
                          HOOK_SLOT(setDivideNGP),
                          HOOK_SLOT(addLevelCheckLock),
                          HOOK_SLOT(removeLevelCheckLock),
                          HOOK_SLOT(divideOnLoad),
                          HOOK_SLOT(recomputeWorkLevel),
                          HOOK_SLOT(loadFixups),
                          HOOK_SLOT(recomputeLevel),
                          HOOK_SLOT(convertWorkers),
                          HOOK_SLOT(initSaveArtifactLevel),
                          HOOK_SLOT(rgResourceName),
                          HOOK_SLOT(eraseBegin),
                          HOOK_SLOT(eraseGame),
                          HOOK_SLOT(eraseEnd),
                          HOOK_SLOT(muteAllSound)});
    }
};
static_assert(sizeof(SaveHooks) == 30 * kHookSlotSize, "every slot is listed in unset()");

