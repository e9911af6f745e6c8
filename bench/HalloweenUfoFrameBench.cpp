// A frame of the Aliens' fight with its field as full as it gets (the Gravenwick edition at 540 x
// 960, every picture from the local server): "Sheep Bait" at its last level lets 51 sheep onto the
// field and one more, all wandering under the UFO. It is set against a frame of the Skeletons'
// plain fight drawn by the same game in the same run: x_plain is how many plain fight frames one
// frame of the full field costs.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "DriverHarness.h"
#include "DriverTree.h"
#include "ShownNodes.h"

namespace {

using drivertest::ChildDriver;
using drivertest::GameSetup;

constexpr int kFrames = 60;
constexpr int kSheepMost = 52;

std::vector<std::string> gravenwick(const GameSetup& setup) {
    auto args = setup.args();
    args.insert(args.end(), {"--edition", "gravenwick"});
    return args;
}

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

bool fShowsSoon(ChildDriver& game, const std::string& type, const std::string& name = "") {
    for (int i = 0; i < 300; ++i) {
        if (drivertest::shownOfType(drivertest::treeOf(game), type, name)) return true;
        if (!game.ask("wait 0.2")) return false;
    }
    return false;
}

// The mascot's and the monster's words, each sent off by its Okay.
void readWords(ChildDriver& game) {
    game.ask("until OKAY 6");
    for (int i = 0; i < 10 && drivertest::fShows(game, "OKAY"); ++i) {
        game.ask("tap-text OKAY");
        game.ask("wait 1");
    }
}

int cSheep(const nlohmann::json& node) {
    int c = node.value("type", "") == "SpriteSheepUfo";
    if (node.contains("children"))
        for (const auto& child : node.at("children")) c += cSheep(child);
    return c;
}

// The fourth new game with the Aliens unlocked, their field at its largest and their hook at its
// most, written into the save a first run left.
bool patchSave(const GameSetup& setup) {
    const std::string upgrades = R"([{"rgupgradeitem":[{"level":0,"name":"Servo Research"},{"level":23,"name":"Sheep Bait"},)"
                                 R"({"level":0,"name":"Harvest Efficiency"},{"level":10,"name":"Hook Teeth"},)"
                                 R"({"level":0,"name":"Sheep Rarity"}]}])";
    const std::string sql = "UPDATE texts SET data = json_set(data, '$.Special_Event.halloween_event.iNewGame', 3, "
                            "'$.Special_Event.halloween_event.kmonster.alien.fLocked', json('false'), "
                            "'$.Special_Event.halloween_event.kmonster.alien.rgclickmod', json('" + upgrades + "')) "
                            "WHERE name = 'save' AND key = 'objectSave'";
    const auto file = setup.dir.path() / "data" / "store.sqlite";
    sqlite3* db = nullptr;
    const bool fDone = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
                       sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK && sqlite3_changes(db) == 1;
    sqlite3_close(db);
    return fDone;
}

// Opens the fight of the monster with that title from the chooser, dragged until its row shows.
bool openFight(ChildDriver& game, const std::string& title) {
    game.ask("tap-node ButtonTouchExtendable fight");
    if (!fShowsSoon(game, "SpriteMenuMonster")) return false;
    game.ask("wait 1");
    for (int i = 0; i < 10 && !drivertest::fShows(game, title); ++i) {
        game.ask("drag 200 300 200 40");
        game.ask("wait 1");
    }
    // A screen asked for while the one before still loads is dropped: the row is tapped again.
    for (int i = 0; i < 10 && drivertest::fShows(game, title); ++i) {
        game.ask("tap-text " + title);
        game.ask("wait 2");
        const nlohmann::json tree = drivertest::treeOf(game);
        if (drivertest::shownOfType(tree, "SpriteBackgroundMonster") && !drivertest::shownOfType(tree, "SpriteMenuMonster"))
            break;
    }
    readWords(game);
    return drivertest::shownOfType(drivertest::treeOf(game), "SpriteJobInfoMonster") != nullptr;
}

struct Frames {
    double msPlain = 0;
    double msFull = 0;
    int cSheep = 0;
};

std::optional<Frames> measure() {
    GameSetup setup("false");
    if (!setup.server.error().empty() || !setup.server.setClock(drivertest::quietNoon())) return std::nullopt;
    {
        ChildDriver first(gravenwick(setup));
        if (!first.started() || !fShowsSoon(first, "SpriteJobInfoHomeHalloween")) return std::nullopt;
        readWords(first);
        first.ask("flush");
        first.ask("quit");
        first.waitExit();
    }
    if (!patchSave(setup)) return std::nullopt;
    ChildDriver game(gravenwick(setup));
    if (!game.started() || !fShowsSoon(game, "SpriteJobInfoHomeHalloween")) return std::nullopt;
    for (int i = 0; i < 600 && drivertest::fShows(game, "Downloading..."); ++i) game.ask("wait 1");
    readWords(game);
    Frames frames;
    if (!openFight(game, "Skeletons")) return std::nullopt;
    game.ask("wait 2");
    frames.msPlain = msFrame(game);
    game.ask("tap-node ButtonTouchExtendable home");
    game.ask("wait 2");
    if (!openFight(game, "Aliens") || !fShowsSoon(game, "Sprite", "ufoField")) return std::nullopt;
    // A sheep a second until the field holds all it can.
    game.ask("wait " + std::to_string(kSheepMost + 5));
    frames.cSheep = cSheep(drivertest::treeOf(game));
    frames.msFull = msFrame(game);
    game.ask("quit");
    game.waitExit();
    if (frames.msPlain <= 0 || frames.msFull <= 0) return std::nullopt;
    return frames;
}

void HalloweenUfoFrame(benchmark::State& state) {
    Frames frames;
    for (auto _ : state) {
        const auto measured = measure();
        if (!measured) {
            state.SkipWithError("the Aliens' or the Skeletons' fight never came up");
            return;
        }
        frames = *measured;
        state.SetIterationTime(frames.msFull / 1000);
    }
    state.counters["ms_full_field"] = frames.msFull;
    state.counters["ms_plain_fight"] = frames.msPlain;
    state.counters["sheep"] = frames.cSheep;
    state.counters["x_plain"] = frames.msFull / frames.msPlain;
}
BENCHMARK(HalloweenUfoFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
