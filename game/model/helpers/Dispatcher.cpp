#include "helpers/Dispatcher.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "data/building/Kbuildable.h"

namespace {

struct Hub {
    plat::EventDispatcher source;
    DispatcherHooks hooks;
};

// Kept for the whole run and never destroyed, so rules handed to it for good stay valid while the
// program exits.
Hub& hubState() {
    static Hub* instance = new Hub;
    return *instance;
}

const DispatcherHooks& h() { return hubState().hooks; }

template <class R, class... Args, class... Passed>
R ask(const std::function<R(Args...)>& hook, R fallback, Passed&&... args) {
    return hook ? hook(std::forward<Passed>(args)...) : fallback;
}

void send(std::string name, const EventData& data) { hubState().source.dispatchEventWith(std::move(name), false, data); }

void later(double seconds, std::function<void()> call) {
    if (h().delayedCall) h().delayedCall(seconds, std::move(call));
}

}  // namespace

bool hub::kbuildableLevel(const EventData& sent, const EventData& wanted) {
    bool fKind = sent.kbuildable == wanted.kbuildable;
    // Any level of a kind also hears its new-game-plus copies, which share its table kind.
    if (!fKind && wanted.level == -1 && wanted.kbuildable != nullptr && sent.kbuildable != nullptr) {
        const Kbuildable* original = wanted.kbuildable->getKbuildableOriginal();
        fKind = original != nullptr && original == sent.kbuildable->getKbuildableOriginal();
    }
    return fKind && (wanted.level == -1 || sent.level == wanted.level) && sent.count + 1 >= wanted.count;
}

plat::EventDispatcher& Dispatcher::getEventDispatcher() { return hubState().source; }

void Dispatcher::setHooks(DispatcherHooks hooks) { hubState().hooks = std::move(hooks); }

const DispatcherHooks& Dispatcher::hooks() { return h(); }

void Dispatcher::addGlobalListeners() {
    if (!ask(h().fMobile, false) && h().addTutorialStepComplete) {
        h().addTutorialStepComplete("LumberShown", [] {
            later(7, [] {
                if (h().showTutorialToast) h().showTutorialToast("Hold Down the Left Mouse Button to Autoclick!");
            });
        });
    }
    if (const Kbuildable* sailingSchool = ask(h().kbuildingSailingSchool, static_cast<const Kbuildable*>(nullptr))) {
        listen(hub::kbuildable, {.kbuildable = sailingSchool, .level = 1}, [] {
            if (!ask(h().fUpsellBattleSeen, false)) {
                later(3, [] {
                    if (h().openBattleshipUpsell) h().openBattleshipUpsell();
                });
            }
        }).release();
    }
    const Kstone* mineStone = ask(h().kstoneMine, static_cast<const Kstone*>(nullptr));
    if (mineStone != nullptr && ask(h().valueStoneUsed, 0.0, *mineStone) < 7) {
        listen(hub::stoneUsed, {.kstone = mineStone, .value = 7}, [] {
            if (!ask(h().fNewGamePlusRun, false) && h().showSuperMineHint) h().showSuperMineHint();
        }).release();
    }
}

void Dispatcher::dispatch(const HubEvent& event, const EventData& data) {
    // A stand-alone edition never loads the achievement list and nothing of its own listens, so
    // its events go out at once instead of piling up.
    if (!event.fWaitsForCheevos || ask(h().fStandalone, false) || ask(h().fCheevoLoaded, false)) {
        send(std::string(event.name), data);
        return;
    }
    listen(hub::cheevoLoaded, [name = std::string(event.name), data] { send(name, data); }).release();
}

plat::ScopedListener Dispatcher::subscribe(const HubEvent& event, const EventData& wanted,
                                           std::function<void(const EventData&)> callback) {
    auto id = std::make_shared<plat::ListenerId>(0);
    plat::ScopedListener listener(
        hubState().source, std::string(event.name),
        [id, matches = event.matches, fOnce = event.hearing == Hearing::Once, wanted,
         callback = std::move(callback)](plat::Event& sentEvent) {
            const EventData& sent = eventData(sentEvent);
            if (matches != nullptr && !matches(sent, wanted)) return;
            // Gone before the callback runs, so an event the callback sends cannot fire it again.
            if (fOnce) hubState().source.removeEventListener(*id);
            callback(sent);
        });
    *id = listener.id();
    return listener;
}
