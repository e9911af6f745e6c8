/*
 * Routes game events by name through one EventSource and asks the rest of the game for facts
 * through a set of hooks. A dispatch method fills the EventData fields its event needs and sends
 * them; the matching add method registers under the same name, often with a test on those fields.
 * Listeners are one-shot, ending after their first match, lasting, or plain, receiving the raw
 * event. Some events are held back until the achievement list is loaded. Hooks must be set before
 * the global listeners are added, because those consult them at once.
 */
#include "Dispatcher.h"

#include "EventStrings.h"

#include <memory>
#include <string_view>
#include <utility>

namespace {

// Names of the hub's fixed events that no object raises on itself.
namespace name {
// Each value must differ from the others here and from those in EventStrings: all events share one
// source, so equal names would reach each other's listeners.
constexpr std::string_view kbuildable = "kbuildable";
constexpr std::string_view buildStart = "build_start";
constexpr std::string_view worker = "worker";
constexpr std::string_view workersRemoved = "workersRemoved";
constexpr std::string_view research = "Library_Research";
constexpr std::string_view click = "Click_Object";
constexpr std::string_view lootFound = "Loot_Found";
constexpr std::string_view gemTrade = "gemtrade";
constexpr std::string_view freeGem = "free_gem";
constexpr std::string_view starterPack = "starterpack";
constexpr std::string_view moreGems = "ClickMoreGems";
constexpr std::string_view startShipGoods = "start_ship_goods";
constexpr std::string_view ngp = "NGP";
constexpr std::string_view newNewGamePlus = "new_new_game_plus";
constexpr std::string_view progressReset = "progress_reset";
constexpr std::string_view newLevelSystem = "newlevelsystem";
constexpr std::string_view artifactCollect = "ArtifactCollect";
constexpr std::string_view avatarBuy = "Avatar_Buy";
constexpr std::string_view dailyCheevo = "Daily_Cheevo";
constexpr std::string_view dailyCollect = "daily_collect";
constexpr std::string_view otherGames = "other_games";
constexpr std::string_view autoStarted = "AutoStarted";
constexpr std::string_view newDay = "new_day";
constexpr std::string_view timeSpecial = "Time_Special";
constexpr std::string_view timeSpecialEnd = "Time_Special_End";
constexpr std::string_view redButton = "use_red_button";
constexpr std::string_view flashSaleStart = "flash_sale_start";
constexpr std::string_view flashSaleEnd = "flash_sale_end";
constexpr std::string_view firework = "firework";
constexpr std::string_view settingsLoaded = "settingsloaded";
constexpr std::string_view playerLoaded = "PlayerLoaded";
constexpr std::string_view showDownload = "ShowDownload";
constexpr std::string_view completedDownload = "CompletedDownload";
constexpr std::string_view undergroundGem = "Underground_Gem";
constexpr std::string_view upgradeHalloween = "upgrade_halloween";
constexpr std::string_view candyUse = "candy_halloween_use";
constexpr std::string_view monsterUnlock = "event_monster_unlock";
constexpr std::string_view presentTrade = "present_trade";
constexpr std::string_view xmasMaterial = "xmas_raw_material";
constexpr std::string_view seedPlant = "seed_plant";
constexpr std::string_view hareBoost = "hare_boost";
constexpr std::string_view treeBoost = "tree_boost";
constexpr std::string_view easterStep = "easter_step";
constexpr std::string_view shineTrade = "shine_trade";
}  // namespace name

using Test = std::function<bool(const EventData&)>;
using Callback = Dispatcher::Callback;

// Listeners and hooks side by side. Replacing the hooks leaves the listeners registered.
struct Hub {
    EventSource source;
    DispatcherHooks hooks;
};

// Kept for the whole run and never destroyed, so subscriptions held by static objects can
// still end safely while the program exits.
Hub& hub() {
    static Hub* instance = new Hub;
    return *instance;
}

const DispatcherHooks& h() { return hub().hooks; }

// Calls a hook that may not be set; calling an empty std::function would throw, so the fallback
// answers instead. R is deduced from the hook and the fallback alike, which is why callers cast
// null to the exact pointer type.
template <class R, class... Args, class... Passed>
R ask(const std::function<R(Args...)>& hook, R fallback, Passed&&... args) {
    return hook ? hook(std::forward<Passed>(args)...) : fallback;
}

// The name is copied into the Event, so a name built on the spot may be passed. Without data the
// listeners see the default fields.
void send(std::string_view eventName, const EventData& data = {}) {
    hub().source.dispatchEvent(Event{std::string(eventName), data});
}

// Without a delayedCall hook the call is dropped, not made at once.
void later(double seconds, std::function<void()> call) {
    if (h().delayedCall) h().delayedCall(seconds, std::move(call));
}

// Whether a one-shot listener leaves the source before or after its callback. With CallBackFirst
// it is still registered while the callback runs.
enum class Order { UnregisterFirst, CallBackFirst };

// Registers a listener that calls back on the first event passing the test; an empty test passes
// every event. Events that fail leave it waiting: a wait for level 5 or more ignores 4, fires at 5
// and is gone by 6.
Subscription oneShot(std::string_view eventName, Test test, Callback callback,
                     Order order = Order::UnregisterFirst) {
    struct State {
        std::uint64_t id = 0;
        bool fFired = false;
    };
    // The listener has to know its own id to remove itself, but the id exists only once it is
    // registered. The shared state lets it be filled in afterwards.
    auto state = std::make_shared<State>();
    Subscription subscription = hub().source.addEventListener(
        eventName, [state, test = std::move(test), callback = std::move(callback), order](const Event& event) {
            // The guard keeps a call-back-first listener from firing again on an event its own
            // callback sends.
            if (state->fFired || (test && !test(event.data))) return;
            // Set before the callback, since an event sent from inside it must already find the
            // guard up.
            state->fFired = true;
            if (order == Order::UnregisterFirst) hub().source.remove(state->id);
            callback();
            if (order == Order::CallBackFirst) hub().source.remove(state->id);
        });
    state->id = subscription.id();
    return subscription;
}

// Calls back on each event that passes the test until the subscription ends; a null test passes
// them all.
Subscription lasting(std::string_view eventName, Test test, std::function<void(const EventData&)> callback) {
    return hub().source.addEventListener(eventName, [test = std::move(test), callback = std::move(callback)](const Event& event) {
        if (!test || test(event.data)) callback(event.data);
    });
}

// For callbacks that need nothing from the event's data.
Subscription lasting(std::string_view eventName, Callback callback) {
    return lasting(eventName, nullptr, [callback = std::move(callback)](const EventData&) { callback(); });
}

// Hands over the whole Event without any test, so the listener does its own filtering.
Subscription plain(std::string_view eventName, Dispatcher::Listener listener) {
    return hub().source.addEventListener(eventName, std::move(listener));
}

// Achievement conditions listen for these events only once the base game's achievement list is
// loaded, so until then the events wait for "cheevo_loaded", in the order they were sent. A
// stand-alone edition never loads that list and nothing of its own listens, so they go out at
// once there instead of piling up.
void sendWhenCheevosLoaded(std::function<void()> sendNow) {
    // Unset hooks count as false, so without them the events wait.
    if (ask(h().fStandalone, false) || ask(h().fCheevoLoaded, false)) {
        sendNow();
        return;
    }
    // Each held event is a one-shot listener of its own. The handle is released because nobody
    // keeps it and the wait must outlast this call.
    oneShot(EventStrings::CHEEVO_LOADED, nullptr, std::move(sendNow)).release();
}

// The starting point for events that carry a level; the other fields keep their defaults.
EventData withLevel(int level) {
    EventData data;
    data.level = level;
    return data;
}

}  // namespace

