// A frame of the Ghost's fight with its trap's window open (the bar and its countdown, all the
// trap ever draws) set against a frame of the Skeleton's plain fight, both drawn by the same
// running game (the Gravenwick edition at 540 x 960, every picture from the local server):
// x_plain is how many plain fight frames one frame of the open trap costs, x_ghost how many
// frames of the Ghost's own fight before its first tap.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "DriverHarness.h"
#include "ShownNodes.h"

namespace {

using drivertest::ChildDriver;
using drivertest::GameSetup;
using drivertest::shownOfType;
using drivertest::treeOf;

constexpr int kFrames = 30;

double msFrame(ChildDriver& game) {
    const auto answer = game.ask("frames " + std::to_string(kFrames));
    if (!answer || !answer->contains("ms")) return 0;
    std::vector<double> ms = answer->at("ms").get<std::vector<double>>();
    if (ms.empty()) return 0;
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

// Steps the game a fifth of a second at a time, at most a minute, until the node of the type
// (and name) shows; `nudge` is sent now and then meanwhile.
bool fShowsSoon(ChildDriver& game, const std::string& type, const std::string& name, const std::string& nudge = "") {
    for (int i = 0; i < 300; ++i) {
        if (!nudge.empty() && i % 10 == 0) game.ask(nudge);
        if (shownOfType(treeOf(game), type, name)) return true;
        if (!game.ask("wait 0.2")) return false;
    }
    return false;
}

// The mascot's words sent off by their Okay, a second apart; at most a minute.
void readDialogs(ChildDriver& game) {
    game.ask("until OKAY 5");
    for (int i = 0; i < 60 && drivertest::fShows(game, "OKAY"); ++i) {
        game.ask("tap-text OKAY");
        game.ask("wait 1");
    }
}

struct Frames {
    double msPlain = 0;
    double msGhost = 0;
    double msTrap = 0;
};

std::optional<Frames> measure() {
    GameSetup setup("false");
    if (!setup.server.error().empty() || !setup.server.setClock(drivertest::quietNoon())) return std::nullopt;
    auto args = setup.args();
    args.insert(args.end(), {"--edition", "gravenwick"});
    ChildDriver game(args);
    if (!game.started() || !fShowsSoon(game, "SpriteJobInfoHomeHalloween", "")) return std::nullopt;
    for (int i = 0; i < 600 && drivertest::fShows(game, "Downloading..."); ++i) game.ask("wait 1");
    readDialogs(game);
    if (!fShowsSoon(game, "SpriteMenuMonster", "", "tap-node ButtonTouchExtendable fight")) return std::nullopt;
    game.ask("wait 1");
    if (!fShowsSoon(game, "SpriteJobInfoMonster", "", "tap-text Skeletons")) return std::nullopt;
    readDialogs(game);
    game.ask("wait 2");
    Frames frames;
    frames.msPlain = msFrame(game);

    // The ghost is back five minutes into a first run; its first tap opens the window.
    game.ask("clock +300");
    game.ask("wait 2");
    if (!fShowsSoon(game, "Sprite", "touchArea", "tap-node ButtonBottom Ghost")) return std::nullopt;
    readDialogs(game);
    game.ask("wait 1.5");
    frames.msGhost = msFrame(game);
    game.ask("tap-node Sprite touchArea");
    // The trap on the bottom bar has opened again; the window has most of its time to run.
    game.ask("wait 2");
    if (!shownOfType(treeOf(game), "SpriteFillbar", "ghostWindow")) return std::nullopt;
    frames.msTrap = msFrame(game);
    if (!shownOfType(treeOf(game), "SpriteFillbar", "ghostWindow")) return std::nullopt;
    game.ask("quit");
    game.waitExit();
    if (frames.msPlain <= 0 || frames.msGhost <= 0 || frames.msTrap <= 0) return std::nullopt;
    return frames;
}

void HalloweenGhostFrame(benchmark::State& state) {
    Frames frames;
    for (auto _ : state) {
        const auto measured = measure();
        if (!measured) {
            state.SkipWithError("the Ghost's open window never came up");
            return;
        }
        frames = *measured;
        state.SetIterationTime(frames.msTrap / 1000);
    }
    state.counters["ms_trap"] = frames.msTrap;
    state.counters["ms_plain"] = frames.msPlain;
    state.counters["ms_ghost"] = frames.msGhost;
    state.counters["x_plain"] = frames.msTrap / frames.msPlain;
    state.counters["x_ghost"] = frames.msTrap / frames.msGhost;
}
BENCHMARK(HalloweenGhostFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
