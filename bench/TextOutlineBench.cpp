// What drawing a caption afresh costs with and without an outline: the label is laid out,
// rasterised and drawn once per iteration, as when a tile's caption changes. The argument is how
// far the outline reaches in units (0: none), a third of it solid and the rest fading as in the
// game's glow, on a stage drawn at twice its size as on a phone.
#include <benchmark/benchmark.h>

#include <string>

#include "HeadlessEngine.h"
#include "platform/display/TextField.h"

namespace {

void CaptionRedraw(benchmark::State& state) {
    std::unique_ptr<plat::Engine> engine = headlessEngine(state, 540, 240);
    if (!engine) return;
    engine->stage().setStageSize(270, 120);
    plat::TextFormat format{.size = 32, .color = 0xFFCC00};
    if (const auto reach = static_cast<double>(state.range(0)); reach > 0)
        format.outline = plat::TextOutline{0x000000, reach / 3, 2 * reach / 3};
    auto label = std::make_shared<plat::TextField>(engine->fonts(), 240, 100, "", format);
    engine->stage().addChild(label);
    int n = 0;
    for (auto _ : state) {
        label->setText("Reward " + std::to_string(n++ % 10));
        engine->render();
    }
}
BENCHMARK(CaptionRedraw)->Arg(0)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace
