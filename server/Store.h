#pragma once
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

struct sqlite3;

namespace gameserver {

// Any failure of the database itself; the request that met it fails, nothing is half-written.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Account {
    std::string playerid;
    std::optional<std::string> email;
    std::optional<std::string> platformid;
    std::optional<std::string> passwordHash;  // none until a password is set
};

struct StoredSave {
    std::string save;  // the JSON text as the client sent it
    double dtickPlayed = 0;
    bool fForceServerLoad = false;
};

// A row of a page: its place counts from 0, as the game shows place + 1.
struct ScoreRow {
    std::int64_t place = 0;
    std::string name;
    double score = 0;
};

// A player's own place counts from 1, as the game shows it.
struct Rank {
    std::int64_t place = 0;
    std::int64_t count = 0;
    double score = 0;
};

// The server's SQLite file: accounts, one save per player and edition, leaderboard scores.
// Safe to share between request threads; every statement is parameterised.
class Store {
public:
    // Opens or creates the file and its schema; throws StoreError when it cannot.
    explicit Store(const std::filesystem::path& file);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    std::optional<Account> accountByEmail(std::string_view email);
    std::optional<Account> accountById(std::string_view playerid);
    // The account bound to a platform id, created on its first login.
    Account accountForPlatform(std::string_view platformid, double now);
    // The new player id, or none when the e-mail already has an account. The save, when given,
    // becomes the account's first server copy for that edition.
    std::optional<std::string> createEmailAccount(std::string_view email,
                                                  const std::optional<std::string>& passwordHash,
                                                  const std::optional<StoredSave>& save, int kgame, double now);
    // Sets the first password of an account that has none; false when one was set meanwhile.
    bool setPasswordIfUnset(std::string_view playerid, std::string_view passwordHash);

    std::optional<StoredSave> save(std::string_view playerid, int kgame);
    enum class PutResult { Stored, NoPlayer, Older };
    // Replaces the copy in one transaction. Unless forced, a save played for less time than the
    // stored copy is refused (Older): it was written before that copy and arrived late.
    PutResult putSave(std::string_view playerid, int kgame, const StoredSave& save, double now, bool fForce);
    // Makes the stored copy win over the device's on its next start (an operator's restore);
    // false when there is no copy with a `Player` section.
    bool markForceServerLoad(std::string_view playerid, int kgame);

    // Keeps each player's best score on a board, with the name last sent.
    void addScore(std::string_view board, std::string_view playerid, std::string_view name, double score);
    std::vector<ScoreRow> scores(std::string_view board, std::int64_t offset, std::int64_t count);
    std::optional<Rank> rank(std::string_view board, std::string_view playerid);

    static bool fKnownTable(std::string_view table);
    // Every row of a known table, as JSON objects keyed by column.
    nlohmann::json rows(std::string_view table);

private:
    sqlite3* _db = nullptr;
    std::mutex _mutex;

    void exec(const char* sql);
    std::optional<Account> accountWhere(const char* sql, std::string_view value);
};

}  // namespace gameserver
