// A frame of the Halloween event's fight screen as the running game draws it (the Gravenwick
// edition, the Skeleton's fight with its figure and job panel, at 540 x 960, every picture from
// the local server), set against a frame of the base game's home city drawn by the same game in the same
// run: x_base is how many of the base game's frames one frame of the fight costs.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "DrivenFightFrame.h"
#include "DriverHarness.h"
#include "HalloweenPlay.h"
#include "ShownNodes.h"

namespace {

using drivertest::ChildDriver;
using drivertest::GameSetup;
using fightframe::fShowsSoon;
namespace halloween = drivertest::halloween;

constexpr int kFrames = 30;

// Steps the game until the text shows, at most a minute.
bool fTextSoon(ChildDriver& game, const std::string& text) {
    for (int i = 0; i < 60; ++i) {
        const auto answer = game.ask("until " + text + " 1");
        if (!answer) return false;
        if (answer->value("found", false)) return true;
    }
    return false;
}

// The base game's frame: the home city of a new game with its home panel, which offers to register.
std::optional<double> msBaseFrame() {
    GameSetup setup("false");
    if (!fightframe::fServerAtQuietNoon(setup)) return std::nullopt;
    ChildDriver game(setup.args());
    if (!game.started() || !fTextSoon(game, "REGISTER")) return std::nullopt;
    // No picture on its way: the frame is what a player who has run the game once sees.
    drivertest::waitForDownloads(game);
    game.ask("wait 2");
    const double ms = fightframe::msFrame(game, kFrames);
    game.ask("quit");
    game.waitExit();
    return ms > 0 ? std::optional(ms) : std::nullopt;
}

// Taps the text while it shows, a second apart; at most a minute.
bool fReadSoon(ChildDriver& game, const std::string& text) {
    for (int i = 0; i < 60 && drivertest::fShows(game, text); ++i) {
        game.ask("tap-text " + text);
        if (!game.ask("wait 1")) return false;
    }
    return !drivertest::fShows(game, text);
}

// The fight's frame: the Skeleton's fight as a first-time player comes to it by taps: the
// mascot's welcome read, the fight button, the Skeletons' row of the chooser, the mascot's word
// on the Skeleton read.
std::optional<double> msFightFrame() {
    GameSetup setup("false");
    if (!fightframe::fServerAtQuietNoon(setup)) return std::nullopt;
    ChildDriver game(halloween::gravenwickArgs(setup));
    if (!game.started() || !fShowsSoon(game, {"SpriteJobInfoHomeHalloween", "ButtonBottom"})) return std::nullopt;
    drivertest::waitForDownloads(game);
    if (!fTextSoon(game, "OKAY") || !fReadSoon(game, "OKAY")) return std::nullopt;
    if (!fShowsSoon(game, {"SpriteMenuMonster"}, "", "tap-node ButtonTouchExtendable fight")) return std::nullopt;
    game.ask("wait 1");
    // A screen asked for while the one before still loads is dropped: the row is tapped again.
    if (!fShowsSoon(game, {"SpriteBackgroundMonster", "SpriteJobInfoMonster"}, "", "tap-text Skeletons")) return std::nullopt;
    if (!fTextSoon(game, "OKAY") || !fReadSoon(game, "OKAY")) return std::nullopt;
    game.ask("wait 2");
    const double ms = fightframe::msFrame(game, kFrames);
    game.ask("quit");
    game.waitExit();
    return ms > 0 ? std::optional(ms) : std::nullopt;
}

void HalloweenFightFrame(benchmark::State& state) {
    double msFight = 0, msBase = 0;
    for (auto _ : state) {
        const auto base = msBaseFrame();
        const auto fight = msFightFrame();
        if (!base || !fight) {
            state.SkipWithError(base ? "the Skeleton's fight never came up" : "the base game's home never came up");
            return;
        }
        msBase = *base;
        msFight = *fight;
        state.SetIterationTime(msFight / 1000);
    }
    state.counters["ms_fight"] = msFight;
    state.counters["ms_base"] = msBase;
    state.counters["x_base"] = msFight / msBase;
}
BENCHMARK(HalloweenFightFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
