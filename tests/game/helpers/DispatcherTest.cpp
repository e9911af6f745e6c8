/*
 * Drives the event hub through its static functions and checks who is called, when and how often.
 * The hub reaches the game through a table of hooks, which the fixture fills with lambdas that
 * read its own fields, so a test sets a field, sends an event and looks at the result. Toasts,
 * sounds and delayed calls go into lists, and a stored call runs when the test asks for it. A
 * listener that a test registers ends with its Subscription, so the test holds on to that for as
 * long as it expects calls.
 */
#include "helpers/Dispatcher.h"

#include "helpers/EventStrings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// The hub compares kinds only by identity, so distinct addresses stand in for the kind tables.
template <class T>
const T* kind(int index) {
    // The array is static inside the template, so each T has its own eight slots and slot 1 of
    // Kbuildable is not slot 1 of Kstone. Indexes run from 0 to 7; at() throws for others,
    // including a negative one, which wraps to a huge size_t. The pointers may be compared but not
    // read through, as no object of type T lives there.
    static std::array<std::max_align_t, 8> slots;
    return reinterpret_cast<const T*>(&slots.at(static_cast<std::size_t>(index)));
}

// Two sibling subclasses give the click filter something to tell apart by class.
struct TappedBuilding : EventTarget {};
struct TappedResource : EventTarget {};

class DispatcherTest : public ::testing::Test {
public:
    // The lambdas capture this and read the fields when the hub calls them, so a changed field
    // such as fMobile takes effect without installing the hooks again.
    void SetUp() override {
        hooks.fCheevoLoaded = [this] { return fCheevoLoaded; };
        hooks.fStandalone = [this] { return fStandalone; };
        hooks.fSettingsLoaded = [this] { return fSettingsLoaded; };
        hooks.fMobile = [this] { return fMobile; };
        // Category events go out under the name this hook returns, which is why the tests below
        // listen for an event called "Guilds".
        hooks.nameKbuildcat = [](const Kbuildcat& k) { return &k == kind<Kbuildcat>(0) ? "Guilds" : "Ship"; };
        hooks.nameKmultipliercat = [](const Kmultipliercat& k) {
            return &k == kind<Kmultipliercat>(0) ? "Mining" : "Building";
        };
        hooks.stnameKability = [](const Kability&) { return std::string("Can Upgrade Guilds"); };
        // Slots 1 and 3 answer with the same block, other kinds with their own address. A listener
        // on kBuild1 with level -1 therefore accepts kBuild3 at level 4 but not kBuild2.
        hooks.assetBlockOf = [](const Kbuildable& k) -> const void* {
            return &k == kind<Kbuildable>(1) || &k == kind<Kbuildable>(3) ? kind<void>(7) : &k;
        };
        // A worker listener without a kind depends on this number. With a threshold of 5, a
        // payload of 10 and 3 in use stays silent, while a payload of 1 and 5 in use fires.
        hooks.populationUsed = [this] { return populationUsed; };
        // Without a list the answer is the shipsOut field, with a list it is the list's length. A
        // listener for 2 ships over a list of one thus stays silent even with shipsOut at 5.
        hooks.cShipsSailing = [this](const std::vector<const Ship*>* rgship) {
            return rgship ? static_cast<double>(rgship->size()) : shipsOut;
        };
        hooks.cGemsUsedTraded = [this] { return gemsTraded; };
        // The map adds an unseen kind with a count of 0, so a test sets just the cities it is
        // about.
        hooks.countKcity = [this](const Kcity& k) { return mpkcity_count[&k]; };
        hooks.cCityDiscovered = [this] { return citiesDiscovered; };
        // The tests pass a resource's address as a ResVal, and casting it back yields the
        // resource. The amount comes from savedAmount, so neither hook reads through the pointer.
        hooks.resourceOfResVal = [](const ResVal& r) { return reinterpret_cast<const Kresource*>(&r); };
        hooks.amountOfResVal = [this](const ResVal&) { return savedAmount; };
        hooks.stoneCategoryOf = [this](const AttrB&) { return altarStoneCategory; };
        hooks.resourceOf = [this](const AttrB&) { return altarResource; };
        hooks.multiplierCategoryOf = [this](const AttrB&) { return altarMultiplier; };
        hooks.showBuildToast = [this](const std::string& st, const Building*) { effects.push_back("toast " + st); };
        hooks.playSound = [this](const std::string& st) { effects.push_back("sound " + st); };
        // Nothing waits in real time: the delay is noted as text, 3 seconds becoming "after 3s",
        // and the call is kept until runDelayed.
        hooks.delayedCall = [this](double seconds, std::function<void()> call) {
            effects.push_back("after " + std::to_string(static_cast<int>(seconds)) + "s");
            delayed.push_back(std::move(call));
        };
        install();
    }
    // The installed lambdas point into this fixture object, which is destroyed after the test, so
    // the hub must let go of them here.
    void TearDown() override { Dispatcher::setHooks({}); }

