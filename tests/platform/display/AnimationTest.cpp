/*
 * Checks tweens and delayed calls by stepping a juggler with chosen frame times, so no result
 * depends on a real clock. Each test schedules work, advances the time in small frames or one long
 * one, and compares property values, callback logs and the number of objects still in the juggler.
 * The expected values follow from the time that has passed, such as x = 50 half way from 0 to 100.
 * Several tests also remove or dispose of things between steps or from inside a callback.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

namespace {

using plat::Juggler;
using plat::Quad;
using plat::TweenOptions;
using plat::TweenProperty;

// Steps the juggler in frames of `frame` seconds until `seconds` have passed.
void run(Juggler& juggler, double seconds, double frame) {
    // Adding one half before the cast rounds to the nearest count, so a quotient that comes out
    // just under 30 is not cut to 29 frames.
    int frames = static_cast<int>(seconds / frame + 0.5);
    for (int i = 0; i < frames; ++i) juggler.advanceTime(frame);
}

TEST(Tween, DelayAndDurationAreExactWhateverTheFrameSize) {
    // Half a second is a whole number of frames for each size: 5, 30, 2 and 10. Sizes such as 0.1
    // have no exact binary form, so their sums drift slightly.
    for (double frame : {0.1, 1.0 / 60.0, 0.25, 0.05}) {
        Juggler juggler;
        auto quad = std::make_shared<Quad>(10, 10);
        int completed = 0;
        juggler.tween(quad, 1.0, {{TweenProperty::X, 100}}, TweenOptions{.delay = 0.5, .onComplete = [&] { ++completed; }});
        run(juggler, 0.5, frame);
        EXPECT_NEAR(quad->x(), 0, 1e-6) << "frame " << frame;
        run(juggler, 0.5, frame);
        EXPECT_NEAR(quad->x(), 50, 1e-6) << "frame " << frame;
        EXPECT_EQ(completed, 0);
        run(juggler, 0.5, frame);
        // Half way a small tolerance is allowed, but the end value has to be hit exactly whatever
        // rounding the frames have added up.
        EXPECT_DOUBLE_EQ(quad->x(), 100) << "frame " << frame;
        EXPECT_EQ(completed, 1) << "frame " << frame;
        EXPECT_EQ(juggler.size(), 0u);
    }
}

TEST(Tween, StartValuesAreReadWhenTheDelayEnds) {
    Juggler juggler;
    auto quad = std::make_shared<Quad>(10, 10);
    juggler.tween(quad, 1.0, {{TweenProperty::Alpha, 0}}, TweenOptions{.delay = 1.0});
    juggler.advanceTime(0.5);
    quad->setAlpha(0.5);  // moved by someone else while the tween waits
    juggler.advanceTime(1.0);
    // The two steps make 1.5 s, which is 0.5 s past the delay. Half way from 0.5 to 0 is 0.25; a
    // start value of 1 read at creation would give 0.5 instead.
    EXPECT_NEAR(quad->alpha(), 0.25, 1e-9);
}

TEST(Tween, RepeatsAndYoyoCarryLeftoverTimeAcrossCycles) {
    // A repeat count gives the total number of cycles, with 0 for endless ones, and each cycle
    // lasts 1 s. With reverse set, the 1st, 3rd and 5th cycles run forwards: at 10.25 s ten cycles
    // are over, the eleventh is a quarter through, and x is 25.
    struct Case {
        int repeatCount;
        bool reverse;
        double at;
        double expectedX;
        int expectedRepeats;
        bool finished;
    } cases[] = {
        {2, false, 1.5, 50, 1, false},   // second cycle, half way
        {2, false, 2.0, 100, 1, true},   // ends at the end value
        {2, true, 1.25, 75, 1, false},   // yoyo: the second cycle runs backwards
        {2, true, 2.0, 0, 1, true},      // and ends where it started
        {3, true, 2.5, 50, 2, false},    // third cycle forwards again
        {0, true, 10.25, 25, 10, false}, // for ever
    };
    for (const auto& c : cases) {
        Juggler juggler;
        auto quad = std::make_shared<Quad>(10, 10);
        int repeats = 0;
        auto tween = juggler.tween(quad, 1.0, {{TweenProperty::X, 100}},
                                   TweenOptions{.repeatCount = c.repeatCount, .reverse = c.reverse,
                                                .onRepeat = [&] { ++repeats; }});
        juggler.advanceTime(c.at);  // one long frame: every boundary inside it counts
        EXPECT_NEAR(quad->x(), c.expectedX, 1e-9) << c.repeatCount << " " << c.reverse << " " << c.at;
        // The repeat callback belongs to the boundary between two cycles. Two cycles that are over
        // at 2.0 s therefore give one repeat, not two.
        EXPECT_EQ(repeats, c.expectedRepeats) << c.repeatCount << " " << c.reverse << " " << c.at;
        EXPECT_EQ(tween->isFinished(), c.finished);
    }
}

TEST(Tween, CallbacksRunInOrderAndTransitionsShapeProgress) {
    Juggler juggler;
    auto quad = std::make_shared<Quad>(10, 10);
    std::vector<std::string> log;
    auto first = std::make_shared<plat::Tween>(quad, 0.5, plat::transitions::easeOut);
    // Built by hand and added later, so that all callbacks are attached before the juggler first
    // advances it.
    first->animate(TweenProperty::Y, 10)
        .onStart([&] { log.push_back("start"); })
        .onUpdate([&] { log.push_back("update"); })
        .onComplete([&] {
            log.push_back("complete");
            // Added while the juggler runs: waits for the next step.
            juggler.delayCall(0.0, [&] { log.push_back("chained"); });
        });
    juggler.add(first);
    juggler.advanceTime(0.25);
    EXPECT_GT(quad->y(), 5.0);  // easeOut is past half way at half time
    juggler.advanceTime(0.25);
    // The start is reported once, and the last step still sends an update before the completion.
    // The chained call is missing although its delay is zero.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "update", "update", "complete"}));
    juggler.advanceTime(0.01);
    EXPECT_EQ(log.back(), "chained");
    // A transition has to return exactly 1 at the end, or the tweened value would stop short of
    // its target.
    EXPECT_DOUBLE_EQ(plat::transitions::easeOutBounce(1.0), 1.0);
    EXPECT_DOUBLE_EQ(plat::transitions::easeInOut(0.5), 0.5);
    // This transition is the cube of the ratio: 0.5 * 0.5 * 0.5 = 0.125.
    EXPECT_NEAR(plat::transitions::byName("easeIn")(0.5), 0.125, 1e-12);
}

TEST(Tween, RemovalByTargetAndDisposeEndTweensWithoutCallbacks) {
    Juggler juggler;
    auto kept = std::make_shared<Quad>(10, 10);
    auto removed = std::make_shared<Quad>(10, 10);
    auto parent = std::make_shared<plat::Sprite>();
    auto disposedChild = std::make_shared<Quad>(10, 10);
    parent->addChild(disposedChild);
    int completions = 0;
    // All four tweens share one completion counter, so any callback from a removed or disposed one
    // would show in the total.
    TweenOptions counting{.onComplete = [&] { ++completions; }};
    juggler.tween(kept, 1.0, {{TweenProperty::X, 10}}, counting);
    juggler.tween(removed, 1.0, {{TweenProperty::X, 10}}, counting);
    juggler.tween(removed, 1.0, {{TweenProperty::Y, 10}}, counting);
    juggler.tween(disposedChild, 1.0, {{TweenProperty::X, 10}}, counting);
    auto bound = juggler.delayCall(0.5, [&] { ++completions; });
    // The owner ties the call to the child, so disposing of the child ends it 0.25 s before it
    // falls due.
    bound->setOwner(disposedChild);

    juggler.advanceTime(0.25);
    // Removal by target takes both tweens of this object, the one on x and the one on y.
    juggler.removeTweens(removed.get());
    EXPECT_FALSE(juggler.containsTweens(removed.get()));
    EXPECT_TRUE(juggler.containsTweens(disposedChild.get()));
    parent->dispose();  // the child goes with its parent, and so do its tween and delayed call
    EXPECT_FALSE(juggler.containsTweens(disposedChild.get()));

    juggler.advanceTime(1.0);
    EXPECT_EQ(completions, 1);
    EXPECT_DOUBLE_EQ(kept->x(), 10);
    // Removal leaves the property where the last step put it: 0.25 s out of 1 s on the way to 10
    // is 2.5. It neither jumps to the end nor goes back.
    EXPECT_DOUBLE_EQ(removed->x(), 2.5);
    EXPECT_DOUBLE_EQ(disposedChild->x(), 2.5);
    EXPECT_EQ(juggler.size(), 0u);
}

TEST(Tween, CustomSettersAndADestroyedTargetAreSafe) {
    Juggler juggler;
    double value = 1.0;
    auto custom = std::make_shared<plat::Tween>(2.0);
    // A tween without a target works through a getter and a setter. After 1 s of 2 s the value is
    // 1 + (5 - 1) / 2 = 3.
    custom->animate([&] { return value; }, [&](double v) { value = v; }, 5.0);
    juggler.add(custom);
    auto doomed = std::make_shared<Quad>(1, 1);
    juggler.tween(doomed, 1.0, {{TweenProperty::X, 10}});
    doomed.reset();  // nobody holds the target any more
    juggler.advanceTime(1.0);
    EXPECT_DOUBLE_EQ(value, 3.0);
    // The tween whose target was destroyed has left the juggler, while the custom one is still
    // half way.
    EXPECT_EQ(juggler.size(), 1u);
}

TEST(DelayedCall, FiresOnTimeRepeatsWithArgumentsAndCanBeCancelled) {
    Juggler juggler;
    std::vector<std::string> log;
    // The arguments are stored with the call and handed over when it fires, which gives "once1".
    juggler.delayCall(0.3, [&](const std::string& word, int n) { log.push_back(word + std::to_string(n)); },
                      std::string("once"), 1);
    // The last argument limits the number of calls; the next line leaves it out and repeats until
    // cancelled.
    auto repeating = juggler.repeatCall(0.1, [&] { log.push_back("tick"); }, 3);
    auto forever = juggler.repeatCall(1.0, [&] { log.push_back("forever"); });
    run(juggler, 0.2, 0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"tick", "tick"}));
    juggler.advanceTime(0.1);  // 0.3 s: the single call and the third tick fall due together, in juggler order
    EXPECT_EQ(log, (std::vector<std::string>{"tick", "tick", "once1", "tick"}));
    EXPECT_FALSE(juggler.contains(repeating.get()));
    juggler.advanceTime(2.75);  // one long frame: every call that fell due (1, 2 and 3 s) fires
    EXPECT_EQ(std::count(log.begin(), log.end(), "forever"), 3);
    // The clock stands at 3.05 s. Without the cancel, the next 5 s would bring five more calls.
    forever->cancel();
    juggler.advanceTime(5);
    EXPECT_EQ(std::count(log.begin(), log.end(), "forever"), 3);
    EXPECT_EQ(juggler.size(), 0u);
}

TEST(Juggler, ObjectsRemovedDuringAdvanceAreNotAdvanced) {
    Juggler juggler;
    int secondRuns = 0;
    // Declared ahead of the first call, whose lambda captures it by reference. The pointer is read
    // only when that lambda runs, and by then it has been set.
    std::shared_ptr<plat::DelayedCall> second;
    juggler.delayCall(0.1, [&] { juggler.remove(second.get()); });
    second = juggler.delayCall(0.1, [&] { ++secondRuns; });
    // Both calls fall due in this one step, and the first removes the second before its turn
    // comes.
    juggler.advanceTime(0.1);
    EXPECT_EQ(secondRuns, 0);
    EXPECT_EQ(juggler.size(), 0u);
}

}  // namespace
