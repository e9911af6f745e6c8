// The base edition's door into the events in the running game: the winter gem sale on the home
// screen in December only, the event verbs refused with the texts the player is told while no
// event's window is open or for an event not built into the game, and the clock moved into a
// window and on past it.
#include <gtest/gtest.h>

#include <ctime>
#include <ostream>
#include <string>

#include "DriverPlay.h"
#include "DriverScreen.h"

using drivertest::ChildDriver;
using drivertest::GameSetup;
using drivertest::noonUtc;

namespace {

struct SaleCase {
    const char* name;
    int month;
    bool fSale;
    friend void PrintTo(const SaleCase& c, std::ostream* os) { *os << c.name; }
};

class WinterSaleEndToEnd : public ::testing::TestWithParam<SaleCase> {};

TEST_P(WinterSaleEndToEnd, TheHomeScreenOffersTheGemSaleInTheWinterPeriodOnly) {
    const SaleCase& c = GetParam();
    GameSetup setup{"false"};
    ASSERT_EQ(setup.server.error(), "");
    ASSERT_TRUE(setup.server.setClock(noonUtc(2026, c.month, 20)));
    ChildDriver game(setup.args());
    ASSERT_TRUE(game.started());
    waitReady(game);
    EXPECT_EQ(fShows(game, "Gem Sale!!"), c.fSale);
    EXPECT_EQ(fShows(game, "2x"), c.fSale);
    ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}

INSTANTIATE_TEST_SUITE_P(ByMonth, WinterSaleEndToEnd,
                         ::testing::Values(SaleCase{"December", 12, true}, SaleCase{"October", 10, false}),
                         [](const auto& each) { return std::string(each.param.name); });

TEST(EventEntryEndToEnd, OutsideTheWindowsTheEventVerbsAreRefusedAndTheClockMovesThroughTheWindows) {
    GameSetup setup{"false"};
    ASSERT_EQ(setup.server.error(), "");
    // Before Halloween's window, the one event built into the game.
    ASSERT_TRUE(setup.server.setClock(noonUtc(2026, 9, 20)));
    ChildDriver game(setup.args());
    ASSERT_TRUE(game.started());
    waitReady(game);

    const auto entered = game.ask("goto-event");
    ASSERT_TRUE(entered);
    EXPECT_EQ(entered->value("done", true), false) << *entered;
    EXPECT_EQ(entered->value("refused", ""), "Sorry, this event has expired.  Somehow you were on the logo screen right as it expired.");
    const auto named = game.ask("goto-event christmas");
    ASSERT_TRUE(named);
    EXPECT_EQ(named->value("refused", ""), "This event is not available yet.") << *named;
    const auto left = game.ask("leave-event");
    ASSERT_TRUE(left);
    EXPECT_EQ(left->value("refused", ""), "No event is running.") << *left;
    EXPECT_TRUE(game.ask("goto-event nowhere")->contains("error"));

    const auto moved = game.ask("clock 2026-12-20T12:00");
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->at("date"), "2026-12-20T12:00:00.000Z");
    const auto december = game.ask("event");
    ASSERT_TRUE(december);
    bool fWinter = false;
    for (const auto& window : december->at("windowsOpen")) fWinter = fWinter || window.at("period") == "winter";
    EXPECT_TRUE(fWinter) << *december;

    const auto later = game.ask("clock +3600");
    ASSERT_TRUE(later);
    EXPECT_EQ(later->at("date"), "2026-12-20T13:00:00.000Z");
    EXPECT_TRUE(game.ask("clock 20-12-2026")->contains("error"));
    ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}

}  // namespace