    // A test that fills in another hook calls this again before it registers or sends what depends
    // on that hook.
    void install() { Dispatcher::setHooks(hooks); }

    // The list is moved out before the loop, so a call that schedules another one appends to the
    // emptied member and does not disturb the iteration. The new call waits for the next run.
    void runDelayed() {
        auto calls = std::move(delayed);
        delayed.clear();
        for (auto& call : calls) call();
    }

    // Records every fixed-name event that reaches the hub, in order.
    std::vector<Subscription> recordAll(const std::vector<std::string>& names) {
        // The caller must keep the returned subscriptions for as long as the recording should go
        // on. Two names get a number from their payload, as in "kbuildable:2" and
        // "explore_dist:250", with fractions of a meter cut off.
        std::vector<Subscription> subscriptions;
        for (const auto& name : names) {
            subscriptions.push_back(Dispatcher::getEventDispatcher().addEventListener(name, [this](const Event& e) {
                events.push_back(e.name + (e.name == "kbuildable" ? ":" + std::to_string(e.data.level) : "") +
                                 (e.name == "explore_dist" ? ":" + std::to_string(static_cast<int>(e.data.meters)) : ""));
            }));
        }
        return subscriptions;
    }

    DispatcherHooks hooks;
    bool fCheevoLoaded = true;
    bool fStandalone = false;
    bool fSettingsLoaded = false;
    bool fMobile = false;
    double populationUsed = 0;
    double shipsOut = 0;
    double gemsTraded = 0;
    double citiesDiscovered = 0;
    double savedAmount = 0;
    std::map<const Kcity*, double> mpkcity_count;
    std::string altarStoneCategory;
    const Kresource* altarResource = nullptr;
    const Kmultipliercat* altarMultiplier = nullptr;
    std::vector<std::string> effects;
    std::vector<std::function<void()>> delayed;
    std::vector<std::string> events;
};

const Kbuildable* const kBuild1 = kind<Kbuildable>(1);
const Kbuildable* const kBuild2 = kind<Kbuildable>(2);
const Kbuildable* const kBuild3 = kind<Kbuildable>(3);  // shares kBuild1's picture set
const Kstone* const kStoneA = kind<Kstone>(1);
const Kstone* const kStoneB = kind<Kstone>(2);
const Kcity* const kCity1 = kind<Kcity>(1);
const Kcity* const kCity2 = kind<Kcity>(2);
const Kresource* const kRes1 = kind<Kresource>(1);
const Kresource* const kRes2 = kind<Kresource>(2);
const AttrB* const kAttrb = kind<AttrB>(1);

// One-shot listeners that test the payload or the player's state. Each case sends its events in
// turn and names the first one that must fire the listener (-1: none may); a one-shot fires once.
struct ThresholdCase {
    const char* name;
    // Registers the given callback and returns the subscription, which the test holds through both
    // passes over the events.
    std::function<Subscription(DispatcherTest&, Dispatcher::Callback)> listen;
    std::vector<std::function<void(DispatcherTest&)>> sends;
    // A zero-based index into sends. In the first case the threshold is 7: a total of 3 is too
    // low, 9 is for the other stone, and 8 at index 2 fires.
    int firesAt;
};

using T = DispatcherTest;

