/*
 * Holds named JSON objects in memory and saves their changes to an SQLite file. Reads are answered
 * from memory; writes change memory and mark names and keys in the dirty sets. A flush copies what
 * is marked into a batch and writes it in one transaction, on the calling thread or in the
 * background, and a failed batch is marked again. Most values travel inside their object's row,
 * while those set as texts have a row each, with texts_ recording which. One write runs at a time,
 * and the writing thread uses only the batch, the connection and its statements, not the maps or
 * sets.
 */
#include "platform/storage/KeyValueStore.h"

#include <sqlite3.h>

#include <chrono>
#include <initializer_list>
#include <string_view>
#include <system_error>

#include "platform/core/Background.h"

namespace plat {

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS objects (name TEXT PRIMARY KEY NOT NULL, data TEXT NOT NULL)";
// The name is the primary key, so saving an object again replaces its data instead of adding a
// row.
constexpr const char* kUpsert =
    "INSERT INTO objects (name, data) VALUES (?1, ?2) ON CONFLICT(name) DO UPDATE SET data = excluded.data";
// Made by the first flush that writes a text, so a store that never holds one keeps the old layout.
constexpr const char* kCreateTexts =
    "CREATE TABLE IF NOT EXISTS texts (name TEXT NOT NULL, key TEXT NOT NULL, data TEXT NOT NULL, "
    "PRIMARY KEY (name, key))";
constexpr const char* kUpsertText =
    "INSERT INTO texts (name, key, data) VALUES (?1, ?2, ?3) ON CONFLICT(name, key) DO UPDATE SET data = excluded.data";
constexpr const char* kDeleteText = "DELETE FROM texts WHERE name = ?1 AND key = ?2";

// Finalises on every way out, which must happen before the connection closes, since SQLite will
// not close one with open statements. Finalising null does nothing, so a failed prepare needs no
// special care.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

// The message belongs to the latest call on the connection, so this must run before any other call
// on it.
std::string sqliteError(sqlite3* db, const std::string& what) { return what + ": " + sqlite3_errmsg(db); }

// The error is written only on failure, with the SQL itself as its prefix.
bool exec(sqlite3* db, const char* sql, std::string& error) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    error = sqliteError(db, sql);
    return false;
}

// Checks the file before anything is written to it, so a damaged or foreign file stays intact.
bool checkReadable(sqlite3* db, std::string& error) {
    Statement check;
    // SQLite reads the file lazily, so one that is not a database opens without complaint and
    // first fails here or at the step below.
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check.stmt, nullptr) != SQLITE_OK) {
        error = sqliteError(db, "not a readable store");
        return false;
    }
    const int rc = sqlite3_step(check.stmt);
    if (rc != SQLITE_ROW) {
        error = sqliteError(db, "not a readable store");
        return false;
    }
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.stmt, 0));
    // A sound file, and a new empty one, yields the single row "ok"; otherwise the first row
    // describes a problem and becomes the message.
    if (verdict == nullptr || std::string(verdict) != "ok") {
        error = std::string("damaged store: ") + (verdict ? verdict : "no verdict");
        return false;
    }
    return true;
}

// The return value says whether the lookup worked, and `exists` holds the answer only when it did;
// a missing table is not an error.
bool tableExists(sqlite3* db, const char* table, bool& exists, std::string& error) {
    Statement query;
    if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1", -1, &query.stmt,
                           nullptr) != SQLITE_OK) {
        error = sqliteError(db, "cannot read the store's tables");
        return false;
    }
    sqlite3_bind_text(query.stmt, 1, table, -1, SQLITE_STATIC);
    const int rc = sqlite3_step(query.stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        error = sqliteError(db, "cannot read the store's tables");
        return false;
    }
    exists = rc == SQLITE_ROW;
    return true;
}

// One bad row fails the whole load, so a store does not open with some of its objects missing.
bool loadObjects(sqlite3* db, int depthMax, std::map<std::string, nlohmann::json>& objects, std::string& error) {
    Statement query;
    if (sqlite3_prepare_v2(db, "SELECT name, data FROM objects", -1, &query.stmt, nullptr) != SQLITE_OK) {
        error = sqliteError(db, "cannot read the store");
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(query.stmt)) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(query.stmt, 0));
        const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(query.stmt, 1));
        const std::string objectName = name ? name : "";
        bool fTooDeep = false;
        auto value = BoundedJson::parse(data ? data : "", depthMax, fTooDeep);
        if (fTooDeep) {
            error = "the stored object \"" + objectName + "\" is nested deeper than " + std::to_string(depthMax) +
                    " levels";
            return false;
        }
        // Valid JSON such as [1, 2] is refused as well, because the rest of the class looks values
        // up by key.
        if (value.is_discarded() || !value.is_object()) {
            error = "the stored object \"" + objectName + "\" is not a JSON object";
            return false;
        }
        objects[objectName] = std::move(value);
    }
    // The loop ends on an error as well as on the last row; only SQLITE_DONE means everything was
    // read.
    if (rc != SQLITE_DONE) {
        error = sqliteError(db, "cannot read the store");
        return false;
    }
    return true;
}

