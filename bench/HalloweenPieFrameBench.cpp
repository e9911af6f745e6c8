// A frame of the Orvids' fight with the most the pie ever shows at once (five slices settled on it
// and the sixth thrown up, in flight), set against a frame of the Skeleton's plain fight drawn by
// the same game in the same run (the Gravenwick edition at 540 x 960, a save of the fourth new game
// with the Orvids unlocked and a baker who throws a slice every second): x_plain is how many of
// the plain fight's frames one frame with the pie costs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "DriverHarness.h"
#include "HalloweenPlay.h"
#include "ShownNodes.h"

namespace {

using drivertest::ChildDriver;
using drivertest::GameSetup;
using drivertest::shownOfType;
using drivertest::treeOf;

constexpr int kFrames = 30;

double median(std::vector<double> ms) {
    if (ms.empty()) return 0;
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

double msFrame(ChildDriver& game) {
    const auto answer = game.ask("frames " + std::to_string(kFrames));
    if (!answer || !answer->contains("ms")) return 0;
    return median(answer->at("ms").get<std::vector<double>>());
}

// Steps the game a fifth of a second at a time, at most a minute, until the shown tree holds the
// node of the type (and name); `nudge` is sent now and then meanwhile.
bool fShowsSoon(ChildDriver& game, const std::string& type, const std::string& name = "", const std::string& nudge = "") {
    for (int i = 0; i < 300; ++i) {
        if (!nudge.empty() && i % 10 == 0) game.ask(nudge);
        if (shownOfType(treeOf(game), type, name)) return true;
        if (!game.ask("wait 0.2")) return false;
    }
    return false;
}

// Every Okay the mascot and the monsters show, tapped away.
void readAll(ChildDriver& game) {
    for (int i = 0; i < 20; ++i) {
        const auto answer = game.ask("until OKAY 2");
        if (!answer || !answer->value("found", false)) return;
        game.ask("tap-text OKAY");
        game.ask("wait 1");
    }
}

void waitForDownloads(ChildDriver& game) {
    for (int i = 0; i < 600 && drivertest::fShows(game, "Downloading..."); ++i) game.ask("wait 1");
}

// From the fight button, the chooser dragged until the row shows, then its fight with the node.
bool fOpensFight(ChildDriver& game, const std::string& title, const std::string& type, const std::string& name) {
    if (!fShowsSoon(game, "SpriteMenuMonster", "", "tap-node ButtonTouchExtendable fight")) return false;
    game.ask("wait 1");
    for (int i = 0; i < 10 && !drivertest::fShows(game, title); ++i) {
        game.ask("drag 200 300 200 40");
        game.ask("wait 1");
    }
    if (!fShowsSoon(game, type, name, "tap-text " + title)) return false;
    readAll(game);
    return true;
}

struct Frames {
    double msPlain = 0;
    double msPie = 0;
};

std::optional<Frames> msFrames() {
    GameSetup setup("false");
    if (!setup.server.error().empty() || !setup.server.setClock(drivertest::quietNoon())) return std::nullopt;
    const auto args = drivertest::halloween::gravenwickArgs(setup);
    {
        ChildDriver first(args);
        if (!first.started() || !fShowsSoon(first, "SpriteJobInfoHomeHalloween")) return std::nullopt;
        waitForDownloads(first);
        readAll(first);
        first.ask("flush");
        first.ask("quit");
        first.waitExit();
    }
    const std::string error = drivertest::halloween::patchEventSave(
        setup, {{"iNewGame", "4"},
                {"kmonster.orvd.fLocked", "false"},
                {"kmonster.orvd.rgclickmod",
                 R"([{"rgupgradeitem":[{"level":12,"name":"Efficient Baker"}],"rgmultiplierCurrent":{"0":2,"1":3,"2":5,"3":8,"4":2}}])"}});
    if (!error.empty()) return std::nullopt;
    ChildDriver game(args);
    if (!game.started() || !fShowsSoon(game, "SpriteJobInfoHomeHalloween")) return std::nullopt;
    waitForDownloads(game);
    readAll(game);
    Frames frames;
    if (!fOpensFight(game, "Skeletons", "SpriteBackgroundMonster", "")) return std::nullopt;
    game.ask("wait 2");
    frames.msPlain = msFrame(game);
    game.ask("tap-node ButtonTouchExtendable home");
    game.ask("wait 2");
    if (!fOpensFight(game, "Orvids", "Image", "pieEmpty")) return std::nullopt;
    // The sixth slice thrown, risen into sight.
    if (!fShowsSoon(game, "ImagePiePiece", "piePiece5")) return std::nullopt;
    game.ask("wait 1");
    frames.msPie = msFrame(game);
    game.ask("quit");
    game.waitExit();
    if (frames.msPlain <= 0 || frames.msPie <= 0) return std::nullopt;
    return frames;
}

void HalloweenPieFrame(benchmark::State& state) {
    Frames frames;
    for (auto _ : state) {
        const auto measured = msFrames();
        if (!measured) {
            state.SkipWithError("the Skeletons' or the Orvids' fight never came up with its slices");
            return;
        }
        frames = *measured;
        state.SetIterationTime(frames.msPie / 1000);
    }
    state.counters["ms_pie"] = frames.msPie;
    state.counters["ms_plain"] = frames.msPlain;
    state.counters["x_plain"] = frames.msPie / frames.msPlain;
}
BENCHMARK(HalloweenPieFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
