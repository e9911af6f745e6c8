/*
 * Keeps accounts, saves and scores in one SQLite database. Work on rows holds `_mutex`, so one
 * thread at a time uses the connection. `Statement` wraps a prepared query and turns SQLite errors
 * into StoreError; `Transaction` ties several statements together and undoes them if the method
 * leaves early. Methods that read before they write do both inside one transaction, so the
 * decision still holds when the write happens.
 */
#include "server/Store.h"

#include <array>
#include <utility>

#include <sqlite3.h>

#include "server/PasswordHash.h"
#include "server/SaveCheck.h"

namespace gameserver {
namespace {

// Runs at every open, so it must stay harmless on a database that already has these tables; it
// doesn't change their columns. UNIQUE lets many rows have NULL, so accounts without an email or a
// platform id don't clash. The index follows the order used by `scores`.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS accounts (
  playerid      TEXT PRIMARY KEY,
  email         TEXT UNIQUE,
  platformid    TEXT UNIQUE,
  password_hash TEXT,
  created_at    REAL NOT NULL
);
CREATE TABLE IF NOT EXISTS saves (
  playerid          TEXT NOT NULL REFERENCES accounts(playerid),
  kgame             INTEGER NOT NULL,
  save              TEXT NOT NULL,
  dtick_played      REAL NOT NULL,
  force_server_load INTEGER NOT NULL,
  saved_at          REAL NOT NULL,
  PRIMARY KEY (playerid, kgame)
);
CREATE TABLE IF NOT EXISTS scores (
  leaderboard TEXT NOT NULL,
  playerid    TEXT NOT NULL REFERENCES accounts(playerid),
  name        TEXT NOT NULL,
  score       REAL NOT NULL,
  seq         INTEGER NOT NULL,
  PRIMARY KEY (leaderboard, playerid)
);
CREATE INDEX IF NOT EXISTS scores_order ON scores (leaderboard, score DESC, seq);
)sql";

// The tables `rows` may read; a new table has to be added here as well as to the schema.
constexpr std::array<std::string_view, 3> kTables{"accounts", "saves", "scores"};