// The events ahead of the firing one are near misses: another kind, a value just below the
// threshold, a wrong flag. In the kbuildable case for count 3, a sent count of 1 is taken as 1 + 1
// = 2 and falls short, while a sent count of 2 gives 3 and fires. Reaching a threshold exactly is
// enough, as with the amount of 100 for vest_full.
const ThresholdCase kThresholdCases[] = {
    {"stone_used fires on the running total, whatever the single use",
     [](T&, auto cb) { return Dispatcher::addListenerStoneUsed(kStoneA, 7, cb); },
     {[](T&) { Dispatcher::dispatchStoneUsed(kStoneA, 3); }, [](T&) { Dispatcher::dispatchStoneUsed(kStoneB, 9); },
      [](T&) { Dispatcher::dispatchStoneUsed(kStoneA, 8); }, [](T&) { Dispatcher::dispatchStoneUsed(kStoneA, 9); }},
     2},
    {"stone_used without a stone hears every stone",
     [](T&, auto cb) { return Dispatcher::addListenerStoneUsed(nullptr, 7, cb); },
     {[](T&) { Dispatcher::dispatchStoneUsed(kStoneB, 7); }},
     0},
    {"kbuildable compares level and count plus one",
     [](T&, auto cb) { return Dispatcher::addListenerKbuildable(kBuild1, cb, 2, 3); },
     {[](T&) { Dispatcher::dispatchEventKbuildable(kBuild1, {}, 2, 1); },
      [](T&) { Dispatcher::dispatchEventKbuildable(kBuild2, {}, 2, 5); },
      [](T&) { Dispatcher::dispatchEventKbuildable(kBuild1, {}, 1, 5); },
      [](T&) { Dispatcher::dispatchEventKbuildable(kBuild1, {}, 2, 2); }},
     3},
    {"kbuildable with count 0 takes any count",
     [](T&, auto cb) { return Dispatcher::addListenerKbuildable(kBuild1, cb, 0, 0); },
     {[](T&) { Dispatcher::dispatchEventKbuildable(kBuild1, {}, 0, 0); }},
     0},
    {"kbuildable level -1 takes any level of a kind with the same picture set",
     [](T&, auto cb) { return Dispatcher::addListenerKbuildable(kBuild1, cb, -1); },
     {[](T&) { Dispatcher::dispatchEventKbuildable(kBuild2, {}, 4); },
      [](T&) { Dispatcher::dispatchEventKbuildable(kBuild3, {}, 4); }},
     1},
    {"kbuildable with a fixed level ignores another kind of the same picture set",
     [](T&, auto cb) { return Dispatcher::addListenerKbuildable(kBuild1, cb, 4); },
     {[](T&) { Dispatcher::dispatchEventKbuildable(kBuild3, {}, 4); }},
     -1},
    {"worker with a kind compares that kind's population",
     [](T&, auto cb) { return Dispatcher::addListenerWorker(cb, 5, kBuild1); },
     {[](T& t) { t.populationUsed = 50; Dispatcher::dispatchEventWorker(9, kBuild2); },
      [](T&) { Dispatcher::dispatchEventWorker(4, kBuild1); }, [](T&) { Dispatcher::dispatchEventWorker(5, kBuild1); }},
     2},
    {"worker without a kind also counts the population in use",
     [](T&, auto cb) { return Dispatcher::addListenerWorker(cb, 5); },
     {[](T& t) { t.populationUsed = 3; Dispatcher::dispatchEventWorker(10, kBuild1); },
      [](T& t) { t.populationUsed = 5; Dispatcher::dispatchEventWorker(1, kBuild1); }},
     1},
    {"ship_start_sail counts the ships out at the event, not departures",
     [](T&, auto cb) { return Dispatcher::addListenerShipSail(cb, 2); },
     {[](T& t) { t.shipsOut = 1; Dispatcher::dispatchShipSail(); },
      [](T& t) { t.shipsOut = 1; Dispatcher::dispatchShipSail(); },  // one came back, one left
      [](T& t) { t.shipsOut = 2; Dispatcher::dispatchShipSail(); }},
     2},
    {"ship_start_sail over a given list of ships",
     [](T&, auto cb) { return Dispatcher::addListenerShipSail(cb, 2, std::vector<const Ship*>{nullptr}); },
     {[](T& t) { t.shipsOut = 5; Dispatcher::dispatchShipSail(); }},
     -1},
    {"city_find with a kind compares that kind's own count",
     [](T&, auto cb) { return Dispatcher::addListenerCityFind(cb, 2, kCity1); },
     {[](T& t) { t.mpkcity_count[kCity2] = 5; t.citiesDiscovered = 6; Dispatcher::dispatchCityFind(kCity2); },
      [](T& t) { t.mpkcity_count[kCity1] = 1; Dispatcher::dispatchCityFind(kCity1); },
      [](T& t) { t.mpkcity_count[kCity1] = 2; Dispatcher::dispatchCityFind(kCity1); }},
     2},
    {"city_find without a kind compares all cities discovered",
     [](T&, auto cb) { return Dispatcher::addListenerCityFind(cb, 3); },
     {[](T& t) { t.citiesDiscovered = 2; Dispatcher::dispatchCityFind(kCity2); },
      [](T& t) { t.citiesDiscovered = 3; Dispatcher::dispatchCityFind(kCity1); }},
     1},
    {"sell_value with a resource the city does not buy never fires",
     [](T&, auto cb) { return Dispatcher::addListenerSellValue(cb, 10, kRes1); },
     {[](T&) { Dispatcher::dispatchSellValue({{kRes2, 100}}); }, [](T&) { Dispatcher::dispatchSellValue({{kRes1, 5}}); },
      [](T&) { Dispatcher::dispatchSellValue({{kRes1, 10}}); }},
     2},
    {"sell_value without a resource takes any entry",
     [](T&, auto cb) { return Dispatcher::addListenerSellValue(cb, 10); },
     {[](T&) { Dispatcher::dispatchSellValue({}); }, [](T&) { Dispatcher::dispatchSellValue({{kRes1, 1}, {kRes2, 11}}); }},
     1},
    {"vest_full compares the saving's resource and amount",
     [](T&, auto cb) { return Dispatcher::addListenerBank(kRes1, 100, cb); },
     {[](T& t) { t.savedAmount = 500; Dispatcher::dispatchEventBank(reinterpret_cast<const ResVal*>(kRes2)); },
      [](T& t) { t.savedAmount = 99; Dispatcher::dispatchEventBank(reinterpret_cast<const ResVal*>(kRes1)); },
      [](T& t) { t.savedAmount = 100; Dispatcher::dispatchEventBank(reinterpret_cast<const ResVal*>(kRes1)); }},
     2},
    {"gemtrade reads the player's traded gems at the event",
     [](T&, auto cb) { return Dispatcher::addListenerGemTrade(cb, 50); },
     {[](T& t) { t.gemsTraded = 49; Dispatcher::dispatchGemTrade(); },
      [](T& t) { t.gemsTraded = 50; Dispatcher::dispatchGemTrade(); }},
     1},
    {"altar stone benefit of the category",
     [](T&, auto cb) { return Dispatcher::addListenerAltarStone(cb, "Power"); },
     {[](T& t) { t.altarStoneCategory = "Other"; Dispatcher::dispatchEventAltar(kAttrb); },
      [](T& t) { t.altarStoneCategory = "Power"; Dispatcher::dispatchEventAltar(kAttrb); }},
     1},
    {"altar resource benefit of the resource",
     [](T&, auto cb) { return Dispatcher::addListenerAltarResource(cb, kRes1); },
     {[](T& t) { t.altarResource = nullptr; Dispatcher::dispatchEventAltar(kAttrb); },
      [](T& t) { t.altarResource = kRes2; Dispatcher::dispatchEventAltar(kAttrb); },
      [](T& t) { t.altarResource = kRes1; Dispatcher::dispatchEventAltar(kAttrb); }},
     2},
    {"altar multiplier benefit of the category",
     [](T&, auto cb) { return Dispatcher::addListenerAltarHarvest(cb, kind<Kmultipliercat>(0)); },
     {[](T& t) { t.altarMultiplier = kind<Kmultipliercat>(1); Dispatcher::dispatchEventAltar(kAttrb); },
      [](T& t) { t.altarMultiplier = kind<Kmultipliercat>(0); Dispatcher::dispatchEventAltar(kAttrb); }},
     1},
    {"multiplier events are named by their category",
     [](T&, auto cb) { return Dispatcher::addListenerMultiplier(2, *kind<Kmultipliercat>(0), cb); },
     {[](T&) { Dispatcher::dispatchEventMultiplier(*kind<Kmultipliercat>(1), 5); },
      [](T&) { Dispatcher::dispatchEventMultiplier(*kind<Kmultipliercat>(0), 1.5); },
      [](T&) { Dispatcher::dispatchEventMultiplier(*kind<Kmultipliercat>(0), 2); }},
     2},
    {"category events match kind and finish flag",
     [](T&, auto cb) { return Dispatcher::addListenerKbuildcat(*kind<Kbuildcat>(0), cb, false); },
     {[](T&) { Dispatcher::dispatchEventKbuildcat(kind<Kbuildcat>(0), true); },
      [](T&) { Dispatcher::dispatchEventKbuildcat(kind<Kbuildcat>(1), false); },
      [](T&) { Dispatcher::dispatchEventKbuildcat(kind<Kbuildcat>(0), false); }},
     2},
    {"level_change compares level and work flag",
     [](T&, auto cb) { return Dispatcher::addListenerLevelup(5, cb); },
     {[](T&) { Dispatcher::dispatchLevelup(4); }, [](T&) { Dispatcher::dispatchLevelup(9, true); },
      [](T&) { Dispatcher::dispatchLevelup(6); }},
     2},
    {"casino loot of the caller's class",
     [](T&, auto cb) {
         // The class test is handed in as a predicate. Here it is an address comparison, so the
         // result built from kRes2 counts as the wanted loot and the one from kRes1 does not.
         return Dispatcher::addListenerCasino(
             [](const ClickResult& r) { return &r == reinterpret_cast<const ClickResult*>(kRes2); }, cb);
     },
     {[](T&) { Dispatcher::dispatchEventCasino(reinterpret_cast<const ClickResult*>(kRes1)); },
      [](T&) { Dispatcher::dispatchEventCasino(reinterpret_cast<const ClickResult*>(kRes2)); }},
     1},
    {"seed_plant needs the exact seed",
     [](T&, auto cb) { return Dispatcher::addListenerSeedPlant(2, cb); },
     {[](T&) { Dispatcher::dispatchSeedPlant(3); }, [](T&) { Dispatcher::dispatchSeedPlant(2); }},
     1},
    {"easter_step needs the exact step",
     [](T&, auto cb) { return Dispatcher::addListenerEasterStep(4, cb); },
     {[](T&) { Dispatcher::dispatchEasterStep(5); }, [](T&) { Dispatcher::dispatchEasterStep(4); }},
     1},
    {"present_trade at least the level",
     [](T&, auto cb) { return Dispatcher::addListenerPresentTrade(cb, 3); },
     {[](T&) { Dispatcher::dispatchPresentTrade(2); }, [](T&) { Dispatcher::dispatchPresentTrade(4); }},
     1},
    {"xmas_raw_material at least the amount",
     [](T&, auto cb) { return Dispatcher::addListenerXmasMaterial(cb, 10); },
     {[](T&) { Dispatcher::dispatchXmasMaterial(9.5); }, [](T&) { Dispatcher::dispatchXmasMaterial(10); }},
     1},
    {"hare_boost at least the multiplier",
     [](T&, auto cb) { return Dispatcher::addListenerHareBoost(20, cb); },
     {[](T&) { Dispatcher::dispatchEventTreeMultiplier(50); }, [](T&) { Dispatcher::dispatchHareBoost(20); }},
     1},
    {"tree_boost at least the multiplier",
     [](T&, auto cb) { return Dispatcher::addListenerTreeBoost(2, cb); },
     {[](T&) { Dispatcher::dispatchHareBoost(5); }, [](T&) { Dispatcher::dispatchEventTreeMultiplier(3); }},
     1},
    {"artifact without a kind takes any artifact",
     [](T&, auto cb) { return Dispatcher::addListenerArtifact(nullptr, cb); },
     {[](T&) { Dispatcher::dispatchArtifact(kind<Kartifact>(3)); }},
     0},
    {"avatar of the kind",
     [](T&, auto cb) { return Dispatcher::addListenerAvatarBuy(kind<Kavatar>(1), cb); },
     {[](T&) { Dispatcher::dispatchAvatarBuy(kind<Kavatar>(2)); }, [](T&) { Dispatcher::dispatchAvatarBuy(kind<Kavatar>(1)); }},
     1},
    {"calendar period end of the period",
     [](T&, auto cb) { return Dispatcher::addListenerTimeSpecialEnd(kind<Ktimespecial>(1), cb); },
     {[](T&) { Dispatcher::dispatchTimeSpecial(kind<Ktimespecial>(1)); },
      [](T&) { Dispatcher::dispatchTimeSpecialEnd(kind<Ktimespecial>(2)); },
      [](T&) { Dispatcher::dispatchTimeSpecialEnd(kind<Ktimespecial>(1)); }},
     2},
    {"build_start of the kind",
     [](T&, auto cb) { return Dispatcher::addListenerKbuildableStart(kBuild2, cb); },
     {[](T&) { Dispatcher::dispatchListenerKbuildable(kBuild1); }, [](T&) { Dispatcher::dispatchListenerKbuildable(kBuild2); }},
     1},
};

