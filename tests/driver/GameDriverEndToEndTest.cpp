#include <SDL.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <fstream>
#include <optional>

#include "DriverHarness.h"
#include "DriverScreen.h"
#include "DriverTree.h"
#include "app/Startup.h"
#include "data/Kfont.h"
#include "helpers/ClickHelper.h"
#include "helpers/PlatHelper.h"
#include "platform/display/TextureSource.h"
#include "support/ClosedAddress.h"

namespace fs = std::filesystem;
using drivertest::ChildDriver;
using drivertest::GameSetup;
using drivertest::fHasNode;
using drivertest::findNode;
using drivertest::tapOn;

namespace {

std::vector<std::string> textsOf(const nlohmann::json& answer) {
    std::vector<std::string> texts;
    for (const auto& text : answer.at("texts")) texts.push_back(text.get<std::string>());
    return texts;
}

bool fContains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Steps the game 5 s at a time until start-up has ended: no loading label (which reads "Getting
// Time" while the server's time is fetched, between two download stages) and no download screen.
// The first start fetches its pictures from the server, which takes real time.
bool waitStartUp(ChildDriver& game) {
    const auto fStartUpText = [](const std::string& t) {
        return t == "Downloading..." || t.rfind("Loading", 0) == 0 || t.rfind("Getting Time", 0) == 0;
    };
    bool fAnswering = true;
    const bool fEnded = testsupport::waitUntil([&] {
        auto waited = game.ask("wait 5");
        auto texts = game.ask("texts");
        fAnswering = waited && texts;
        if (!fAnswering) return true;
        const auto shown = textsOf(*texts);
        return std::none_of(shown.begin(), shown.end(), fStartUpText);
    });
    return fEnded && fAnswering;
}

// Steps the game a second at a time until fDone holds, a minute at most.
bool stepUntil(ChildDriver& game, const std::function<bool()>& fDone) {
    for (int i = 0; i < 60; ++i) {
        if (fDone()) return true;
        if (!game.ask("wait 1")) return false;
    }
    return fDone();
}

// The stored save once the first autosave has written it: it runs every few ticks once the
// server's time is known, so the game is stepped a second at a time, a minute at most.
nlohmann::json firstSave(ChildDriver& game) {
    for (int i = 0; i < 60; ++i) {
        auto save = game.ask("save");
        if (!save) return nullptr;
        if (save->at("save").is_object()) return save->at("save");
        if (!game.ask("wait 1")) return nullptr;
    }
    return nullptr;
}

// Steps the game a second at a time until no bottom toast is up or waiting, a minute at most:
// a toast that shows (a random find on a tap, say) drops the unimportant ones raised meanwhile.
bool waitNoToast(ChildDriver& game) {
    for (int i = 0; i < 60; ++i) {
        auto notices = game.ask("notices");
        if (!notices) return false;
        if (notices->at("notices").empty()) return true;
        if (!game.ask("wait 1")) return false;
    }
    return false;
}

// The colour of one pixel of a screenshot, 0xRRGGBB.
std::uint32_t pixelAt(const plat::TextureSource& shot, int x, int y) {
    SDL_Surface* surface = shot.surface();
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
}

}  // namespace

TEST(GameDriverEndToEnd, FirstScreenAnswersTextsShotsAndStartsUpPastTheStopFile) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    ChildDriver game(setup.args());
    ASSERT_TRUE(game.started());

    auto texts = game.ask("texts");
    ASSERT_TRUE(texts) << "no answer";
    EXPECT_EQ(textsOf(*texts), std::vector<std::string>{"Loading"});

    const fs::path shot = setup.dir.path() / "first.png";
    auto shotAnswer = game.ask("shot " + shot.string());
    ASSERT_TRUE(shotAnswer);
    EXPECT_EQ(shotAnswer->value("ok", false), true) << shotAnswer->dump();
    std::ifstream png(shot, std::ios::binary);
    char signature[8] = {};
    png.read(signature, 8);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");

    auto tapped = game.ask("tap-text Load");
    ASSERT_TRUE(tapped);
    EXPECT_EQ(tapped->value("found", false), true);
    auto missing = game.ask("tap-text Nothing like this");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->value("found", true), false);

    // The stop file lets the game run: the chain goes on and no error shows.
    ASSERT_TRUE(waitStartUp(game));
    auto after = game.ask("texts");
    ASSERT_TRUE(after);
    EXPECT_FALSE(fContains(textsOf(*after), Startup::stMessageStop));
    EXPECT_FALSE(fContains(textsOf(*after), "Loading"));

    auto tree = game.ask("tree");
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->at("tree").value("type", ""), "Stage");
    // With the server's time known the autosave runs: a whole save object is stored.
    const nlohmann::json save = firstSave(game);
    ASSERT_TRUE(save.is_object()) << save.dump();
    EXPECT_TRUE(save.contains("date"));

    EXPECT_TRUE(game.ask("deactivate"));
    EXPECT_TRUE(game.ask("activate"));
    auto quit = game.ask("quit");
    ASSERT_TRUE(quit);
    EXPECT_EQ(game.waitExit(), 0);
}

// The base edition on Android: the first start shows the download screen and fetches the picture
// sets the start-up chain asks for into the data folder, then reaches the end of start-up.
TEST(GameDriverEndToEnd, FirstStartDownloadsThePictureSetsBehindTheDownloadScreen) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    ChildDriver game(setup.args());
    ASSERT_TRUE(game.started());
    auto screen = game.ask("until Downloading... 3600");
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->value("found", false), true);
    ASSERT_TRUE(waitStartUp(game));
    EXPECT_TRUE(firstSave(game).is_object());

    // A 540 x 960 phone takes the pictures of scale 4.
    const fs::path downloads = setup.dir.path() / "data" / "downloads" / "assets4";
    std::vector<std::string> expected;
    for (int i = 0; i < 8; ++i) expected.push_back("games/" + std::to_string(i) + ".png");
    for (int i = 0; i < 26; ++i) {
        expected.push_back("labels/" + std::to_string(i) + ".png");
        expected.push_back("labels/" + std::to_string(i) + "_On.png");
    }
    for (int i = 0; i < 13; ++i) expected.push_back("stones/" + std::to_string(i) + ".png");
    // The sets no first stage names arrive with the later stages, behind the game.
    const auto fAllThere = [&] {
        return std::all_of(expected.begin(), expected.end(), [&](const std::string& file) { return fs::exists(downloads / file); });
    };
    for (int i = 0; i < 600 && !fAllThere(); ++i) ASSERT_TRUE(game.ask("wait 1"));
    for (const std::string& file : expected) EXPECT_TRUE(fs::exists(downloads / file)) << file;
    EXPECT_TRUE(game.ask("quit"));
    EXPECT_EQ(game.waitExit(), 0);
}

