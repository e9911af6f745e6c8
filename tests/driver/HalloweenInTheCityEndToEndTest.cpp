// Halloween in the city's game, played by taps: inside Halloween's window a city player at the
// events' level finds the Go button on the home screen and enters the event with it, fights the
// Skeletons and the Ghost, buys an upgrade and a bag of candies and uses one, goes home with the
// event's home button and comes in again by Go, finding the event as it was left, also after a
// restart. When the window closes while the game runs, in the city or in the event, the event ends
// with the mascot's thanks, and the reward artifact and the gem stones the bought candies became
// come into the city, once: a restart gives nothing again, and the game killed at any moment around
// the finish neither loses it nor gives it twice.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "DriverPlay.h"
#include "DriverScreen.h"
#include "HalloweenPlay.h"
#include "ScreenClassTable.h"

using drivertest::ChildDriver;
using drivertest::GameSetup;
using drivertest::noonUtc;

namespace {

namespace halloween = drivertest::halloween;

// The candies in the order of the candy menu.
constexpr const char* kCandies[] = {"Pixie Sticks", "Candy Corn", "Free Cupcake", "Power Apple",
                                    "Jawbreaker",   "Surprise Egg", "Moon Cookie"};

const char* const kThanks = "Ha, we really gave 'em hell!";
const char* const kApp =
    "If you'd like to keep playing this game, download the Gravenwick separate app! Make sure you login to "
    "your Vornhall account!";

std::string dump(ChildDriver& game) { return nlohmann::json(drivertest::textsOf(game)).dump(); }

bool fShown(ChildDriver& game, const std::string& type, const std::string& name = "") {
    return drivertest::shownOfType(drivertest::treeOf(game), type, name) != nullptr;
}

double gemStones(ChildDriver& game) {
    const auto answer = game.ask("stone 0 Gem");
    return answer ? answer->value("count", -1.0) : -1;
}

// The level the Monster Mount, the event's reward in the city, stands at; 0 while not owned.
int levelMonsterMount(ChildDriver& game) {
    const nlohmann::json row = drivertest::artifactRow(game, "monster_mount");
    return row.value("owned", false) ? row.value("level", -1) : 0;
}

double candiesHeld(ChildDriver& game) {
    double total = 0;
    for (const char* candy : kCandies) {
        const auto answer = game.ask(std::string("stone 0 ") + candy);
        total += answer ? answer->value("count", -1.0) : -1;
    }
    return total;
}

// The city's start: its home panel, the first pictures in, the toasts gone.
void startCity(ChildDriver& game) {
    ASSERT_TRUE(game.started());
    drivertest::waitReady(game);
}

// The home screen's Go button, tapped until the event's home stands: a tap while files still come
// in is told to wait a moment.
bool enterByGo(ChildDriver& game) {
    for (int i = 0; i < 60; ++i) {
        const auto go = drivertest::waitForNode(game, "Button", "buttonGo");
        if (!go) return false;
        drivertest::ask(game, *go);
        drivertest::ask(game, "wait 1");
        if (!fShown(game, "SpriteJobInfoLogo")) return drivertest::waitForEventHome(game);
        drivertest::ask(game, "wait 2");
    }
    return false;
}

// The event's home button, back to the city's home.
bool leaveByHome(ChildDriver& game) {
    halloween::closeEventDialogs(game);
    drivertest::ask(game, "tap-node ButtonTouchExtendable home");
    for (int i = 0; i < 100; ++i) {
        const nlohmann::json tree = drivertest::treeOf(game);
        if (drivertest::shownOfType(tree, "SpriteJobInfoLogo") && !drivertest::shownOfType(tree, "SpriteUIHalloween")) return true;
        drivertest::ask(game, "wait 0.2");
    }
    return false;
}

// Taps the monster on show that many times.
void tapMonster(ChildDriver& game, int cTap) {
    // The monster's figure comes in after its scene.
    ASSERT_TRUE(drivertest::waitForNode(game, "Sprite", "touchArea")) << dump(game);
    const auto taps = drivertest::atShownNodes(game, "tap-repeat @Sprite/touchArea " + std::to_string(cTap));
    ASSERT_TRUE(taps) << "a monster on show";
    drivertest::ask(game, *taps);
    drivertest::ask(game, "wait 0.5");
}

// The trap on the bottom bar once the ghost is back, and steps until the ghost stands on its fight;
// the mascot's word on it sent off.
bool openGhostFight(ChildDriver& game) {
    halloween::closeEventDialogs(game);
    drivertest::ask(game, "tap-node ButtonBottom Ghost");
    for (int i = 0; i < 100; ++i) {
        const nlohmann::json tree = drivertest::treeOf(game);
        if (drivertest::shownOfType(tree, "SpriteBackgroundMonster") && drivertest::shownOfType(tree, "Sprite", "touchArea") &&
            drivertest::fShows(game, "Ectoplasm")) {
            drivertest::ask(game, "until OKAY 10");
            halloween::closeEventDialogs(game);
            return true;
        }
        drivertest::ask(game, "wait 0.2");
    }
    return false;
}

// The level-up reward choosers that experience brings, each put off for later.
void closeRewardChoosers(ChildDriver& game) {
    for (int i = 0; i < 20; ++i) {
        drivertest::ask(game, "wait 1");
        if (!fShown(game, "DlgLevelBonus")) return;
        drivertest::ask(game, "key Escape");
    }
}

bool openCandyMenu(ChildDriver& game) {
    drivertest::ask(game, "tap-node ButtonBottom Stones");
    return drivertest::waitForNode(game, "SpriteMenuStonesHalloween").has_value();
}

// The first bag of the candy menu's shop bought through the test store; its reveal closed.
bool buyCandyBag(ChildDriver& game) {
    if (!openCandyMenu(game)) return false;
    drivertest::ask(game, "tap-node ToggleButton tab_1");
    const auto buy = drivertest::waitForNode(game, "Button", "buy_vornhall.special_event_micro_bag");
    if (!buy) return false;
    drivertest::ask(game, *buy);
    if (!drivertest::waitForNode(game, "DlgBuyBag")) return false;
    // The bag opened with a tap, its candies shown, then read and put away.
    const auto bag = drivertest::waitForNode(game, "Image", "container");
    if (!bag) return false;
    drivertest::ask(game, *bag);
    drivertest::ask(game, "wait 8");
    for (int i = 0; i < 5 && fShown(game, "DlgBuyBag"); ++i) {
        game.ask("tap-text OKAY");
        drivertest::ask(game, "wait 2");
    }
    // A first purchase brings the offer to register the save, which the player puts off.
    drivertest::ask(game, "wait 1");
    if (drivertest::fShows(game, "NO")) {
        drivertest::ask(game, "tap-text NO");
        drivertest::ask(game, "wait 1");
    }
    return !fShown(game, "DlgBuyBag");
}

// The first candy of the candy menu used on the fight on show.
bool useCandy(ChildDriver& game) {
    if (!fShown(game, "SpriteMenuStonesHalloween") && !openCandyMenu(game)) return false;
    drivertest::ask(game, "tap-node ToggleButton tab_0");
    const auto use = drivertest::waitForNode(game, "Button", "candyUse");
    if (!use) return false;
    drivertest::ask(game, *use);
    drivertest::ask(game, "wait 1");
    return true;
}

// What the player finds of the event on coming back to it.
struct Found {
    double bones = -1;
    double ectoplasm = -1;
    double candies = -1;
    bool fHunterTrained = false;

