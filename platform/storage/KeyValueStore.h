#pragma once
#include <nlohmann/json.hpp>

#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/BoundedJson.h"
#include "platform/core/Result.h"

struct sqlite3;
struct sqlite3_stmt;

namespace plat {

// Named objects of key -> JSON value kept in one SQLite file. Changes stay in memory until
// flush, which writes every changed object in one transaction: after a crash the file holds
// either all of the last flush or none of it. A flush may also be made on a thread of its own;
// the store is used from one thread, and only that write runs beside it.
class KeyValueStore {
public:
    // How deep a stored object may nest by default: copying or printing a value takes a stack
    // frame per level, so a row nested far deeper would end the program each time it is read.
    static constexpr int depthMaxDefault = BoundedJson::depthMax;

    // Creates the file (and its folder) when missing. A file that is not a readable store, or
    // with a row nested deeper than depthMax, gives an error and is left exactly as it was; the
    // player's data is never thrown away here.
    static Result<std::unique_ptr<KeyValueStore>> open(const std::filesystem::path& file,
                                                       int depthMax = depthMaxDefault);

    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // The object's keys; an empty JSON object when the object was never written.
    const nlohmann::json& object(const std::string& name) const;
    bool has(const std::string& name, const std::string& key) const;
    // The key's value, or null when absent.
    nlohmann::json get(const std::string& name, const std::string& key) const;

    void set(const std::string& name, const std::string& key, nlohmann::json value);
    // A large value that is already JSON text, kept as that text in a row of its own: a flush
    // writes it as it stands instead of escaping it into the object's row again. get gives it
    // back as a JSON string, as if set had been given the text.
    void setText(const std::string& name, const std::string& key, std::string text);
    void erase(const std::string& name, const std::string& key);
    // Removes every key of the object.
    void clear(const std::string& name);

    // Changes not yet committed to the file: pending, or in a background write not yet settled.
    bool hasUnflushedChanges() const {
        return !dirty_.empty() || !textsDirty_.empty() || !textsDropped_.empty() || writing();
    }
    // Writes the changed objects, after the background write in flight. On failure nothing is
    // written, the changes stay pending for the next flush and the message says why; empty on success.
    std::string flush();
    // Takes the changed objects as they stand and writes them as flush does, on a thread of its
    // own; changes made meanwhile wait for the next flush, as do all while a write is in flight.
    // In the browser, which gives the page one thread, the write is made at once.
    void flushInBackground();
    // A background write was started and has not been waited for, or found ended, since.
    bool writing() const { return writing_.valid(); }
    // Waits for the background write in flight, if any.
    void waitForBackgroundWrite();
    // The outcome of the background write that ended since the last call, once: empty on success,
    // else why it failed, its changes pending again. None while it runs or when none ended.
    std::optional<std::string> takeBackgroundResult();

    const std::filesystem::path& file() const { return file_; }

private:
    using TextKey = std::pair<std::string, std::string>;
    // What one flush writes: the changed rows as they stood when it was taken.
    struct Batch {
        std::vector<std::pair<std::string, std::string>> objects;
        std::vector<std::pair<TextKey, std::string>> texts;
        std::vector<TextKey> dropped;
    };

    KeyValueStore(sqlite3* db, std::filesystem::path file, std::map<std::string, nlohmann::json> objects,
                  std::set<TextKey> texts);
    nlohmann::json& objectForWrite(const std::string& name);
    // The key stops being a text row; the next flush deletes the row.
    void dropText(const std::string& name, const std::string& key);
    // The changed rows, which stop counting as changed; an error when one cannot be encoded.
    Result<Batch> takeChanges();
    // Writes the batch in one transaction; the only use of the file after opening it.
    std::string write(const Batch& batch);
    // A batch that could not be written counts as changed again, unless changed since.
    void giveBack(const Batch& batch);
    std::string encodeObject(const std::string& name, std::string& data) const;
    void settle(std::string error);
    void dropTextStatements();

    sqlite3* db_;
    std::filesystem::path file_;
    std::map<std::string, nlohmann::json> objects_;
    std::set<std::string> dirty_;
    // Keys held as text rows, the ones changed since the last flush and the rows to delete.
    std::set<TextKey> texts_;
    std::set<TextKey> textsDirty_;
    std::set<TextKey> textsDropped_;
    // Prepared by the first flush that needs them: preparing them for every flush costs an
    // autosave a good part of the write itself.
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* upsertText_ = nullptr;
    sqlite3_stmt* deleteText_ = nullptr;
    // The background write in flight and its batch, kept to be given back should it fail.
    std::future<std::string> writing_;
    std::shared_ptr<const Batch> batchWriting_;
    std::optional<std::string> backgroundResult_;
};

}  // namespace plat