TEST(GameDriverEndToEnd, WaitingTakesVirtualTimeNotRealTime) {
    // A stopped game makes no downloads, whose real transfer times would count here.
    GameSetup setup("true");
    ASSERT_EQ(setup.server.error(), "");
    ChildDriver game(setup.args());
    // Three times as long as the test waits for the answer: waited out in real time, it could not come.
    const long seconds = 3 * testsupport::kPatience.count();
    auto waited = game.ask("wait " + std::to_string(seconds));
    ASSERT_TRUE(waited);
    EXPECT_EQ(waited->value("t", 0L), seconds * 1000);
}

// Anything but exactly "false" from the asset server stops the game before a save is touched.
TEST(GameDriverEndToEnd, BadStopFileShowsTheErrorPopupWhoseOkEndsTheGame) {
    struct Case {
        const char* name;
        std::optional<std::string> stopFile;
        bool fReachable;
    };
    const Case cases[] = {
        {"false and a line end", std::string("false\n"), true},
        {"empty", std::string(""), true},
        {"missing", std::nullopt, true},
        {"unreachable server", std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameSetup setup(c.stopFile, c.fReachable ? std::nullopt : std::optional(testsupport::closedAddress() + "bucket/"));
        ASSERT_EQ(setup.server.error(), "");
        ChildDriver game(setup.args());
        ASSERT_TRUE(game.started());

        auto until = game.ask("until Error 3600");
        ASSERT_TRUE(until);
        EXPECT_EQ(until->value("found", false), true);
        auto texts = game.ask("texts");
        ASSERT_TRUE(texts);
        const auto shown = textsOf(*texts);
        EXPECT_TRUE(fContains(shown, "Error"));
        EXPECT_TRUE(fContains(shown, Startup::stMessageStop));
        EXPECT_TRUE(fContains(shown, "OK"));

        auto tapped = game.ask("tap-text OK");
        ASSERT_TRUE(tapped);
        EXPECT_EQ(tapped->value("found", false), true);
        auto exited = game.read();
        ASSERT_TRUE(exited);
        EXPECT_EQ(exited->value("exited", false), true) << exited->dump();
        EXPECT_EQ(game.waitExit(), 0);
        // Nothing was saved: the data folder holds no file.
        std::size_t cfile = 0;
        if (fs::exists(setup.dir.path() / "data"))
            for (const auto& entry : fs::recursive_directory_iterator(setup.dir.path() / "data")) cfile += entry.is_regular_file();
        EXPECT_EQ(cfile, 0u);
    }
}

TEST(GameDriverEndToEnd, BadCommandLinesAndOptionsAreReportedNotObeyed) {
    {
        ChildDriver game({"--size", "wide"});
        auto answer = game.read();
        ASSERT_TRUE(answer);
        EXPECT_TRUE(answer->contains("error"));
        EXPECT_EQ(game.waitExit(), 2);
    }
    GameSetup setup("false");
    ChildDriver game(setup.args());
    auto answer = game.ask("jump over the moon");
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->contains("error"));
    auto still = game.ask("texts");
    ASSERT_TRUE(still);
    EXPECT_TRUE(still->contains("texts"));
}

TEST(GameDriverEndToEnd, ASavedGameLoadsBackAndIsSavedAgainUnchanged) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    auto playAndSave = [&] {
        ChildDriver game(setup.args());
        EXPECT_TRUE(game.started());
        EXPECT_TRUE(waitStartUp(game));
        EXPECT_TRUE(game.ask("wait 10"));
        auto texts = game.ask("texts");
        EXPECT_TRUE(texts && !fContains(textsOf(*texts), "Load Error"));
        auto save = game.ask("save");
        EXPECT_TRUE(game.ask("quit"));
        EXPECT_EQ(game.waitExit(), 0);
        return save ? save->at("save") : nlohmann::json();
    };
    // A new game's pools take their refill rates from their maximum at the first load, so the
    // state is compared from the second start on.
    playAndSave();
    nlohmann::json first = playAndSave();
    nlohmann::json second = playAndSave();
    ASSERT_TRUE(first.is_object() && second.is_object());
    // Saving was not locked by the load: the second run wrote its own save.
    EXPECT_NE(first.at("date"), second.at("date"));
    first.erase("date");
    second.erase("date");
    // The played time goes on from where the stored save left it.
    const double playedFirst = first["Player"].value("dtickPlayed", 0.0);
    const double playedSecond = second["Player"].value("dtickPlayed", 0.0);
    EXPECT_GT(playedFirst, 0);
    EXPECT_GT(playedSecond, playedFirst);
    first["Player"].erase("dtickPlayed");
    second["Player"].erase("dtickPlayed");
    // The herding game's sheep may pay a coin in any start while pictures download.
    first.erase("Coin");
    second.erase("Coin");
    for (const auto& [key, value] : first.items()) EXPECT_EQ(value, second.value(key, nlohmann::json())) << key;
    EXPECT_EQ(first.size(), second.size());
}

// The autosave comes every few seconds and reaches the disk a little later: quitting in between
// must not lose what was played.
TEST(GameDriverEndToEnd, QuittingRightAfterPlayKeepsItForTheNextStart) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    auto coin = [](ChildDriver& game) {
        auto answer = game.ask("amount Coin");
        return answer && answer->contains("value") ? answer->at("value").get<double>() : -1;
    };
    double coinAtQuit = -1;
    {
        ChildDriver game(setup.args());
        ASSERT_TRUE(game.started());
        ASSERT_TRUE(waitStartUp(game));
        ASSERT_TRUE(game.ask("give Coin 4321"));
        coinAtQuit = coin(game);
        ASSERT_GE(coinAtQuit, 4321);
        ASSERT_TRUE(game.ask("quit"));
        EXPECT_EQ(game.waitExit(), 0);
    }
    ChildDriver game(setup.args());
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(waitStartUp(game));
    EXPECT_EQ(coin(game), coinAtQuit);
}

namespace {

// Runs SQL on the store file beside the game that has it open; the error, or "" when it ran.
std::string onStore(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string error;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) error = "cannot open the store";
    else if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) error = sqlite3_errmsg(db);
    sqlite3_close(db);
    return error;
}

