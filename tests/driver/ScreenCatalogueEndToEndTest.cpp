// Every screen of the catalogue at every screen size, in a new game and in a late city, looked at
// by the layout check: a text cut, overlapped or too faint, or a button whose taps go elsewhere or
// that lies under the bottom bar fails the test unless it is allowed by name with its reason.
//
// Each screen at 500x800 is photographed into catalogue-shots in the build tree, so the look of
// every screen can be seen at a glance; with CATALOGUE_SHOTS=FOLDER every screen at every size is
// photographed there instead (scripts/screenshots.sh).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <vector>

#include <unistd.h>

#include "DriverHarness.h"
#include "DriverPlay.h"
#include "DriverScreen.h"
#include "DriverTree.h"
#include "HalloweenPlay.h"
#include "ScreenCatalogue.h"
#include "ScreenClassTable.h"
#include "ShownNodes.h"

using drivertest::AllowedFinding;
using drivertest::CatalogueEntry;
using drivertest::ChildDriver;
using drivertest::City;
using drivertest::GameSetup;

namespace {

// Entries of one city are split into this many runs, so ctest runs them side by side; the away
// game's few and the event's in one each, as they follow from their start and from each other.
constexpr int kShards = 2;
int shardsOf(City city) { return city == City::New || city == City::Late || city == City::Tutorial ? kShards : 1; }
bool fGravenwick(City city) { return city == City::Gravenwick || city == City::GravenwickLate || city == City::GravenwickCheat; }
// The menus' pages are many and alike: split into runs of a few minutes each.
constexpr int kPageShards = 4;
// The phones' screens, and a desktop window of another shape, letterboxed.
const std::vector<std::string> kSizes = {"400x640", "500x800", "540x960", "720x1280", "800x1280", "768x1024"};
constexpr const char* kShotSize = "500x800";
constexpr const char* kQuitQuestion = "Are you sure you want to quit?";
constexpr const char* kGot = "What you Got:";
// A day inside the Halloween event's window.
const long long kHalloweenNoon = drivertest::noonUtc(2026, 10, 20);

bool fContains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

bool fNames(const nlohmann::json& node, const std::string& part) {
    return fContains(node.value("path", ""), part) || fContains(node.value("text", ""), part);
}

// The kinds of finding where one node clashes with another: an allowance names both.
bool fClash(const std::string& kind) {
    return kind == "text-covered" || kind == "texts-overlap" || kind == "rows-overlap" || kind == "control-covered";
}

const AllowedFinding* allowing(const nlohmann::json& finding, const std::string& entry,
                               const std::vector<AllowedFinding>& allowances = drivertest::kAllowedFindings) {
    const auto& nodes = finding.at("nodes");
    for (const auto& allowed : allowances) {
        if (allowed.kind != finding.value("kind", "")) continue;
        if (allowed.screen != "*" && allowed.screen != entry) continue;
        if (nodes.empty() || !fNames(nodes.at(0), allowed.node)) continue;
        if (!allowed.over.empty() && (nodes.size() < 2 || !fNames(nodes.at(1), allowed.over))) continue;
        return &allowed;
    }
    return nullptr;
}

// Whether a shown node has that type or name, stepping the game while what it waits on from the
// server (pictures, a reply) comes in, in real time, as a loaded machine is slow to.
bool fShowsClassSoon(ChildDriver& game, const std::string& name) {
    for (int i = 0; i < 50; ++i) {
        if (drivertest::shownNode(drivertest::treeOf(game), [&name](const nlohmann::json& node) {
                return node.value("type", "") == name || node.value("name", "") == name;
            }))
            return true;
        game.ask("wait 0.2");
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

bool fOffersReward(ChildDriver& game) {
    for (const auto& text : drivertest::textsOf(game))
        if (text.rfind("Choose your Level", 0) == 0 || text == kGot) return true;
    return false;
}

// The levels gained offer their rewards one after another; each takes its first choice.
void takeLevelRewards(ChildDriver& game) {
    for (int i = 0; i < 120 && fOffersReward(game); ++i) {
        drivertest::ask(game, drivertest::fShows(game, kGot) ? "tap-text OK" : "tap-text CHOOSE");
        drivertest::ask(game, "wait 1");
    }
    ASSERT_FALSE(fOffersReward(game)) << "the level rewards are all taken";
}

// The home screen's Go into the event the calendar offers, asked again while its files come in;
// whether the event's home then stood.
bool fEntersTheEvent(ChildDriver& game) {
    for (int i = 0; i < 300; ++i) {
        const auto entered = game.ask("goto-event");
        if (!entered) return false;
        if (entered->value("done", false)) return drivertest::waitForEventHome(game);
        if (!entered->value("refused", "").starts_with("Loading some files")) return false;
        drivertest::ask(game, "wait 1");
    }
    return false;
}

// The city made one at the event's level enters it, the mascot's first words sent off.
void enterCityHalloween(ChildDriver& game) {
    for (const auto& line : drivertest::kHalloweenCitySetup) drivertest::ask(game, line);
    takeLevelRewards(game);
    ASSERT_TRUE(fEntersTheEvent(game)) << nlohmann::json(drivertest::textsOf(game)).dump();
    drivertest::waitForDownloads(game);
    drivertest::dismissEventTutorial(game);
}

// How a run's game is named in the test's parameter and in its name.
const char* labelOf(City city) {
    switch (city) {
        case City::New: return "a new game";
        case City::Late: return "a late city";
        case City::Tutorial: return "the tutorial";
        case City::Away: return "a game back after an hour";
        case City::Gravenwick: return "the Gravenwick edition";
        case City::GravenwickLate: return "the Gravenwick edition's fifth new game";
        case City::GravenwickCheat: return "the Gravenwick edition in debug mode";
        case City::HalloweenCity: return "a city's Halloween";
        case City::HalloweenOver: return "a city's game after Halloween";
    }
    return "";
}
std::string prefixOf(City city) {
    switch (city) {
        case City::New: return "NewGame_";
        case City::Late: return "LateCity_";
        case City::Tutorial: return "Tutorial_";
        case City::Away: return "Away_";
        case City::Gravenwick: return "Gravenwick_";
        case City::GravenwickLate: return "GravenwickLate_";
        case City::GravenwickCheat: return "GravenwickCheat_";
        case City::HalloweenCity: return "HalloweenCity_";
        case City::HalloweenOver: return "HalloweenOver_";
    }
    return "";
}

struct CatalogueRun {
    std::string size;
    City city;
    int shard;
    bool fPages = false;  // the menus' pages rather than the catalogue's screens
    friend void PrintTo(const CatalogueRun& run, std::ostream* os) {
        *os << (run.fPages ? "the menus' pages in " : "") << labelOf(run.city) << " at " << run.size << ", part " << run.shard;
    }
};

// The screens a run looks at, in order.
std::vector<CatalogueEntry> entriesOf(const CatalogueRun& run) {
    std::vector<CatalogueEntry> entries;
    const int shards = run.fPages ? kPageShards : shardsOf(run.city);
    int index = 0;
    for (const CatalogueEntry& entry : run.fPages ? drivertest::menuPages() : drivertest::kCatalogue)
        if (entry.city == run.city && index++ % shards == run.shard) entries.push_back(entry);
    return entries;
}

// Where the photographs of a screen size go, if anywhere.
std::optional<std::filesystem::path> shotsFolder(const std::string& size) {
    if (const char* shots = std::getenv("CATALOGUE_SHOTS")) return std::filesystem::path(shots);
    if (size == kShotSize) return std::filesystem::path(GAME_BUILD_DIR) / "catalogue-shots";
    return std::nullopt;
}

// A photograph of the screen shown, NAME_SIZE.png among the shots of its size, if they are taken.
void photographAtSize(ChildDriver& game, const std::string& name, const std::string& size) {
    const auto shots = shotsFolder(size);
    if (!shots) return;
    std::filesystem::create_directories(*shots);
    // Runs side by side write the same photograph: each writes its own and moves it in whole.
    const std::string file = name + "_" + size + ".png";
    const auto part = *shots / (".part-" + std::to_string(::getpid()) + "-" + file);
    drivertest::ask(game, "shot " + part.string());
    std::error_code error;
    std::filesystem::rename(part, *shots / file, error);
    EXPECT_FALSE(error) << file << ": " << error.message();
}

// The layout check's findings on the screen shown, but those its allowance covers, added to faults.
void addLayoutFaults(ChildDriver& game, const std::string& name, const std::string& size, std::vector<std::string>& faults) {
    auto answer = game.ask("layout \"" + name + " " + size + "\"");
    ASSERT_TRUE(answer) << name;
    for (const auto& finding : answer->at("findings"))
        if (!allowing(finding, name)) faults.push_back(finding.dump());
}

// A screen size as a test's name has it: 400_640.
std::string sizeName(const testing::TestParamInfo<std::string>& size) {
    std::string name = size.param;
    std::replace(name.begin(), name.end(), 'x', '_');
    return name;
}

std::string nameOf(const testing::TestParamInfo<CatalogueRun>& info) {
    std::string size = info.param.size;
    std::replace(size.begin(), size.end(), 'x', '_');
    return (info.param.fPages ? "Pages" : "") + prefixOf(info.param.city) + size + "_" + std::to_string(info.param.shard);
}

// A line "server asset-delay SECONDS" is the test's own: every picture and data file the game asks
// for from then on is answered that late, as over a slow network, to look at what waits on one.
// True when the line was such a line.
bool fServerLine(drivertest::LocalServer& server, const std::string& line) {
    constexpr std::string_view kAssetDelay = "server asset-delay ";
    if (!line.starts_with(kAssetDelay)) return false;
    EXPECT_TRUE(server.setAssetDelay(std::stod(line.substr(kAssetDelay.size())))) << line;
    return true;
}

// Sends a line of an entry; a tap on what is not shown yet is sent again while the pictures it
// stands on come in, in real time, so a loaded machine does not miss a screen.
void askOnceShown(ChildDriver& game, drivertest::LocalServer& server, const std::string& line) {
    if (fServerLine(server, line)) return;
    if (line.starts_with("maybe ")) {
        if (const auto sent = atShownNodes(game, line.substr(6))) {
            ASSERT_TRUE(game.ask(*sent)) << line;
        }
        return;
    }
    for (int i = 0; i < 100; ++i) {
        const auto sent = atShownNodes(game, line);
        auto answer = sent ? game.ask(*sent) : std::optional<nlohmann::json>(nlohmann::json{{"found", false}});
        ASSERT_TRUE(answer) << line;
        if (answer->value("found", true)) return;
        game.ask("wait 0.2");
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // Reports what is still missing.
    if (const auto sent = atShownNodes(game, line)) {
        drivertest::ask(game, *sent);
    } else {
        ADD_FAILURE() << "not shown: " << line;
    }
}

class ScreenCatalogueEndToEnd : public testing::TestWithParam<CatalogueRun> {};

TEST_P(ScreenCatalogueEndToEnd, EveryScreenReadsWell) {
    const CatalogueRun& run = GetParam();
    GameSetup setup("false", std::nullopt, run.city == City::Tutorial);
    ASSERT_EQ(setup.server.error(), "");
    auto args = setup.args();
    args.back() = run.size;
    if (fGravenwick(run.city)) args.insert(args.end(), {"--edition", "gravenwick"});
    if (run.city == City::GravenwickCheat) args.push_back("--cheat");
    // A day of no holiday, so the screens read the same all the year round; the away game's is Earth
    // Day, the city's Halloween a day of its window.
    if (run.city == City::HalloweenCity || run.city == City::HalloweenOver) {
        ASSERT_TRUE(setup.server.setClock(kHalloweenNoon));
    } else if (run.city != City::Away) {
        ASSERT_TRUE(setup.server.setClock(drivertest::quietNoon()));
    }
    if (run.city == City::Away) {
        ASSERT_TRUE(setup.server.setClock(drivertest::earthDayNoon()));
        ChildDriver before(args);
        ASSERT_TRUE(before.started());
        drivertest::waitReady(before);
        for (const auto& line : drivertest::kAwaySetup) drivertest::ask(before, line);
        ASSERT_TRUE(before.ask("quit"));
        ASSERT_EQ(before.waitExit(), 0);
        ASSERT_TRUE(setup.server.setClock(drivertest::earthDayNoon() + 3600));
    }
    if (run.city == City::HalloweenOver) {
        ChildDriver before(args);
        ASSERT_TRUE(before.started());
        drivertest::waitReady(before);
        enterCityHalloween(before);
        drivertest::ask(before, "flush");
        ASSERT_TRUE(before.ask("quit"));
        ASSERT_EQ(before.waitExit(), 0);
        ASSERT_TRUE(setup.server.setClock(kHalloweenNoon + 31 * 86400));
    }
    if (run.city == City::GravenwickLate) {
        drivertest::halloween::writeFirstSave(setup, args);
        ASSERT_EQ(drivertest::halloween::patchEventSave(setup, drivertest::kGravenwickLateSave), "");
    }
    ChildDriver game(args);
    ASSERT_TRUE(game.started());
    if (run.city == City::HalloweenOver) {
        // The event's end stands over the city's home as the game starts.
    } else if (run.city == City::Tutorial) {
        // The home panel stays hidden while the tutorial runs: its first arrow says start-up is over.
        for (int i = 0; i < 600; ++i) {
            const auto tutorial = game.ask("tutorial");
            if (!tutorial || tutorial->contains("target")) break;
            drivertest::ask(game, "wait 0.1");
        }
        drivertest::waitForDownloads(game);
    } else {
        drivertest::waitReady(game);
    }
    // The event's HUD stands once its pictures are in, its bar last.
    if (run.city == City::Gravenwick || run.city == City::GravenwickCheat) {
        ASSERT_TRUE(fShowsClassSoon(game, "Special")) << "the event's bottom bar";
        drivertest::dismissEventTutorial(game);
    }
    if (run.city == City::GravenwickLate) ASSERT_TRUE(fShowsClassSoon(game, "Special")) << "the event's bottom bar";
    if (run.city == City::Late) {
        for (const auto& line : drivertest::kLateCitySetup) drivertest::ask(game, line);
        takeLevelRewards(game);
    }
    if (run.city == City::HalloweenCity) enterCityHalloween(game);

    std::vector<std::string> faults;
    for (const CatalogueEntry& entry : entriesOf(run)) {
        SCOPED_TRACE(entry.name + " at " + run.size);
        for (const auto& line : entry.open) askOnceShown(game, setup.server, line);
        drivertest::ask(game, "wait 1");
        if (!entry.shows.empty()) {
            EXPECT_TRUE(fShowsClassSoon(game, entry.shows)) << entry.shows << " on screen: " << nlohmann::json(drivertest::textsOf(game)).dump();
        }
        addLayoutFaults(game, entry.name, run.size, faults);
        photographAtSize(game, entry.name, run.size);
        // What the screen opened along the way (a find, a tutorial's note) may be gone already.
        for (const auto& line : entry.close) {
            if (fServerLine(setup.server, line)) continue;
            if (const auto sent = atShownNodes(game, line)) {
                ASSERT_TRUE(game.ask(*sent)) << line;
            }
        }
        ASSERT_TRUE(game.ask("wait 1"));
        // An Escape with no dialog left to close asks whether to quit.
        if (drivertest::fShows(game, kQuitQuestion)) drivertest::ask(game, "tap-text NO");
    }
    std::string told;
    for (const auto& fault : faults) told += fault + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " layout faults:\n" << told;
    game.ask("quit");
    EXPECT_EQ(game.waitExit(), 0);
}

// The Updates menu's list of every achievement has its tab only in a developer's game.
class DeveloperScreensEndToEnd : public testing::TestWithParam<std::string> {};

TEST_P(DeveloperScreensEndToEnd, TheAchievementsListReadsWell) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    auto args = setup.args();
    args.back() = GetParam();
    args.push_back("--cheat");
    ChildDriver game(args);
    ASSERT_TRUE(game.started());
    drivertest::waitReady(game);
    drivertest::ask(game, "menu updates");
    drivertest::ask(game, "wait 1");
    auto tree = game.ask("tree");
    ASSERT_TRUE(tree);
    // The second tab of the menu's tab bar.
    const auto* bar = drivertest::shownNode(tree->at("tree"), [](const nlohmann::json& node) {
        return node.value("type", "") == "TabBar";
    });
    ASSERT_TRUE(bar && bar->contains("children") && bar->at("children").size() >= 2) << "the Achievements tab";
    drivertest::ask(game, drivertest::tapOn(bar->at("children").at(1)));
    drivertest::ask(game, "wait 1");
    ASSERT_TRUE(drivertest::fShows(game, "Lumberjack ")) << "the list shows every achievement: "
                                                         << testing::PrintToString(drivertest::textsOf(game));
    drivertest::photograph(game, setup, "achievements_list_" + GetParam() + ".png");
    std::vector<std::string> faults;
    addLayoutFaults(game, "achievements-list", GetParam(), faults);
    EXPECT_TRUE(faults.empty()) << faults.size() << " layout faults:\n" << testing::PrintToString(faults);
    game.ask("quit");
    EXPECT_EQ(game.waitExit(), 0);
}

INSTANTIATE_TEST_SUITE_P(AtEverySize, DeveloperScreensEndToEnd, testing::ValuesIn(kSizes), sizeName);

// A first start's download screen, held up by a slow network: its words, its bar and the herding
// game with its drawn sheep, photographed with the catalogue's screens.
class DownloadScreenEndToEnd : public testing::TestWithParam<std::string> {};

TEST_P(DownloadScreenEndToEnd, TheDownloadScreenReadsWell) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    ASSERT_TRUE(setup.server.setAssetDelay(5));
    auto args = setup.args();
    args.back() = GetParam();
    ChildDriver game(args);
    ASSERT_TRUE(game.started());
    const nlohmann::json* sheep = nullptr;
    nlohmann::json tree;
    for (int i = 0; i < 600 && !sheep; ++i) {
        tree = drivertest::treeOf(game);
        sheep = drivertest::shownNode(tree, [](const nlohmann::json& node) { return node.value("name", "") == "sheep"; });
        if (!sheep) game.ask("wait 0.2");
    }
    ASSERT_TRUE(sheep) << "the download screen's herding game has its first sheep";
    EXPECT_EQ(sheep->value("type", ""), "Image") << "a sheep is its picture";
    // The first sheep walks in through the gate.
    game.ask("wait 2");
    EXPECT_TRUE(drivertest::fShows(game, "Downloading..."));
    photographAtSize(game, "download", GetParam());
    std::vector<std::string> faults;
    addLayoutFaults(game, "download", GetParam(), faults);
    EXPECT_TRUE(faults.empty()) << faults.size() << " layout faults:\n" << testing::PrintToString(faults);
    ASSERT_TRUE(setup.server.setAssetDelay(0));
    game.ask("quit");
    EXPECT_EQ(game.waitExit(), 0);
}

INSTANTIATE_TEST_SUITE_P(AtEverySize, DownloadScreenEndToEnd, testing::ValuesIn(kSizes), sizeName);

// The native layer's boxes, as a browser game's home panel brings them: its save transfer's
// explanation, the registration form it leads to, and the message box the form's empty Okay brings.
class NativeBoxesEndToEnd : public testing::TestWithParam<std::string> {};

TEST_P(NativeBoxesEndToEnd, TheNativeBoxesReadWell) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    auto args = setup.args();
    args.back() = GetParam();
    args.insert(args.end(), {"--platform", "web"});
    ChildDriver game(args);
    ASSERT_TRUE(game.started());
    drivertest::waitReady(game);
    const std::vector<std::tuple<std::string, std::vector<std::string>, std::string>> screens = {
        {"web-home", {"wait 1"}, "transferSave"},
        {"web-transfer", {"tap-node Button transferSave", "wait 1"}, "DlgOkay"},
        {"native-register", {"tap-text OKAY", "wait 1"}, "DlgNativeRegister"},
        {"native-okay", {"tap-node Button nativeOkay", "wait 1"}, "DlgNativeOkay"},
    };
    std::vector<std::string> faults;
    for (const auto& [name, open, shows] : screens) {
        SCOPED_TRACE(name);
        for (const auto& line : open) drivertest::ask(game, line);
        EXPECT_TRUE(fShowsClassSoon(game, shows)) << shows;
        photographAtSize(game, name, GetParam());
        addLayoutFaults(game, name, GetParam(), faults);
    }
    EXPECT_TRUE(drivertest::fShows(game, "Invalid Email"));
    drivertest::ask(game, "tap-node Button nativeOkay");
    drivertest::ask(game, "wait 1");
    EXPECT_FALSE(drivertest::fShows(game, "Invalid Email")) << "Okay closes the box";
    EXPECT_TRUE(faults.empty()) << faults.size() << " layout faults:\n" << testing::PrintToString(faults);

    // The form filled in: the server makes the account, and the transfer is spent and saved.
    for (const std::string line : {"tap-node Button transferSave", "wait 1", "tap-text OKAY", "wait 1", "type Transfer@Example.com",
                                   "tap-node TextInput Password", "type secret1", "tap-node TextInput \"Confirm Password\"",
                                   "type secret1", "tap-node Button nativeOkay"})
        drivertest::ask(game, line);
    drivertest::ask(game, "until \"You've successfully transferred over your save!\" 30");
    const auto texts = drivertest::textsOf(game);
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& text) {
        return text.starts_with("You've successfully transferred over your save!\n\n");
    })) << nlohmann::json(texts).dump();
    const auto save = game.ask("save");
    ASSERT_TRUE(save);
    EXPECT_NE(save->dump().find("fSaveTransfer"), std::string::npos) << "the spent transfer is saved";
    game.ask("quit");
    EXPECT_EQ(game.waitExit(), 0);
}

