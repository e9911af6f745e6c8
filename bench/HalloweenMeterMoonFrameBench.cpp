// A frame of the Zombies' fight with its meter's arrow climbing, and of the Werewolves' fight under
// the full moon with its gauge, each set against a frame of the Skeleton's plain fight, all drawn
// by the same running game (the Gravenwick edition at 540 x 960, in its first new game with both
// unlocked, every picture from the local server): x_meter and x_moon are how many plain fight
// frames one frame of each costs.
#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>
#include <optional>
#include <string>

#include "DrivenFightFrame.h"
#include "DriverHarness.h"
#include "HalloweenPlay.h"

namespace {

using drivertest::ChildDriver;
using drivertest::GameSetup;
namespace halloween = drivertest::halloween;

constexpr int kFrames = 30;

struct Frames {
    double msPlain = 0;
    double msMeter = 0;
    double msMoon = 0;
};

// Moves the game clock to a few seconds into the next hour of the device's time zone: a full moon.
bool clockToFullMoon(ChildDriver& game) {
    const auto now = game.ask("clock");
    if (!now || !now->contains("ms")) return false;
    const auto seconds = static_cast<std::time_t>(std::floor(now->at("ms").get<double>() / 1000));
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return false;
    return game.ask("clock +" + std::to_string(3600 - (local.tm_min * 60 + local.tm_sec) + 5)).has_value();
}

std::optional<double> msFightOf(ChildDriver& game, const std::string& title, const std::string& type, const std::string& name) {
    if (!halloween::openMonsterFight(game, title, type, name)) return std::nullopt;
    fightframe::readOkays(game, 5, 10);
    game.ask("wait 1");
    return fightframe::msFrame(game, kFrames);
}

std::optional<Frames> measure() {
    GameSetup setup("false");
    if (!fightframe::fServerAtQuietNoon(setup)) return std::nullopt;
    halloween::writeFirstSave(setup);
    if (!halloween::patchEventSave(setup, {{"iNewGame", "1"},
                                           {"kmonster.zomb.fLocked", "false"},
                                           {"kmonster.were.fLocked", "false"}})
             .empty())
        return std::nullopt;
    ChildDriver game(halloween::gravenwickArgs(setup));
    if (!game.started() || !fightframe::fShowsSoon(game, {"SpriteJobInfoHomeHalloween"})) return std::nullopt;
    drivertest::waitForDownloads(game);
    Frames frames;
    const auto plain = msFightOf(game, "Skeletons", "SpriteJobInfoMonster", "");
    const auto meter = msFightOf(game, "Zombies", "SpriteMeter", "");
    if (!plain || !meter || !clockToFullMoon(game)) return std::nullopt;
    const auto moon = msFightOf(game, "Werewolves", "Sprite", "moonGauge");
    if (!moon) return std::nullopt;
    frames = {*plain, *meter, *moon};
    game.ask("quit");
    game.waitExit();
    if (frames.msPlain <= 0 || frames.msMeter <= 0 || frames.msMoon <= 0) return std::nullopt;
    return frames;
}

void HalloweenMeterMoonFrame(benchmark::State& state) {
    const auto measured =
        fightframe::measureEach<Frames>(state, measure, &Frames::msMeter, "the Zombies' or the Werewolves' fight never came up");
    if (!measured) return;
    const Frames& frames = *measured;
    state.counters["ms_plain"] = frames.msPlain;
    state.counters["ms_meter"] = frames.msMeter;
    state.counters["ms_moon"] = frames.msMoon;
    state.counters["x_meter"] = frames.msMeter / frames.msPlain;
    state.counters["x_moon"] = frames.msMoon / frames.msPlain;
}
BENCHMARK(HalloweenMeterMoonFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