int cSavingErrorsShown(ChildDriver& game) {
    const auto texts = game.ask("texts");
    if (!texts) return -1;
    const auto shown = textsOf(*texts);
    return static_cast<int>(std::count_if(shown.begin(), shown.end(), [](const std::string& text) {
        return text.rfind("Error Saving file", 0) == 0;
    }));
}

}  // namespace

// A disk that refuses every write: the driver's flush says so, the player is told once however many
// autosaves fail meanwhile, and once the disk takes writes again so does the game.
TEST(GameDriverEndToEnd, AFailingDiskIsToldOnceAndItsFlushReportsTheFailure) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    ChildDriver game(setup.args());
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(waitStartUp(game));
    auto fFlushed = [&game] {
        const auto answer = game.ask("flush");
        return answer && answer->value("flushed", false);
    };
    ASSERT_TRUE(fFlushed());
    const fs::path store = setup.dir.path() / "data" / "store.sqlite";
    ASSERT_TRUE(fs::exists(store));
    std::string failing;
    for (const char* table : {"objects", "texts"})
        for (const char* change : {"INSERT", "UPDATE"})
            failing += std::string("CREATE TRIGGER fail_") + change + "_" + table + " BEFORE " + change + " ON " + table +
                       " BEGIN SELECT RAISE(ABORT, 'disk trouble'); END;";
    ASSERT_EQ(onStore(store, failing), "");

    ASSERT_TRUE(game.ask("give Coin 10"));
    EXPECT_FALSE(fFlushed()) << "a failed write is reported as failed";
    ASSERT_TRUE(game.ask("wait 30"));
    EXPECT_EQ(cSavingErrorsShown(game), 1) << "one message for the autosaves that failed meanwhile";
    ASSERT_TRUE(game.ask("tap-text OK"));
    ASSERT_TRUE(game.ask("wait 30"));
    EXPECT_EQ(cSavingErrorsShown(game), 0) << "no new message while the same fault lasts";

    ASSERT_EQ(onStore(store, "DROP TRIGGER fail_INSERT_objects; DROP TRIGGER fail_UPDATE_objects;"
                             "DROP TRIGGER fail_INSERT_texts; DROP TRIGGER fail_UPDATE_texts;"),
              "");
    EXPECT_TRUE(fFlushed());
    ASSERT_TRUE(game.ask("quit"));
    EXPECT_EQ(game.waitExit(), 0);
}

TEST(GameDriverEndToEnd, AFailedTimeRequestAsksToRetryAndNoEndsTheGame) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    // The server answers the time request with an error until told otherwise.
    ASSERT_TRUE(setup.server.failScript("get_time", 500));
    ChildDriver game(setup.args());
    ASSERT_TRUE(game.started());
    const std::string question = "Could not connect to service.  Please check connection.  Would you like to try again?";
    // The first download pass comes before the time request.
    auto asked = game.ask("until \"" + question + "\" 3600");
    ASSERT_TRUE(asked);
    ASSERT_EQ(asked->value("found", false), true);
    // Yes asks again, and the server still fails: the question comes back.
    auto yes = game.ask("tap-text Yes");
    ASSERT_TRUE(yes && yes->value("found", false));
    auto again = game.ask("until \"" + question + "\" 3600");
    ASSERT_TRUE(again && again->value("found", false));
    auto no = game.ask("tap-text No");
    ASSERT_TRUE(no && no->value("found", false));
    auto exited = game.read();
    ASSERT_TRUE(exited);
    EXPECT_EQ(exited->value("exited", false), true);
}

// A new game of the base edition opens on the home scene under the HUD, whose bottom bar opens
// the tapped option's menu, shows it again on a second tap and closes it by its close control.
TEST(GameDriverEndToEnd, ANewGameOpensOnTheHomeSceneUnderTheHud) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    ChildDriver game(setup.args());
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(waitStartUp(game));

    auto firstTree = game.ask("tree");
    ASSERT_TRUE(firstTree);
    for (const char* option : {"Build", "Ships", "Mines", "Treasure", "Cities", "Workers", "Updates", "Cart"})
        EXPECT_TRUE(fHasNode(firstTree->at("tree"), "ButtonBottom", option)) << option;
    auto texts = game.ask("texts");
    ASSERT_TRUE(texts);
    EXPECT_TRUE(fContains(textsOf(*texts), "!")) << "the free gem of a new game waits on the Cart";

    const fs::path file = setup.dir.path() / "home.png";
    auto shotAnswer = game.ask("shot " + file.string());
    ASSERT_TRUE(shotAnswer);
    ASSERT_EQ(shotAnswer->value("ok", false), true) << shotAnswer->dump();
    auto shot = plat::TextureSource::fromPngFile(file.string());
    ASSERT_TRUE(shot) << shot.error();
    const int dx = (*shot)->pixelWidth(), dy = (*shot)->pixelHeight();
    const std::uint32_t scene = pixelAt(**shot, dx / 2, dy / 2);
    EXPECT_NE(scene, 0xFFFFFFu) << "the home scene behind the HUD, not the empty stage";
    // The bar's wooden picture along the bottom, below its buttons: red over green over blue.
    const std::uint32_t bar = pixelAt(**shot, dx / 2, dy - 12);
    EXPECT_GT(bar >> 16, (bar >> 8) & 0xFF) << std::hex << bar;
    EXPECT_GT((bar >> 8) & 0xFF, bar & 0xFF) << std::hex << bar;
    EXPECT_NE(bar, pixelAt(**shot, dx / 2, dy - 200)) << "the bar, not the scene above it";

    const auto* build = findNode(firstTree->at("tree"), "ButtonBottom", "Build");
    ASSERT_TRUE(build);
    ASSERT_TRUE(game.ask(tapOn(*build)));
    auto tree = game.ask("tree");
    ASSERT_TRUE(tree);
    EXPECT_TRUE(fHasNode(tree->at("tree"), "SpriteMenuBuilding", "")) << "the option's menu opened";
    const auto* scenes = findNode(tree->at("tree"), "SpriteScreenBack", "");
    ASSERT_TRUE(scenes);
    EXPECT_FALSE(scenes->value("touchable", true)) << "the scene takes no taps while a menu is open";
    // A second tap within the second after the first is ignored; after it, the same option shows
    // its menu again, and the menu's close control closes it.
    ASSERT_TRUE(game.ask(tapOn(*build)));
    tree = game.ask("tree");
    EXPECT_TRUE(fHasNode(tree->at("tree"), "SpriteMenuBuilding", "")) << "a double tap opens and closes nothing";
    ASSERT_TRUE(game.ask("wait 1.5"));
    ASSERT_TRUE(game.ask(tapOn(*build)));
    tree = game.ask("tree");
    ASSERT_TRUE(tree);
    const auto* menu = findNode(tree->at("tree"), "SpriteMenuBuilding", "");
    ASSERT_TRUE(menu) << "the same option keeps its menu open";
    scenes = findNode(tree->at("tree"), "SpriteScreenBack", "");
    ASSERT_TRUE(scenes);
    EXPECT_FALSE(scenes->value("touchable", true)) << "the scene still takes no taps";
    const auto* close = findNode(*menu, "Button", "close");
    ASSERT_TRUE(close);
    ASSERT_TRUE(game.ask(tapOn(*close)));
    tree = game.ask("tree");
    ASSERT_TRUE(tree);
    EXPECT_FALSE(fHasNode(tree->at("tree"), "SpriteMenuBuilding", "")) << "the close control closes it";
    scenes = findNode(tree->at("tree"), "SpriteScreenBack", "");
    ASSERT_TRUE(scenes);
    EXPECT_TRUE(scenes->value("touchable", false));

    auto quit = game.ask("quit");
    ASSERT_TRUE(quit);
    EXPECT_EQ(game.waitExit(), 0);
}