EventSource& Dispatcher::getEventDispatcher() { return hub().source; }

// Replaces the whole set: a hook absent from the new one goes back to its fallback even if the old
// set had it.
void Dispatcher::setHooks(DispatcherHooks hooks) { hub().hooks = std::move(hooks); }

// Refers to the hub's own set, so a later setHooks shows through a reference kept from here.
const DispatcherHooks& Dispatcher::hooks() { return h(); }

// Adds the tips and offers that belong to the whole run. Hooks are read here to decide what to
// register and again when an event fires. Call it once, as a second call would register everything
// again.
void Dispatcher::addGlobalListeners() {
    // The toast speaks of the left mouse button, so mobile is left out. An unset fMobile counts as
    // not mobile.
    if (!ask(h().fMobile, false) && h().addTutorialStepComplete) {
        h().addTutorialStepComplete("LumberShown", [] {
            // The toast hook is looked up when the seven seconds are over, so the set installed by
            // then answers.
            later(7, [] {
                if (h().showTutorialToast) h().showTutorialToast("Hold Down the Left Mouse Button to Autoclick!");
            });
        });
    }
    if (const Kbuildable* sailingSchool = ask(h().kbuildingSailingSchool, static_cast<const Kbuildable*>(nullptr))) {
        // Level 1 with count 0 lets the level alone decide: an event's count of 0 already gives 0
        // + 1 >= 0. The handle is released so that the listener stays without an owner.
        addListenerKbuildable(sailingSchool, [] {
            // Asked when the building is done, not at registration, so an offer seen in between is
            // not opened again. The one-shot is used up either way.
            if (!ask(h().fUpsellBattleSeen, false)) {
                later(3, [] {
                    if (h().openBattleshipUpsell) h().openBattleshipUpsell();
                });
            }
        }, 1, 0).release();
    }
    const Kstone* mineStone = ask(h().kstoneMine, static_cast<const Kstone*>(nullptr));
    // With 6 used the listener is added and waits for an event reporting 7 or more; with 7 already
    // used it is not added at all.
    if (mineStone != nullptr && ask(h().valueStoneUsed, 0.0, *mineStone) < 7) {
        addListenerStoneUsed(mineStone, 7, [] {
            // During a new game plus run the listener is spent without showing the hint.
            if (!ask(h().fNewGamePlusRun, false) && h().showSuperMineHint) h().showSuperMineHint();
        }).release();
    }
}