TEST_F(DispatcherTest, OneShotListenersFireOnceAtTheFirstMatchingEvent) {
    for (const auto& c : kThresholdCases) {
        SCOPED_TRACE(c.name);
        int fired = 0;
        int firedAt = -1;
        int step = 0;
        // The callback refers to the counters declared above, which outlive the subscription
        // because they were declared first. A listener that never fired ends with this loop round,
        // before the next case sends its events.
        Subscription subscription = c.listen(*this, [&] {
            ++fired;
            firedAt = step;
        });
        EXPECT_TRUE(subscription.active());
        for (const auto& sendEvent : c.sends) {
            sendEvent(*this);
            // Raised after the send, so firedAt is the index of the event that was going out when
            // the callback ran. In the second pass it stays at the number of sends, so a listener
            // that first fired there would show an index no case names.
            ++step;
        }
        for (const auto& sendEvent : c.sends) sendEvent(*this);  // everything again: still once
        EXPECT_EQ(firedAt, c.firesAt);
        EXPECT_EQ(fired, c.firesAt >= 0 ? 1 : 0);
        // Firing ends a one-shot's subscription; a listener that has heard no match is still
        // waiting.
        EXPECT_EQ(subscription.active(), c.firesAt < 0);
    }
}

// The total is already past 7 when the listener is registered, but registration does not look at
// earlier totals. The next event, with 11, is the one that fires it.
TEST_F(DispatcherTest, OneShotLooksOnlyAtEventsAfterItsRegistration) {
    Dispatcher::dispatchStoneUsed(kStoneA, 10);
    int fired = 0;
    auto subscription = Dispatcher::addListenerStoneUsed(kStoneA, 7, [&] { ++fired; });
    EXPECT_EQ(fired, 0);
    Dispatcher::dispatchStoneUsed(kStoneA, 11);
    EXPECT_EQ(fired, 1);
}

