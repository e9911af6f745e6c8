#pragma once
#include <functional>
#include <string>
#include <vector>

#include "helpers/HookSlots.h"

class AttrB;
class Building;
class Kability;
class Kbuildable;
class Kbuildcat;
class Kcity;
class Kmultipliercat;
class Kresource;
class Kstone;
class ResVal;
class Ship;

// What the hub asks of the subsystems built on top of it: state it reads in its tests, the
// names of data-driven event families, and the effects of its global rules. Each subsystem
// fills its hooks at start-up. An unset hook answers false, zero, none or an empty name, and an
// unset effect does nothing.
struct DispatcherHooks {
    // Edition and loading state.
    std::function<bool()> fStandalone;      // the current edition is a stand-alone event edition
    std::function<bool()> fCheevoLoaded;    // the base game's achievement list is loaded
    std::function<bool()> fSettingsLoaded;  // the settings section has been loaded
    std::function<bool()> fMobile;

    // Names of the data-driven event families.
    std::function<std::string(const Kbuildcat&)> nameKbuildcat;
    std::function<std::string(const Kmultipliercat&)> nameKmultipliercat;
    std::function<std::string(const Kability&)> stnameKability;

    // Values read at the moment of an event.
    std::function<const void*(const Kbuildable&)> assetBlockOf;  // the kind's picture set
    std::function<double()> populationUsed;
    std::function<double(const std::vector<const Ship*>* rgship)> cShipsSailing;  // null: all ships
    std::function<double()> cGemsUsedTraded;
    std::function<double(const Kcity&)> countKcity;
    std::function<double()> cCityDiscovered;
    std::function<const Kresource*(const ResVal&)> resourceOfResVal;
    std::function<double(const ResVal&)> amountOfResVal;
    std::function<double(const Kstone&)> valueStoneUsed;

    // What kind of benefit an altar granted: "Stamina", "Power", "Other" or "" for a stone
    // benefit's stone category, the resource of a resource benefit, the category of a
    // multiplier benefit.
    std::function<std::string(const AttrB&)> stoneCategoryOf;
    std::function<const Kresource*(const AttrB&)> resourceOf;
    std::function<const Kmultipliercat*(const AttrB&)> multiplierCategoryOf;

    // Effects of a finished level and of the global rules.
    std::function<void(const std::string& stPopup, const Building* building)> showBuildToast;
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
                          HOOK_SLOT(fSettingsLoaded),
                          HOOK_SLOT(fMobile),
                          HOOK_SLOT(nameKbuildcat),
                          HOOK_SLOT(nameKmultipliercat),
                          HOOK_SLOT(stnameKability),
                          HOOK_SLOT(assetBlockOf),
                          HOOK_SLOT(populationUsed),
                          HOOK_SLOT(cShipsSailing),
                          HOOK_SLOT(cGemsUsedTraded),
                          HOOK_SLOT(countKcity),
                          HOOK_SLOT(cCityDiscovered),
                          HOOK_SLOT(resourceOfResVal),
                          HOOK_SLOT(amountOfResVal),
                          HOOK_SLOT(valueStoneUsed),
                          HOOK_SLOT(stoneCategoryOf),
                          HOOK_SLOT(resourceOf),
                          HOOK_SLOT(multiplierCategoryOf),
                          HOOK_SLOT(showBuildToast),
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
static_assert(sizeof(DispatcherHooks) == 30 * kHookSlotSize, "every slot is listed in unset()");