// Buildings and workers.

void Dispatcher::dispatchEventKbuildable(const Kbuildable* kbuildable, const std::string& stPopup, int level,
                                         int count, const Building* building) {
    // Toast and sounds come right away, even when the events below have to wait for the
    // achievement list.
    if (!stPopup.empty() && h().showBuildToast) h().showBuildToast(stPopup, building);
    EventData data;
    data.kbuildable = kbuildable;
    data.level = level;
    data.count = count;
    // The data is captured by value because the send may come long after this call has returned.
    // The objects its pointers name must still exist then.
    sendWhenCheevosLoaded([data] {
        send(name::kbuildable, data);
        // Sent second and without data, so listeners for a particular building are called before
        // those for any completed build.
        send(EventStrings::BUILD_COMPLETE);
    });
    if (h().playSound) {
        h().playSound("Build_Complete");
        h().playSound("City");
    }
}

// Waits for a building to be completed. A level of -1 accepts any level, and a null kbuildable
// matches only an event that names none.
Subscription Dispatcher::addListenerKbuildable(const Kbuildable* kbuildable, Callback callback, int level,
                                               int count) {
    return oneShot(name::kbuildable, [kbuildable, level, count](const EventData& e) {
        bool fKind = e.kbuildable == kbuildable;
        // When any level will do, another kind counts too if both share an asset block. The null
        // check keeps two unknown blocks from passing as the same one.
        if (!fKind && level == -1 && kbuildable != nullptr && e.kbuildable != nullptr) {
            const void* assetBlock = ask(h().assetBlockOf, static_cast<const void*>(nullptr), *kbuildable);
            fKind = assetBlock != nullptr && assetBlock == ask(h().assetBlockOf, static_cast<const void*>(nullptr), *e.kbuildable);
        }
        // One is added to the event's count before comparing: a wait for 3 is met by an event
        // carrying 2.
        return fKind && (level == -1 || e.level == level) && e.count + 1 >= count;
    }, std::move(callback));
}

Subscription Dispatcher::addListenerBuildComplete(Listener listener) {
    return plain(EventStrings::BUILD_COMPLETE, std::move(listener));
}

// Sends the start of a build, the event addListenerKbuildableStart waits for. Unlike completion,
// it goes out at once even before the achievement list is loaded.
void Dispatcher::dispatchListenerKbuildable(const Kbuildable* kbuildable) {
    EventData data;
    data.kbuildable = kbuildable;
    send(name::buildStart, data);
}

Subscription Dispatcher::addListenerKbuildableStart(const Kbuildable* kbuildable, Callback callback) {
    return oneShot(name::buildStart, [kbuildable](const EventData& e) { return e.kbuildable == kbuildable; },
                   std::move(callback));
}

// Held back by the same rule as completed buildings, so the two keep their order while waiting.
void Dispatcher::dispatchBuildingCompleteSave() {
    sendWhenCheevosLoaded([] { send(EventStrings::BUILDING_COMPLETE_SAVE); });
}

Subscription Dispatcher::addListenerBuildingCompleteSave(Listener listener) {
    return plain(EventStrings::BUILDING_COMPLETE_SAVE, std::move(listener));
}

void Dispatcher::dispatchEventWorker(double population, const Kbuildable* kbuildable) {
    EventData data;
    data.population = population;
    data.kbuildable = kbuildable;
    send(name::worker, data);
}

Subscription Dispatcher::addListenerWorker(Callback callback, double population, const Kbuildable* kbuildable) {
    return oneShot(name::worker, [population, kbuildable](const EventData& e) {
        // Either the event's own crew is large enough at the same building, or, when no building
        // is asked for, the total from populationUsed is. A wait for 10 at one building is met by
        // 12 there but not by 12 elsewhere.
        return (e.population >= population && e.kbuildable == kbuildable) ||
               (kbuildable == nullptr && ask(h().populationUsed, 0.0) >= population);
    }, std::move(callback));
}

void Dispatcher::dispatchWorkerManage() { send(EventStrings::WORKER_MANAGE); }

Subscription Dispatcher::addListenerWorkerManage(Callback callback) {
    return lasting(EventStrings::WORKER_MANAGE, std::move(callback));
}

void Dispatcher::dispatchWorkersRemoved(Workable* workable) {
    EventData data;
    data.workable = workable;
    send(name::workersRemoved, data);
}

// The callback receives the pointer as it was sent, null included.
Subscription Dispatcher::addListenerWorkersRemoved(std::function<void(Workable*)> callback) {
    return lasting(name::workersRemoved, nullptr,
                   [callback = std::move(callback)](const EventData& e) { callback(e.workable); });
}

void Dispatcher::dispatchListenerResearch() { send(name::research); }

Subscription Dispatcher::addListenerResearch(Callback callback) {
    return oneShot(name::research, nullptr, std::move(callback));
}