TEST_F(DispatcherTest, CallBackFirstListenersAreStillRegisteredDuringTheirCallback) {
    auto& source = Dispatcher::getEventDispatcher();
    // The value 99 is neither of the expected counts, so a callback that did not run makes the
    // checks below fail.
    std::size_t duringCityFind = 99;
    std::size_t duringLevelup = 99;
    int cityCalls = 0;
    // One discovered city meets the threshold for the outer event and for the nested one alike. A
    // cityCalls of 1 therefore comes from the once-only rule and not from a comparison that
    // failed.
    citiesDiscovered = 1;
    auto city = Dispatcher::addListenerCityFind([&] {
        ++cityCalls;
        duringCityFind = source.listenerCount(EventStrings::CITY_FIND);
        Dispatcher::dispatchCityFind(kCity1);  // its own event again must not fire it twice
    }, 1);
    // This listener is of the other sort: it is already removed when its callback runs, so it
    // counts 0 where the city listener counts itself and gets 1.
    auto level = Dispatcher::addListenerLevelup(1, [&] { duringLevelup = source.listenerCount(EventStrings::LEVEL_CHANGE); });
    Dispatcher::dispatchCityFind(kCity1);
    Dispatcher::dispatchLevelup(1);
    EXPECT_EQ(cityCalls, 1);
    EXPECT_EQ(duringCityFind, 1u);
    EXPECT_EQ(duringLevelup, 0u);
    EXPECT_EQ(source.listenerCount(EventStrings::CITY_FIND), 0u);
}

