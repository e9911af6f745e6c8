// Each bottom-bar menu of the late-game city of support/LateGameCity.h on a headless stage of
// 540 x 960 with the real pictures, opened for the first time as a tap on its button opens it:
// the tap itself (ms_first_open), and the frames, each drawn, until every picture it asked for is
// in (ms_until_pictures); set against a frame of one stage-sized picture in the same run
// (x_one_picture), and beside the fastest opening again after it (ms_reopen). And the frames of
// the busiest screen, the loot reveal of a bag of the city's best chests, while its items fly to
// their tally.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include "app/CatchUpOwners.h"
#include "assets/AssetHost.h"
#include "view/helpers/DisplayH.h"
#include "data/treasure/Ktreasure.h"
#include "helpers/Rndm.h"
#include "helpers/TimeHelper.h"
#include "platform/input/Touch.h"
#include "GamePictures.h"
#include "OnePictureFrame.h"
#include "support/LateGameCity.h"
#include "view/HudWorld.h"
#include "view/backscreen/SpriteScreenBack.h"
#include "view/bottombar/Koptionbottom.h"
#include "view/dialog/DlgBuyBag.h"
#include "view/dialog/DlgLoot.h"

namespace {

using Clock = std::chrono::steady_clock;

double msFrame(plat::Engine& engine) {
    constexpr int kFrames = 20;
    double best = 1e300;
    for (int i = 0; i < kFrames; ++i) {
        const auto start = Clock::now();
        engine.render();
        best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return best;
}

double msSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

// The fastest of a few openings after the first, the menu built and its pictures in.
double msReopening(HudWorld& hud, Koptionbottom& option) {
    double best = 1e300;
    for (int i = 0; i < 5; ++i) {
        hud.hud->closeMenus();
        hud.world.advance(0.5);
        const auto start = Clock::now();
        hud.hud->onButtonBottomClick(option);
        best = std::min(best, msSince(start));
    }
    hud.hud->closeMenus();
    return best;
}

void BM_FirstOpeningOfAMenuOfALateGameCity(benchmark::State& state) {
    constexpr int kWidth = 540, kHeight = 960;
    Koptionbottom& option = *Koptionbottom::rgoption().at(static_cast<std::size_t>(state.range(0)));
    state.SetLabel(option.stname);
    TimeHelperHooks hooks;
    connectCatchUpOwners(hooks);
    TimeHelper::setHooks(hooks);
    OnePictureFrame yardstick(state, kWidth, kHeight);
    if (!yardstick.fReady()) return;
    double msFirst = 0, msPictures = 0, msAgain = 0, msPicture = 0;
    for (auto _ : state) {
        HudWorld hud(kWidth, kHeight);
        AssetHost::setJuggler(&hud.world.engine->juggler());
        if (!game_pictures::use(hud)) {
            state.SkipWithError("the menu pictures did not load: build the game content first");
            break;
        }
        SpriteScreenBack::inst()->reset();
        late_game::setUpCity(1e12);
        hud.world.stage().addChild(hud.hud);
        game_pictures::drawUntilIn(hud);
        msPicture = yardstick.msMedian(20);
        const auto start = Clock::now();
        hud.hud->onButtonBottomClick(option);
        msFirst = msSince(start);
        game_pictures::drawUntilIn(hud);
        msPictures = msSince(start);
        msAgain = msReopening(hud, option);
        state.SetIterationTime(msFirst / 1000);
        SpriteScreenBack::inst()->reset();
        AssetHost::setJuggler(nullptr);
        DisplayH::resetMenuForTests();
    }
    state.counters["ms_first_open"] = msFirst;
    state.counters["ms_until_pictures"] = msPictures;
    state.counters["ms_reopen"] = msAgain;
    state.counters["ms_one_picture"] = msPicture;
    state.counters["x_one_picture"] = msFirst / msPicture;
    late_game::tearDownCity();
    TimeHelper::resetForTests();
    TimerGlobalSeconds::resetForTests();
}
BENCHMARK(BM_FirstOpeningOfAMenuOfALateGameCity)
    ->DenseRange(0, 7)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A finger lifting off the middle of the reveal's bag.
void tap(const DlgLoot& dlg) {
    auto& dob = *dlg.dobMain();
    const plat::Rect bounds = dob.getBounds(nullptr);
    const plat::Point at{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    for (const auto phase : {plat::TouchPhase::Began, plat::TouchPhase::Ended}) {
        plat::Touch touch{.id = 1, .phase = phase, .global = at, .previousGlobal = at, .timestamp = 0, .target = &dob};
        plat::TouchEvent event(touch);
        dob.dispatchEvent(event);
    }
}

void BM_FrameOfTheLootRevealOfALateGameCity(benchmark::State& state) {
    constexpr int kFrames = 120;
    constexpr double kSecondsFrame = 1.0 / 60;
    TimeHelperHooks hooks;
    connectCatchUpOwners(hooks);
    TimeHelper::setHooks(hooks);
    double msMedian = 0, msWorst = 0, msEmpty = 0;
    int drawCalls = 0;
    for (auto _ : state) {
        HudWorld hud(500, 800);
        AssetHost::setJuggler(&hud.world.engine->juggler());
        if (!game_pictures::use(hud)) {
            state.SkipWithError("the menu pictures did not load: build the game content first");
            break;
        }
        SpriteScreenBack::inst()->reset();
        plat::Engine& engine = *hud.world.engine;
        msEmpty = msFrame(engine);
        late_game::setUpCity(1e12);
        hud.world.stage().addChild(hud.hud);
        // Three of the best chests' loot in one bag, tallied together: the most rows and flights.
        Rndm::shared().setSeed(44);
        DlgLoot::RgLoot rgloot;
        for (int i = 0; i < 3; ++i)
            for (auto& loot : Ktreasure::Platinum.generateLoot()) rgloot.push_back(std::move(loot));
        auto dlg = DlgLoot::show(&DlgBuyBag::getImageBag, std::move(rgloot), {});
        // Until the bag's picture is in, then the tap, whose squash ends before the run starts.
        for (int frame = 0; frame < 600 && !dlg->dobMain(); ++frame) hud.world.advance(kSecondsFrame);
        if (!dlg->dobMain()) {
            state.SkipWithError("the bag's picture never came");
            break;
        }
        tap(*dlg);
        hud.world.advance(0.6);
        std::vector<double> ms;
        for (int frame = 0; frame < kFrames; ++frame) {
            hud.world.advance(kSecondsFrame);
            const auto start = Clock::now();
            engine.render();
            ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            drawCalls = std::max(drawCalls, engine.lastDrawCalls());
        }
        std::sort(ms.begin(), ms.end());
        msMedian = ms[ms.size() / 2];
        msWorst = ms.back();
        state.SetIterationTime(msMedian / 1000);
        dlg->close();
        SpriteScreenBack::inst()->reset();
        AssetHost::setJuggler(nullptr);
        DisplayH::resetMenuForTests();
    }
    state.counters["ms_frame"] = msMedian;
    state.counters["ms_frame_worst"] = msWorst;
    state.counters["ms_empty_stage"] = msEmpty;
    state.counters["x_empty"] = msMedian / msEmpty;
    state.counters["drawCalls"] = drawCalls;
    late_game::tearDownCity();
    TimeHelper::resetForTests();
    TimerGlobalSeconds::resetForTests();
}
BENCHMARK(BM_FrameOfTheLootRevealOfALateGameCity)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