    friend bool operator==(const Found&, const Found&) = default;
};

std::string text(const Found& found) {
    return "Bones " + std::to_string(found.bones) + ", Ectoplasm " + std::to_string(found.ectoplasm) + ", candies " +
           std::to_string(found.candies) + (found.fHunterTrained ? ", hunters trained" : ", hunters untrained");
}

Found foundInEvent(ChildDriver& game) {
    Found found{drivertest::amountOf(game, "Bones"), drivertest::amountOf(game, "Ectoplasm"), candiesHeld(game), false};
    halloween::closeEventDialogs(game);
    drivertest::ask(game, "tap-node ButtonBottom Upgrades");
    drivertest::ask(game, "wait 1");
    drivertest::ask(game, "tap-node ToggleButton tab_1");
    drivertest::ask(game, "wait 1");
    // Hunter Training's next level tells the fighters' damage it has reached: 2 x 1.6 rounded up.
    found.fHunterTrained = drivertest::fShows(game, "Current: 4");
    halloween::closeUpgrades(game);
    return found;
}

// The finish's dialogs, each read and closed, the one on top first, until the pointer to the
// event's own edition stands alone; the texts met on the way.
std::vector<std::string> closeFinishDialogs(ChildDriver& game) {
    std::vector<std::string> met;
    for (int i = 0; i < 16 && !drivertest::fShows(game, kApp); ++i) {
        for (const auto& shown : drivertest::textsOf(game)) met.push_back(shown);
        drivertest::ask(game, "wait 2");
        drivertest::ask(game, "key Escape");
        drivertest::ask(game, "wait 1");
    }
    for (const auto& shown : drivertest::textsOf(game)) met.push_back(shown);
    return met;
}

bool fMet(const std::vector<std::string>& met, const std::string& wanted) {
    return std::find(met.begin(), met.end(), wanted) != met.end();
}

// Whether the event's record in the store the game left in the data folder is marked finished.
bool fFinishedOnDisk(const std::filesystem::path& data) {
    const auto file = data / "store.sqlite";
    sqlite3* db = nullptr;
    sqlite3_stmt* query = nullptr;
    bool fFinished = false;
    const char* sql = "SELECT json_extract(data, '$.Special_Event.halloween_event.fFinishedEvent') FROM texts "
                      "WHERE name = 'save' AND key = 'objectSave'";
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK && sqlite3_prepare_v2(db, sql, -1, &query, nullptr) == SQLITE_OK &&
        sqlite3_step(query) == SQLITE_ROW)
        fFinished = sqlite3_column_int(query, 0) == 1;
    sqlite3_finalize(query);
    sqlite3_close(db);
    return fFinished;
}

