#pragma once
#include <functional>
#include <string>

#include <vector>

#include "helpers/HookSlots.h"

class Kbuildable;
class Kstone;
class Workable;

// What the hub asks of the subsystems built on top of it: state it reads in its tests and the
// effects of its global rules. Each subsystem fills its hooks at start-up. An unset hook answers
// false, zero or none, and an unset effect does nothing.
struct DispatcherHooks {
    // Edition and loading state.
    std::function<bool()> fStandalone;    // the current edition is a stand-alone event edition
    std::function<bool()> fCheevoLoaded;  // the base game's achievement list is loaded
    std::function<bool()> fMobile;

    // Values read at the moment of an event.
    std::function<double(const Kstone&)> valueStoneUsed;
    std::function<const Workable*()> workableShown;  // the job the HUD shows, if any

    // Effects of the global rules, and of other subsystems that reach them through the hub.
    std::function<void(const std::string& name)> playSound;
    std::function<void(double seconds, std::function<void()> call)> delayedCall;
    // Calls back when the tutorial step completes; registers nothing while the tutorial is off.
    std::function<void(const std::string& step, std::function<void()> callback)> addTutorialStepComplete;
    std::function<void(const std::string& text)> showTutorialToast;
    std::function<const Kbuildable*()> kbuildingSailingSchool;
    std::function<bool()> fUpsellBattleSeen;
    std::function<void()> openBattleshipUpsell;
    std::function<const Kstone*()> kstoneMine;
    std::function<bool()> fNewGamePlusRun;  // either new-game-plus counter is above 0
    std::function<void()> showSuperMineHint;

    // The slots left empty, for the start-up check.
    std::vector<std::string> unset() const {
        return unsetSlots("DispatcherHooks", {HOOK_SLOT(fStandalone),
                          HOOK_SLOT(fCheevoLoaded),
                          HOOK_SLOT(fMobile),
                          HOOK_SLOT(valueStoneUsed),
                          HOOK_SLOT(workableShown),
                          HOOK_SLOT(playSound),
                          HOOK_SLOT(delayedCall),
                          HOOK_SLOT(addTutorialStepComplete),
                          HOOK_SLOT(showTutorialToast),
                          HOOK_SLOT(kbuildingSailingSchool),
                          HOOK_SLOT(fUpsellBattleSeen),
                          HOOK_SLOT(openBattleshipUpsell),
                          HOOK_SLOT(kstoneMine),
                          HOOK_SLOT(fNewGamePlusRun),
                          HOOK_SLOT(showSuperMineHint)});
    }
};
static_assert(sizeof(DispatcherHooks) == 15 * kHookSlotSize, "every slot is listed in unset()");

