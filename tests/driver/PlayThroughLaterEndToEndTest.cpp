// A new game played by taps alone: the guided tutorial by its arrow, then the later chapters of
// the play-through, each from the home screen back to it; then every menu and dialog class those
// chapters open has been on the stage.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "DriverHarness.h"
#include "DriverScreen.h"
#include "PlayThroughLater.h"
#include "ScreenClassTable.h"

namespace {

using namespace drivertest;

// Taps where the tutorial's arrow points, three taps a second, until the tutorial has ended.
void playTutorial(ChildDriver& game) {
    std::string stepLast;
    int cTapSameStep = 0;
    bool fStarted = false;
    for (int tap = 0; tap < 3 * 60 * 30; ++tap) {
        auto state = game.ask("tutorial");
        ASSERT_TRUE(state);
        const bool fRunning = state->value("running", false);
        if (fStarted && !fRunning) break;
        fStarted = fStarted || state->contains("target");
        const std::string step = state->contains("step") && state->at("step").is_string() ? state->at("step").get<std::string>() : "";
        cTapSameStep = step == stepLast ? cTapSameStep + 1 : 0;
        stepLast = step;
        ASSERT_LT(cTapSameStep, 3 * 60 * 8) << "stuck at " << step;
        if (state->contains("target")) { ASSERT_TRUE(game.ask(tapOn(state->at("target")))); }
        ASSERT_TRUE(game.ask("wait 0.333"));
    }
    auto end = game.ask("tutorial");
    ASSERT_TRUE(end);
    EXPECT_FALSE(end->value("running", true)) << "the tutorial ended at " << stepLast;
    // Its last words come thirty seconds after its last step.
    ask(game, "wait 31");
}

}  // namespace

TEST(PlayThroughLaterEndToEnd, ANewGamePlaysTheLaterChaptersByTapsAlone) {
    GameSetup setup{"false", std::nullopt, true};
    ASSERT_EQ(setup.server.error(), "");
    ASSERT_TRUE(setup.server.setClock(quietNoon()));
    constexpr int kCodeGems = 25;
    const std::string code = later::offerFreshGemCode(setup, kCodeGems);
    auto game = std::make_unique<ChildDriver>(setup.args());
    ASSERT_TRUE(game->started());
    playTutorial(*game);

    later::playHomePanel(*game);
    later::playShopPurchase(*game);
    later::playGemCode(*game, code, kCodeGems);
    later::playStones(*game);
    later::playTreasure(*game);
    std::set<std::string> shownBeforeRestart;
    later::playDayAway(setup, game, setup.args(), shownBeforeRestart);
    later::playFullReset(*game);
    expectClassesShownBy(*game, {"home panel", "shop", "gem code", "stones", "treasure", "day away", "resets"},
                         shownBeforeRestart);
    ask(*game, "quit");
}