namespace {

// The stage bounds [x, y, width, height] of the first object of the type, or none.
std::optional<std::vector<double>> boundsOf(const nlohmann::json& node, const std::string& type) {
    if (node.value("type", "") == type) return node.at("bounds").get<std::vector<double>>();
    if (!node.contains("children")) return std::nullopt;
    for (const auto& child : node.at("children"))
        if (auto found = boundsOf(child, type)) return found;
    return std::nullopt;
}

int countOf(const nlohmann::json& node, const std::string& type) {
    int count = node.value("type", "") == type ? 1 : 0;
    if (node.contains("children"))
        for (const auto& child : node.at("children")) count += countOf(child, type);
    return count;
}

double amountOf(ChildDriver& game, const std::string& resource) {
    auto answer = game.ask("amount " + resource);
    return answer ? answer->value("value", -1.0) : -1.0;
}

bool fShowsTextWith(ChildDriver& game, const std::string& part) {
    auto texts = game.ask("texts");
    if (!texts) return false;
    const auto shown = textsOf(*texts);
    return std::any_of(shown.begin(), shown.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

}  // namespace

TEST(GameDriverEndToEnd, TheBuildMenuOpensAKindsPageWhoseBuildPlacesItAndShowsItsConstruction) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    ChildDriver game(setup.args());
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(waitStartUp(game));
    ASSERT_TRUE(waitNoToast(game));

    auto tree = game.ask("tree");
    ASSERT_TRUE(tree);
    const auto* build = findNode(tree->at("tree"), "ButtonBottom", "Build");
    ASSERT_TRUE(build);
    ASSERT_TRUE(game.ask(tapOn(*build)));
    ASSERT_TRUE(game.ask("wait 1"));
    tree = game.ask("tree");
    ASSERT_TRUE(tree);
    const auto* menu = findNode(tree->at("tree"), "SpriteMenuBuilding", "");
    ASSERT_TRUE(menu) << "the option's menu opened";
    const auto* tabs = findNode(*menu, "TabBar", "");
    ASSERT_TRUE(tabs);
    ASSERT_EQ(tabs->at("children").size(), 4u) << "Basic, Refining, Guilds and Special";
    const auto* list = findNode(*menu, "ListKbuildableCat", "");
    ASSERT_TRUE(list);
    EXPECT_TRUE(fHasNode(*list, "ItemRendererKbuildable", "")) << "the first tab lists its kinds";

    // The Guilds tab and back to the Basic one, whose Farm opens its page.
    ASSERT_TRUE(game.ask(tapOn(tabs->at("children")[2])));
    ASSERT_TRUE(game.ask("wait 1"));
    auto texts = game.ask("texts");
    ASSERT_TRUE(texts);
    EXPECT_FALSE(fContains(textsOf(*texts), "Farm")) << "the Guilds list does not hold the Farm";
    ASSERT_TRUE(game.ask(tapOn(tabs->at("children")[0])));
    ASSERT_TRUE(game.ask("wait 2"));
    auto tapped = game.ask("tap-text Farm");
    ASSERT_TRUE(tapped);
    EXPECT_EQ(tapped->value("found", false), true) << "the Farm's row shows its name";
    ASSERT_TRUE(game.ask("wait 1"));
    tree = game.ask("tree");
    ASSERT_TRUE(tree);
    EXPECT_TRUE(fHasNode(tree->at("tree"), "SpriteBuildingData", "Farm@0")) << "the Farm's page at its first level";
    EXPECT_FALSE(fHasNode(tree->at("tree"), "ListKbuildableCat", "")) << "the page took the list's place";
    EXPECT_TRUE(fHasNode(tree->at("tree"), "SpriteMenuResources", "")) << "the resources menu opened above";

    // Build places an unpaid Farm and its construction screen takes over from the menus.
    const auto* buttonBuild = findNode(tree->at("tree"), "Button", "build");
    ASSERT_TRUE(buttonBuild);
    ASSERT_TRUE(game.ask(tapOn(*buttonBuild)));
    ASSERT_TRUE(stepUntil(game, [&] {
        auto now = game.ask("tree");
        return now && fHasNode(now->at("tree"), "SpriteBackgroundBuilding", "");
    }));
    tree = game.ask("tree");
    ASSERT_TRUE(tree);
    EXPECT_FALSE(fHasNode(tree->at("tree"), "SpriteMenuBuilding", "")) << "the menu closed";
    EXPECT_TRUE(fHasNode(tree->at("tree"), "SpriteJobInfoBuild", "")) << "the construction panel shows";

    // The next autosave holds it.
    auto fFarmSaved = [&] {
        auto save = game.ask("save");
        if (!save || !save->at("save").is_object()) return false;
        for (const auto& [index, record] : save->at("save").at("Player").at("buildings").items())
            if (record.value("kbuildable", "") == "Farm" && !record.value("fPhaseFinished", true)) return true;
        return false;
    };
    ASSERT_TRUE(stepUntil(game, fFarmSaved));
}

TEST(GameDriverEndToEnd, TapsHarvestLumberUpToBothCapsAndBuildAFarmUntilItsFinishedSceneTakesOver) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    ChildDriver game(setup.args());
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(waitStartUp(game));
    auto job = game.ask("job Lumber");
    ASSERT_TRUE(job);
    EXPECT_EQ(job->value("ok", false), true);
    ASSERT_TRUE(game.ask("wait 3"));
    auto tree = game.ask("tree");
    ASSERT_TRUE(tree);
    const auto bounds = boundsOf(tree->at("tree"), "SpriteClickable");
    ASSERT_TRUE(bounds) << "the tree is on the scene";
    const std::string tapTree =
        "tap " + std::to_string((*bounds)[0] + (*bounds)[2] / 2) + " " + std::to_string((*bounds)[1] + (*bounds)[3] / 2);