// A city's game that played Halloween in its window: entered by Go, a bag of candies bought, left
// by the home button and the store written. The candies it holds.
double playedInTheWindow(const GameSetup& setup) {
    ChildDriver game(setup.args());
    startCity(game);
    // The starting state: a city player at the events' level.
    drivertest::ask(game, "give Experience 100000");
    closeRewardChoosers(game);
    EXPECT_TRUE(enterByGo(game)) << dump(game);
    drivertest::dismissEventTutorial(game);
    EXPECT_TRUE(buyCandyBag(game)) << dump(game);
    const double candies = candiesHeld(game);
    EXPECT_TRUE(leaveByHome(game));
    drivertest::ask(game, "flush");
    drivertest::ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
    return candies;
}

TEST(HalloweenInTheCityEndToEnd, TheCityPlaysHalloweenByGoLeavesAndComesBackToItAndTakesItsEndHomeOnce) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    // Inside Halloween's window, on a day of no flash sale.
    ASSERT_TRUE(setup.server.setClock(noonUtc(2026, 10, 20)));
    Found left;
    {
        ChildDriver game(setup.args());
        ASSERT_TRUE(game.started());
        drivertest::waitForHomePanel(game);
        // A slow link: the first start's last files still come in behind the home screen.
        ASSERT_TRUE(setup.server.setAssetDelay(2));
        // Offered on the home screen from the first level, opened from level 7, which the player
        // is told in a dialog to read, whatever is still on its way.
        const auto go = drivertest::waitForNode(game, "Button", "buttonGo");
        ASSERT_TRUE(go) << "the event offered on the home screen: " << dump(game);
        drivertest::ask(game, *go);
        EXPECT_TRUE(drivertest::waitForText(game, "You must be LEVEL 7 to unlock this Special Event! You can do it!"));
        EXPECT_TRUE(fShown(game, "DlgOkay")) << dump(game);
        drivertest::ask(game, "tap-text OKAY");
        drivertest::ask(game, "wait 1");
        EXPECT_TRUE(fShown(game, "SpriteJobInfoLogo")) << "the city stays";
        EXPECT_FALSE(fShown(game, "SpriteUIHalloween"));
        ASSERT_TRUE(setup.server.setAssetDelay(0));
        drivertest::waitReady(game);
        // The starting state: a city player at the events' level.
        drivertest::ask(game, "give Experience 100000");
        closeRewardChoosers(game);
        ASSERT_TRUE(enterByGo(game)) << dump(game);
        drivertest::dismissEventTutorial(game);

        // The Skeletons fought by taps, the Hunter Training bought with their Bones, one Bone a tap.
        ASSERT_TRUE(halloween::openMonsterFight(game, "Skeletons")) << dump(game);
        // The mascot tells of the Skeletons at their first sight.
        drivertest::ask(game, "until OKAY 10");
        halloween::closeEventDialogs(game);
        // The first game's tutorial has the mascot and the hunters speak up between the taps.
        for (int i = 0; i < 20 && drivertest::amountOf(game, "Bones") < 300; ++i) {
            halloween::closeEventDialogs(game);
            tapMonster(game, 40);
        }
        ASSERT_GE(drivertest::amountOf(game, "Bones"), 300) << dump(game);
        ASSERT_TRUE(halloween::buyUpgrade(game, "tab_1", "Hunter Training")) << dump(game);
        halloween::closeUpgrades(game);

        // A bag of candies bought in the candy shop and a candy used on the Skeletons.
        ASSERT_TRUE(buyCandyBag(game)) << dump(game);
        const double bought = candiesHeld(game);
        ASSERT_GT(bought, 0);
        ASSERT_TRUE(useCandy(game)) << dump(game);
        EXPECT_EQ(candiesHeld(game), bought - 1) << "one candy used";

        // The ghost comes back four minutes into a first game: its fight by the trap, taps for Ectoplasm.
        drivertest::ask(game, "wait 250");
        ASSERT_TRUE(openGhostFight(game)) << dump(game);
        tapMonster(game, 3);
        EXPECT_GT(drivertest::amountOf(game, "Ectoplasm"), 0) << "the Ghost's taps pay Ectoplasm";
        // Its window closes and it fades away.
        drivertest::ask(game, "wait 17");
        left = foundInEvent(game);
        EXPECT_TRUE(left.fHunterTrained) << text(left);
        ASSERT_TRUE(leaveByHome(game)) << dump(game);
        EXPECT_TRUE(drivertest::waitForNode(game, "Button", "buttonGo")) << "the way back in stays offered";

        // In again by Go: the event as it was left, its fighters' work aside (none were sent).
        ASSERT_TRUE(enterByGo(game)) << dump(game);
        EXPECT_EQ(foundInEvent(game), left) << text(foundInEvent(game)) << " after " << text(left);
        ASSERT_TRUE(leaveByHome(game));
        drivertest::ask(game, "quit");
        ASSERT_EQ(game.waitExit(), 0);
    }

    ChildDriver game(setup.args());
    startCity(game);
    ASSERT_TRUE(enterByGo(game)) << "a restart inside the window: " << dump(game);
    EXPECT_EQ(foundInEvent(game), left) << text(foundInEvent(game)) << " after " << text(left) << ", restarted";
    ASSERT_TRUE(leaveByHome(game));
    const double gems = gemStones(game);
    ASSERT_EQ(levelMonsterMount(game), 0);

    // The window closes while the city is on show: the event ends, once.
    drivertest::ask(game, "clock 2026-11-10T12:00");
    ASSERT_TRUE(drivertest::waitForNode(game, "DlgHalloweenFinish")) << dump(game);
    ASSERT_TRUE(drivertest::waitForText(game, kThanks));
    EXPECT_TRUE(drivertest::waitForText(game, "Level: 1")) << "the first game's level";
    EXPECT_EQ(gemStones(game), gems + left.candies) << "each bought candy left is a gem stone";
    EXPECT_EQ(levelMonsterMount(game), 1) << "the reward artifact at the event's level";
    drivertest::ask(game, "wait 3");
    EXPECT_FALSE(drivertest::fShows(game, "You found a new Artifact!")) << "the reward's dialog waits for the city";
    const std::vector<std::string> met = closeFinishDialogs(game);
    EXPECT_TRUE(fMet(met, "You found a new Artifact!")) << nlohmann::json(met).dump();
    EXPECT_TRUE(fMet(met, "Each bought Candy has been traded for " + std::to_string(static_cast<int>(left.candies)) + " Gem Stones!"))
        << nlohmann::json(met).dump();
    ASSERT_TRUE(drivertest::fShows(game, kApp)) << dump(game);
    drivertest::ask(game, "key Escape");
    drivertest::ask(game, "wait 2");
    EXPECT_TRUE(fShown(game, "SpriteJobInfoLogo")) << "the city's home";
    EXPECT_FALSE(fShown(game, "SpriteUIHalloween"));
    EXPECT_FALSE(fShown(game, "Button", "buttonGo")) << "the window is over";
    drivertest::ask(game, "wait 10");
    EXPECT_FALSE(drivertest::fShows(game, kThanks)) << "the finish runs once";
    EXPECT_EQ(gemStones(game), gems + left.candies);
    drivertest::expectClassesShownBy(game, {"Halloween finish"});
    drivertest::ask(game, "flush");
    drivertest::ask(game, "quit");
    ASSERT_EQ(game.waitExit(), 0);

    // A restart after the window: nothing is given again.
    ASSERT_TRUE(setup.server.setClock(noonUtc(2026, 11, 10)));
    ChildDriver again(setup.args());
    startCity(again);
    drivertest::ask(again, "wait 10");
    EXPECT_FALSE(fShown(again, "DlgHalloweenFinish")) << dump(again);
    EXPECT_EQ(gemStones(again), gems + left.candies);
    EXPECT_EQ(levelMonsterMount(again), 1);
    drivertest::ask(again, "quit");
    EXPECT_EQ(again.waitExit(), 0);
}

