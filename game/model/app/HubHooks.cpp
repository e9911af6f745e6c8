/*
 * Connects the event hub's questions to the model; each answer is read from the model when the hub
 * asks, not when the hooks are connected.
 */
#include "app/HubHooks.h"

#include "data/Kgame.h"
#include "data/NewGamePlus.h"
#include "data/Player.h"
#include "data/CheevoMan.h"
#include "data/achievements/Cheevo.h"
#include "data/building/Kbuilding.h"
#include "helpers/DispatcherHooks.h"
#include "helpers/PlatHelper.h"

void connectHubHooks(DispatcherHooks& hooks) {
    hooks.fStandalone = [] { return Kgame::fStandalone(); };
    hooks.fCheevoLoaded = [] { return Cheevo::cheevomanDefault().fLoaded(); };
    hooks.fMobile = [] { return PlatHelper::fMobile(); };
    hooks.valueStoneUsed = [](const Kstone& kstone) {
        const auto& used = Player::inst().mpkstone_valueUsed();
        const auto found = used.find(&kstone);
        // Stones are looked up by address, so the caller must pass the very object the player's
        // map is keyed by; one with no entry counts as 0 used.
        return found == used.end() ? 0.0 : found->second;
    };
    hooks.kbuildingSailingSchool = []() -> const Kbuildable* { return Kbuilding::SailingSchool; };
    hooks.fUpsellBattleSeen = [] { return Player::inst().fUpsellBattleSeen; };
    hooks.fNewGamePlusRun = [] { return NewGamePlus::iNewGamePlus > 0 || NewGamePlus::iNewNewGamePlus > 0; };
}
