// A frame of Krampus's fight with its catching game at its fullest, as the running game draws it
// (the Gravenwick edition at 540 x 960, every picture from the local server): "Hide and Seeker" at
// its end, so a kid falls on every half-second tick and the air holds as many kids as can be
// falling at once, set against the plain frame of the Skeleton's fight drawn by the same game
// just before: x_fight is how many plain fight frames one frame of the catching game costs.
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

// Steps the game until the shown tree holds a node of the type (and name), at most a minute of steps.
bool fShowsSoon(ChildDriver& game, const std::string& type, const std::string& nudge = "", const std::string& name = "") {
    for (int i = 0; i < 300; ++i) {
        if (!nudge.empty() && i % 10 == 0) game.ask(nudge);
        if (drivertest::shownOfType(drivertest::treeOf(game), type, name)) return true;
        if (!game.ask("wait 0.2")) return false;
    }
    return false;
}

// Sends off the mascot's words while they show, a second apart, once their Okay has had time to show.
void readWords(ChildDriver& game) {
    game.ask("wait 5");
    for (int i = 0; i < 20 && drivertest::fShows(game, "OKAY"); ++i) {
        game.ask("tap-text OKAY");
        game.ask("wait 1");
    }
}

// The save a first run leaves, moved on: the third world, Krampus open and seen, its kids falling
// on every tick.
bool fSaveWithEveryKid(const GameSetup& setup) {
    {
        ChildDriver game(gravenwick(setup));
        if (!game.started() || !fShowsSoon(game, "SpriteJobInfoHomeHalloween")) return false;
        game.ask("flush");
        game.ask("quit");
        game.waitExit();
    }
    const std::vector<std::pair<std::string, std::string>> values = {
        {"iNewWorld", "3"},
        {"kmonster.kramp.fLocked", "false"},
        {"kmonster.kramp.fSeen", "true"},
        {"kmonster.kramp.rgclickmod[0].rgupgradeitem[0].level", "23"}};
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
    double msKids = 0;
    int cKid = 0;
};

int cKidShown(const nlohmann::json& node) {
    if (!node.value("visible", true)) return 0;
    int count = node.value("type", "") == "Image" && node.value("name", "") == "kid" ? 1 : 0;
    if (node.contains("children"))
        for (const auto& child : node.at("children")) count += cKidShown(child);
    return count;
}

std::optional<Frames> msKrampusFrames() {
    GameSetup setup("false");
    if (!setup.server.error().empty() || !setup.server.setClock(drivertest::quietNoon()) || !fSaveWithEveryKid(setup))
        return std::nullopt;
    ChildDriver game(gravenwick(setup));
    if (!game.started() || !fShowsSoon(game, "SpriteJobInfoHomeHalloween")) return std::nullopt;
    for (int i = 0; i < 600 && drivertest::fShows(game, "Downloading..."); ++i) game.ask("wait 1");
    readWords(game);
    if (!fShowsSoon(game, "SpriteMenuMonster", "tap-node ButtonTouchExtendable fight")) return std::nullopt;
    game.ask("wait 1");
    if (!fShowsSoon(game, "SpriteJobInfoMonster", "tap-text Skeletons")) return std::nullopt;
    readWords(game);
    game.ask("wait 2");
    Frames frames;
    frames.msPlain = msFrame(game);
    if (!fShowsSoon(game, "SpriteJobInfoHomeHalloween", "tap-node ButtonTouchExtendable home")) return std::nullopt;
    game.ask("wait 1");
    if (!fShowsSoon(game, "SpriteMenuMonSpecial", "tap-node ButtonBottom Special")) return std::nullopt;
    game.ask("wait 1");
    if (!fShowsSoon(game, "Image", "tap-text Krampus", "basket")) return std::nullopt;
    // Long enough for the first kid to reach the bottom: the air as full as it gets.
    game.ask("wait 6");
    frames.cKid = cKidShown(drivertest::treeOf(game));
    frames.msKids = msFrame(game);
    game.ask("quit");
    game.waitExit();
    if (frames.msPlain <= 0 || frames.msKids <= 0 || frames.cKid == 0) return std::nullopt;
    return frames;
}

void HalloweenKrampusFrame(benchmark::State& state) {
    Frames frames;
    for (auto _ : state) {
        const auto measured = msKrampusFrames();
        if (!measured) {
            state.SkipWithError("Krampus's fight never came up with its kids");
            return;
        }
        frames = *measured;
        state.SetIterationTime(frames.msKids / 1000);
    }
    state.counters["ms_kids"] = frames.msKids;
    state.counters["ms_fight"] = frames.msPlain;
    state.counters["kids"] = frames.cKid;
    state.counters["x_fight"] = frames.msKids / frames.msPlain;
}
BENCHMARK(HalloweenKrampusFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
