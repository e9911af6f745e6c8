#include "app/HubHooks.h"

#include "assets/Ksound.h"
#include "data/Kability.h"
#include "data/achievements/Cheevo.h"
#include "data/Kgame.h"
#include "data/KgenStat.h"
#include "data/Kmultipliercat.h"
#include "data/NewGamePlus.h"
#include "data/Player.h"
#include "data/Kresource.h"
#include "data/ResVal.h"
#include "data/Settings.h"
#include "helpers/Dispatcher.h"
#include "helpers/DispatcherHooks.h"
#include "helpers/PlatHelper.h"
#include "platform/display/Juggler.h"

void connectHubHooks(plat::Juggler& juggler) {
    DispatcherHooks hooks;
    hooks.fStandalone = [] { return Kgame::fStandalone(); };
    hooks.fSettingsLoaded = [] { return Settings::inst().fLoaded; };
    hooks.fMobile = [] { return PlatHelper::fMobile(); };
    hooks.populationUsed = [] { return KgenStat::Population.getValueUsed(); };
    hooks.resourceOfResVal = [](const ResVal& resval) -> const Kresource* { return Kresource::fromName(resval.stkresource); };
    hooks.amountOfResVal = [](const ResVal& resval) { return resval.value; };
    hooks.cGemsUsedTraded = [] { return static_cast<double>(Player::inst().cGemsUsedTraded()); };
    hooks.cCityDiscovered = [] { return Player::inst().cCityDiscovered; };
    hooks.valueStoneUsed = [](const Kstone& kstone) {
        const auto& used = Player::inst().mpkstone_valueUsed();
        const auto found = used.find(&kstone);
        return found == used.end() ? 0.0 : found->second;
    };
    hooks.fUpsellBattleSeen = [] { return Player::inst().fUpsellBattleSeen; };
    hooks.fNewGamePlusRun = [] { return NewGamePlus::iNewGamePlus > 0 || NewGamePlus::iNewNewGamePlus > 0; };
    hooks.playSound = [](const std::string& name) {
        if (Ksound* ksound = Ksound::fromName(name)) ksound->play();
    };
    hooks.delayedCall = [&juggler](double seconds, std::function<void()> call) { juggler.delayCall(seconds, std::move(call)); };
    hooks.nameKmultipliercat = [](const Kmultipliercat& kmultcat) { return kmultcat.name; };
    hooks.stnameKability = [](const Kability& kability) { return kability.stname(); };
    hooks.fCheevoLoaded = [] { return Cheevo::cheevomanDefault().fLoaded(); };
    Dispatcher::setHooks(std::move(hooks));
}
