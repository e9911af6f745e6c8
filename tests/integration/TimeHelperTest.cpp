/*
 * Drives the game's clock against a scripted time service and checks which date the game holds and
 * what the player is asked when none can be had. A test sets the reply with fault() or a
 * RecordingServer, asks through ensureDateServer or reloadDate, then pumps until a date is
 * recorded or the dialogs are open. Replies are in seconds and dates in milliseconds; once a date
 * is in, it moves on by TimerGlobalSeconds ticks. The reply has to be set before the request that
 * should receive it.
 */
#include "ClientHarness.h"

#include "data/Gconst.h"
#include "helpers/Dispatcher.h"

namespace clienttest {
namespace {

class TimeHelperTest : public ClientTest {
protected:
    std::vector<double> dates;
    // The callback holds a pointer to the fixture, so it is good only while the test lives. It
    // appends, so a reply delivered twice would show as a second entry.
    TimeHelper::DateCallback record() {
        return [this](double date) { dates.push_back(date); };
    }
};

TEST_F(TimeHelperTest, ServerTimeWithFractionPlusOneSecondPerTick) {
    fault("get_time", {{"body", "1567666800.5"}});
    // With no date yet getDateNow gives an empty result but getDateServer throws, so a caller has
    // to check fHasDate first or wait through ensureDate.
    EXPECT_FALSE(TimeHelper::getDateNow());
    EXPECT_FALSE(TimeHelper::fHasDate());
    EXPECT_THROW(TimeHelper::getDateServer(), std::logic_error);
    bool fWaited = false;
    // Asked before there is a date, so the callback has to be kept until the reply comes; fWaited
    // is checked after the pump.
    TimeHelper::ensureDate([&] { fWaited = true; });

    TimeHelper::ensureDateServer(record());
    EXPECT_EQ(Gconst::stLoading, "Getting Time");
    ASSERT_TRUE(pumpUntil([&] { return !dates.empty(); }));

    EXPECT_EQ(dates, std::vector<double>{1567666800500.0});
    EXPECT_TRUE(fWaited);
    EXPECT_EQ(TimeHelper::getDateNow(), 1567666800500.0);
    // The argument is an offset in milliseconds: 500 + 250 ends in 750.
    EXPECT_EQ(TimeHelper::getDateNow(250), 1567666800750.0);
    // 0.4 seconds complete no tick, so the date stands still; 0.6 more make a full second and move
    // it from 1567666800500 to 1567666801500.
    TimerGlobalSeconds::advanceTime(0.4);
    EXPECT_EQ(TimeHelper::getDateNow(), TimeHelper::getDateNow());
    EXPECT_EQ(TimeHelper::getDateNow(), 1567666800500.0);
    TimerGlobalSeconds::advanceTime(0.6);
    EXPECT_EQ(TimeHelper::getDateNow(), 1567666801500.0);
    // A late tick is not made up: the clock counts ticks, not elapsed time.
    TimerGlobalSeconds::advanceTime(5);
    // Five seconds in one advance count as one tick: the date ends in 802500, not 806500.
    EXPECT_EQ(TimeHelper::getDateNow(), 1567666802500.0);
    // The server's date stays as it was received; the ticks move only getDateNow.
    EXPECT_EQ(TimeHelper::getDateServer(), 1567666800500.0);
    EXPECT_TRUE(dialogs->open.empty());
}

TEST_F(TimeHelperTest, ReloadPutsGameTimeBackOnTheServersTime) {
    fault("get_time", {{"body", "1600000000"}});
    TimeHelper::ensureDateServer(record());
    ASSERT_TRUE(pumpUntil([&] { return dates.size() == 1; }));
    for (int i = 0; i < 7; ++i) TimerGlobalSeconds::advanceTime(1);
    EXPECT_EQ(TimeHelper::getDateNow(), 1'600'000'007'000.0);

    fault("get_time", {{"body", "1600001000.25"}});
    TimeHelper::reloadDate(record());
    ASSERT_TRUE(pumpUntil([&] { return dates.size() == 2; }));
    EXPECT_EQ(dates[1], 1'600'001'000'250.0);
    EXPECT_EQ(TimeHelper::getDateNow(), 1'600'001'000'250.0);
    TimerGlobalSeconds::advanceTime(1);
    // The seven ticks from before the reload are dropped with the old date. One tick after it adds
    // 1000, where keeping the old count would add 8000.
    EXPECT_EQ(TimeHelper::getDateNow(), 1'600'001'001'250.0);
}

// The two periods meet at 1600000500000. The first date lies 500 seconds before that and the
// reloaded one 500 seconds after, so a single reload crosses the end of one and the beginning of
// the other.
TEST_F(TimeHelperTest, ReloadAnnouncesCalendarPeriodsThatBeganAndEnded) {
    Ktimespecial early("early", 0, 1'600'000'500'000);
    Ktimespecial later("later", 1'600'000'500'000, 1'600'002'000'000);
    std::vector<std::string> heard;
    auto began = Dispatcher::listen(hub::timeSpecial, {.ktimespecial = &later},
                                    [&] { heard.push_back("began later"); });
    auto ended = Dispatcher::listen(hub::timeSpecialEnd, {.ktimespecial = &early},
                                    [&] { heard.push_back("ended early"); });
    // Listens for what must not be announced: early is already running at the first date, so it
    // never begins during the test.
    auto earlyBegan = Dispatcher::listen(hub::timeSpecial, {.ktimespecial = &early},
                                         [&] { heard.push_back("began early"); });

    fault("get_time", {{"body", "1600000000"}});
    TimeHelper::ensureDateServer(record());
    ASSERT_TRUE(pumpUntil([&] { return dates.size() == 1; }));
    // The first working-out announces nothing.
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(Ktimespecial::rgActive(), std::vector<Ktimespecial*>{&early});

    fault("get_time", {{"body", "1600001000"}});
    TimeHelper::reloadDate(record());
    ASSERT_TRUE(pumpUntil([&] { return dates.size() == 2; }));
    // The comparison fixes the order as well: beginnings are announced before endings.
    EXPECT_EQ(heard, (std::vector<std::string>{"began later", "ended early"}));
}

// Each way the time request can fail, and what the player then sees and chooses.
struct FailureCase {
    const char* name;
    plat::FormFields fault;
    // Text of the first dialog, which names the cause; the question whether to try again is the
    // second.
    const char* envelopeText;
    // gtest finds this by name and prints the case's name in its messages instead of the raw bytes
    // of the struct.
    friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

class TimeFailureTest : public TimeHelperTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(TimeFailureTest, StartUpAsksToTryAgainAndYesRepeatsTheRequest) {
    fault("get_time", GetParam().fault);
    TimeHelper::ensureDateServer(record());
    ASSERT_TRUE(pumpUntil([&] { return dialogs->open.size() == 2; }));
    EXPECT_EQ(openTexts(), (std::vector<std::string>{
                               GetParam().envelopeText,
                               "Could not connect to service.  Please check connection.  Would you like to try again?"}));
    EXPECT_EQ(dialogs->open[1].desc.title, "Error");
    EXPECT_EQ(dialogs->open[1].desc.buttons, (std::vector<std::string>{"Yes", "No"}));
    EXPECT_TRUE(dates.empty());
    EXPECT_FALSE(TimeHelper::fHasDate());