TEST_F(DispatcherTest, LastingListenersHearEveryMatchingEventUntilTheirOwnerEnds) {
    int stoneA = 0;
    int anyStone = 0;
    std::vector<double> meters;
    std::vector<bool> autoClick;
    {
        // The enclosing block ends the four subscriptions, so the events sent after it reach none
        // of them. stoneA hears the totals 1 and 2 and is reset before 3. anyStone hears those,
        // the one of the other stone and the 3, which makes 4.
        auto daily = Dispatcher::addListenerStoneUsedDaily(kStoneA, [&] { ++stoneA; });
        auto all = Dispatcher::addListenerStoneUsedDaily(nullptr, [&] { ++anyStone; });
        auto explore = Dispatcher::addListenerExploreDist([&](double m) { meters.push_back(m); });
        auto clicker = Dispatcher::addListenerAutoClick([&](bool f) { autoClick.push_back(f); });
        Dispatcher::dispatchStoneUsed(kStoneA, 1);
        Dispatcher::dispatchStoneUsed(kStoneB, 1);
        Dispatcher::dispatchStoneUsed(kStoneA, 2);
        Dispatcher::dispatchExploreDist(120);
        Dispatcher::dispatchExploreDist(80);
        Dispatcher::dispatchAutoClick(true);
        Dispatcher::dispatchAutoClick(false);
        daily.reset();  // what removeListenerStoneUsedDaily did
        Dispatcher::dispatchStoneUsed(kStoneA, 3);
    }
    Dispatcher::dispatchStoneUsed(kStoneA, 4);
    Dispatcher::dispatchExploreDist(1);
    EXPECT_EQ(stoneA, 2);
    EXPECT_EQ(anyStone, 4);
    EXPECT_EQ(meters, (std::vector<double>{120, 80}));
    EXPECT_EQ(autoClick, (std::vector<bool>{true, false}));
}

TEST_F(DispatcherTest, ClickListenersFilterByClassAndCanAllBeRemoved) {
    TappedBuilding building;
    TappedResource resource;
    int onBuildings = 0;
    int onAll = 0;
    // The template argument names the class to hear, and without one a listener hears both
    // objects. The third listener below is registered directly under the event name, beside the
    // click functions.
    auto buildings = Dispatcher::addListenerClick<TappedBuilding>([&] { ++onBuildings; });
    auto all = Dispatcher::addListenerClick([&] { ++onAll; });
    int plainHeard = 0;
    auto other = Dispatcher::getEventDispatcher().addEventListener("Click_Object", [&](const Event& e) {
        ++plainHeard;
        EXPECT_TRUE(e.data.objectClicked == &building || e.data.objectClicked == &resource);
    });
    Dispatcher::dispatchEventClick(&building);
    Dispatcher::dispatchEventClick(&resource);
    EXPECT_EQ(onBuildings, 1);
    EXPECT_EQ(onAll, 2);
    EXPECT_EQ(plainHeard, 2);

    // This ends the directly registered listener too, not just those added through
    // addListenerClick. The calls so far are 1 + 2 + 2 = 5, and another click must not raise the
    // sum.
    Dispatcher::removeClickListeners();
    Dispatcher::dispatchEventClick(&building);
    EXPECT_EQ(onAll + onBuildings + plainHeard, 5);
    EXPECT_FALSE(other.active());
}

TEST_F(DispatcherTest, PlainListenersGetTheEventWithItsPayload) {
    std::vector<bool> shows;
    int newDays = 0;
    auto gem = Dispatcher::addListenerFreeGem([&](const Event& e) { shows.push_back(e.data.fShow); });
    auto day = Dispatcher::addListenerNewDay([&](const Event& e) {
        EXPECT_EQ(e.name, "new_day");
        ++newDays;
    });
    // An ability event has the ability's text as its name, taken from the stnameKability hook.
    // newDays is raised by both callbacks: one new day and one ability make 2, and the second new
    // day comes after the reset.
    auto ability = Dispatcher::addListenerKability(*kind<Kability>(0), [&](const Event& e) {
        EXPECT_EQ(e.name, "Can Upgrade Guilds");
        ++newDays;
    });
    Dispatcher::dispatchFreeGem(true);
    Dispatcher::dispatchFreeGem(false);
    Dispatcher::dispatchNewDay();
    Dispatcher::dispatchEventKability(*kind<Kability>(0));
    day.reset();  // what removeListenerNewDay did
    Dispatcher::dispatchNewDay();
    EXPECT_EQ(shows, (std::vector<bool>{true, false}));
    EXPECT_EQ(newDays, 2);
}

