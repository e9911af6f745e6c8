// A frame of the Ghost's fight with its trap's window open (the bar and its countdown, all the
// trap ever draws) set against a frame of the Skeleton's plain fight, both drawn by the same
// running game (the Gravenwick edition at 540 x 960, every picture from the local server):
// x_plain is how many plain fight frames one frame of the open trap costs, x_ghost how many
// frames of the Ghost's own fight before its first tap.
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
using drivertest::shownOfType;
using drivertest::treeOf;

constexpr int kFrames = 30;

using fightframe::fShowsSoon;

// The mascot's words sent off by their Okay, a second apart; at most a minute.
void readDialogs(ChildDriver& game) { fightframe::readOkays(game, 5, 60); }

struct Frames {
    double msPlain = 0;
    double msGhost = 0;
    double msTrap = 0;
};

std::optional<Frames> measure() {
    GameSetup setup("false");
    if (!fightframe::fServerAtQuietNoon(setup)) return std::nullopt;
    ChildDriver game(drivertest::halloween::gravenwickArgs(setup));
    if (!game.started() || !fShowsSoon(game, {"SpriteJobInfoHomeHalloween"})) return std::nullopt;
    drivertest::waitForDownloads(game);
    readDialogs(game);
    if (!fShowsSoon(game, {"SpriteMenuMonster"}, "", "tap-node ButtonTouchExtendable fight")) return std::nullopt;
    game.ask("wait 1");
    if (!fShowsSoon(game, {"SpriteJobInfoMonster"}, "", "tap-text Skeletons")) return std::nullopt;
    readDialogs(game);
    game.ask("wait 2");
    Frames frames;
    frames.msPlain = fightframe::msFrame(game, kFrames);

    // The ghost is back five minutes into a first run; its first tap opens the window.
    game.ask("clock +300");
    game.ask("wait 2");
    if (!fShowsSoon(game, {"Sprite"}, "touchArea", "tap-node ButtonBottom Ghost")) return std::nullopt;
    readDialogs(game);
    game.ask("wait 1.5");
    frames.msGhost = fightframe::msFrame(game, kFrames);
    game.ask("tap-node Sprite touchArea");
    // The trap on the bottom bar has opened again; the window has most of its time to run.
    game.ask("wait 2");
    if (!shownOfType(treeOf(game), "SpriteFillbar", "ghostWindow")) return std::nullopt;
    frames.msTrap = fightframe::msFrame(game, kFrames);
    if (!shownOfType(treeOf(game), "SpriteFillbar", "ghostWindow")) return std::nullopt;
    game.ask("quit");
    game.waitExit();
    if (frames.msPlain <= 0 || frames.msGhost <= 0 || frames.msTrap <= 0) return std::nullopt;
    return frames;
}

void HalloweenGhostFrame(benchmark::State& state) {
    const auto measured = fightframe::measureEach<Frames>(state, measure, &Frames::msTrap,
                                                          "the Ghost's open window never came up");
    if (!measured) return;
    const Frames& frames = *measured;
    state.counters["ms_trap"] = frames.msTrap;
    state.counters["ms_plain"] = frames.msPlain;
    state.counters["ms_ghost"] = frames.msGhost;
    state.counters["x_plain"] = frames.msTrap / frames.msPlain;
    state.counters["x_ghost"] = frames.msTrap / frames.msGhost;
}
BENCHMARK(HalloweenGhostFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
