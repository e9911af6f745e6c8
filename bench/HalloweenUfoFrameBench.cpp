// A frame of the Aliens' fight with its field as full as it gets (the Gravenwick edition at 540 x
// 960, every picture from the local server): "Sheep Bait" at its last level lets 51 sheep onto the
// field and one more, all wandering under the UFO. It is set against a frame of the Skeletons'
// plain fight drawn by the same game in the same run: x_plain is how many plain fight frames one
// frame of the full field costs.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "DrivenFightFrame.h"
#include "DriverHarness.h"
#include "DriverTree.h"
#include "HalloweenPlay.h"
#include "ShownNodes.h"

namespace {

using drivertest::ChildDriver;
using drivertest::GameSetup;
using drivertest::halloween::gravenwickArgs;
using fightframe::fShowsSoon;

constexpr int kFrames = 60;
constexpr int kSheepMost = 52;

// The mascot's and the monster's words, each sent off by its Okay.
void readWords(ChildDriver& game) { fightframe::readOkays(game, 6, 10); }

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
    return drivertest::halloween::patchEventSave(
               setup, {{"iNewGame", "3"}, {"kmonster.alien.fLocked", "false"}, {"kmonster.alien.rgclickmod", upgrades}})
        .empty();
}

// Opens the fight of the monster with that title from the chooser, dragged until its row shows.
bool openFight(ChildDriver& game, const std::string& title) {
    game.ask("tap-node ButtonTouchExtendable fight");
    if (!fShowsSoon(game, {"SpriteMenuMonster"})) return false;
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
    if (!fightframe::fServerAtQuietNoon(setup)) return std::nullopt;
    {
        ChildDriver first(gravenwickArgs(setup));
        if (!first.started() || !fShowsSoon(first, {"SpriteJobInfoHomeHalloween"})) return std::nullopt;
        readWords(first);
        first.ask("flush");
        first.ask("quit");
        first.waitExit();
    }
    if (!patchSave(setup)) return std::nullopt;
    ChildDriver game(gravenwickArgs(setup));
    if (!game.started() || !fShowsSoon(game, {"SpriteJobInfoHomeHalloween"})) return std::nullopt;
    drivertest::waitForDownloads(game);
    readWords(game);
    Frames frames;
    if (!openFight(game, "Skeletons")) return std::nullopt;
    game.ask("wait 2");
    frames.msPlain = fightframe::msFrame(game, kFrames);
    game.ask("tap-node ButtonTouchExtendable home");
    game.ask("wait 2");
    if (!openFight(game, "Aliens") || !fShowsSoon(game, {"Sprite"}, "ufoField")) return std::nullopt;
    // A sheep a second until the field holds all it can.
    game.ask("wait " + std::to_string(kSheepMost + 5));
    frames.cSheep = cSheep(drivertest::treeOf(game));
    frames.msFull = fightframe::msFrame(game, kFrames);
    game.ask("quit");
    game.waitExit();
    if (frames.msPlain <= 0 || frames.msFull <= 0) return std::nullopt;
    return frames;
}

void HalloweenUfoFrame(benchmark::State& state) {
    const auto measured = fightframe::measureEach<Frames>(state, measure, &Frames::msFull,
                                                          "the Aliens' or the Skeletons' fight never came up");
    if (!measured) return;
    const Frames& frames = *measured;
    state.counters["ms_full_field"] = frames.msFull;
    state.counters["ms_plain_fight"] = frames.msPlain;
    state.counters["sheep"] = frames.cSheep;
    state.counters["x_plain"] = frames.msFull / frames.msPlain;
}
BENCHMARK(HalloweenUfoFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
