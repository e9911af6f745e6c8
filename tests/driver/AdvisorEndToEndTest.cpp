// The advisor in the running game, by the player's taps: from new game plus 1 the Updates inbox
// offers her, too few gems change nothing, her price recruits her and her first task shows in the
// achievement side tab; she stays recruited through a restart and a kill right after paying, and
// after a full reset she is offered again for free.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "DriverHarness.h"
#include "DriverScreen.h"
#include "DriverTree.h"

using drivertest::ChildDriver;
using drivertest::GameSetup;
using drivertest::ask;
using drivertest::fShows;
using drivertest::textsOf;
using drivertest::waitReady;

namespace {

// The line break is part of the row's text and has to match it.
const std::string kRow = "Someone special offers their\nservices in your City...";
const std::string kFirstGoal = "Build a Refining School";

// No answer gives an empty object, so each value() below falls back to its default. The tests pass
// the opposite of what they expect as that default, so a missing field fails.
nlohmann::json advisor(ChildDriver& game) {
    auto answer = game.ask("advisor");
    return answer ? *answer : nlohmann::json::object();
}

// Adding 0 stones changes nothing and returns the count. -1 stands for no answer or no count,
// which no check here expects.
int gems(ChildDriver& game) {
    auto answer = game.ask("stone 0 Gem");
    return answer ? answer->value("count", -1) : -1;
}

// For a sentence that may stand inside a longer text, where fShows is given the text as a whole.
bool fShowsPart(ChildDriver& game, const std::string& part) {
    const auto texts = textsOf(game);
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

// A game at new game plus 1, where she is offered, holding her price.
void reachHerOfferWithHerPrice(ChildDriver& game) {
    ASSERT_TRUE(game.started());
    waitReady(game);
    // She isn't offered in a first game, so the state has to be raised before her row can show in
    // the inbox.
    ask(game, "ngp-state 1");
    ask(game, "stone 25 Gem");
}

// Opens her offer from the Updates inbox, as the player does.
void openOffer(ChildDriver& game) {
    ask(game, "menu updates");
    ask(game, "wait 1");
    ASSERT_TRUE(fShows(game, kRow));
    ask(game, "tap-node ItemRendererListUpdate updateAvatar");
    // Her dialog shows once her picture is there; her pitch names her.
    ASSERT_TRUE(drivertest::waitForText(game, "Zoruzo"));
}

// The price button, the question and Yes; her first task's words follow, photographed.
void recruit(ChildDriver& game, const GameSetup& setup, const std::string& question) {
    // Needs her offer open and payable. The question is passed in because it names 25 Gems the
    // first time and FREE after a full reset.
    ask(game, "tap-node Button avatarBuy");
    ask(game, "wait 1");
    ASSERT_TRUE(fShows(game, question));
    ask(game, "tap-text YES");
    ASSERT_TRUE(drivertest::waitForText(game, "\"First, let me\""));
    EXPECT_TRUE(fShows(game, "First, let me teach you how to make Paper.  Build a Refining School, and I will show you how to build a Paper Mill."));
    // Lets the dialog settle before the picture is taken.
    ask(game, "wait 1");
    drivertest::photograph(game, setup, "advisor_step.png");
    ask(game, "tap-node Button avatarOkay");
    ask(game, "wait 1");
}

// Closes the Updates menu, which still stands once the offer or the task dialog above it is gone.
void closeMenu(ChildDriver& game) {
    ask(game, "tap-node Button close");
    ask(game, "wait 1");
}

}  // namespace

TEST(AdvisorEndToEnd, TooFewGemsChangeNothingHerPriceRecruitsHerAndARestartKeepsHer) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    {
        ChildDriver game(drivertest::argsAtScale2(setup));
        ASSERT_TRUE(game.started());
        waitReady(game);
        // With a default of true, an answer that lacks the field fails here instead of passing as
        // not offered.
        EXPECT_FALSE(advisor(game).value("offered", true)) << "not in a first game";
        ask(game, "ngp-state 1");
        EXPECT_TRUE(advisor(game).value("offered", false));
        // The sums below rest on starting from none: 24 is one short of her price, and one more
        // makes exactly 25.
        ASSERT_EQ(gems(game), 0);
        ask(game, "stone 24 Gem");

        openOffer(game);
        EXPECT_TRUE(fShowsPart(game, "This Avatar costs 25 Gems.  Come back when you can pay."));
        ask(game, "wait 1");
        drivertest::photograph(game, setup, "advisor_offer_scale2.png");
        // The tap is sent although she can't be paid for. No question may follow, and the next
        // checks see that neither she nor the gems have changed.
        ask(game, "tap-node Button avatarBuy");
        ask(game, "wait 1");
        EXPECT_FALSE(fShowsPart(game, "Are you sure")) << "the price button takes no taps";
        EXPECT_FALSE(advisor(game).value("recruited", true));
        EXPECT_EQ(gems(game), 24);
        // Escape closes her offer and leaves the inbox open beneath it, so the menu is closed
        // separately.
        ask(game, "key Escape");
        ask(game, "wait 1");
        closeMenu(game);

        // 24 and 1 make 25, the exact price, so paying must leave 0.
        ask(game, "stone 1 Gem");
        openOffer(game);
        EXPECT_TRUE(fShowsPart(game, "Would you like to recruit this Avatar?  The cost is 25 Gems."));
        recruit(game, setup, "Are you sure you want to recruit this Avatar for 25 Gems?");
        const auto state = advisor(game);
        EXPECT_TRUE(state.value("recruited", false));
        EXPECT_TRUE(state.value("bought", false));
        // Step 0 is the first task of her chain. The default of -1 keeps a missing field from
        // passing as it.
        EXPECT_EQ(state.value("step", -1), 0);
        EXPECT_EQ(gems(game), 0);
        EXPECT_FALSE(fShows(game, kRow)) << "the inbox no longer offers her";
        closeMenu(game);

        ask(game, "tap-text Achievements");
        ask(game, "wait 1");
        EXPECT_TRUE(fShows(game, kFirstGoal)) << "her task heads the side tab";
        drivertest::photograph(game, setup, "advisor_side_tab_scale2.png");
        ask(game, "quit");
        EXPECT_EQ(game.waitExit(), 0);
    }
    // Starts on the same arguments, so what it reports comes from what the first game saved, with
    // no flush asked for before the quit.
    ChildDriver again(drivertest::argsAtScale2(setup));
    ASSERT_TRUE(again.started());
    waitReady(again);
    const auto state = advisor(again);
    EXPECT_TRUE(state.value("recruited", false));
    EXPECT_TRUE(state.value("bought", false));
    // Once recruited she is no longer on offer, though the game is still at new game plus 1.
    EXPECT_FALSE(state.value("offered", true));
    EXPECT_EQ(state.value("goal", ""), kFirstGoal);
    EXPECT_EQ(gems(again), 0);
    ask(again, "quit");
    EXPECT_EQ(again.waitExit(), 0);
}