class Statement {
public:
    Statement(sqlite3* db, const char* sql) : _db(db) {
        // When this throws, the destructor doesn't run, but a failed prepare leaves no statement
        // to finalize.
        if (sqlite3_prepare_v2(db, sql, -1, &_stmt, nullptr) != SQLITE_OK) fail();
    }
    ~Statement() { sqlite3_finalize(_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters count from 1, while the result columns below count from 0. SQLITE_TRANSIENT makes
    // SQLite copy the text, so the caller's string may go away before the statement runs.
    Statement& bind(int i, std::string_view text) {
        check(sqlite3_bind_text64(_stmt, i, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
        return *this;
    }
    // Without this overload a std::string would fit both string_view and optional equally well,
    // and the call wouldn't compile.
    Statement& bind(int i, const std::string& text) { return bind(i, std::string_view(text)); }
    Statement& bind(int i, const std::optional<std::string>& text) {
        if (text) return bind(i, std::string_view(*text));
        check(sqlite3_bind_null(_stmt, i));
        return *this;
    }
    Statement& bind(int i, double value) {
        check(sqlite3_bind_double(_stmt, i, value));
        return *this;
    }
    Statement& bind(int i, std::int64_t value) {
        check(sqlite3_bind_int64(_stmt, i, value));
        return *this;
    }
    // Keeps a plain int from being ambiguous between the double and 64-bit overloads.
    Statement& bind(int i, int value) { return bind(i, static_cast<std::int64_t>(value)); }

    // True while a row is ready.
    bool step() {
        const int rc = sqlite3_step(_stmt);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE) fail();
        return false;
    }
    void run() {
        while (step()) {
        }
    }

    int columns() const { return sqlite3_column_count(_stmt); }
    const char* name(int i) const { return sqlite3_column_name(_stmt, i); }
    int type(int i) const { return sqlite3_column_type(_stmt, i); }
    std::string text(int i) const {
        // The text is fetched before its byte count, since fetching may convert the value and
        // change its length. Using the count keeps text with zero bytes in it whole.
        const auto* data = sqlite3_column_text(_stmt, i);
        return data ? std::string(reinterpret_cast<const char*>(data),
                                  static_cast<std::size_t>(sqlite3_column_bytes(_stmt, i)))
                    : std::string();
    }
    // Keeps NULL apart from an empty string, which `text` doesn't.
    std::optional<std::string> optText(int i) const {
        if (type(i) == SQLITE_NULL) return std::nullopt;
        return text(i);
    }
    double real(int i) const { return sqlite3_column_double(_stmt, i); }
    std::int64_t integer(int i) const { return sqlite3_column_int64(_stmt, i); }

private:
    sqlite3* _db;
    sqlite3_stmt* _stmt = nullptr;

    void check(int rc) const {
        if (rc != SQLITE_OK) fail();
    }
    // The message belongs to the latest call on the connection, so this has to run before any
    // other SQLite call.
    [[noreturn]] void fail() const { throw StoreError(sqlite3_errmsg(_db)); }
};

// Rolls back unless committed, so a failed write leaves the previous rows in place.
class Transaction {
public:
    // IMMEDIATE takes the write lock at the start, so no other connection can write between this
    // transaction's reads and its own writes.
    explicit Transaction(sqlite3* db) : _db(db) { Statement(db, "BEGIN IMMEDIATE").run(); }
    ~Transaction() {
        // The result is ignored because a destructor must not throw, least of all while another
        // error is on its way up.
        if (!_fDone) sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit() {
        Statement(_db, "COMMIT").run();
        // Set only after COMMIT has succeeded; if it throws, the destructor still rolls back.
        _fDone = true;
    }

private:
    sqlite3* _db;
    bool _fDone = false;
};

// Relies on the column order playerid, email, platformid, password_hash, which every query given
// to `accountWhere` must keep.
Account accountFrom(const Statement& st) {
    return Account{st.text(0), st.optText(1), st.optText(2), st.optText(3)};
}

std::string newPlayerId() { return randomHex(16); }

}  // namespace

Store::Store(const std::filesystem::path& file) {
    if (sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite can hand back a connection even when opening fails. The message is copied first,
        // as closing the connection frees it.
        std::string message = _db ? sqlite3_errmsg(_db) : "out of memory";
        sqlite3_close(_db);
        _db = nullptr;
        throw StoreError(message);
    }
    // A constructor that throws never gets its destructor run, so the connection is closed here.
    try {
        sqlite3_busy_timeout(_db, 5000);
        // SQLite sets foreign key checks per connection, so they are switched on at each open;
        // without them the REFERENCES in the schema might not be enforced.
        exec("PRAGMA foreign_keys = ON; PRAGMA synchronous = FULL;");
        exec(kSchema);
    } catch (...) {
        sqlite3_close(_db);
        _db = nullptr;
        throw;
    }
}

Store::~Store() { sqlite3_close(_db); }

void Store::exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : sqlite3_errmsg(_db);
        sqlite3_free(error);
        throw StoreError(message);
    }
}

// Takes no lock itself: its callers already hold `_mutex`. The query must have one parameter,
// `?1`.
std::optional<Account> Store::accountWhere(const char* sql, std::string_view value) {
    Statement st(_db, sql);
    st.bind(1, value);
    if (!st.step()) return std::nullopt;
    return accountFrom(st);
}

std::optional<Account> Store::accountByEmail(std::string_view email) {
    std::lock_guard lock(_mutex);
    return accountWhere("SELECT playerid, email, platformid, password_hash FROM accounts WHERE email = ?1", email);
}

std::optional<Account> Store::accountById(std::string_view playerid) {
    std::lock_guard lock(_mutex);
    return accountWhere("SELECT playerid, email, platformid, password_hash FROM accounts WHERE playerid = ?1",
                        playerid);
}

// Finds the account or creates it in one step, so two first logins with the same platform id end
// up with one account.
Account Store::accountForPlatform(std::string_view platformid, double now) {
    std::lock_guard lock(_mutex);
    Transaction tx(_db);
    auto found = accountWhere(
        "SELECT playerid, email, platformid, password_hash FROM accounts WHERE platformid = ?1", platformid);
    // Leaves without a commit; the rollback has nothing to undo.
    if (found) return *found;
    Account account{newPlayerId(), std::nullopt, std::string(platformid), std::nullopt};
    Statement(_db, "INSERT INTO accounts (playerid, platformid, created_at) VALUES (?1, ?2, ?3)")
        .bind(1, account.playerid)
        .bind(2, platformid)
        .bind(3, now)
        .run();
    tx.commit();
    return account;
}

// Gives nothing when the email is taken. The account and its first save are committed together, so
// a failed save leaves no account behind.
std::optional<std::string> Store::createEmailAccount(std::string_view email,
                                                     const std::optional<std::string>& passwordHash,
                                                     const std::optional<StoredSave>& save, int kgame, double now) {
    std::lock_guard lock(_mutex);
    Transaction tx(_db);
    if (accountWhere("SELECT playerid, email, platformid, password_hash FROM accounts WHERE email = ?1", email))
        return std::nullopt;
    std::string playerid = newPlayerId();
    Statement(_db, "INSERT INTO accounts (playerid, email, password_hash, created_at) VALUES (?1, ?2, ?3, ?4)")
        .bind(1, playerid)
        .bind(2, email)
        .bind(3, passwordHash)
        .bind(4, now)
        .run();
    if (save) {
        Statement(_db,
                  "INSERT INTO saves (playerid, kgame, save, dtick_played, force_server_load, saved_at) "
                  "VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
            .bind(1, playerid)
            .bind(2, kgame)
            .bind(3, save->save)
            .bind(4, save->dtickPlayed)
            .bind(5, save->fForceServerLoad ? 1 : 0)
            .bind(6, now)
            .run();
    }
    tx.commit();
    return playerid;
}

// The test for an unset password is part of the UPDATE, so of two calls for one player only the
// first succeeds. False means the player is unknown or already has a password.
bool Store::setPasswordIfUnset(std::string_view playerid, std::string_view passwordHash) {
    std::lock_guard lock(_mutex);
    Statement(_db, "UPDATE accounts SET password_hash = ?2 WHERE playerid = ?1 AND password_hash IS NULL")
        .bind(1, playerid)
        .bind(2, passwordHash)
        .run();
    // Must be read under the same lock, before another thread's write replaces the count.
    return sqlite3_changes(_db) == 1;
}

std::optional<StoredSave> Store::save(std::string_view playerid, int kgame) {
    std::lock_guard lock(_mutex);
    Statement st(_db, "SELECT save, dtick_played, force_server_load FROM saves WHERE playerid = ?1 AND kgame = ?2");
    st.bind(1, playerid).bind(2, kgame);
    if (!st.step()) return std::nullopt;
    return StoredSave{st.text(0), st.real(1), st.integer(2) != 0};
}

Store::PutResult Store::putSave(std::string_view playerid, int kgame, const StoredSave& save, double now,
                                bool fForce) {
    std::lock_guard lock(_mutex);
    Transaction tx(_db);
    // Checked first so an unknown player gets its own result instead of a foreign key error from
    // the insert.
    if (!accountWhere("SELECT playerid, email, platformid, password_hash FROM accounts WHERE playerid = ?1",
                      playerid))
        return PutResult::NoPlayer;
    // Without force, a save with less played time than the stored one is refused: 400 against a
    // stored 500 gives Older, while an equal 500 is stored. A stored text that no longer parses
    // counts as 0.
    if (!fForce) {
        Statement stored(_db, "SELECT save FROM saves WHERE playerid = ?1 AND kgame = ?2");
        stored.bind(1, playerid).bind(2, kgame);
        // The game reads played time from the saves themselves when it picks a copy; so does this.
        if (stored.step() && checkSave(stored.text(0)).dtickPlayed > checkSave(save.save).dtickPlayed)
            return PutResult::Older;
    }
    // Inserts the first save for this player and `kgame`, or overwrites the existing row, so there
    // is never more than one.
    Statement(_db,
              "INSERT INTO saves (playerid, kgame, save, dtick_played, force_server_load, saved_at) "
              "VALUES (?1, ?2, ?3, ?4, ?5, ?6) "
              "ON CONFLICT (playerid, kgame) DO UPDATE SET save = excluded.save, "
              "dtick_played = excluded.dtick_played, force_server_load = excluded.force_server_load, "
              "saved_at = excluded.saved_at")
        .bind(1, playerid)
        .bind(2, kgame)
        .bind(3, save.save)
        .bind(4, save.dtickPlayed)
        .bind(5, save.fForceServerLoad ? 1 : 0)
        .bind(6, now)
        .run();
    tx.commit();
    return PutResult::Stored;
}

// Sets the flag in both the save text and the column, so the two agree. Played time and `saved_at`
// stay as they were.
bool Store::markForceServerLoad(std::string_view playerid, int kgame) {
    std::lock_guard lock(_mutex);
    Transaction tx(_db);
    Statement st(_db, "SELECT save FROM saves WHERE playerid = ?1 AND kgame = ?2");
    st.bind(1, playerid).bind(2, kgame);
    if (!st.step()) return false;
    auto save = nlohmann::json::parse(st.text(0), nullptr, false);
    // The key check comes before `save["Player"]`, which on a non-const object would add a missing
    // key. A save that fails here stays unchanged.
    if (!save.is_object() || !save.contains("Player") || !save["Player"].is_object()) return false;
    save["Player"]["fForceServerLoad"] = true;
    Statement(_db, "UPDATE saves SET save = ?3, force_server_load = 1 WHERE playerid = ?1 AND kgame = ?2")
        .bind(1, playerid)
        .bind(2, kgame)
        .bind(3, save.dump())
        .run();
    tx.commit();
    return true;
}

// Keeps one row per player and board, with the best score; the name is replaced even when the
// score isn't better. The update reads the old row throughout: after 100 with seq 1, another 100
// keeps seq 1, while 120 takes the next free seq and so ranks behind anyone already at 120.
void Store::addScore(std::string_view board, std::string_view playerid, std::string_view name, double score) {
    std::lock_guard lock(_mutex);
    Transaction tx(_db);
    // A later equal score keeps the earlier place: ties rank by who reached the score first.
    Statement(_db,
              "INSERT INTO scores (leaderboard, playerid, name, score, seq) "
              "VALUES (?1, ?2, ?3, ?4, (SELECT coalesce(max(seq), 0) + 1 FROM scores)) "
              "ON CONFLICT (leaderboard, playerid) DO UPDATE SET name = excluded.name, "
              "seq = CASE WHEN excluded.score > score THEN excluded.seq ELSE seq END, "
              "score = max(score, excluded.score)")
        .bind(1, board)
        .bind(2, playerid)
        .bind(3, name)
        .bind(4, score)
        .run();
    tx.commit();
}

// Places count from 0 over the whole board: with offset 20, the third row returned has place 22.
// An offset past the end gives an empty list.
std::vector<ScoreRow> Store::scores(std::string_view board, std::int64_t offset, std::int64_t count) {
    std::lock_guard lock(_mutex);
    Statement st(_db,
                 "SELECT name, score FROM scores WHERE leaderboard = ?1 ORDER BY score DESC, seq LIMIT ?2 OFFSET ?3");
    st.bind(1, board).bind(2, count).bind(3, offset);
    std::vector<ScoreRow> rows;
    while (st.step()) rows.push_back(ScoreRow{offset + static_cast<std::int64_t>(rows.size()), st.text(0), st.real(1)});
    return rows;
}

// Counts the rows ahead in the same order as `scores`, but starting from 1. With scores of 300,
// 200 (seq 4) and 200 (seq 7), the last has two ahead and gets rank 3 of 3. Gives nothing when the
// player has no score on the board.
std::optional<Rank> Store::rank(std::string_view board, std::string_view playerid) {
    std::lock_guard lock(_mutex);
    Statement st(_db,
                 "SELECT 1 + (SELECT count(*) FROM scores o WHERE o.leaderboard = s.leaderboard AND "
                 "(o.score > s.score OR (o.score = s.score AND o.seq < s.seq))), "
                 "(SELECT count(*) FROM scores c WHERE c.leaderboard = s.leaderboard), s.score "
                 "FROM scores s WHERE s.leaderboard = ?1 AND s.playerid = ?2");
    st.bind(1, board).bind(2, playerid);
    if (!st.step()) return std::nullopt;
    return Rank{st.integer(0), st.integer(1), st.real(2)};
}

bool Store::fKnownTable(std::string_view table) {
    for (auto known : kTables)
        if (known == table) return true;
    return false;
}

// Turns a whole table into an array of objects keyed by column name.
nlohmann::json Store::rows(std::string_view table) {
    // The table name goes into the SQL text, so only the fixed names reach it.
    std::string sql;
    for (auto known : kTables)
        if (known == table) sql = "SELECT * FROM " + std::string(known) + " ORDER BY rowid";
    if (sql.empty()) throw StoreError("unknown table");
    std::lock_guard lock(_mutex);
    Statement st(_db, sql.c_str());
    auto rows = nlohmann::json::array();
    while (st.step()) {
        auto row = nlohmann::json::object();
        for (int i = 0; i < st.columns(); ++i) {
            // SQLite types belong to each value rather than to the column, so the type is asked
            // for again in every row.
            switch (st.type(i)) {
                case SQLITE_NULL: row[st.name(i)] = nullptr; break;
                case SQLITE_INTEGER: row[st.name(i)] = st.integer(i); break;
                case SQLITE_FLOAT: row[st.name(i)] = st.real(i); break;
                default: row[st.name(i)] = st.text(i); break;
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace gameserver