// Runs after loadObjects and lays each text over its object, winning over a value the object's row
// holds for the same key. An object row {"a":1} and a text "hi" under "b" give {"a":1,"b":"hi"}.
bool loadTexts(sqlite3* db, std::map<std::string, nlohmann::json>& objects,
               std::set<std::pair<std::string, std::string>>& texts, std::string& error) {
    bool exists = false;
    if (!tableExists(db, "texts", exists, error)) return false;
    if (!exists) return true;
    Statement query;
    if (sqlite3_prepare_v2(db, "SELECT name, key, data FROM texts", -1, &query.stmt, nullptr) != SQLITE_OK) {
        error = sqliteError(db, "cannot read the store's texts");
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(query.stmt)) == SQLITE_ROW) {
        auto column = [&query](int i) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(query.stmt, i));
            // The length is taken after the text is fetched, so it counts the bytes of that form,
            // and a text containing a zero byte is not cut short.
            return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(query.stmt, i)));
        };
        std::string name = column(0);
        std::string key = column(1);
        // An object may have text rows without a row of its own, so it is created when absent and
        // left alone otherwise.
        auto [it, inserted] = objects.try_emplace(name, nlohmann::json::object());
        it->second[key] = column(2);
        texts.emplace(std::move(name), std::move(key));
    }
    if (rc != SQLITE_DONE) {
        error = sqliteError(db, "cannot read the store's texts");
        return false;
    }
    return true;
}

// Runs a prepared write once. Values bind to ?1, ?2 and so on in list order, and they are not
// copied, so they must live until the step returns.
bool bindAndStep(sqlite3* db, sqlite3_stmt* stmt, std::initializer_list<std::string_view> values, std::string& error,
                 const std::string& what) {
    // The statement is reused from row to row, and SQLite refuses new bindings until it is reset.
    sqlite3_reset(stmt);
    int i = 1;
    for (std::string_view value : values)
        sqlite3_bind_text(stmt, i++, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    if (sqlite3_step(stmt) == SQLITE_DONE) return true;
    error = sqliteError(db, what);
    return false;
}

}  // namespace

Result<std::unique_ptr<KeyValueStore>> KeyValueStore::open(const std::filesystem::path& file, int depthMax) {
    std::error_code ec;
    if (!file.parent_path().empty()) {
        // A folder that already exists is not an error here.
        std::filesystem::create_directories(file.parent_path(), ec);
        if (ec) return Error{"cannot create folder " + file.parent_path().string() + ": " + ec.message()};
    }
    sqlite3* db = nullptr;
    // The full mutex lets the caller's thread and the background write share this one connection.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite usually hands out a connection even when opening fails. It carries the message
        // and must be closed; closing null does nothing.
        std::string error = db ? sqliteError(db, "cannot open " + file.string()) : "cannot open " + file.string();
        sqlite3_close(db);
        return Error{error};
    }
    // Waits up to 2 seconds for another connection's lock before a call reports the file as busy.
    sqlite3_busy_timeout(db, 2000);

    std::string error;
    bool hasTable = false;
    std::map<std::string, nlohmann::json> objects;
    std::set<TextKey> texts;
    // The order matters: the check precedes any write, the table exists before it is read, and
    // texts go on top of loaded objects. The chain stops at the first failure, leaving that step's
    // message in `error`.
    const bool ok = checkReadable(db, error) && tableExists(db, "objects", hasTable, error) &&
                    (hasTable || exec(db, kCreateTable, error)) && exec(db, "PRAGMA synchronous = FULL", error) &&
                    loadObjects(db, depthMax, objects, error) && loadTexts(db, objects, texts, error);
    if (!ok) {
        sqlite3_close(db);
        return Error{file.string() + ": " + error};
    }
    // From here the store owns the connection and closes it in its destructor.
    return std::unique_ptr<KeyValueStore>(new KeyValueStore(db, file, std::move(objects), std::move(texts)));
}

KeyValueStore::KeyValueStore(sqlite3* db, std::filesystem::path file, std::map<std::string, nlohmann::json> objects,
                             std::set<TextKey> texts)
    : db_(db), file_(std::move(file)), objects_(std::move(objects)), texts_(std::move(texts)) {}

// Nothing is flushed here: changes made since the last flush go with the store, and the outcome of
// a write in flight is not reported.
KeyValueStore::~KeyValueStore() {
    // The write in flight uses the file and its statements until it ends.
    if (writing_.valid()) writing_.wait();
    dropTextStatements();
    sqlite3_finalize(upsert_);
    sqlite3_close(db_);
}