    const double before = amountOf(game, "Lumber");
    ASSERT_TRUE(game.ask(tapTree));
    const double gain = amountOf(game, "Lumber") - before;
    ASSERT_GT(gain, 0);
    EXPECT_TRUE(fShowsTextWith(game, "x " + std::to_string(static_cast<long>(gain)))) << "the gain floats";

    // Taps between two frames fall in one second: past the cap they are refused.
    const int cMax = ClickHelper::cClickSecondMax(PlatHelper::fMobile());
    for (int i = 0; i < cMax + 5; ++i) ASSERT_TRUE(game.ask(tapTree));
    EXPECT_NEAR(amountOf(game, "Lumber"), before + gain * cMax, 1e-6);

    // A second at a time until the supply is full; then a tap only says so.
    const double cap = 300;
    for (int second = 0; second < 60 && amountOf(game, "Lumber") < cap; ++second) {
        ASSERT_TRUE(game.ask("wait 1"));
        drivertest::closeInterruptions(game);
        for (int i = 0; i < cMax; ++i) ASSERT_TRUE(game.ask(tapTree));
    }
    ASSERT_NEAR(amountOf(game, "Lumber"), cap, 1e-6);
    ASSERT_TRUE(game.ask("wait 1"));
    ASSERT_TRUE(waitNoToast(game)) << "the toasts raised so far have gone";
    ASSERT_TRUE(game.ask(tapTree));
    auto notices = game.ask("notices");
    ASSERT_TRUE(notices);
    ASSERT_FALSE(notices->at("notices").empty());
    EXPECT_NE(notices->at("notices").back().get<std::string>().find("Lumber Supply is full!"), std::string::npos)
        << notices->dump();
    EXPECT_NEAR(amountOf(game, "Lumber"), cap, 1e-6);

    // The lumber builds a farm, tap by tap, until its scene hands over to the finished one.
    ASSERT_TRUE(game.ask("build Farm"));
    ASSERT_TRUE(game.ask("wait 3"));
    tree = game.ask("tree");
    ASSERT_TRUE(tree);
    const auto site = boundsOf(tree->at("tree"), "SpriteClickableBuild");
    ASSERT_TRUE(site) << "the construction scene is on";
    const std::string tapSite =
        "tap " + std::to_string((*site)[0] + (*site)[2] / 2) + " " + std::to_string((*site)[1] + (*site)[3] / 2);
    double dyBandBefore = 0;
    int cSeconds = 0;
    for (; cSeconds < 60; ++cSeconds) {
        for (int i = 0; i < cMax; ++i) ASSERT_TRUE(game.ask(tapSite));
        ASSERT_TRUE(game.ask("wait 1"));
        tree = game.ask("tree");
        ASSERT_TRUE(tree);
        if (countOf(tree->at("tree"), "SpriteBackgroundBuildFinished") > 0) break;
        const auto band = boundsOf(tree->at("tree"), "SpriteClickableBuild");
        ASSERT_TRUE(band);
        EXPECT_GT((*band)[3], dyBandBefore - 1e-6) << "the built band never shrinks";
        dyBandBefore = (*band)[3];
    }
    ASSERT_LT(cSeconds, 60) << "the farm was finished";
    EXPECT_NEAR(amountOf(game, "Lumber"), cap - 150, 1e-6) << "the farm's cost was paid, and no more";
    ASSERT_TRUE(game.ask("wait 3"));
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(game.ask(tapSite));
    tree = game.ask("tree");
    ASSERT_TRUE(tree);
    EXPECT_EQ(countOf(tree->at("tree"), "SpriteBackgroundBuildFinished"), 1) << "asked for once";
    EXPECT_EQ(countOf(tree->at("tree"), "SpriteBackgroundBuilding"), 0) << "the construction scene has gone";
    EXPECT_EQ(countOf(tree->at("tree"), "SpriteJobInfoBuildFinished"), 1);
    EXPECT_TRUE(game.ask("quit"));
}

// A power stone used in the running game shows its badge over the scene: "3x" and its 30 s counting
// down a second at a time; when they have run out the badge fades away and the stone is spent.
TEST(GameDriverEndToEnd, APowerStoneShowsItsBadgeCountingDownUntilItEnds) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    ChildDriver game(setup.args());
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(waitStartUp(game));
    auto missing = game.ask("use-stone Nothing Like It");
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->contains("error"));

    auto used = game.ask("use-stone Common Power");
    ASSERT_TRUE(used);
    EXPECT_EQ(used->value("ok", false), true) << used->dump();
    EXPECT_EQ(used->value("held", -1), 0) << "the stone given is the stone spent";
    // The badge shows once the stone's picture has arrived, which may take real time.
    auto shown = game.ask("until 3x 10");
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->value("found", false), true);
    const auto texts = textsOf(*game.ask("texts"));
    const bool fCounting = std::any_of(texts.begin(), texts.end(),
                                       [](const std::string& t) { return t.size() == 5 && t.rfind("00:", 0) == 0; });
    EXPECT_TRUE(fCounting) << "the time left reads 00:SS";

    ASSERT_TRUE(game.ask("wait 32"));
    EXPECT_FALSE(fShowsTextWith(game, "3x")) << "the badge is gone with its stone";
    EXPECT_TRUE(game.ask("quit"));
}

