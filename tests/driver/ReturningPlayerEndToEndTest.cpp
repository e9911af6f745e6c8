// A returning player: a city built in an earlier session and loaded from its save, no tutorial.
// Hours of play hold no more than the first hour did, every autosave loads back as the model it
// recorded, and opening and closing any menu or dialog ten times leaves nothing listening behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <chrono>
#include <thread>
#include <optional>
#include <string>
#include <vector>

#include "DriverPlay.h"
#include "ScreenCatalogue.h"

namespace {

using namespace drivertest;
namespace fs = std::filesystem;

// The earlier session: a city some way on, with workers paid in coin, miners on a deep mine, a
// resting Knarr, chests, stones (Gem stones for the forge) and worker level-ups waiting.
const std::vector<std::string> kEarlierSession = {
    "give Coin 1000000000", "give Population 200", "give Experience 300000",
    "give Lumber 50000",    "give Wool 50000",     "give Stone 50000",
    "build Farm",           "finish",              "build Cloth Factory", "finish",
    "reward-mine Stone 100000000", "hire mine 1 2",
    "worker-levels 3",      "ship Knarr",          "give-chest Common",   "give-chest Rare",
    "stone 3 Common Power", "stone 2 Mine",        "stone 100 Gem",       "wait 2",
};

const std::vector<std::string> kCounted{"nodes",     "listeners", "secondListeners", "delayedSeconds",
                                        "particles", "textures"};
// What the resident memory may grow by in an hour of play: the sanitizers hold on to what is freed
// for a while, and the allocator keeps what it got.
constexpr double kResidentKbPerHour = 48 * 1024;
// What a menu or dialog opened and closed again must leave as it found.
const std::vector<std::string> kListenerCounts{"listeners", "secondListeners", "delayedSeconds"};

constexpr const char* kGot = "What you Got:";

bool fOffersReward(ChildDriver& game) {
    for (const auto& text : textsOf(game))
        if (text.rfind("Choose your Level", 0) == 0 || text == kGot) return true;
    return false;
}

// Takes the level rewards the play brought, each its first choice, and closes a first find's note.
void takeWhatPlayBrought(ChildDriver& game) {
    for (int i = 0; i < 120 && fOffersReward(game); ++i) {
        ask(game, fShows(game, kGot) ? "tap-text OK" : "tap-text CHOOSE");
        ask(game, "wait 1");
    }
    ASSERT_FALSE(fOffersReward(game)) << "the level rewards are all taken";
    closeInterruptions(game);
}

nlohmann::json storedSave(ChildDriver& game) {
    auto save = game.ask("save");
    return save ? save->at("save") : nlohmann::json();
}

nlohmann::json countsOf(ChildDriver& game) {
    auto counts = game.ask("counts");
    return counts && counts->contains("listeners") ? *counts : nlohmann::json::object();
}

// Virtual seconds in steps short enough for an answer to come in time under the sanitizers,
// taking what play brings on the way.
void play(ChildDriver& game, int seconds) {
    for (int done = 0; done < seconds; done += 300) {
        ask(game, "wait 300");
        ASSERT_NO_FATAL_FAILURE(takeWhatPlayBrought(game));
    }
}

// Steps to just after the game's next autosave has been written out (three seconds after it),
// before the one after it (five seconds after): the store's file then holds that autosave.
nlohmann::json writtenAutosave(ChildDriver& game) {
    const nlohmann::json before = storedSave(game);
    for (int i = 0; i < 20 && storedSave(game) == before; ++i) ask(game, "wait 0.5");
    ask(game, "wait 3.5");
    return storedSave(game);
}

// The counts at the same moment of the autosave's round, when no write of the store waits.
nlohmann::json countsAtRest(ChildDriver& game) {
    writtenAutosave(game);
    return countsOf(game);
}

// When a save was made, in seconds since 1970, from its date ("2026-06-15T12:00:00.000Z").
long long savedAt(const nlohmann::json& save) {
    std::tm utc{};
    const std::string date = save.value("date", "");
    if (std::sscanf(date.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &utc.tm_year, &utc.tm_mon, &utc.tm_mday, &utc.tm_hour,
                    &utc.tm_min, &utc.tm_sec) != 6)
        return 0;
    utc.tm_year -= 1900;
    utc.tm_mon -= 1;
    return static_cast<long long>(timegm(&utc));
}

// Every object key of the first document is in the second, at every depth, and every array as
// long: the load left nothing out.
void expectWhole(const nlohmann::json& recorded, const nlohmann::json& loaded, const std::string& path) {
    if (recorded.is_object()) {
        ASSERT_TRUE(loaded.is_object()) << path;
        for (const auto& [key, value] : recorded.items()) {
            ASSERT_TRUE(loaded.contains(key)) << path << "/" << key;
            ASSERT_NO_FATAL_FAILURE(expectWhole(value, loaded.at(key), path + "/" + key));
        }
    } else if (recorded.is_array()) {
        ASSERT_TRUE(loaded.is_array()) << path;
        ASSERT_EQ(recorded.size(), loaded.size()) << path;
        for (std::size_t i = 0; i < recorded.size(); ++i)
            ASSERT_NO_FATAL_FAILURE(expectWhole(recorded[i], loaded[i], path + "/" + std::to_string(i)));
    }
}

// The values of a document by their path.
void flatten(const nlohmann::json& node, const std::string& path, std::map<std::string, nlohmann::json>& out) {
    if (node.is_object()) {
        for (const auto& [key, value] : node.items()) flatten(value, path + "/" + key, out);
    } else if (node.is_array()) {
        for (std::size_t i = 0; i < node.size(); ++i) flatten(node[i], path + "/" + std::to_string(i), out);
    } else {
        out[path] = node;
    }
}

std::map<std::string, nlohmann::json> flat(const nlohmann::json& node) {
    std::map<std::string, nlohmann::json> out;
    flatten(node, "", out);
    return out;
}

// An hour's autosave as the store held it, the autosave five seconds after it, and the data
// folder copied as that autosave left it.
struct Autosave {
    nlohmann::json recorded, next;
    std::string folder;
};

// The loaded model, saved again, holds what the autosave recorded: what play left unchanged
// between the two autosaves exactly, what moves on (amounts, clocks) within the seconds the
// restart took.
void expectTheModelRecorded(const Autosave& autosave, const nlohmann::json& loaded) {
    const auto recorded = flat(autosave.recorded);
    const auto next = flat(autosave.next);
    const auto now = flat(loaded);
    for (const auto& [path, value] : recorded) {
        const auto found = now.find(path);
        ASSERT_NE(found, now.end()) << path;
        const auto moved = next.find(path);
        if (moved == next.end() || moved->second == value) {
            EXPECT_EQ(found->second, value) << path;
        } else if (value.is_number()) {
            const double step = std::abs(moved->second.get<double>() - value.get<double>());
            EXPECT_NEAR(found->second.get<double>(), value.get<double>(), 20 * step) << path;
        } else {
            EXPECT_EQ(found->second.type(), value.type()) << path;
        }
    }
}

// Every menu with its tabs and every dialog a returning player opens again and again: the screen
// catalogue's lines for those it has, as a late city shows them, and lines of their own for the
// tabs and scenes it leaves out.
const std::vector<std::string> kFromTheCatalogue = {
    "settings", "news", "stats", "credits", "other-games", "game-links", "login", "register", "name", "gem-code",
    "achievements", "reset-chooser", "late-menu-build", "late-menu-ships", "late-menu-mines", "late-menu-cities", "late-menu-workers", "late-menu-updates", "late-menu-leaderboard", "late-menu-stones",
    "late-menu-cart", "forge-stone", "late-stats", "late-scene-mine", "late-scene-ship", "late-ship-explore", "late-ship-goods", "scene-lumber",
    "scene-wool",
};

const std::vector<CatalogueEntry> kOwnVisits = {
    // The first artifact's explanation stands over the treasure menu the first time it opens.
    {"treasure-chests", City::Late, {"menu treasure", "wait 1"}, {"tap-text OKAY", "wait 1", "tap-node Button close"}},
    {"build-tabs", City::Late, {"menu build", "wait 1", "tap-node ToggleButton tab_1", "wait 1", "tap-node ToggleButton tab_2", "wait 1"},
     {"tap-node ToggleButton tab_0", "tap-node Button close"}},
    {"treasure-maps", City::Late, {"menu treasure", "wait 1", "tap-node ToggleButton tab_1", "wait 1"},
     {"tap-node ToggleButton tab_0", "tap-node Button close"}},
    // The shelves explain themselves the first time they show.
    {"treasure-artifacts", City::Late, {"menu treasure", "wait 1", "tap-node ToggleButton tab_2", "wait 2"},
     {"tap-text OKAY", "wait 1", "tap-node ToggleButton tab_0", "tap-node Button close"}},
    // A worker's figures stand inside the workers menu, which closes with them.
    {"worker-info", City::Late, {"menu workers", "wait 1", "tap-node Image worker_picture", "wait 1"}, {"tap-node Button close"}},
    {"city-scene", City::Late, {"menu cities", "wait 1", "tap-node ItemRendererCity", "wait 2"},
     {"tap-node ButtonTouchExtendable home", "wait 1"}},
    // The workers' level-ups wait among the level rewards play brought.
    {"worker-levelup", City::Late, {"menu updates", "wait 1", "tap-node ItemRendererListUpdate updateLevelupWork", "wait 1"},
     {"tap-text CLOSE", "wait 1", "tap-node Button close"}},
    {"forge-levelup", City::Late, {"menu stones", "wait 1", "tap-node ToggleButton tab_1", "wait 1", "tap-node Button levelupTrade", "wait 1"},
     {"key Escape", "wait 1", "tap-node ToggleButton tab_0", "tap-node Button close"}},
};

// Opened again once the game was quit and started from its save.
const std::vector<std::string> kAfterRestart = {"treasure-chests"};

std::vector<CatalogueEntry> visits() {
    std::vector<CatalogueEntry> out;
    for (const auto& name : kFromTheCatalogue) {
        const auto entry = std::find_if(kCatalogue.begin(), kCatalogue.end(), [&name](const auto& e) { return e.name == name; });
        if (entry != kCatalogue.end()) out.push_back(*entry);
        else ADD_FAILURE() << name << " is no longer in the screen catalogue";
    }
    out.insert(out.end(), kOwnVisits.begin(), kOwnVisits.end());
    return out;
}

std::vector<CatalogueEntry> visitsAfterRestart() {
    std::vector<CatalogueEntry> out;
    for (const auto& name : kAfterRestart) {
        const auto entry = std::find_if(kOwnVisits.begin(), kOwnVisits.end(), [&name](const auto& e) { return e.name == name; });
        if (entry != kOwnVisits.end()) out.push_back(*entry);
        else ADD_FAILURE() << name << " is none of the visits";
    }
    return out;
}

// A returning player's game: the earlier session was played and quit, and this start loads its save.
class ReturningPlayer : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(setup.server.error(), "");
        // A day of no holiday, so the hours played meet none.
        ASSERT_TRUE(setup.server.setClock(quietNoon()));
        ChildDriver earlier(setup.args());
        ASSERT_TRUE(earlier.started());
        waitReady(earlier);
        for (const auto& line : kEarlierSession) ask(earlier, line);
        ASSERT_NO_FATAL_FAILURE(takeWhatPlayBrought(earlier));
        ask(earlier, "quit");
        ASSERT_EQ(earlier.waitExit(), 0);
    }

    // The player comes back after so many seconds; from two hundred on, the summary of what the
    // city did meanwhile greets them.
    void comeBack(int secondsAway) {
        ASSERT_TRUE(setup.server.setClock(quietNoon() + secondsAway));
        game = std::make_unique<ChildDriver>(setup.args());
        ASSERT_TRUE(game->started());
        waitReady(*game);
        ASSERT_TRUE(waitSettled(*game));
        if (secondsAway >= 200) {
            ASSERT_TRUE(waitForNode(*game, "DlgReturnUpdates")) << "the welcome back";
            ask(*game, "tap-text OK");
            ask(*game, "wait 1");
        }
        ASSERT_NO_FATAL_FAILURE(takeWhatPlayBrought(*game));
        const auto tutorial = game->ask("tutorial");
        ASSERT_TRUE(tutorial);
        EXPECT_FALSE(tutorial->value("running", true)) << "a loaded game runs no tutorial: " << tutorial->dump();
        const auto mines = game->ask("mines");
        ASSERT_TRUE(mines && mines->at("mines").size() == 1) << (mines ? mines->dump() : "no answer");
        EXPECT_EQ(mines->at("mines")[0].value("miners", -1), 2) << "the miners came back with the save";
    }

    // The player quits and starts again a moment later, from the save the game has just written.
    void restart() {
        ASSERT_TRUE(game->ask("flush"));
        const long long secondsSaved = savedAt(storedSave(*game));
        ASSERT_GT(secondsSaved, 0);
        ask(*game, "quit");
        ASSERT_EQ(game->waitExit(), 0);
        ASSERT_TRUE(setup.server.setClock(secondsSaved + 1));
        game = std::make_unique<ChildDriver>(setup.args());
        ASSERT_TRUE(game->started());
        waitReady(*game);
        ASSERT_TRUE(waitSettled(*game));
        ASSERT_NO_FATAL_FAILURE(takeWhatPlayBrought(*game));
    }

    GameSetup setup{"false"};
    std::unique_ptr<ChildDriver> game;
};

}  // namespace

