// Half a minute of frames of the late-game city of support/LateGameCity.h, loaded from its save on
// a headless stage of 540 x 960 with the real pictures, played as the game plays it: each frame
// feeds the one-second timer, whose autosave saves every fifth second and writes the store out
// three seconds later, and is drawn. No frame should pass 16 ms while the autosaves run: the worst
// frame (ms_frame_worst) against the median frame (x_median) and the frame of one stage-sized
// picture (x_one_picture) of the same run. The argument is how many chests the city holds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "BenchSaveStore.h"
#include "GamePictures.h"
#include "OnePictureFrame.h"
#include "app/CatchUpOwners.h"
#include "assets/AssetHost.h"
#include "data/Player.h"
#include "data/treasure/Ktreasure.h"
#include "helpers/SaveHelper.h"
#include "helpers/TimeHelper.h"
#include "helpers/TimerGlobalSeconds.h"
#include "platform/storage/KeyValueStore.h"
#include "support/LateGameCity.h"
#include "view/HudWorld.h"
#include "view/backscreen/SpriteScreenBack.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 540, kHeight = 960, kFrames = 1800;
constexpr double kSecondsFrame = 1.0 / 60;

// The city as a start finds it: saved, written out and loaded back by the save system's own start,
// which also sets the autosave going.
bool loadCityFromItsSave(int cchest) {
    late_game::setUpCity(1e12);
    for (int i = 0; i < cchest; ++i) Player::inst().addTreasure(std::make_unique<Treasure>(Ktreasure::Silver));
    SaveHelper::save();
    if (!SaveHelper::flush()) return false;
    SaveHelper::initNormal(false, {});
    return !SaveHelper::fSaveLocked();
}

void BM_FramesOfALateCityWithAutosaves(benchmark::State& state) {
    TimeHelperHooks hooks;
    connectCatchUpOwners(hooks);
    TimeHelper::setHooks(hooks);
    OnePictureFrame yardstick(state, kWidth, kHeight);
    if (!yardstick.fReady()) return;
    double msMedian = 0, msWorst = 0, msPicture = 0;
    int csave = 0;
    for (auto _ : state) {
        HudWorld hud(kWidth, kHeight);
        AssetHost::setJuggler(&hud.world.engine->juggler());
        if (!game_pictures::use(hud)) {
            state.SkipWithError("the menu pictures did not load: build the game content first");
            break;
        }
        SpriteScreenBack::inst()->reset();
        BenchSaveStore store("autosave-frame-bench");
        if (!loadCityFromItsSave(static_cast<int>(state.range(0)))) {
            state.SkipWithError("the city did not load from its save");
            break;
        }
        hud.world.stage().addChild(hud.hud);
        game_pictures::drawUntilIn(hud);
        msPicture = yardstick.msMedian(20);
        plat::Engine& engine = *hud.world.engine;
        plat::KeyValueStore& file = *SaveHelper::getLocalSave();
        bool fPendingBefore = file.hasUnflushedChanges();
        std::vector<double> ms;
        for (int frame = 0; frame < kFrames; ++frame) {
            const auto start = Clock::now();
            engine.step(kSecondsFrame);
            TimerGlobalSeconds::advanceTime(kSecondsFrame);
            engine.render();
            ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            // A save leaves changes to write, which stay until its write is done.
            const bool fPending = file.hasUnflushedChanges();
            if (fPending && !fPendingBefore) ++csave;
            fPendingBefore = fPending;
        }
        SaveHelper::flush();
        std::sort(ms.begin(), ms.end());
        msMedian = ms[ms.size() / 2];
        msWorst = ms.back();
        state.SetIterationTime(msWorst / 1000);
        SpriteScreenBack::inst()->reset();
        AssetHost::setJuggler(nullptr);
        DisplayH::resetMenuForTests();
        late_game::tearDownCity();
    }
    state.counters["ms_frame"] = msMedian;
    state.counters["ms_frame_worst"] = msWorst;
    state.counters["x_median"] = msWorst / msMedian;
    state.counters["ms_one_picture"] = msPicture;
    state.counters["x_one_picture"] = msWorst / msPicture;
    state.counters["autosaves"] = csave;
    TimeHelper::resetForTests();
    TimerGlobalSeconds::resetForTests();
}
BENCHMARK(BM_FramesOfALateCityWithAutosaves)
    ->Arg(0)
    ->Arg(30000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