TEST(GameDriverEndToEnd, ALevelReachedInPlayOffersItsRewardsAndTheChosenOneIsPaidOnce) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    ChildDriver game(setup.args());
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(waitStartUp(game));
    const auto woolPool = [&game] {
        auto answer = game.ask("amount Wool");
        return answer ? answer->value("capacity", -1.0) : -1.0;
    };
    auto levelup = game.ask("levelup");
    ASSERT_TRUE(levelup);
    ASSERT_EQ(levelup->value("level", -1.0), 1) << "a new game starts before its first level";
    ASSERT_TRUE(game.ask("wait 1"));
    ASSERT_TRUE(fShowsTextWith(game, "Choose your Level 1 Reward:"));

    // The first level offers a power stone, a larger Wool pool (+300) and a mine.
    auto texts = game.ask("texts");
    ASSERT_TRUE(texts);
    const auto shown = textsOf(*texts);
    const auto tile = std::find_if(shown.begin(), shown.end(), [](const std::string& t) { return t.find("300") != std::string::npos; });
    ASSERT_NE(tile, shown.end());
    const double pool = woolPool();
    ASSERT_GE(pool, 0);
    for (const std::string& line : {"tap-choice " + *tile, std::string("tap-text CHOOSE")}) {
        auto tapped = game.ask(line);
        ASSERT_TRUE(tapped);
        ASSERT_TRUE(tapped->value("found", false)) << line;
    }
    ASSERT_TRUE(game.ask("wait 1"));
    EXPECT_FALSE(fShowsTextWith(game, "Choose your Level 1 Reward:"));
    ASSERT_TRUE(fShowsTextWith(game, "What you Got:"));
    EXPECT_NEAR(woolPool(), pool, 1e-6) << "nothing is paid before OK";

    auto ok = game.ask("tap-text OK");
    ASSERT_TRUE(ok);
    ASSERT_TRUE(ok->value("found", false));
    ASSERT_TRUE(game.ask("wait 4"));
    EXPECT_FALSE(fShowsTextWith(game, "What you Got:"));
    EXPECT_NEAR(woolPool(), pool + 300, 1e-6);

    ASSERT_TRUE(game.ask("tap-text OK"));
    ASSERT_TRUE(game.ask("wait 4"));
    EXPECT_NEAR(woolPool(), pool + 300, 1e-6) << "paid once";
    EXPECT_TRUE(game.ask("quit"));
}

namespace {

// The first node of the type, depth first; null when there is none.
const nlohmann::json* nodeOfType(const nlohmann::json& node, const std::string& type) {
    if (node.value("type", "") == type) return &node;
    if (!node.contains("children")) return nullptr;
    for (const auto& child : node.at("children"))
        if (const auto* found = nodeOfType(child, type)) return found;
    return nullptr;
}

// The middle of the first object of the type inside the mine screen, as "X Y"; inside, for a
// stone, means its picture has arrived.
std::optional<std::string> middleOnMineScreen(ChildDriver& game, const std::string& type) {
    auto tree = game.ask("tree");
    if (!tree) return std::nullopt;
    const auto* node = nodeOfType(tree->at("tree"), "SpriteBackgroundMine");
    if (node) node = nodeOfType(*node, type);
    const auto bounds = node ? boundsOf(*node, "Image") : std::nullopt;
    if (!bounds) return std::nullopt;
    return std::to_string((*bounds)[0] + (*bounds)[2] / 2) + " " + std::to_string((*bounds)[1] + (*bounds)[3] / 2);
}

}  // namespace

namespace {

std::string textOf(const nlohmann::json& tree, const std::string& type, const std::string& name) {
    const auto* node = findNode(tree, type, name);
    return node ? node->value("text", "") : std::string("<none>");
}

}  // namespace

TEST(GameDriverEndToEnd, ARewardedMineIsMinedByTapsTakesAMineStoneAndLeavesWhenEmpty) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    ChildDriver game(setup.args());
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(waitStartUp(game));
    auto stones = game.ask("stone 1 Mine");
    ASSERT_TRUE(stones);
    EXPECT_EQ(stones->value("count", 0), 1);
    auto reward = game.ask("reward-mine Stone 150");
    ASSERT_TRUE(reward);
    ASSERT_EQ(reward->value("mines", 0), 1) << reward->dump();
    auto opened = game.ask("mine 1");
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->value("ok", false), true) << opened->dump();
    EXPECT_EQ(opened->value("kind", ""), "Stone Mine");
    // The mine's pictures may still be on their way from the server.
    std::optional<std::string> mine, stone;
    testsupport::waitUntil([&] {
        mine = middleOnMineScreen(game, "SpriteClickable");
        stone = middleOnMineScreen(game, "SpriteKstoneDraggable");
        return (mine && stone) || !game.ask("wait 1");
    });
    ASSERT_TRUE(mine) << "the mine is on its screen";
    ASSERT_TRUE(stone) << "the Mine stone stands beside it";

    const double before = amountOf(game, "Stone");
    ASSERT_TRUE(game.ask("tap " + *mine));
    const double gain = amountOf(game, "Stone") - before;
    ASSERT_GT(gain, 0);
    // The label floats once the resource's icon has come, which may take real time.
    const std::string label = "x " + std::to_string(static_cast<long>(gain));
    EXPECT_TRUE(testsupport::waitUntil([&] { return fShowsTextWith(game, label) || !game.ask("wait 0.05"); }) &&
                fShowsTextWith(game, label))
        << "the gain floats";

    ASSERT_TRUE(game.ask("drag " + *stone + " " + *mine));
    auto texts = game.ask("texts");
    ASSERT_TRUE(texts);
    EXPECT_TRUE(fContains(textsOf(*texts), "0")) << "the Mine stone was used: " << texts->dump();
    // No frame has passed since the drop, so no autosave has run: the use itself saved.
    auto saved = game.ask("save");
    ASSERT_TRUE(saved && saved->at("save").is_object());
    const auto& used = saved->at("save").at("Player").at("stoneUsed");
    EXPECT_TRUE(std::any_of(used.begin(), used.end(), [](const auto& record) {
        return record.value("name", "") == "Mine" && record.value("value", 0.0) == 1;
    })) << "the stored save counts the used stone: " << used.dump();
    const auto& mines = saved->at("save").at("Player").at("mines");
    ASSERT_EQ(mines.size(), 1u) << mines.dump();
    EXPECT_NE(mines.begin()->value("kmine", ""), "Stone Mine") << "and the kind the stone bought: " << mines.dump();
    auto tree = game.ask("tree");
    ASSERT_TRUE(tree);
    const auto* screen = nodeOfType(tree->at("tree"), "SpriteBackgroundMine");
    ASSERT_TRUE(screen);
    EXPECT_FALSE(nodeOfType(*screen, "SpriteKstoneDraggable")->value("touchable", true)) << "no Mine stone is left";

    const int cMax = ClickHelper::cClickSecondMax(PlatHelper::fMobile());
    bool fLeft = false;
    for (int second = 0; second < 120 && !fLeft; ++second) {
        for (int i = 0; i < cMax; ++i) ASSERT_TRUE(game.ask("tap " + *mine));
        ASSERT_TRUE(game.ask("wait 1"));
        // The first Coal is explained: its Okay lets the taps go on.
        ASSERT_TRUE(game.ask("tap-text OKAY"));
        // Stone or coal, as the new kind's picture may still be on its way.
        fLeft = amountOf(game, "Stone") + amountOf(game, "Coal") >= 150 - 1e-6;
    }
    ASSERT_TRUE(fLeft) << "tapped empty";
    auto gone = game.ask("mine 1");
    ASSERT_TRUE(gone);
    EXPECT_TRUE(gone->contains("error")) << "and left the player: " << gone->dump();
    ASSERT_TRUE(game.ask("tap " + *mine));
    EXPECT_NEAR(amountOf(game, "Stone") + amountOf(game, "Coal"), 150, 1e-6) << "an empty mine takes no taps";
    EXPECT_TRUE(game.ask("quit"));
}

