/*
 * Gives the rest of the game static calls to announce that something happened and to wait for it,
 * mostly in dispatch and addListener pairs. A dispatch call carries the facts of the moment as
 * arguments, and the listen call takes the wanted values beside a callback. Where an event carries
 * too little for the test, the value comes from DispatcherHooks, which keeps this header free of
 * the subsystems above it. That sets an order: setHooks first, then addGlobalListeners at the end
 * of start-up, and a total must be up to date before its event is dispatched.
 */
#pragma once
#include "DispatcherHooks.h"
#include "Event.h"
#include "EventSource.h"
#include "EventTarget.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Forward declarations are enough here because these types appear only as pointers in the
// signatures. Kbuildable, Kstone, Kresource and other kinds are already declared by
// DispatcherHooks.h.
class Kartifact;
class Kavatar;
class Ktimespecial;
class Workable;

// The game-wide event hub between subsystems that hold no reference to each other. Plain
// listeners hear every event of their name; lasting ones every event that passes their test;
// one-shot ones the first such event, after which they are gone. Every listen operation hands
// back the Subscription that owns its listener.
class Dispatcher {
public:
    using Callback = std::function<void()>;
    using Listener = EventSource::Listener;

    // Returns a reference, so callers work on the shared source and not on a copy. It is also the
    // way to events for which the class has a dispatch call but no listen call, such as
    // dispatchLootFound or dispatchProgressReset.
    static EventSource& getEventDispatcher();
    // Takes the hooks as one complete set; there is no call for a single slot, and hooks() gives
    // read access only.
    static void setHooks(DispatcherHooks hooks);
    static const DispatcherHooks& hooks();
    // The three rules of other subsystems, once, at the end of start-up.
    static void addGlobalListeners();

    // Buildings and workers.
    static void dispatchEventKbuildable(const Kbuildable* kbuildable, const std::string& stPopup = {}, int level = 0,
                                        int count = 1, const Building* building = nullptr);
    // The defaults differ from those of the dispatch side: an event reports a count of 1 unless
    // told otherwise, while a listener asks for a count of 0. Keep this in mind before changing
    // either default.
    static Subscription addListenerKbuildable(const Kbuildable* kbuildable, Callback callback, int level = 0,
                                              int count = 0);
    static Subscription addListenerBuildComplete(Listener listener);
    // Sends an event and registers nothing, in spite of the word Listener in its name: it takes no
    // callback and returns no Subscription. The same goes for dispatchListenerResearch.
    static void dispatchListenerKbuildable(const Kbuildable* kbuildable);
    static Subscription addListenerKbuildableStart(const Kbuildable* kbuildable, Callback callback);
    static void dispatchBuildingCompleteSave();
    static Subscription addListenerBuildingCompleteSave(Listener listener);
    static void dispatchEventWorker(double population, const Kbuildable* kbuildable);
    static Subscription addListenerWorker(Callback callback, double population = 0,
                                          const Kbuildable* kbuildable = nullptr);
    static void dispatchWorkerManage();
    static Subscription addListenerWorkerManage(Callback callback);
    static void dispatchWorkersRemoved(Workable* workable);
    // The callback receives the Workable, unlike a plain Callback, which has no parameters and so
    // learns nothing about the event.
    static Subscription addListenerWorkersRemoved(std::function<void(Workable*)> callback);
    static void dispatchListenerResearch();
    static Subscription addListenerResearch(Callback callback);

    // Building categories, multipliers and abilities: events named by their data.
    static void dispatchEventKbuildcat(const Kbuildcat* kbuildcat, bool fFinish = true);
    // The category is a reference here but a pointer in the dispatch call, so a listener must name
    // a real category. The name of this event family comes from the nameKbuildcat hook, so the
    // hooks have to be set before anyone listens. Both sides default fFinish to true; changing one
    // default alone would part callers that rely on the other.
    static Subscription addListenerKbuildcat(const Kbuildcat& kbuildcat, Callback callback, bool fFinish = true);
    static void dispatchEventMultiplier(const Kmultipliercat& kmultcat, double value);
    // The value comes before the category here, the reverse of dispatchEventMultiplier.
    static Subscription addListenerMultiplier(double value, const Kmultipliercat& kmultcat, Callback callback);
    static void dispatchEventKability(const Kability& kability);
    static Subscription addListenerKability(const Kability& kability, Listener listener);

