/*
 * Tests the hub that carries game events from their senders to one-shot and lasting listeners. An
 * event goes through Dispatcher::dispatch, which either passes it on at once or, in the base
 * edition, holds it until the achievement list is loaded; listeners then compare its data with
 * what they wait for. The game around the hub is replaced by hooks that read the fixture's fields,
 * and delayed calls are collected and run by hand. Listeners live as long as their handles, except
 * those from addGlobalListeners, for which the tests keep none.
 */
#include "helpers/Dispatcher.h"

#include "helpers/EventStrings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace {

// The hub compares kinds only by identity, so distinct addresses stand in for the kind tables.
template <class T>
const T* kind(int index) {
    // There is one array per type T, so a stone and a building of the same index still differ. The
    // pointers are never to be dereferenced, and at() throws for an index outside 0 to 7.
    static std::array<std::max_align_t, 8> slots;
    return reinterpret_cast<const T*>(&slots.at(static_cast<std::size_t>(index)));
}

// The first three hooks read the fixture's flags at the time they are called, so a test can flip a
// flag without any further step. After assigning a hook itself, tests call install() again.
class DispatcherTest : public ::testing::Test {
public:
    void SetUp() override {
        hooks.fCheevoLoaded = [this] { return fCheevoLoaded; };
        hooks.fStandalone = [this] { return fStandalone; };
        hooks.fMobile = [this] { return fMobile; };
        // Nothing waits for real time: the call is stored for runDelayed and the delay is noted as
        // text, cut to whole seconds, such as "after 3s".
        hooks.delayedCall = [this](double seconds, std::function<void()> call) {
            effects.push_back("after " + std::to_string(static_cast<int>(seconds)) + "s");
            delayed.push_back(std::move(call));
        };
        install();
        // Events that earlier tests sent before any achievement list was loaded still wait here.
        Dispatcher::getEventDispatcher().removeEventListeners(EventStrings::CHEEVO_LOADED);
    }
    // The hooks capture this and often locals of the test, so they must be gone before the fixture
    // is.
    void TearDown() override { Dispatcher::setHooks({}); }

    void install() { Dispatcher::setHooks(hooks); }

    void runDelayed() {
        // The list is moved out before it is run, since a call may ask for another delay. That one
        // lands in the emptied list and waits for the next runDelayed.
        auto calls = std::move(delayed);
        delayed.clear();
        for (auto& call : calls) call();
    }

    // Records every event of the names that reaches the hub, in order.
    std::vector<plat::ScopedListener> recordAll(const std::vector<std::string>& names) {
        // The caller must keep the returned vector: recording ends when it is destroyed.
        std::vector<plat::ScopedListener> listeners;
        for (const auto& name : names) {
            listeners.emplace_back(Dispatcher::getEventDispatcher(), name, [this](plat::Event& e) {
                // Building events are written with their level, as in "kbuildable:2", so that two
                // of them can be told apart in the recorded order; others are written by name
                // alone.
                events.push_back(e.type() + (e.type() == "kbuildable" ? ":" + std::to_string(eventData(e).level) : ""));
            });
        }
        return listeners;
    }

    DispatcherHooks hooks;
    bool fCheevoLoaded = true;
    bool fStandalone = false;
    bool fMobile = false;
    std::vector<std::string> effects;
    std::vector<std::function<void()>> delayed;
    std::vector<std::string> events;
};

const Kbuildable* const kBuild1 = kind<Kbuildable>(1);
const Kbuildable* const kBuild2 = kind<Kbuildable>(2);
const Kstone* const kStoneA = kind<Kstone>(1);
const Kstone* const kStoneB = kind<Kstone>(2);

// Fields of EventData that a row leaves out keep their defaults, and the rows rely on that: a wish
// without a stone or with count 0 matches more events.
struct Send {
    const HubEvent* event;
    EventData data;
};

// One-shot listeners that compare their wish with the payload. Each case sends its events in
// turn and names the first one that must fire the listener (-1: none may); a one-shot fires once.
struct ThresholdCase {
    const char* name;
    const HubEvent* event;
    EventData wanted;
    std::vector<Send> sends;
    int firesAt;
};

