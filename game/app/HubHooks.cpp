#include "app/HubHooks.h"

#include "assets/Ksound.h"
#include "data/Kgame.h"
#include "helpers/Dispatcher.h"
#include "helpers/DispatcherHooks.h"
#include "helpers/PlatHelper.h"
#include "platform/display/Juggler.h"

void connectHubHooks(plat::Juggler& juggler) {
    DispatcherHooks hooks;
    hooks.fStandalone = [] { return Kgame::fStandalone(); };
    hooks.fMobile = [] { return PlatHelper::fMobile(); };
    hooks.playSound = [](const std::string& name) {
        if (Ksound* ksound = Ksound::fromName(name)) ksound->play();
    };
    hooks.delayedCall = [&juggler](double seconds, std::function<void()> call) { juggler.delayCall(seconds, std::move(call)); };
    Dispatcher::setHooks(std::move(hooks));
}