// Building categories, multipliers and abilities.

void Dispatcher::dispatchEventKbuildcat(const Kbuildcat* kbuildcat, bool fFinish) {
    // The event takes its name from the category, so without one there is nothing to send.
    if (kbuildcat == nullptr) return;
    EventData data;
    data.kbuildcat = kbuildcat;
    data.fFinish = fFinish;
    // The name is asked for now and stored with the data, while the send itself may come later.
    sendWhenCheevosLoaded([eventName = ask(h().nameKbuildcat, std::string(), *kbuildcat), data] { send(eventName, data); });
}

Subscription Dispatcher::addListenerKbuildcat(const Kbuildcat& kbuildcat, Callback callback, bool fFinish) {
    return oneShot(ask(h().nameKbuildcat, std::string(), kbuildcat),
                   [kbuildcat = &kbuildcat, fFinish](const EventData& e) {
                       // The pointer is compared although the name already depends on the
                       // category: without the naming hook all categories share the empty name.
                       // fFinish must be equal, so a wait for the finish ignores an event with
                       // fFinish false.
                       return e.kbuildcat == kbuildcat && e.fFinish == fFinish;
                   },
                   std::move(callback));
}

// The category travels as the event's name alone; the data holds just the value.
void Dispatcher::dispatchEventMultiplier(const Kmultipliercat& kmultcat, double value) {
    EventData data;
    data.value = value;
    send(ask(h().nameKmultipliercat, std::string(), kmultcat), data);
}

// Met at the value or above, so a wait for 2 fires on 2.5. The present value is not looked at
// here; the next event decides.
Subscription Dispatcher::addListenerMultiplier(double value, const Kmultipliercat& kmultcat, Callback callback) {
    return oneShot(ask(h().nameKmultipliercat, std::string(), kmultcat),
                   [value](const EventData& e) { return e.value >= value; }, std::move(callback));
}

// The ability is known by the event's name alone, and no data goes with it.
void Dispatcher::dispatchEventKability(const Kability& kability) {
    send(ask(h().stnameKability, std::string(), kability));
}

Subscription Dispatcher::addListenerKability(const Kability& kability, Listener listener) {
    return plain(ask(h().stnameKability, std::string(), kability), std::move(listener));
}

// Taps, loot and the economy.

void Dispatcher::dispatchEventClick(EventTarget* objectClicked) {
    EventData data;
    data.objectClicked = objectClicked;
    send(name::click, data);
}

Subscription Dispatcher::addListenerClick(Callback callback, std::function<bool(const EventTarget&)> fClass) {
    Test test;
    if (fClass) {
        // With a class test, a click event without an object never counts. Without one the test
        // stays empty and each click event calls back.
        test = [fClass = std::move(fClass)](const EventData& e) {
            return e.objectClicked != nullptr && fClass(*e.objectClicked);
        };
    }
    return lasting(name::click, std::move(test), [callback = std::move(callback)](const EventData&) { callback(); });
}

// Ends all click listeners together, including those whose owners still hold a Subscription.
void Dispatcher::removeClickListeners() { hub().source.removeEventListeners(name::click); }

void Dispatcher::dispatchLootFound() { send(name::lootFound); }

void Dispatcher::dispatchStoneUsed(const Kstone* kstone, double value) {
    EventData data;
    data.kstone = kstone;
    data.value = value;
    send(EventStrings::STONE_USED, data);
}

Subscription Dispatcher::addListenerStoneUsed(const Kstone* kstone, double value, Callback callback) {
    // A null kstone accepts any stone. The value of the single event is compared and nothing is
    // added up: two events of 4 do not meet a wait for 7.
    return oneShot(EventStrings::STONE_USED, [kstone, value](const EventData& e) {
        return (kstone == nullptr || e.kstone == kstone) && e.value >= value;
    }, std::move(callback));
}

// Lasting and without a value test: it calls back on each matching use, and any counting is left
// to the callback.
Subscription Dispatcher::addListenerStoneUsedDaily(const Kstone* kstone, Callback callback) {
    return lasting(EventStrings::STONE_USED,
                   [kstone](const EventData& e) { return kstone == nullptr || e.kstone == kstone; },
                   [callback = std::move(callback)](const EventData&) { callback(); });
}

void Dispatcher::dispatchEventBank(const ResVal* resval) {
    EventData data;
    data.resval = resval;
    send(EventStrings::VEST_FULL, data);
}

Subscription Dispatcher::addListenerBank(const Kresource* kresource, double value, Callback callback) {
    // A null kresource accepts any resource. Resource and amount both come from hooks; with the
    // amount hook unset the amount is 0, so a wait for more than 0 is never met.
    return oneShot(EventStrings::VEST_FULL, [kresource, value](const EventData& e) {
        if (e.resval == nullptr) return false;
        const bool fResource =
            kresource == nullptr || ask(h().resourceOfResVal, static_cast<const Kresource*>(nullptr), *e.resval) == kresource;
        return fResource && ask(h().amountOfResVal, 0.0, *e.resval) >= value;
    }, std::move(callback));
}