TEST(GameDriverEndToEnd, TheMinesMenuListsAFoundMineAndItsRowLeadsToTheMine) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    ChildDriver game(setup.args());
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(waitStartUp(game));
    ASSERT_TRUE(game.ask("reward-mine Stone 150"));
    auto tree = game.ask("tree");
    ASSERT_TRUE(tree);
    const auto* option = findNode(tree->at("tree"), "ButtonBottom", "Mines");
    ASSERT_TRUE(option);
    ASSERT_TRUE(game.ask(tapOn(*option)));
    // The row comes once the mine's picture has arrived from the server.
    std::optional<std::string> tapRow;
    testsupport::waitUntil([&] {
        tree = game.ask("tree");
        const auto* row = tree ? findNode(tree->at("tree"), "ItemRendererListMine", "") : nullptr;
        if (row) tapRow = tapOn(*row);
        return tapRow || !game.ask("wait 1");
    });
    ASSERT_TRUE(tapRow) << "the found mine has its row";
    EXPECT_EQ(textOf(tree->at("tree"), "TextField", "mineName"), "Stone Mine");
    EXPECT_EQ(textOf(tree->at("tree"), "TextField", "mineValue"), "150/\n150");

    ASSERT_TRUE(game.ask(*tapRow));
    tree = game.ask("tree");
    ASSERT_TRUE(tree);
    EXPECT_FALSE(fHasNode(tree->at("tree"), "SpriteMenuMine", "")) << "the menu closed";
    // The mine's scene stands once its background has come.
    EXPECT_TRUE(testsupport::waitUntil([&] {
        tree = game.ask("tree");
        return !tree || fHasNode(tree->at("tree"), "SpriteBackgroundMine", "") || !game.ask("wait 1");
    }) && tree && fHasNode(tree->at("tree"), "SpriteBackgroundMine", ""))
        << "on the mine's screen";
}

TEST(GameDriverEndToEnd, ALevelRewardLeftUnchosenWaitsInTheUpdatesInboxUntilItIsChosen) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    ChildDriver game(setup.args());
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(waitStartUp(game));
    ASSERT_TRUE(game.ask("levelup"));
    ASSERT_TRUE(game.ask("wait 1"));
    ASSERT_TRUE(fShowsTextWith(game, "Choose your Level 1 Reward:"));
    auto tree = game.ask("tree");
    ASSERT_TRUE(tree);
    const auto* chooser = findNode(tree->at("tree"), "DlgLevelBonus", "");
    const auto* close = chooser ? findNode(*chooser, "Button", "close") : nullptr;
    ASSERT_TRUE(close);
    ASSERT_TRUE(game.ask(tapOn(*close)));
    ASSERT_TRUE(game.ask("wait 1"));
    ASSERT_FALSE(fShowsTextWith(game, "Choose your Level 1 Reward:"));
    ASSERT_TRUE(game.ask("wait 5"));

    tree = game.ask("tree");
    const auto* option = findNode(tree->at("tree"), "ButtonBottom", "Updates");
    ASSERT_TRUE(option);
    ASSERT_TRUE(game.ask(tapOn(*option)));
    ASSERT_TRUE(game.ask("wait 0.5"));
    tree = game.ask("tree");
    const auto* row = findNode(tree->at("tree"), "ItemRendererListUpdate", "");
    ASSERT_TRUE(row) << "the reward waits in the inbox";
    EXPECT_EQ(textOf(tree->at("tree"), "TextField", "updateText"), "You've leveled up!\nChoose your Reward!");
    EXPECT_EQ(textOf(tree->at("tree"), "TextField", "updateLevel"), "1");
    ASSERT_TRUE(game.ask(tapOn(*row)));
    ASSERT_TRUE(game.ask("wait 1"));
    ASSERT_TRUE(fShowsTextWith(game, "Choose your Level 1 Reward:")) << "the same reward, offered again";

    auto texts = game.ask("texts");
    const auto shown = textsOf(*texts);
    const auto tile = std::find_if(shown.begin(), shown.end(), [](const std::string& t) { return t.find("300") != std::string::npos; });
    ASSERT_NE(tile, shown.end()) << "the same offers as before";
    ASSERT_TRUE(game.ask("tap-text " + *tile));
    ASSERT_TRUE(game.ask("tap-text CHOOSE"));
    ASSERT_TRUE(game.ask("wait 1"));
    ASSERT_TRUE(game.ask("tap-text OK"));
    ASSERT_TRUE(game.ask("wait 4"));
    EXPECT_TRUE(fShowsTextWith(game, "You have no Updates right now...")) << "chosen, it leaves the inbox";
    EXPECT_TRUE(game.ask("quit"));
}