    // Taps, loot and the economy.
    static void dispatchEventClick(EventTarget* objectClicked);
    // fClass, when given, tells whether the tapped object is of the class the caller wants.
    static Subscription addListenerClick(Callback callback,
                                         std::function<bool(const EventTarget&)> fClass = nullptr);
    // T cannot be deduced from the callback, so it must be written out, as in
    // addListenerClick<T>(callback). A call without it picks the overload above, with no class
    // test.
    template <class T>
    static Subscription addListenerClick(Callback callback) {
        // The pointer form of dynamic_cast yields null on a mismatch instead of throwing, so a tap
        // on another class simply fails the test. Objects of classes derived from T pass as well.
        // The two arguments select the non-template overload, so this does not call itself.
        return addListenerClick(std::move(callback),
                                [](const EventTarget& target) { return dynamic_cast<const T*>(&target) != nullptr; });
    }
    // Takes no Subscription, so it concerns click listeners at large and not those of one caller.
    // To end a single listener, use the Subscription that owns it.
    static void removeClickListeners();
    static void dispatchLootFound();
    static void dispatchStoneUsed(const Kstone* kstone, double value);
    static Subscription addListenerStoneUsed(const Kstone* kstone, double value, Callback callback);
    static Subscription addListenerStoneUsedDaily(const Kstone* kstone, Callback callback);
    static void dispatchEventBank(const ResVal* resval);
    // ResVal is only a declared name to the hub, so the resource and the amount to compare are
    // read through the resourceOfResVal and amountOfResVal hooks.
    static Subscription addListenerBank(const Kresource* kresource, double value, Callback callback);
    static void dispatchEventCasino(const ClickResult* clickresult);
    // fLootOfClass tells whether the click result's loot is of the stone class the caller wants.
    static Subscription addListenerCasino(std::function<bool(const ClickResult&)> fLootOfClass, Callback callback);
    // One event serves three listen calls, each interested in a different kind of benefit. The
    // stoneCategoryOf, resourceOf and multiplierCategoryOf hooks tell the kinds apart.
    static void dispatchEventAltar(const AttrB* attrb);
    // The category is plain text and must be spelled as the stoneCategoryOf hook spells it, for
    // example "Power"; the compiler cannot catch a typing error.
    static Subscription addListenerAltarStone(Callback callback, const std::string& stkstonecat);
    static Subscription addListenerAltarResource(Callback callback, const Kresource* kresource);
    static Subscription addListenerAltarHarvest(Callback callback, const Kmultipliercat* kmultcat);
    static void dispatchSellGoods();
    static Subscription addListenerSellGoods(Listener listener);
    static void dispatchSellValue(const MpKresourceValue& mpkresource_value);
    static Subscription addListenerSellValue(Callback callback, double value, const Kresource* kresource = nullptr);
    static void dispatchGemTrade();
    // The event carries no amount, so the value is measured against the total from the
    // cGemsUsedTraded hook. Raise that total before calling dispatchGemTrade, or the test sees the
    // old one.
    static Subscription addListenerGemTrade(Callback callback, double value);
    static void dispatchFreeGem(bool fShow);
    static Subscription addListenerFreeGem(Listener listener);
    static void dispatchStarterPack();
    static Subscription addListenerStarterPack(Listener listener);
    static void dispatchMoreGems();
    static Subscription addListenerMoreGems(Callback callback);

    // Ships, cities, mines and treasure.
    static void dispatchShipSail();
    // rgship: the ships to count; all the player's ships when none is given.
    static Subscription addListenerShipSail(Callback callback, double value,
                                            std::optional<std::vector<const Ship*>> rgship = std::nullopt);
    static void dispatchStartShip();
    static Subscription addListenerStartShip(Listener listener);
    static void dispatchExploreDist(double meters);
    static Subscription addListenerExploreDist(std::function<void(double meters)> callback);
    static void dispatchCityFind(const Kcity* kcity);
    // The event names a city but no count. Counts come from the countKcity hook for a given city
    // and from cCityDiscovered for discoveries overall, so update them before dispatching.
    static Subscription addListenerCityFind(Callback callback, double count, const Kcity* kcity = nullptr);
    static void dispatchMineFind();
    static Subscription addListenerMineFind(Callback callback);
    static void dispatchEventTreasure();
    static Subscription addListenerTreasure(Callback callback);