void Dispatcher::dispatchEventCasino(const ClickResult* clickresult) {
    EventData data;
    data.clickresult = clickresult;
    send(EventStrings::CASINO_LOOT, data);
}

Subscription Dispatcher::addListenerCasino(std::function<bool(const ClickResult&)> fLootOfClass, Callback callback) {
    // An empty class test matches no loot and the listener waits on, the reverse of
    // addListenerClick, where an empty test matches every click.
    return oneShot(EventStrings::CASINO_LOOT, [fLootOfClass = std::move(fLootOfClass)](const EventData& e) {
        return e.clickresult != nullptr && fLootOfClass && fLootOfClass(*e.clickresult);
    }, std::move(callback));
}

void Dispatcher::dispatchEventAltar(const AttrB* attrb) {
    EventData data;
    data.attrb = attrb;
    send(EventStrings::ALTAR_COLLECT, data);
}

Subscription Dispatcher::addListenerAltarStone(Callback callback, const std::string& stkstonecat) {
    // An empty category never matches. This also keeps the hook's empty fallback from passing as
    // the category asked for.
    return oneShot(EventStrings::ALTAR_COLLECT, [stkstonecat](const EventData& e) {
        return e.attrb != nullptr && !stkstonecat.empty() &&
               ask(h().stoneCategoryOf, std::string(), *e.attrb) == stkstonecat;
    }, std::move(callback), Order::CallBackFirst);
}

Subscription Dispatcher::addListenerAltarResource(Callback callback, const Kresource* kresource) {
    // Null matches nothing here, whereas in addListenerBank it stands for any resource. Otherwise
    // a reward without a resource would equal a wait without one.
    return oneShot(EventStrings::ALTAR_COLLECT, [kresource](const EventData& e) {
        return e.attrb != nullptr && kresource != nullptr &&
               ask(h().resourceOf, static_cast<const Kresource*>(nullptr), *e.attrb) == kresource;
    }, std::move(callback), Order::CallBackFirst);
}

Subscription Dispatcher::addListenerAltarHarvest(Callback callback, const Kmultipliercat* kmultcat) {
    // The null rule of addListenerAltarResource, applied to the multiplier category.
    return oneShot(EventStrings::ALTAR_COLLECT, [kmultcat](const EventData& e) {
        return e.attrb != nullptr && kmultcat != nullptr &&
               ask(h().multiplierCategoryOf, static_cast<const Kmultipliercat*>(nullptr), *e.attrb) == kmultcat;
    }, std::move(callback), Order::CallBackFirst);
}

void Dispatcher::dispatchSellGoods() { send(EventStrings::SELL_GOODS); }

Subscription Dispatcher::addListenerSellGoods(Listener listener) {
    return plain(EventStrings::SELL_GOODS, std::move(listener));
}

// Passes the address of the caller's map without copying it, so the map must stay alive and
// unchanged while listeners run, and none may keep the pointer.
void Dispatcher::dispatchSellValue(const MpKresourceValue& mpkresource_value) {
    EventData data;
    data.mpkresource_value = &mpkresource_value;
    send(EventStrings::SELL_VALUE, data);
}

Subscription Dispatcher::addListenerSellValue(Callback callback, double value, const Kresource* kresource) {
    return oneShot(EventStrings::SELL_VALUE, [value, kresource](const EventData& e) {
        if (e.mpkresource_value == nullptr) return false;
        // With a resource, only its own entry counts, and a missing entry is no match. Without
        // one, a single resource must reach the value by itself: 60 of one and 50 of another do
        // not meet 100.
        if (kresource != nullptr) {
            const auto it = e.mpkresource_value->find(kresource);
            return it != e.mpkresource_value->end() && it->second >= value;
        }
        for (const auto& [kres, sellValue] : *e.mpkresource_value) {
            if (sellValue >= value) return true;
        }
        return false;
    }, std::move(callback), Order::CallBackFirst);
}

void Dispatcher::dispatchGemTrade() { send(name::gemTrade); }

Subscription Dispatcher::addListenerGemTrade(Callback callback, double value) {
    // The event is just the prompt: the amount is asked from the hook each time it arrives. With
    // that hook unset the amount stays 0.
    return oneShot(name::gemTrade, [value](const EventData&) { return ask(h().cGemsUsedTraded, 0.0) >= value; },
                   std::move(callback), Order::CallBackFirst);
}

void Dispatcher::dispatchFreeGem(bool fShow) {
    EventData data;
    data.fShow = fShow;
    send(name::freeGem, data);
}

Subscription Dispatcher::addListenerFreeGem(Listener listener) { return plain(name::freeGem, std::move(listener)); }

void Dispatcher::dispatchStarterPack() { send(name::starterPack); }

Subscription Dispatcher::addListenerStarterPack(Listener listener) {
    return plain(name::starterPack, std::move(listener));
}

