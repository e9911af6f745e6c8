/*
 * Exercises a dispatcher keyed by event type, together with the scoped handles that own its
 * listeners. The tests register lambdas that write to a local log or counter, dispatch by type and
 * compare what was recorded, so a listener that runs twice, too late or out of order shows in the
 * result. Most cases change the registrations while a dispatch is running; others move, release or
 * outlive things. Handles declared after their dispatcher are destroyed before it, and the tests
 * that want the opposite order destroy the dispatcher by hand.
 */
#include "platform/core/EventDispatcher.h"

#include "platform/core/ListenerCount.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using plat::Event;
using plat::EventDispatcher;
using plat::ScopedListener;

TEST(EventDispatcher, DeliversInRegistrationOrderToTheTypeOnly) {
    EventDispatcher source;
    std::vector<std::string> heard;
    ScopedListener a(source, "tick", [&](Event&) { heard.push_back("a"); });
    // Types are matched with their case, so "Tick" is another type and this listener stays silent
    // although it was registered between the two that run.
    ScopedListener other(source, "Tick", [&](Event&) { heard.push_back("other"); });
    ScopedListener b(source, "tick", [&](Event& e) { heard.push_back("b:" + e.type()); });
    source.dispatchEventWith("tick");
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b:tick"}));
}

TEST(EventDispatcher, ChangesDuringADispatchTakeEffectSafely) {
    EventDispatcher source;
    std::vector<std::string> heard;
    // Both optionals are declared before `first` because its lambda captures them by reference and
    // fills or empties them while it runs.
    std::optional<ScopedListener> late;
    std::optional<ScopedListener> second;
    ScopedListener first(source, "e", [&](Event&) {
        heard.push_back("first");
        // A listener added during a dispatch waits for the next one. Without the guard the second
        // dispatch would emplace again, destroying the waiting listener before its turn, and
        // "late" would not be heard.
        if (!late) late.emplace(source, "e", [&](Event&) { heard.push_back("late"); });
        second.reset();  // its owner went away: it must not be called any more
    });
    second.emplace(source, "e", [&](Event&) { heard.push_back("second"); });
    source.dispatchEventWith("e");
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
    heard.clear();
    source.dispatchEventWith("e");
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "late"}));
}

TEST(EventDispatcher, NestedDispatchCompletesInsideTheOuterOne) {
    EventDispatcher source;
    std::vector<std::string> heard;
    std::optional<ScopedListener> outer2;
    ScopedListener outer1(source, "outer", [&](Event&) {
        heard.push_back("outer1");
        source.dispatchEventWith("inner");
        outer2.reset();  // removed while the outer dispatch still runs
    });
    ScopedListener inner(source, "inner", [&](Event&) { heard.push_back("inner"); });
    outer2.emplace(source, "outer", [&](Event&) { heard.push_back("outer2"); });
    ScopedListener outer3(source, "outer", [&](Event&) { heard.push_back("outer3"); });
    source.dispatchEventWith("outer");
    // "inner" stands between the two because a nested dispatch runs to its end before control
    // returns to outer1. The outer pass must still notice the removal made after that and go on to
    // outer3.
    EXPECT_EQ(heard, (std::vector<std::string>{"outer1", "inner", "outer3"}));
    // Three listeners were registered for "outer" and one was reset; the one for "inner" counts
    // under its own type.
    EXPECT_EQ(source.listenerCount("outer"), 2u);
}

TEST(EventDispatcher, ListenerMayEndItsOwnHandleWhileRunning) {
    EventDispatcher source;
    int calls = 0;
    std::optional<ScopedListener> self;
    // The string lives in the lambda itself, so reading it after the reset shows whether the
    // callable is kept until its call returns. At 64 characters it is also too long for the
    // in-object buffer of the common standard libraries.
    self.emplace(source, "e", [&, keep = std::string(64, 'x')](Event&) {
        self.reset();
        ++calls;
        EXPECT_EQ(keep.size(), 64u);  // its captures are still alive after the removal
    });
    source.dispatchEventWith("e");
    source.dispatchEventWith("e");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(source.listenerCount("e"), 0u);
}

