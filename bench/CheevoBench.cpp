#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <pugixml.hpp>

#include "data/CheevoMan.h"
#include "data/Kresource.h"
#include "data/KresourceSupply.h"
#include "data/NewGamePlus.h"
#include "data/achievements/Cheevo.h"
#include "data/building/Kbuilding.h"
#include "helpers/SecondListeners.h"
#include "helpers/TimerGlobalSeconds.h"

namespace {

// The shipped list with the copies of every level up to 100, all of the levels below completed
// as a long game leaves them, and three current achievements listening.
CheevoMan& listAtLevel100() {
    static bool fBuilt = false;
    CheevoMan& man = Cheevo::cheevomanDefault();
    if (fBuilt) return man;
    fBuilt = true;
    Kbuilding::init();
    auto doc = std::make_shared<pugi::xml_document>();
    doc->load_file((std::string(GAME_APP_DIR) + "/xml/achievements.xml").c_str());
    man.loadList({doc});
    man.setNewGamePlus(100);
    man.autoCompleteFromNewGame(100, false);
    man.setupCurrent();
    return man;
}

// The listeners a second tick and a harvest reach, after one advance and after twenty.
std::size_t listeners() {
    return KresourceSupply::Lumber.events().listenerCount("change") + cSecondListener();
}

void BM_CheevoAutosaveSection(benchmark::State& state) {
    CheevoMan& man = listAtLevel100();
    const bool fChanged = state.range(0) != 0;
    Cheevo& first = *man.rg().front();
    for (auto _ : state) {
        // A completion between two autosaves writes the section anew; none reuses it.
        if (fChanged) first.setFCompleted(!first.fCompleted());
        benchmark::DoNotOptimize(man.getObjectSave());
    }
    state.counters["records"] = static_cast<double>(man.getObjectSave().size());
}
BENCHMARK(BM_CheevoAutosaveSection)->Arg(0)->Arg(1);

void BM_CheevoTickAndHarvest(benchmark::State& state) {
    listAtLevel100();
    for (auto _ : state) {
        TimerGlobalSeconds::advanceTime(1);
        // What a harvest tells the conditions that listen to the resource.
        KresourceSupply::Lumber.events().dispatchEventWith("change");
    }
}
BENCHMARK(BM_CheevoTickAndHarvest);

// The listeners stay flat however often the level moves: the ratio of those after twenty
// advances to those after one is the target, 1.
void BM_CheevoListenersOverAdvances(benchmark::State& state) {
    CheevoMan& man = listAtLevel100();
    double ratio = 0;
    for (auto _ : state) {
        man.setNewGamePlus(99);
        man.setNewGamePlus(100);
        man.reset(true);
        const double after1 = static_cast<double>(listeners());
        for (int i = 0; i < 20; ++i) {
            man.setNewGamePlus(99);
            man.setNewGamePlus(100);
            man.reset(true);
        }
        ratio = static_cast<double>(listeners()) / after1;
    }
    state.counters["listenersAfter20PerAfter1"] = ratio;
}
BENCHMARK(BM_CheevoListenersOverAdvances)->Iterations(3);

}  // namespace
