#include "app/HubHooks.h"

#include "assets/Ksound.h"
#include "data/Kability.h"
#include "data/Kgame.h"
#include "data/KgenStat.h"
#include "data/Kmultipliercat.h"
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
    hooks.playSound = [](const std::string& name) {
        if (Ksound* ksound = Ksound::fromName(name)) ksound->play();
    };
    hooks.delayedCall = [&juggler](double seconds, std::function<void()> call) { juggler.delayCall(seconds, std::move(call)); };
    Kmultipliercat::fillHooks(hooks);
    Kability::fillHooks(hooks);
    Dispatcher::setHooks(std::move(hooks));
}
