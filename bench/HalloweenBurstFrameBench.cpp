// A frame of the Mummies' fight with its burst at the most it holds (the Gravenwick edition at
// 540 x 960, every picture from the local server): nine gun pieces flown onto the meter by taps and
// the tenth falling, against a frame of the Skeletons' fight drawn by the same game in the same
// run: x_plain is how many plain fight frames one frame of the burst costs.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>
#include <string>

#include "DrivenFightFrame.h"
#include "HalloweenPlay.h"

namespace {

using drivertest::ChildDriver;
using drivertest::GameSetup;
namespace halloween = drivertest::halloween;

constexpr int kFrames = 30;
constexpr int kPiecesLaid = 9;

// Steps until a piece falls level with the monster, clear of the HUD above; whether one does
// within a few seconds.
bool fPieceFalling(ChildDriver& game) {
    for (int i = 0; i < 40; ++i) {
        const nlohmann::json tree = drivertest::treeOf(game);
        const nlohmann::json* piece = drivertest::shownOfType(tree, "SpriteBurstPiece", "piece");
        const nlohmann::json* area = drivertest::shownOfType(tree, "Sprite", "touchArea");
        if (piece && area && piece->value("bounds", nlohmann::json()).is_array() &&
            area->value("bounds", nlohmann::json()).is_array()) {
            const auto& b = piece->at("bounds");
            const auto& a = area->at("bounds");
            const double y = b[1].get<double>() + b[3].get<double>() / 2;
            if (y > a[1].get<double>() - a[3].get<double>() && y < a[1].get<double>() + a[3].get<double>()) return true;
        }
        if (!game.ask("wait 0.1")) return false;
    }
    return false;
}

// The mascot speaks at the first sight of a monster; Okay sends her off once it shows.
void readMascot(ChildDriver& game) { fightframe::readOkays(game, 10, 5); }

struct Frames {
    double msPlain = 0;
    double msBurst = 0;
};

// Says which step did not come, for the benchmark's error.
std::optional<Frames> fail(const std::string& step) {
    std::fprintf(stderr, "the benchmark's run stopped at %s\n", step.c_str());
    return std::nullopt;
}

std::optional<Frames> msFrames() {
    GameSetup setup("false");
    if (!fightframe::fServerAtQuietNoon(setup)) return std::nullopt;
    halloween::writeFirstSave(setup);
    // The Mummies unlocked, a piece at every second, none on the meter yet.
    const std::string error = halloween::patchEventSave(
        setup, {{"kmonster.mumm.fLocked", "false"},
                {"kmonster.mumm.rgclickmod",
                 R"([{"rgupgradeitem":[{"level":0,"name":"Technician"},{"level":15,"name":"Scavenger"},)"
                 R"({"level":0,"name":"Flame Potency"},{"level":0,"name":"Fuel Canister"}],"cPieceCurrent":0}])"}});
    if (!error.empty()) return std::nullopt;
    ChildDriver game(halloween::gravenwickArgs(setup));
    halloween::startGravenwick(game, false);
    Frames frames;
    if (!halloween::openMonsterFight(game, "Skeletons")) return fail("the Skeletons' fight");
    readMascot(game);
    game.ask("wait 2");
    frames.msPlain = fightframe::msFrame(game, kFrames);
    game.ask("tap-node ButtonTouchExtendable home");
    game.ask("wait 2");
    if (!halloween::openMonsterFight(game, "Mummies", "SpriteBurstMeter", "burstMeter")) return fail("the Mummies' fight");
    readMascot(game);
    for (int i = 0; i < kPiecesLaid; ++i) {
        if (!fPieceFalling(game)) return fail("piece " + std::to_string(i));
        game.ask("tap-node SpriteBurstPiece piece");
    }
    // The ninth lands, the tenth comes in.
    game.ask("wait 1.1");
    if (!fPieceFalling(game) || !drivertest::fShows(game, "9 / 10")) return fail("the tenth piece");
    frames.msBurst = fightframe::msFrame(game, kFrames);
    game.ask("quit");
    game.waitExit();
    if (frames.msPlain <= 0 || frames.msBurst <= 0) return std::nullopt;
    return frames;
}

void HalloweenBurstFrame(benchmark::State& state) {
    const auto measured = fightframe::measureEach<Frames>(state, msFrames, &Frames::msBurst,
                                                          "the Mummies' fight with nine pieces laid never came up");
    if (!measured) return;
    const Frames& frames = *measured;
    state.counters["ms_burst"] = frames.msBurst;
    state.counters["ms_plain"] = frames.msPlain;
    state.counters["x_plain"] = frames.msBurst / frames.msPlain;
}
BENCHMARK(HalloweenBurstFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
