#include "support/SaveWorld.h"
#include "support/ForkedChild.h"
#include "support/Waiting.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <random>
#include <thread>
#include <unistd.h>

namespace {

// Killed at any moment, an autosaving game leaves a store that opens with a whole save at least
// as new as the last one it reported flushed.
class SaveCrashTest : public SaveWorld {
protected:
    struct Shared {
        std::atomic<long> flushedTick{-1};
        // The autosave's write on its thread is under way, of the save of that tick.
        std::atomic<bool> fWriting{false};
        std::atomic<long> writingTick{-1};
    };

    // The child: autosaves with a fresh tick count in the player section, reporting each flush.
    // Ticks of later runs count on from those of earlier ones, so an old save can't pass for a new one.
    // A write goes on beside the ticks, which wait for it as a game's frames, far apart beside
    // these, would outlast it.
    [[noreturn]] void autosaveForever(Shared* shared, long tickFirst) {
        restart();
        long tickNow = tickFirst;
        long written = -1;
        SaveHelper::setSection("Player", {[&] {
                                              written = tickNow;
                                              return std::optional<SaveObject>(
                                                  SaveObject{{"dtickPlayed", tickNow}, {"fClearSteamXmas", true}});
                                          },
                                          [](const SaveObject&) {}});
        SaveHelper::initNormal(false, {});
        plat::KeyValueStore* store = SaveHelper::getLocalSave();
        if (store == nullptr) _exit(2);
        for (;;) {
            ++tickNow;
            TimerGlobalSeconds::advanceTime(1);
            if (store->writing()) {
                shared->writingTick.store(written);
                shared->fWriting.store(true);
                store->waitForBackgroundWrite();
                shared->fWriting.store(false);
            }
            if (!store->hasUnflushedChanges() && written >= 0) shared->flushedTick.store(written);
        }
    }
};

TEST_F(SaveCrashTest, EveryKillLeavesACompleteRecentSave) {
    testsupport::SharedWithChild<Shared> page;
    Shared* shared = page.get();
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delayMs(5, 60);
    constexpr int cRun = 25;
    int cChecked = 0;
    for (int run = 0; run < cRun; ++run) {
        shared = page.renew();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) autosaveForever(shared, run * 1'000'000L);
        // Half the kills fall anywhere from the start on; the other half fall into the autosaving,
        // after the first flush, however long a loaded machine takes to get there.
        const bool fFlushing = run % 2 == 1 || testsupport::waitUntil([&] { return shared->flushedTick.load() >= 0; });
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        int status = 0;
        ASSERT_TRUE(testsupport::fKilledWhileRunning(child, status)) << "the child stopped by itself, status " << status;
        ASSERT_TRUE(fFlushing) << "run " << run << ": the child never flushed";

        const long flushed = shared->flushedTick.load();
        auto opened = plat::KeyValueStore::open(storeFile());
        ASSERT_TRUE(opened) << "run " << run << ": " << opened.error();
        const nlohmann::json text = (*opened)->get("save", "objectSave");
        if (flushed < 0 && text.is_null()) continue;
        ASSERT_TRUE(text.is_string()) << "run " << run;
        const SaveObject object = SaveObject::parse(text.get<std::string>());
        ASSERT_EQ(object.begin().key(), "id");
        ASSERT_EQ((--object.end()).key(), "date");
        EXPECT_GE(object.at("Player").at("dtickPlayed").get<long>(), flushed) << "run " << run;
        ++cChecked;
    }
    EXPECT_GT(cChecked, cRun / 2) << "every other run got as far as a flush";
}

// Killed while the autosave's write runs on its thread, the store holds the whole save before that
// write or the whole save it was writing, never part of one.
TEST_F(SaveCrashTest, AKillDuringABackgroundWriteLeavesTheWholeSaveBeforeOrAfterIt) {
    testsupport::SharedWithChild<Shared> page;
    Shared* shared = page.get();
    std::mt19937 random(6789);
    std::uniform_int_distribution<int> delayUs(0, 3000);
    constexpr int cRun = 20;
    int cInWrite = 0;
    for (int run = 0; run < cRun; ++run) {
        shared = page.renew();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) autosaveForever(shared, run * 1'000'000L);
        // After the first write has ended, the next one under way.
        ASSERT_TRUE(testsupport::waitUntil([&] {
            return shared->flushedTick.load() >= 0 && shared->fWriting.load() &&
                   shared->writingTick.load() > shared->flushedTick.load();
        })) << "run " << run << ": the child never wrote in the background";
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        int status = 0;
        ASSERT_TRUE(testsupport::fKilledWhileRunning(child, status)) << "the child stopped by itself, status " << status;
        if (shared->fWriting.load()) ++cInWrite;

        auto opened = plat::KeyValueStore::open(storeFile());
        ASSERT_TRUE(opened) << "run " << run << ": " << opened.error();
        const nlohmann::json text = (*opened)->get("save", "objectSave");
        ASSERT_TRUE(text.is_string()) << "run " << run;
        const SaveObject object = SaveObject::parse(text.get<std::string>());
        ASSERT_EQ(object.begin().key(), "id");
        ASSERT_EQ((--object.end()).key(), "date");
        EXPECT_GE(object.at("Player").at("dtickPlayed").get<long>(), shared->flushedTick.load()) << "run " << run;
    }
    EXPECT_GT(cInWrite, cRun / 2) << "most kills fell into a write";
}

}  // namespace
