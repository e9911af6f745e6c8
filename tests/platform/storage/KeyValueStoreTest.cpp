#include "platform/storage/KeyValueStore.h"

#include "platform/files/Files.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <optional>

namespace fs = std::filesystem;
using nlohmann::json;
using plat::KeyValueStore;

namespace {

class KeyValueStoreTest : public ::testing::Test {
public:

    std::unique_ptr<KeyValueStore> openStore() {
        auto result = KeyValueStore::open(file);
        EXPECT_TRUE(result) << result.error();
        return std::move(*result);
    }

    // Runs SQL on the file behind the store's back, as another program or a damaged disk would.
    void rawSql(const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        char* message = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
        sqlite3_free(message);
        sqlite3_close(db);
    }

    // An object row whose member nests arrays so that the row reaches levels deep.
    static std::string nestedRow(int levels) {
        return R"({"exists":true,"deep":)" + std::string(levels - 1, '[') + std::string(levels - 1, ']') + "}";
    }

    static std::string bytesOf(const fs::path& path) {
        const auto text = plat::Files::readText(path);
        return text ? *text : "";
    }

    testsupport::TempDir tempDir;
    const fs::path dir = tempDir.path();
    const fs::path file = dir / "user" / "store.db";
};

TEST_F(KeyValueStoreTest, ValuesSurviveReopenAfterFlushOnly) {
    const json saveObject = {{"Player", {{"dtickPlayed", 123456.0}}}, {"name", "O'Brien\"; DROP TABLE objects;--"}};
    {
        auto store = openStore();
        EXPECT_TRUE(store->object("save").empty());
        store->set("save", "exists", true);
        store->set("save", "objectSave", saveObject);
        store->set("version", "version", "1.2.3");
        EXPECT_TRUE(store->hasUnflushedChanges());
        EXPECT_EQ(store->flush(), "");
        EXPECT_FALSE(store->hasUnflushedChanges());
        store->set("save", "id", 42);  // never flushed
    }
    auto store = openStore();
    EXPECT_EQ(store->get("save", "exists"), true);
    EXPECT_EQ(store->get("save", "objectSave"), saveObject);
    EXPECT_EQ(store->get("version", "version"), "1.2.3");
    EXPECT_FALSE(store->has("save", "id"));
    EXPECT_TRUE(store->get("save", "id").is_null());
}

TEST_F(KeyValueStoreTest, EraseAndClearAreWrittenByFlush) {
    {
        auto store = openStore();
        store->set("save", "id", 7);
        store->set("save", "kloadtype", "All");
        store->set("version", "fShowUpdate", true);
        ASSERT_EQ(store->flush(), "");
        store->clear("save");
        store->erase("version", "fShowUpdate");
        store->set("save", "exists", false);
        ASSERT_EQ(store->flush(), "");
    }
    auto store = openStore();
    EXPECT_EQ(store->object("save"), json({{"exists", false}}));
    EXPECT_TRUE(store->object("version").empty());
}

TEST_F(KeyValueStoreTest, FailedFlushKeepsAllOldDataAndRetriesLater) {
    {
        auto store = openStore();
        store->set("save", "objectSave", {{"coin", 1}});
        store->set("version", "version", "1.0");
        ASSERT_EQ(store->flush(), "");
    }
    // The second object's write fails inside the transaction, after the first one was written.
    rawSql("CREATE TRIGGER failVersion BEFORE UPDATE ON objects WHEN NEW.name = 'version' "
           "BEGIN SELECT RAISE(ABORT, 'disk trouble'); END;");
    {
        auto store = openStore();
        store->set("save", "objectSave", {{"coin", 2}});
        store->set("version", "version", "2.0");
        const std::string error = store->flush();
        EXPECT_NE(error.find("disk trouble"), std::string::npos) << error;
        EXPECT_TRUE(store->hasUnflushedChanges());
        EXPECT_EQ(store->get("save", "objectSave"), json({{"coin", 2}}));  // memory keeps the new data
        {
            auto reader = openStore();
            EXPECT_EQ(reader->get("save", "objectSave"), json({{"coin", 1}}));
            EXPECT_EQ(reader->get("version", "version"), "1.0");
        }

        rawSql("DROP TRIGGER failVersion");
        EXPECT_EQ(store->flush(), "");
    }
    auto store = openStore();
    EXPECT_EQ(store->get("save", "objectSave"), json({{"coin", 2}}));
    EXPECT_EQ(store->get("version", "version"), "2.0");
}

TEST_F(KeyValueStoreTest, UnreadableFilesGiveAnErrorAndStayAsTheyWere) {
    struct Case {
        const char* name;
        std::function<void(KeyValueStoreTest&)> damage;
    };
    const Case cases[] = {
        {"garbage bytes",
         [](KeyValueStoreTest& t) {
             fs::create_directories(t.file.parent_path());
             std::ofstream(t.file, std::ios::binary) << std::string(5000, '\x5a') << "not a database";
         }},
        {"truncated database",
         [](KeyValueStoreTest& t) {
             {
                 auto store = t.openStore();
                 store->set("save", "objectSave", {{"big", std::string(20000, 'x')}});
                 ASSERT_EQ(store->flush(), "");
             }
             fs::resize_file(t.file, fs::file_size(t.file) / 2);
         }},
        {"object that is not JSON",
         [](KeyValueStoreTest& t) {
             t.openStore();
             t.rawSql("INSERT INTO objects (name, data) VALUES ('save', '{\"exists\": tru')");
         }},
        // Copying or printing a value that deep would end the program at every start.
        {"object nested 50,000 deep",
         [](KeyValueStoreTest& t) {
             t.openStore();
             t.rawSql("INSERT INTO objects (name, data) VALUES ('version', '" + nestedRow(50'000) + "')");
         }},
        {"object nested one level too deep",
         [](KeyValueStoreTest& t) {
             t.openStore();
             t.rawSql("INSERT INTO objects (name, data) VALUES ('save', '" + nestedRow(KeyValueStore::depthMaxDefault + 1) + "')");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        c.damage(*this);
        const std::string before = bytesOf(file);
        const auto result = KeyValueStore::open(file);
        EXPECT_FALSE(result);
        EXPECT_NE(result.error().find(file.string()), std::string::npos) << result.error();
        EXPECT_EQ(bytesOf(file), before);
        EXPECT_FALSE(fs::exists(file.string() + "-journal"));
    }
}

TEST_F(KeyValueStoreTest, RowsNestedUpToTheLimitOpenAndADeeperLimitCanBeAsked) {
    openStore();
    rawSql("INSERT INTO objects (name, data) VALUES ('save', '" + nestedRow(KeyValueStore::depthMaxDefault) + "')");
    EXPECT_EQ(openStore()->get("save", "exists"), true);
    EXPECT_FALSE(KeyValueStore::open(file, 100));
}

TEST_F(KeyValueStoreTest, TextsAreStoredAsTheyStandAndReadBackAsStrings) {
    const std::string text = R"({"b":1,"a":"O'Brien \"quoted\""})";
    {
        auto store = openStore();
        store->set("save", "exists", true);
        store->setText("save", "objectSave", text);
        EXPECT_EQ(store->get("save", "objectSave"), text);
        ASSERT_EQ(store->flush(), "");
    }
    auto store = openStore();
    EXPECT_EQ(store->get("save", "objectSave"), text);
    EXPECT_EQ(store->object("save"), json({{"exists", true}, {"objectSave", text}}));

    // On disk the text is the very bytes given, outside the object's row.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    auto column = [db](const char* sql) {
        sqlite3_stmt* stmt = nullptr;
        std::string value;
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
            value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
        return value;
    };
    EXPECT_EQ(column("SELECT data FROM texts WHERE name = 'save' AND key = 'objectSave'"), text);
    EXPECT_EQ(column("SELECT data FROM objects WHERE name = 'save'"), R"({"exists":true})");
    sqlite3_close(db);
}

TEST_F(KeyValueStoreTest, AValueKeptInTheObjectsRowBecomesATextAndBackInOneFlushEach) {
    {
        auto store = openStore();
        store->set("save", "objectSave", "old layout");
        store->set("save", "id", 7);
        ASSERT_EQ(store->flush(), "");
    }
    {
        auto store = openStore();
        EXPECT_EQ(store->get("save", "objectSave"), "old layout");
        store->setText("save", "objectSave", "{}");
        ASSERT_EQ(store->flush(), "");
    }
    {
        auto store = openStore();
        EXPECT_EQ(store->object("save"), json({{"id", 7}, {"objectSave", "{}"}}));
        store->set("save", "objectSave", 5);
        ASSERT_EQ(store->flush(), "");
    }
    {
        auto store = openStore();
        EXPECT_EQ(store->get("save", "objectSave"), 5) << "a plain value again, its text row gone";
        store->setText("save", "objectSave", "{\"a\":1}");
        store->setText("version", "notes", "[]");
        ASSERT_EQ(store->flush(), "");
        store->clear("save");
        store->erase("version", "notes");
        EXPECT_TRUE(store->hasUnflushedChanges());
        ASSERT_EQ(store->flush(), "");
    }
    auto store = openStore();
    EXPECT_TRUE(store->object("save").empty());
    EXPECT_TRUE(store->object("version").empty());
}

TEST_F(KeyValueStoreTest, AFailedTextWriteKeepsTheWholeOldFlush) {
    {
        auto store = openStore();
        store->set("save", "exists", true);
        store->setText("save", "objectSave", "first");
        ASSERT_EQ(store->flush(), "");
    }
    rawSql("CREATE TRIGGER failText BEFORE UPDATE ON texts BEGIN SELECT RAISE(ABORT, 'disk trouble'); END;");
    auto store = openStore();
    store->set("save", "exists", false);
    store->setText("save", "objectSave", "second");
    EXPECT_NE(store->flush().find("disk trouble"), std::string::npos);
    {
        auto reader = openStore();
        EXPECT_EQ(reader->get("save", "exists"), true) << "the object's row went back with the text";
        EXPECT_EQ(reader->get("save", "objectSave"), "first");
    }
    rawSql("DROP TRIGGER failText");
    ASSERT_EQ(store->flush(), "");
    auto reader = openStore();
    EXPECT_EQ(reader->get("save", "objectSave"), "second");
    EXPECT_EQ(reader->get("save", "exists"), false);
}

TEST_F(KeyValueStoreTest, AFailedFirstTextFlushIsRetriedOnceTheTroubleIsGone) {
    {
        auto store = openStore();
        store->set("version", "version", "1.0");
        ASSERT_EQ(store->flush(), "");
    }
    // The texts table this flush makes goes back with the failed transaction.
    rawSql("CREATE TRIGGER failVersion BEFORE UPDATE ON objects WHEN NEW.name = 'version' "
           "BEGIN SELECT RAISE(ABORT, 'disk trouble'); END;");
    auto store = openStore();
    store->set("version", "version", "2.0");
    store->setText("save", "objectSave", "first");
    EXPECT_NE(store->flush().find("disk trouble"), std::string::npos);
    rawSql("DROP TRIGGER failVersion");
    ASSERT_EQ(store->flush(), "");
    store->setText("save", "objectSave", "second");
    ASSERT_EQ(store->flush(), "");
    auto reader = openStore();
    EXPECT_EQ(reader->get("save", "objectSave"), "second");
    EXPECT_EQ(reader->get("version", "version"), "2.0");
}

TEST_F(KeyValueStoreTest, FlushReportsValuesThatCannotBeEncoded) {
    auto store = openStore();
    store->set("save", "name", std::string("\xff\xfe", 2));  // not UTF-8
    EXPECT_NE(store->flush(), "");
    store->set("save", "name", "fixed");
    EXPECT_EQ(store->flush(), "");
}

// A write on a thread of its own writes what was changed when it began; what changes meanwhile waits
// for the next flush, and the outcome is given once.
TEST_F(KeyValueStoreTest, ABackgroundWriteTakesTheChangesAsTheyStoodAndTellsItsOutcomeOnce) {
    auto store = openStore();
    store->set("save", "exists", true);
    store->setText("save", "objectSave", "first");
    store->flushInBackground();
    EXPECT_TRUE(store->hasUnflushedChanges()) << "until the write is done";
    store->setText("save", "objectSave", "second");
    store->set("version", "version", "1.0");
    store->waitForBackgroundWrite();
    {
        auto reader = openStore();
        EXPECT_EQ(reader->get("save", "exists"), true);
        EXPECT_EQ(reader->get("save", "objectSave"), "first");
        EXPECT_TRUE(reader->get("version", "version").is_null());
    }
    EXPECT_EQ(store->takeBackgroundResult(), std::optional<std::string>(""));
    EXPECT_EQ(store->takeBackgroundResult(), std::nullopt) << "told once";
    EXPECT_TRUE(store->hasUnflushedChanges()) << "the later changes wait";
    store->flushInBackground();
    store->waitForBackgroundWrite();
    EXPECT_FALSE(store->hasUnflushedChanges());
    auto reader = openStore();
    EXPECT_EQ(reader->get("save", "objectSave"), "second");
    EXPECT_EQ(reader->get("version", "version"), "1.0");
}

// A background write that fails writes nothing; its changes count as changed again, those changed
// since it began as they stand now.
TEST_F(KeyValueStoreTest, AFailedBackgroundWriteGivesItsChangesBackForTheNextFlush) {
    {
        auto store = openStore();
        store->setText("save", "objectSave", "first");
        store->setText("save", "backup", "kept");
        ASSERT_EQ(store->flush(), "");
    }
    rawSql("CREATE TRIGGER failText BEFORE UPDATE ON texts BEGIN SELECT RAISE(ABORT, 'disk trouble'); END;");
    auto store = openStore();
    store->setText("save", "objectSave", "second");
    store->erase("save", "backup");
    store->flushInBackground();
    store->setText("save", "backup", "again");
    store->waitForBackgroundWrite();
    const auto outcome = store->takeBackgroundResult();
    ASSERT_TRUE(outcome.has_value());
    EXPECT_NE(outcome->find("disk trouble"), std::string::npos) << *outcome;
    EXPECT_TRUE(store->hasUnflushedChanges());
    {
        auto reader = openStore();
        EXPECT_EQ(reader->get("save", "objectSave"), "first");
        EXPECT_EQ(reader->get("save", "backup"), "kept");
    }
    rawSql("DROP TRIGGER failText");
    store->flushInBackground();
    store->waitForBackgroundWrite();
    EXPECT_EQ(store->takeBackgroundResult(), std::optional<std::string>(""));
    EXPECT_FALSE(store->hasUnflushedChanges());
    auto reader = openStore();
    EXPECT_EQ(reader->get("save", "objectSave"), "second");
    EXPECT_EQ(reader->get("save", "backup"), "again");
}

// A flush, as a quit makes, waits for the background write under way and then writes the rest;
// a store closed meanwhile waits for it too.
TEST_F(KeyValueStoreTest, AFlushAndAClosingStoreWaitForTheBackgroundWrite) {
    {
        auto store = openStore();
        store->setText("save", "objectSave", "first");
        store->flushInBackground();
        store->set("save", "exists", true);
        EXPECT_EQ(store->flush(), "");
        EXPECT_FALSE(store->writing());
        EXPECT_FALSE(store->hasUnflushedChanges());
        store->setText("save", "objectSave", "second");
        store->flushInBackground();
    }
    auto reader = openStore();
    EXPECT_EQ(reader->get("save", "objectSave"), "second");
    EXPECT_EQ(reader->get("save", "exists"), true);
}

}  // namespace