    // Progression.
    static void dispatchLevelup(int level, bool fWork = false);
    // fWork defaults to false here and in dispatchLevelup, so a caller concerned with the other
    // case must pass true explicitly.
    static Subscription addListenerLevelup(int level, Callback callback, bool fWork = false);
    static void dispatchNGP();
    static Subscription addListenerNGP(Callback callback);
    static void dispatchNewNewGamePlus();
    static void dispatchProgressReset();
    static void dispatchNewLevelSystem();
    static Subscription addListenerNewLevelSystem(Listener listener);
    static void dispatchArtifact(const Kartifact* kartifact);
    static Subscription addListenerArtifact(const Kartifact* kartifact, Callback callback);
    static void dispatchAvatarBuy(const Kavatar* kavatar);
    static Subscription addListenerAvatarBuy(const Kavatar* kavatar, Callback callback);
    // Code that arrives after this event can ask the fCheevoLoaded hook for the state.
    static void dispatchCheevoLoaded();
    static Subscription addListenerCheevoLoaded(Callback callback);
    static void dispatchDailyCheevo();
    static Subscription addListenerDailyCheevo(Callback callback);
    static void dispatchDailyRewardCollect(int level);
    static void dispatchOtherGames();
    static Subscription addListenerOtherGames(Callback callback);
    static void dispatchEventMusic();
    static Subscription addListenerMusic(Listener listener);
    static void dispatchAutoClick(bool fStart);
    static Subscription addListenerAutoClick(std::function<void(bool fStart)> callback);

    // Time, calendar and sales.
    static void dispatchNewDay();
    static Subscription addListenerNewDay(Listener listener);
    static void dispatchTimeSpecial(const Ktimespecial* ktimespecial);
    static Subscription addListenerTimeSpecial(const Ktimespecial* ktimespecial, Callback callback);
    static void dispatchTimeSpecialEnd(const Ktimespecial* ktimespecial);
    // Start and end are separate events, so code that follows a special through both needs two
    // Subscriptions and must keep both.
    static Subscription addListenerTimeSpecialEnd(const Ktimespecial* ktimespecial, Callback callback);
    static void dispatchRedButton(const Ktimespecial* ktimespecial);
    static void dispatchFlashSaleStart();
    static Subscription addListenerFlashSaleStart(Callback callback);
    static void dispatchFlashSaleEnd();
    static Subscription addListenerFlashSaleEnd(Callback callback);
    static void dispatchFirework();
    static Subscription addListenerFirework(Listener listener);

    // Start-up, loading and downloads.
    static void dispatchSettingsLoaded();
    // Calls back at once, registering nothing, when the settings are already loaded.
    static Subscription addListenerSettings(Callback callback);
    static void dispatchPlayerLoaded();
    static Subscription addListenerPlayerLoaded(Callback callback);
    static void dispatchShowDownloading();
    static Subscription addListenerShowDownload(Callback callback);
    static void dispatchDownloadComplete();
    static Subscription addListenerDownloadComplete(Callback callback);
    static void dispatchUndergroundGem();
    static Subscription addListenerUndergroundGem(Callback callback);

    // Special events.
    static void dispatchEventUpgrade();
    static Subscription addListenerEventUpgrade(Listener listener);
    static void dispatchCandyUse();
    static Subscription addListenerCandyUse(Listener listener);
    static void dispatchMonsterUnlock();
    static Subscription addListenerMonsterUnlock(Listener listener);
    static void dispatchPresentTrade(int level);
    static Subscription addListenerPresentTrade(Callback callback, int level);
    static void dispatchXmasMaterial(double cresource);
    static Subscription addListenerXmasMaterial(Callback callback, double cresource);
    static void dispatchSeedPlant(int levelSeed);
    static Subscription addListenerSeedPlant(int levelSeed, Callback callback);
    static void dispatchHareBoost(double multiplier);
    static Subscription addListenerHareBoost(double multiplier, Callback callback);
    // Its counterpart is addListenerTreeBoost, although the names differ; both work with the same
    // multiplier.
    static void dispatchEventTreeMultiplier(double multiplier);
    static Subscription addListenerTreeBoost(double multiplier, Callback callback);
    static void dispatchEasterStep(int istep);
    static Subscription addListenerEasterStep(int istep, Callback callback);
    static void dispatchShineTrade();
    static Subscription addListenerShineTrade(Callback callback);
};
