// The Big Red Button in the running game, reached by taps: its dial of past holidays, the trip
// that charges it for 10 Gem stones and then keeps a holiday on for a day, refused without the
// Gem stones, and held whole across a kill and a restart.
#include <gtest/gtest.h>

#include <string>

#include "DriverPlay.h"

using drivertest::ChildDriver;
using drivertest::fHasNode;
using drivertest::fOwnsArtifact;
using drivertest::GameSetup;
using drivertest::shownNode;
using drivertest::shownOfType;
using drivertest::shownWithText;
using drivertest::tapOn;
using drivertest::treeOf;

namespace {

int gems(ChildDriver& game) {
    auto answer = game.ask("stone 0 Gem");
    return answer && answer->contains("count") ? answer->at("count").get<int>() : -1;
}

nlohmann::json calendar(ChildDriver& game) {
    auto answer = game.ask("calendar");
    return answer ? *answer : nlohmann::json::object();
}

// Steps the game until the dialog of that type stands, past its fades and its Okay's first seconds.
bool waitForDialog(ChildDriver& game, const std::string& type) {
    if (!drivertest::waitForNode(game, type)) return false;
    ask(game, "wait 3");
    return true;
}

// Grants the button and turns its dial: the Red Button's dialog, a tap on its picture.
void openDial(ChildDriver& game) {
    ask(game, "artifact red_button");
    ASSERT_TRUE(waitForDialog(game, "DlgUnlockRedButton"));
    ASSERT_TRUE(fShows(game, "CHARGED"));
    const auto picture = drivertest::waitForNode(game, "Image", "artifactPicture");
    ASSERT_TRUE(picture);
    ask(game, *picture);
    ASSERT_TRUE(waitForDialog(game, "DlgHolidayList"));
}

// Taps "GO!" on the row of the holiday named so.
void tapGo(ChildDriver& game, const std::string& holiday) {
    const auto tree = treeOf(game);
    const auto* row = shownNode(tree, [&](const nlohmann::json& node) {
        return node.value("type", "") == "ItemRendererHoliday" && shownWithText(node, holiday) != nullptr;
    });
    ASSERT_NE(row, nullptr) << holiday;
    const auto* go = shownOfType(*row, "Button", "holidayGo");
    ASSERT_NE(go, nullptr);
    ask(game, tapOn(*go));
    ask(game, "wait 1");
}

// Turns the dial of the owned button from the shelves.
void openDialFromShelf(ChildDriver& game) {
    drivertest::openFromShelf(game, "red_button");
    ASSERT_TRUE(waitForDialog(game, "DlgUnlockRedButton"));
    const auto picture = drivertest::waitForNode(game, "Image", "artifactPicture");
    ASSERT_TRUE(picture);
    ask(game, *picture);
    ASSERT_TRUE(waitForDialog(game, "DlgHolidayList"));
}

// Each test plays on a day of no holiday, which the button's dial needs.
class RedButtonEndToEnd : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(setup.server.error(), "");
        ASSERT_TRUE(setup.server.setClock(drivertest::quietNoon()));
    }
    static void settle(ChildDriver& game) {
        ASSERT_TRUE(game.started());
        ASSERT_TRUE(drivertest::waitSettled(game));
    }
    GameSetup setup{"false"};
};

}  // namespace

// The dial lists each past holiday with its days; closed, the button's dialog stays under it.
TEST_F(RedButtonEndToEnd, ThePictureOpensThePastHolidaysWithTheirDays) {
    ChildDriver game(setup.args());
    settle(game);
    openDial(game);
    EXPECT_TRUE(fShows(game, "You find a dial on the machine and change its setting.  Here goes nothing..."));
    EXPECT_TRUE(fShows(game, "New Year's"));
    EXPECT_TRUE(fShows(game, "December 29 - January 5"));
    EXPECT_TRUE(fShows(game, "Valentine's Day"));
    EXPECT_TRUE(fShows(game, "February 13 - February 15"));
    EXPECT_TRUE(fShows(game, "GO!"));
    ask(game, "key Escape");
    ask(game, "wait 1");
    EXPECT_FALSE(fHasNode(treeOf(game), "DlgHolidayList"));
    EXPECT_TRUE(fHasNode(treeOf(game), "DlgUnlockRedButton")) << "the button's dialog stays under the list";
    game.ask("quit");
    EXPECT_EQ(game.waitExit(), 0);
}

