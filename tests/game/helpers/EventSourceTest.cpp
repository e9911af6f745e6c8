/*
 * Subscribes lambdas to an EventSource, dispatches named events and checks what was heard or
 * counted. The handle from addEventListener keeps its listener registered, so the tests hold on to
 * it even where they never read it. Several listeners add, remove or dispatch while a delivery is
 * running, which pins down whom that delivery may still call. The lambdas capture heard and calls
 * by reference, so these are declared before the handles and outlive them.
 */
#include "helpers/EventSource.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

Event named(const std::string& name) { return Event{name, {}}; }

TEST(EventSource, DeliversInRegistrationOrderToTheNameOnly) {
    EventSource source;
    std::vector<std::string> heard;
    auto a = source.addEventListener("tick", [&](const Event&) { heard.push_back("a"); });
    // Differs from "tick" only in case, so a case-insensitive lookup would put "other" into heard.
    auto other = source.addEventListener("Tick", [&](const Event&) { heard.push_back("other"); });
    auto b = source.addEventListener("tick", [&](const Event& e) { heard.push_back("b:" + e.name); });
    source.dispatchEvent(named("tick"));
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b:tick"}));
}

TEST(EventSource, ChangesDuringADeliveryTakeEffectSafely) {
    EventSource source;
    std::vector<std::string> heard;
    std::optional<Subscription> late;
    std::optional<Subscription> second;
    auto first = source.addEventListener("e", [&](const Event&) {
        heard.push_back("first");
        // The guard registers late only once, in the first delivery. That delivery must not reach
        // it, although it is still running; the second one does.
        if (!late) late = source.addEventListener("e", [&](const Event&) { heard.push_back("late"); });
        second.reset();  // its owner went away: it must not be called any more
    });
    // Registered after first, so its turn would come once first has already reset it.
    second = source.addEventListener("e", [&](const Event&) { heard.push_back("second"); });
    source.dispatchEvent(named("e"));
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
    heard.clear();
    source.dispatchEvent(named("e"));
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "late"}));
}

TEST(EventSource, NestedDispatchCompletesInsideTheOuterOne) {
    EventSource source;
    std::vector<std::string> heard;
    auto outer1 = source.addEventListener("outer", [&](const Event&) {
        heard.push_back("outer1");
        // Runs to completion before returning, which is why "inner" is heard ahead of "outer2".
        source.dispatchEvent(named("inner"));
    });
    auto outer2 = source.addEventListener("outer", [&](const Event&) { heard.push_back("outer2"); });
    auto inner = source.addEventListener("inner", [&](const Event&) { heard.push_back("inner"); });
    source.dispatchEvent(named("outer"));
    EXPECT_EQ(heard, (std::vector<std::string>{"outer1", "inner", "outer2"}));
}

TEST(EventSource, ListenerMayEndItsOwnSubscriptionWhileRunning) {
    EventSource source;
    int calls = 0;
    std::optional<Subscription> self;
    // keep lives in the closure itself, unlike calls and self, which are references to the test's
    // locals.
    self = source.addEventListener("e", [&, keep = std::string(64, 'x')](const Event&) {
        self.reset();
        ++calls;
        EXPECT_EQ(keep.size(), 64u);  // its captures are still alive after the removal
    });
    source.dispatchEvent(named("e"));
    source.dispatchEvent(named("e"));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(source.listenerCount("e"), 0u);
}

TEST(EventSource, SubscriptionOwnsItsListener) {
    EventSource source;
    int calls = 0;
    {
        auto temporary = source.addEventListener("e", [&](const Event&) { ++calls; });
        // Ownership moves along, so the end of this block removes the listener through moved, and
        // the dispatch after it leaves calls at 1.
        Subscription moved = std::move(temporary);
        EXPECT_FALSE(temporary.active());
        EXPECT_TRUE(moved.active());
        source.dispatchEvent(named("e"));
    }
    source.dispatchEvent(named("e"));
    EXPECT_EQ(calls, 1);

    // A view built again replaces its subscription rather than adding a second listener.
    Subscription held;
    for (int rebuild = 0; rebuild < 3; ++rebuild) {
        // Each assignment drops the listener held before. After three rounds one is left, so the
        // next dispatch takes calls from 1 to 2, not to 4.
        held = source.addEventListener("e", [&](const Event&) { ++calls; });
    }
    source.dispatchEvent(named("e"));
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(source.listenerCount("e"), 1u);
}

TEST(EventSource, RemovingAllOfANameEndsEverySubscription) {
    EventSource source;
    int calls = 0;
    auto a = source.addEventListener("e", [&](const Event&) { ++calls; });
    auto b = source.addEventListener("e", [&](const Event&) {
        ++calls;
        // Also removes the listener that is running. a and b have counted by now, hence 2.
        source.removeEventListeners("e");
    });
    auto c = source.addEventListener("e", [&](const Event&) { ++calls; });
    source.dispatchEvent(named("e"));
    EXPECT_EQ(calls, 2);  // c was removed before its turn
    EXPECT_FALSE(a.active());
    EXPECT_FALSE(c.active());
    a.reset();  // ending an already removed listener is harmless
    source.dispatchEvent(named("e"));
    EXPECT_EQ(calls, 2);
}

}  // namespace
