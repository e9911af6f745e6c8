// Each bottom-bar menu of the late-game city of support/LateGameCity.h on a headless stage of
// 500 x 800, opened as a tap on its button does, set against opening it in a new game in the
// same run (x_new_game); and one frame of it drawn with the real pictures, set against a frame of
// the empty stage (x_empty). Both the opening and the frame should stay under 8 ms. And the
// frames of the busiest screen, the loot reveal of a bag of the city's best chests, while its
// items fly to their tally.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <vector>

#include "app/CatchUpOwners.h"
#include "app/FileH.h"
#include "assets/AssetHost.h"
#include "view/helpers/DisplayH.h"
#include "data/treasure/Ktreasure.h"
#include "helpers/Rndm.h"
#include "helpers/TimeHelper.h"
#include "platform/input/Touch.h"
#include "support/LateGameCity.h"
#include "view/HudWorld.h"
#include "view/backscreen/SpriteScreenBack.h"
#include "view/bottombar/Koptionbottom.h"
#include "view/dialog/DlgBuyBag.h"
#include "view/dialog/DlgLoot.h"

namespace {

using Clock = std::chrono::steady_clock;

// The fastest of a few openings after the first, which builds the menu: what a player who opens
// it again waits, with the least disturbance from the rest of the machine.
double msOpening(HudWorld& hud, Koptionbottom& option) {
    double best = 1e300;
    for (int i = 0; i < 6; ++i) {
        hud.hud->closeMenus();
        hud.world.advance(0.1);
        const auto start = Clock::now();
        hud.hud->onButtonBottomClick(option);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (i > 0) best = std::min(best, ms);
    }
    hud.hud->closeMenus();
    return best;
}

void BM_OpenMenuOfALateGameCity(benchmark::State& state) {
    Koptionbottom& option = *Koptionbottom::rgoption().at(static_cast<std::size_t>(state.range(0)));
    state.SetLabel(option.stname);
    TimeHelperHooks hooks;
    connectCatchUpOwners(hooks);
    TimeHelper::setHooks(hooks);
    double msNew = 0, msLate = 0;
    for (auto _ : state) {
        HudWorld hud(500, 800);
        AssetHost::setJuggler(&hud.world.engine->juggler());
        SpriteScreenBack::inst()->reset();
        hud.world.stage().addChild(hud.hud);
        late_game::tearDownCity();
        msNew = msOpening(hud, option);
        late_game::setUpCity(1e12);
        msLate = msOpening(hud, option);
        state.SetIterationTime(msLate / 1000);
        SpriteScreenBack::inst()->reset();
        AssetHost::setJuggler(nullptr);
    }
    state.counters["ms_new_game"] = msNew;
    state.counters["ms_late_city"] = msLate;
    state.counters["x_new_game"] = msLate / msNew;
    late_game::tearDownCity();
    TimeHelper::resetForTests();
    TimerGlobalSeconds::resetForTests();
}
BENCHMARK(BM_OpenMenuOfALateGameCity)
    ->DenseRange(0, 7)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The downloads are the served tree, so every picture is at hand, as in a game that has run once.
bool usePictures(HudWorld& hud) {
    namespace fs = std::filesystem;
    const fs::path data = fs::temp_directory_path() / "menu-frame-bench";
    std::error_code ignored;
    fs::create_directories(data, ignored);
    fs::remove(data / "downloads", ignored);
    fs::create_directory_symlink(GAME_SERVED_DIR, data / "downloads", ignored);
    FileH::setAppDir(GAME_APP_DIR);
    FileH::setDataDir(data);
    DisplayH::loadMenuAssets({});
    for (int frame = 0; frame < 600 && !DisplayH::fMenuLoaded(); ++frame) hud.world.advance(1.0 / 60);
    return DisplayH::fMenuLoaded();
}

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

void BM_FrameOfAMenuOfALateGameCity(benchmark::State& state) {
    Koptionbottom& option = *Koptionbottom::rgoption().at(static_cast<std::size_t>(state.range(0)));
    state.SetLabel(option.stname);
    TimeHelperHooks hooks;
    connectCatchUpOwners(hooks);
    TimeHelper::setHooks(hooks);
    double msMenu = 0, msEmpty = 0;
    int drawCalls = 0;
    for (auto _ : state) {
        HudWorld hud(500, 800);
        AssetHost::setJuggler(&hud.world.engine->juggler());
        if (!usePictures(hud)) {
            state.SkipWithError("the menu pictures did not load: build the game content first");
            break;
        }
        SpriteScreenBack::inst()->reset();
        plat::Engine& engine = *hud.world.engine;
        msEmpty = msFrame(engine);
        late_game::setUpCity(1e12);
        hud.world.stage().addChild(hud.hud);
        hud.hud->onButtonBottomClick(option);
        // Until the menu's own pictures are in and its opening slide is over.
        hud.world.advance(3);
        msMenu = msFrame(engine);
        drawCalls = engine.lastDrawCalls();
        state.SetIterationTime(msMenu / 1000);
        hud.hud->closeMenus();
        SpriteScreenBack::inst()->reset();
        AssetHost::setJuggler(nullptr);
        DisplayH::resetMenuForTests();
    }
    state.counters["ms_frame"] = msMenu;
    state.counters["ms_empty_stage"] = msEmpty;
    state.counters["x_empty"] = msMenu / msEmpty;
    state.counters["drawCalls"] = drawCalls;
    late_game::tearDownCity();
    TimeHelper::resetForTests();
    TimerGlobalSeconds::resetForTests();
}
BENCHMARK(BM_FrameOfAMenuOfALateGameCity)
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
        if (!usePictures(hud)) {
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