// In the kbuildable row with count 3, the first event fails because 1 + 1 is below 3, the second
// is another building and the third has level 1 instead of 2. The fourth gives 2 + 1 = 3 and
// fires, hence index 3. In the first stone row the value 3 is below 7, the 9 belongs to another
// stone, and 8 fires at index 2.
const ThresholdCase kThresholdCases[] = {
    {"stone_used fires on the running total, whatever the single use",
     &hub::stoneUsed,
     {.kstone = kStoneA, .value = 7},
     {{&hub::stoneUsed, {.kstone = kStoneA, .value = 3}},
      {&hub::stoneUsed, {.kstone = kStoneB, .value = 9}},
      {&hub::stoneUsed, {.kstone = kStoneA, .value = 8}},
      {&hub::stoneUsed, {.kstone = kStoneA, .value = 9}}},
     2},
    {"stone_used without a stone hears every stone",
     &hub::stoneUsed,
     {.value = 7},
     {{&hub::stoneUsed, {.kstone = kStoneB, .value = 7}}},
     0},
    {"kbuildable compares level and count plus one",
     &hub::kbuildable,
     {.kbuildable = kBuild1, .level = 2, .count = 3},
     {{&hub::kbuildable, {.kbuildable = kBuild1, .level = 2, .count = 1}},
      {&hub::kbuildable, {.kbuildable = kBuild2, .level = 2, .count = 5}},
      {&hub::kbuildable, {.kbuildable = kBuild1, .level = 1, .count = 5}},
      {&hub::kbuildable, {.kbuildable = kBuild1, .level = 2, .count = 2}}},
     3},
    {"kbuildable with count 0 takes any count",
     &hub::kbuildable,
     {.kbuildable = kBuild1},
     {{&hub::kbuildable, {.kbuildable = kBuild1}}},
     0},
    {"avatar of the kind",
     &hub::avatarBuy,
     {.kavatar = kind<Kavatar>(1)},
     {{&hub::avatarBuy, {.kavatar = kind<Kavatar>(2)}}, {&hub::avatarBuy, {.kavatar = kind<Kavatar>(1)}}},
     1},
    {"calendar period start of the period, not its end",
     &hub::timeSpecial,
     {.ktimespecial = kind<Ktimespecial>(1)},
     {{&hub::timeSpecialEnd, {.ktimespecial = kind<Ktimespecial>(1)}},
      {&hub::timeSpecial, {.ktimespecial = kind<Ktimespecial>(2)}},
      {&hub::timeSpecial, {.ktimespecial = kind<Ktimespecial>(1)}}},
     2},
    {"calendar period end of the period",
     &hub::timeSpecialEnd,
     {.ktimespecial = kind<Ktimespecial>(1)},
     {{&hub::timeSpecial, {.ktimespecial = kind<Ktimespecial>(1)}},
      {&hub::timeSpecialEnd, {.ktimespecial = kind<Ktimespecial>(2)}},
      {&hub::timeSpecialEnd, {.ktimespecial = kind<Ktimespecial>(1)}}},
     2},
    {"build_start of the kind",
     &hub::buildStart,
     {.kbuildable = kBuild2},
     {{&hub::buildStart, {.kbuildable = kBuild1}}, {&hub::buildStart, {.kbuildable = kBuild2}}},
     1},
};

TEST_F(DispatcherTest, OneShotListenersFireOnceAtTheFirstMatchingEvent) {
    for (const auto& c : kThresholdCases) {
        SCOPED_TRACE(c.name);
        int fired = 0;
        int firedAt = -1;
        int step = 0;
        // The callback reads step by reference, and step is raised only after the dispatch, so
        // firedAt is the index of the event being sent.
        plat::ScopedListener listener = Dispatcher::listen(*c.event, c.wanted, [&] {
            ++fired;
            firedAt = step;
        });
        EXPECT_TRUE(listener.isActive());
        for (const auto& send : c.sends) {
            Dispatcher::dispatch(*send.event, send.data);
            ++step;
        }
        for (const auto& send : c.sends) Dispatcher::dispatch(*send.event, send.data);  // everything again: still once
        EXPECT_EQ(firedAt, c.firesAt);
        EXPECT_EQ(fired, c.firesAt >= 0 ? 1 : 0);
        // A one-shot that has fired reports itself inactive although its handle still exists.
        EXPECT_EQ(listener.isActive(), c.firesAt < 0);
    }
}

