#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "BenchSaveStore.h"
#include "helpers/SaveHelper.h"
#include "helpers/TimeHelper.h"
#include "platform/storage/KeyValueStore.h"

namespace {

using Clock = std::chrono::steady_clock;

// A late game: a new game as the owners write it, whatever the benchmarks before left, with a
// long record of finished events (a section no owner reads, which the save carries as loaded).
SaveObject largeGame(int count) {
    SaveHelper::eraseSave(false, true);
    std::optional<SaveObject> game = SaveHelper::getObjectSave();
    if (!game) return SaveObject();
    SaveObject events = SaveObject::array();
    for (int i = 0; i < count; ++i)
        events.push_back({{"kind", "event" + std::to_string(i % 40)}, {"level", i % 25}, {"value", i * 1234.5678},
                          {"workers", {{"Peasant", i % 7}, {"Builder", i % 3}}}, {"fCollected", i % 2 == 0}});
    (*game)["Special_Event"] = SaveObject{{"rg", events}};
    // Without it the loaded events would be cleared.
    (*game)["Player"]["fClearSteamXmas"] = true;
    return *game;
}

// Writes text the way the store writes a save, into a file of its own with the store's settings
// (full synchronous commits, the default rollback journal): what an autosave of these bytes
// cannot go below.
class RawWriter {
public:
    explicit RawWriter(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &_db);
        sqlite3_exec(_db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
        sqlite3_exec(_db, "CREATE TABLE IF NOT EXISTS texts (name TEXT NOT NULL, key TEXT NOT NULL, data TEXT NOT NULL, "
                          "PRIMARY KEY (name, key))",
                     nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(_db,
                           "INSERT INTO texts (name, key, data) VALUES ('save', 'objectSave', ?1) "
                           "ON CONFLICT(name, key) DO UPDATE SET data = excluded.data",
                           -1, &_upsert, nullptr);
    }
    ~RawWriter() {
        sqlite3_finalize(_upsert);
        sqlite3_close(_db);
    }
    void write(const std::string& text) {
        sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_reset(_upsert);
        sqlite3_bind_text(_upsert, 1, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        sqlite3_step(_upsert);
        sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr);
    }

private:
    sqlite3* _db = nullptr;
    sqlite3_stmt* _upsert = nullptr;
};

// One autosave of a large synthetic game, built, encoded and committed as an autosave and its
// flush do, set against a raw SQLite write of the same bytes in the same run (x_raw). The game's
// own owners write their sections; the large record of events, which no owner reads, was loaded
// from the store and passes through.
void BM_SaveLargeGame(benchmark::State& state) {
    BenchSaveStore store("save-bench");

    SaveHelper::load(largeGame(static_cast<int>(state.range(0))));
    // A save that does not load locks saving: nothing would be measured.
    if (SaveHelper::fSaveLocked() || !SaveHelper::getObjectSave()) {
        state.SkipWithError("the large game did not load");
        return;
    }

    Clock::duration spent{};
    for (auto _ : state) {
        const auto start = Clock::now();
        SaveHelper::save();
        SaveHelper::flush();
        spent += Clock::now() - start;
    }
    const std::string text = SaveHelper::getLocalSave()->get("save", "objectSave").get<std::string>();

    RawWriter raw(store.dir() / "raw.sqlite");
    Clock::duration spentRaw{};
    const auto cRaw = std::max<benchmark::IterationCount>(state.iterations(), 10);
    for (benchmark::IterationCount i = 0; i < cRaw; ++i) {
        const auto start = Clock::now();
        raw.write(text);
        spentRaw += Clock::now() - start;
    }
    const double msSave = std::chrono::duration<double, std::milli>(spent).count() / static_cast<double>(state.iterations());
    const double msRaw = std::chrono::duration<double, std::milli>(spentRaw).count() / static_cast<double>(cRaw);
    state.counters["save_bytes"] = static_cast<double>(text.size());
    state.counters["raw_ms"] = msRaw;
    state.counters["x_raw"] = msSave / msRaw;
}

BENCHMARK(BM_SaveLargeGame)->Arg(1200)->Arg(12000)->Unit(benchmark::kMillisecond);

}  // namespace