TEST(AdvisorEndToEnd, AKillRightAfterPayingKeepsBothTheGemsSpentAndHer) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    {
        ChildDriver game(setup.args());
        reachHerOfferWithHerPrice(game);
        // Saves the 25 Gems before the purchase. Without this, a count of 0 after the restart
        // could also mean that the gift itself was lost.
        ask(game, "flush");
        openOffer(game);
        ask(game, "tap-node Button avatarBuy");
        ask(game, "wait 1");
        // ask waits for the game's answer, so the kill comes after the tap on YES was taken, with
        // no wait or flush between.
        ask(game, "tap-text YES");
        game.kill();
    }
    ChildDriver again(setup.args());
    ASSERT_TRUE(again.started());
    waitReady(again);
    // Both must hold together: her without the payment, or the payment without her, would mean
    // that only half of the purchase was saved.
    EXPECT_TRUE(advisor(again).value("recruited", false));
    EXPECT_EQ(gems(again), 0);
    ask(again, "quit");
    EXPECT_EQ(again.waitExit(), 0);
}

TEST(AdvisorEndToEnd, AfterAFullResetSheIsOfferedForFree) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    ChildDriver game(setup.args());
    reachHerOfferWithHerPrice(game);
    openOffer(game);
    recruit(game, setup, "Are you sure you want to recruit this Avatar for 25 Gems?");
    closeMenu(game);

    ask(game, "settings-dialog");
    ask(game, "wait 1");
    // Text with a space in it is quoted so that the command takes it as one argument.
    ask(game, "tap-text \"RESET GAME\"");
    ask(game, "wait 1");
    ask(game, "tap-text \"FULL RESET\"");
    ask(game, "wait 1");
    ask(game, "tap-text YES");
    ask(game, "wait 3");
    auto state = advisor(game);
    EXPECT_FALSE(state.value("recruited", true));
    // The reset takes her away but keeps the record that she was paid for, and that record makes
    // the next offer free.
    EXPECT_TRUE(state.value("bought", false)) << "paid for once";
    EXPECT_FALSE(state.value("offered", true)) << "not before new game plus 1";

    ask(game, "ngp-state 1");
    // Read here instead of assumed, so the check at the end holds whatever number of gems the
    // reset leaves.
    const int gemsHeld = gems(game);
    openOffer(game);
    EXPECT_TRUE(fShows(game, "You've paid Gems for this Avatar before, so it's free!"));
    recruit(game, setup, "Are you sure you want to recruit this Avatar for FREE?");
    state = advisor(game);
    EXPECT_TRUE(state.value("recruited", false));
    // She had been recruited before the reset, so step 0 shows that her old progress wasn't
    // carried over.
    EXPECT_EQ(state.value("step", -1), 0) << "her chain starts over";
    EXPECT_EQ(gems(game), gemsHeld) << "free";
    ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}
