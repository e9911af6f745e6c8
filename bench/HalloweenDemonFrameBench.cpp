// A frame of the Demon's fight with its ball-and-paddle game at its fullest, the moment the flask
// bursts (the ball, the paddle, the 25 pieces of the flask and its spray), set against a frame of
// the Skeleton's fight drawn by the same game in the same run (the Gravenwick edition at 540 x 960,
// every picture from the local server): x_plain is how many plain fight frames the Demon's costs.
// The game is reached and played by the driver tests' own steps.
#include <benchmark/benchmark.h>

#include <optional>

#include "DrivenFightFrame.h"
#include "HalloweenDemonPlay.h"

namespace {

using drivertest::ChildDriver;
using drivertest::GameSetup;
namespace halloween = drivertest::halloween;

constexpr int kFrames = 30;

struct Frames {
    double msPlain = 0;
    double msDemon = 0;
};

// The Skeleton's fight in a first run, which leaves the save the Demon's run starts from.
double msSkeletonFrame(const GameSetup& setup) {
    ChildDriver game(halloween::gravenwickArgs(setup));
    if (!game.started()) return 0;
    halloween::startGravenwick(game, true);
    if (!halloween::openMonsterFight(game, "Skeletons")) return 0;
    game.ask("wait 2");
    halloween::closeEventDialogs(game);
    const double ms = fightframe::msFrame(game, kFrames);
    game.ask("flush");
    game.ask("quit");
    game.waitExit();
    return ms;
}

// The Demon's fight at the burst of its flask, in the first world.
double msDemonFrame(const GameSetup& setup) {
    if (!halloween::patchToFirstWorld(setup).empty()) return 0;
    ChildDriver game(halloween::gravenwickArgs(setup));
    if (!game.started()) return 0;
    halloween::startGravenwick(game, false);
    halloween::closeEventDialogs(game);
    if (!halloween::openDemonFight(game)) return 0;
    // One hit breaks the flask.
    game.ask("give Souls 100000000000");
    for (int i = 0; i < 6; ++i)
        if (!halloween::buyUpgrade(game, "tab_0", "Breakable Flask")) return 0;
    halloween::closeUpgrades(game);
    const std::optional<halloween::Box> stage = halloween::boxOf(drivertest::treeOf(game), "SpriteBackgroundMonster");
    const auto fBursting = [](const nlohmann::json& shown) { return drivertest::shownOfType(shown, "ImageExplode") != nullptr; };
    if (!stage || !halloween::playUntil(game, stage->width, stage->height * 0.3, fBursting)) return 0;
    const double ms = fightframe::msFrame(game, kFrames);
    game.ask("quit");
    game.waitExit();
    return ms;
}

std::optional<Frames> msFrames() {
    GameSetup setup("false");
    if (!fightframe::fServerAtQuietNoon(setup)) return std::nullopt;
    Frames frames;
    frames.msPlain = msSkeletonFrame(setup);
    if (frames.msPlain <= 0) return std::nullopt;
    frames.msDemon = msDemonFrame(setup);
    if (frames.msDemon <= 0) return std::nullopt;
    return frames;
}

void HalloweenDemonFrame(benchmark::State& state) {
    const auto measured = fightframe::measureEach<Frames>(state, msFrames, &Frames::msDemon,
                                                          "the Skeleton's fight or the Demon's burst never came up");
    if (!measured) return;
    const Frames& frames = *measured;
    state.counters["ms_demon"] = frames.msDemon;
    state.counters["ms_plain"] = frames.msPlain;
    state.counters["x_plain"] = frames.msDemon / frames.msPlain;
}
BENCHMARK(HalloweenDemonFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