// Nine Gem stones do not charge it: a message, and nothing taken or forced.
TEST_F(RedButtonEndToEnd, TooFewGemsChargeNothing) {
    ChildDriver game(setup.args());
    settle(game);
    ask(game, "stone 9 Gem");
    openDial(game);
    tapGo(game, "Valentine's Day");
    EXPECT_TRUE(fShows(game, "Sorry, you don't have enough Gem Stones to charge this up. Come back later!"));
    EXPECT_FALSE(fShows(game, "You'll teleport back to this time, but only for ONE day! Are you sure you want to go?"));
    ask(game, "tap-text OKAY");
    ask(game, "wait 1");
    EXPECT_EQ(gems(game), 9);
    const auto state = calendar(game);
    EXPECT_TRUE(state.at("forced").is_null());
    EXPECT_TRUE(state.at("active").empty());
    EXPECT_TRUE(state.at("redButtonCharged").get<bool>());
    EXPECT_TRUE(fHasNode(treeOf(game), "DlgHolidayList")) << "the dial stays for another choice";
    game.ask("quit");
    EXPECT_EQ(game.waitExit(), 0);
}

// A trip is paid only once the button has charged: a kill while it charges leaves all as it was.
// Charged and paid, Valentine's Day runs as the only holiday with its Love Rose granted; killed
// right after, the next start finds the trip, the payment and the Rose once each.
TEST_F(RedButtonEndToEnd, ATripChargedFromTheDialIsPaidOnceAndOutlivesAKill) {
    const auto confirm = [](ChildDriver& game) {
        tapGo(game, "Valentine's Day");
        ASSERT_TRUE(fShows(game, "You'll teleport back to this time, but only for ONE day! Are you sure you want to go?"));
        ask(game, "tap-text YES");
        ASSERT_TRUE(drivertest::waitForNode(game, "DlgAnimateRedButton"));
        EXPECT_FALSE(fHasNode(treeOf(game), "DlgHolidayList")) << "the dialogs close for the charging";
        EXPECT_FALSE(fHasNode(treeOf(game), "DlgUnlockRedButton"));
    };
    {
        ChildDriver game(setup.args());
        settle(game);
        ask(game, "stone 10 Gem");
        openDial(game);
        confirm(game);
        EXPECT_EQ(gems(game), 10) << "nothing is paid while it charges";
        EXPECT_TRUE(calendar(game).at("forced").is_null());
        game.kill();
    }
    {
        ChildDriver game(setup.args());
        settle(game);
        EXPECT_EQ(gems(game), 10);
        EXPECT_TRUE(calendar(game).at("forced").is_null());
        EXPECT_TRUE(calendar(game).at("redButtonCharged").get<bool>());
        openDialFromShelf(game);
        confirm(game);
        // Charged after 5 s: the toast names the holiday.
        const auto arrived = game.ask("until It's Valentine's Day! 10");
        ASSERT_TRUE(arrived && arrived->value("found", false)) << testing::PrintToString(drivertest::textsOf(game));
        EXPECT_FALSE(fHasNode(treeOf(game), "DlgAnimateRedButton"));
        const auto state = calendar(game);
        EXPECT_EQ(state.at("forced"), "valentines");
        EXPECT_EQ(state.at("active"), nlohmann::json::array({"valentines"}));
        EXPECT_FALSE(state.at("redButtonCharged").get<bool>());
        EXPECT_EQ(gems(game), 0);
        EXPECT_TRUE(fOwnsArtifact(game, "love_rose")) << "playing during Valentine's Day grants the Rose";
        EXPECT_FALSE(fHasNode(treeOf(game), "ListArtifacts")) << "the menus close";
        // Killed at once: the trip was written out with its payment.
        game.kill();
    }
    ChildDriver game(setup.args());
    settle(game);
    const auto state = calendar(game);
    EXPECT_EQ(state.at("forced"), "valentines");
    EXPECT_EQ(state.at("active"), nlohmann::json::array({"valentines"}));
    EXPECT_GT(state.at("forcedLeft").get<double>(), 23 * 3600000.0);
    EXPECT_LE(state.at("forcedLeft").get<double>(), 24 * 3600000.0);
    EXPECT_FALSE(state.at("redButtonCharged").get<bool>());
    EXPECT_EQ(gems(game), 0) << "paid once";
    EXPECT_TRUE(fOwnsArtifact(game, "love_rose"));
    // The button, spent, counts down to its next charge.
    drivertest::openFromShelf(game, "red_button");
    ASSERT_TRUE(waitForDialog(game, "DlgUnlockRedButton"));
    EXPECT_FALSE(fShows(game, "CHARGED"));
    game.ask("quit");
    EXPECT_EQ(game.waitExit(), 0);
}
