// The finish of an event whose window is over: its rating by the goal reached, its reward
// artifact a level per rating step, the bought currency back as gem stones, and all of it with
// the event's finished mark in one write, so it runs once however often the game is killed.
#include "EventSaveWorld.h"
#include "support/ForkedChild.h"
#include "support/Waiting.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <random>
#include <thread>
#include <unistd.h>

#include "app/Ktimespecial.h"
#include "data/Player.h"
#include "data/artifacts/KartifactLevel.h"
#include "data/commands/EventCommands.h"
#include "data/stones/Kstone.h"

namespace {

// 2024-03-20 10:20:30 UTC: five days after the test event's window (1 to 15 March) closed.
constexpr double kAfterWindow = 1'710'930'030'000.0;

class EventFinishTest : public EventSaveWorld {
protected:
    void SetUp() override {
        EventSaveWorld::SetUp();
        resetCity();
    }
    void TearDown() override {
        resetCity();
        Ktimespecial::resetForTests();
        EventSaveWorld::TearDown();
    }
    static void resetCity() {
        KartifactLevel::XmasBells.reset();
        const double gems = Player::inst().getStoneValue(KstoneOther::Gem);
        if (gems > 0) Player::inst().removeStone(KstoneOther::Gem, gems);
    }
    // The city's gem stones and artifacts are saved beside the events' section.
    // The city's gem stones are saved with its player section, its artifacts beside it.
    void connectMore() override {
        SaveHelper::setSection("Artifacts", Kartifact::saveSection());
        SaveHelper::setSection("Player", {[this] {
                                              return std::optional<SaveObject>(
                                                  SaveObject{{"gold", player.gold},
                                                             {"Gem", Player::inst().getStoneValue(KstoneOther::Gem)}});
                                          },
                                          [this](const SaveObject& section) {
                                              player.gold = section.value("gold", 0.0);
                                              Player::inst().addStone(KstoneOther::Gem, section.value("Gem", 0.0), false);
                                          }});
    }
    // A run of the game after the window, on the stored game.
    void startAfter() {
        resetCity();
        startRun(kAfterWindow);
        Ktimespecial::init(kAfterWindow);
        Kspecialevent::init();
    }
    // The record of an event played to the last day of its window: 150 candies, rating 2.
    static SaveObject recordPlayed() { return {{"cCandy", 150}, {"dtickSave", kLastDay}}; }
    // 2024-03-14 23:59:59 local (UTC here): a second before the window closed.
    static constexpr double kLastDay = 1'710'460'799'000.0;
    SaveObject stored(const char* section) const { return storedSave().at(section); }
};

TEST_F(EventFinishTest, AfterTheWindowTheFinishGrantsItsRewardOnceAndSavesItWithTheFinishedMark) {
    writeStore({{"test_event", recordPlayed()}});
    startAfter();
    ASSERT_EQ(Kspecialevent::eventToFinish(), &event->row);
    ASSERT_TRUE(event->row.start().fStarted());
    event->data()->currencyMain->add(7, true);
    event->data()->currencyMain->add(4);

    const auto finished = EventCommands::finish(event->row);
    ASSERT_TRUE(finished.fDone) << finished.refusal;
    EXPECT_EQ(finished.changed.rating, 2) << "152 candies pass the thresholds 0 and 100";
    EXPECT_DOUBLE_EQ(finished.changed.valueGoal, 152) << "the last second of the window is caught up, no more";
    EXPECT_EQ(finished.changed.cGemConverted, 7) << "the bought sparks only";
    EXPECT_EQ(event->data()->currencyMain->value(), 0);
    EXPECT_EQ(KartifactLevel::XmasBells.level(), 2);
    EXPECT_EQ(Player::inst().getStoneValue(KstoneOther::Gem), 2 * 10 + 7);

    // On disk, in the same write: the grant and the mark.
    const SaveObject record = stored("Special_Event").at("test_event");
    EXPECT_TRUE(record.at("fFinishedEvent").get<bool>());
    EXPECT_TRUE(record.at("fCollected").get<bool>());
    EXPECT_EQ(stored("Player").at("Gem"), 27);
    EXPECT_EQ(stored("Player").at("gold"), 42) << "the city's own section is untouched";

    EXPECT_FALSE(EventCommands::finish(event->row).fDone) << "a second finish in the run";
    EXPECT_EQ(Player::inst().getStoneValue(KstoneOther::Gem), 27);

    // The next start finds nothing to finish.
    renewEvent();
    startAfter();
    EXPECT_EQ(Kspecialevent::eventToFinish(), nullptr);
}

TEST_F(EventFinishTest, TimeAwayIsTheEventsOnlyWhileItsWindowIsOpen) {
    writeStore({{"test_event", recordPlayed()}});
    // 2025-03-01 12:00 UTC: half a day into next year's window.
    constexpr double kNextYear = 1'740'830'400'000.0;
    startRun(kNextYear);
    Ktimespecial::init(kNextYear);
    Kspecialevent::init();
    ASSERT_EQ(Kspecialevent::eligible, &event->row);
    ASSERT_TRUE(event->row.start().fStarted());
    // The last second of last year's window and the days of this one, not the year between.
    EXPECT_DOUBLE_EQ(event->player()->cCandy, 150 + (1 + 0.5 * 86'400) * TestEvent::Player::cCandyPerSecond);
}

struct DueCase {
    const char* name;
    double dateNow;
    SaveObject record;
    bool fDue;
};

class EventDueTest : public EventFinishTest, public ::testing::WithParamInterface<DueCase> {};

TEST_P(EventDueTest, AnEventIsDueForItsFinishOnlyAfterItsWindowAndUntilItIsFinishedAndCollected) {
    const DueCase& c = GetParam();
    writeStore(c.record.is_null() ? SaveObject::object() : SaveObject{{"test_event", c.record}});
    resetCity();
    startRun(c.dateNow);
    Ktimespecial::init(c.dateNow);
    Kspecialevent::init();
    EXPECT_EQ(Kspecialevent::eventToFinish() == &event->row, c.fDue);
    EXPECT_EQ(EventCommands::finish(event->row).fDone, false) << "nothing is finished before the event is entered";
}

INSTANTIATE_TEST_SUITE_P(
    ByWindowAndRecord, EventDueTest,
    ::testing::Values(DueCase{"InsideTheWindow", 1'709'634'030'000.0, {{"cCandy", 1}, {"dtickSave", 1'709'634'030'000.0}}, false},
                      DueCase{"AfterTheWindow", kAfterWindow, {{"cCandy", 1}, {"dtickSave", 1'709'634'030'000.0}}, true},
                      DueCase{"NeverPlayed", kAfterWindow, nullptr, false},
                      DueCase{"FinishedAndCollected", kAfterWindow,
                              {{"cCandy", 1}, {"dtickSave", 1'709'634'030'000.0}, {"fFinishedEvent", true}, {"fCollected", true}},
                              false},
                      DueCase{"FinishedNotCollected", kAfterWindow,
                              {{"cCandy", 1}, {"dtickSave", 1'709'634'030'000.0}, {"fFinishedEvent", true}, {"fCollected", false}},
                              true}),
    [](const auto& each) { return std::string(each.param.name); });

TEST_F(EventFinishTest, AKillAtAnyMomentOfTheFinishNeitherLosesNorDoublesWhatCarriesOver) {
    struct Shared {
        std::atomic<int> cFinished{0};
    };
    testsupport::SharedWithChild<Shared> page;
    Shared* shared = page.get();
    std::mt19937 random(7117);
    std::uniform_int_distribution<int> delayMs(0, 30);
    constexpr int cRun = 16;
    int cSeenFinished = 0;
    for (int run = 0; run < cRun; ++run) {
        writeStore({{"test_event", recordPlayed()}});
        shared = page.renew();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Start after start on the stored game: each finishes what the last one left due.
            for (;;) {
                renewEvent();
                startAfter();
                if (Kspecialevent::eventToFinish() && event->row.start().fStarted()) {
                    event->data()->currencyMain->add(7, true);
                    if (EventCommands::finish(event->row).fDone) shared->cFinished.fetch_add(1);
                }
            }
        }
        if (run % 2 == 1) {
            ASSERT_TRUE(testsupport::waitUntil([&] { return shared->cFinished.load() > 0; }));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        int status = 0;
        ASSERT_TRUE(testsupport::fKilledWhileRunning(child, status)) << "run " << run << ": status " << status;

        const SaveObject object = storedSave();
        const SaveObject& record = object.at("Special_Event").at("test_event");
        const bool fFinished = record.value("fFinishedEvent", false) && record.value("fCollected", false);
        const double gems = object.at("Player").value("Gem", 0.0);
        EXPECT_EQ(gems, fFinished ? 27 : 0) << "run " << run << ": " << object.dump();
        EXPECT_EQ(object.at("Player").at("gold"), 42) << "run " << run;
        if (fFinished) ++cSeenFinished;
    }
    EXPECT_GE(cSeenFinished, cRun / 2) << "half the kills come after a finish was written";
}

}  // namespace
