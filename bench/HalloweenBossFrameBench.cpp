// A frame of a boss's last fall on its fight screen as the running game draws it (the Gravenwick
// edition at 540 x 960, every picture from the local server): the T-Rex's taunt in its bubble,
// five candies and three Cthulhu bonuses flying off and the figure fading, set against the plain
// frame of the same fight drawn by the same game just before the tap: x_fight is how many plain
// fight frames one frame of the fall costs.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "DrivenFightFrame.h"
#include "HalloweenPlay.h"

namespace {

using drivertest::ChildDriver;
using drivertest::GameSetup;
using fightframe::fShowsSoon;
namespace halloween = drivertest::halloween;

constexpr int kFrames = 30;

// The T-Rex open and seen, one life left, taps that fell it.
const std::vector<halloween::SaveValue> kAtTheLastLife{{"iNewWorld", "2"},
                                                       {"kmonster.trex.fLocked", "false"},
                                                       {"kmonster.trex.fSeen", "true"},
                                                       {"kmonster.trex.cRegenCurrent", "9"},
                                                       {"kmonster.trex.multiplierClick", "1e30"}};

struct Frames {
    double msPlain = 0;
    double msFall = 0;
};

std::optional<Frames> msBossFrames() {
    GameSetup setup("false");
    if (!fightframe::fServerAtQuietNoon(setup) || !fightframe::fFirstSaveMovedOn(setup, kAtTheLastLife)) return std::nullopt;
    ChildDriver game(halloween::gravenwickArgs(setup));
    if (!game.started() || !fShowsSoon(game, {"SpriteJobInfoHomeHalloween"})) return std::nullopt;
    drivertest::waitForDownloads(game);
    if (!fShowsSoon(game, {"SpriteMenuMonSpecial"}, "", "tap-node ButtonBottom Special")) return std::nullopt;
    game.ask("wait 1");
    if (!fShowsSoon(game, {"SpriteJobInfoMonster"}, "", "tap-text T-Rex")) return std::nullopt;
    game.ask("wait 3");
    Frames frames;
    frames.msPlain = fightframe::msFrame(game, kFrames);
    game.ask("tap-node Sprite touchArea");
    // Every spoil is up by 3 s, the bubble stays 4 s.
    game.ask("wait 3.1");
    frames.msFall = fightframe::msFrame(game, kFrames);
    game.ask("quit");
    game.waitExit();
    if (frames.msPlain <= 0 || frames.msFall <= 0) return std::nullopt;
    return frames;
}

void HalloweenBossFallFrame(benchmark::State& state) {
    const auto measured = fightframe::measureEach<Frames>(state, msBossFrames, &Frames::msFall,
                                                          "the T-Rex's fight never came up");
    if (!measured) return;
    const Frames& frames = *measured;
    state.counters["ms_fall"] = frames.msFall;
    state.counters["ms_fight"] = frames.msPlain;
    state.counters["x_fight"] = frames.msFall / frames.msPlain;
}
BENCHMARK(HalloweenBossFallFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
