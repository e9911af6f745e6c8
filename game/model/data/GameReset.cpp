#include "data/GameReset.h"

#include <exception>
#include <optional>
#include <string>

#include "app/LangH.h"
#include "data/NewGamePlus.h"
#include "data/Player.h"
#include "data/artifacts/KartifactPower.h"
#include "data/building/Kbuildable.h"
#include "data/leaderboard/Kleaderboard.h"
#include "data/stones/Kstone.h"
#include "helpers/DebugMode.h"
#include "helpers/Dispatcher.h"
#include "helpers/PlayerNotices.h"
#include "helpers/SaveHelper.h"

namespace {

// Held while the new-game-plus copies are changed: a game caught halfway is never saved.
constexpr const char* kLockProgressReset = "progressreset";

// The save to return to when a progress reset fails: the game as it stands, when it may be
// saved, else the last copy stored.
std::optional<SaveObject> saveBeforeReset() {
    if (!SaveHelper::fSaveLocked()) SaveHelper::save();
    return SaveHelper::getObjectSave();
}

void restartAtSkippedLevel() {
    Player& player = Player::inst();
    Dispatcher::dispatch(hub::progressReset);
    SaveHelper::addSaveLock(kLockProgressReset);
    if (NewGamePlus::iNewGamePlus < player.iNGPSkip()) NewGamePlus::initNewGamePlus(player.iNGPSkip(), false);
    SaveHelper::removeSaveLock(kLockProgressReset);
    player.resetProgress();
    Kbuildable::unlockBlueprintsNGP();
}

// A half-done reset must neither be saved nor stop saving for the rest of the run: the game
// goes back to the save taken before it. Without one the lock stays, so the stored game is kept.
void putBack(const std::optional<SaveObject>& saved, const std::string& error) {
    if (saved) {
        SaveHelper::removeSaveLock(kLockProgressReset);
        SaveHelper::reloadSaveFile(*saved);
    }
    PlayerNotices::get().message(LS("reset.progress.failed", error));
}

// The erase refuses under a save lock and says why; the old game then stays.
bool erase() {
    const bool fRefused = SaveHelper::fSaveLocked();
    SaveHelper::eraseSave(true, true);
    return !fRefused;
}

}  // namespace


bool GameReset::fCanProgressReset() {
    return DebugMode::fNoNeedResetStone() || (NewGamePlus::iNewGamePlus > 0 && fPriceHeld());
}

bool GameReset::fPriceHeld() {
    const Player& player = Player::inst();
    return DebugMode::fNoNeedResetStone() || player.getStoneValue(KstoneOther::Reset) >= player.cResetStoneNeeded;
}

bool GameReset::progressReset() {
    if (!fPriceHeld()) return false;
    const std::optional<SaveObject> saved = saveBeforeReset();
    try {
        restartAtSkippedLevel();
    } catch (const std::exception& e) {
        putBack(saved, e.what());
        return false;
    }
    Player& player = Player::inst();
    player.removeStone(KstoneOther::Reset, player.cResetStoneNeeded);
    ++player.cResetStoneNeeded;
    return true;
}

bool GameReset::fullReset() {
    const int level = NewGamePlus::iNewGamePlus;
    if (!erase()) return false;
    // The erase writes the boards as they stand; only this reset starts them anew, and the season
    // played for takes the player again.
    Kleaderboard::reset();
    Kleaderboard::kleaderboardCurrent().setCanJoin(true);
    Player::inst().addStone(KstoneOther::Gem, level, false);
    // The gems of the levels left are part of the fresh game the player was promised: the file
    // goes from the old game to this one in one write.
    SaveHelper::save(true);
    SaveHelper::flush();
    return true;
}

bool GameReset::newNewGamePlus() {
    Dispatcher::dispatch(hub::newNewGamePlus);
    const int level = NewGamePlus::iNewGamePlus;
    // The boards keep their scores, ids and join flags through the erase and reload of this round.
    Kleaderboard::fResetLocked = true;
    const bool fErased = erase();
    Kleaderboard::fResetLocked = false;
    if (!fErased) return false;
    Player::inst().convertNonGemStones();
    NewGamePlus::iNewNewGamePlus += level;
    Dispatcher::dispatch(hub::ngp);
    Kartifact::resetSoft();
    KartifactPower::fromNewNewGamePlus().setCollected();
    // The count carried over is what this reset is for; it is not left to the next autosave.
    SaveHelper::save(true);
    SaveHelper::flush();
    return true;
}
