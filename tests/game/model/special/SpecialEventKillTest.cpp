#include "EventSaveWorld.h"
#include "support/ForkedChild.h"
#include "support/Waiting.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <random>
#include <thread>
#include <unistd.h>

namespace {

// Killed at any step of an event's start, again and again, a game leaves a store that opens with
// the city's game whole and the event's record whole and at least as far as its last flush.
class SpecialEventKillTest : public EventSaveWorld {
protected:
    struct Shared {
        std::atomic<long> cStartFlushed{0};
        std::atomic<double> cCandyFlushed{-1};
    };

    // The child: starts the game and the event run after run, a minute of game time apart, each
    // start catching up the minute and saving at once.
    [[noreturn]] void startForever(Shared* shared, long runFirst) {
        for (long run = runFirst;; ++run) {
            startRun(kNow + static_cast<double>(run) * 60'000);
            renewEvent();
            if (!event->row.start().fStarted()) _exit(3);
            shared->cCandyFlushed.store(event->player()->cCandy);
            shared->cStartFlushed.fetch_add(1);
            event->row.leave();
        }
    }
};

TEST_F(SpecialEventKillTest, AKillAtAnyStepOfTheStartLosesNeitherTheCityNorTheEvent) {
    writeStore({{"test_event", {{"cCandy", 0}, {"dtickSave", kNow}}}});
    testsupport::SharedWithChild<Shared> page;
    Shared* shared = page.get();
    std::mt19937 random(7777);
    std::uniform_int_distribution<int> delayMs(1, 40);
    constexpr int cRun = 20;
    constexpr long cStartBeforeLateKill = 3;
    long cStartFlushed = 0;
    for (int run = 0; run < cRun; ++run) {
        shared = page.renew();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // Runs count on from the earlier children's, so the game time keeps moving forward.
        if (child == 0) startForever(shared, static_cast<long>(run) * 1'000'000);
        // Half the kills fall anywhere from the start on, the other half after a few starts were
        // flushed: counted, not timed, so a busy machine kills as far into the runs.
        if (run % 2 == 1) {
            ASSERT_TRUE(testsupport::waitUntil([&] { return shared->cStartFlushed.load() >= cStartBeforeLateKill; }));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        int status = 0;
        ASSERT_TRUE(testsupport::fKilledWhileRunning(child, status)) << "run " << run << ": the child stopped by itself, status " << status;

        const nlohmann::json text = storedOnDisk("objectSave");
        ASSERT_TRUE(text.is_string()) << "run " << run;
        const SaveObject object = SaveObject::parse(text.get<std::string>());
        EXPECT_EQ(object.at("Player").at("gold"), 42) << "run " << run;
        const SaveObject& record = object.at("Special_Event").at("test_event");
        EXPECT_EQ(SpecialPlayer::checkObject(record), "") << "run " << run;
        EXPECT_GE(record.at("cCandy").get<double>(), shared->cCandyFlushed.load()) << "run " << run;
        cStartFlushed += shared->cStartFlushed.load();
    }
    // The kills fell among many starts, so at every step of one.
    EXPECT_GT(cStartFlushed, cRun) << cStartFlushed;
}

}  // namespace