TEST_F(DispatcherTest, SettingsListenerCallsBackAtOnceWhenAlreadyLoaded) {
    auto& source = Dispatcher::getEventDispatcher();
    int calls = 0;
    // With the settings loaded, the callback runs inside the registration itself. Nothing is left
    // to wait for, so the subscription is inactive and the hub holds no listener.
    fSettingsLoaded = true;
    auto atOnce = Dispatcher::addListenerSettings([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(atOnce.active());
    EXPECT_EQ(source.listenerCount("settingsloaded"), 0u);

    // Now the listener has to wait. Two events bring just one more call, so the count goes from 1
    // to 2 and not to 3.
    fSettingsLoaded = false;
    auto waiting = Dispatcher::addListenerSettings([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    Dispatcher::dispatchSettingsLoaded();
    Dispatcher::dispatchSettingsLoaded();
    EXPECT_EQ(calls, 2);
}

// Names whose events can be held back until the achievement list is loaded. "Guilds" is what the
// nameKbuildcat hook answers for category slot 0.
const std::vector<std::string> kDeferredNames = {"kbuildable", "build_complete", "explore_dist", "Guilds",
                                                 "building_complete_save"};

// One batch gives five recorded events from four effective sends, because the kbuildable dispatch
// also sends build_complete. The level shows up in the record, so two batches can be told apart.
void sendDeferredEvents(int level) {
    Dispatcher::dispatchEventKbuildable(kBuild1, "Sawmill complete!", level, 1);
    Dispatcher::dispatchExploreDist(250);
    Dispatcher::dispatchEventKbuildcat(nullptr);  // nothing at all
    Dispatcher::dispatchEventKbuildcat(kind<Kbuildcat>(0));
    Dispatcher::dispatchBuildingCompleteSave();
}

TEST_F(DispatcherTest, BaseEditionHoldsAchievementEventsUntilTheListIsLoaded) {
    fCheevoLoaded = false;
    auto recording = recordAll(kDeferredNames);
    sendDeferredEvents(2);
    sendDeferredEvents(3);
    // Toast and sounds do not wait.
    EXPECT_EQ(effects, (std::vector<std::string>{"toast Sawmill complete!", "sound Build_Complete", "sound City",
                                                 "toast Sawmill complete!", "sound Build_Complete", "sound City"}));
    EXPECT_TRUE(events.empty());

    // The held events go out in the order they were sent, the five of level 2 before the five of
    // level 3. Releasing them also removes the waiting listeners, so a second loaded event brings
    // nothing more.
    fCheevoLoaded = true;
    Dispatcher::dispatchCheevoLoaded();
    EXPECT_EQ(events, (std::vector<std::string>{"kbuildable:2", "build_complete", "explore_dist:250", "Guilds",
                                                "building_complete_save", "kbuildable:3", "build_complete",
                                                "explore_dist:250", "Guilds", "building_complete_save"}));
    EXPECT_EQ(Dispatcher::getEventDispatcher().listenerCount(EventStrings::CHEEVO_LOADED), 0u);
    events.clear();
    Dispatcher::dispatchCheevoLoaded();
    EXPECT_TRUE(events.empty());
}

TEST_F(DispatcherTest, EventsGoOutAtOnceWhenNothingWaits) {
    struct Case {
        const char* name;
        bool fStandalone;
        bool fCheevoLoaded;
    };
    // Either condition is enough alone: a loaded list in the base edition, or the stand-alone
    // edition even though its list is not loaded.
    for (const Case c : {Case{"base edition, list loaded", false, true}, Case{"stand-alone edition", true, false}}) {
        SCOPED_TRACE(c.name);
        fStandalone = c.fStandalone;
        fCheevoLoaded = c.fCheevoLoaded;
        events.clear();
        // Lives for one loop round. A recorder left over from the first round would record the
        // events of the second round twice.
        auto recording = recordAll(kDeferredNames);
        sendDeferredEvents(0);
        EXPECT_EQ(events, (std::vector<std::string>{"kbuildable:0", "build_complete", "explore_dist:250", "Guilds",
                                                    "building_complete_save"}));
        // Nothing is left waiting in a stand-alone edition, which never loads the list.
        EXPECT_EQ(Dispatcher::getEventDispatcher().listenerCount(EventStrings::CHEEVO_LOADED), 0u);
    }
}

TEST_F(DispatcherTest, BattleshipUpsellOpensOnceAfterTheGuildsSecondLevel) {
    const Kbuildable* sailingSchool = kind<Kbuildable>(5);
    hooks.kbuildingSailingSchool = [=] { return sailingSchool; };
    bool fSeen = false;
    int opened = 0;
    // Both hooks work on locals by reference, so the test can change fSeen later without
    // installing the hooks again.
    hooks.fUpsellBattleSeen = [&] { return fSeen; };
    hooks.openBattleshipUpsell = [&] { ++opened; };
    install();
    // The rule needs the sailing school hook, so the hooks are installed before it is registered.
    Dispatcher::addGlobalListeners();

    // Levels count from 0, so this is the first level and must open nothing even after the delay.
    // Level 1 below is the second one.
    Dispatcher::dispatchEventKbuildable(sailingSchool, {}, 0, 1);
    runDelayed();
    EXPECT_EQ(opened, 0);
    Dispatcher::dispatchEventKbuildable(sailingSchool, {}, 1, 1);
    EXPECT_EQ(opened, 0);  // 3 s later
    EXPECT_NE(std::find(effects.begin(), effects.end(), "after 3s"), effects.end());
    runDelayed();
    EXPECT_EQ(opened, 1);
    // fSeen is still false here, so it is the used-up listener and not the seen flag that keeps
    // the count at 1.
    Dispatcher::dispatchEventKbuildable(sailingSchool, {}, 1, 1);
    runDelayed();
    EXPECT_EQ(opened, 1);

    // A player who has seen it gets nothing, and the rule is gone after the level.
    fSeen = true;
    // The first rule is used up, so it is registered anew. For a player who has seen the offer not
    // even the delayed call is scheduled.
    Dispatcher::addGlobalListeners();
    Dispatcher::dispatchEventKbuildable(sailingSchool, {}, 1, 1);
    runDelayed();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(delayed.empty());
}

TEST_F(DispatcherTest, SuperMineHintOnlyForPlayersBelowSevenMineStonesOutsideNewGamePlus) {
    const Kstone* mineStone = kind<Kstone>(6);
    struct Case {
        const char* name;
        double usedBefore;
        bool fNewGamePlus;
        bool fInstalled;
        int shown;
    };
    // The first row starts at 2 and can still reach seven. The second is already there, and the
    // third has used none but is ruled out by the New Game Plus run, so neither of these gets a
    // listener.
    const Case cases[] = {{"fresh player", 2, false, true, 1},
                          {"already used seven", 7, false, false, 0},
                          {"new game plus run", 0, true, true, 0}};
    auto& source = Dispatcher::getEventDispatcher();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int shown = 0;
        hooks.kstoneMine = [=] { return mineStone; };
        hooks.valueStoneUsed = [&](const Kstone&) { return c.usedBefore; };
        hooks.fNewGamePlusRun = [&] { return c.fNewGamePlus; };
        hooks.showSuperMineHint = [&] { ++shown; };
        install();
        // The hub is shared, so the listener count is compared with its value before the
        // registration and not with a fixed number.
        const std::size_t before = source.listenerCount(EventStrings::STONE_USED);
        Dispatcher::addGlobalListeners();
        EXPECT_EQ(source.listenerCount(EventStrings::STONE_USED), before + (c.fInstalled ? 1 : 0));
        // A total of 6 is one short and the 9 belongs to another stone, so nothing shows yet. The
        // 7 then shows the hint and uses up the listener, the 8 finds none, and the count is back
        // at its earlier value.
        Dispatcher::dispatchStoneUsed(mineStone, 6);
        Dispatcher::dispatchStoneUsed(kStoneA, 9);
        EXPECT_EQ(shown, 0);
        Dispatcher::dispatchStoneUsed(mineStone, 7);
        Dispatcher::dispatchStoneUsed(mineStone, 8);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(source.listenerCount(EventStrings::STONE_USED), before);
    }
}

TEST_F(DispatcherTest, AutoClickHintOnlyOffMobile) {
    for (const bool fOnMobile : {false, true}) {
        SCOPED_TRACE(fOnMobile ? "mobile" : "desktop");
        std::vector<std::string> steps;
        std::vector<std::function<void()>> stepCallbacks;
        std::vector<std::string> toasts;
        fMobile = fOnMobile;
        // Keeps the callback in place of a running tutorial, so the test can complete the step
        // itself.
        hooks.addTutorialStepComplete = [&](const std::string& step, std::function<void()> callback) {
            steps.push_back(step);
            stepCallbacks.push_back(std::move(callback));
        };
        hooks.showTutorialToast = [&](const std::string& text) { toasts.push_back(text); };
        // The hooks refer to the vectors of this loop round, so they have to be installed again in
        // the second round.
        install();
        Dispatcher::addGlobalListeners();
        // Completing the step only schedules the toast, which is why the list stays empty until
        // runDelayed. On mobile no step was registered, so this loop has nothing to call.
        for (auto& callback : stepCallbacks) callback();
        EXPECT_TRUE(toasts.empty());
        runDelayed();
        if (fOnMobile) {
            EXPECT_TRUE(steps.empty());
        } else {
            EXPECT_EQ(steps, std::vector<std::string>{"LumberShown"});
            EXPECT_EQ(toasts, std::vector<std::string>{"Hold Down the Left Mouse Button to Autoclick!"});
        }
    }
}

}  // namespace