TEST_F(ReturningPlayer, HoursOfPlayHoldNoMoreAndEveryAutosaveLoadsBackAsTheModelItRecorded) {
    ASSERT_NO_FATAL_FAILURE(comeBack(2 * 3600));
    const int cHour = 3;
    std::vector<Autosave> autosaves;
    std::vector<nlohmann::json> counts;
    ASSERT_NO_FATAL_FAILURE(play(*game, 600));
    for (int hour = 0; hour <= cHour; ++hour) {
        SCOPED_TRACE("hour " + std::to_string(hour));
        if (hour > 0) {
            ASSERT_NO_FATAL_FAILURE(play(*game, 3600));
        }
        counts.push_back(countsAtRest(*game));
        ASSERT_TRUE(counts.back().contains("nodes")) << counts.back().dump();
        Autosave autosave{writtenAutosave(*game), {}, "hour" + std::to_string(hour)};
        ASSERT_TRUE(autosave.recorded.is_object());
        fs::copy(setup.dir.path() / "data", setup.dir.path() / autosave.folder, fs::copy_options::recursive);
        ask(*game, "wait 5");
        autosave.next = storedSave(*game);
        ASSERT_NE(autosave.next, autosave.recorded) << "a fresh autosave every five seconds";
        autosaves.push_back(std::move(autosave));
    }
    ask(*game, "quit");
    ASSERT_EQ(game->waitExit(), 0);

    // Past the first hour nothing of what the game holds goes beyond what it held then, but for a
    // few objects: a digit more in a number shown, a float over the scene passing.
    for (const auto& key : kCounted) {
        const double ceiling = std::max(counts[0].value(key, 0.0), counts[1].value(key, 0.0)) + 5;
        for (int hour = 2; hour <= cHour; ++hour)
            EXPECT_LE(counts[hour].value(key, 0.0), ceiling) << key << " at hour " << hour << ": " << counts[hour].dump();
    }
    for (const auto& key : kListenerCounts)
        EXPECT_EQ(counts[cHour].value(key, 0.0), counts[1].value(key, 0.0)) << key << ": " << counts[cHour].dump();
    // The resident memory, where the system tells it, grows by no more than a few megabytes an hour.
    const auto& residentThen = counts[1].at("residentKb");
    const auto& residentNow = counts[cHour].at("residentKb");
    if (residentThen.is_number() && residentNow.is_number()) {
        EXPECT_LE(residentNow.get<double>(), residentThen.get<double>() + kResidentKbPerHour * (cHour - 1))
            << "kB resident at hour 1 and hour " << cHour;
    }

    for (int hour = 0; hour <= cHour; ++hour) {
        SCOPED_TRACE("the autosave of hour " + std::to_string(hour));
        const Autosave& autosave = autosaves[hour];
        // The server's clock runs on from where it is set: a few seconds before the autosave, a start
        // slowed by a busy machine still finds no time away to catch up on.
        ASSERT_TRUE(setup.server.setClock(savedAt(autosave.recorded) - 10));
        ChildDriver again(setup.args(autosave.folder));
        ASSERT_TRUE(again.started());
        waitReady(again);
        EXPECT_FALSE(fShows(again, "Load Error"));
        const auto written = again.ask("flush");
        ASSERT_TRUE(written && written->value("flushed", false));
        const nlohmann::json loaded = storedSave(again);
        ASSERT_NO_FATAL_FAILURE(expectWhole(autosave.recorded, loaded, ""));
        expectTheModelRecorded(autosave, loaded);
        ask(again, "quit");
        EXPECT_EQ(again.waitExit(), 0);
    }
}