INSTANTIATE_TEST_SUITE_P(AtEverySize, NativeBoxesEndToEnd, testing::ValuesIn(kSizes), sizeName);

// The shop's sale header and its notice about ads need a flash-sale day and a phone's rules, which
// the catalogue's runs have not: the Cart's shop and the Stones menu's buy mode, as the flash
// sale's "Shop Now!" opens it, on a sale day on a phone.
class SaleScreensEndToEnd : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) _tz = tz;
        setenv("TZ", "UTC", 1);
    }
    void TearDown() override {
        if (_tz) setenv("TZ", _tz->c_str(), 1);
        else unsetenv("TZ");
    }

private:
    std::optional<std::string> _tz;
};

TEST_P(SaleScreensEndToEnd, TheShopOnAFlashSaleDayOnAPhoneReadsWell) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    ASSERT_TRUE(setup.server.setClock(drivertest::saleNoon()));
    auto args = setup.args();
    args.back() = GetParam();
    ChildDriver game(drivertest::onPhone(args));
    ASSERT_TRUE(game.started());
    drivertest::waitReady(game);
    const std::vector<std::pair<std::string, std::vector<std::string>>> screens = {
        {"sale-menu-cart", {"menu cart", "wait 1"}},
        {"sale-menu-stones-buy", {"offer flash-sale", "wait 2", "tap-node Button offerYes", "wait 1"}},
    };
    std::vector<std::string> faults;
    for (const auto& [name, open] : screens) {
        SCOPED_TRACE(name);
        for (const auto& line : open) drivertest::ask(game, line);
        for (const std::string text : {"Gem Stones Flash Sale!", "2x Gem Stones in Every Bag!"})
            EXPECT_TRUE(drivertest::fShows(game, text)) << text;
        EXPECT_TRUE(drivertest::fShows(game, "Ads show until your first purchase.  Buy anything here and they stop for good!")) << "the notice about ads";
        drivertest::photograph(game, setup, name + "_" + GetParam() + ".png");
        addLayoutFaults(game, name, GetParam(), faults);
        drivertest::ask(game, "tap-node Button close");
        drivertest::ask(game, "wait 1");
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " layout faults:\n" << testing::PrintToString(faults);
    game.ask("quit");
    EXPECT_EQ(game.waitExit(), 0);
}

