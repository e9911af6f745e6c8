// A frame of the Orvids' fight with the most the pie ever shows at once (five slices settled on it
// and the sixth thrown up, in flight), set against a frame of the Skeleton's plain fight drawn by
// the same game in the same run (the Gravenwick edition at 540 x 960, a save of the fourth new game
// with the Orvids unlocked and a baker who throws a slice every second): x_plain is how many of
// the plain fight's frames one frame with the pie costs.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "DrivenFightFrame.h"
#include "DriverHarness.h"
#include "HalloweenPlay.h"

namespace {

using drivertest::ChildDriver;
using drivertest::GameSetup;
namespace halloween = drivertest::halloween;

constexpr int kFrames = 30;

// The mascot speaks at the first sight of a monster; Okay sends her off.
void readMascot(ChildDriver& game) { fightframe::readOkays(game, 10, 5); }

struct Frames {
    double msPlain = 0;
    double msPie = 0;
};

std::optional<Frames> msFrames() {
    GameSetup setup("false");
    if (!fightframe::fServerAtQuietNoon(setup)) return std::nullopt;
    const auto args = halloween::gravenwickArgs(setup);
    halloween::writeFirstSave(setup);
    const std::string error = halloween::patchEventSave(
        setup, {{"iNewGame", "4"},
                {"kmonster.orvd.fLocked", "false"},
                {"kmonster.orvd.rgclickmod",
                 R"([{"rgupgradeitem":[{"level":12,"name":"Efficient Baker"}],"rgmultiplierCurrent":{"0":2,"1":3,"2":5,"3":8,"4":2}}])"}});
    if (!error.empty()) return std::nullopt;
    ChildDriver game(args);
    halloween::startGravenwick(game, false);
    Frames frames;
    if (!halloween::openMonsterFight(game, "Skeletons")) return std::nullopt;
    readMascot(game);
    game.ask("wait 2");
    frames.msPlain = fightframe::msFrame(game, kFrames);
    game.ask("tap-node ButtonTouchExtendable home");
    game.ask("wait 2");
    if (!halloween::openMonsterFight(game, "Orvids", "Image", "pieEmpty")) return std::nullopt;
    readMascot(game);
    // The sixth slice thrown, risen into sight.
    if (!drivertest::waitForNode(game, "ImagePiePiece", "piePiece5")) return std::nullopt;
    game.ask("wait 1");
    frames.msPie = fightframe::msFrame(game, kFrames);
    game.ask("quit");
    game.waitExit();
    if (frames.msPlain <= 0 || frames.msPie <= 0) return std::nullopt;
    return frames;
}

void HalloweenPieFrame(benchmark::State& state) {
    const auto measured = fightframe::measureEach<Frames>(state, msFrames, &Frames::msPie,
                                                          "the Skeletons' or the Orvids' fight never came up with its slices");
    if (!measured) return;
    const Frames& frames = *measured;
    state.counters["ms_pie"] = frames.msPie;
    state.counters["ms_plain"] = frames.msPlain;
    state.counters["x_plain"] = frames.msPie / frames.msPlain;
}
BENCHMARK(HalloweenPieFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