// The counts at rest once the pictures the first visit asked for are in: they come from the
// server in real time, and each brings the listeners of what shows it.
nlohmann::json countsOncePicturesAreIn(ChildDriver& game) {
    nlohmann::json counts = countsAtRest(game);
    for (int i = 0; i < 60; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        nlohmann::json again = countsAtRest(game);
        if (again.value("textures", -1) == counts.value("textures", -1)) return again;
        counts = std::move(again);
    }
    return counts;
}

// Whether a text with a letter in it shows now that did not before: numbers change with play.
bool fWordsNew(const std::vector<std::string>& now, const std::vector<std::string>& before) {
    return std::any_of(now.begin(), now.end(), [&before](const std::string& text) {
        return std::any_of(text.begin(), text.end(), [](unsigned char ch) { return std::isalpha(ch); }) &&
               std::find(before.begin(), before.end(), text) == before.end();
    });
}

// Opens a menu or dialog with its lines, each sent again while what it taps is still on its way
// (pictures come in real time), and closes it again; the texts and display objects shown while it
// was open.
struct Shown {
    std::vector<std::string> texts;
    int cNode = 0;
};

Shown openAndClose(ChildDriver& game, const CatalogueEntry& visit) {
    takeWhatPlayBrought(game);
    for (const auto& line : visit.open) {
        std::optional<nlohmann::json> answer;
        for (int i = 0; i < 100; ++i) {
            answer = game.ask(line);
            if (!answer || answer->value("found", true)) break;
            game.ask("wait 0.2");
        }
        EXPECT_TRUE(answer && answer->value("found", true) && !answer->contains("error"))
            << line << ": " << (answer ? answer->dump() : "no answer");
    }
    ask(game, "wait 1");
    const Shown open{textsOf(game), countsOf(game).value("nodes", 0)};
    // What the screen opened along the way (a first find's note) may be gone already.
    for (const auto& line : visit.close)
        for (int i = 0; i < 10; ++i) {
            const auto answer = game.ask(line);
            if (!answer || answer->value("found", true)) break;
            game.ask("wait 0.2");
        }
    ask(game, "wait 1");
    // An Escape with no dialog left to close asks whether to quit.
    if (fShows(game, "Are you sure you want to quit?")) ask(game, "tap-text NO");
    // The catalogue's lines close the dialog; what it was opened from closes with its button, and
    // a scene goes back home.
    for (const char* line : {"tap-node Button close", "tap-node ButtonTouchExtendable home"}) {
        game.ask(line);
        ask(game, "wait 1");
    }
    takeWhatPlayBrought(game);
    return open;
}

