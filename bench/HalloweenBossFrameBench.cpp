// A frame of a boss's last fall on its fight screen as the running game draws it (the Gravenwick
// edition at 540 x 960, every picture from the local server): the T-Rex's taunt in its bubble,
// five candies and three Cthulhu bonuses flying off and the figure fading, set against the plain
// frame of the same fight drawn by the same game just before the tap: x_fight is how many plain
// fight frames one frame of the fall costs.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "DriverHarness.h"
#include "ShownNodes.h"

namespace {

using drivertest::ChildDriver;
using drivertest::GameSetup;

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

std::vector<std::string> gravenwick(const GameSetup& setup) {
    auto args = setup.args();
    args.insert(args.end(), {"--edition", "gravenwick"});
    return args;
}

// Steps the game until the shown tree holds a node of the type, at most a minute of steps.
bool fShowsSoon(ChildDriver& game, const std::string& type, const std::string& nudge = "") {
    for (int i = 0; i < 300; ++i) {
        if (!nudge.empty() && i % 10 == 0) game.ask(nudge);
        if (drivertest::shownOfType(drivertest::treeOf(game), type)) return true;
        if (!game.ask("wait 0.2")) return false;
    }
    return false;
}

// The save a first run leaves, moved on: the T-Rex open and seen, one life left, taps that fell it.
bool fSaveAtTheLastLife(const GameSetup& setup) {
    {
        ChildDriver game(gravenwick(setup));
        if (!game.started() || !fShowsSoon(game, "SpriteJobInfoHomeHalloween")) return false;
        game.ask("flush");
        game.ask("quit");
        game.waitExit();
    }
    const std::vector<std::pair<std::string, std::string>> values = {
        {"iNewWorld", "2"},          {"kmonster.trex.fLocked", "false"}, {"kmonster.trex.fSeen", "true"},
        {"kmonster.trex.cRegenCurrent", "9"}, {"kmonster.trex.multiplierClick", "1e30"}};
    std::string sql = "UPDATE texts SET data = json_set(data";
    for (const auto& [path, json] : values) sql += ", '$.Special_Event.halloween_event." + path + "', json('" + json + "')";
    sql += ") WHERE name = 'save' AND key = 'objectSave'";
    sqlite3* db = nullptr;
    const auto file = setup.dir.path() / "data" / "store.sqlite";
    const bool fDone = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
                       sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK && sqlite3_changes(db) == 1;
    sqlite3_close(db);
    return fDone;
}

struct Frames {
    double msPlain = 0;
    double msFall = 0;
};

std::optional<Frames> msBossFrames() {
    GameSetup setup("false");
    if (!setup.server.error().empty() || !setup.server.setClock(drivertest::quietNoon()) || !fSaveAtTheLastLife(setup))
        return std::nullopt;
    ChildDriver game(gravenwick(setup));
    if (!game.started() || !fShowsSoon(game, "SpriteJobInfoHomeHalloween")) return std::nullopt;
    for (int i = 0; i < 600 && drivertest::fShows(game, "Downloading..."); ++i) game.ask("wait 1");
    if (!fShowsSoon(game, "SpriteMenuMonSpecial", "tap-node ButtonBottom Special")) return std::nullopt;
    game.ask("wait 1");
    if (!fShowsSoon(game, "SpriteJobInfoMonster", "tap-text T-Rex")) return std::nullopt;
    game.ask("wait 3");
    Frames frames;
    frames.msPlain = msFrame(game);
    game.ask("tap-node Sprite touchArea");
    // Every spoil is up by 3 s, the bubble stays 4 s.
    game.ask("wait 3.1");
    frames.msFall = msFrame(game);
    game.ask("quit");
    game.waitExit();
    if (frames.msPlain <= 0 || frames.msFall <= 0) return std::nullopt;
    return frames;
}

void HalloweenBossFallFrame(benchmark::State& state) {
    Frames frames;
    for (auto _ : state) {
        const auto measured = msBossFrames();
        if (!measured) {
            state.SkipWithError("the T-Rex's fight never came up");
            return;
        }
        frames = *measured;
        state.SetIterationTime(frames.msFall / 1000);
    }
    state.counters["ms_fall"] = frames.msFall;
    state.counters["ms_fight"] = frames.msPlain;
    state.counters["x_fight"] = frames.msFall / frames.msPlain;
}
BENCHMARK(HalloweenBossFallFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