void Dispatcher::dispatchMoreGems() { send(name::moreGems); }

Subscription Dispatcher::addListenerMoreGems(Callback callback) {
    return oneShot(name::moreGems, nullptr, std::move(callback));
}

// Ships, cities, mines and treasure.

void Dispatcher::dispatchShipSail() { send(EventStrings::SHIP_START_SAIL); }

Subscription Dispatcher::addListenerShipSail(Callback callback, double value,
                                             std::optional<std::vector<const Ship*>> rgship) {
    // The ships are counted by the hook at each sailing. No list reaches the hook as null, while
    // an empty list reaches it as an empty list. The listener owns the list but not the ships,
    // which must outlive the wait.
    return oneShot(EventStrings::SHIP_START_SAIL, [value, rgship = std::move(rgship)](const EventData&) {
        return ask(h().cShipsSailing, 0.0, rgship ? &*rgship : nullptr) >= value;
    }, std::move(callback));
}

void Dispatcher::dispatchStartShip() { send(name::startShipGoods); }

Subscription Dispatcher::addListenerStartShip(Listener listener) {
    return plain(name::startShipGoods, std::move(listener));
}

void Dispatcher::dispatchExploreDist(double meters) {
    EventData data;
    data.meters = meters;
    // Every distance held back keeps its own meters; several waiting events are sent one by one,
    // not summed.
    sendWhenCheevosLoaded([data] { send(EventStrings::EXPLORE_DIST, data); });
}

Subscription Dispatcher::addListenerExploreDist(std::function<void(double meters)> callback) {
    return lasting(EventStrings::EXPLORE_DIST, nullptr,
                   [callback = std::move(callback)](const EventData& e) { callback(e.meters); });
}

void Dispatcher::dispatchCityFind(const Kcity* kcity) {
    EventData data;
    data.kcity = kcity;
    // Both counts are asked for at this moment, so a find must be recorded before this call to be
    // included. A null city gives a count of 0 and still reports the total.
    data.count = kcity != nullptr ? ask(h().countKcity, 0.0, *kcity) : 0;
    data.countTotal = ask(h().cCityDiscovered, 0.0);
    send(EventStrings::CITY_FIND, data);
}

Subscription Dispatcher::addListenerCityFind(Callback callback, double count, const Kcity* kcity) {
    return oneShot(EventStrings::CITY_FIND, [count, kcity](const EventData& e) {
        // Without a city the total decides, with one its own count. An event with count 1 and
        // total 5 meets a wait for 5 in all, but not a wait for 2 of that city.
        return kcity == nullptr ? e.countTotal >= count : e.kcity == kcity && e.count >= count;
    }, std::move(callback), Order::CallBackFirst);
}

void Dispatcher::dispatchMineFind() { send(EventStrings::MINE_FIND); }

// Lasting, so the callback runs at each find and not just the next.
Subscription Dispatcher::addListenerMineFind(Callback callback) {
    return lasting(EventStrings::MINE_FIND, std::move(callback));
}

void Dispatcher::dispatchEventTreasure() { send(EventStrings::TREASURE_IN_TREASURE); }

Subscription Dispatcher::addListenerTreasure(Callback callback) {
    return oneShot(EventStrings::TREASURE_IN_TREASURE, nullptr, std::move(callback));
}

// Progression.

void Dispatcher::dispatchLevelup(int level, bool fWork) {
    EventData data = withLevel(level);
    data.fWork = fWork;
    send(EventStrings::LEVEL_CHANGE, data);
}

// Compared with >=, so a jump past the awaited level still counts: an event for level 6 meets a
// wait for 5. fWork has to be equal, which keeps the two sorts of level change apart.
Subscription Dispatcher::addListenerLevelup(int level, Callback callback, bool fWork) {
    return oneShot(EventStrings::LEVEL_CHANGE,
                   [level, fWork](const EventData& e) { return e.level >= level && e.fWork == fWork; },
                   std::move(callback));
}

void Dispatcher::dispatchNGP() { send(name::ngp); }

// Calls back at each such event, not just the first, until the subscription ends.
Subscription Dispatcher::addListenerNGP(Callback callback) { return lasting(name::ngp, std::move(callback)); }

void Dispatcher::dispatchNewNewGamePlus() { send(name::newNewGamePlus); }

void Dispatcher::dispatchProgressReset() { send(name::progressReset); }

void Dispatcher::dispatchNewLevelSystem() { send(name::newLevelSystem); }

Subscription Dispatcher::addListenerNewLevelSystem(Listener listener) {
    return plain(name::newLevelSystem, std::move(listener));
}

void Dispatcher::dispatchArtifact(const Kartifact* kartifact) {
    EventData data;
    data.kartifact = kartifact;
    send(name::artifactCollect, data);
}

// A null kartifact accepts any artifact.
Subscription Dispatcher::addListenerArtifact(const Kartifact* kartifact, Callback callback) {
    return oneShot(name::artifactCollect,
                   [kartifact](const EventData& e) { return kartifact == nullptr || e.kartifact == kartifact; },
                   std::move(callback));
}

