/*
 * Fills a DispatcherHooks with small lambdas and moves it into the Dispatcher in one call. The
 * lambdas that answer questions read the game's statics and singletons when they are called, not
 * when they are connected, so an answer follows later changes. The others act on the game: they
 * play a sound, show a toast or schedule a call.
 */
#include "app/HubHooks.h"

#include <memory>

#include "assets/Ksound.h"
#include "data/Kgame.h"
#include "data/NewGamePlus.h"
#include "data/Player.h"
#include "data/CheevoMan.h"
#include "data/achievements/Cheevo.h"
#include "data/building/Kbuilding.h"
#include "helpers/Dispatcher.h"
#include "helpers/DispatcherHooks.h"
#include "helpers/PlatHelper.h"
#include "platform/display/Juggler.h"
#include "view/SpriteUI.h"
#include "view/dialog/DlgLabel.h"
#include "view/dialog/DlgPopupBottom.h"

void connectHubHooks(plat::Juggler& juggler) {
    DispatcherHooks hooks;
    hooks.fStandalone = [] { return Kgame::fStandalone(); };
    hooks.fCheevoLoaded = [] { return Cheevo::cheevomanDefault().fLoaded(); };
    hooks.fMobile = [] { return PlatHelper::fMobile(); };
    hooks.valueStoneUsed = [](const Kstone& kstone) {
        const auto& used = Player::inst().mpkstone_valueUsed();
        const auto found = used.find(&kstone);
        // A stone without an entry counts as 0.0, and the lookup adds none to the player's map.
        return found == used.end() ? 0.0 : found->second;
    };
    // A kind and its new-game-plus copies share their table kind's picture set.
    hooks.assetBlockOf = [](const Kbuildable& kbuildable) -> const void* { return kbuildable.getKbuildableOriginal(); };
    hooks.workableShown = []() -> const Workable* { return SpriteUI::workableCurrent; };
    hooks.kbuildingSailingSchool = []() -> const Kbuildable* { return Kbuilding::SailingSchool; };
    hooks.fUpsellBattleSeen = [] { return Player::inst().fUpsellBattleSeen; };
    // Either counter above zero is enough, so 0 and 1 give true.
    hooks.fNewGamePlusRun = [] { return NewGamePlus::iNewGamePlus > 0 || NewGamePlus::iNewNewGamePlus > 0; };
    hooks.playSound = [](const std::string& name) {
        // A name that yields no Ksound is silently ignored.
        if (Ksound* ksound = Ksound::fromName(name)) ksound->play();
    };
    hooks.showTutorialToast = [](const std::string& text) {
        DlgPopupBottom::show(std::make_shared<DlgLabel>(text), true, true);
    };
    // The juggler is captured by reference, so it must outlive the installed hooks.
    hooks.delayedCall = [&juggler](double seconds, std::function<void()> call) { juggler.delayCall(seconds, std::move(call)); };
    Dispatcher::setHooks(std::move(hooks));
}