TEST(HalloweenInTheCityEndToEnd, AWindowClosingWhileTheEventIsOnShowEndsItThereAndGoesHomeWithItsReward) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    ASSERT_TRUE(setup.server.setClock(noonUtc(2026, 10, 20)));
    const double candies = playedInTheWindow(setup);
    ASSERT_GT(candies, 0);
    ChildDriver game(setup.args());
    startCity(game);
    const double gems = gemStones(game);
    ASSERT_TRUE(enterByGo(game)) << dump(game);

    drivertest::ask(game, "clock 2026-11-10T12:00");
    ASSERT_TRUE(drivertest::waitForNode(game, "DlgHalloweenFinish")) << dump(game);
    EXPECT_TRUE(fShown(game, "SpriteUIHalloween")) << "ended where it was played";
    EXPECT_EQ(gemStones(game), gems + candies);
    const std::vector<std::string> met = closeFinishDialogs(game);
    EXPECT_TRUE(fMet(met, "You found a new Artifact!")) << nlohmann::json(met).dump();
    ASSERT_TRUE(drivertest::fShows(game, kApp)) << dump(game);
    drivertest::ask(game, "key Escape");
    drivertest::ask(game, "wait 2");
    EXPECT_TRUE(fShown(game, "SpriteJobInfoLogo")) << "the city's home";
    EXPECT_FALSE(fShown(game, "SpriteUIHalloween"));
    EXPECT_EQ(levelMonsterMount(game), 1);
    drivertest::ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}