void Dispatcher::dispatchAvatarBuy(const Kavatar* kavatar) {
    EventData data;
    data.kavatar = kavatar;
    send(name::avatarBuy, data);
}

// Null matches only an event without an avatar; it does not stand for any avatar, as null does in
// addListenerArtifact.
Subscription Dispatcher::addListenerAvatarBuy(const Kavatar* kavatar, Callback callback) {
    return oneShot(name::avatarBuy, [kavatar](const EventData& e) { return e.kavatar == kavatar; },
                   std::move(callback));
}

// Also sets free the events held by sendWhenCheevosLoaded, so the achievement conditions must be
// listening by now. From here on fCheevoLoaded has to answer true, or later events wait for
// another of these.
void Dispatcher::dispatchCheevoLoaded() { send(EventStrings::CHEEVO_LOADED); }

// Does not look whether the list is loaded already: a listener added afterwards waits for the next
// such event.
Subscription Dispatcher::addListenerCheevoLoaded(Callback callback) {
    return oneShot(EventStrings::CHEEVO_LOADED, nullptr, std::move(callback));
}

void Dispatcher::dispatchDailyCheevo() { send(name::dailyCheevo); }

Subscription Dispatcher::addListenerDailyCheevo(Callback callback) {
    return lasting(name::dailyCheevo, std::move(callback));
}

void Dispatcher::dispatchDailyRewardCollect(int level) { send(name::dailyCollect, withLevel(level)); }

void Dispatcher::dispatchOtherGames() { send(name::otherGames); }

Subscription Dispatcher::addListenerOtherGames(Callback callback) {
    return lasting(name::otherGames, std::move(callback));
}

void Dispatcher::dispatchEventMusic() { send(EventStrings::MUSIC_SWITCH); }

Subscription Dispatcher::addListenerMusic(Listener listener) {
    return plain(EventStrings::MUSIC_SWITCH, std::move(listener));
}

void Dispatcher::dispatchAutoClick(bool fStart) {
    EventData data;
    data.fStart = fStart;
    send(name::autoStarted, data);
}

// The callback gets fStart itself, so one listener serves both starting and stopping.
Subscription Dispatcher::addListenerAutoClick(std::function<void(bool fStart)> callback) {
    return lasting(name::autoStarted, nullptr,
                   [callback = std::move(callback)](const EventData& e) { callback(e.fStart); });
}

// Time, calendar and sales.

void Dispatcher::dispatchNewDay() { send(name::newDay); }

Subscription Dispatcher::addListenerNewDay(Listener listener) { return plain(name::newDay, std::move(listener)); }

void Dispatcher::dispatchTimeSpecial(const Ktimespecial* ktimespecial) {
    EventData data;
    data.ktimespecial = ktimespecial;
    send(name::timeSpecial, data);
}

// Matched by pointer, so events for another special leave the listener waiting.
Subscription Dispatcher::addListenerTimeSpecial(const Ktimespecial* ktimespecial, Callback callback) {
    return oneShot(name::timeSpecial, [ktimespecial](const EventData& e) { return e.ktimespecial == ktimespecial; },
                   std::move(callback));
}

// Start and end carry the same data under different names, so a listener for one does not hear the
// other.
void Dispatcher::dispatchTimeSpecialEnd(const Ktimespecial* ktimespecial) {
    EventData data;
    data.ktimespecial = ktimespecial;
    send(name::timeSpecialEnd, data);
}

Subscription Dispatcher::addListenerTimeSpecialEnd(const Ktimespecial* ktimespecial, Callback callback) {
    return oneShot(name::timeSpecialEnd,
                   [ktimespecial](const EventData& e) { return e.ktimespecial == ktimespecial; }, std::move(callback));
}

void Dispatcher::dispatchRedButton(const Ktimespecial* ktimespecial) {
    EventData data;
    data.ktimespecial = ktimespecial;
    send(name::redButton, data);
}

void Dispatcher::dispatchFlashSaleStart() { send(name::flashSaleStart); }

// Lasting, so one registration covers each sale that starts while the subscription is held.
Subscription Dispatcher::addListenerFlashSaleStart(Callback callback) {
    return lasting(name::flashSaleStart, std::move(callback));
}

void Dispatcher::dispatchFlashSaleEnd() { send(name::flashSaleEnd); }

Subscription Dispatcher::addListenerFlashSaleEnd(Callback callback) {
    return lasting(name::flashSaleEnd, std::move(callback));
}

void Dispatcher::dispatchFirework() { send(name::firework); }

Subscription Dispatcher::addListenerFirework(Listener listener) { return plain(name::firework, std::move(listener)); }

// Start-up, loading and downloads.

void Dispatcher::dispatchSettingsLoaded() { send(name::settingsLoaded); }

