// Server time, the test clock, fault injection, and that the test requests exist only in test mode.
#include <atomic>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>

#include "ServerHarness.h"

namespace servertest {
namespace {

class TimeAndFaults : public ServerTest {};

// Throws when the body does not start with a number, such as the empty one of a failed transfer,
// which fails the test.
double seconds(const HttpReply& reply) { return std::stod(reply.body); }

// How far the test clock may have run on from the time it was set by the next request.
constexpr double kPatienceSeconds = std::chrono::duration<double>(testsupport::kPatience).count();

TEST_F(TimeAndFaults, GetTimeAnswersTheRealClockWithoutAnyFields) {
    const double before = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    const auto reply = get("get_time.php");
    ASSERT_EQ(reply.status, 200);
    const double after = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    // Within the time the request took, and a second either side for the clocks' rounding.
    EXPECT_GE(seconds(reply), before - 1.0);
    EXPECT_LE(seconds(reply), after + 1.0);
    // The answer must carry a fraction, which the two comparisons above would not notice.
    EXPECT_NE(reply.body.find('.'), std::string::npos);
}

TEST_F(TimeAndFaults, TestClockRunsOnFromTheSetTimeAndCanBeReset) {
    ASSERT_EQ(post("_test/clock", {{"t", "1700000000.25"}}).status, 200);
    const double first = seconds(get("get_time.php"));
    EXPECT_GE(first, 1700000000.25);
    EXPECT_LT(first, 1700000000.25 + kPatienceSeconds);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // A clock frozen at the set time would give 0. The 0.05 s below the sleep leaves room for
    // rounding.
    EXPECT_GE(seconds(get("get_time.php")) - first, 0.25);

    ASSERT_EQ(post("_test/clock", {{"t", "real"}}).status, 200);
    // A clock still running on from the set time would be only moments past 1700000000, well short
    // of this.
    EXPECT_GT(seconds(get("get_time.php")), 1700000100.0);
    EXPECT_EQ(post("_test/clock", {{"t", "soon"}}).status, 400);
}

TEST_F(TimeAndFaults, InjectedFaultsReachAPlainClient) {
    ASSERT_EQ(post("_test/fault", {{"script", "get_time"}, {"status", "500"}}).status, 200);
    EXPECT_EQ(get("get_time.php").status, 500);

    ASSERT_EQ(post("_test/fault", {{"script", "get_time"}, {"clear", "1"}}).status, 200);
    ASSERT_EQ(post("_test/fault", {{"script", "get_save"}, {"body", "<html>oops</html>"}}).status, 200);
    // The player is not registered, yet the injected body comes back instead of "No usr", so the
    // fault takes the place of the script's own answer.
    const auto broken = envelope("get_save", "POST", {{"playerid", "anyone"}});
    EXPECT_EQ(broken.status, 200);
    EXPECT_EQ(broken.body, "<html>oops</html>");
    // Shows both that the 500 was cleared and that a fault on get_save leaves other scripts alone.
    EXPECT_EQ(get("get_time.php").status, 200);

    ASSERT_EQ(post("_test/fault", {{"script", "get_time"}, {"hang", "1"}}).status, 200);
    // Gives up after 300 ms, before the hang is over, so the transfer fails with status 0. The
    // patient request after it gets a normal answer: a hang delays the reply but does not replace
    // it.
    const auto impatient = get("get_time.php", 300);
    EXPECT_EQ(impatient.status, 0);
    const auto patient = get("get_time.php");
    EXPECT_EQ(patient.status, 200);

    EXPECT_EQ(post("_test/fault", {{"script", "no_such_script"}, {"status", "500"}}).status, 400);
    EXPECT_EQ(post("_test/fault", {{"script", "get_time"}, {"status", "99"}}).status, 400);
}

TEST_F(TimeAndFaults, RowsAcceptOnlyKnownTables) {
    EXPECT_EQ(get("_test/rows?table=accounts").body, "[]");
    // This table exists in every SQLite database, so the refusal shows that existing is not
    // enough.
    EXPECT_EQ(get("_test/rows?table=sqlite_master").status, 400);
    // Decodes to "accounts; DROP TABLE accounts". The request after it shows that the table is
    // still there.
    EXPECT_EQ(get("_test/rows?table=accounts%3B%20DROP%20TABLE%20accounts").status, 400);
    EXPECT_EQ(get("_test/rows?table=accounts").status, 200);
}

TEST_F(TimeAndFaults, TestRequestsAreAbsentOutsideTestMode) {
    // The replacement uses the same database file, so the first server is stopped before it
    // starts. base() asks the current server for its port, so later requests reach the new one.
    server->stop();
    server = std::make_unique<gameserver::GameServer>(options(false));
    ASSERT_EQ(server->start(), "");
    // These requests are well formed, so the 404 means the path is missing and not that a field
    // was refused.
    EXPECT_EQ(post("_test/clock", {{"t", "1"}}).status, 404);
    EXPECT_EQ(post("_test/fault", {{"script", "get_time"}, {"status", "500"}}).status, 404);
    EXPECT_EQ(get("_test/rows?table=accounts").status, 404);
    EXPECT_EQ(get("get_time.php").status, 200);
}

TEST_F(TimeAndFaults, StopEndsAHangingRequestPromptly) {
    // Three times as long as the test waits for the stop, so a stop that waited the hang out fails.
    const auto hang = std::to_string(3 * testsupport::kPatience.count());
    ASSERT_EQ(post("_test/fault", {{"script", "get_time"}, {"hang", hang}}).status, 200);
    std::thread client([this] { get("get_time.php"); });
    // Gives the request time to reach the server and start hanging before the stop begins.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    std::atomic<bool> fStopped = false;
    // Stopping on its own thread lets the test give up waiting and report a failure instead of
    // blocking inside stop().
    std::thread stopping([this, &fStopped] {
        server->stop();
        fStopped = true;
    });
    // Not an ASSERT: returning early would destroy threads that are still joinable, which ends the
    // whole program.
    EXPECT_TRUE(testsupport::waitUntil([&] { return fStopped.load(); }));
    stopping.join();
    client.join();
}

}  // namespace
}  // namespace servertest
