// A frame of the Halloween event's fight screen as the running game draws it (the Gravenwick
// edition, the Ghost's fight with its job panel and the Ghost on it, at 540 x 960, every picture
// from the local server), set against a frame of the base game's home city drawn by the same game in the same
// run: x_base is how many of the base game's frames one frame of the fight costs.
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
// Past the eight hours after which the ghost trap of a new game catches the Ghost.
constexpr int kSecondsTrapCatches = 8 * 3600 + 60;

double median(std::vector<double> ms) {
    if (ms.empty()) return 0;
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

// The median of that many frames the game draws of what it shows, in milliseconds; 0 when it
// does not answer.
double msFrame(ChildDriver& game) {
    const auto answer = game.ask("frames " + std::to_string(kFrames));
    if (!answer || !answer->contains("ms")) return 0;
    return median(answer->at("ms").get<std::vector<double>>());
}

// Steps the game a fifth of a second at a time, at most a minute, until the shown tree holds a
// node of each of the types; `nudge` is sent now and then meanwhile.
bool fShowsSoon(ChildDriver& game, const std::vector<std::string>& types, const std::string& nudge = "") {
    for (int i = 0; i < 300; ++i) {
        if (!nudge.empty() && i % 10 == 0) game.ask(nudge);
        const nlohmann::json tree = treeOf(game);
        if (std::all_of(types.begin(), types.end(), [&tree](const std::string& type) { return shownOfType(tree, type); }))
            return true;
        if (!game.ask("wait 0.2")) return false;
    }
    return false;
}

// Steps the game until the text shows, at most a minute.
bool fTextSoon(ChildDriver& game, const std::string& text) {
    for (int i = 0; i < 60; ++i) {
        const auto answer = game.ask("until " + text + " 1");
        if (!answer) return false;
        if (answer->value("found", false)) return true;
    }
    return false;
}

// No picture on its way: the frame is what a player who has run the game once sees.
void waitForDownloads(ChildDriver& game) {
    for (int i = 0; i < 600 && drivertest::fShows(game, "Downloading..."); ++i) game.ask("wait 1");
}

// The base game's frame: the home city of a new game with its home panel, which offers to register.
std::optional<double> msBaseFrame() {
    GameSetup setup("false");
    if (!setup.server.error().empty() || !setup.server.setClock(drivertest::quietNoon())) return std::nullopt;
    ChildDriver game(setup.args());
    if (!game.started() || !fTextSoon(game, "REGISTER")) return std::nullopt;
    waitForDownloads(game);
    game.ask("wait 2");
    const double ms = msFrame(game);
    game.ask("quit");
    game.waitExit();
    return ms > 0 ? std::optional(ms) : std::nullopt;
}

// Steps the game until no node of the type shows, tapping the text now and then; at most a minute.
bool fGoneSoon(ChildDriver& game, const std::string& type, const std::string& text) {
    for (int i = 0; i < 300; ++i) {
        if (!shownOfType(treeOf(game), type)) return true;
        if (i % 5 == 0) game.ask("tap-text " + text);
        if (!game.ask("wait 0.2")) return false;
    }
    return false;
}

// The fight's frame: the Ghost's fight, opened from the event's bottom bar as a player taps it,
// once the game's clock has come to the hour the trap catches the Ghost and the mascot's note on
// it is read.
std::optional<double> msFightFrame() {
    GameSetup setup("false");
    if (!setup.server.error().empty() || !setup.server.setClock(drivertest::quietNoon())) return std::nullopt;
    auto args = setup.args();
    args.insert(args.end(), {"--edition", "gravenwick"});
    ChildDriver game(args);
    if (!game.started() || !fShowsSoon(game, {"SpriteJobInfoHomeHalloween", "ButtonBottom"})) return std::nullopt;
    waitForDownloads(game);
    // A screen asked for while the one before still loads is dropped: the tap is sent again.
    if (!fShowsSoon(game, {"SpriteBackgroundMonster", "SpriteJobInfoMonster"}, "tap-node ButtonBottom Ghost"))
        return std::nullopt;
    game.ask("clock +" + std::to_string(kSecondsTrapCatches));
    if (!fShowsSoon(game, {"DlgSpecialEvent"}) || !fGoneSoon(game, "DlgSpecialEvent", "OKAY")) return std::nullopt;
    game.ask("wait 2");
    const double ms = msFrame(game);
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
            state.SkipWithError(base ? "the Ghost's fight never came up with the Ghost on it" : "the base game's home never came up");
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