// Both go together because write() looks at upsertText_ alone to decide whether to prepare the
// pair. Null makes it prepare them again.
void KeyValueStore::dropTextStatements() {
    sqlite3_finalize(upsertText_);
    sqlite3_finalize(deleteText_);
    upsertText_ = deleteText_ = nullptr;
}

// An unknown name yields one shared empty object, so reading never adds an entry to the map.
const nlohmann::json& KeyValueStore::object(const std::string& name) const {
    static const nlohmann::json empty = nlohmann::json::object();
    const auto it = objects_.find(name);
    return it == objects_.end() ? empty : it->second;
}

bool KeyValueStore::has(const std::string& name, const std::string& key) const { return object(name).contains(key); }

// A missing key and a stored null both come back as null; has() tells them apart.
nlohmann::json KeyValueStore::get(const std::string& name, const std::string& key) const {
    const auto& obj = object(name);
    const auto it = obj.find(key);
    return it == obj.end() ? nlohmann::json() : *it;
}

// Marks the object before handing it out, so changes made through here reach the next flush. An
// unknown name is created empty.
nlohmann::json& KeyValueStore::objectForWrite(const std::string& name) {
    dirty_.insert(name);
    auto [it, inserted] = objects_.try_emplace(name, nlohmann::json::object());
    return it->second;
}

// Turns a text key back into an ordinary one and queues its row for deletion. This keeps the sets
// consistent: a dirty text is in texts_, a dropped one is not. If the text never reached the file,
// the delete simply matches no row.
void KeyValueStore::dropText(const std::string& name, const std::string& key) {
    TextKey text{name, key};
    if (texts_.erase(text) == 0) return;
    textsDirty_.erase(text);
    textsDropped_.insert(std::move(text));
}

// A string stored this way stays inside the object's row; only setText gives a value its own.
void KeyValueStore::set(const std::string& name, const std::string& key, nlohmann::json value) {
    dropText(name, key);
    objectForWrite(name)[key] = std::move(value);
}

void KeyValueStore::setText(const std::string& name, const std::string& key, std::string text) {
    // The object's row is written again too: one from before texts had rows may still hold the key.
    objectForWrite(name)[key] = std::move(text);
    TextKey textKey{name, key};
    // write() deletes after it inserts, so a deletion still queued for this key would remove the
    // new text.
    textsDropped_.erase(textKey);
    textsDirty_.insert(textKey);
    texts_.insert(std::move(textKey));
}

// Erasing from an unknown object still creates and marks it, so it is saved as an empty object.
void KeyValueStore::erase(const std::string& name, const std::string& key) {
    dropText(name, key);
    objectForWrite(name).erase(key);
}

void KeyValueStore::clear(const std::string& name) {
    // dropText changes only the sets, not the object, so the loop's iterators stay valid.
    for (auto& [key, value] : object(name).items()) dropText(name, key);
    objectForWrite(name) = nlohmann::json::object();
}

// Returns an error message, or an empty string with the JSON in `data`. Objects are not removed
// from objects_, so a marked name is always found.
std::string KeyValueStore::encodeObject(const std::string& name, std::string& data) const {
    const nlohmann::json& object = objects_.at(name);
    try {
        // Pairs sort by name first and no key sorts before an empty one, so this lands on the
        // object's first text if it has any. With only ("b", "y") stored, looking up "a" also
        // lands there, and the name test rejects it.
        const auto first = texts_.lower_bound({name, std::string()});
        if (first == texts_.end() || first->first != name) {
            data = object.dump();
        } else {
            nlohmann::json rest = nlohmann::json::object();
            for (const auto& [key, value] : object.items())
                if (!texts_.contains({name, key})) rest[key] = value;
            data = rest.dump();
        }
    } catch (const nlohmann::json::exception& e) {
        return "cannot encode \"" + name + "\": " + e.what();
    }
    return {};
}

// The batch holds its own copies, so the store may change while it is written. The sets are
// cleared only once everything is encoded, so an encoding error leaves all changes pending.
Result<KeyValueStore::Batch> KeyValueStore::takeChanges() {
    Batch batch;
    for (const std::string& name : dirty_) {
        std::string data;
        if (std::string error = encodeObject(name, data); !error.empty()) return Error{std::move(error)};
        batch.objects.emplace_back(name, std::move(data));
    }
    for (const TextKey& key : textsDirty_)
        batch.texts.emplace_back(key, objects_.at(key.first).at(key.second).get_ref<const std::string&>());
    batch.dropped.assign(textsDropped_.begin(), textsDropped_.end());
    dirty_.clear();
    textsDirty_.clear();
    textsDropped_.clear();
    return batch;
}