INSTANTIATE_TEST_SUITE_P(AtEverySize, SaleScreensEndToEnd, testing::ValuesIn(kSizes), sizeName);

std::vector<CatalogueRun> runs() {
    std::vector<CatalogueRun> out;
    for (const auto& size : kSizes) {
        for (City city : {City::New, City::Late, City::Tutorial, City::Away, City::Gravenwick, City::GravenwickLate,
                          City::GravenwickCheat, City::HalloweenCity, City::HalloweenOver})
            for (int shard = 0; shard < shardsOf(city); ++shard) out.push_back({size, city, shard});
        for (int shard = 0; shard < kPageShards; ++shard) out.push_back({size, City::Late, shard, true});
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(AtEverySize, ScreenCatalogueEndToEnd, testing::ValuesIn(runs()), nameOf);

// Each screen named once, so a finding and a photograph say which screen they are of.
TEST(ScreenCatalogue, NamesEveryScreenOnce) {
    std::set<std::string> names;
    for (const auto& entry : drivertest::kCatalogue) EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
    for (const auto& entry : drivertest::menuPages()) EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
    for (const auto& allowed : drivertest::kAllowedFindings) {
        EXPECT_FALSE(allowed.reason.empty()) << allowed.kind << " " << allowed.node;
        EXPECT_FALSE(allowed.node.empty()) << allowed.kind << " " << allowed.reason;
        EXPECT_TRUE(!fClash(allowed.kind) || !allowed.over.empty()) << allowed.kind << " " << allowed.node << " names what is over it";
        EXPECT_TRUE(allowed.screen == "*" || names.contains(allowed.screen)) << allowed.screen;
    }
}

// An allowance for what stands over a screen on purpose covers the nodes it names and no other:
// the same pop-up over another text, or another thing over the text it names, is a fault.
TEST(ScreenCatalogue, AnAllowanceCoversOnlyTheNodesItNames) {
    const std::vector<AllowedFinding> allowances = {
        {"text-covered", "late-worker-info", "SpriteUI/topBar", "worker_info", "the pop-up is asked for over the top bar"},
    };
    auto finding = [](const std::string& under, const std::string& over) {
        return nlohmann::json{{"kind", "text-covered"},
                              {"nodes", {{{"path", under}, {"text", ""}}, {{"path", over}, {"text", ""}}}}};
    };
    struct Case {
        const char* what;
        nlohmann::json finding;
        std::string screen;
        bool fAllowed;
    };
    const Case cases[] = {
        {"the named pop-up over the named text", finding("SpriteUI/topBar/TextField", "worker_info/Image"), "late-worker-info", true},
        {"the pop-up over another text", finding("SpriteMenuWorkers/TextField", "worker_info/Image"), "late-worker-info", false},
        {"another picture over the named text", finding("SpriteUI/topBar/TextField", "lock"), "late-worker-info", false},
        {"the pop-up written under the named text", finding("worker_info/TextField", "SpriteUI/topBar/Image"), "late-worker-info", false},
        {"the same on another screen", finding("SpriteUI/topBar/TextField", "worker_info/Image"), "menu-workers", false},
    };
    for (const auto& c : cases) EXPECT_EQ(allowing(c.finding, c.screen, allowances) != nullptr, c.fAllowed) << c.what;
}

// Every menu and dialog class a base game opens is looked at by an entry.
TEST(ScreenCatalogue, LooksAtEveryMenuAndDialog) {
    std::set<std::string> shown;
    for (const auto& entry : drivertest::kCatalogue)
        if (!entry.shows.empty()) shown.insert(entry.shows);
    for (const auto& [name, step] : drivertest::kScreenClasses)
        EXPECT_TRUE(shown.contains(name)) << name << " (" << step << ") has no catalogue entry";
}

}  // namespace