TEST_F(DispatcherTest, OneShotLooksOnlyAtEventsAfterItsRegistration) {
    // The total is already past the wanted 7, but registering does not look back: the listener
    // waits for the next event, even if that one adds little.
    Dispatcher::dispatch(hub::stoneUsed, {.kstone = kStoneA, .value = 10});
    int fired = 0;
    auto listener = Dispatcher::listen(hub::stoneUsed, {.kstone = kStoneA, .value = 7}, [&] { ++fired; });
    EXPECT_EQ(fired, 0);
    Dispatcher::dispatch(hub::stoneUsed, {.kstone = kStoneA, .value = 11});
    EXPECT_EQ(fired, 1);
}

TEST_F(DispatcherTest, OneShotIsGoneBeforeItsCallbackRuns) {
    auto& source = Dispatcher::getEventDispatcher();
    int calls = 0;
    // 99 can't be a real count here, so it would show that the callback never ran.
    std::size_t during = 99;
    auto listener = Dispatcher::listen(hub::stoneUsed, {.kstone = kStoneA, .value = 1}, [&] {
        ++calls;
        during = source.listenerCount(EventStrings::STONE_USED);
        // Sends a matching event from inside the callback. Were the listener still registered, it
        // would call itself without end; the count of 0 taken just before shows that it had been
        // removed.
        Dispatcher::dispatch(hub::stoneUsed, {.kstone = kStoneA, .value = 5});  // its own event again
    });
    Dispatcher::dispatch(hub::stoneUsed, {.kstone = kStoneA, .value = 2});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(during, 0u);
    EXPECT_FALSE(listener.isActive());
}