TEST(HalloweenInTheCityEndToEnd, KilledAroundItsFinishTheCityNeitherLosesNorDoublesWhatTheEventGives) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    ASSERT_TRUE(setup.server.setClock(noonUtc(2026, 10, 20)));
    const double candies = playedInTheWindow(setup);
    ASSERT_GT(candies, 0);
    double gems = -1;
    {
        ChildDriver game(setup.args());
        startCity(game);
        gems = gemStones(game);
        drivertest::ask(game, "quit");
        ASSERT_EQ(game.waitExit(), 0);
    }

    // After the window, the start finishes the event. How long a start takes to the finish's
    // dialog on this machine now, measured on a copy of the game.
    ASSERT_TRUE(setup.server.setClock(noonUtc(2026, 11, 10)));
    const auto copyOfGame = [&setup](const std::string& data) {
        std::filesystem::copy(setup.dir.path() / "data", setup.dir.path() / data, std::filesystem::copy_options::recursive);
        return setup.args(data);
    };
    std::chrono::milliseconds toFinish{0};
    {
        const auto begin = std::chrono::steady_clock::now();
        ChildDriver game(copyOfGame("measured"));
        ASSERT_TRUE(game.started());
        const auto thanks = game.ask(std::string("until ") + kThanks + " 3600");
        ASSERT_TRUE(thanks && thanks->value("found", false)) << "the finish at the start";
        toFinish = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin);
        game.kill();
    }

    // Each run starts from that same game and is killed a seeded share of that time in: the finish
    // was either not written, and the next start makes it, or written whole, and the next start
    // leaves it.
    std::mt19937 random(7);
    int cFoundFinished = 0;
    for (int kill = 0; kill < 8; ++kill) {
        const std::string data = "killed" + std::to_string(kill);
        const auto pause = std::chrono::milliseconds(
            static_cast<long long>(std::uniform_real_distribution<double>(0.3, 1.1)(random) * static_cast<double>(toFinish.count())));
        {
            ChildDriver game(copyOfGame(data));
            ASSERT_TRUE(game.started());
            game.send(std::string("until ") + kThanks + " 3600");
            std::this_thread::sleep_for(pause);
            game.kill();
        }
        const bool fFinished = fFinishedOnDisk(setup.dir.path() / data);
        cFoundFinished += fFinished ? 1 : 0;
        const std::string where = "killed " + std::to_string(pause.count()) + " ms of " + std::to_string(toFinish.count()) + " in, " +
                                  (fFinished ? "finished" : "not finished") + " on disk";
        ChildDriver game(setup.args(data));
        ASSERT_TRUE(game.started());
        if (!fFinished) {
            ASSERT_TRUE(drivertest::waitForNode(game, "DlgHalloweenFinish")) << where << ": " << dump(game);
            closeFinishDialogs(game);
        }
        drivertest::waitReady(game);
        drivertest::ask(game, "wait 5");
        EXPECT_FALSE(fShown(game, "DlgHalloweenFinish")) << where;
        EXPECT_EQ(gemStones(game), gems + candies) << where;
        EXPECT_EQ(levelMonsterMount(game), 1) << where;
        drivertest::ask(game, "quit");
        ASSERT_EQ(game.waitExit(), 0);
        if (::testing::Test::HasFailure()) return;
    }
    RecordProperty("killsAfterTheFinish", cFoundFinished);
}

}  // namespace
