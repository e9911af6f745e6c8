// A frame of Krampus's fight with its catching game at its fullest, as the running game draws it
// (the Gravenwick edition at 540 x 960, every picture from the local server): "Hide and Seeker" at
// its end, so a kid falls on every half-second tick and the air holds as many kids as can be
// falling at once, set against the plain frame of the Skeleton's fight drawn by the same game
// just before: x_fight is how many plain fight frames one frame of the catching game costs.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "DrivenFightFrame.h"
#include "HalloweenPlay.h"

namespace {

using drivertest::ChildDriver;
using drivertest::GameSetup;
using fightframe::fShowsSoon;
namespace halloween = drivertest::halloween;

constexpr int kFrames = 30;

// The mascot's words sent off by their Okay while they show, a second apart.
void readWords(ChildDriver& game) { fightframe::readOkays(game, 5, 20); }

// The third world, Krampus open and seen, its kids falling on every tick.
const std::vector<halloween::SaveValue> kEveryKid{{"iNewWorld", "3"},
                                                  {"kmonster.kramp.fLocked", "false"},
                                                  {"kmonster.kramp.fSeen", "true"},
                                                  {"kmonster.kramp.rgclickmod[0].rgupgradeitem[0].level", "23"}};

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
    if (!fightframe::fServerAtQuietNoon(setup) || !fightframe::fFirstSaveMovedOn(setup, kEveryKid)) return std::nullopt;
    ChildDriver game(halloween::gravenwickArgs(setup));
    if (!game.started() || !fShowsSoon(game, {"SpriteJobInfoHomeHalloween"})) return std::nullopt;
    drivertest::waitForDownloads(game);
    readWords(game);
    if (!fShowsSoon(game, {"SpriteMenuMonster"}, "", "tap-node ButtonTouchExtendable fight")) return std::nullopt;
    game.ask("wait 1");
    if (!fShowsSoon(game, {"SpriteJobInfoMonster"}, "", "tap-text Skeletons")) return std::nullopt;
    readWords(game);
    game.ask("wait 2");
    Frames frames;
    frames.msPlain = fightframe::msFrame(game, kFrames);
    if (!fShowsSoon(game, {"SpriteJobInfoHomeHalloween"}, "", "tap-node ButtonTouchExtendable home")) return std::nullopt;
    game.ask("wait 1");
    if (!fShowsSoon(game, {"SpriteMenuMonSpecial"}, "", "tap-node ButtonBottom Special")) return std::nullopt;
    game.ask("wait 1");
    if (!fShowsSoon(game, {"Image"}, "basket", "tap-text Krampus")) return std::nullopt;
    // Long enough for the first kid to reach the bottom: the air as full as it gets.
    game.ask("wait 6");
    frames.cKid = cKidShown(drivertest::treeOf(game));
    frames.msKids = fightframe::msFrame(game, kFrames);
    game.ask("quit");
    game.waitExit();
    if (frames.msPlain <= 0 || frames.msKids <= 0 || frames.cKid == 0) return std::nullopt;
    return frames;
}

void HalloweenKrampusFrame(benchmark::State& state) {
    const auto measured = fightframe::measureEach<Frames>(state, msKrampusFrames, &Frames::msKids,
                                                          "Krampus's fight never came up with its kids");
    if (!measured) return;
    const Frames& frames = *measured;
    state.counters["ms_kids"] = frames.msKids;
    state.counters["ms_fight"] = frames.msPlain;
    state.counters["kids"] = frames.cKid;
    state.counters["x_fight"] = frames.msKids / frames.msPlain;
}
BENCHMARK(HalloweenKrampusFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