TEST(GameDriverEndToEnd, MinersWorkAFoundMineEverySecondAndItsRemainingFalls) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    ChildDriver game(setup.args());
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(waitStartUp(game));
    // A new game holds no coin to pay a miner with, nor room for one.
    ASSERT_TRUE(game.ask("give Coin 1000"));
    ASSERT_TRUE(game.ask("give Population 5"));
    ASSERT_TRUE(game.ask("reward-mine Stone 150"));
    ASSERT_TRUE(game.ask("mine 1"));
    // The mine's pictures may still be on their way from the server; the chooser follows the scene.
    std::optional<std::string> tapAdd;
    testsupport::waitUntil([&] {
        auto tree = game.ask("tree");
        const auto* chooser = tree ? findNode(tree->at("tree"), "SpriteWorkerChooser", "") : nullptr;
        const auto* add = chooser ? findNode(*chooser, "ButtonTouchExtendable", "worker_add") : nullptr;
        if (add && chooser->value("visible", false)) tapAdd = tapOn(*add);
        return tapAdd || !game.ask("wait 1");
    });
    ASSERT_TRUE(tapAdd) << "the mine's panel offers a miner";
    ASSERT_TRUE(game.ask(*tapAdd));
    auto mines = game.ask("mines");
    ASSERT_TRUE(mines);
    ASSERT_EQ(mines->at("mines").size(), 1u) << mines->dump();
    ASSERT_EQ(mines->at("mines")[0].value("miners", 0), 1) << game.ask("notices")->dump();
    EXPECT_EQ(mines->at("mines")[0].value("kind", ""), "Stone Mine");

    double stone = amountOf(game, "Stone");
    double left = mines->at("mines")[0].value("left", 0.0);
    for (int second = 0; second < 3; ++second) {
        ASSERT_TRUE(game.ask("wait 1"));
        mines = game.ask("mines");
        ASSERT_TRUE(mines && mines->at("mines").size() == 1u) << "the mine is not empty yet";
        const double stoneNow = amountOf(game, "Stone");
        const double leftNow = mines->at("mines")[0].value("left", 0.0);
        EXPECT_GT(stoneNow, stone) << "second " << second << ": the miner brings stone";
        EXPECT_LT(leftNow, left) << "second " << second << ": and takes it from the mine";
        EXPECT_NEAR(stoneNow - stone, left - leftNow, 1e-6) << "what the mine lost is what the player gained";
        stone = stoneNow;
        left = leftNow;
    }
    EXPECT_TRUE(game.ask("quit"));
}

TEST(GameDriverEndToEnd, TheHarvestScenesArrowsPlaceWorkersAndTheTopBarFollowsCoinAndLevel) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    ChildDriver game(setup.args());
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(waitStartUp(game));
    // A new game holds no coin to pay a worker with, nor room for one.
    ASSERT_TRUE(game.ask("give Coin 1000"));
    ASSERT_TRUE(game.ask("give Population 5"));
    ASSERT_TRUE(game.ask("job Lumber"));
    ASSERT_TRUE(game.ask("wait 3"));
    auto tree = game.ask("tree");
    ASSERT_TRUE(tree);
    const auto* chooser = findNode(tree->at("tree"), "SpriteWorkerChooser", "");
    ASSERT_TRUE(chooser);
    EXPECT_TRUE(chooser->value("visible", false)) << "shown once there is population";
    const auto* add = findNode(tree->at("tree"), "ButtonTouchExtendable", "worker_add");
    const auto* remove = findNode(tree->at("tree"), "ButtonTouchExtendable", "worker_remove");
    ASSERT_TRUE(add && remove) << "the chooser stands on the Lumber scene";
    const std::string tapAdd = tapOn(*add), tapRemove = tapOn(*remove);
    EXPECT_EQ(textOf(tree->at("tree"), "TextField", "worker_count"), "0");
    const std::string usedBefore = textOf(tree->at("tree"), "TextField", "population_used");

    ASSERT_TRUE(game.ask(tapAdd));
    tree = game.ask("tree");
    ASSERT_TRUE(tree);
    EXPECT_EQ(textOf(tree->at("tree"), "TextField", "worker_count"), "1") << game.ask("notices")->dump();
    EXPECT_NE(textOf(tree->at("tree"), "TextField", "population_used"), usedBefore) << "the box follows";
    EXPECT_EQ(countOf(tree->at("tree"), "SpriteWorkerRotator"), 1);

    // The worker is paid every second, and the box shows what is left.
    const double coinBefore = amountOf(game, "Coin");
    ASSERT_TRUE(game.ask("wait 3"));
    const double coinAfter = amountOf(game, "Coin");
    EXPECT_LT(coinAfter, coinBefore);
    tree = game.ask("tree");
    ASSERT_TRUE(tree);
    EXPECT_EQ(textOf(tree->at("tree"), "TextField", "coins"), Kfont::formatInteger(coinAfter));

    ASSERT_TRUE(game.ask("wait 1.5"));
    ASSERT_TRUE(game.ask(tapRemove));
    tree = game.ask("tree");
    ASSERT_TRUE(tree);
    EXPECT_EQ(textOf(tree->at("tree"), "TextField", "worker_count"), "0");
    EXPECT_EQ(textOf(tree->at("tree"), "TextField", "population_used"), usedBefore);

    // Experience for ten levels: the digits follow, and the level-up is told once.
    ASSERT_TRUE(waitNoToast(game));
    ASSERT_TRUE(game.ask("give Experience 1000000"));
    ASSERT_TRUE(game.ask("wait 0.5"));
    tree = game.ask("tree");
    ASSERT_TRUE(tree);
    const auto* digits = findNode(tree->at("tree"), "LevelDigits", "");
    ASSERT_TRUE(digits);
    auto notices = game.ask("notices");
    ASSERT_TRUE(notices);
    int cLevelToast = 0;
    std::string level;
    for (const auto& notice : notices->at("notices")) {
        const std::string text = notice.get<std::string>();
        if (text.rfind("You're now Level ", 0) != 0) continue;
        ++cLevelToast;
        level = text.substr(17, text.size() - 18);
    }
    ASSERT_EQ(cLevelToast, 1) << notices->dump();
    EXPECT_EQ(static_cast<std::size_t>(digits->at("children").size()), level.size()) << "one digit each of " << level;
    EXPECT_TRUE(game.ask("quit"));
}

// The game drops a scene asked for while another still loads: build and finish each wait for their
// scene, so a site still coming from a slow server does not swallow the finished scene after it.
TEST(GameDriverEndToEnd, FinishShowsTheFinishedSceneWhileTheSiteStillLoads) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    ChildDriver game(setup.args());
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(waitStartUp(game));
    ASSERT_TRUE(setup.server.setAssetDelay(1));
    ASSERT_TRUE(game.ask("place Casino"));
    ASSERT_TRUE(game.ask("finish uncollected"));
    ASSERT_TRUE(setup.server.setAssetDelay(0));
    ASSERT_TRUE(game.ask("wait 3"));
    const auto tree = game.ask("tree");
    ASSERT_TRUE(tree);
    EXPECT_TRUE(fHasNode(tree->at("tree"), "SpriteBackgroundBuildFinished")) << "the finished scene";
    EXPECT_TRUE(fHasNode(tree->at("tree"), "DlgScratchCasino")) << "its scratch card";
}