// Returns an empty string on success. Statements are prepared at first use and kept for later
// batches.
std::string KeyValueStore::write(const Batch& batch) {
    std::string error;
    // Takes the write lock up front, so a busy file fails here, before there is anything to roll
    // back.
    if (!exec(db_, "BEGIN IMMEDIATE", error)) return error;
    bool ok = upsert_ || sqlite3_prepare_v2(db_, kUpsert, -1, &upsert_, nullptr) == SQLITE_OK;
    const bool fTexts = !batch.texts.empty() || !batch.dropped.empty();
    if (ok && fTexts && !upsertText_)
        ok = exec(db_, kCreateTexts, error) &&
             sqlite3_prepare_v2(db_, kUpsertText, -1, &upsertText_, nullptr) == SQLITE_OK &&
             sqlite3_prepare_v2(db_, kDeleteText, -1, &deleteText_, nullptr) == SQLITE_OK;
    // exec() leaves its own message, but a failed prepare leaves none, so one is made here.
    if (!ok && error.empty()) error = sqliteError(db_, "cannot prepare the write");
    for (auto it = batch.objects.begin(); ok && it != batch.objects.end(); ++it)
        ok = bindAndStep(db_, upsert_, {it->first, it->second}, error, "cannot write \"" + it->first + "\"");
    for (auto it = batch.texts.begin(); ok && it != batch.texts.end(); ++it)
        ok = bindAndStep(db_, upsertText_, {it->first.first, it->first.second, it->second}, error,
                         "cannot write \"" + it->first.first + "\" " + it->first.second);
    for (auto it = batch.dropped.begin(); ok && it != batch.dropped.end(); ++it)
        ok = bindAndStep(db_, deleteText_, {it->first, it->second}, error,
                         "cannot delete \"" + it->first + "\" " + it->second);
    // A failed commit can leave the transaction open, so it goes through the rollback as well.
    if (ok && !exec(db_, "COMMIT", error)) ok = false;
    if (!ok) {
        // The first error is the one worth reporting. SQLite may have rolled back by itself
        // already, in which case this call fails without consequence.
        std::string ignored;
        exec(db_, "ROLLBACK", ignored);
        // The rollback may take back the texts table their first flush made.
        dropTextStatements();
    }
    return error;
}

// Only names and keys are marked again; values are read afresh at the next flush. If the batch
// held 3 and the value became 5 meanwhile, 5 is written.
void KeyValueStore::giveBack(const Batch& batch) {
    for (const auto& [name, data] : batch.objects) dirty_.insert(name);
    // A text dropped since is deleted by the next flush; one made a text again is written by it.
    for (const auto& [key, text] : batch.texts)
        if (texts_.contains(key)) textsDirty_.insert(key);
    // A key made a text again since must not be deleted.
    for (const TextKey& key : batch.dropped)
        if (!texts_.contains(key)) textsDropped_.insert(key);
}

// Waiting first frees the connection's statements, and changes given back by a failed background
// write are then included in this flush.
std::string KeyValueStore::flush() {
    waitForBackgroundWrite();
    if (!hasUnflushedChanges()) return {};
    auto batch = takeChanges();
    if (!batch) return batch.error();
    std::string error = write(*batch);
    if (!error.empty()) giveBack(*batch);
    return error;
}

void KeyValueStore::flushInBackground() {
    // A zero wait only polls. Settling a finished write makes room for the next.
    if (writing_.valid() && writing_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) settle(writing_.get());
    // While a write is still running, new changes stay marked for a later call.
    if (writing_.valid() || !hasUnflushedChanges()) return;
    auto batch = takeChanges();
    if (!batch) {
        backgroundResult_ = batch.error();
        return;
    }
    // Kept alongside the task so that settle() can give the changes back if the write fails.
    batchWriting_ = std::make_shared<const Batch>(std::move(*batch));
    // A deferred task would never report ready to the polls here, so the write is done on the
    // spot.
    if (backgroundLaunch() == std::launch::deferred) {
        settle(write(*batchWriting_));
        return;
    }
    writing_ = std::async(std::launch::async, [this, batch = batchWriting_] { return write(*batch); });
}

void KeyValueStore::waitForBackgroundWrite() {
    if (writing_.valid()) settle(writing_.get());
}

// No value means nothing has finished since the last call, an empty string success, anything else
// the error. Only the latest outcome is kept, and taking it clears it.
std::optional<std::string> KeyValueStore::takeBackgroundResult() {
    if (writing_.valid() && writing_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) settle(writing_.get());
    return std::exchange(backgroundResult_, std::nullopt);
}

// Runs on the thread that calls into the store, not the writing one, so the sets are changed there
// only. The batch must be given back before it is released.
void KeyValueStore::settle(std::string error) {
    if (!error.empty()) giveBack(*batchWriting_);
    batchWriting_.reset();
    backgroundResult_ = std::move(error);
}

}  // namespace plat
