/*
 * Saves a play's stores and progress as JSON and reads them back, so that one chapter can start
 * where another ended. SQLite files become JSON through readStores and go back through
 * writeStores, while readChapterEnd and writeChapterEnd move that JSON to and from the fixture
 * file. For the check, saveIn picks the save out of the stores, reachedBy reduces it to a summary
 * and differences compares two such summaries. Readers answer with an empty optional on failure,
 * writers with an error text that is empty on success.
 */
#include "PlayThroughFixture.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "platform/files/Files.h"
#include "platform/storage/KeyValueStore.h"

namespace drivertest::playthrough {

namespace fs = std::filesystem;

// Only the exact value "1" turns writing on; unset, empty or "true" leave it off.
bool fWritingFixtures() {
    const char* value = std::getenv("PLAYTHROUGH_WRITE_FIXTURES");
    return value != nullptr && std::string(value) == "1";
}

fs::path fixtureFile(const std::string& chapter, const std::string& book) {
    return fs::path(GAME_SOURCE_DIR) / "tests" / "driver" / "fixtures" / book / (chapter + ".json");
}

std::optional<ChapterEnd> readChapterEnd(const std::string& chapter, const std::string& book) {
    std::ifstream in(fixtureFile(chapter, book));
    if (!in) return std::nullopt;
    // With exceptions off, malformed JSON gives a discarded value, which is no object and so ends
    // in nullopt below.
    const auto file = nlohmann::json::parse(in, nullptr, false);
    if (!file.is_object() || !file.contains("stores")) return std::nullopt;
    // The values follow the field order of ChapterEnd. The default also sets the type read: 0LL
    // reads the clock as a long long, where a plain 0 would narrow it to int.
    return ChapterEnd{file.at("stores"), file.value("clock", 0LL), file.value("play", nlohmann::json::object()),
                      file.value("reached", nlohmann::json::object())};
}

std::string writeChapterEnd(const std::string& chapter, const ChapterEnd& end, const std::string& book) {
    const nlohmann::json file = {{"clock", end.clock}, {"reached", end.reached}, {"play", end.play}, {"stores", end.stores}};
    fs::create_directories(fixtureFile(chapter, book).parent_path());
    // One key a line, so that a change of play shows as a readable diff.
    const auto written = plat::Files::writeAtomic(fixtureFile(chapter, book), file.dump(1) + "\n");
    return written ? std::string() : written.error();
}

namespace {

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Each row of the query, its columns as texts; false when the query cannot run.
bool forEachRow(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& row) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) return false;
    // Owns the statement from here on, so it is finalized even if the row callback throws.
    const Statement statement(raw, &sqlite3_finalize);
    int rc;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) row(raw);
    // The loop also ends on an error such as a busy or corrupt database; only SQLITE_DONE means
    // that every row was seen.
    return rc == SQLITE_DONE;
}

std::string column(sqlite3_stmt* statement, int i) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
    // The byte count is asked for after the text, as fetching the text may convert the column.
    // Passing it keeps any zero bytes inside the value; a NULL column gives an empty string.
    return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, i)));
}

}  // namespace

std::optional<nlohmann::json> readStore(const fs::path& file) {
    sqlite3* raw = nullptr;
    if (sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it must be closed too;
        // closing null does nothing.
        sqlite3_close(raw);
        return std::nullopt;
    }
    const Database db(raw, &sqlite3_close);
    nlohmann::json store = {{"objects", nlohmann::json::object()}, {"texts", nlohmann::json::object()}};
    const bool fObjects = forEachRow(raw, "SELECT name, data FROM objects", [&store](sqlite3_stmt* row) {
        store["objects"][column(row, 0)] = nlohmann::json::parse(column(row, 1), nullptr, false);
    });
    // The texts' table comes with the first large value.
    forEachRow(raw, "SELECT name, key, data FROM texts", [&store](sqlite3_stmt* row) {
        store["texts"][column(row, 0)][column(row, 1)] = nlohmann::json::parse(column(row, 2), nullptr, false);
    });
    // A failed objects query makes the store unreadable, while a failed texts query just leaves
    // "texts" empty.
    if (!fObjects) return std::nullopt;
    return store;
}