// Opens and closes the menu or dialog once, then nine times more: the listeners after the ten
// visits are those after the first.
void expectTenVisitsLeaveNoListener(ChildDriver& game, const CatalogueEntry& visit) {
    SCOPED_TRACE(visit.name);
    takeWhatPlayBrought(game);
    const auto before = textsOf(game);
    const int cNodeBefore = countsOf(game).value("nodes", 0);
    // The first visit may load what stays for good: pictures, a menu kept for next time.
    const Shown open = openAndClose(game, visit);
    EXPECT_TRUE(fWordsNew(open.texts, before) || open.cNode > cNodeBefore + 8)
        << "the lines open something: " << testing::PrintToString(open.texts);
    // A notice play brought meanwhile (a level reached) slides by over whatever shows.
    auto beforeAndNotices = before;
    if (const auto notices = game.ask("notices"))
        for (const auto& notice : notices->at("notices")) beforeAndNotices.push_back(notice.get<std::string>());
    EXPECT_FALSE(fWordsNew(textsOf(game), beforeAndNotices)) << "and close it: " << testing::PrintToString(textsOf(game));
    const nlohmann::json once = countsOncePicturesAreIn(game);
    for (int i = 1; i < 10; ++i) openAndClose(game, visit);
    const nlohmann::json tenTimes = countsAtRest(game);
    // A picture that came in late brings the listeners of what shows it, and no more.
    const int cPictureLate = std::max(0, tenTimes.value("textures", 0) - once.value("textures", 0));
    for (const auto& key : kListenerCounts)
        EXPECT_LE(tenTimes.value(key, -1), once.value(key, -1) + cPictureLate) << key << " after one visit " << once.dump()
                                                                << " and after ten " << tenTimes.dump();
    // The scenes behind move on meanwhile: a float passing, a sheep grazing.
    EXPECT_LE(tenTimes.value("nodes", -1), once.value("nodes", -1) + 12)
        << "display objects; on screen: " << testing::PrintToString(textsOf(game));
}

TEST_F(ReturningPlayer, EveryMenuAndDialogOpenedAndClosedTenTimesLeavesNoListenerBehind) {
    ASSERT_NO_FATAL_FAILURE(comeBack(0));
    for (const CatalogueEntry& visit : visits()) {
        expectTenVisitsLeaveNoListener(*game, visit);
        if (testing::Test::HasFatalFailure()) return;
    }
    ASSERT_NO_FATAL_FAILURE(restart());
    for (const CatalogueEntry& visit : visitsAfterRestart()) {
        SCOPED_TRACE("after a restart");
        expectTenVisitsLeaveNoListener(*game, visit);
        if (testing::Test::HasFatalFailure()) return;
    }
}
