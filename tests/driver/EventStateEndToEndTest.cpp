// The running game's events through the driver's `event` verb: the edition played, no event
// running in the city, and the event windows open at the server's date with their time left.
#include <gtest/gtest.h>

#include <ctime>
#include <set>
#include <string>

#include "DriverPlay.h"

using drivertest::ChildDriver;
using drivertest::GameSetup;

namespace {

// Noon UTC of 20 December 2026, in seconds since 1970: inside the Christmas event, Winter and Krampus.
long long decemberNoon() {
    std::tm date{};
    date.tm_year = 2026 - 1900;
    date.tm_mon = 11;
    date.tm_mday = 20;
    date.tm_hour = 12;
    return static_cast<long long>(timegm(&date));
}

}  // namespace

TEST(EventStateEndToEnd, TheCityRunsNoEventAndNamesTheWindowsOpenWithTheirTimeLeft) {
    GameSetup setup{"false"};
    ASSERT_EQ(setup.server.error(), "");
    ASSERT_TRUE(setup.server.setClock(decemberNoon()));
    ChildDriver game(setup.args());
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(drivertest::waitSettled(game));
    const auto answer = game.ask("event");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->at("edition"), "Vornhall");
    EXPECT_TRUE(answer->at("running").is_null());
    EXPECT_TRUE(answer->at("period").is_null());
    EXPECT_TRUE(answer->at("eligible").is_null()) << "no event is built into the game yet";
    std::set<std::string> open;
    for (const auto& window : answer->at("windowsOpen")) {
        open.insert(window.at("period").get<std::string>());
        const double dtickLeft = window.at("timeLeft").get<double>();
        EXPECT_GT(dtickLeft, 0) << window;
        EXPECT_LE(dtickLeft, 15 * 86'400'000.0) << window;
    }
    EXPECT_EQ(open, (std::set<std::string>{"krampus", "winter", "christmas_event"}));
}