std::string writeStore(const fs::path& file, const nlohmann::json& store) {
    auto opened = plat::KeyValueStore::open(file);
    if (!opened) return opened.error();
    plat::KeyValueStore& kvs = **opened;
    for (const auto& [name, object] : store.at("objects").items())
        for (const auto& [key, value] : object.items()) kvs.set(name, key, value);
    // readStore parsed each text into JSON, so dump turns it back into text here.
    for (const auto& [name, object] : store.at("texts").items())
        for (const auto& [key, value] : object.items()) kvs.setText(name, key, value.dump());
    return kvs.flush();
}

std::optional<nlohmann::json> readStores(const fs::path& folder) {
    nlohmann::json stores = nlohmann::json::object();
    for (const auto& entry : fs::directory_iterator(folder)) {
        // Also passes over SQLite's side files: "store.sqlite-wal" has the extension
        // ".sqlite-wal".
        if (entry.path().extension() != ".sqlite") continue;
        auto store = readStore(entry.path());
        if (!store) return std::nullopt;
        stores[entry.path().filename().string()] = std::move(*store);
    }
    return stores;
}

std::string writeStores(const fs::path& folder, const nlohmann::json& stores) {
    // Stops at the first store that fails and puts its file name before the error; stores written
    // before it stay.
    for (const auto& [name, store] : stores.items())
        if (auto error = writeStore(folder / name, store); !error.empty()) return name + ": " + error;
    return "";
}

nlohmann::json saveIn(const nlohmann::json& stores) {
    // value() returns a copy, which the const reference keeps alive to the end of the function.
    const nlohmann::json& texts = stores.value("store.sqlite", nlohmann::json::object()).value("texts", nlohmann::json::object());
    return texts.contains("save") ? texts.at("save").value("objectSave", nlohmann::json()) : nlohmann::json();
}

// A building record with kbuildable "Mill", ibuildPhase 2 and fPhaseFinished true becomes "Mill
// level 2 finished".
nlohmann::json reachedBy(const nlohmann::json& save) {
    const nlohmann::json& player = save.at("Player");
    nlohmann::json buildings = nlohmann::json::array();
    for (const auto& [index, record] : player.at("buildings").items())
        buildings.push_back(record.value("kbuildable", "") + " level " + std::to_string(record.value("ibuildPhase", -1)) +
                            (record.value("fPhaseFinished", false) ? " finished" : " building"));
    // Arrays compare element by element, so sorting keeps the order of the records in the save
    // from counting as a difference.
    std::sort(buildings.begin(), buildings.end());
    nlohmann::json ships = nlohmann::json::array();
    for (const auto& [index, record] : player.at("ships").items()) ships.push_back(record.value("kship", ""));
    // Working stock (Wool, Cloth...), coin (wages paid each second) and the mines not yet dug out
    // swing with a few seconds of play more or less; the experience, the stones held and roughly
    // the mines tell how far the city has come.
    nlohmann::json amounts = {{"Experience", save.at("Experience").value("value", 0.0)},
                              {"mines", player.at("mines").size()}};
    for (const auto& record : player.at("stone")) amounts[record.value("name", "") + " stones"] = record.value("value", 0.0);
    return {{"buildings", buildings}, {"ships", ships}, {"cities", player.at("city").size()}, {"amounts", amounts}};
}

namespace {

// The margin is a fifth of the larger amount plus 2, whichever play it came from. From 100 to 125
// is close (25 against 27), to 128 is not (28 against 27.6). The 2 lets small counts move: 0 and 2
// are close, 0 and 3 are not.
bool fClose(double then, double now) { return std::abs(now - then) <= 0.2 * std::max(std::abs(then), std::abs(now)) + 2; }

}  // namespace

std::string differences(const nlohmann::json& then, const nlohmann::json& now) {
    std::ostringstream out;
    // Walks the keys of `then` only, so an amount found only in `now` adds no line.
    for (const auto& [key, value] : then.items()) {
        // A key missing from `now` becomes null, and so shows as a difference from any value that
        // isn't null.
        const nlohmann::json other = now.value(key, nlohmann::json());
        if (key != "amounts") {
            if (other != value) out << key << ": " << value.dump() << " then, " << other.dump() << " now\n";
            continue;
        }
        for (const auto& [name, amount] : value.items())
            if (!other.contains(name) || !fClose(amount.get<double>(), other.at(name).get<double>()))
                out << name << ": " << amount.dump() << " then, " << other.value(name, nlohmann::json()).dump() << " now\n";
    }
    return out.str();
}

}  // namespace drivertest::playthrough
