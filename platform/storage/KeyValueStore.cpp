#include "platform/storage/KeyValueStore.h"

#include <sqlite3.h>

#include <system_error>

namespace plat {

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS objects (name TEXT PRIMARY KEY NOT NULL, data TEXT NOT NULL)";
constexpr const char* kUpsert =
    "INSERT INTO objects (name, data) VALUES (?1, ?2) ON CONFLICT(name) DO UPDATE SET data = excluded.data";

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

std::string sqliteError(sqlite3* db, const std::string& what) { return what + ": " + sqlite3_errmsg(db); }

bool exec(sqlite3* db, const char* sql, std::string& error) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    error = sqliteError(db, sql);
    return false;
}

// Checks the file before anything is written to it, so a damaged or foreign file stays intact.
bool checkReadable(sqlite3* db, std::string& error) {
    Statement check;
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
    if (verdict == nullptr || std::string(verdict) != "ok") {
        error = std::string("damaged store: ") + (verdict ? verdict : "no verdict");
        return false;
    }
    return true;
}

bool tableExists(sqlite3* db, bool& exists, std::string& error) {
    Statement query;
    if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'objects'", -1,
                           &query.stmt, nullptr) != SQLITE_OK) {
        error = sqliteError(db, "cannot read the store's tables");
        return false;
    }
    const int rc = sqlite3_step(query.stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        error = sqliteError(db, "cannot read the store's tables");
        return false;
    }
    exists = rc == SQLITE_ROW;
    return true;
}

bool loadObjects(sqlite3* db, std::map<std::string, nlohmann::json>& objects, std::string& error) {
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
        auto value = nlohmann::json::parse(data ? data : "", nullptr, false);
        if (value.is_discarded() || !value.is_object()) {
            error = "the stored object \"" + objectName + "\" is not a JSON object";
            return false;
        }
        objects[objectName] = std::move(value);
    }
    if (rc != SQLITE_DONE) {
        error = sqliteError(db, "cannot read the store");
        return false;
    }
    return true;
}

}  // namespace

Result<std::unique_ptr<KeyValueStore>> KeyValueStore::open(const std::filesystem::path& file) {
    std::error_code ec;
    if (!file.parent_path().empty()) {
        std::filesystem::create_directories(file.parent_path(), ec);
        if (ec) return Error{"cannot create folder " + file.parent_path().string() + ": " + ec.message()};
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        std::string error = db ? sqliteError(db, "cannot open " + file.string()) : "cannot open " + file.string();
        sqlite3_close(db);
        return Error{error};
    }
    sqlite3_busy_timeout(db, 2000);

    std::string error;
    bool hasTable = false;
    std::map<std::string, nlohmann::json> objects;
    const bool ok = checkReadable(db, error) && tableExists(db, hasTable, error) &&
                    (hasTable || exec(db, kCreateTable, error)) && exec(db, "PRAGMA synchronous = FULL", error) &&
                    loadObjects(db, objects, error);
    if (!ok) {
        sqlite3_close(db);
        return Error{file.string() + ": " + error};
    }
    return std::unique_ptr<KeyValueStore>(new KeyValueStore(db, file, std::move(objects)));
}

KeyValueStore::KeyValueStore(sqlite3* db, std::filesystem::path file, std::map<std::string, nlohmann::json> objects)
    : db_(db), file_(std::move(file)), objects_(std::move(objects)) {}

KeyValueStore::~KeyValueStore() { sqlite3_close(db_); }

const nlohmann::json& KeyValueStore::object(const std::string& name) const {
    static const nlohmann::json empty = nlohmann::json::object();
    const auto it = objects_.find(name);
    return it == objects_.end() ? empty : it->second;
}

bool KeyValueStore::has(const std::string& name, const std::string& key) const { return object(name).contains(key); }

nlohmann::json KeyValueStore::get(const std::string& name, const std::string& key) const {
    const auto& obj = object(name);
    const auto it = obj.find(key);
    return it == obj.end() ? nlohmann::json() : *it;
}

nlohmann::json& KeyValueStore::objectForWrite(const std::string& name) {
    dirty_.insert(name);
    auto [it, inserted] = objects_.try_emplace(name, nlohmann::json::object());
    return it->second;
}

void KeyValueStore::set(const std::string& name, const std::string& key, nlohmann::json value) {
    objectForWrite(name)[key] = std::move(value);
}

void KeyValueStore::erase(const std::string& name, const std::string& key) { objectForWrite(name).erase(key); }

void KeyValueStore::clear(const std::string& name) { objectForWrite(name) = nlohmann::json::object(); }

std::string KeyValueStore::flush() {
    if (dirty_.empty()) return {};
    std::string error;
    if (!exec(db_, "BEGIN IMMEDIATE", error)) return error;
    Statement upsert;
    bool ok = sqlite3_prepare_v2(db_, kUpsert, -1, &upsert.stmt, nullptr) == SQLITE_OK;
    if (!ok) error = sqliteError(db_, "cannot prepare the write");
    for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) {
        std::string data;
        try {
            data = objects_.at(*it).dump();
        } catch (const nlohmann::json::exception& e) {
            error = "cannot encode \"" + *it + "\": " + e.what();
            ok = false;
            break;
        }
        sqlite3_reset(upsert.stmt);
        sqlite3_bind_text(upsert.stmt, 1, it->c_str(), static_cast<int>(it->size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(upsert.stmt, 2, data.c_str(), static_cast<int>(data.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(upsert.stmt) != SQLITE_DONE) {
            error = sqliteError(db_, "cannot write \"" + *it + "\"");
            ok = false;
        }
    }
    if (ok && !exec(db_, "COMMIT", error)) ok = false;
    if (!ok) {
        std::string ignored;
        exec(db_, "ROLLBACK", ignored);
        return error;
    }
    dirty_.clear();
    return {};
}

}  // namespace plat