TEST(EventDispatcher, HandleOwnsItsListener) {
    EventDispatcher source;
    int calls = 0;
    {
        ScopedListener temporary(source, "e", [&](Event&) { ++calls; });
        // A move hands over the existing registration and makes no second one, which is why the
        // dispatch below raises the count by one only.
        ScopedListener moved = std::move(temporary);
        EXPECT_FALSE(temporary.isActive());  // a moved-from handle owns nothing
        EXPECT_TRUE(moved.isActive());
        source.dispatchEventWith("e");
    }
    source.dispatchEventWith("e");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(source.listenerCount("e"), 0u);

    // A view built again replaces its handle rather than adding a second listener.
    ScopedListener held;
    // The right side registers a new listener before the assignment ends the held one, so from the
    // second round on two exist for a moment. One is left after three rounds, and the dispatch
    // takes the count from 1 to 2.
    for (int rebuild = 0; rebuild < 3; ++rebuild) held = ScopedListener(source, "e", [&](Event&) { ++calls; });
    source.dispatchEventWith("e");
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(source.listenerCount("e"), 1u);
}

TEST(EventDispatcher, RemovingAllOfATypeEndsEveryHandle) {
    EventDispatcher source;
    int calls = 0;
    ScopedListener a(source, "e", [&](Event&) { ++calls; });
    // The middle listener removes its whole type, itself included, in the middle of its own call.
    // a has run by then and c has not, so the count ends at 1 + 1 = 2.
    ScopedListener b(source, "e", [&](Event&) {
        ++calls;
        source.removeEventListeners("e");
    });
    ScopedListener c(source, "e", [&](Event&) { ++calls; });
    ScopedListener other(source, "f", [&](Event&) { ++calls; });
    source.dispatchEventWith("e");
    EXPECT_EQ(calls, 2);  // c was removed before its turn
    EXPECT_FALSE(a.isActive());
    EXPECT_FALSE(c.isActive());
    EXPECT_TRUE(other.isActive());
    a.reset();  // ending an already removed listener is harmless
    source.dispatchEventWith("e");
    EXPECT_EQ(calls, 2);
}

TEST(EventDispatcher, HandlesOutliveTheirDispatcher) {
    auto source = std::make_unique<EventDispatcher>();
    int calls = 0;
    std::optional<ScopedListener> second;
    ScopedListener first(*source, "e", [&](Event&) {
        ++calls;
        second.reset();
    });
    // Adding 100 instead of 1 makes a wrong call of this listener stand out in the sum.
    second.emplace(*source, "e", [&](Event&) { calls += 100; });
    source->dispatchEventWith("e");
    EXPECT_EQ(calls, 1);
    // The id is read while the dispatcher lives and must not be 0, since 0 is what a handle
    // without a listener reports once the dispatcher is gone.
    const plat::ListenerId id = first.id();
    EXPECT_NE(id, 0u);
    source.reset();
    EXPECT_FALSE(first.isActive());
    EXPECT_EQ(first.id(), 0u);
    first.reset();  // must not touch the gone dispatcher
}

TEST(EventDispatcher, RemovedListenersCapturesEndWithThemEvenWhenTheyOwnHandles) {
    // A listener whose captures own another handle on the same dispatcher: ending the first ends
    // the second while the dispatcher is busy tidying up, at rest and during a dispatch alike.
    for (const bool fDuringDispatch : {false, true}) {
        SCOPED_TRACE(fDuringDispatch ? "during a dispatch" : "at rest");
        EventDispatcher source;
        std::vector<std::string> heard;
        auto inner = std::make_shared<ScopedListener>(source, "e", [&](Event&) { heard.push_back("inner"); });
        // Taken before the move below leaves `inner` empty; it watches the handle without keeping
        // it alive.
        std::weak_ptr<ScopedListener> innerAlive = inner;
        std::optional<ScopedListener> outer;
        // The move makes this lambda the sole owner of the inner handle. Destroying the lambda
        // therefore destroys the handle, whose destructor goes back to the same dispatcher to
        // remove a second listener in the middle of the first removal.
        outer.emplace(source, "e", [&heard, owned = std::move(inner)](Event&) { heard.push_back("outer"); });
        ScopedListener trigger(source, "e", [&](Event&) {
            heard.push_back("trigger");
            outer.reset();
        });
        if (fDuringDispatch) {
            source.dispatchEventWith("e");
        } else {
            outer.reset();
        }
        // The captures have to be gone as soon as the dispatch or the reset returns, not at some
        // later dispatch.
        EXPECT_TRUE(innerAlive.expired());
        heard.clear();
        source.dispatchEventWith("e");
        EXPECT_EQ(heard, (std::vector<std::string>{"trigger"}));
        EXPECT_EQ(source.listenerCount("e"), 1u);
    }
}

