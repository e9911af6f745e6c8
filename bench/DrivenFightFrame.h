#pragma once
// Steps shared by the benchmarks that time a frame of the Halloween event's fights in the running
// game, driven through the game driver: the local server at a quiet noon, a first run's save moved
// on, the median frame, waiting for a node and sending the dialogs off by their Okay, and the run
// that times one measured frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "DriverHarness.h"
#include "HalloweenPlay.h"
#include "ShownNodes.h"

namespace fightframe {

// The median of that many frames the game draws of what it shows, in milliseconds; 0 when it
// does not answer.
inline double msFrame(drivertest::ChildDriver& game, int cFrame) {
    const auto answer = game.ask("frames " + std::to_string(cFrame));
    if (!answer || !answer->contains("ms")) return 0;
    std::vector<double> ms = answer->at("ms").get<std::vector<double>>();
    if (ms.empty()) return 0;
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

// The setup's server up, its clock at a day of no holiday.
inline bool fServerAtQuietNoon(drivertest::GameSetup& setup) {
    return setup.server.error().empty() && setup.server.setClock(drivertest::quietNoon());
}

// Steps the game a fifth of a second at a time, at most a minute, until the shown tree holds a
// node of each of the types (named so, when a name is given); `nudge` is sent now and then meanwhile.
inline bool fShowsSoon(drivertest::ChildDriver& game, const std::vector<std::string>& types, const std::string& name = "",
                       const std::string& nudge = "") {
    for (int i = 0; i < 300; ++i) {
        if (!nudge.empty() && i % 10 == 0) game.ask(nudge);
        const nlohmann::json tree = drivertest::treeOf(game);
        if (std::all_of(types.begin(), types.end(),
                        [&](const std::string& type) { return drivertest::shownOfType(tree, type, name); }))
            return true;
        if (!game.ask("wait 0.2")) return false;
    }
    return false;
}

// The dialogs that show within secondsFirst, each sent off by its Okay a second apart, at most
// cMost of them.
inline void readOkays(drivertest::ChildDriver& game, int secondsFirst, int cMost) {
    game.ask("until OKAY " + std::to_string(secondsFirst));
    for (int i = 0; i < cMost && drivertest::fShows(game, "OKAY"); ++i) {
        game.ask("tap-text OKAY");
        game.ask("wait 1");
    }
}

// The save a first run leaves once the event's home shows, with those values of the event's save
// set as a save from further on would hold them; false when the run or the writing failed.
inline bool fFirstSaveMovedOn(const drivertest::GameSetup& setup,
                              const std::vector<drivertest::halloween::SaveValue>& values) {
    {
        drivertest::ChildDriver game(drivertest::halloween::gravenwickArgs(setup));
        if (!game.started() || !fShowsSoon(game, {"SpriteJobInfoHomeHalloween"})) return false;
        game.ask("flush");
        game.ask("quit");
        game.waitExit();
    }
    return drivertest::halloween::patchEventSave(setup, values).empty();
}

// Measures once an iteration, the iteration timed by the frame msTimed names; the frames of the
// last measure, or none when one failed and the run was skipped with the error.
template <class Frames>
std::optional<Frames> measureEach(benchmark::State& state, const std::function<std::optional<Frames>()>& measure,
                                  double Frames::*msTimed, const char* error) {
    std::optional<Frames> frames;
    for (auto _ : state) {
        frames = measure();
        if (!frames) {
            state.SkipWithError(error);
            return std::nullopt;
        }
        state.SetIterationTime((*frames).*msTimed / 1000);
    }
    return frames;
}

}  // namespace fightframe