Subscription Dispatcher::addListenerSettings(Callback callback) {
    // The event may already have passed, and a late caller would then wait in vain. So the
    // callback runs at once, before this method returns, and the Subscription handed back is
    // empty.
    if (ask(h().fSettingsLoaded, false)) {
        callback();
        return {};
    }
    return oneShot(name::settingsLoaded, nullptr, std::move(callback));
}

void Dispatcher::dispatchPlayerLoaded() { send(name::playerLoaded); }

// Makes no check like that of addListenerSettings, so it must be registered before
// dispatchPlayerLoaded.
Subscription Dispatcher::addListenerPlayerLoaded(Callback callback) {
    return oneShot(name::playerLoaded, nullptr, std::move(callback));
}

void Dispatcher::dispatchShowDownloading() { send(name::showDownload); }

Subscription Dispatcher::addListenerShowDownload(Callback callback) {
    return oneShot(name::showDownload, nullptr, std::move(callback));
}

void Dispatcher::dispatchDownloadComplete() { send(name::completedDownload); }

// Ends with the first completed download; a later one needs a new registration.
Subscription Dispatcher::addListenerDownloadComplete(Callback callback) {
    return oneShot(name::completedDownload, nullptr, std::move(callback));
}

void Dispatcher::dispatchUndergroundGem() { send(name::undergroundGem); }

Subscription Dispatcher::addListenerUndergroundGem(Callback callback) {
    return oneShot(name::undergroundGem, nullptr, std::move(callback));
}

// Special events.

void Dispatcher::dispatchEventUpgrade() { send(name::upgradeHalloween); }

Subscription Dispatcher::addListenerEventUpgrade(Listener listener) {
    return plain(name::upgradeHalloween, std::move(listener));
}

void Dispatcher::dispatchCandyUse() { send(name::candyUse); }

Subscription Dispatcher::addListenerCandyUse(Listener listener) { return plain(name::candyUse, std::move(listener)); }

void Dispatcher::dispatchMonsterUnlock() { send(name::monsterUnlock); }

Subscription Dispatcher::addListenerMonsterUnlock(Listener listener) {
    return plain(name::monsterUnlock, std::move(listener));
}

void Dispatcher::dispatchPresentTrade(int level) { send(name::presentTrade, withLevel(level)); }

// A higher level counts as well: trading at level 4 meets a wait for 3.
Subscription Dispatcher::addListenerPresentTrade(Callback callback, int level) {
    return oneShot(name::presentTrade, [level](const EventData& e) { return e.level >= level; }, std::move(callback));
}

void Dispatcher::dispatchXmasMaterial(double cresource) {
    EventData data;
    data.cresource = cresource;
    send(name::xmasMaterial, data);
}

// Compares the amount carried by one event; smaller amounts from several events are not added
// together.
Subscription Dispatcher::addListenerXmasMaterial(Callback callback, double cresource) {
    return oneShot(name::xmasMaterial, [cresource](const EventData& e) { return e.cresource >= cresource; },
                   std::move(callback));
}

void Dispatcher::dispatchSeedPlant(int levelSeed) { send(name::seedPlant, withLevel(levelSeed)); }

// The level must be equal, unlike in addListenerPresentTrade: planting level 5 does not meet a
// wait for 4.
Subscription Dispatcher::addListenerSeedPlant(int levelSeed, Callback callback) {
    return oneShot(name::seedPlant, [levelSeed](const EventData& e) { return e.level == levelSeed; },
                   std::move(callback));
}

void Dispatcher::dispatchHareBoost(double multiplier) {
    EventData data;
    data.multiplier = multiplier;
    send(name::hareBoost, data);
}

// A stronger boost also counts: 3 meets a wait for 2.
Subscription Dispatcher::addListenerHareBoost(double multiplier, Callback callback) {
    return oneShot(name::hareBoost, [multiplier](const EventData& e) { return e.multiplier >= multiplier; },
                   std::move(callback));
}

// Fills the same field as dispatchHareBoost but under another name, so the two boosts do not meet
// each other's listeners.
void Dispatcher::dispatchEventTreeMultiplier(double multiplier) {
    EventData data;
    data.multiplier = multiplier;
    send(name::treeBoost, data);
}

Subscription Dispatcher::addListenerTreeBoost(double multiplier, Callback callback) {
    return oneShot(name::treeBoost, [multiplier](const EventData& e) { return e.multiplier >= multiplier; },
                   std::move(callback));
}

void Dispatcher::dispatchEasterStep(int istep) {
    EventData data;
    data.istep = istep;
    send(name::easterStep, data);
}

// The step must be equal: step 4 does not meet a wait for 3, so a skipped step leaves its listener
// waiting.
Subscription Dispatcher::addListenerEasterStep(int istep, Callback callback) {
    return oneShot(name::easterStep, [istep](const EventData& e) { return e.istep == istep; }, std::move(callback));
}

void Dispatcher::dispatchShineTrade() { send(name::shineTrade); }

// Fires for one trade of any kind, as the event carries no data to tell them apart.
Subscription Dispatcher::addListenerShineTrade(Callback callback) {
    return oneShot(name::shineTrade, nullptr, std::move(callback));
}
