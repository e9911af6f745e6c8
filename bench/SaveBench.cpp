#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "data/Kgame.h"
#include "helpers/SaveHelper.h"
#include "helpers/TimeHelper.h"
#include "helpers/TimerGlobalSeconds.h"
#include "platform/storage/KeyValueStore.h"

namespace {

// A late game: hundreds of buildings, ships and cities and a long record of finished events.
SaveObject largeSection(const std::string& kind, int count) {
    SaveObject list = SaveObject::array();
    for (int i = 0; i < count; ++i)
        list.push_back({{"kind", kind + std::to_string(i % 40)}, {"level", i % 25}, {"value", i * 1234.5678},
                        {"workers", {{"Peasant", i % 7}, {"Builder", i % 3}}}, {"fCollected", i % 2 == 0}});
    return SaveObject{{"rg", list}};
}

// Builds, encodes and commits one save of a large synthetic game, as an autosave and its flush do.
void BM_SaveLargeGame(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("save-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    Kgame::initStatic();
    TimeHelper::setDateServer(1'709'634'030'000.0);
    SaveHelper::setStoreFile(dir / "store.sqlite");
    SaveHooks hooks;
    hooks.fInit = [] { return true; };
    SaveHelper::setHooks(hooks);
    const int count = static_cast<int>(state.range(0));
    for (const char* key : {"Player", "BuildPhase", "Special_Event", "Artifacts", "Avatar", "Cheevo"}) {
        const SaveObject section = largeSection(key, count);
        SaveHelper::setSection(key, {[section] { return std::optional<SaveObject>(section); }, {}});
    }
    SaveHelper::initNormal(false, {});
    for (auto _ : state) {
        SaveHelper::save();
        SaveHelper::flush();
    }
    const auto text = SaveHelper::getLocalSave()->get("save", "objectSave").get<std::string>();
    state.counters["save_bytes"] = static_cast<double>(text.size());
    SaveHelper::clearForTests();
    TimeHelper::resetForTests();
    TimerGlobalSeconds::resetForTests();
    std::filesystem::remove_all(dir);
}

BENCHMARK(BM_SaveLargeGame)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