TEST(EventDispatcher, ManyRemovalsKeepTheOrderOfTheRest) {
    EventDispatcher source;
    std::vector<int> heard;
    std::vector<std::optional<ScopedListener>> handles(200);
    for (int i = 0; i < 200; ++i) handles[i].emplace(source, "e", [&heard, i](Event&) { heard.push_back(i); });
    // The fixed seed gives the same pattern of removals on every run, as the standard defines the
    // sequence of this generator.
    std::mt19937 random(7);
    std::vector<int> expected;
    for (int i = 0; i < 200; ++i) {
        // About one listener in three stays, so the removals far outnumber the survivors and leave
        // gaps of varying length between them.
        if (random() % 3 == 0) {
            expected.push_back(i);
        } else {
            handles[i].reset();
        }
    }
    source.dispatchEventWith("e");
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(source.listenerCount("e"), expected.size());
}

TEST(EventDispatcher, ReleasedListenerStaysUntilItsDispatcherStripsIt) {
    EventDispatcher source;
    int calls = 0;
    {
        ScopedListener handed(source, "e", [&](Event&) { ++calls; });
        // Releasing gives up ownership without ending the listener: the handle reads as empty, and
        // its destructor at the end of the block removes nothing.
        handed.release();
        EXPECT_FALSE(handed.isActive());
        EXPECT_EQ(handed.id(), 0u);
    }
    source.dispatchEventWith("e");
    EXPECT_EQ(calls, 1);
    // No handle or id is left for the listener, so it is removed through the call that clears all
    // types.
    source.removeEventListeners();
    source.dispatchEventWith("e");
    EXPECT_EQ(calls, 1);
}

TEST(EventDispatcher, AListenerMayRemoveItselfByItsToken) {
    EventDispatcher source;
    int calls = 0;
    // The id exists only after registration, yet the lambda needs it. A shared box holding 0 is
    // captured by value and filled in before the first dispatch.
    auto id = std::make_shared<plat::ListenerId>(0);
    ScopedListener once(source, "e", [&calls, id, &source](Event&) {
        EXPECT_TRUE(source.removeEventListener(*id));
        ++calls;
    });
    *id = once.id();
    source.dispatchEventWith("e");
    source.dispatchEventWith("e");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(once.isActive());
    // A used token is refused with false.
    EXPECT_FALSE(source.removeEventListener(*id));
}

// Every way a listener ends takes it off the live count once, and only once.
TEST(EventDispatcher, TheLiveCountFollowsEveryWayAListenerEnds) {
    // The counter is shared by the whole program, so the test measures from a baseline and does
    // not assume it starts at zero.
    const std::size_t before = plat::cListenerLive();
    const auto live = [before] { return plat::cListenerLive() - before; };
    auto source = std::make_unique<EventDispatcher>();
    const plat::ListenerId byToken = source->addEventListener("a", [](Event&) {});
    std::optional<ScopedListener> scoped;
    scoped.emplace(*source, "b", [](Event&) {});
    ScopedListener handedOver(*source, "b", [](Event&) {});
    handedOver.release();
    source->addEventListener("c", [](Event&) {});
    source->addEventListener("c", [](Event&) {});
    ScopedListener outlivesIt(*source, "d", [](Event&) {});
    // One by token, one scoped, one released, two of type "c" and one that outlives the
    // dispatcher. Releasing a handle does not lower the count.
    EXPECT_EQ(live(), 6u);

    EXPECT_TRUE(source->removeEventListener(byToken));
    // The second attempt fails and must not subtract again: the count goes from 6 to 5, not 4.
    EXPECT_FALSE(source->removeEventListener(byToken));
    EXPECT_EQ(live(), 5u);
    scoped.reset();
    EXPECT_EQ(live(), 4u);
    source->removeEventListeners("c");
    EXPECT_EQ(live(), 2u);
    // A listener that removes itself while it runs, inside a dispatch.
    std::optional<ScopedListener> once;
    once.emplace(*source, "e", [&once](Event&) { once->reset(); });
    source->dispatchEventWith("e");
    EXPECT_EQ(live(), 2u);
    // Destroying the dispatcher ends the last two, the released listener and the one of type "d".
    // Resetting the handle of the latter afterwards must not count it off again; the unsigned
    // difference would wrap to a huge number.
    source.reset();
    EXPECT_EQ(live(), 0u);
    outlivesIt.reset();
    EXPECT_EQ(live(), 0u);
}

}  // namespace
