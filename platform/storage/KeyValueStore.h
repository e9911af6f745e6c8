#pragma once
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/core/Result.h"

struct sqlite3;

namespace plat {

// Named objects of key -> JSON value kept in one SQLite file. Changes stay in memory until
// flush, which writes every changed object in one transaction: after a crash the file holds
// either all of the last flush or none of it.
class KeyValueStore {
public:
    // Creates the file (and its folder) when missing. A file that is not a readable store gives
    // an error and is left exactly as it was; the player's data is never thrown away here.
    static Result<std::unique_ptr<KeyValueStore>> open(const std::filesystem::path& file);

    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // The object's keys; an empty JSON object when the object was never written.
    const nlohmann::json& object(const std::string& name) const;
    bool has(const std::string& name, const std::string& key) const;
    // The key's value, or null when absent.
    nlohmann::json get(const std::string& name, const std::string& key) const;

    void set(const std::string& name, const std::string& key, nlohmann::json value);
    void erase(const std::string& name, const std::string& key);
    // Removes every key of the object.
    void clear(const std::string& name);

    bool hasUnflushedChanges() const { return !dirty_.empty(); }
    // Writes the changed objects. On failure nothing is written, the changes stay pending for
    // the next flush and the message says why; empty on success.
    std::string flush();

    const std::filesystem::path& file() const { return file_; }

private:
    KeyValueStore(sqlite3* db, std::filesystem::path file, std::map<std::string, nlohmann::json> objects);
    nlohmann::json& objectForWrite(const std::string& name);

    sqlite3* db_;
    std::filesystem::path file_;
    std::map<std::string, nlohmann::json> objects_;
    std::set<std::string> dirty_;
};

}  // namespace plat