    // The service must be working again before the dialogs are answered, because the answer to the
    // second one repeats the request.
    fault("get_time", {{"clear", "1"}});
    ASSERT_EQ(control("_test/clock", {{"t", "1700000000"}}), "ok");
    // Overwritten so that the check below proves the retry set the text again, not that it was
    // left from the first request.
    Gconst::stLoading = "Loading";
    dialogs->answer(1);
    dialogs->answer(1);
    ASSERT_TRUE(pumpUntil([&] { return !dates.empty(); }));
    EXPECT_EQ(Gconst::stLoading, "Getting Time");
    // The test clock runs on in real time from the moment it was set.
    EXPECT_NEAR(dates[0], 1'700'000'000'000.0, std::chrono::milliseconds(testsupport::kPatience).count());
    EXPECT_EQ(cExit, 0);
}

TEST_P(TimeFailureTest, ActivationAsksToTryAgainAndNoExits) {
    fault("get_time", GetParam().fault);
    TimeHelper::reloadDate(record());
    ASSERT_TRUE(pumpUntil([&] { return dialogs->open.size() == 2; }));
    EXPECT_EQ(openTexts()[1],
              "Could not update the time in your game.  Please check connection.  Would you like to try again?");
    dialogs->answer(1);
    // The first answer dismisses the error, this one the question. Buttons count from one, so 2 is
    // No.
    dialogs->answer(2);
    EXPECT_EQ(cExit, 1);
    EXPECT_TRUE(dates.empty());
}

// Both date cases lie one second outside a limit: 2019 begins at 1546300800 and 2200 at
// 7258118400, in UTC. 1e300 and inf can be read as floating-point numbers, so checking that the
// body is a number would not refuse them. The names become part of the test names, so they must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Failures, TimeFailureTest,
    ::testing::Values(FailureCase{"ServerError", {{"status", "500"}}, "Error Sending Request...500 get_time"},
                      FailureCase{"NotFound", {{"status", "404"}}, "Error Sending Request...404 get_time"},
                      FailureCase{"Hung", {{"hang", "3"}, {"body", "5"}}, "Error Sending Request...timeout get_time"},
                      FailureCase{"NotANumber", {{"body", "soon"}}, "Error Sending Request...bad reply get_time"},
                      // Times no save could carry: before 2019, after 2200, beyond any integer.
                      FailureCase{"Before2019", {{"body", "1546300799"}}, "Error Sending Request...bad reply get_time"},
                      FailureCase{"After2200", {{"body", "7258118401"}}, "Error Sending Request...bad reply get_time"},
                      FailureCase{"Huge", {{"body", "1e300"}}, "Error Sending Request...bad reply get_time"},
                      FailureCase{"Infinite", {{"body", "inf"}}, "Error Sending Request...bad reply get_time"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(TimeHelperTest, StartUpNoExitsTheGame) {
    fault("get_time", {{"status", "503"}});
    TimeHelper::ensureDateServer(record());
    ASSERT_TRUE(pumpUntil([&] { return dialogs->open.size() == 2; }));
    dialogs->answer(1);
    dialogs->answer(2);
    EXPECT_EQ(cExit, 1);
}

TEST_F(TimeHelperTest, ErrorWhileApplyingAReloadedDateEndsTheGameWithAMessage) {
    fault("get_time", {{"body", "1600000000"}});
    // The reply itself is good and the error comes from the callback, so one dialog opens and no
    // retry is offered.
    TimeHelper::reloadDate([](double) { throw std::runtime_error("catch-up broke"); });
    ASSERT_TRUE(pumpUntil([&] { return dialogs->open.size() == 1; }));
    EXPECT_EQ(openTexts()[0], std::string("Error reloading date: catch-up broke. Game will close but should work fine "
                                          "when reopened. Email ") + kSupport + " so I can fix this.");
    // The exit waits for the player to dismiss the message.
    EXPECT_EQ(cExit, 0);
    dialogs->answer(1);
    EXPECT_EQ(cExit, 1);
}

// The host asks for the time while the window opens: the start takes that reply, moved on by how
// long it waited, whether it came before or after the start asked; later asks go to the server.
TEST_F(TimeHelperTest, TheTimeAskedAheadAnswersTheStartOnceMovedOnByItsWait) {
    RecordingServer recorder;
    pointAt(recorder.base());
    recorder.reply("/get_time.php", "1600000000.5");
    for (const bool fReplyFirst : {true, false}) {
        SCOPED_TRACE(fReplyFirst ? "the reply came first" : "the start asked first");
        dates.clear();
        // The recorder serves both rounds, so each compares with the count at its own beginning.
        const std::size_t cSeen = recorder.requests().size();
        FloxH::askDateAhead();
        if (fReplyFirst) {
            ASSERT_TRUE(pumpUntil([&] { return recorder.requests().size() == cSeen + 1; }));
            // The request has reached the server by now; the extra time lets the reply get back
            // before the start asks.
            pumpFor(std::chrono::milliseconds(100));
        }
        TimeHelper::ensureDateServer(record());
        ASSERT_TRUE(pumpUntil([&] { return !dates.empty(); }));
        // The wait is real time and not known exactly, so the date is held between the bare reply
        // and the reply plus the longest wait allowed.
        EXPECT_GE(dates[0], 1600000000500.0);
        EXPECT_LE(dates[0], 1600000000500.0 + static_cast<double>(testsupport::kPatience.count()));
        EXPECT_EQ(recorder.requests().size(), cSeen + 1) << "the start sent no request of its own";
    }
    recorder.reply("/get_time.php", "1600000100");
    TimeHelper::ensureDateServer(record());
    ASSERT_TRUE(pumpUntil([&] { return dates.size() == 2; }));
    // An exact match: the reply asked for ahead was used up in the loop, and this one has no wait
    // added.
    EXPECT_EQ(dates[1], 1600000100000.0);
    EXPECT_TRUE(dialogs->open.empty());
}

// A failed reply asked for ahead is told as the start's own request would be, and trying again asks anew.
TEST_F(TimeHelperTest, AFailedTimeAskedAheadIsToldAndAskedAgain) {
    fault("get_time", {{"status", "503"}});
    FloxH::askDateAhead();
    TimeHelper::ensureDateServer(record());
    ASSERT_TRUE(pumpUntil([&] { return dialogs->open.size() == 2; }));
    fault("get_time", {{"clear", "1"}});
    fault("get_time", {{"body", "1600000000"}});
    dialogs->answer(1);
    dialogs->answer(1);
    ASSERT_TRUE(pumpUntil([&] { return !dates.empty(); }));
    // The retry takes the new reply as it stands, with nothing added for the time since the failed
    // one was asked for.
    EXPECT_EQ(dates, std::vector<double>{1600000000000.0});
    EXPECT_EQ(cExit, 0);
}

TEST_F(TimeHelperTest, TimeRequestCarriesNoFields) {
    RecordingServer recorder;
    pointAt(recorder.base());
    recorder.reply("/get_time.php", "1600000000.5");
    TimeHelper::ensureDateServer(record());
    ASSERT_TRUE(pumpUntil([&] { return !dates.empty(); }));
    const auto seen = recorder.requests();
    // Stops the test on a wrong count, since the checks below index the first request.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_TRUE(seen[0].fields.empty());
}

}  // namespace
}  // namespace clienttest
