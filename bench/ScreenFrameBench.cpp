// The frame of each screen of the screen catalogue as the running game draws it: the real game
// (game-driver) against a local server at 540 x 960, each screen brought up by the catalogue's own
// lines, in the same order as the catalogue test's runs, with whatever scene stands behind it.
// Set against a frame of one stage-sized picture drawn in the same run (x_one_picture).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "DriverHarness.h"
#include "DriverTree.h"
#include "OnePictureFrame.h"
#include "ScreenCatalogue.h"
#include "ShownNodes.h"

namespace {

using drivertest::CatalogueEntry;
using drivertest::ChildDriver;
using drivertest::City;
using drivertest::atShownNodes;
using drivertest::fShows;
using drivertest::shownNode;
using drivertest::textsOf;
using drivertest::treeOf;

constexpr int kWidth = 540, kHeight = 960, kFrames = 30;
// As in the catalogue test: each city's entries are split into two runs, every other entry.
constexpr int kShards = 2;
int shardsOf(City city) { return city == City::Away ? 1 : kShards; }

double median(std::vector<double> ms) {
    if (ms.empty()) return 0;
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

// One run of the catalogue test played by one game: a city and every other entry of it. The
// entries are brought up in order; one asked for further on has those before it opened and
// closed on the way, so each screen stands on the game its run gives it.
class CatalogueRun {
public:
    CatalogueRun(City city, int shard) : _city(city), _shard(shard), _setup("false", std::nullopt, city == City::Tutorial) {}

    City city() const { return _city; }
    int shard() const { return _shard; }

    // Empty when the game came up; else what went wrong.
    std::string start() {
        if (!_setup.server.error().empty()) return _setup.server.error();
        const auto args = _setup.args();
        if (_city == City::Away) {
            _setup.server.setClock(drivertest::earthDayNoon());
            ChildDriver before(args);
            if (!before.started() || !waitReady(before)) return "the away game did not start";
            for (const auto& line : drivertest::kAwaySetup) before.ask(line);
            before.ask("quit");
            before.waitExit();
            _setup.server.setClock(drivertest::earthDayNoon() + 3600);
        } else {
            _setup.server.setClock(drivertest::quietNoon());
        }
        _game = std::make_unique<ChildDriver>(args);
        if (!_game->started()) return "game-driver did not start";
        if (_city == City::Tutorial) {
            for (int i = 0; i < 600; ++i) {
                const auto tutorial = _game->ask("tutorial");
                if (!tutorial || tutorial->contains("target")) break;
                _game->ask("wait 0.1");
            }
            waitForDownloads(*_game);
        } else if (!waitReady(*_game)) {
            return "the home panel never showed";
        }
        if (_city == City::Late) {
            for (const auto& line : drivertest::kLateCitySetup) _game->ask(line);
            for (int i = 0; i < 120 && fOffersReward(); ++i) {
                _game->ask(fShows(*_game, "What you Got:") ? "tap-text OK" : "tap-text CHOOSE");
                _game->ask("wait 1");
            }
        }
        return {};
    }

    // Brings up the entry, passing through those of the run before it, and hands it to measure
    // while it is up, with whether the menu or dialog it is a look at came. False when the entry
    // is not of this run or lies behind.
    bool visit(const CatalogueEntry& wanted, const std::function<void(ChildDriver&, bool fShown)>& measure) {
        int index = 0;
        for (std::size_t i = 0; i < drivertest::kCatalogue.size(); ++i) {
            const CatalogueEntry& entry = drivertest::kCatalogue[i];
            if (entry.city != _city || index++ % shardsOf(_city) != _shard || static_cast<int>(i) < _next) continue;
            _next = static_cast<int>(i) + 1;
            for (const auto& line : entry.open) askOnceShown(line);
            _game->ask("wait 1");
            const bool fShown = entry.shows.empty() || fShowsSoon(entry.shows);
            if (&entry == &wanted) measure(*_game, fShown);
            for (const auto& line : entry.close) {
                if (fServerLine(line)) continue;
                if (const auto sent = atShownNodes(*_game, line)) _game->ask(*sent);
            }
            _game->ask("wait 1");
            if (fShows(*_game, "Are you sure you want to quit?")) _game->ask("tap-text NO");
            if (&entry == &wanted) return true;
        }
        return false;
    }

private:
    static bool waitForText(ChildDriver& game, const std::string& text) {
        for (int i = 0; i < 600; ++i) {
            auto answer = game.ask("until " + text + " 1");
            if (!answer) return false;
            if (answer->value("found", false)) return true;
        }
        return false;
    }
    static void waitForDownloads(ChildDriver& game) {
        for (int i = 0; i < 600 && fShows(game, "Downloading..."); ++i) game.ask("wait 1");
    }
    static bool waitReady(ChildDriver& game) {
        if (!waitForText(game, "REGISTER")) return false;
        waitForDownloads(game);
        for (int i = 0; i < 60; ++i) {
            auto notices = game.ask("notices");
            if (!notices || notices->at("notices").empty()) break;
            game.ask("wait 1");
        }
        return true;
    }

    bool fOffersReward() {
        for (const auto& text : textsOf(*_game))
            if (text.rfind("Choose your Level", 0) == 0 || text == "What you Got:") return true;
        return false;
    }

    // Waits, in real time, for a node of that type or name, as what it stands on comes from the server.
    bool fShowsSoon(const std::string& name) {
        for (int i = 0; i < 50; ++i) {
            if (shownNode(treeOf(*_game), [&name](const nlohmann::json& node) {
                    return node.value("type", "") == name || node.value("name", "") == name;
                }))
                return true;
            _game->ask("wait 0.2");
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

    bool fServerLine(const std::string& line) {
        constexpr std::string_view kAssetDelay = "server asset-delay ";
        if (!line.starts_with(kAssetDelay)) return false;
        _setup.server.setAssetDelay(std::stod(line.substr(kAssetDelay.size())));
        return true;
    }

    // Sends a line; a tap on what is not shown yet is sent again while its pictures come in.
    void askOnceShown(const std::string& line) {
        if (fServerLine(line)) return;
        if (line.starts_with("maybe ")) {
            if (const auto sent = atShownNodes(*_game, line.substr(6))) _game->ask(*sent);
            return;
        }
        for (int i = 0; i < 100; ++i) {
            const auto sent = atShownNodes(*_game, line);
            if (sent) {
                const auto answer = _game->ask(*sent);
                if (!answer || answer->value("found", true)) return;
            }
            _game->ask("wait 0.2");
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }

    City _city;
    int _shard;
    drivertest::GameSetup _setup;
    std::unique_ptr<ChildDriver> _game;
    int _next = 0;
};

// The run the last benchmark played; the next entry of the same run goes on with it.
std::unique_ptr<CatalogueRun>& currentRun() {
    static std::unique_ptr<CatalogueRun> run;
    return run;
}

void frameOfScreen(benchmark::State& state, const CatalogueEntry& entry, int shard) {
    OnePictureFrame yardstick(state, kWidth, kHeight);
    if (!yardstick.fReady()) return;
    auto& run = currentRun();
    if (!run || run->city() != entry.city || run->shard() != shard) {
        run.reset();
        run = std::make_unique<CatalogueRun>(entry.city, shard);
        if (const std::string error = run->start(); !error.empty()) {
            run.reset();
            state.SkipWithError(error.c_str());
            return;
        }
    }
    double msScreen = 0, msPicture = 0;
    int drawCalls = 0;
    bool fShown = false;
    for (auto _ : state) {
        const bool fVisited = run->visit(entry, [&](ChildDriver& game, bool fCame) {
            fShown = fCame;
            msPicture = yardstick.msMedian(kFrames);
            const auto answer = game.ask("frames " + std::to_string(kFrames));
            if (!answer || !answer->contains("ms")) return;
            msScreen = median(answer->at("ms").get<std::vector<double>>());
            drawCalls = answer->value("drawCalls", 0);
        });
        if (!fVisited || msScreen == 0) {
            state.SkipWithError("the screen was not drawn: the run had passed it, or the game stopped answering");
            return;
        }
        if (!fShown) {
            state.SkipWithError(("the screen did not come up: no " + entry.shows + " shown").c_str());
            return;
        }
        state.SetIterationTime(msScreen / 1000);
    }
    state.counters["ms_frame"] = msScreen;
    state.counters["ms_one_picture"] = msPicture;
    state.counters["x_one_picture"] = msScreen / msPicture;
    state.counters["drawCalls"] = drawCalls;
}

// One benchmark a screen, ordered run by run as the catalogue test plays them.
[[maybe_unused]] const bool registered = [] {
    for (City city : {City::New, City::Late, City::Tutorial, City::Away})
        for (int shard = 0; shard < shardsOf(city); ++shard) {
            int index = 0;
            for (const CatalogueEntry& entry : drivertest::kCatalogue) {
                if (entry.city != city || index++ % shardsOf(city) != shard) continue;
                benchmark::RegisterBenchmark(("BM_FrameOfACatalogueScreen/" + entry.name).c_str(),
                                             [&entry, shard](benchmark::State& state) { frameOfScreen(state, entry, shard); })
                    ->Iterations(1)
                    ->UseManualTime()
                    ->Unit(benchmark::kMillisecond);
            }
        }
    return true;
}();

}  // namespace
