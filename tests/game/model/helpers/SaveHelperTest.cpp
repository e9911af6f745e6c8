/*
 * Runs SaveHelper against a real store file and checks what is kept in memory, what reaches the
 * disk and what the player is told. A test usually prepares the file, starts the game with
 * initNormal(), changes the player, and calls save() and flush(). save() updates the copy that
 * getObjectSave() returns, and the file changes when a flush or a background write follows, which
 * is why the tests look at both places. Hooks, guest state and the server's copy are set on the
 * fixture before the step that uses them. A refused load shows as a save lock, a notice and an
 * untouched stored copy.
 */
#include "support/SaveWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <sqlite3.h>

#include "helpers/PlatHelper.h"
#include "platform/files/Files.h"

namespace {

class SaveHelperTest : public SaveWorld {
protected:
    // A save as this game writes it, with the player section given.
    static SaveObject saveWith(SaveObject playerSection) {
        // The id comes first and the date last, as in a save the game writes. The date lies a
        // minute before the test clock's start, so it can't be mistaken for that of a save made
        // during the test.
        SaveObject object = {{"id", 77}, {"General", SaveObject::object()}, {"Player", std::move(playerSection)},
                             {"BuildPhase", SaveObject::object()}, {"versionCurrent", "2.0.9"},
                             {"date", SaveHelper::dateToText(kNow - 60'000)}};
        return object;
    }

    // The save is kept in the store as one JSON text, so it is parsed again here. Nothing is
    // returned when the row is absent or holds something other than text, and callers that
    // dereference the result rely on a save having been flushed.
    std::optional<SaveObject> storedSave() const {
        const nlohmann::json text = storedOnDisk("objectSave");
        if (!text.is_string()) return std::nullopt;
        return SaveObject::parse(text.get<std::string>());
    }

    // Puts a row into the file through a store handle of its own, so tests call it before the game
    // opens the store. flush() returns the error text, empty on success. A failed ASSERT leaves
    // this helper but not the test that called it.
    void writeStore(const std::string& key, nlohmann::json value) {
        auto opened = plat::KeyValueStore::open(storeFile());
        ASSERT_TRUE(opened) << opened.error();
        (*opened)->set("save", key, std::move(value));
        ASSERT_EQ((*opened)->flush(), "");
    }
};

TEST_F(SaveHelperTest, SaveSurvivesARestartWithItsKeysInOrder) {
    bool fContinued = false;
    SaveHelper::initNormal(false, [&] { fContinued = true; });
    ASSERT_TRUE(fContinued);
    EXPECT_TRUE(storedOnDisk("id").is_number()) << "a new game's id is flushed at once";
    EXPECT_TRUE(storedOnDisk("exists").is_null()) << "exists comes with the first save";

    player = {123'000, 42.5, 0};
    Settings::inst().fNotifyShips = false;
    SaveHelper::save();
    SaveHelper::flush();
    // The id is read back before the restart, so the later comparison shows that a second start
    // keeps it instead of drawing a new one.
    const auto id = storedOnDisk("id");

    restart();
    SaveHelper::initNormal(false, {});
    EXPECT_EQ(player.dtickPlayed, 123'000);
    EXPECT_EQ(player.gold, 42.5);
    EXPECT_FALSE(Settings::inst().fNotifyShips);
    EXPECT_EQ(storedOnDisk("id"), id);

    const auto stored = SaveHelper::getObjectSave();
    ASSERT_TRUE(stored);
    std::vector<std::string> keys;
    for (const auto& item : stored->items()) keys.push_back(item.key());
    // The comparison covers order as well as content, so a key that is added, dropped or moved
    // fails here. There is no dtickSaveServer and no CheevoDaily, as this game has neither saved
    // to a server nor started a daily quest.
    const std::vector<std::string> expected = {
        "id", "email", "Account", "Experience", "ExperienceWork", "Stone", "Clay", "Iron", "Marble", "Coal", "Gold",
        "Lumber", "Wool", "Stamina", "Casino_Stamina", "Ship_Stamina", "Inn_Coins", "Cloth", "Coin", "Oil", "Paper",
        "General", "Artifacts", "Special", "Workers", "Leaderboard", "Review", "Player", "BuildPhase",
        "versionCurrent", "Settings", "Avatar", "Special_Event", "date"};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(stored->at("versionCurrent"), "2.0.9");
    EXPECT_EQ(stored->at("id"), id);
}

// The start-up chain opens the store early, for the asset scale and the version; a player who
// quits while the remote configuration loads, or after it stopped the game, gets a save then.
TEST_F(SaveHelperTest, NothingIsSavedBeforeTheSaveIsLoadedOrANewGameStarted) {
    writeStore("exists", true);
    writeStore("objectSave", saveWith({{"dtickPlayed", 900}, {"gold", 40}}).dump());
    const auto before = storedOnDisk("objectSave");
    // Opens the store without loading the game from it. From here on save() has somewhere to
    // write, yet it must hold back, because the game still has its default values and not the
    // stored 40 gold.
    ASSERT_NE(SaveHelper::getLocalSave(), nullptr);
    SaveHelper::save(true);
    SaveHelper::flush();
    EXPECT_EQ(storedOnDisk("objectSave"), before) << "the game's defaults never replace the stored game";

    SaveHelper::initNormal(false, {});
    ASSERT_EQ(player.gold, 40);
    player.gold = 41;
    SaveHelper::save();
    SaveHelper::flush();
    EXPECT_EQ(storedSave()->at("Player").at("gold"), 41) << "once loaded, the game saves";

    // A first start: nothing before the new game either, or the next start would take the
    // defaults for a stored game.
    std::filesystem::remove(storeFile());
    // With the file gone and the game restarted, the next getLocalSave() opens an empty store, as
    // on a first start.
    restart();
    ASSERT_NE(SaveHelper::getLocalSave(), nullptr);
    SaveHelper::save();
    SaveHelper::flush();
    EXPECT_TRUE(storedOnDisk("exists").is_null());
    SaveHelper::initNormal(false, {});
    SaveHelper::save();
    SaveHelper::flush();
    EXPECT_EQ(storedOnDisk("exists"), true);
}

TEST_F(SaveHelperTest, AStoreRowNestedTooDeepIsReportedAndLeftAsItWas) {
    writeStore("exists", true);
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(storeFile().c_str(), &db), SQLITE_OK);
        // The row is 50,000 arrays deep where 256 levels are allowed. It goes in as plain SQL
        // text, so the test itself never has to build a value of that depth.
        const std::string row = R"({"version":"2.0.9","deep":)" + std::string(50'000, '[') + std::string(50'000, ']') + "}";
        const std::string sql = "INSERT INTO objects (name, data) VALUES ('version', '" + row + "')";
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    // Compares the file byte for byte and not row by row, so any write by the game would show,
    // even one that leaves the readable rows equal.
    const auto bytes = [this] {
        const auto text = plat::Files::readText(storeFile());
        return text ? *text : std::string();
    };
    const std::string before = bytes();

    // The broken row is the version and not the save itself, and that is enough to stop the load,
    // report it and keep later saves from writing.
    SaveHelper::initNormal(false, {});
    ASSERT_EQ(notices->open.size(), 1u);
    EXPECT_EQ(notices->open[0].title, "Load Error");
    EXPECT_NE(notices->open[0].text.find("nested deeper than 256 levels"), std::string::npos) << notices->open[0].text;
    SaveHelper::save();
    SaveHelper::flush();
    EXPECT_EQ(bytes(), before);
    notices->answer(1);
    EXPECT_EQ(cExit, 1);
}

// A disk that keeps refusing writes: every autosave tries again, and the player hears of it once
// until a write succeeds; a later fault is told again.
TEST_F(SaveHelperTest, AFailingDiskIsToldOnceWhileTheFaultLasts) {
    SaveHelper::initNormal(false, {});
    SaveHelper::save();
    // The row for the save must exist before the trigger is set: the trigger fires on UPDATE, and
    // a first INSERT would pass it by.
    ASSERT_TRUE(SaveHelper::flush());
    // Changes the database over a second connection that is closed straight away, so it holds no
    // lock when the game writes next.
    auto onStore = [this](const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(storeFile().c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    };
    // RAISE(ABORT) makes the update fail and undoes the statement, so the earlier save stays
    // readable while the fault lasts.
    const std::string fail = "CREATE TRIGGER failText BEFORE UPDATE ON texts BEGIN SELECT RAISE(ABORT, 'disk trouble'); END;";
    onStore(fail);
    for (int i = 0; i < 4; ++i) {
        player.gold = i;
        SaveHelper::save();
        EXPECT_FALSE(SaveHelper::flush()) << i;
    }
    ASSERT_EQ(notices->messages.size(), 1u);
    // rfind() with position 0 can match only at the start of the text, so a result of 0 means that
    // the message begins with these words.
    EXPECT_EQ(notices->messages[0].rfind("Error Saving file: Error ", 0), 0u) << notices->messages[0];

    onStore("DROP TRIGGER failText");
    // The player's gold is still 3 from the last failed round. This write succeeds, which also
    // ends the fault, so the failure forced below counts as a new one and brings the second
    // message.
    SaveHelper::save();
    EXPECT_TRUE(SaveHelper::flush());
    EXPECT_EQ(storedSave()->at("Player").at("gold"), 3) << "the next write takes what was kept";
    onStore(fail);
    player.gold = 9;
    SaveHelper::save();
    EXPECT_FALSE(SaveHelper::flush());
    EXPECT_EQ(notices->messages.size(), 2u) << "a new fault is told again";
}

// The autosave's writes go on beside the ticks: one that fails is told once however many fail,
// what it held is written by the next that succeeds, and a flush waits for the write under way.
TEST_F(SaveHelperTest, FailingAutosaveWritesAreToldOnceAndTheirSaveIsWrittenLater) {
    SaveHelper::initNormal(false, {});
    plat::KeyValueStore* store = SaveHelper::getLocalSave();
    SaveHelper::save();
    ASSERT_TRUE(SaveHelper::flush());
    auto onStore = [this](const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(storeFile().c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    };
    onStore("CREATE TRIGGER failText BEFORE UPDATE ON texts BEGIN SELECT RAISE(ABORT, 'disk trouble'); END;");
    // Each autosave's write, started 3 s after it, is done before the next second's tick looks.
    for (int i = 0; i < 4; ++i) {
        // Each round is five ticks and ends with an autosave of this value, whose write starts
        // three ticks into the next round. After four rounds the writes for gold 0, 1 and 2 have
        // been tried and failed, and the save with gold 3 is still waiting.
        player.gold = i;
        for (int second = 0; second < 5; ++second) {
            tick();
            store->waitForBackgroundWrite();
        }
    }
    ASSERT_EQ(notices->messages.size(), 1u);
    EXPECT_EQ(notices->messages[0].rfind("Error Saving file: Error ", 0), 0u) << notices->messages[0];
    EXPECT_NE(storedSave()->at("Player").at("gold"), 3);

    onStore("DROP TRIGGER failText");
    // The trigger is gone before the write of the save with gold 3 is due. It starts on the third
    // of these ticks and succeeds.
    tick(5);
    store->waitForBackgroundWrite();
    EXPECT_EQ(storedSave()->at("Player").at("gold"), 3) << "the next write takes what was kept";
    player.gold = 7;
    // The fifth of these ticks saves gold 7, whose own background write would be due three ticks
    // later. The flush below must bring it to disk now.
    tick(5);
    EXPECT_TRUE(SaveHelper::flush()) << "after the write under way, if one is";
    EXPECT_FALSE(store->hasUnflushedChanges());
    EXPECT_EQ(storedSave()->at("Player").at("gold"), 7);
    EXPECT_EQ(notices->messages.size(), 1u);
}

TEST_F(SaveHelperTest, SectionsWithoutOwnerPassThroughUnchanged) {
    // fClearSteamXmas has to be set here, or the load would empty Special_Event and the comparison
    // below would fail.
    SaveObject object = saveWith({{"dtickPlayed", 5}, {"fClearSteamXmas", true}});
    object["Workers"] = {{"Peasant", {{"level", 3}}}};
    object["Cheevo"] = {{"a1", true}};
    object["CheevoDaily"] = {{"seed", 9}, {"valueProgress", 2}};
    object["Special_Event"] = {{"halloween", {{"candies", 4}}}};
    SaveHelper::initNormal(false, {});
    // No save() follows before the sections are compared, so this checks what the load itself
    // leaves in the stored object.
    SaveHelper::load(object);
    const auto stored = SaveHelper::getObjectSave();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->at("Workers"), object["Workers"]);
    EXPECT_EQ(stored->at("Cheevo"), object["Cheevo"]);
    EXPECT_EQ(stored->at("CheevoDaily"), object["CheevoDaily"]);
    EXPECT_EQ(stored->at("Special_Event"), object["Special_Event"]);

    // Without fClearSteamXmas the event saves start empty, and no daily quest stays absent.
    object.erase("CheevoDaily");
    // With the flag gone the event section is still present in the copy being loaded, and it is
    // the load that empties it.
    object["Player"].erase("fClearSteamXmas");
    SaveHelper::load(object);
    EXPECT_EQ(SaveHelper::getObjectSave()->at("Special_Event"), SaveObject::object());
    EXPECT_FALSE(SaveHelper::getObjectSave()->contains("CheevoDaily"));
}

TEST_F(SaveHelperTest, LocksStopEverySaveAndReloadClearsItselfAfterFiveRefusals) {
    SaveHelper::initNormal(false, {});
    SaveHelper::save();
    SaveHelper::flush();
    const auto before = storedOnDisk("objectSave");

    SaveHelper::addSaveLock("reload");
    // Gold that differs from the stored save makes a wrongly accepted save visible in the file.
    player.gold = 999;
    for (int i = 0; i < 5; ++i) SaveHelper::save();
    EXPECT_EQ(SaveHelper::rgSaveLock(), std::vector<std::string>{"reload"});
    // This sixth call drops the lock but is itself still refused, as the flush below finds nothing
    // new to write. Saving works again from the next call on.
    SaveHelper::save();
    EXPECT_TRUE(SaveHelper::rgSaveLock().empty()) << "the 6th refusal in a row drops reload";
    SaveHelper::flush();
    EXPECT_EQ(storedOnDisk("objectSave"), before) << "refused saves write nothing";

    // Another reason first keeps "reload" in place however often saves are refused.
    SaveHelper::save();
    // The save just before went through, so the run of refusals starts again from none. Now
    // "loading" heads the list and ten refusals, twice as many as before, drop nothing.
    SaveHelper::addSaveLock("loading");
    SaveHelper::addSaveLock("reload");
    for (int i = 0; i < 10; ++i) SaveHelper::save();
    EXPECT_EQ(SaveHelper::rgSaveLock(), (std::vector<std::string>{"loading", "reload"}));

    // Removing a reason that isn't held does nothing. Adding a held one again keeps both entries,
    // so the list becomes loading, reload, loading. One removal takes the first match and leaves
    // reload, loading, so each lock needs an unlock of its own.
    SaveHelper::removeSaveLock("absent");
    SaveHelper::addSaveLock("loading");
    SaveHelper::removeSaveLock("loading");
    EXPECT_EQ(SaveHelper::rgSaveLock(), (std::vector<std::string>{"reload", "loading"}));
}

TEST_F(SaveHelperTest, ALockedServerSaveTellsTheCallerAndEndsOnClose) {
    SaveHelper::initNormal(false, {});
    SaveHelper::addSaveLock("loading");
    std::optional<bool> result;
    // The caller must get an answer even when the save is refused, or it would wait forever for a
    // server that was never asked.
    SaveHelper::save(true, [&](bool fOk) { result = fOk; });
    EXPECT_EQ(result, false);
    ASSERT_EQ(notices->messages.size(), 1u);
    EXPECT_EQ(notices->messages[0].rfind("There's a lock on your save for some reason: loading Contact the developer at ", 0),
              0u);
    // Closing the message is what ends the game, so the exit code is checked after the closer
    // runs.
    notices->closers[0]();
    EXPECT_EQ(cExit, 1);
}

TEST_F(SaveHelperTest, ServerSavesGoOnlyToAccountsAndCarryTheirTime) {
    std::vector<SaveObject> sent;
    // The hook is set before boot() so that it is in place when the game starts. It records what
    // would be sent and answers at once, which lets the test check results without waiting.
    extraHooks.setSave = [&](const SaveObject& object, std::function<void(bool)> callback) {
        sent.push_back(object);
        callback(true);
    };
    boot();
    SaveHelper::initNormal(false, {});
    std::optional<bool> result;
    SaveHelper::save(true, [&](bool fOk) { result = fOk; });
    // For a guest the callback reports success although nothing was sent, and the local save
    // carries no server time.
    EXPECT_EQ(result, true);
    EXPECT_TRUE(sent.empty()) << "a guest saves locally only";
    EXPECT_FALSE(SaveHelper::getObjectSave()->contains("dtickSaveServer"));

    // Guest state is looked up when saving, so this takes effect without another boot().
    fGuest = false;
    SaveHelper::save(true);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].at("dtickSaveServer"), kNow);
    EXPECT_EQ(SaveHelper::getObjectSave()->at("dtickSaveServer"), kNow);
}

TEST_F(SaveHelperTest, AutosaveEveryFifthTickServerAtThreeHundredFlushThreeLater) {
    int cServer = 0;
    extraHooks.setSave = [&](const SaveObject&, std::function<void(bool)> callback) {
        ++cServer;
        if (callback) callback(true);
    };
    fGuest = false;
    boot();
    SaveHelper::initNormal(false, {});
    plat::KeyValueStore* store = SaveHelper::getLocalSave();

    // The ticks add up as follows: 4 without a save, the 5th saves, 7 without a write, the 8th
    // starts it, 299 without a server save, and the 300th makes one.
    tick(4);
    EXPECT_TRUE(storedOnDisk("exists").is_null());
    tick();
    EXPECT_TRUE(store->hasUnflushedChanges()) << "the 5th tick saves";
    EXPECT_EQ(SaveHelper::getObjectSave()->at("date"), SaveHelper::dateToText(kNow + 5000))
        << "the save sees its own tick's second";
    tick(2);
    EXPECT_TRUE(storedOnDisk("exists").is_null());
    tick();
    // The write runs on its own thread, so the file may be read only after it has ended.
    store->waitForBackgroundWrite();
    EXPECT_EQ(storedOnDisk("exists"), true) << "written out from 3 s after the save, beside the frames";
    EXPECT_EQ(cServer, 0);
    tick(299 - 8);
    EXPECT_EQ(cServer, 0);
    tick();
    EXPECT_EQ(cServer, 1) << "the 300th tick saves to the server";
}

// A browser saves every 10th tick instead of every 5th; the server copy keeps its 300 ticks.
TEST_F(SaveHelperTest, AutosavePaceFollowsThePlatform) {
    const struct Case {
        const char* platform;
        bool fWeb;
        int ctickEvery;
    } cases[] = {{"desktop", false, 5}, {"web", true, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.platform);
        // The platform is set before the restart, so the game starts up under it.
        PlatHelper::setWeb(c.fWeb);
        std::vector<double> serverSaves;
        // The hook refers to the list of this pass, so it must be set anew for each platform
        // before the game is restarted.
        extraHooks.setSave = [&](const SaveObject& object, std::function<void(bool)> callback) {
            serverSaves.push_back(object.at("dtickSaveServer").get<double>());
            if (callback) callback(true);
        };
        fGuest = false;
        std::filesystem::remove(storeFile());
        restart();
        SaveHelper::initNormal(false, {});
        std::vector<int> ticksSaved;
        std::string dateLast;
        for (int second = 1; second <= 300; ++second) {
            tick();
            // A save is recognised by its new date. The clock moves on a second with each tick, so
            // two saves never share one, and before the first save both texts are empty and
            // nothing is counted.
            const std::string date = SaveHelper::getObjectSave() ? SaveHelper::getObjectSave()->at("date").get<std::string>() : "";
            if (date != dateLast) ticksSaved.push_back(second);
            dateLast = date;
        }
        // Put back before the first assertion that could leave the test, so later tests don't run
        // as a browser.
        PlatHelper::setWeb(false);
        ASSERT_GE(ticksSaved.size(), 2u);
        EXPECT_EQ(ticksSaved[0], c.ctickEvery);
        EXPECT_EQ(ticksSaved[1], 2 * c.ctickEvery);
        // Over 300 ticks this makes 60 saves on the desktop and 30 in a browser.
        EXPECT_EQ(ticksSaved.size(), static_cast<std::size_t>(300 / c.ctickEvery));
        EXPECT_EQ(ticksSaved.back(), 300);
        EXPECT_EQ(serverSaves, std::vector<double>{kNow + 300'000}) << "the 300th tick saves to the server";
        SaveHelper::getLocalSave()->waitForBackgroundWrite();
        EXPECT_EQ(storedOnDisk("exists"), true);
    }
}

// One way to break a good save. First spoil edits the object, then text turns the result into what
// is stored; most cases need just the first step and use the plain dump.
struct BadSave {
    const char* name;
    std::function<void(SaveObject&)> spoil;
    // The stored text itself, for what no save object can be made into; from the spoilt save without.
    std::function<std::string(const SaveObject&)> text = [](const SaveObject& o) { return o.dump(); };
    // GoogleTest calls this to print the parameter, so a failure shows the case's name and not the
    // raw bytes of its functions.
    friend void PrintTo(const BadSave& c, std::ostream* os) { *os << c.name; }
};

// The save with one member nested levels arrays deep, as a broken or hostile copy could be: no
// tree of it may be built, as copying one takes a stack frame per level.
std::string nestedSave(const SaveObject& save, int levels) {
    // substr(1) drops the opening brace of the dumped save, so its members follow the nested one
    // in the same object. Two levels give {"deep":[[]],"id":77 and so on. The object itself counts
    // as a level too.
    return R"({"deep":)" + std::string(levels, '[') + std::string(levels, ']') + "," + save.dump().substr(1);
}

class SaveHelperBadInput : public SaveHelperTest, public ::testing::WithParamInterface<BadSave> {};

TEST_P(SaveHelperBadInput, GoesToLoadErrorAndKeepsTheStoredCopy) {
    SaveObject object = saveWith({{"dtickPlayed", 5}, {"gold", 3}});
    // The good save has every section a load needs, so a refusal comes from the one thing spoilt
    // here.
    GetParam().spoil(object);
    writeStore("exists", true);
    writeStore("objectSave", GetParam().text(object));
    const auto before = storedOnDisk("objectSave");

    SaveHelper::initNormal(false, {});
    ASSERT_EQ(notices->open.size(), 1u);
    EXPECT_EQ(notices->open[0].title, "Load Error");
    EXPECT_EQ(notices->open[0].text.rfind(
                  "There was an error loading the game, saving has been disabled, please contact ", 0),
              0u);
    EXPECT_TRUE(SaveHelper::fSaveLocked());
    // Checking is finished before any part is handed out, so a fault in a late section must leave
    // the player untouched as well.
    EXPECT_EQ(player.cLoaded, 0) << "nothing of a broken save is loaded";

    // The save after the failed load must be refused, or the defaults in memory would replace a
    // copy that might still be repaired.
    SaveHelper::save();
    SaveHelper::flush();
    EXPECT_EQ(storedOnDisk("objectSave"), before);
    notices->answer(1);
    EXPECT_EQ(cExit, 1);
}

// The faults range from a wrong type or a missing section to values of the right type that can't
// be used, such as a level of 1.5, an id of 1e300 or a section version of 0. JustTooDeep sits on
// the edge: 256 arrays inside the object make 257 levels, one more than allowed. The names become
// parts of test names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveHelperBadInput,
    ::testing::Values(BadSave{"NotJson", [](SaveObject& o) { o = "{\"id\": 1, \"Player\": {"; }},
                      BadSave{"PlayerNotMap", [](SaveObject& o) { o["Player"] = "rich"; }},
                      BadSave{"NoGeneral", [](SaveObject& o) { o.erase("General"); }},
                      BadSave{"NoBuildPhase", [](SaveObject& o) { o.erase("BuildPhase"); }},
                      BadSave{"SettingsList", [](SaveObject& o) { o["Settings"] = SaveObject::array(); }},
                      BadSave{"SettingsFlagText", [](SaveObject& o) { o["Settings"] = {{"fMuteMusic", "yes"}}; }},
                      BadSave{"ResourceNumber", [](SaveObject& o) { o["Gold"] = 12; }},
                      BadSave{"VersionNumber", [](SaveObject& o) { o["versionCurrent"] = 209; }},
                      BadSave{"LevelText", [](SaveObject& o) { o["Player"]["iNewGamePlus"] = "two"; }},
                      BadSave{"NestedTooDeep", [](SaveObject&) {}, [](const SaveObject& o) { return nestedSave(o, 70'000); }},
                      BadSave{"JustTooDeep", [](SaveObject&) {}, [](const SaveObject& o) { return nestedSave(o, 256); }},
                      BadSave{"LevelNotWhole", [](SaveObject& o) { o["Player"]["iNGPSold"] = 1.5; }},
                      BadSave{"DividedFlagText", [](SaveObject& o) { o["Player"]["fDivideNGP"] = "no"; }},
                      BadSave{"IdOutOfRange", [](SaveObject& o) { o["id"] = 1e300; }},
                      BadSave{"SectionOfANewerGame", [](SaveObject& o) { o["Player"]["v"] = 2; }},
                      BadSave{"SectionVersionText", [](SaveObject& o) { o["Player"]["v"] = "one"; }},
                      BadSave{"SectionVersionZero", [](SaveObject& o) { o["Settings"] = {{"v", 0}}; }}),
    [](const ::testing::TestParamInfo<BadSave>& param) { return std::string(param.param.name); });

// A copy without a player section is a case apart from the broken ones: saving is locked under the
// same reason, but no notice is opened and no message is shown.
TEST_F(SaveHelperTest, SaveWithoutPlayerLocksSavingSilently) {
    SaveHelper::initNormal(false, {});
    SaveHelper::load(SaveObject{{"id", 3}});
    EXPECT_EQ(SaveHelper::rgSaveLock(), std::vector<std::string>{"loadError"});
    EXPECT_TRUE(notices->open.empty());
    EXPECT_TRUE(notices->messages.empty());
}

// A registered player's copy from a newer game, however it arrives, is played with saving locked;
// the player's own copy stays on disk until this game is updated.
TEST_F(SaveHelperTest, ACopyOfANewerVersionIsPlayedButNeverStored) {
    struct Case {
        const char* name;
        // Brings the newer copy into the game in one particular way, starting from a store that
        // already holds the player's own save.
        std::function<void(const SaveObject& newer)> arrive;
        double goldPlayed;  // 8 the newer copy, 1 the player's own
    };
    const std::vector<Case> cases{
        {"the server's copy at start", [this](const SaveObject& newer) {
             serverCopy = newer;
             SaveHelper::initNormal(false, {});
         }, 8},
        {"the copy loaded at login", [](const SaveObject& newer) {
             SaveHelper::initNormal(false, {});
             SaveHelper::load(newer);
         }, 8},
        // A reload would empty the store first: the newer copy is refused before it.
        {"the server's copy taken on a reload", [this](const SaveObject& newer) {
             SaveHelper::initNormal(false, {});
             SaveHelper::save(true);
             SaveObject ahead = newer;
             ahead["dtickSaveServer"] = kNow + 1;
             serverCopy = ahead;
             SaveHelper::checkReload();
         }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(storeFile());
        restart();
        // All cases run within one fixture, so what a new fixture would clear has to be cleared by
        // hand, or the message count and the exit code would carry over from the case before.
        notices->messages.clear();
        notices->closers.clear();
        cExit = 0;
        fGuest = false;
        serverCopy.reset();
        writeStore("exists", true);
        writeStore("objectSave", saveWith({{"dtickPlayed", 5}, {"gold", 1}}).dump());
        // With 900 ticks played against 5, this copy would win the choice on its merits. In the
        // reload case its server time is also one ahead of the save just made, so its higher
        // version alone is what keeps it out.
        SaveObject newer = saveWith({{"dtickPlayed", 900}, {"gold", 8}});
        newer["versionCurrent"] = "2.1.0";
        newer["id"] = 91;

        c.arrive(newer);
        EXPECT_EQ(player.gold, c.goldPlayed);
        EXPECT_EQ(SaveHelper::rgSaveLock(), std::vector<std::string>{"versionNoMatch"});
        ASSERT_EQ(notices->messages.size(), 1u);
        EXPECT_EQ(notices->messages[0].rfind("Your save file is on a higher version than this game file.", 0), 0u);
        // Gold that neither copy holds. Were the lock to fail, the flush would put 100 in the file
        // in place of the player's own 1.
        player.gold = 100;
        SaveHelper::save();
        SaveHelper::flush();
        const auto stored = storedSave();
        ASSERT_TRUE(stored) << "the player's own copy stays";
        EXPECT_EQ(stored->at("versionCurrent"), "2.0.9");
        EXPECT_EQ(stored->at("Player").at("gold"), 1);
        // The newer copy's id must not reach the store's separate id row either, even when that
        // copy is the one being played.
        EXPECT_NE(storedOnDisk("id"), 91);
        EXPECT_EQ(SaveHelper::getObjectSave()->at("versionCurrent"), "2.0.9");
        notices->closers[0]();
        EXPECT_EQ(cExit, 1);
    }
}

// A save as this game wrote it before sections carried versions, kept in the store's old layout.
constexpr const char* kSaveWithoutVersions =
    R"({"id":77,"email":null,"Account":{},"Experience":{"value":3.0,"valueTotalHarvested":3.0,"valueTotalUsed":0.0,)"
    R"("fMystery":false},"General":{"Population":{"valueTotal":4.0}},"Artifacts":{},"Special":{},)"
    R"("Workers":{"Miner ":{"level":2.0,"dpop":1.45,"dcoinPerSecond":1.45,"dworkSec":3.0}},"Leaderboard":{},)"
    R"("Review":{},"Player":{"dtickPlayed":4200.0,"gold":6.0,"fClearSteamXmas":true,"fForceServerLoad":false},)"
    R"("BuildPhase":{},"versionCurrent":"2.0.9","Settings":{"fNotifyCoin":true,"fNotifyStamina":true,)"
    R"("fNotifyShips":false,"fNotifyGift":true,"fMuteMusic":false,"fMuteSound":true,"fAutoClicker":false,)"
    R"("fSubscribeEmail":true,"fNotifyFlash":true,"fOldNumbers":false,"stMusic":""},"Avatar":{},)"
    R"("Special_Event":{},"date":"2024-03-05T10:19:30.000Z"})";

TEST_F(SaveHelperTest, ASaveWrittenBeforeSectionVersionsLoadsAndIsWrittenAgainWithThem) {
    writeStore("exists", true);
    writeStore("objectSave", kSaveWithoutVersions);
    SaveHelper::initNormal(false, {});
    ASSERT_FALSE(SaveHelper::fSaveLocked()) << (notices->messages.empty() ? "" : notices->messages[0]);
    EXPECT_EQ(player.gold, 6);
    EXPECT_FALSE(Settings::inst().fNotifyShips);
    EXPECT_TRUE(Settings::inst().fMuteSound);

    SaveHelper::save();
    SaveHelper::flush();
    const auto stored = storedSave();
    ASSERT_TRUE(stored);
    // These two sections have owners here, so the version is added when they are written. It
    // stands first in the section, before any of the owner's own keys.
    for (const char* owned : {"Player", "Settings"}) {
        SCOPED_TRACE(owned);
        EXPECT_EQ(stored->at(owned).begin().key(), "v") << "an owner's section opens with its version";
        EXPECT_EQ(stored->at(owned).at("v"), 1);
    }
    // The odd key "Miner " with its trailing space is part of what must come back unchanged.
    EXPECT_EQ(stored->at("Workers"), SaveObject::parse(kSaveWithoutVersions).at("Workers"))
        << "a section nobody owns goes back as it came";

    // The second start reads the save just written, which now has versions, so both the old and
    // the new form are shown to load to the same values.
    restart();
    SaveHelper::initNormal(false, {});
    EXPECT_FALSE(SaveHelper::fSaveLocked());
    EXPECT_EQ(player.gold, 6);
    EXPECT_EQ(player.cLoaded, 1);
    EXPECT_FALSE(Settings::inst().fNotifyShips);
}

TEST_F(SaveHelperTest, AnOwnerThatRaisesItsVersionUpgradesOlderSectionsBeforeTheyAreChecked) {
    // Version 2 of the rating section keeps its times in seconds.
    std::optional<double> loaded;
    std::vector<int> upgradedFrom;
    // The section has to be registered before the game starts and loads. The check returns an
    // empty text to accept a section and the reason to refuse it. It knows only secGoogle, so an
    // old section passes only if the upgrade has run first.
    SaveHelper::setSection("Review", {.write = [] { return std::optional<SaveObject>(SaveObject{{"secGoogle", 9}}); },
                                      .load = [&](const SaveObject& section) { loaded = section.at("secGoogle"); },
                                      .check = [](const SaveObject& section) {
                                          return section.contains("secGoogle") ? std::string() : "secGoogle is missing";
                                      },
                                      .version = 2,
                                      .upgrade = [&](SaveObject section, int versionSaved) {
                                          upgradedFrom.push_back(versionSaved);
                                          return SaveObject{{"secGoogle", section.at("dtickGoogle").get<double>() / 1000}};
                                      }});
    SaveHelper::initNormal(false, {});
    SaveObject object = saveWith({{"dtickPlayed", 5}});
    // No "v" here, so the section counts as version 1 and goes through the upgrade: 7000 / 1000
    // gives the 7 that the owner loads.
    object["Review"] = {{"dtickGoogle", 7000}};
    SaveHelper::load(object);
    EXPECT_EQ(upgradedFrom, std::vector<int>{1}) << "a section without a version is version 1";
    EXPECT_EQ(loaded, 7);

    // Version 2 is current, so the upgrade is skipped and 3 is loaded as stored. Running it would
    // fail, as there is no dtickGoogle to read.
    object["Review"] = {{"v", 2}, {"secGoogle", 3}};
    SaveHelper::load(object);
    EXPECT_EQ(upgradedFrom.size(), 1u) << "a section of the current version is taken as it is";
    EXPECT_EQ(loaded, 3);
    EXPECT_FALSE(SaveHelper::fSaveLocked());

    SaveHelper::save();
    // The 9 comes from the owner's write and not from the 3 last loaded. SaveHelper adds the
    // version, so owners leave it out of what they write.
    EXPECT_EQ(SaveHelper::getObjectSave()->at("Review"), (SaveObject{{"v", 2}, {"secGoogle", 9}}));

    // A version above 1 means that older sections can exist, so registering one without an upgrade
    // throws at once, before a player's save could fail on it.
    EXPECT_THROW(SaveHelper::setSection("Review", {.write = {}, .load = {}, .version = 3}), std::logic_error)
        << "a new version that could not read the older ones is refused at start-up";
}

TEST_F(SaveHelperTest, ASectionWrittenAsTextIsSavedWithItsVersionFirstAndReadsBack) {
    struct Case {
        const char* name;
        std::string text;
        SaveObject expected;
    };
    // The version has to be put into finished text, right after the opening brace. A section with
    // keys needs a comma after it and an empty one must not have it, hence the two cases.
    const Case cases[] = {
        {"a section with keys", R"({"secGoogle":9,"list":{"0":{"k":"a"}}})",
         SaveObject{{"v", 3}, {"secGoogle", 9}, {"list", {{"0", {{"k", "a"}}}}}}},
        {"an empty section", "{}", SaveObject{{"v", 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<SaveObject> loaded;
        // This owner gives its section through writeText and has no write. Its functions refer to
        // this pass's case and result, so it is registered again for each case.
        SaveHelper::setSection("Review", {.load = [&](const SaveObject& section) { loaded = section; },
                                          .version = 3,
                                          .upgrade = [](SaveObject section, int) { return section; },
                                          .writeText = [&c] { return c.text; }});
        SaveHelper::initNormal(false, {});
        SaveHelper::load(saveWith({{"dtickPlayed", 5}}));
        SaveHelper::save();
        const auto saved = SaveHelper::getObjectSave();
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->at("Review"), c.expected);
        EXPECT_EQ(saved->at("Review").begin().key(), "v");
        SaveHelper::load(*saved);
        EXPECT_FALSE(SaveHelper::fSaveLocked());
        // The version belongs to SaveHelper: it is in the saved section but is taken out before
        // the owner gets to see it.
        SaveObject withoutVersion = c.expected;
        withoutVersion.erase("v");
        EXPECT_EQ(loaded, withoutVersion) << "the owner reads its section without the version";
    }
}

TEST_F(SaveHelperTest, ASectionRefusedByItsOwnerStopsTheLoadBeforeAnyOwnerLoads) {
    int cReviewLoaded = 0;
    SaveHelper::setSection("Review", {.write = [] { return std::optional<SaveObject>(SaveObject::object()); },
                                      .load = [&](const SaveObject&) { ++cReviewLoaded; },
                                      .check = [](const SaveObject& section) {
                                          // A missing time counts as 0 and is accepted, so the
                                          // fresh game's empty section passes and just the -1
                                          // below is refused.
                                          return section.value("dtickGoogle", 0.0) < 0 ? "dtickGoogle is negative" : "";
                                      }});
    SaveHelper::initNormal(false, {});
    // Gives the stored copy some content, so that the later comparison shows a real save left in
    // place.
    SaveHelper::save();
    const auto before = SaveHelper::getObjectSave();
    SaveObject object = saveWith({{"dtickPlayed", 5}, {"gold", 4}});
    object["Review"] = {{"dtickGoogle", -1}};
    SaveHelper::load(object);
    // The review section loads long after the player's; neither is taken.
    EXPECT_EQ(player.cLoaded, 0);
    EXPECT_EQ(cReviewLoaded, 0);
    EXPECT_EQ(SaveHelper::getObjectSave(), before) << "the stored copy stays";
    ASSERT_EQ(notices->open.size(), 1u);
    EXPECT_NE(notices->open[0].text.find("The save's Review section: dtickGoogle is negative."), std::string::npos)
        << notices->open[0].text;
}

// One choice between the stored and the server's copy. An empty playedServer means that the server
// has none, and fForce goes into the server copy's player section as fForceServerLoad.
struct CopyCase {
    const char* name;
    bool fGuest;
    double playedStored;
    std::optional<double> playedServer;
    bool fForce;
    double goldExpected;  // 1 stored, 2 server
    friend void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.name; }
};

class SaveHelperCopyChoice : public SaveHelperTest, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(SaveHelperCopyChoice, PicksTheCopyWithMorePlayedTime) {
    const CopyCase& c = GetParam();
    writeStore("exists", true);
    // The two copies differ in gold, 1 here and 2 on the server, so the gold after the start tells
    // which one was loaded.
    writeStore("objectSave", saveWith({{"dtickPlayed", c.playedStored}, {"gold", 1}}).dump());
    fGuest = c.fGuest;
    if (c.playedServer)
        serverCopy = saveWith({{"dtickPlayed", *c.playedServer}, {"gold", 2}, {"fForceServerLoad", c.fForce}});
    SaveHelper::initNormal(false, {});
    EXPECT_EQ(player.gold, c.goldExpected);
}

// The server's copy needs strictly more played time: 500 against 499 wins, 500 against 500
// doesn't. The force flag overrides that, so 500 wins against 900. A guest keeps the stored copy
// even at 1 against 500.
INSTANTIATE_TEST_SUITE_P(Cases, SaveHelperCopyChoice,
                         ::testing::Values(CopyCase{"GuestKeepsStored", true, 1, 500, false, 1},
                                           CopyCase{"EqualKeepsStored", false, 500, 500, false, 1},
                                           CopyCase{"ServerPlayedMore", false, 499, 500, false, 2},
                                           CopyCase{"ForcedServerWins", false, 900, 500, true, 2},
                                           CopyCase{"NoServerCopy", false, 10, std::nullopt, false, 1}),
                         [](const ::testing::TestParamInfo<CopyCase>& param) { return std::string(param.param.name); });

TEST_F(SaveHelperTest, KloadtypeReadsTutorialForAnythingButTheFourStages) {
    SaveHelper::initNormal(false, {});
    plat::KeyValueStore* store = SaveHelper::getLocalSave();
    // The match is exact: "all" in lower case isn't "All", and a number or an absent value is no
    // stage either. All of these read as Tutorial instead of failing.
    for (const auto& [stored, expected] : std::vector<std::pair<nlohmann::json, std::string>>{
             {nullptr, "Tutorial"}, {"Priority", "Priority"}, {"All", "All"}, {"Complete", "Complete"},
             {"all", "Tutorial"}, {7, "Tutorial"}}) {
        store->set("save", "kloadtype", stored);
        EXPECT_EQ(SaveHelper::getkloadtype(), expected) << stored;
    }
}

TEST_F(SaveHelperTest, TheTablesAreDividedForTheSoldLevelsBeforeTheSavedLevelIsCopied) {
    struct Case {
        const char* name;
        SaveObject fields;
        std::vector<std::string> calls;
    };
    // The sold levels are capped at the level reached, so 5 sold with 2 reached divides for 2.
    // Switching division off leaves out "divide on" but still passes the count along. Missing
    // fields mean level 0, nothing sold and division on.
    for (const Case& c : {
             Case{"sold levels", {{"iNewGamePlus", 7}, {"iNGPSold", 3}}, {"divide on", "divide 3", "level 7"}},
             Case{"more sold than reached", {{"iNewGamePlus", 2}, {"iNGPSold", 5}, {"fDivideNGP", true}},
                  {"divide on", "divide 2", "level 2"}},
             Case{"division off", {{"iNewGamePlus", 4}, {"iNGPSold", 1}, {"fDivideNGP", false}}, {"divide 1", "level 4"}},
             Case{"a new game", SaveObject::object(), {"divide on", "divide 0", "level 0"}},
         }) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> calls;
        // The three hooks write into one list, so the comparison covers their order as well as
        // their arguments: the tables must be divided before the level is copied from the save.
        extraHooks.setDivideNGP = [&calls] { calls.push_back("divide on"); };
        extraHooks.divideOnLoad = [&calls](int cSold) { calls.push_back("divide " + std::to_string(cSold)); };
        extraHooks.initNewGamePlus = [&calls](int level, bool) { calls.push_back("level " + std::to_string(level)); };
        boot();
        SaveObject fields = c.fields;
        fields["dtickPlayed"] = 5;
        SaveHelper::load(saveWith(fields));
        EXPECT_EQ(calls, c.calls);
    }
}

TEST_F(SaveHelperTest, EraseEmptiesTheStoreAndStartsOver) {
    SaveHelper::initNormal(false, {});
    SaveHelper::getLocalSave()->set("save", "kloadtype", "All");
    player = {50'000, 7, 0};
    SaveHelper::save();
    SaveHelper::flush();

    // The hook stands in for the game's own reset and puts the player back to nothing, so the save
    // made after the erase holds 0 gold.
    extraHooks.eraseGame = [this](bool) { player = {}; };
    boot();
    const auto before = storedOnDisk("objectSave");
    const auto id = storedOnDisk("id");
    // Makes sure that there is an id, or the comparison after the erase could pass with two absent
    // values.
    ASSERT_TRUE(id.is_number_integer());
    SaveHelper::eraseSave(false, true, true);
    // The erase so far has changed the store in memory alone. A game that ends before the flush
    // therefore still finds the whole old save in the file.
    EXPECT_EQ(storedOnDisk("objectSave"), before) << "the file keeps the old game until the new one is flushed";
    SaveHelper::flush();
    EXPECT_EQ(storedOnDisk("id"), id) << "the player starts over under the same id";
    EXPECT_EQ(storedSave()->at("id"), id);
    EXPECT_TRUE(storedOnDisk("kloadtype").is_null());
    EXPECT_FALSE(SaveHelper::fSaveLocked()) << "the new game saved and loaded";
    EXPECT_EQ(SaveHelper::getObjectSave()->at("Player").at("gold"), 0);
    EXPECT_EQ(Kgame::kgameCurrent(), Kgame::kgameCurrentStatic());
}

TEST_F(SaveHelperTest, EraseOfAStoreWithoutAnIdGivesTheNewGameOne) {
    SaveObject withoutId = saveWith({{"dtickPlayed", 900}, {"gold", 40}});
    withoutId.erase("id");
    writeStore("exists", true);
    writeStore("objectSave", withoutId.dump());
    SaveHelper::initNormal(false, {});
    // Loading a save without an id doesn't create one, so the id found after the erase must come
    // from the erase itself.
    ASSERT_TRUE(storedOnDisk("id").is_null());
    SaveHelper::eraseSave(false, true, true);
    SaveHelper::flush();
    EXPECT_TRUE(storedOnDisk("id").is_number_integer());
    // The id is kept twice, as a row of its own and inside the save, and the two must agree.
    EXPECT_EQ(storedSave()->at("id"), storedOnDisk("id"));
}

TEST_F(SaveHelperTest, EraseUnderALockKeepsTheOldGame) {
    SaveHelper::initNormal(false, {});
    player.gold = 7;
    SaveHelper::save();
    SaveHelper::flush();
    const auto before = storedOnDisk("objectSave");
    // Any lock blocks the erase, as the new game could not be saved in place of the old one. The
    // player is told, and the lock stays for whoever set it to remove.
    SaveHelper::addSaveLock("progressreset");
    SaveHelper::eraseSave(false, true, true);
    EXPECT_EQ(storedOnDisk("objectSave"), before);
    EXPECT_EQ(SaveHelper::rgSaveLock(), std::vector<std::string>{"progressreset"});
    ASSERT_EQ(notices->messages.size(), 1u);
}

TEST_F(SaveHelperTest, CheckReloadTakesANewerServerCopyOnlyWhenBothTimesAreAhead) {
    fGuest = false;
    boot();
    SaveHelper::initNormal(false, {});
    player = {1000, 1, 0};
    SaveHelper::save(true);  // no server client: still stored with its time
    ASSERT_TRUE(SaveHelper::getObjectSave()->contains("dtickSaveServer"));

    SaveObject server = saveWith({{"dtickPlayed", 900}, {"gold", 2}, {"fClearSteamXmas", true}});
    // One past the time of the save above, so the server's copy is ahead by save time from here on
    // and the played time decides: 900 against 1000 keeps the game, 2000 takes the copy.
    server["dtickSaveServer"] = kNow + 1;
    serverCopy = server;
    SaveHelper::checkReload();
    EXPECT_EQ(player.gold, 1) << "less played time keeps the game";

    server["Player"]["dtickPlayed"] = 2000;
    serverCopy = server;
    SaveHelper::checkReload();
    EXPECT_EQ(player.gold, 2);
}

}  // namespace