TEST_F(DispatcherTest, LastingListenersHearEveryEventUntilTheirOwnerEnds) {
    std::vector<bool> autoClick;
    std::vector<int> levels;
    int daily = 0;
    auto sendAll = [](int level) {
        Dispatcher::dispatch(hub::autoStarted, {.fStart = true});
        Dispatcher::dispatch(hub::autoStarted, {.fStart = false});
        Dispatcher::dispatch(hub::levelChange, {.level = level});
        Dispatcher::dispatch(hub::dailyCheevo);
    };
    {
        auto clicker = Dispatcher::listen(hub::autoStarted, [&](const EventData& e) { autoClick.push_back(e.fStart); });
        auto level = Dispatcher::listen(hub::levelChange, [&](const EventData& e) { levels.push_back(e.level); });
        auto cheevo = Dispatcher::listen(hub::dailyCheevo, [&] { ++daily; });
        sendAll(3);
        sendAll(4);
        // Ends one listener early while the others go on: the 5 sent next must not appear in
        // levels.
        level.reset();
        Dispatcher::dispatch(hub::levelChange, {.level = 5});
    }
    // All three handles ended with the block, so this round reaches nobody and the counts stay
    // those of two rounds.
    sendAll(6);
    EXPECT_EQ(autoClick, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(levels, (std::vector<int>{3, 4}));
    EXPECT_EQ(daily, 2);
}

TEST_F(DispatcherTest, EventsNamedByTheirDataReachOnlyListenersOfThatName) {
    std::vector<bool> shows;
    std::vector<double> mining;
    int abilities = 0;
    auto gem = Dispatcher::listen(hub::freeGem, [&](const EventData& e) { shows.push_back(e.fShow); });
    // Names made on the spot: the listener keeps its own copy.
    auto mine = Dispatcher::listen(HubEvent{std::string("Min") + "ing"},
                                   [&](const EventData& e) { mining.push_back(e.value); });
    auto ability = Dispatcher::listen(HubEvent{"Can Upgrade Guilds"}, [&] { ++abilities; });
    Dispatcher::dispatch(hub::freeGem, {.fShow = true});
    Dispatcher::dispatch(hub::freeGem, {.fShow = false});
    // Has a value but a name nobody listens for. Names are compared by their text, which is why
    // the separately built "Mining" below does arrive.
    Dispatcher::dispatch(HubEvent{"Building"}, {.value = 5});
    Dispatcher::dispatch(HubEvent{std::string("Mining")}, {.value = 1.5});
    Dispatcher::dispatch(HubEvent{std::string("Can Upgrade ") + "Guilds"});
    EXPECT_EQ(shows, (std::vector<bool>{true, false}));
    EXPECT_EQ(mining, std::vector<double>{1.5});
    EXPECT_EQ(abilities, 1);
}

// One event that achievements wait for and one that they don't, to show both ways through the hub
// side by side.
const std::vector<std::string> kRecorded = {"kbuildable", std::string(EventStrings::STONE_USED)};

// The building event goes first, so if the stone event is recorded before it, the building event
// was held back.
void sendLevelAndStone(int level) {
    Dispatcher::dispatch(hub::kbuildable, {.kbuildable = kBuild1, .level = level, .count = 1});
    Dispatcher::dispatch(hub::stoneUsed, {.kstone = kStoneA, .value = 1});
}

TEST_F(DispatcherTest, BaseEditionHoldsAchievementEventsUntilTheListIsLoaded) {
    fCheevoLoaded = false;
    auto recording = recordAll(kRecorded);
    sendLevelAndStone(2);
    sendLevelAndStone(3);
    // Events that no achievement waits for go out at once.
    EXPECT_EQ(events, (std::vector<std::string>{"stone_used", "stone_used"}));

    events.clear();
    // The flag goes up before the event is sent, so the held events find the list loaded when they
    // go out.
    fCheevoLoaded = true;
    Dispatcher::dispatch(hub::cheevoLoaded);
    EXPECT_EQ(events, (std::vector<std::string>{"kbuildable:2", "kbuildable:3"}));
    // The listener that waited for the list has removed itself; a second loading event then has
    // nothing left to repeat.
    EXPECT_EQ(Dispatcher::getEventDispatcher().listenerCount(EventStrings::CHEEVO_LOADED), 0u);
    events.clear();
    Dispatcher::dispatch(hub::cheevoLoaded);
    EXPECT_TRUE(events.empty());
}

// What the catch-up of time away sends at start comes before the achievement list: a level
// finished while the game was closed still reaches the achievement that waits for one.
TEST_F(DispatcherTest, BuildingAndTripEventsWaitForTheListToo) {
    fCheevoLoaded = false;
    // Serves both as the names to record and as the expected result, so its order has to match the
    // dispatches below. The category event is named by its category, "Guilds".
    const std::vector<std::string> names = {"build_complete", "building_complete_save", "explore_dist", "Guilds"};
    auto recording = recordAll(names);
    Dispatcher::dispatch(hub::buildComplete);
    Dispatcher::dispatch(hub::buildingCompleteSave);
    Dispatcher::dispatch(hub::exploreDist, {.value = 500});
    Dispatcher::dispatch(hub::kbuildcat("Guilds"), {.kbuildable = kBuild1});
    EXPECT_TRUE(events.empty());

    fCheevoLoaded = true;
    Dispatcher::dispatch(hub::cheevoLoaded);
    EXPECT_EQ(events, names) << "in the order sent";
}

TEST_F(DispatcherTest, EventsGoOutAtOnceWhenNothingWaits) {
    struct Case {
        const char* name;
        bool fStandalone;
        bool fCheevoLoaded;
    };
    // Either condition is enough to send at once: a loaded list, or an edition that stands alone
    // and for which the unloaded list does not matter.
    for (const Case c : {Case{"base edition, list loaded", false, true}, Case{"stand-alone edition", true, false}}) {
        SCOPED_TRACE(c.name);
        fStandalone = c.fStandalone;
        fCheevoLoaded = c.fCheevoLoaded;
        events.clear();
        auto recording = recordAll(kRecorded);
        sendLevelAndStone(0);
        EXPECT_EQ(events, (std::vector<std::string>{"kbuildable:0", "stone_used"}));
        // Nothing is left waiting in a stand-alone edition, which never loads the list.
        EXPECT_EQ(Dispatcher::getEventDispatcher().listenerCount(EventStrings::CHEEVO_LOADED), 0u);
    }
}

TEST_F(DispatcherTest, BattleshipUpsellOpensOnceAfterTheGuildsSecondLevel) {
    // Index 5 keeps this building apart from kBuild1 and kBuild2.
    const Kbuildable* sailingSchool = kind<Kbuildable>(5);
    hooks.kbuildingSailingSchool = [=] { return sailingSchool; };
    bool fSeen = false;
    int opened = 0;
    // Captured by reference, so setting fSeen later changes the answer without another install().
    hooks.fUpsellBattleSeen = [&] { return fSeen; };
    hooks.openBattleshipUpsell = [&] { ++opened; };
    install();
    Dispatcher::addGlobalListeners();

    Dispatcher::dispatch(hub::kbuildable, {.kbuildable = sailingSchool, .level = 0, .count = 1});
    runDelayed();
    EXPECT_EQ(opened, 0);
    // Levels count from 0, so level 1 is the second. The event only orders the upsell; it opens
    // when the delayed call runs.
    Dispatcher::dispatch(hub::kbuildable, {.kbuildable = sailingSchool, .level = 1, .count = 1});
    EXPECT_EQ(opened, 0);  // 3 s later
    EXPECT_NE(std::find(effects.begin(), effects.end(), "after 3s"), effects.end());
    runDelayed();
    EXPECT_EQ(opened, 1);
    // The rule was used up by the first match, so the same level again orders nothing.
    Dispatcher::dispatch(hub::kbuildable, {.kbuildable = sailingSchool, .level = 1, .count = 1});
    runDelayed();
    EXPECT_EQ(opened, 1);

    // A player who has seen it gets nothing, and the rule is gone after the level.
    fSeen = true;
    Dispatcher::addGlobalListeners();
    Dispatcher::dispatch(hub::kbuildable, {.kbuildable = sailingSchool, .level = 1, .count = 1});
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
        // Whether addGlobalListeners is expected to register a stone listener at all, which is
        // checked apart from whether the hint shows.
        bool fInstalled;
        int shown;
    };
    // Seven stones used already is no longer below the limit, so no listener is added. In a new
    // game plus run the count of 0 would allow the hint, and the run alone rules it out.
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
        // The count is compared with this starting value, so listeners that others may have left
        // on the event don't disturb the check.
        const std::size_t before = source.listenerCount(EventStrings::STONE_USED);
        Dispatcher::addGlobalListeners();
        EXPECT_EQ(source.listenerCount(EventStrings::STONE_USED), before + (c.fInstalled ? 1 : 0));
        // A total of 6 falls short, and the 9 belongs to another stone. The mine stone's 7 then
        // shows the hint, and the 8 after it must not show it again.
        Dispatcher::dispatch(hub::stoneUsed, {.kstone = mineStone, .value = 6});
        Dispatcher::dispatch(hub::stoneUsed, {.kstone = kStoneA, .value = 9});
        EXPECT_EQ(shown, 0);
        Dispatcher::dispatch(hub::stoneUsed, {.kstone = mineStone, .value = 7});
        Dispatcher::dispatch(hub::stoneUsed, {.kstone = mineStone, .value = 8});
        EXPECT_EQ(shown, c.shown);
        // After the hint the listener is gone, so a round leaves the hub as it found it.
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
        // Stands in for the tutorial: it keeps the callback for the step so that the test decides
        // when the step is complete.
        hooks.addTutorialStepComplete = [&](const std::string& step, std::function<void()> callback) {
            steps.push_back(step);
            stepCallbacks.push_back(std::move(callback));
        };
        hooks.showTutorialToast = [&](const std::string& text) { toasts.push_back(text); };
        install();
        Dispatcher::addGlobalListeners();
        for (auto& callback : stepCallbacks) callback();
        // Completing the step does not show the toast yet; it only asks for a delayed call, which
        // runDelayed then carries out.
        EXPECT_TRUE(toasts.empty());
        runDelayed();
        if (fOnMobile) {
            // On mobile not even the step is registered, so no callback is left that could show
            // the mouse hint later.
            EXPECT_TRUE(steps.empty());
        } else {
            EXPECT_EQ(steps, std::vector<std::string>{"LumberShown"});
            EXPECT_EQ(toasts, std::vector<std::string>{"Hold Down the Left Mouse Button to Autoclick!"});
        }
    }
}

}  // namespace
