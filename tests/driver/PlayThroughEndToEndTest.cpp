// One new game played from the first screen by taps alone, against the local server on the
// virtual clock: every step is a tap, a drag or a wait on what the game shows, and the driver's
// reading verbs (texts, tree, save, amount, ships, mines...) only check what the taps did. Each
// step is a member of the fixture; the tests at the end play them in chapters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "DriverPlay.h"
#include "PlayThroughLater.h"
#include "ScreenClassTable.h"
#include "PlayThroughCityEnd.h"
#include "PlayThroughFixture.h"
#include "ShipVoyage.h"
#include "helpers/ClickHelper.h"
#include "helpers/FlashSaleH.h"
#include "helpers/SaveHelper.h"
#include "helpers/TimeHelper.h"

namespace {

using namespace drivertest;

// The taps of one second: as many as the click rules count.
const int kTapsPerSecond = ClickHelper::cClickSecondMax(true);
// A large building is built with Builders on it besides the taps.
constexpr bool kWithBuilders = true;

// The finished buildings of a kind in a save: another of a kind already standing joins its
// record's count once finished.
int cFinished(const nlohmann::json& save, const std::string& kind) {
    int count = 0;
    for (const auto& [index, record] : save.at("Player").at("buildings").items())
        if (record.value("kbuildable", "") == kind && record.value("fPhaseFinished", false))
            count += static_cast<int>(record.value("cKbuildableComplete", 1.0));
    return count;
}

// Each building's kind, level and state.
std::vector<std::string> buildingsOf(const nlohmann::json& save) {
    std::vector<std::string> buildings;
    for (const auto& [index, record] : save.at("Player").at("buildings").items())
        buildings.push_back(record.value("kbuildable", "") + "@" + std::to_string(record.value("ibuildPhase", -1)) +
                            (record.value("fPhaseFinished", false) ? " finished" : " building"));
    return buildings;
}

// Whether the save holds a building of the kind whose level's reward is collected.
bool fCollectedIn(const nlohmann::json& save, const std::string& kind) {
    const auto& buildings = save.at("Player").at("buildings");
    return std::any_of(buildings.begin(), buildings.end(), [&kind](const nlohmann::json& record) {
        return record.value("kbuildable", "") == kind && record.value("fAttrbCollected", false);
    });
}

double heldStones(const nlohmann::json& save, const std::string& kind) {
    for (const auto& record : save.at("Player").at("stone"))
        if (record.value("name", "") == kind) return record.value("value", 0.0);
    return 0;
}

// The rewards a player of this city takes when a level offers them, in this order: Stone for the
// Keep, coin for the workers. Otherwise the chooser's own preselection stands.
const char* const kRewardsPreferred[] = {"Stone Mine", "Coin", "Pop.", "Cloth"};

class PlayThrough : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(setup.server.error(), ""); }

    // --- Where chapters start and end ---------------------------------------------------------

    void startANewGame() {
        // Holidays follow the date the server gives: a quiet day keeps their events out of the city.
        ASSERT_TRUE(setup.server.setClock(quietNoon()));
        game = std::make_unique<ChildDriver>(onPhone(argsAtScale2(setup)));
        ASSERT_TRUE(game->started());
    }

    // The game the chapter before quit: its data folder and the play's state from the chapter's
    // file, the server's clock at its save's date, started again and back home.
    void resumeAfter(const std::string& chapter) {
        const auto end = playthrough::readChapterEnd(chapter);
        ASSERT_TRUE(end) << playthrough::fixtureFile(chapter) << " is missing or unreadable: run "
                         << playthrough::kRegenerate;
        ASSERT_EQ(playthrough::writeStores(setup.dir.path() / "data", end->stores), "");
        shownBefore = end->play.at("shownBefore").get<std::set<std::string>>();
        cStarterPackOffers = end->play.at("cStarterPackOffers");
        fMapBought = end->play.at("fMapBought");
        cTripsForMines = end->play.at("cTripsForMines");
        const bool fStarterPackDue = fStarterPackDueIn(playthrough::saveIn(end->stores).at("Player"), 0);
        ASSERT_TRUE(setup.server.setClock(end->clock));
        game = std::make_unique<ChildDriver>(onPhone(argsAtScale2(setup)));
        ASSERT_TRUE(game->started());
        waitReady(*game);
        ASSERT_TRUE(waitSettled(*game));
        if (later::fNodeShown(*game, "DlgReturnUpdates")) later::tapText(*game, "OK");
        if (fStarterPackDue) { ASSERT_NO_FATAL_FAILURE(declineTheStarterPack()); }
        settle();
        later::goHome(*game);
    }

    // The chapter's end: the classes its steps open were shown, and the game quit from home has
    // reached what the next chapter's file holds; or, when the files are being written, the
    // store it wrote goes there with the play's state.
    void endChapter(const std::string& chapter, const std::set<std::string>& steps) {
        expectClassesShownBy(*game, steps, shownBefore);
        later::goHome(*game);
        keepWhatWasShown();
        ask(*game, "quit");
        ASSERT_EQ(game->waitExit(), 0);
        const auto stores = playthrough::readStores(setup.dir.path() / "data");
        ASSERT_TRUE(stores) << "the game's store files";
        const nlohmann::json save = playthrough::saveIn(*stores);
        ASSERT_TRUE(save.is_object() && save.contains("date")) << "the save the game wrote as it quit";
        const auto date = SaveHelper::dateFromText(save.at("date").get<std::string>());
        ASSERT_TRUE(date);
        const nlohmann::json play = {{"shownBefore", shownBefore},
                                     {"cStarterPackOffers", cStarterPackOffers},
                                     {"fMapBought", fMapBought},
                                     {"cTripsForMines", cTripsForMines}};
        const playthrough::ChapterEnd reached{*stores, std::llround(*date / 1000), play, playthrough::reachedBy(save)};
        if (playthrough::fWritingFixtures()) {
            ASSERT_EQ(playthrough::writeChapterEnd(chapter, reached), "");
            return;
        }
        const auto fixture = playthrough::readChapterEnd(chapter);
        ASSERT_TRUE(fixture) << playthrough::fixtureFile(chapter) << " is missing or unreadable: run "
                             << playthrough::kRegenerate;
        EXPECT_EQ(playthrough::differences(fixture->reached, reached.reached), "")
            << "this chapter no longer ends where " << playthrough::fixtureFile(chapter)
            << " says the next one starts: if the change of play is meant, run " << playthrough::kRegenerate
            << " to play every chapter anew and write their files";
    }

    // --- Chapters -----------------------------------------------------------------------------

    // The guided tutorial from the first screen to its end, tapping only where its arrow points.
    void playTutorial() {
        ChildDriver& g = *game;
        ASSERT_TRUE(waitForTutorialArrow()) << "the tutorial's arrow never showed";
        std::vector<std::string> steps;
        for (int tap = 0; tap < 3 * 60 * 30; ++tap) {
            auto state = g.ask("tutorial");
            ASSERT_TRUE(state);
            if (!state->value("running", false)) break;
            const std::string step = state->value("step", "");
            if (steps.empty() || steps.back() != step) steps.push_back(step);
            if (state->contains("target")) { ASSERT_TRUE(g.ask(tapOn(state->at("target")))); }
            ASSERT_TRUE(g.ask("wait 0.333"));
        }
        const auto end = g.ask("tutorial");
        ASSERT_TRUE(end);
        ASSERT_FALSE(end->value("running", true)) << "stuck at " << (steps.empty() ? std::string() : steps.back());
        for (const char* step : {"FarmBuildComplete", "ClothHarvested", "KnarrBuildComplete", "MineChoose", "UseCommonPower"})
            EXPECT_NE(std::find(steps.begin(), steps.end(), step), steps.end()) << step;
        // Its last word comes a little after its last step.
        ASSERT_TRUE(g.ask("wait 31"));
        const auto notices = g.ask("notices");
        ASSERT_TRUE(notices);
        EXPECT_NE(notices->dump().find("The world is your's now... build an Empire!"), std::string::npos) << notices->dump();

        // What the tutorial built and found is the player's.
        const nlohmann::json save = stored();
        EXPECT_EQ(cFinished(save, "Farm"), 1) << nlohmann::json(buildingsOf(save)).dump();
        EXPECT_EQ(cFinished(save, "Cloth Factory"), 1);
        ASSERT_EQ(g.ask("ships")->at("ships").size(), 1u) << "the Knarr";
        EXPECT_EQ(firstShip(g).value("kind", ""), "Knarr");
        EXPECT_GT(amount("Stone"), 0) << "from the Stone Mine it chose";
        EXPECT_GT(capacity("Wool"), 0) << "the Farm's sheep";
    }

    // The tutorial's certificate collected in the side tab pays two stones; using them fills the
    // daily quest, collected there too.
    void collectAchievementsAndDailyQuest() {
        ChildDriver& g = *game;
        ASSERT_NO_FATAL_FAILURE(openSideTab());
        ASSERT_TRUE(fShows(g, "Finish the Tutorial"));
        const double powersBefore = heldStones(stored(), "Common Power");
        ASSERT_NO_FATAL_FAILURE(tapCardCollect("Finish the Tutorial"));
        ask(g, "wait 2");
        const auto cheevos = g.ask("achievements");
        ASSERT_TRUE(cheevos);
        for (const auto& card : cheevos->at("current"))
            EXPECT_NE(card.value("task", ""), "Finish the Tutorial") << "a collected card leaves the tab";
        EXPECT_DOUBLE_EQ(heldStones(stored(), "Common Power"), powersBefore + 2) << "Reward: 2 Common Powers";
        const nlohmann::json daily = cheevos->at("daily");
        ASSERT_EQ(daily.value("task", ""), "Use 3 Stones today") << daily.dump();
        const double target = daily.value("target", 0.0);

        // Each stone from the stones menu while none is at work; the first timer is waited out.
        while (dailyCount() < target) {
            const double used = dailyCount();
            ASSERT_GT(heldStones(stored(), "Common Power"), 0) << "stones enough for the quest";
            ASSERT_NO_FATAL_FAILURE(useStone("Common Power Stone"));
            ASSERT_DOUBLE_EQ(dailyCount(), used + 1);
            EXPECT_TRUE(fShows(g, "3x")) << "the stone's multiplier shows";
            ask(g, "wait 31");
        }
        ASSERT_NO_FATAL_FAILURE(openSideTab());
        ASSERT_NO_FATAL_FAILURE(tapTextInNode("SpriteCheevo", "cheevoDaily", "COLLECT"));
        ask(g, "wait 2");
        settle(false);
        ASSERT_NO_FATAL_FAILURE(openSideTab());
        EXPECT_TRUE(fShows(g, "Daily Quest Completed!"));
        EXPECT_TRUE(fShows(g, "Wait until tomorrow for your next Daily Quest!"));
        const auto collected = g.ask("achievements");
        ASSERT_TRUE(collected);
        EXPECT_TRUE(collected->at("daily").is_null() || collected->at("daily").value("collected", false)) << collected->dump();
        ASSERT_NO_FATAL_FAILURE(closeSideTab());
    }

    // Several kinds through the build menu, built by taps on their sites: a Lumber Yard, a second
    // Farm, a Keep from the Stone of a mine the first level brings; then the Lumber Yard's next level.
    void buildTheCity() {
        ChildDriver& g = *game;
        ASSERT_NO_FATAL_FAILURE(harvestUpTo("Lumber", 300));
        EXPECT_TRUE(fShows(g, "Max Supply: 300"));
        ASSERT_NO_FATAL_FAILURE(placeAndBuild("Lumber Yard"));
        EXPECT_DOUBLE_EQ(maxSupplyOnceAt("Lumber", 800), 800) << "its 500 on top of the first 300";
        EXPECT_EQ(cFinished(stored(), "Lumber Yard"), 1);

        // Lumber up to the new supply; the taps bring the first level, whose reward is a Stone Mine.
        ASSERT_NO_FATAL_FAILURE(harvestUpTo("Lumber", 800));
        const double wool = capacity("Wool");
        ASSERT_NO_FATAL_FAILURE(placeAndBuild("Farm"));
        EXPECT_DOUBLE_EQ(capacity("Wool"), wool + 100) << "the second Farm's sheep";
        EXPECT_EQ(cFinished(stored(), "Farm"), 2);

        // The Keep wants 300 Stone, mined by taps in a mine chosen from the mines menu.
        ASSERT_NO_FATAL_FAILURE(mineUpTo("Stone", 300));
        ASSERT_NO_FATAL_FAILURE(harvestUpTo("Lumber", 400));
        ASSERT_NO_FATAL_FAILURE(placeAndBuild("Keep"));
        EXPECT_EQ(cFinished(stored(), "Keep"), 1);
        EXPECT_TRUE(fShows(g, "/3")) << "room for three workers";
    }

    // Workers on the Lumber job, placed with its arrows in the room the Keep made and paid from
    // the first levels' coin; the fifth level's bonus, collected in the side tab and chosen from
    // the Updates inbox, raises a worker kind.
    void hireAndLevelWorkers() {
        ChildDriver& g = *game;
        ASSERT_LT(amount("Lumber"), 800) << "the Keep spent Lumber, so the workers have some to harvest";
        ASSERT_GE(amount("Coin"), 10) << "coin to pay them";
        openJob("Lumber");
        const auto add = waitForNode(g, "ButtonTouchExtendable", "worker_add");
        ASSERT_TRUE(add) << "the job's arrows";
        for (int i = 0; i < 4; ++i) {
            ask(g, *add);
            ask(g, "wait 1.5");
        }
        const nlohmann::json hired = treeOf(g);
        EXPECT_EQ(textIn(hired, "worker_count"), "3") << "no more than the Keep's room";
        EXPECT_EQ(textIn(hired, "population_used"), "3");
        const double coin = amount("Coin");
        const double lumber = amount("Lumber");
        ask(g, "wait 3");
        EXPECT_NEAR(coin - amount("Coin"), 3 * 3, 1e-6) << "three workers, a coin a second each";
        EXPECT_GT(amount("Lumber"), lumber) << "and they harvest";
        ASSERT_NO_FATAL_FAILURE(tapBottom("Workers"));
        EXPECT_TRUE(fShows(g, "Coin Used Per Second: 3"));
        EXPECT_TRUE(fShows(g, "Lumber")) << "the workers menu lists the job";
        ASSERT_NO_FATAL_FAILURE(tapNode("Button", "close"));

        // Taps in the Stone Mine bring the fifth level.
        const auto fLevel5 = [&] { return fCardDone("Reach Level 5"); };
        for (int i = 0; i < 10 && !fLevel5(); ++i) ASSERT_NO_FATAL_FAILURE(mineUpTo("Stone", amount("Stone") + 150));
        ASSERT_TRUE(fLevel5());
        ASSERT_NO_FATAL_FAILURE(openSideTab());
        ASSERT_NO_FATAL_FAILURE(tapCardCollect("Reach Level 5"));
        ask(g, "wait 2");
        settle();
        ASSERT_NO_FATAL_FAILURE(tapBottom("Updates"));
        const nlohmann::json inbox = treeOf(g);
        const auto* bonus = shownOfType(inbox, "TextField", "updateText");
        ASSERT_TRUE(bonus) << "the inbox holds the bonus: " << nlohmann::json(textsOf(g)).dump();
        EXPECT_TRUE(shownWithText(inbox, "Bonus!"));
        // The Updates button's badge counts what waits in the inbox.
        const auto badge = [&] {
            const nlohmann::json tree = treeOf(g);
            const auto* notify = shownOfType(tree, "SpriteNotify");
            const auto* count = notify ? shownOfType(*notify, "TextField") : nullptr;
            return count ? std::stoi(count->value("text", "0")) : 0;
        };
        const int cWaiting = badge();
        ask(g, tapOn(*bonus));
        ask(g, "until \"Choose your Bonus Level Reward:\" 3");
        const nlohmann::json chooser = treeOf(g);
        const auto* tile = shownNode(chooser, [](const nlohmann::json& node) {
            const std::string text = node.value("text", "");
            return text.size() > 10 && text.compare(text.size() - 10, 10, " Level Ups") == 0;
        });
        ASSERT_TRUE(tile) << "a worker kind's level-up is offered: " << nlohmann::json(textsOf(g)).dump();
        // "1 Miner Level Ups": the kind is the word after the count.
        const std::string text = tile->value("text", "");
        const std::string kind = text.substr(2, text.size() - 12);
        const auto levelOf = [&] { return g.ask("worker-levels")->at("levels").value(kind, -1.0); };
        const double level = levelOf();
        ask(g, tapOn(*tile));
        ask(g, "wait 0.5");
        ask(g, "tap-text CHOOSE");
        ask(g, "wait 1");
        // Workers of the kind at work are asked about first: the level-up takes them off their jobs.
        if (fShows(g, "YES")) {
            EXPECT_TRUE(fShows(g, "You are about to Level Up your " + kind +
                                      "s.  They will be stronger, but they will be removed from their current Jobs, so "
                                      "you will have to add them back.  Are you sure you want to do this now?"));
            ask(g, "tap-text YES");
        }
        ASSERT_TRUE(waitForText(g, "What you Got:")) << kind << nlohmann::json(textsOf(g)).dump();
        EXPECT_TRUE(fShows(g, "Level " + std::to_string(static_cast<int>(level) + 1))) << "the kind's next level shows";
        ask(g, "wait 2");
        ask(g, "tap-text OK");
        ask(g, "wait 2");
        EXPECT_DOUBLE_EQ(levelOf(), level + 1) << kind << nlohmann::json(textsOf(g)).dump();
        EXPECT_EQ(badge(), cWaiting - 1) << "the bonus left the inbox";
        settle();

        // The workers menu's stats button opens the kinds' levels with the level-ups left to spend.
        ASSERT_NO_FATAL_FAILURE(openMenu("Workers", "SpriteMenuWorkers"));
        ASSERT_NO_FATAL_FAILURE(tapNode("Button", "workersStats"));
        ASSERT_TRUE(waitForNode(g, "DlgWorkerLevelup")) << "the worker level-ups";
        ask(g, "wait 1");
        EXPECT_TRUE(fShows(g, "Level up your Workers!"));
        EXPECT_TRUE(fShows(g, "Level " + std::to_string(static_cast<int>(level) + 1))) << kind << "'s level";
        const int cPending = static_cast<int>(g.ask("worker-levels")->value("pending", -1.0));
        EXPECT_TRUE(fShows(g, "You can Level Up " + std::to_string(cPending) + " more times."));
        ASSERT_TRUE(tapTextIn(g, "DlgWorkerLevelup", "CLOSE")) << nlohmann::json(textsOf(g)).dump();
        ask(g, "wait 1");
        EXPECT_FALSE(shownOfType(treeOf(g), "DlgWorkerLevelup")) << "Close closes it";
        ASSERT_NO_FATAL_FAILURE(tapNode("Button", "close"));
        ask(g, "wait 1");
    }

    // The Knarr brings home the tutorial's find, sails Lumber to the starting city, whose price
    // drops once it is sold, and sets out again for a mine of its own chosen time.
    void sailShips() {
        ChildDriver& g = *game;
        for (int i = 0; i < 60 && firstShip(g).value("state", "") == "exploring"; ++i) ask(g, "wait 10");
        ASSERT_EQ(firstShip(g).value("state", ""), "arrived") << "the tutorial's exploration ended";
        const std::size_t cMines = minesHeld();
        ASSERT_NO_FATAL_FAILURE(openKnarr());
        ASSERT_TRUE(waitForText(g, "You've discovered a new Mine!"));
        ask(g, "tap-text OKAY");
        ask(g, "wait 2");
        EXPECT_EQ(minesHeld(), cMines + 1) << "the find is a mine of the player's";
        ASSERT_EQ(firstShip(g).value("state", ""), "resting");

        // A trade voyage: the Lumber goes, and comes back as coin at the city's price. The workers
        // menu takes the workers off first, so that the Lumber loaded is the Lumber held.
        ASSERT_NO_FATAL_FAILURE(sendTheWorkersHome());
        ASSERT_NO_FATAL_FAILURE(harvestUpTo("Lumber", 300));
        ASSERT_NO_FATAL_FAILURE(openKnarr());
        ASSERT_DOUBLE_EQ(lumberPrice(g), 9);
        const double lumber = std::floor(amount("Lumber"));
        ASSERT_NO_FATAL_FAILURE(loadGoodsAndSail(g));
        for (int i = 0; i < 60 && firstShip(g).value("state", "") != "arrived"; ++i) ask(g, "wait 10");
        ASSERT_EQ(firstShip(g).value("state", ""), "arrived") << "500 m at 1 m/s";
        ASSERT_TRUE(waitForText(g, "Thanks for the goods!  Come back anytime!"));
        EXPECT_NEAR(collectSale(g), 9 * lumber, 1e-6) << "the Lumber at 9";
        EXPECT_LT(lumberPrice(g), 9) << "the sale dropped the price";

        // An exploration for a mine, two hours long by the chooser's arrows.
        ASSERT_TRUE(tapTextIn(g, "SpriteJobInfoBuildFinished", "EXPLORE"));
        ASSERT_TRUE(waitForNode(g, "DlgExplore")) << "the exploration chooser";
        EXPECT_TRUE(fShows(g, "What would you like this ship to find?"));
        ASSERT_NO_FATAL_FAILURE(tapNode("CheckBox", "Mine"));
        const nlohmann::json chooser = treeOf(g);
        const auto* hours = shownWithText(chooser, "Hours");
        ASSERT_TRUE(hours);
        // The flippers stand in rows: days, hours, minutes; the second row's up arrow adds an hour.
        std::vector<const nlohmann::json*> ups;
        shownNode(chooser, [&ups](const nlohmann::json& node) {
            if (node.value("name", "") == "wheelUp") ups.push_back(&node);
            return false;
        });
        ASSERT_EQ(ups.size(), 3u);
        const double metersShort = metersToTravel();
        for (int i = 0; i < 2; ++i) {
            ask(g, tapOn(*ups[1]));
            ask(g, "wait 0.5");
        }
        const double meters = metersToTravel();
        EXPECT_NEAR(meters / metersShort, (2 * 60 + 7) / 7.0, 0.01) << "two hours more than the first seven minutes";
        ASSERT_TRUE(tapTextIn(g, "DlgExplore", "EXPLORE"));
        ask(g, "wait 2");
        EXPECT_EQ(firstShip(g).value("state", ""), "exploring");
        EXPECT_DOUBLE_EQ(firstShip(g).value("total", 0.0), meters);
        const std::size_t cBefore = minesHeld();
        for (int i = 0; i < 200 && firstShip(g).value("state", "") == "exploring"; ++i) ask(g, "wait 60");
        // The ship's own scene, still up, shows the find as the ship comes in.
        if (!fShows(g, "You've discovered a new Mine!")) { ASSERT_NO_FATAL_FAILURE(openKnarr()); }
        ASSERT_TRUE(waitForText(g, "You've discovered a new Mine!"));
        ask(g, "tap-text OKAY");
        ask(g, "wait 2");
        const auto mines = g.ask("mines");
        ASSERT_TRUE(mines);
        ASSERT_EQ(minesHeld(), cBefore + 1);
        EXPECT_GE(mines->at("mines").back().value("left", 0.0), 2849) << "what the chooser expected, at least";
    }

    // The mines menu filtered to Stone, a Stone Mine chosen from it, miners put on it by its
    // scene's arrows.
    void workMines() {
        ChildDriver& g = *game;
        ASSERT_NO_FATAL_FAILURE(tapBottom("Mines"));
        ASSERT_NO_FATAL_FAILURE(tapNode("Button", "pickerButton"));
        ask(g, "wait 1");
        ask(g, "tap-text Stone");
        ask(g, "wait 1");
        const nlohmann::json filtered = treeOf(g);
        std::vector<std::string> names;
        shownNode(filtered, [&names](const nlohmann::json& node) {
            if (node.value("name", "") == "mineName") names.push_back(node.value("text", ""));
            return false;
        });
        ASSERT_FALSE(names.empty());
        for (const auto& name : names) EXPECT_EQ(name, "Stone Mine") << "the filter shows only Stone Mines";
        ASSERT_NO_FATAL_FAILURE(tapNode("TextField", "mineName"));
        const auto scene = waitForNode(g, "SpriteClickable", "Stone Mine");
        ASSERT_TRUE(scene) << "the chosen mine's scene";

        // Miners from the Keep's room, free since the voyage.
        const auto add = waitForNode(g, "ButtonTouchExtendable", "worker_add");
        ASSERT_TRUE(add) << "the mine's arrows";
        for (int i = 0; i < 2; ++i) {
            ask(g, *add);
            ask(g, "wait 1.5");
        }
        EXPECT_EQ(textIn(treeOf(g), "worker_count"), "2");
        const auto miners = [&] {
            const auto mines = g.ask("mines");
            int count = 0;
            if (mines)
                for (const auto& mine : mines->at("mines")) count += mine.value("miners", 0);
            return count;
        };
        EXPECT_EQ(miners(), 2);
        const double stone = amount("Stone");
        ask(g, "wait 10");
        EXPECT_GT(amount("Stone"), stone) << "the miner mines";
    }

    // The cities menu shows the starting city with the price the sale left.
    void visitCities() {
        ChildDriver& g = *game;
        ASSERT_NO_FATAL_FAILURE(tapBottom("Cities"));
        EXPECT_TRUE(fShows(g, "Distance:  500 m"));
        const auto cities = g.ask("cities");
        ASSERT_TRUE(cities);
        ASSERT_EQ(cities->at("cities").size(), 1u);
        const double price = lumberPrice(g);
        std::ostringstream shown;
        shown << "1 : " << price;
        EXPECT_TRUE(fShows(g, shown.str())) << "Lumber's price: " << nlohmann::json(textsOf(g)).dump();
        ASSERT_NO_FATAL_FAILURE(tapNode("Button", "close"));
    }

    // The Sailor's Guild: Lumber Yards, each dearer than the one before and built from a full
    // stock, raise the Lumber supply past its 3000; the miners and taps bring its Stone; the Farms'
    // Wool, harvested by taps, is refined into its Cloth on the Cloth Factory's scene with Coal
    // from the mines the Knarr finds, the sheep's pool refilling between rounds.
    void buildTheSailorsGuild() {
        ChildDriver& g = *game;
        for (double supply = maxSupply("Lumber"); supply < 3000; supply += 500) {
            ASSERT_NO_FATAL_FAILURE(harvestUpTo("Lumber", supply));
            ASSERT_NO_FATAL_FAILURE(placeAndBuild("Lumber Yard"));
            ASSERT_DOUBLE_EQ(maxSupplyOnceAt("Lumber", supply + 500), supply + 500) << "each Lumber Yard's 500";
        }
        // A unit of Cloth takes a Coal: the Knarr sails for mines until Coal Mines hold enough.
        const auto coalWithin = [&] { return amount("Coal") + leftIn("Coal Mine"); };
        for (int trip = 0; trip < 10 && coalWithin() < 1000; ++trip) {
            // An hour more than the first seven minutes finds a mine of some 1,600 units.
            ASSERT_NO_FATAL_FAILURE(exploreWithTheKnarr("Mine", 1));
        }
        ASSERT_GE(coalWithin(), 1000) << g.ask("mines")->dump();
        ASSERT_NO_FATAL_FAILURE(refineClothUpTo(1000));
        ASSERT_GE(amount("Cloth"), 1000);
        if (amount("Stone") < 1500) { ASSERT_NO_FATAL_FAILURE(mineUpTo("Stone", 1500)); }
        ASSERT_NO_FATAL_FAILURE(harvestUpTo("Lumber", 3000));
        ASSERT_NO_FATAL_FAILURE(placeAndBuild("Sailor's Guild", "tab_2"));
        EXPECT_EQ(cFinished(stored(), "Sailor's Guild"), 1);
    }

    // The Guild lets the Knarr look for a city: the chooser's City, the city found with its trade
    // deal, taken from the city's panel once its goods are gathered.
    void findACity() {
        ChildDriver& g = *game;
        const auto citiesNow = [&] { return g.ask("cities")->at("cities"); };
        const std::size_t cCities = citiesNow().size();
        ASSERT_NO_FATAL_FAILURE(exploreWithTheKnarr("City", 0));
        const nlohmann::json found = citiesNow();
        ASSERT_EQ(found.size(), cCities + 1) << found.dump();
        const nlohmann::json deal = found.back().at("deal");
        ASSERT_TRUE(waitForText(g, "OKAY"));
        ask(g, "tap-text OKAY");
        ask(g, "wait 2");
        // How long the downloads took moves the game's draws, so the city may offer a map for gems instead.
        if (deal.value("kind", "") != "trade") {
            EXPECT_EQ(deal.value("kind", ""), "gems") << "a found village's deal: " << deal.dump();
            ASSERT_NO_FATAL_FAILURE(buyTheMapOf(found.back()));
            return;
        }
        ASSERT_EQ(deal.at("costs").size(), 1u) << deal.dump();
        const std::string paid = deal.at("costs").begin().key();
        const double cost = deal.at("costs").begin().value().get<double>();
        const std::string got = deal.at("gives").begin().key();

        // What the deal asks, gathered as any goods are where this city's ways bring enough of it;
        // then the deal from the city's panel.
        const bool fGathered = fCanGather(paid, std::ceil(cost));
        if (fGathered) { ASSERT_NO_FATAL_FAILURE(gather(paid, std::ceil(cost))); }
        const std::string pay = openTheDealOf(found.back());
        ASSERT_FALSE(pay.empty());
        if (!fGathered) {
            // Goods this city cannot yet bring: the dialog says so, and the deal stays for later.
            EXPECT_TRUE(fShowsStart(g, "Sorry, you don't have enough ")) << paid << nlohmann::json(textsOf(g)).dump();
            ask(g, pay);
            ask(g, "wait 1");
            EXPECT_FALSE(fShows(g, "YES")) << "a trade without the goods is not offered";
            EXPECT_TRUE(citiesNow().back().contains("deal"));
            ask(g, "key Escape");
            ask(g, "wait 1");
            EXPECT_FALSE(shownOfType(treeOf(g), "DlgCityDeal"));
            return;
        }
        const double paidBefore = amount(paid);
        const double gotBefore = amount(got);
        ask(g, pay);
        ask(g, "wait 1");
        ASSERT_TRUE(fShows(g, "YES")) << "the trade is asked about first: " << nlohmann::json(textsOf(g)).dump();
        ask(g, "tap-text YES");
        ask(g, "wait 3");
        settle();
        EXPECT_TRUE(fShowsStart(g, "Thanks for the Trade!")) << nlohmann::json(textsOf(g)).dump();
        ask(g, "tap-text OKAY");
        ask(g, "wait 2");
        EXPECT_FALSE(citiesNow().back().contains("deal")) << "the deal is taken";
        EXPECT_NEAR(paidBefore - amount(paid), cost, 1.0) << paid << " paid";
        EXPECT_GT(amount(got), gotBefore) << got << " received";
    }

    // A trade voyage to the city found: the Knarr takes a good the city buys, gathered first
    // where none is held, there at the city's own price.
    void tradeWithTheNewCity() {
        ChildDriver& g = *game;
        const nlohmann::json city = g.ask("cities")->at("cities").back();
        std::string resource;
        for (const auto& [good, price] : city.at("prices").items())
            if (resource.empty() && amount(good) >= 1) resource = good;
        for (const auto& [good, price] : city.at("prices").items())
            if (resource.empty() && fCanGather(good, 100)) {
                ASSERT_NO_FATAL_FAILURE(gather(good, 100));
                resource = good;
            }
        // A city may buy only what this one can't have yet (Clay before its mine is found): its
        // voyage waits for a later chapter.
        if (resource.empty()) return;
        const double price = city.at("prices").value(resource, 0.0);
        const double meters = city.value("meters", 0.0);
        ASSERT_NO_FATAL_FAILURE(openKnarr());
        const double held = std::floor(amount(resource));
        ASSERT_NO_FATAL_FAILURE(loadGoodsAndSail(g, {withThousands(meters) + "M", meters, resource, price}));
        for (int i = 0; i < 24 * 12 && firstShip(g).value("state", "") != "arrived"; ++i) ask(g, "wait 300");
        ASSERT_EQ(firstShip(g).value("state", ""), "arrived");
        if (!fShows(g, "Thanks for the goods!  Come back anytime!")) { ASSERT_NO_FATAL_FAILURE(openKnarr()); }
        ASSERT_TRUE(waitForText(g, "Thanks for the goods!  Come back anytime!"));
        const double coin = amount("Coin");
        ASSERT_TRUE(tapTextIn(g, "DlgSellGoods", "COLLECT"));
        ask(g, "wait 4");
        EXPECT_NEAR(amount("Coin") - coin, price * held, 1e-6) << resource << " at the new city's price";
        // The sale may drop the city's price, as it says.
        if (shownOfType(treeOf(g), "DlgCityDowngrade")) { ASSERT_TRUE(tapTextIn(g, "DlgCityDowngrade", "OKAY")); }
        ask(g, "wait 3");
        settle();
        EXPECT_EQ(firstShip(g).value("state", ""), "resting");
    }

    // Quit and started again, the game loads the city as it was left, without the tutorial.
    void restartAndFindTheCityWhole() {
        const nlohmann::json last = stored();
        const auto minesBefore = game->ask("mines");
        ASSERT_TRUE(minesBefore);
        keepWhatWasShown();
        ask(*game, "quit");
        ASSERT_EQ(game->waitExit(), 0);
        game = std::make_unique<ChildDriver>(onPhone(argsAtScale2(setup)));
        ASSERT_TRUE(game->started());
        waitForDownloads(*game);
        ASSERT_TRUE(waitSettled(*game));
        EXPECT_FALSE(fShows(*game, "Load Error"));
        const auto tutorial = game->ask("tutorial");
        ASSERT_TRUE(tutorial);
        EXPECT_FALSE(tutorial->value("running", true)) << "a loaded city starts without the tutorial";
        const nlohmann::json reloaded = stored();
        EXPECT_EQ(buildingsOf(reloaded), buildingsOf(last));
        // The miners go on earning while the game quits and starts: nothing is lost, a little is added.
        EXPECT_GE(reloaded.at("Experience").value("value", 0.0), last.at("Experience").value("value", 0.0));
        EXPECT_EQ(reloaded.at("Player").at("ships").size(), last.at("Player").at("ships").size());
        const auto minesAfter = game->ask("mines");
        ASSERT_TRUE(minesAfter);
        // Miners may dig a mine out while the game is away; every mine no one works comes back.
        const auto cIdle = [](const nlohmann::json& mines) {
            return std::count_if(mines.begin(), mines.end(), [](const nlohmann::json& mine) { return mine.value("miners", 0) == 0; });
        };
        EXPECT_EQ(cIdle(minesAfter->at("mines")), cIdle(minesBefore->at("mines")));
        EXPECT_LE(minesAfter->at("mines").size(), minesBefore->at("mines").size());
    }

    // The first city found may have offered a map for gems the player could not yet pay: it is
    // bought once the gems cover it.
    void buyAMapLeftForGems() {
        const nlohmann::json cities = game->ask("cities")->at("cities");
        const nlohmann::json& found = cities.back();
        if (!found.contains("deal") || found.at("deal").value("kind", "") != "gems") return;
        ASSERT_LE(found.at("deal").value("gems", 0), later::stonesHeld(*game, "Gem"));
        ASSERT_NO_FATAL_FAILURE(buyTheMapOf(found));
        later::goHome(*game);
    }

    // On a phone, the fifth ad break since the game started offers, once, to buy the ads away:
    // a break comes with a reward collected five minutes or more after the last, and a purchase
    // ends them. Farms, cheap to build, are built and their rewards collected five minutes
    // apart until it comes, before the first purchase (the Time Wonders' gems); play declines it.
    void buildUntilTheNoAdsOffer() {
        ChildDriver& g = *game;
        const auto fOffered = [&] { return shownClassesOf(g).contains("DlgNoAdsUpsell"); };
        for (int i = 0; i < 6 && !fOffered(); ++i) {
            ask(g, "wait 301");
            ASSERT_NO_FATAL_FAILURE(harvestUpTo("Lumber", 800));
            ASSERT_NO_FATAL_FAILURE(placeAndBuild("Farm"));
            settle();
        }
        EXPECT_TRUE(fOffered()) << "the offer to end the ads";
        EXPECT_FALSE(shownOfType(treeOf(g), "DlgNoAdsUpsell")) << "declined";
        later::goHome(g);
    }

    // The achievements' cards done, each collected from the side tab in turn as the next one
    // takes its place, until none is done. Their names, in order.
    std::vector<std::string> collectTheCardsDone() {
        std::vector<std::string> collected;
        for (int i = 0; i < 12; ++i) {
            const auto cheevos = game->ask("achievements");
            if (!cheevos) break;
            std::string name;
            for (const auto& card : cheevos->at("current"))
                if (name.empty() && card.value("completed", false) && !card.value("collected", false)) name = card.value("name", "");
            if (name.empty()) break;
            openSideTab();
            const nlohmann::json tree = treeOf(*game);
            const auto* card = shownNode(tree, [&name](const nlohmann::json& node) {
                return node.value("type", "") == "SpriteCheevo" && shownNode(node, [&name](const nlohmann::json& text) {
                           return text.value("text", "").rfind(name, 0) == 0;
                       });
            });
            const auto* collect = card ? shownWithText(*card, "COLLECT") : nullptr;
            EXPECT_TRUE(collect) << name << "'s card: " << nlohmann::json(textsOf(*game)).dump();
            if (!collect) break;
            ask(*game, tapOn(*collect));
            ask(*game, "wait 2");
            // An artifact's reward shows it, the crystal ball with its forge; Okay waits for the
            // picture's reveal.
            for (const char* dialog : {"DlgUnlockArtifact", "DlgUnlockGemForge"})
                for (int k = 0; k < 10 && shownOfType(treeOf(*game), dialog); ++k) {
                    tapTextIn(*game, dialog, "OKAY");
                    ask(*game, "wait 2");
                }
            // The next card done opens the tab again.
            settle(false);
            if (fCardCurrent(name)) {
                ADD_FAILURE() << name << " stays: " << nlohmann::json(textsOf(*game)).dump();
                break;
            }
            collected.push_back(name);
        }
        closeSideTab();
        return collected;
    }

    bool fCardCurrent(const std::string& name) {
        const auto cheevos = game->ask("achievements");
        if (!cheevos) return false;
        const auto& current = cheevos->at("current");
        return std::any_of(current.begin(), current.end(), [&name](const nlohmann::json& card) { return card.value("name", "") == name; });
    }

    // Cities farther out, the next one a day and a half away: the Knarr sets off for each in
    // turn, rowed by a hundred taps for the achievement of ship clicks, and the game is closed
    // until it is back. The third city found completes the achievement of three; the ones after
    // it lead to the one for a building finished while the game is closed.
    void rowTheKnarrToAThirdCity() {
        later::goHome(*game);
        // Workers left at work would spend the coin meanwhile.
        ASSERT_NO_FATAL_FAILURE(sendTheWorkersHome());
        collectTheCardsDone();
        ASSERT_TRUE(fCardCurrent("Deckhand")) << game->ask("achievements")->dump();
        for (int trip = 0; trip < 3 && !fCardDone("Find 3 Cities"); ++trip) ASSERT_NO_FATAL_FAILURE(findACityWhileAway());
        const std::vector<std::string> collected = collectTheCardsDone();
        EXPECT_NE(std::find(collected.begin(), collected.end(), "Cartographer"), collected.end()) << nlohmann::json(collected).dump();
        EXPECT_TRUE(fCardCurrent("While You Were Away")) << game->ask("achievements")->dump();
        later::goHome(*game);
    }

    // The Knarr sent for a city, tapped on its way while the achievement of ship clicks waits,
    // and the game closed until the trip's time left has passed; its find taken.
    void findACityWhileAway() {
        ChildDriver& g = *game;
        ASSERT_NO_FATAL_FAILURE(openKnarr());
        ASSERT_EQ(firstShip(g).value("state", ""), "resting");
        ASSERT_TRUE(tapTextIn(g, "SpriteJobInfoBuildFinished", "EXPLORE"));
        ASSERT_TRUE(waitForNode(g, "DlgExplore")) << "the exploration chooser";
        ASSERT_NO_FATAL_FAILURE(tapNode("CheckBox", "City"));
        ask(g, "wait 0.5");
        ASSERT_TRUE(tapTextIn(g, "DlgExplore", "EXPLORE"));
        ask(g, "wait 2");
        ASSERT_EQ(firstShip(g).value("state", ""), "exploring");
        if (fCardCurrent("Deckhand")) {
            const auto knarr = waitForNode(g, "Sprite", "Knarr");
            ASSERT_TRUE(knarr) << "the sailing Knarr on its scene";
            ASSERT_NO_FATAL_FAILURE(tapUntil(*knarr, [&] { return fCardDone("Click on Ships 100 times"); }, 30));
            collectTheCardsDone();
            ASSERT_NO_FATAL_FAILURE(openKnarr());
        }
        const std::size_t cCities = g.ask("cities")->at("cities").size();
        ASSERT_NO_FATAL_FAILURE(comeBackWhenTheKnarrIsBack("You've discovered a new City!"));
        EXPECT_EQ(game->ask("cities")->at("cities").size(), cCities + 1);
        later::goHome(*game);
    }

    // The trip's time left on the ship's scene: hours, minutes and seconds, with days before
    // them; -1 where none shows.
    long long tripSecondsLeft() {
        long long secondsLeft = -1;
        for (const auto& text : textsOf(*game)) {
            int d = 0, h = 0, m = 0, sec = 0;
            char end = 0;
            if (std::sscanf(text.c_str(), "%d:%d:%d:%d%c", &d, &h, &m, &sec, &end) == 4)
                secondsLeft = ((d * 24LL + h) * 60 + m) * 60 + sec;
            else if (std::sscanf(text.c_str(), "%d:%d:%d%c", &h, &m, &sec, &end) == 3)
                secondsLeft = (h * 60LL + m) * 60 + sec;
        }
        return secondsLeft;
    }

    // The game closed, from the Knarr's scene, until its trip is over, and started again with the
    // seed of its draws: the welcome-back summary closed, the Knarr's scene shows its find, which
    // is taken.
    void comeBackWhenTheKnarrIsBack(const std::string& find, std::uint64_t seed = GameSetup::kSeed) {
        const long long secondsLeft = tripSecondsLeft();
        ASSERT_GT(secondsLeft, 0) << nlohmann::json(textsOf(*game)).dump();
        std::vector<std::string> args = onPhone(argsAtScale2(setup));
        *std::next(std::find(args.begin(), args.end(), "--seed")) = std::to_string(seed);
        ASSERT_NO_FATAL_FAILURE(later::comeBackAfter(setup, game, args, secondsLeft + 60, shownBefore));
        ChildDriver& back = *game;
        if (later::waitForShown(back, "DlgReturnUpdates")) later::tapText(back, "OK");
        ASSERT_EQ(firstShip(back).value("state", ""), "arrived");
        ASSERT_NO_FATAL_FAILURE(openKnarr());
        ASSERT_TRUE(waitForText(back, find)) << nlohmann::json(textsOf(back)).dump();
        settle();
        ask(back, "tap-text OKAY");
        ask(back, "wait 2");
        settle();
        EXPECT_EQ(firstShip(back).value("state", ""), "resting");
    }

    // A Lumber Yard placed and left to a Builder, the population freed for him and its Lumber
    // harvested first: it is far from finished when the game closes, and he pays it from the
    // Lumber held. He is what works on while the game is closed, so that the city has something
    // to tell on return. Nothing is chosen after him: a level's reward of Builder levels would
    // take him off the site.
    void leaveALumberYardToItsBuilder() {
        ChildDriver& g = *game;
        ASSERT_NO_FATAL_FAILURE(harvestUpTo("Lumber", 3000));
        ASSERT_NO_FATAL_FAILURE(sendTheWorkersHome());
        EXPECT_GT(amount("Coin"), 10000) << "the Builder's pay";
        ASSERT_NO_FATAL_FAILURE(placeASite("Lumber Yard"));
        const auto add = waitForNode(g, "ButtonTouchExtendable", "worker_add");
        ASSERT_TRUE(add) << "the site's arrows";
        ask(g, *add);
        ask(g, "wait 1");
        EXPECT_EQ(textIn(treeOf(g), "worker_count"), "1") << "a Builder at work";
        // The site's bar: the Lumber paid of its cost.
        double paid = -1, cost = -1;
        for (const auto& text : textsOf(g)) {
            std::string digits;
            for (char c : text) digits += c == ',' ? "" : std::string(1, c);
            std::sscanf(digits.c_str(), "%lf / %lf", &paid, &cost);
        }
        ASSERT_GT(cost, 0) << nlohmann::json(textsOf(g)).dump();
        EXPECT_GE(amount("Lumber"), cost - paid) << "held for the Builder";
        const std::vector<std::string> buildings = buildingsOf(stored());
        EXPECT_EQ(buildings.back(), "Lumber Yard@0 building");
        later::goHome(g);
        ask(g, "flush");
        EXPECT_EQ(buildersOnTheLastSite(), 1) << "still at work as the game closes";
    }

    // The workers menu's Remove All takes every worker off its job.
    void sendTheWorkersHome() {
        ASSERT_NO_FATAL_FAILURE(tapBottom("Workers"));
        ask(*game, "tap-text REMOVE ALL");
        ask(*game, "wait 1");
        EXPECT_TRUE(fShows(*game, "Coin Used Per Second: 0"));
        ASSERT_NO_FATAL_FAILURE(tapNode("Button", "close"));
    }

    double buildersOnTheLastSite() {
        const nlohmann::json buildings = stored().at("Player").at("buildings");
        return buildings.at(std::to_string(buildings.size() - 1)).value("Builder ", 0.0);
    }

    // The Lumber Yard finished while the game was closed completes the achievement that waits for
    // it, whose reward is a daily stone: the Updates inbox's row opens it, and it is powered up
    // to its second level for tomorrow rather than collected.
    void powerUpTheDailyStone() {
        ChildDriver& g = *game;
        EXPECT_EQ(buildingsOf(stored()).back(), "Lumber Yard@0 finished") << "the Builder finished it meanwhile";
        EXPECT_TRUE(dailyStones().empty());
        const std::vector<std::string> collected = collectTheCardsDone();
        ASSERT_FALSE(collected.empty() || collected.front() != "While You Were Away")
            << nlohmann::json(collected).dump() << g.ask("achievements")->dump();
        ASSERT_EQ(dailyStones().size(), 1u);
        EXPECT_EQ(dailyStones().at(0).value("level", 0.0), 1.0);
        later::goHome(g);

        ASSERT_NO_FATAL_FAILURE(powerUpTheDailyStoneTo(2));
    }

    // The daily stone powered up once a day, the game closed until the next, to its fifth level,
    // whose rewards are collected: two Gem stones, a Rare time stone and a Rare Chest, the game's
    // first chest, which brings the explanation of chests. Until the Sailor's Guild's second level
    // it waits in the player's chests; the dialog shows its tile locked.
    void collectTheDailyStoneAtLevelFive() {
        for (int level = 3; level <= 5; ++level) {
            ASSERT_NO_FATAL_FAILURE(comeBackTomorrow());
            ASSERT_NO_FATAL_FAILURE(powerUpTheDailyStoneTo(level));
        }
        ASSERT_NO_FATAL_FAILURE(comeBackTomorrow());
        EXPECT_EQ(cStarterPackOffers, 1) << "five days of play and absence are over meanwhile";
        ChildDriver& g = *game;
        const int cGem = later::stonesHeld(g, "Gem");
        const int cRareTime = later::stonesHeld(g, "Rare Time");
        EXPECT_TRUE(g.ask("chests")->at("chests").empty());
        ASSERT_NO_FATAL_FAILURE(openTheDailyStone());
        EXPECT_TRUE(fShows(g, "Level 5 - Collect Now!"));
        {
            const nlohmann::json tree = treeOf(g);
            const auto* dialog = shownOfType(tree, "DlgDailyReward");
            EXPECT_TRUE(dialog && shownOfType(*dialog, "Image", "lock")) << "the chest's tile is locked";
        }
        ASSERT_TRUE(tapTextIn(g, "DlgDailyReward", "COLLECT"));
        ASSERT_TRUE(waitForNode(g, "DlgAttrBCollect"));
        EXPECT_TRUE(waitForText(g, "What you Got:"));
        ASSERT_TRUE(tapTextIn(g, "DlgAttrBCollect", "OK"));
        ASSERT_TRUE(later::waitForShown(g, "DlgOkay", "DlgTreasureTutorial")) << nlohmann::json(textsOf(g)).dump();
        for (const char* text : {"Click on Treasure for a chance to break a Lock.  Once all 3 Locks are broken, the Treasure "
                                 "opens!  Rarer Treasure chests are harder to unlock.",
                                 "Treasure Stones unlock chests automatically!  Craft them in the Stones menu!"})
            EXPECT_TRUE(waitForText(g, text)) << text;
        for (int i = 0; i < 10 && later::fNodeShown(g, "DlgOkay", "DlgTreasureTutorial"); ++i) {
            tapTextIn(g, "DlgOkay", "OKAY");
            ask(g, "wait 2");
        }
        EXPECT_FALSE(later::fNodeShown(g, "DlgOkay", "DlgTreasureTutorial"));
        const nlohmann::json chests = g.ask("chests")->at("chests");
        ASSERT_EQ(chests.size(), 1u) << chests.dump();
        EXPECT_EQ(chests.at(0).value("kind", ""), "Rare Chest");
        EXPECT_EQ(later::stonesHeld(g, "Gem"), cGem + 2);
        EXPECT_EQ(later::stonesHeld(g, "Rare Time"), cRareTime + 1);
        EXPECT_TRUE(dailyStones().empty()) << "used up";
        later::goHome(g);
    }

    // The game closed for a day and started again on the next, its welcome-back summary closed.
    // Once five days of play and absence since the first start are over, the game started again
    // offers the starter pack, once, after the summary; it is declined.
    void comeBackTomorrow() {
        const bool fStarterPackDue = fStarterPackDueIn(stored().at("Player"), 24 * 3600e3);
        ASSERT_NO_FATAL_FAILURE(later::comeBackAfter(setup, game, onPhone(argsAtScale2(setup)), 24 * 3600 + 60, shownBefore));
        ChildDriver& g = *game;
        if (later::waitForShown(g, "DlgReturnUpdates")) later::tapText(g, "OK");
        if (fStarterPackDue) { ASSERT_NO_FATAL_FAILURE(declineTheStarterPack()); }
        later::goHome(g);
    }

    // Whether the game started again after so long away offers the starter pack: five days of
    // play and absence since the first start are over, and it was never offered.
    static bool fStarterPackDueIn(const nlohmann::json& player, double dtickAway) {
        const double dtickBack = player.value("dtickPlayed", 0.0) + player.value("dtickWaited", 0.0) + dtickAway;
        return !player.value("fSeenStarterPack", true) && dtickBack > 5 * 24 * 3600e3 + 60e3;
    }

    void declineTheStarterPack() {
        ChildDriver& g = *game;
        ASSERT_TRUE(later::waitForShown(g, "DlgUpsellStarter")) << "the offer, among " << nlohmann::json(textsOf(g)).dump();
        ask(g, "wait 1");
        EXPECT_TRUE(fShows(g, "You're eligible for the Starter Pack!"));
        EXPECT_TRUE(fShows(g, "Gem Stones, the Support Coin and a Level 3 Auto Click, for new players only!"));
        ASSERT_TRUE(tapTextIn(g, "DlgUpsellStarter", "NO THANKS")) << nlohmann::json(textsOf(g)).dump();
        ask(g, "wait 1");
        EXPECT_FALSE(shownOfType(treeOf(g), "DlgUpsellStarter")) << "No Thanks closes it";
        ask(g, "wait 5");
        EXPECT_FALSE(shownOfType(treeOf(g), "DlgUpsellStarter")) << "and it comes once";
        EXPECT_TRUE(stored().at("Player").value("fSeenStarterPack", false)) << "the save keeps that it was offered";
        ++cStarterPackOffers;
    }

    // The daily stones the save holds.
    nlohmann::json dailyStones() { return stored().at("Player").value("dailyreward", nlohmann::json::array()); }

    // The stone's row in the Updates inbox opens it, once its rewards' pictures are in.
    void openTheDailyStone() {
        ChildDriver& g = *game;
        ASSERT_NO_FATAL_FAILURE(openMenu("Updates", "SpriteMenuUpdates"));
        const auto row = waitForNode(g, "DobDailyStone");
        ASSERT_TRUE(row) << "the inbox holds the stone: " << nlohmann::json(textsOf(g)).dump();
        ask(g, *row);
        ASSERT_TRUE(waitForNode(g, "DlgDailyReward"));
        EXPECT_TRUE(waitForText(g, "Either Collect or Power up your Daily Stone!")) << nlohmann::json(textsOf(g)).dump();
    }

    // Power Up raises the held stone to that level for tomorrow.
    void powerUpTheDailyStoneTo(int level) {
        ChildDriver& g = *game;
        ASSERT_NO_FATAL_FAILURE(openTheDailyStone());
        const std::string now = std::to_string(level - 1);
        for (const std::string& text : {"Level " + now + " - Collect Now!", "Level " + std::to_string(level) + " - Power Up for Tomorrow!"})
            EXPECT_TRUE(fShows(g, text)) << text;
        ask(g, "tap-text POWER UP");
        ASSERT_TRUE(waitForNode(g, "DlgDailyRewardPowerup"));
        EXPECT_TRUE(waitForText(g, "You powered your Daily Stone to Level " + std::to_string(level))) << nlohmann::json(textsOf(g)).dump();
        EXPECT_TRUE(fShows(g, "Come tomorrow to Collect or Power up again!"));
        // Okay comes once the stone has shown its new level.
        for (int i = 0; i < 10 && shownOfType(treeOf(g), "DlgDailyRewardPowerup"); ++i) {
            tapTextIn(g, "DlgDailyRewardPowerup", "OKAY");
            ask(g, "wait 2");
        }
        EXPECT_FALSE(shownOfType(treeOf(g), "DlgDailyRewardPowerup"));
        const nlohmann::json stones = dailyStones();
        ASSERT_EQ(stones.size(), 1u) << "kept for tomorrow";
        EXPECT_EQ(stones.at(0).value("level", 0.0), level);
        later::goHome(g);
    }

    // The Carpentry School: more Lumber Yards raise the supply past its 5000 Lumber, the mines
    // bring its 2000 Stone. It opens the second level of the kinds: a Lumber Yard of the second
    // level, built from its row on the kind's page, holds 3000 Lumber more.
    void buildTheCarpentrySchool() {
        ChildDriver& g = *game;
        for (double supply = maxSupply("Lumber"); supply < 5000; supply += 500) {
            ASSERT_NO_FATAL_FAILURE(harvestUpTo("Lumber", supply));
            ASSERT_NO_FATAL_FAILURE(placeAndBuild("Lumber Yard"));
            ASSERT_DOUBLE_EQ(maxSupplyOnceAt("Lumber", supply + 500), supply + 500);
        }
        ASSERT_NO_FATAL_FAILURE(gatherStone(2000 + 1000));
        ASSERT_NO_FATAL_FAILURE(harvestUpTo("Lumber", 5000));
        const auto builderLevel = [&] { return g.ask("worker-levels")->at("levels").value("Builder", -1.0); };
        const double builders = builderLevel();
        ASSERT_NO_FATAL_FAILURE(placeAndBuild("Carpentry School", "tab_2"));
        EXPECT_TRUE(fShows(g, "Basic Carpentry School ")) << "its finished scene";
        EXPECT_EQ(cFinished(stored(), "Carpentry School"), 1);
        // A level reached meanwhile may have raised them once more.
        EXPECT_GE(builderLevel(), builders + 1) << "it trains Builders";

        const double supply = maxSupply("Lumber");
        ASSERT_NO_FATAL_FAILURE(harvestUpTo("Lumber", 2000));
        ASSERT_NO_FATAL_FAILURE(placeAndBuild("Lumber Yard", "tab_0", 1));
        const std::vector<std::string> buildings = buildingsOf(stored());
        EXPECT_NE(std::find(buildings.begin(), buildings.end(), "Lumber Yard@1 finished"), buildings.end())
            << nlohmann::json(buildings).dump();
        EXPECT_DOUBLE_EQ(maxSupplyOnceAt("Lumber", supply + 3000), supply + 3000) << "the second level's 3000";
        ASSERT_NO_FATAL_FAILURE(later::goHome(g));
    }

    // The Mining School, open since the Carpentry School: Lumber Yards of the second level, each
    // dearer than the one before, raise the Lumber store to its 20,000, and its 22,000 Stone
    // comes from miners while the game is closed. It trains Miners and gives a Mine Stone.
    void buildTheMiningSchool() {
        ASSERT_NO_FATAL_FAILURE(mineWhileAway("Stone", 22000 + 8000));
        ChildDriver& g = *game;
        ASSERT_NO_FATAL_FAILURE(raiseTheLumberStoreTo(20000));
        ASSERT_NO_FATAL_FAILURE(harvestUpTo("Lumber", 20000));
        const auto minerLevel = [&] { return g.ask("worker-levels")->at("levels").value("Miner", -1.0); };
        const double miners = minerLevel();
        const int cMineStones = later::stonesHeld(g, "Mine");
        ASSERT_NO_FATAL_FAILURE(placeAndBuild("Mining School", "tab_2", 0, kWithBuilders));
        EXPECT_EQ(cFinished(stored(), "Mining School"), 1);
        EXPECT_GE(minerLevel(), miners + 1) << "it trains Miners";
        EXPECT_EQ(later::stonesHeld(g, "Mine"), cMineStones + 1);
        ASSERT_NO_FATAL_FAILURE(later::goHome(g));
    }

    // The Refining School, open since the Mining School: four more Lumber Yards raise the store
    // to its 30,000, miners bring its Stone and the Coal its 8,000 Cloth burns while the game is
    // closed, paid with the coin of Lumber sold in the starting city, and the sheep's Wool is
    // refined round by round. Its first level, collected, offers the Auto Click, which play
    // declines.
    void buildTheRefiningSchool() {
        for (int i = 0; i < 4 && amount("Coin") < 40000; ++i) ASSERT_NO_FATAL_FAILURE(sellAHoldOfLumber());
        ASSERT_GE(amount("Coin"), 40000);
        ASSERT_NO_FATAL_FAILURE(mineWhileAway("Stone", 20000 + 18000));
        ASSERT_NO_FATAL_FAILURE(mineWhileAway("Coal", 8000));
        ChildDriver& g = *game;
        ASSERT_NO_FATAL_FAILURE(raiseTheLumberStoreTo(30000));
        ASSERT_NO_FATAL_FAILURE(refineClothUpTo(8000));
        ASSERT_NO_FATAL_FAILURE(harvestUpTo("Lumber", 30000));
        ASSERT_NO_FATAL_FAILURE(placeAndBuild("Refining School", "tab_2", 0, kWithBuilders));
        EXPECT_EQ(cFinished(stored(), "Refining School"), 1);
        ASSERT_TRUE(later::waitForShown(g, "DlgUpsellAutoClick")) << nlohmann::json(textsOf(g)).dump();
        EXPECT_TRUE(fShows(g, "Tired of tapping?  Let the Auto Click tap for you!"));
        EXPECT_TRUE(fShows(g, "A clever little machine that clicks for you."));
        ASSERT_TRUE(tapTextIn(g, "DlgUpsellAutoClick", "NO THANKS"));
        ask(g, "wait 1");
        EXPECT_FALSE(shownOfType(treeOf(g), "DlgUpsellAutoClick")) << "declined";
        EXPECT_FALSE(fOwnsArtifact(g, "auto_click")) << "nothing bought";
        ASSERT_NO_FATAL_FAILURE(later::goHome(g));
    }

    // The Sailor's Guild's second level: its Iron and the Coal its 50,000 Cloth burns come from
    // miners while the game is closed, paid with the coin of Lumber sold. Farms of the second
    // level widen the sheep's pool, which refills in the same ten minutes whatever its size, so
    // that each round of Wool is bigger. Its 80,000 Lumber is more than the store holds: the site
    // is paid a storeful at a time, reopened from the kind's page after each harvest, Builders on
    // it besides the taps. It lets ships follow treasure maps and plunder, opens the chests and
    // offers the Ship in a Bottle, which play buys.
    void buildTheSailorsGuildsSecondLevel() {
        const double pool = capacity("Wool");
        int cFarms = 0;
        // Each Farm of the level costs a quarter more than the one before: Stone and Lumber 1,500
        // for the first.
        const auto farmCost = [&cFarms] { return 1500 * std::pow(1.25, cFarms); };
        for (; cFarms < 6 && amount("Stone") >= farmCost(); ++cFarms) {
            ASSERT_NO_FATAL_FAILURE(harvestUpTo("Lumber", farmCost()));
            ASSERT_NO_FATAL_FAILURE(placeAndBuild("Farm", "tab_0", 1));
        }
        EXPECT_EQ(capacity("Wool"), pool + 500 * cFarms) << "each second-level Farm's 500 Wool";
        for (int i = 0; i < 6 && amount("Coin") < 60000; ++i) ASSERT_NO_FATAL_FAILURE(sellAHoldOfLumber());
        ASSERT_NO_FATAL_FAILURE(mineWhileAway("Iron", 30000));
        ASSERT_NO_FATAL_FAILURE(mineWhileAway("Coal", 50000));
        ASSERT_NO_FATAL_FAILURE(refineClothUpTo(50000));
        // The mining closed the game and started it again.
        ChildDriver& g = *game;
        const int finished = cFinished(stored(), "Sailor's Guild");
        ASSERT_NO_FATAL_FAILURE(buildAStorefulAtATime("Sailor's Guild", "tab_2", 1));
        ASSERT_NO_FATAL_FAILURE(buyTheShipInABottle());
        settle();
        for (int second = 0; second < 30 && cFinished(stored(), "Sailor's Guild") == finished; ++second) ask(g, "wait 1");
        EXPECT_EQ(cFinished(stored(), "Sailor's Guild"), finished + 1) << nlohmann::json(buildingsOf(stored())).dump();
        ASSERT_NO_FATAL_FAILURE(later::goHome(g));
    }

    // A building whose Lumber is more than the store holds, paid a storeful at a time: its site
    // reopened from the kind's page after each harvest, Builders on it besides the taps, until
    // its finished scene shows.
    void buildAStorefulAtATime(const std::string& kind, const std::string& category, int level) {
        ChildDriver& g = *game;
        // The scene shown may be another's finished one.
        bool fSiteShown = false;
        const auto fStands = [&] { return fSiteShown && shownOfType(treeOf(g), "SpriteBackgroundBuildFinished") != nullptr; };
        for (int storeful = 0; storeful < 20 && !fStands(); ++storeful) {
            fSiteShown = true;
            ASSERT_NO_FATAL_FAILURE(harvestUpTo("Lumber", maxSupply("Lumber")));
            std::string site;
            ASSERT_NO_FATAL_FAILURE(placeASite(kind, &site, category, level));
            staffTheScene();
            ASSERT_NO_FATAL_FAILURE(tapUntil(site, [&] { return fStands() || amount("Lumber") < 1; }, 3600));
        }
        ASSERT_TRUE(fStands()) << kind << " " << nlohmann::json(textsOf(g)).dump();
    }

    // The Magic Guild: its Stone and Iron mined by taps, its Lumber paid a storeful at a time. It
    // opens the build menu's special buildings and brings a level.
    void buildTheMagicGuild() {
        // The Guild waits for a Keep of the second level: Stone 1,600, Lumber 2,400 and Cloth 400.
        ASSERT_NO_FATAL_FAILURE(mineByTapsBetweenTrips("Stone", 1600 + 40000));
        ASSERT_NO_FATAL_FAILURE(mineByTapsBetweenTrips("Iron", 20000));
        ASSERT_NO_FATAL_FAILURE(refineClothUpTo(400));
        ASSERT_NO_FATAL_FAILURE(harvestUpTo("Lumber", 2400));
        ASSERT_NO_FATAL_FAILURE(placeAndBuild("Keep", "tab_0", 1));
        const int finished = cFinished(stored(), "Magic Guild");
        ASSERT_NO_FATAL_FAILURE(buildAStorefulAtATime("Magic Guild", "tab_2", 0));
        settle();
        for (int second = 0; second < 30 && cFinished(stored(), "Magic Guild") == finished; ++second) {
            ask(*game, "wait 1");
            settle();
        }
        EXPECT_EQ(cFinished(stored(), "Magic Guild"), finished + 1) << nlohmann::json(textsOf(*game)).dump();
        ASSERT_NO_FATAL_FAILURE(later::goHome(*game));
    }

    // The Bank, among the special buildings the Magic Guild opened: built as the Guild was, then
    // a deposit made from its scene, left to earn, and collected with its interest.
    void bankADeposit() {
        ASSERT_NO_FATAL_FAILURE(mineByTapsBetweenTrips("Stone", 60000));
        ASSERT_NO_FATAL_FAILURE(mineByTapsBetweenTrips("Iron", 30000));
        ASSERT_NO_FATAL_FAILURE(buildAStorefulAtATime("Bank", "tab_3", 0));
        settle();
        ChildDriver& g = *game;
        EXPECT_TRUE(fShows(g, "Welcome!  Give us some of your resources and we'll make sure that it grows over time!"));
        ASSERT_NO_FATAL_FAILURE(tapNode("Button", "invest"));
        ask(g, "wait 2");
        const double held = amount("Lumber");
        ASSERT_NO_FATAL_FAILURE(chooseMostOf(g, "Lumber"));
        ask(g, "wait 1");
        const double deposit = held - amount("Lumber");
        EXPECT_GT(deposit, 0) << "the deposit is taken";
        EXPECT_LE(deposit, 20000) << "the first Bank's most";
        // It earns half as much again over six hours; ten minutes earn a little.
        ask(g, "wait 600");
        ASSERT_NO_FATAL_FAILURE(tapNode("Button", "collect"));
        ASSERT_TRUE(later::waitForShown(g, "DlgResValChange")) << nlohmann::json(textsOf(g)).dump();
        const double before = amount("Lumber");
        ASSERT_TRUE(tapTextIn(g, "DlgResValChange", "OK")) << nlohmann::json(textsOf(g)).dump();
        ask(g, "wait 2");
        EXPECT_GT(amount("Lumber"), before + deposit) << "the deposit is back with its interest";
        settle();
        EXPECT_TRUE(later::fNodeShown(g, "Button", "invest")) << "the Bank takes a new deposit";
        ASSERT_NO_FATAL_FAILURE(later::goHome(g));
    }

    // The Casino, among the special buildings: built as the Bank was, then its scratch card rubbed
    // open, a base reward and a multiplier, and the reward collected that many times over.
    void scratchACasinoCard() {
        ASSERT_NO_FATAL_FAILURE(mineByTapsBetweenTrips("Stone", 150000));
        ASSERT_NO_FATAL_FAILURE(mineByTapsBetweenTrips("Iron", 80000));
        ASSERT_NO_FATAL_FAILURE(buildAStorefulAtATime("Casino", "tab_3", 0));
        ChildDriver& g = *game;
        ASSERT_TRUE(later::waitForShown(g, "DlgScratchCasino")) << nlohmann::json(textsOf(g)).dump();
        EXPECT_TRUE(fShowsStart(g, "Try Your Luck at "));
        const std::string reward = scratchOpen("rewardTile");
        const std::string multiplier = scratchOpen("multiplierTile");
        ASSERT_FALSE(reward.empty());
        ASSERT_FALSE(multiplier.empty());
        ASSERT_TRUE(later::waitForShown(g, "Button", "collect")) << "both rows scratched end the card";
        const int times = std::stoi(multiplier);
        const auto [count, resource] = countedGoods(reward);
        // A resource the driver doesn't hold a count of reads -1.
        const double before = resource.empty() ? -1 : amount(resource);
        later::tapNode(g, "Button", "collect");
        ASSERT_TRUE(later::waitForShown(g, "DlgAttrBCollect")) << nlohmann::json(textsOf(g)).dump();
        ASSERT_TRUE(tapTextIn(g, "DlgAttrBCollect", "OK")) << nlohmann::json(textsOf(g)).dump();
        ask(g, "wait 2");
        if (before >= 0) {
            EXPECT_GE(amount(resource) - before, 0.9 * count * times) << reward << " times " << times;
        }
        EXPECT_TRUE(fCollectedIn(stored(), "Casino")) << "the card is spent";
        settle();
        ASSERT_NO_FATAL_FAILURE(later::goHome(g));
    }

    // An Altar, among the special buildings: its Stone mined by taps, its Wool harvested a pool at a
    // time, its Lumber paid a storeful at a time. Its finished scene gives the day's gift, once a day.
    void collectAnAltarsGift() {
        ASSERT_NO_FATAL_FAILURE(mineByTapsBetweenTrips("Stone", 100000));
        ASSERT_NO_FATAL_FAILURE(harvestWoolUpTo(100000));
        ASSERT_NO_FATAL_FAILURE(buildAStorefulAtATime("Altars", "tab_3", 0));
        ChildDriver& g = *game;
        ASSERT_TRUE(later::waitForShown(g, "DlgAttrBCollectDaily")) << nlohmann::json(textsOf(g)).dump();
        EXPECT_TRUE(fShows(g, "The Altar provides you with a Gift for your faith..."));
        EXPECT_TRUE(fShows(g, "Come back tomorrow to receive again!"));
        ASSERT_TRUE(tapTextIn(g, "DlgAttrBCollectDaily", "OK")) << nlohmann::json(textsOf(g)).dump();
        ask(g, "wait 2");
        EXPECT_TRUE(fCollectedIn(stored(), "Altars")) << "today's gift is taken";
        settle();
        ASSERT_NO_FATAL_FAILURE(later::goHome(g));
    }

    // The game closed until the next sale day has begun: opened on it, the game tells of its flash
    // sale, which the player declines.
    void meetAFlashSale() {
        const auto save = game->ask("save");
        ASSERT_TRUE(save && save->at("save").contains("date"));
        const auto dateLeft = SaveHelper::dateFromText(save->at("save").at("date").get<std::string>());
        ASSERT_TRUE(dateLeft);
        double dateBack = 0;
        for (int ahead = 1; ahead <= 8 && dateBack == 0; ++ahead) {
            const double dayStart = (std::floor(*dateLeft / TimeHelper::dtickDay) + ahead) * TimeHelper::dtickDay;
            if (FlashSaleH::fSaleDay(dayStart)) dateBack = dayStart + TimeHelper::dtickHour / 2;
        }
        ASSERT_GT(dateBack, 0) << "a sale day within the week";
        ASSERT_NO_FATAL_FAILURE(later::comeBackAfter(setup, game, onPhone(argsAtScale2(setup)),
                                                     std::llround((dateBack - *dateLeft) / 1000), shownBefore));
        ChildDriver& g = *game;
        // The summary of the days away may stand over it.
        for (int second = 0; second < 60; ++second) {
            if (later::fNodeShown(g, "DlgReturnUpdates")) later::tapText(g, "OK");
            else if (later::fNodeShown(g, "DlgFlashSale")) break;
            else ask(g, "wait 1");
        }
        ASSERT_TRUE(later::fNodeShown(g, "DlgFlashSale")) << nlohmann::json(textsOf(g)).dump();
        EXPECT_TRUE(waitForText(g, "Gem Stones Flash Sale!")) << nlohmann::json(textsOf(g)).dump();
        EXPECT_TRUE(fShows(g, "2x Gem Stones in Every Bag!"));
        ASSERT_TRUE(tapTextIn(g, "DlgFlashSale", "NO THANKS")) << nlohmann::json(textsOf(g)).dump();
        ask(g, "wait 1");
        EXPECT_FALSE(later::fNodeShown(g, "DlgFlashSale")) << "declined";
        settle();
        ASSERT_NO_FATAL_FAILURE(later::goHome(g));
    }

    // Wool by taps on its job's scene, the sheep's pool harvested and left ten minutes to refill
    // between rounds, until the player holds so much.
    void harvestWoolUpTo(double target) {
        for (int round = 0; round < 100 && amount("Wool") < target; ++round) {
            if (round > 0) ask(*game, "wait 600");
            settle();
            ASSERT_NO_FATAL_FAILURE(tapWhileItGains(openJob("Wool"), "Wool", target));
        }
        ASSERT_GE(amount("Wool"), target) << "the pool holds " << capacity("Wool");
    }

    // Rubs the first tile of the scratch card's row away, a finger's stroke across it every tenth of
    // its height. What lies under it.
    std::string scratchOpen(const std::string& tileName) {
        ChildDriver& g = *game;
        const nlohmann::json before = treeOf(g);
        const auto* tile = shownOfType(before, "Sprite", tileName);
        if (!tile) return "";
        const auto& b = tile->at("bounds");
        const double x = b[0].get<double>(), y = b[1].get<double>(), dx = b[2].get<double>(), dy = b[3].get<double>();
        for (int stroke = 0; stroke < 10; ++stroke) {
            const std::string yStroke = std::to_string(y + dy * (stroke + 0.5) / 10);
            ask(g, "drag " + std::to_string(x + 2) + " " + yStroke + " " + std::to_string(x + dx - 2) + " " + yStroke);
            ask(g, "wait 0.1");
        }
        ask(g, "wait 1");
        const nlohmann::json after = treeOf(g);
        const auto* scratched = shownOfType(after, "Sprite", tileName);
        const auto* text = scratched ? shownNode(*scratched, [](const nlohmann::json& node) { return !node.value("text", "").empty(); })
                                     : nullptr;
        return text ? text->value("text", "") : "";
    }

    // The count and the goods of a reward shown as "4,350 Coin"; none for any other reward.
    static std::pair<double, std::string> countedGoods(const std::string& reward) {
        std::string digits;
        std::size_t i = 0;
        for (; i < reward.size() && (std::isdigit(static_cast<unsigned char>(reward[i])) || reward[i] == ','); ++i)
            if (reward[i] != ',') digits += reward[i];
        if (digits.empty() || i >= reward.size() || reward[i] != ' ') return {0, ""};
        return {std::stod(digits), reward.substr(i + 1)};
    }

    // The Guild that grows offers the Ship in a Bottle once: bought through the test store, the
    // artifact's reveal comes, then the Battleship's explanation.
    void buyTheShipInABottle() {
        ChildDriver& g = *game;
        ASSERT_TRUE(later::waitForShown(g, "DlgBattleshipUpsell")) << nlohmann::json(textsOf(g)).dump();
        EXPECT_TRUE(fShows(g, "Your Sailing School is growing!  With a Ship in a Bottle you could sail the mighty Battleship."));
        later::tapNode(g, "Button", "offerBuy");
        ASSERT_TRUE(later::waitForShown(g, "DlgUnlockArtifact")) << nlohmann::json(textsOf(g)).dump();
        EXPECT_TRUE(fOwnsArtifact(g, "ship_bottle"));
        EXPECT_TRUE(g.ask("store")->at("pending").empty()) << "the purchase was consumed once granted";
        for (int i = 0; i < 10 && shownOfType(treeOf(g), "DlgUnlockArtifact"); ++i) {
            tapTextIn(g, "DlgUnlockArtifact", "OKAY");
            ask(g, "wait 2");
        }
        ASSERT_TRUE(later::waitForShown(g, "DlgBattleship")) << nlohmann::json(textsOf(g)).dump();
        EXPECT_TRUE(fShows(g, "The Battleship is yours to build in the Ships menu!  It plunders new ships for your fleet "
                              "and follows treasure maps ten times as fast as any other ship."));
        ASSERT_TRUE(tapTextIn(g, "DlgBattleship", "OKAY"));
        ask(g, "wait 1");
        EXPECT_FALSE(shownOfType(treeOf(g), "DlgBattleship"));
    }

    // The Battleship's slot in the ships menu, last of the kinds: the list is dragged up until it
    // shows.
    void openBattleshipSlot() {
        ASSERT_NO_FATAL_FAILURE(openMenu("Ships", "SpriteMenuShip2"));
        for (int i = 0; i < 5 && !shownOfType(treeOf(*game), "SpriteShipMenuSmall", "slot Battleship 0"); ++i) {
            const nlohmann::json tree = treeOf(*game);
            const auto* list = shownOfType(tree, "ListShip2");
            ASSERT_TRUE(list) << "the ships menu lists the kinds";
            const auto& b = list->at("bounds");
            const std::string x = std::to_string(b[0].get<double>() + b[2].get<double>() / 2);
            const auto y = [&b](double part) { return std::to_string(b[1].get<double>() + part * b[3].get<double>()); };
            ask(*game, "drag " + x + " " + y(0.8) + " " + x + " " + y(0.2));
            ask(*game, "wait 1");
        }
        // A tap while the list still glides only stops it.
        for (int i = 0; i < 3 && !shownOfType(treeOf(*game), "SpriteShipDataSingle", "ship Battleship"); ++i) {
            ask(*game, "wait 2");
            ASSERT_NO_FATAL_FAILURE(tapNode("SpriteShipMenuSmall", "slot Battleship 0"));
            ask(*game, "wait 1");
        }
        ASSERT_TRUE(shownOfType(treeOf(*game), "SpriteShipDataSingle", "ship Battleship")) << "its page";
    }

    // The Battleship the Ship in a Bottle unlocked, built from its slot in the ships menu with
    // Lumber harvested and Cloth refined anew, sent to plunder a new ship; the game is closed
    // until it is back with its find.
    void plunderWithTheBattleship() {
        ASSERT_NO_FATAL_FAILURE(refineClothUpTo(10000));
        ASSERT_NO_FATAL_FAILURE(harvestUpTo("Lumber", 10000));
        ChildDriver& g = *game;
        ASSERT_NO_FATAL_FAILURE(openBattleshipSlot());
        ASSERT_NO_FATAL_FAILURE(tapNode("Button", "build"));
        const auto site = waitForNode(g, "SpriteClickableBuild");
        ASSERT_TRUE(site) << "the construction scene: " << nlohmann::json(textsOf(g)).dump();
        const auto fStands = [&] { return shownOfType(treeOf(g), "SpriteBackgroundBuildFinished") != nullptr; };
        ASSERT_NO_FATAL_FAILURE(tapUntil(*site, fStands));
        settle();
        ASSERT_NO_FATAL_FAILURE(later::goHome(g));
        const auto battleship = [&] {
            const auto ships = g.ask("ships");
            for (const auto& ship : ships->at("ships"))
                if (ship.value("kind", "") == "Battleship") return ship;
            return nlohmann::json::object();
        };
        ASSERT_EQ(battleship().value("state", ""), "resting") << g.ask("ships")->dump();
        const double cShipsFound = stored().at("Player").value("cShipFound", -1.0);

        const auto openBattleship = [&] {
            ASSERT_NO_FATAL_FAILURE(openBattleshipSlot());
            ASSERT_NO_FATAL_FAILURE(tapNode("Button", "shipUse"));
            ask(*game, "wait 1");
        };
        ASSERT_NO_FATAL_FAILURE(openBattleship());
        ASSERT_TRUE(tapTextIn(g, "SpriteJobInfoBuildFinished", "EXPLORE")) << nlohmann::json(textsOf(g)).dump();
        ASSERT_TRUE(waitForNode(g, "DlgExplore")) << "the exploration chooser";
        ASSERT_NO_FATAL_FAILURE(tapNode("CheckBox", "Plunder"));
        ask(g, "wait 0.5");
        ASSERT_TRUE(tapTextIn(g, "DlgExplore", "EXPLORE"));
        ask(g, "wait 2");
        ASSERT_EQ(battleship().value("state", ""), "exploring") << g.ask("ships")->dump();
        const long long secondsLeft = tripSecondsLeft();
        ASSERT_GT(secondsLeft, 0) << nlohmann::json(textsOf(g)).dump();
        ASSERT_NO_FATAL_FAILURE(later::comeBackAfter(setup, game, onPhone(argsAtScale2(setup)), secondsLeft + 60, shownBefore));
        ChildDriver& back = *game;
        if (later::waitForShown(back, "DlgReturnUpdates")) later::tapText(back, "OK");
        ASSERT_NO_FATAL_FAILURE(openBattleship());
        ASSERT_TRUE(waitForText(back, "Look what I snagged you!")) << nlohmann::json(textsOf(back)).dump();
        // The plunder is a ship kind that may be built once more, the first kind at first.
        EXPECT_TRUE(fShows(back, "You can now build\n3 Knarr max!")) << nlohmann::json(textsOf(back)).dump();
        EXPECT_EQ(stored().at("Player").value("cShipFound", -1.0), cShipsFound + 1);
        // The trip's experience may bring a level, whose reward is chosen over the report.
        settle();
        for (int i = 0; i < 10 && shownOfType(treeOf(back), "DlgPlunderFound"); ++i) {
            tapTextIn(back, "DlgPlunderFound", "OKAY");
            ask(back, "wait 2");
        }
        EXPECT_FALSE(shownOfType(treeOf(back), "DlgPlunderFound"));
        settle();
        ASSERT_NO_FATAL_FAILURE(later::goHome(back));
    }

    // The daily stone's Rare Chest, opened at last: the treasure menu opens on its chests, the
    // chest's locks break under taps, and what it held is revealed and kept.
    void openTheRareChest() {
        ChildDriver& g = *game;
        const auto chests = g.ask("chests")->at("chests");
        ASSERT_EQ(chests.size(), 1u) << chests.dump();
        const std::string kind = chests.at(0).value("kind", "");
        const double opened = stored().at("Player").value("cTreasureOpened", -1.0);
        ASSERT_NO_FATAL_FAILURE(openMenu("Treasure", "SpriteMenuTreasure"));
        const auto row = waitForNode(g, "ItemRendererListTreasure");
        ASSERT_TRUE(row) << "the chests tab is on: " << nlohmann::json(textsOf(g)).dump();
        EXPECT_TRUE(fShows(g, "Rare Chest"));
        ask(g, *row);
        const auto chest = waitForNode(g, "Sprite", "treasureChest");
        ASSERT_TRUE(chest) << "the chest's scene: " << nlohmann::json(textsOf(g)).dump();
        // The locks left on the chest, or none once it is open. A tap may find another chest
        // meanwhile, not of the kind opened.
        const auto locksLeft = [&]() -> std::optional<int> {
            const nlohmann::json held = g.ask("chests")->at("chests");
            for (const auto& left : held)
                if (left.value("kind", "") == kind) return left.value("locks", 0);
            return std::nullopt;
        };
        // Only what covers the chest is closed meanwhile (a first stone a tap found is explained),
        // as settling would close the chest's view. The taps stop once it opens.
        for (int second = 0; second < 300 && locksLeft(); ++second) {
            if (closeInterruptions(g)) continue;
            const auto before = locksLeft();
            // Found again each round: the chest takes its place once its picture is in.
            const auto chestNow = waitForNode(g, "Sprite", "treasureChest");
            ASSERT_TRUE(chestNow) << "the chest's scene: " << nlohmann::json(textsOf(g)).dump();
            for (int i = 0; i < kTapsPerSecond && locksLeft(); ++i) ask(g, *chestNow);
            ask(g, "wait 1");
            // Taps while the picture of the chest with a lock fewer still comes from the server,
            // in real time, do not count.
            if (locksLeft() == before) std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        EXPECT_FALSE(locksLeft()) << "the chest is gone: " << g.ask("chests")->dump();
        // The reveal follows once the open chest's picture has come, also in real time.
        bool fRevealed = false;
        for (int i = 0; i < 300 && !(fRevealed = shownOfType(treeOf(g), "DlgLoot") != nullptr); ++i) {
            ask(g, "wait 1");
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        ASSERT_TRUE(fRevealed) << nlohmann::json(textsOf(g)).dump();
        EXPECT_EQ(stored().at("Player").value("cTreasureOpened", -1.0), opened + 1);
        // The reveal's pictures come from the server in real time; a tap on them hurries it on
        // to its Okay.
        for (int i = 0; i < 60 && shownOfType(treeOf(g), "DlgLoot"); ++i) {
            if (!tapTextIn(g, "DlgLoot", "OKAY")) {
                const nlohmann::json tree = treeOf(g);
                if (const auto* container = shownOfType(tree, "Image", "container")) ask(g, tapOn(*container));
            }
            ask(g, "wait 1");
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        EXPECT_FALSE(shownOfType(treeOf(g), "DlgLoot")) << "its reveal closes";
        ASSERT_NO_FATAL_FAILURE(later::goHome(g));
    }

    // A treasure map held, followed by the Knarr: the chooser's Treasure, the map picked from the
    // treasure menu's maps, the game closed until the Knarr is back with its find, and the find
    // revealed from behind its map.
    void followTheTreasureMap() {
        ChildDriver& g = *game;
        const std::size_t cMaps = stored().at("Player").at("map").size();
        ASSERT_GT(cMaps, 0u) << "a treasure map held";
        const std::size_t cChests = g.ask("chests")->at("chests").size();
        ASSERT_NO_FATAL_FAILURE(openKnarr());
        ASSERT_TRUE(tapTextIn(g, "SpriteJobInfoBuildFinished", "EXPLORE"));
        ASSERT_TRUE(waitForNode(g, "DlgExplore")) << "the exploration chooser";
        ASSERT_NO_FATAL_FAILURE(tapNode("CheckBox", "Treasure"));
        ask(g, "wait 0.5");
        ASSERT_TRUE(tapTextIn(g, "DlgExplore", "CHOOSE")) << nlohmann::json(textsOf(g)).dump();
        const auto pick = waitForNode(g, "ButtonTouchExtendable", "mapChoose");
        ASSERT_TRUE(pick) << "the treasure menu's maps, each with its check: " << nlohmann::json(textsOf(g)).dump();
        ask(g, *pick);
        ask(g, "wait 1");
        ASSERT_TRUE(shownOfType(treeOf(g), "DlgExplore")) << "back to the chooser with the map";
        ASSERT_TRUE(tapTextIn(g, "DlgExplore", "EXPLORE"));
        ask(g, "wait 2");
        ASSERT_EQ(firstShip(g).value("state", ""), "exploring");
        EXPECT_EQ(stored().at("Player").at("map").size(), cMaps - 1) << "the map goes with the ship";

        const long long secondsLeft = tripSecondsLeft();
        ASSERT_GT(secondsLeft, 0) << nlohmann::json(textsOf(g)).dump();
        ASSERT_NO_FATAL_FAILURE(later::comeBackAfter(setup, game, onPhone(argsAtScale2(setup)), secondsLeft + 60, shownBefore));
        ChildDriver& back = *game;
        if (later::waitForShown(back, "DlgReturnUpdates")) later::tapText(back, "OK");
        ASSERT_EQ(firstShip(back).value("state", ""), "arrived");
        ASSERT_NO_FATAL_FAILURE(openKnarr());
        // A city's secret map leads to something special, any other map to a chest.
        bool fChest = false, fSecret = false;
        for (int second = 0; second < 60 && !fChest && !fSecret; ++second) {
            fChest = fShows(back, "Your Map has led you to a Treasure!  What did you get?");
            fSecret = fShows(back, "You found something special...");
            if (!fChest && !fSecret) ask(back, "wait 1");
        }
        ASSERT_TRUE(fChest || fSecret) << nlohmann::json(textsOf(back)).dump();
        // The map is torn open on a tap, and what it led to shows.
        const auto map = waitForNode(back, "Button", "treasureMap");
        ASSERT_TRUE(map);
        ask(back, *map);
        ask(back, "wait 10");
        // What it led to shows once its picture has come from the server, in real time.
        for (int i = 0; i < 300 && shownOfType(treeOf(back), "DlgTreasureFound"); ++i) {
            // The welcome back may come late, over the find.
            if (tapTextIn(back, "DlgReturnUpdates", "OK")) continue;
            if (!tapTextIn(back, "DlgTreasureFound", "OKAY") && later::fNodeShown(back, "Button", "treasureOkay"))
                later::tapNode(back, "Button", "treasureOkay");
            ask(back, "wait 1");
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        EXPECT_FALSE(shownOfType(treeOf(back), "DlgTreasureFound"));
        if (fChest) { EXPECT_EQ(back.ask("chests")->at("chests").size(), cChests + 1) << "the chest found is kept"; }
        settle();
        EXPECT_EQ(firstShip(back).value("state", ""), "resting");
        ASSERT_NO_FATAL_FAILURE(later::goHome(back));
    }

    // A hold of Lumber, harvested by taps, shipped by the Knarr to the starting city and sold at
    // its price, which drops with each sale.
    void sellAHoldOfLumber() {
        ChildDriver& g = *game;
        const CityOffered firstCity{.price = lumberPrice(g)};
        ASSERT_NO_FATAL_FAILURE(harvestUpTo("Lumber", firstCity.hold));
        ASSERT_NO_FATAL_FAILURE(openKnarr());
        ASSERT_NO_FATAL_FAILURE(loadGoodsAndSail(g, firstCity));
        for (int i = 0; i < 120 && firstShip(g).value("state", "") != "arrived"; ++i) ask(g, "wait 10");
        ASSERT_TRUE(waitForText(g, "Thanks for the goods!  Come back anytime!")) << nlohmann::json(textsOf(g)).dump();
        // The lowest price, a tenth of a coin, falls no further.
        EXPECT_NEAR(collectSale(g, firstCity.price > 0.1), firstCity.price * firstCity.hold, 1e-6);
        ASSERT_NO_FATAL_FAILURE(later::goHome(g));
    }

    // Lumber Yards of the second level, each built from a full store, until the store holds so much.
    void raiseTheLumberStoreTo(double target) {
        for (int i = 0; i < 10 && maxSupply("Lumber") < target; ++i) {
            const double supply = maxSupply("Lumber");
            ASSERT_NO_FATAL_FAILURE(harvestUpTo("Lumber", supply));
            ASSERT_NO_FATAL_FAILURE(placeAndBuild("Lumber Yard", "tab_0", 1));
            ASSERT_DOUBLE_EQ(maxSupplyOnceAt("Lumber", supply + 3000), supply + 3000);
        }
        ASSERT_GE(maxSupply("Lumber"), target);
    }

    // The Sailor's Guild's second level, open now that the Carpentry School stands, would follow
    // treasure maps and plunder cities; until it is built the treasure trip and the chests wait:
    // the Knarr's chooser greys its Treasure out, and the treasure menu opens on its artifacts,
    // whose shelves show each artifact's power.
    void seeWhatTheSailorsGuildsSecondLevelOpens() {
        ChildDriver& g = *game;
        ASSERT_NO_FATAL_FAILURE(tapBottom("Build"));
        ASSERT_NO_FATAL_FAILURE(tapNode("ToggleButton", "tab_2"));
        ASSERT_NO_FATAL_FAILURE(tapListRow("ListKbuildableCat", "Sailor's Guild"));
        ASSERT_TRUE(waitForNode(g, "SpriteBuildingData")) << "the kind's page";
        ASSERT_NO_FATAL_FAILURE(tapLevelRow(1));
        for (const char* text : {"Advanced Sailor's Guild ", "Can Follow Treasure Maps", "Can Plunder Cities", "30,000", "50,000", "80,000"})
            EXPECT_TRUE(fShows(g, text)) << text << nlohmann::json(textsOf(g)).dump();
        EXPECT_LT(amount("Iron"), 30000) << "its Iron is still to be found";
        ASSERT_NO_FATAL_FAILURE(later::goHome(g));

        ASSERT_NO_FATAL_FAILURE(openKnarr());
        ASSERT_TRUE(tapTextIn(g, "SpriteJobInfoBuildFinished", "EXPLORE"));
        ASSERT_TRUE(waitForNode(g, "DlgExplore")) << "the exploration chooser";
        {
            const nlohmann::json chooser = treeOf(g);
            const auto tileTouchable = [&chooser](const std::string& target) {
                const auto* tile = shownNode(chooser, [&target](const nlohmann::json& node) {
                    return node.value("type", "") == "SpriteSelector" && shownOfType(node, "CheckBox", target);
                });
                return tile && tile->value("touchable", false);
            };
            EXPECT_TRUE(tileTouchable("Mine"));
            EXPECT_TRUE(tileTouchable("City")) << "the Guild's first level";
            EXPECT_FALSE(tileTouchable("Treasure")) << "no treasure maps before the Guild's second level";
        }
        // Its close button comes a moment after the dialog.
        for (int i = 0; i < 10 && shownOfType(treeOf(g), "DlgExplore"); ++i) {
            const nlohmann::json tree = treeOf(g);
            const auto* dialog = shownOfType(tree, "DlgExplore");
            const auto* close = dialog ? shownOfType(*dialog, "Button", "close") : nullptr;
            if (close) ask(g, tapOn(*close));
            ask(g, "wait 1");
        }
        EXPECT_FALSE(shownOfType(treeOf(g), "DlgExplore"));
        EXPECT_EQ(firstShip(g).value("state", ""), "resting");
        ASSERT_NO_FATAL_FAILURE(later::goHome(g));

        ASSERT_NO_FATAL_FAILURE(tapBottom("Treasure"));
        ASSERT_TRUE(waitForNode(g, "SpriteMenuTreasure"));
        // The shelves' first explanation stands over them once.
        const auto explanation = g.ask("until \"You found an Artifact! Artifacts give you special Powers. Find them all!\" 5");
        if (explanation && explanation->value("found", false)) ask(g, "tap-text OKAY");
        ask(g, "wait 1");
        {
            const nlohmann::json menu = treeOf(g);
            for (const char* tab : {"tab_0", "tab_1"}) {
                const auto* locked = shownOfType(menu, "ToggleButton", tab);
                ASSERT_TRUE(locked) << tab;
                EXPECT_FALSE(locked->value("touchable", true)) << tab << ": chests and maps wait for the Guild";
            }
            const auto* shelf = shownOfType(menu, "ListArtifacts");
            ASSERT_TRUE(shelf) << "the artifacts tab is on";
            const auto* artifact = shownNode(*shelf, [](const nlohmann::json& node) {
                return node.value("name", "").rfind("artifact_", 0) == 0;
            });
            ASSERT_TRUE(artifact) << "the shelves hold every artifact";
            ask(g, tapOn(*artifact));
        }
        EXPECT_TRUE(waitForNode(g, "DlgUnlockArtifact")) << "the artifact's power";
        for (int i = 0; i < 10 && shownOfType(treeOf(g), "DlgUnlockArtifact"); ++i) {
            tapTextIn(g, "DlgUnlockArtifact", "OKAY");
            ask(g, "wait 2");
        }
        EXPECT_FALSE(shownOfType(treeOf(g), "DlgUnlockArtifact"));
        EXPECT_TRUE(g.ask("chests")->at("chests").empty());
        ASSERT_NO_FATAL_FAILURE(later::goHome(g));
    }

    // A Sack of Gems bought in the Cart's shop through the test store brings a blueprint besides
    // its gems: the Updates inbox's row opens it, and a touch on it unlocks a level of a building.
    void spendABlueprintFromTheShop() {
        ChildDriver& g = *game;
        later::goHome(g);
        const auto blueprints = [&] { return g.ask("blueprints").value_or(nlohmann::json::object()); };
        const nlohmann::json before = blueprints();
        const int cGem = later::stonesHeld(g, "Gem");
        later::tapNode(g, "ButtonBottom", "Cart");
        ASSERT_TRUE(later::waitForShown(g, "SpriteMenuBuy2"));
        EXPECT_TRUE(fShows(g, "Sack of Gems"));
        later::tapNode(g, "Button", "buy_vornhall.sack_of_gems");
        ASSERT_TRUE(later::waitForShown(g, "DlgBuyBag")) << "the bag's reveal";
        // 30 to 34 gem stones, raised by 30%, and the blueprint.
        EXPECT_GE(later::stonesHeld(g, "Gem") - cGem, 39);
        EXPECT_LE(later::stonesHeld(g, "Gem") - cGem, 45);
        EXPECT_EQ(blueprints().value("held", -1), before.value("held", -1) + 1);
        later::tapNode(g, "Image", "container");
        ask(g, "wait 8");
        for (int i = 0; i < 5 && later::fNodeShown(g, "DlgBuyBag"); ++i) {
            later::closeWhatPoppedUp(g);
            g.ask("tap-text OKAY");
            ask(g, "wait 2");
        }
        ASSERT_FALSE(later::fNodeShown(g, "DlgBuyBag"));
        later::goHome(g);

        ASSERT_NO_FATAL_FAILURE(openMenu("Updates", "SpriteMenuUpdates"));
        const auto row = waitForNode(g, "TextField", "updateBlueprints");
        ASSERT_TRUE(row) << "the inbox holds the blueprint: " << nlohmann::json(textsOf(g)).dump();
        ask(g, *row);
        const auto blueprint = waitForNode(g, "Button", "blueprint");
        ASSERT_TRUE(blueprint) << "the blueprint dialog";
        ask(g, "wait 1");
        EXPECT_TRUE(fShows(g, "What can you Build now?"));
        ask(g, *blueprint);
        ASSERT_TRUE(waitForNode(g, "TextField", "blueprintLevel")) << "the level it unlocked is named";
        const nlohmann::json after = blueprints();
        EXPECT_EQ(after.value("held", -1), before.value("held", -1));
        EXPECT_EQ(after.value("used", -1), before.value("used", -1) + 1);
        EXPECT_EQ(after.value("locked", -1), before.value("locked", -1) - 1);
        ask(g, "wait 2");
        ASSERT_TRUE(tapTextIn(g, "DlgBlueprint", "OK")) << nlohmann::json(textsOf(g)).dump();
        ask(g, "wait 1");
        EXPECT_FALSE(shownOfType(treeOf(g), "DlgBlueprint"));
        later::goHome(g);
    }

    // Mine Stones forged from gems and dropped on a mine, each turning it into another kind,
    // until seven used open the Super Mine Stone's row; one forged and dropped on a mine asks
    // which kind the mine becomes, and it becomes that one.
    void chooseAMineWithASuperMineStone() {
        ChildDriver& g = *game;
        for (int i = 0; i < 8 && stonesUsed("Mine") < 7; ++i) {
            ASSERT_NO_FATAL_FAILURE(openStoneRow("Mine Stone"));
            EXPECT_FALSE(fShows(g, "Super Mine Stone")) << "its row is locked";
            ASSERT_NO_FATAL_FAILURE(forgeOne("Mine Stone", 2));
            const double used = stonesUsed("Mine");
            ASSERT_NO_FATAL_FAILURE(keepAMineToDropOn());
            const auto [before, after] = dropStoneOnAMine(false);
            ASSERT_FALSE(before.empty()) << "a mine took the stone";
            EXPECT_NE(before, after) << "the mine became another kind";
            EXPECT_DOUBLE_EQ(stonesUsed("Mine"), used + 1);
        }
        ASSERT_GE(stonesUsed("Mine"), 7);
        ASSERT_NO_FATAL_FAILURE(forgeOne("Super Mine Stone", 10));
        ASSERT_NO_FATAL_FAILURE(keepAMineToDropOn());
        const auto [before, after] = dropStoneOnAMine(true);
        ASSERT_FALSE(before.empty()) << "a mine took the stone";
        ASSERT_FALSE(after.empty()) << "a kind was chosen";
        EXPECT_EQ(later::stonesHeld(g, "Super Mine"), 0) << "the stone is spent";
        later::goHome(g);
    }

    // A mine with some left for a stone to fall on: the Knarr finds one once the city's are dug out.
    void keepAMineToDropOn() {
        const auto fSomeLeft = [&] {
            const auto mines = game->ask("mines");
            return mines && std::any_of(mines->at("mines").begin(), mines->at("mines").end(),
                                        [](const nlohmann::json& mine) { return mine.value("left", 0.0) > 0; });
        };
        for (int trip = 0; trip < 3 && !fSomeLeft(); ++trip) ASSERT_NO_FATAL_FAILURE(exploreWithTheKnarr("Mine", 1));
        ASSERT_TRUE(fSomeLeft());
        later::goHome(*game);
    }

    double stonesUsed(const std::string& kind) {
        for (const auto& record : stored().at("Player").value("stoneUsed", nlohmann::json::array()))
            if (record.value("name", "") == kind) return record.value("value", 0.0);
        return 0;
    }

    // The stones menu's tab of the other stones, its list dragged up until the row of the label shows.
    void openStoneRow(const std::string& label) {
        ChildDriver& g = *game;
        later::goHome(g);
        later::tapNode(g, "ButtonTouchExtendable", "stones");
        ASSERT_TRUE(later::waitForShown(g, "SpriteMenuStones"));
        later::tapNode(g, "ToggleButton", "tab_1");
        for (int i = 0; i < 12; ++i) {
            const nlohmann::json tree = treeOf(g);
            const auto* list = shownOfType(tree, "ListStones");
            ASSERT_TRUE(list);
            const auto& b = list->at("bounds");
            const double top = b[1].get<double>();
            const double bottom = top + b[3].get<double>();
            const auto* row = shownNode(*list, [&](const nlohmann::json& node) {
                if (node.value("text", "") != label) return false;
                const double y = node.at("bounds")[1].get<double>() + node.at("bounds")[3].get<double>() / 2;
                return y > top && y < bottom;
            });
            if (row) return;
            const std::string x = std::to_string(b[0].get<double>() + b[2].get<double>() / 2);
            ask(g, "drag " + x + " " + std::to_string(top + 0.8 * b[3].get<double>()) + " " + x + " " +
                       std::to_string(top + 0.5 * b[3].get<double>()));
            ask(g, "wait 1");
        }
        FAIL() << "no row " << label << " among " << nlohmann::json(textsOf(g)).dump();
    }

    // One stone of the row forged in the stones menu for its price in gems.
    void forgeOne(const std::string& row, int cGemEach) {
        ChildDriver& g = *game;
        ASSERT_NO_FATAL_FAILURE(openStoneRow(row));
        const int cGem = later::stonesHeld(g, "Gem");
        ASSERT_GE(cGem, cGemEach) << "gems for the " << row;
        EXPECT_EQ(later::forgeFromRow(g, row, "stoneTrade", false),
                  "Trade " + std::to_string(cGemEach) + " Gem Stones for 1 " + row + "s?");
        ask(g, "wait 5");
        later::closeWhatPoppedUp(g);
        EXPECT_EQ(later::stonesHeld(g, "Gem"), cGem - cGemEach) << row;
        later::goHome(g);
    }

    // The kinds of the mines, in their order.
    std::vector<std::string> mineKinds() {
        std::vector<std::string> kinds;
        if (const auto mines = game->ask("mines"))
            for (const auto& mine : mines->at("mines")) kinds.push_back(mine.value("kind", ""));
        return kinds;
    }

    // A Mine Stone, or the Super Mine Stone with the kind chosen in its dialog, dragged from the
    // scene of the first mine with some left onto the mine's picture. The mine's kind before and
    // after, or none where the stone did not take.
    std::pair<std::string, std::string> dropStoneOnAMine(bool fSuper) {
        ChildDriver& g = *game;
        const std::pair<std::string, std::string> none;
        openMenu("Mines", "SpriteMenuMine");
        // The filter keeps the kind an earlier visit picked: every kind takes the stone.
        tapNode("Button", "pickerButton");
        if (HasFatalFailure()) return none;
        ask(g, "wait 1");
        ask(g, "tap-text All");
        ask(g, "wait 1");
        const nlohmann::json menu = treeOf(g);
        const auto* row = shownNode(menu, [](const nlohmann::json& node) {
            return node.value("type", "") == "ItemRendererListMine" &&
                   !shownNode(node, [](const nlohmann::json& value) { return value.value("text", "").rfind("0/", 0) == 0; });
        });
        const auto* name = row ? shownOfType(*row, "TextField", "mineName") : nullptr;
        EXPECT_TRUE(name) << "a mine with some left: " << nlohmann::json(textsOf(g)).dump();
        if (!name) return none;
        const std::vector<std::string> kindsBefore = mineKinds();
        ask(g, tapOn(*name));
        const auto picture = waitForNode(g, "SpriteClickable");
        EXPECT_TRUE(picture) << "the mine's scene";
        if (!picture) return none;
        // The stones stand at the scene's right, the Mine Stone at its edge and the Super Mine Stone
        // further in; the picture stands in the middle.
        nlohmann::json scene;
        std::vector<const nlohmann::json*> stones;
        for (int second = 0; second < 30 && stones.empty(); ++second) {
            ask(g, "wait 1");
            scene = treeOf(g);
            shownNode(scene, [&stones](const nlohmann::json& node) {
                if (node.value("type", "") == "SpriteKstoneDraggable") stones.push_back(&node);
                return false;
            });
        }
        EXPECT_FALSE(stones.empty()) << "the stone held shows on the mine's scene";
        if (stones.empty()) return none;
        const auto* target = shownOfType(scene, "SpriteClickable");
        const auto middle = [](const nlohmann::json& node) {
            const auto& b = node.at("bounds");
            return std::pair{b[0].get<double>() + b[2].get<double>() / 2, b[1].get<double>() + b[3].get<double>() / 2};
        };
        std::sort(stones.begin(), stones.end(), [](const nlohmann::json* a, const nlohmann::json* b) {
            return a->at("bounds")[0].get<double>() < b->at("bounds")[0].get<double>();
        });
        const double width = 2 * middle(*target).first;
        const auto* stone = fSuper ? stones.front() : stones.back();
        const bool fAtTheEdge = stone->at("bounds")[0].get<double>() + stone->at("bounds")[2].get<double>() > 0.97 * width;
        EXPECT_EQ(fAtTheEdge, !fSuper) << "the stone of the kind wanted shows";
        const auto [xFrom, yFrom] = middle(*stone);
        const auto [xTo, yTo] = middle(*target);
        ask(g, "drag " + std::to_string(xFrom) + " " + std::to_string(yFrom) + " " + std::to_string(xTo) + " " +
                   std::to_string(yTo));
        ask(g, "wait 1");
        std::string chosen;
        if (fSuper) {
            EXPECT_TRUE(waitForNode(g, "DlgMineChoose")) << "the kinds to choose from";
            ask(g, "wait 1");
            EXPECT_TRUE(fShows(g, "Which Mine would you like?"));
            const nlohmann::json dialog = treeOf(g);
            const auto* choose = shownOfType(dialog, "DlgMineChoose");
            if (!choose) return none;
            // The first kind offered of these; the dialog preselects its last.
            for (const char* kind : {"Coal Mine", "Iron Mine", "Clay Mine", "Stone Mine", "Gold Mine"})
                if (const auto* tile = shownWithText(*choose, kind); tile && chosen.empty()) {
                    chosen = kind;
                    ask(g, tapOn(*tile));
                }
            EXPECT_FALSE(chosen.empty()) << nlohmann::json(textsOf(g)).dump();
            ask(g, "wait 0.5");
            EXPECT_TRUE(tapTextIn(g, "DlgMineChoose", "CHOOSE")) << nlohmann::json(textsOf(g)).dump();
        }
        ask(g, "wait 5");
        settle();
        const std::vector<std::string> kindsAfter = mineKinds();
        EXPECT_EQ(kindsAfter.size(), kindsBefore.size());
        for (std::size_t i = 0; i < std::min(kindsBefore.size(), kindsAfter.size()); ++i)
            if (kindsBefore[i] != kindsAfter[i]) {
                if (fSuper) { EXPECT_EQ(kindsAfter[i], chosen) << "the mine became the kind chosen"; }
                return {kindsBefore[i], kindsAfter[i]};
            }
        return none;
    }

    // --- Steps --------------------------------------------------------------------------------

    // The found city's row in the cities menu, its panel's Trade, the deal dialog; the dialog's pay button.
    std::string openTheDealOf(const nlohmann::json& city) {
        ChildDriver& g = *game;
        openMenu("Cities", "SpriteMenuCities");
        const std::string distance = "Distance:  " + withThousands(city.value("meters", 0.0)) + " m";
        {
            const nlohmann::json menu = treeOf(g);
            const auto* row = shownNode(menu, [&](const nlohmann::json& node) {
                return node.value("type", "") == "ItemRendererCity" && shownWithText(node, distance);
            });
            EXPECT_TRUE(row) << distance << " among " << nlohmann::json(textsOf(g)).dump();
            if (!row) return {};
            ask(g, tapOn(*row));
        }
        const auto trade = waitForNode(g, "Button", "cityTrade");
        EXPECT_TRUE(trade) << "the city's Trade among " << nlohmann::json(textsOf(g)).dump();
        if (!trade) return {};
        ask(g, *trade);
        const auto pay = waitForNode(g, "Button", "dealPay");
        EXPECT_TRUE(pay) << "the deal dialog offers the deal";
        ask(g, "wait 2");
        return pay.value_or("");
    }

    // The city's map for gems: bought when the gems held pay for it, which shows the map got;
    // otherwise its pay button stays off and the deal stays for later.
    void buyTheMapOf(const nlohmann::json& city) {
        ChildDriver& g = *game;
        const int cGem = later::stonesHeld(g, "Gem");
        const int cCost = city.at("deal").value("gems", 0);
        const std::string pay = openTheDealOf(city);
        ASSERT_FALSE(pay.empty());
        EXPECT_TRUE(fShows(g, "Gem Map") || fShows(g, "Secret Map!")) << nlohmann::json(textsOf(g)).dump();
        EXPECT_TRUE(fShows(g, std::to_string(cCost))) << "its price in gems";
        ask(g, pay);
        ask(g, "wait 2");
        if (cGem < cCost) {
            EXPECT_TRUE(shownOfType(treeOf(g), "DlgCityDeal")) << "no gems, no map";
            EXPECT_TRUE(g.ask("cities")->at("cities").back().contains("deal"));
            ask(g, "key Escape");
            ask(g, "wait 1");
            return;
        }
        ASSERT_TRUE(waitForNode(g, "DlgSecretMap")) << "the map got: " << nlohmann::json(textsOf(g)).dump();
        fMapBought = true;
        EXPECT_EQ(later::stonesHeld(g, "Gem"), cGem - cCost);
        EXPECT_FALSE(g.ask("cities")->at("cities").back().contains("deal")) << "the deal is taken";
        ask(g, "tap-text OKAY");
        ask(g, "wait 2");
        settle();
    }

    // What the game about to quit has shown joins what the ones before it had.
    void keepWhatWasShown() {
        const auto shown = shownClassesOf(*game);
        shownBefore.insert(shown.begin(), shown.end());
    }

    std::string textIn(const nlohmann::json& root, const std::string& name) {
        const auto* node = shownOfType(root, "TextField", name);
        return node ? node->value("text", "") : std::string("<none>");
    }

    // The exploration chooser's "Meters To Travel: 7,620", as a number.
    double metersToTravel() {
        const std::string prefix = "Meters To Travel: ";
        for (std::string text : textsOf(*game))
            if (text.rfind(prefix, 0) == 0) {
                text = text.substr(prefix.size());
                std::erase(text, ',');
                return std::stod(text);
            }
        ADD_FAILURE() << "no meters shown";
        return 1;
    }

    std::size_t minesHeld() {
        const auto mines = game->ask("mines");
        return mines ? mines->at("mines").size() : 0;
    }

    bool fCardDone(const std::string& task) {
        const auto cheevos = game->ask("achievements");
        if (!cheevos) return false;
        for (const auto& card : cheevos->at("current"))
            if (card.value("task", "") == task) return card.value("completed", false);
        return false;
    }

    // The COLLECT of the side tab's card of the task.
    void tapCardCollect(const std::string& task) {
        const nlohmann::json tree = treeOf(*game);
        const auto* card = shownNode(tree, [&task](const nlohmann::json& node) {
            return node.value("type", "") == "SpriteCheevo" && shownWithText(node, task);
        });
        ASSERT_TRUE(card) << task;
        const auto* collect = shownWithText(*card, "COLLECT");
        ASSERT_TRUE(collect) << task << " is done";
        ask(*game, tapOn(*collect));
    }

    // The Knarr sent from its scene's EXPLORE for the chooser's target, the hours' up arrow tapped
    // so many times.
    void sendTheKnarrFor(const std::string& target, int hoursMore) {
        ChildDriver& g = *game;
        ASSERT_NO_FATAL_FAILURE(openKnarr());
        ASSERT_EQ(firstShip(g).value("state", ""), "resting");
        ASSERT_TRUE(tapTextIn(g, "SpriteJobInfoBuildFinished", "EXPLORE"));
        ASSERT_TRUE(waitForNode(g, "DlgExplore")) << "the exploration chooser";
        ASSERT_NO_FATAL_FAILURE(tapNode("CheckBox", target));
        ask(g, "wait 0.5");
        const nlohmann::json chooser = treeOf(g);
        std::vector<const nlohmann::json*> ups;
        shownNode(chooser, [&ups](const nlohmann::json& node) {
            if (node.value("name", "") == "wheelUp") ups.push_back(&node);
            return false;
        });
        for (int i = 0; i < hoursMore && ups.size() == 3; ++i) {
            ask(g, tapOn(*ups[1]));
            ask(g, "wait 0.5");
        }
        ASSERT_TRUE(tapTextIn(g, "DlgExplore", "EXPLORE"));
        ask(g, "wait 2");
        ASSERT_EQ(firstShip(g).value("state", ""), "exploring");
    }

    // The Knarr sent so, until it is back and its find is taken. The find's card may have been
    // closed with the first explanation of what it found.
    void exploreWithTheKnarr(const std::string& target, int hoursMore) {
        ChildDriver& g = *game;
        ASSERT_NO_FATAL_FAILURE(sendTheKnarrFor(target, hoursMore));
        for (int i = 0; i < 24 * 12 && firstShip(g).value("state", "") == "exploring"; ++i) ask(g, "wait 300");
        ASSERT_NE(firstShip(g).value("state", ""), "exploring");
        // The ship's own scene, still up, shows the find as the ship comes in.
        for (int i = 0; i < 5 && firstShip(g).value("state", "") != "resting"; ++i) {
            settle();
            if (!fShows(g, "You've discovered")) { ASSERT_NO_FATAL_FAILURE(openKnarr()); }
            if (fShows(g, "OKAY")) ask(g, "tap-text OKAY");
            ask(g, "wait 2");
        }
        ASSERT_EQ(firstShip(g).value("state", ""), "resting") << nlohmann::json(textsOf(g)).dump();
        settle();
    }

    // The Knarr's scene, from its slot in the ships menu.
    void openKnarr() {
        // A tap on the bar while a reward still flies to its counter may go unheard: tapped again.
        for (int i = 0; i < 3 && !shownOfType(treeOf(*game), "SpriteShipMenuSmall", "slot Knarr 0"); ++i)
            ASSERT_NO_FATAL_FAILURE(tapBottom("Ships"));
        ASSERT_NO_FATAL_FAILURE(tapNode("SpriteShipMenuSmall", "slot Knarr 0"));
        ask(*game, "wait 1");
        ASSERT_NO_FATAL_FAILURE(tapNode("Button", "shipUse"));
        ask(*game, "wait 1");
    }

    double amount(const std::string& resource) { return amountOf(*game, resource); }

    double capacity(const std::string& resource) {
        auto answer = game->ask("amount " + resource);
        return answer ? answer->value("capacity", -1.0) : -1.0;
    }

    // The resource's max supply in the save, once the autosave after a collect has it at the value.
    double maxSupplyOnceAt(const std::string& resource, double expected) {
        double value = 0;
        for (int i = 0; i < 10 && value != expected; ++i) value = stored().at(resource).value("valueMaxSupply", 0.0);
        return value;
    }

    double maxSupply(const std::string& resource) { return stored().at(resource).value("valueMaxSupply", 0.0); }

    double dailyCount() {
        auto cheevos = game->ask("achievements");
        return cheevos && cheevos->contains("daily") ? cheevos->at("daily").value("count", -1.0) : -1.0;
    }

    bool waitForTutorialArrow() {
        for (int i = 0; i < 1200; ++i) {
            auto state = game->ask("tutorial");
            if (!state) return false;
            if (state->contains("target")) return true;
            if (!game->ask("wait 0.5")) return false;
        }
        return false;
    }

    // The stored save, once an autosave has written it.
    nlohmann::json stored() {
        ask(*game, "wait 6");
        for (int second = 0; second < 60; ++second) {
            auto save = game->ask("save");
            if (save && save->at("save").is_object()) return save->at("save");
            if (!game->ask("wait 1")) break;
        }
        ADD_FAILURE() << "no save was written";
        return nlohmann::json::object({{"Player", {{"buildings", nlohmann::json::object()}, {"stone", nlohmann::json::array()}}}});
    }

    // Taps the shown node once it shows, settling what comes up over it meanwhile.
    void tapNode(const std::string& type, const std::string& name = "") {
        for (int second = 0; second < 120; ++second) {
            const nlohmann::json tree = treeOf(*game);
            if (const auto* node = shownOfType(tree, type, name)) {
                ask(*game, tapOn(*node));
                return;
            }
            ASSERT_NO_FATAL_FAILURE(settle(false));
            ask(*game, "wait 1");
        }
        FAIL() << type << " " << name << " among " << nlohmann::json(textsOf(*game)).dump();
    }

    // Taps the text inside the first shown node of that type and name.
    void tapTextInNode(const std::string& type, const std::string& name, const std::string& text) {
        const nlohmann::json tree = treeOf(*game);
        const auto* container = shownOfType(tree, type, name);
        ASSERT_TRUE(container) << type << " " << name << " among " << nlohmann::json(textsOf(*game)).dump();
        const auto* target = shownWithText(*container, text);
        ASSERT_TRUE(target) << text << " in " << name;
        ask(*game, tapOn(*target));
    }

    // Plays through what the game brings up by itself over the scene: the explanations of a first
    // find, a level's reward chooser (taking the first preferred reward on offer), a finished
    // building's or a reward's "What you Got:"; and the achievements'
    // side tab, unless asked to leave it open.
    void settle(bool fCloseSideTab = true) {
        ChildDriver& g = *game;
        for (int i = 0; i < 20; ++i) {
            const nlohmann::json tree = treeOf(g);
            if (closeInterruptions(g, tree)) continue;
            if (drawnOnTop(tree, {"DlgLevelBonus", "DlgPlunderFound"}) == "DlgPlunderFound" &&
                shownOfType(tree, "DlgLevelBonus")) {
                // The trip's report opens over the chooser its experience brought: read first.
                tapTextIn(g, "DlgPlunderFound", "OKAY");
                ask(g, "wait 2");
            } else if (const auto* chooser = shownOfType(tree, "DlgLevelBonus")) {
                for (const char* reward : kRewardsPreferred) {
                    const auto* tile = shownNode(*chooser, [reward](const nlohmann::json& node) {
                        return node.value("text", "").find(reward) != std::string::npos;
                    });
                    if (tile) {
                        ask(g, tapOn(*tile));
                        break;
                    }
                }
                ask(g, "wait 0.5");
                ask(g, "tap-text CHOOSE");
                ask(g, "wait 2");
            } else if (shownOfType(tree, "DlgSupportUpsell")) {
                // Level twenty's reward comes with the offer of the support pack, over it: not now.
                tapTextIn(g, "DlgSupportUpsell", "NO THANKS");
                ask(g, "wait 1");
            } else if (shownWithText(tree, "What you Got:")) {
                ask(g, "tap-text OK");
                ask(g, "wait 3");
            } else if (shownNode(tree, [](const nlohmann::json& node) {
                           return node.value("text", "").ends_with("Do you want to Register?");
                       })) {
                // A guest of a high level is asked once to register the save: not now.
                ask(g, "tap-text NO");
                ask(g, "wait 1");
            } else if (shownNode(tree, [](const nlohmann::json& node) {
                           return node.value("text", "").starts_with("You are about to Level Up your ");
                       })) {
                // A reward's worker level-ups take the workers of the kind off their jobs.
                ask(g, "tap-text YES");
                ask(g, "wait 1");
            } else if (fCloseSideTab && shownOfType(tree, "SpriteCheevo")) {
                // A card done opens the side tab over the scene, which takes the scene's taps.
                ASSERT_NO_FATAL_FAILURE(closeSideTab());
            } else {
                return;
            }
        }
        ADD_FAILURE() << "the game kept bringing things up: " << nlohmann::json(textsOf(g)).dump();
    }

    // Taps one place a second's worth at a time until fDone holds, settling what comes up, for
    // at most the seconds given.
    void tapUntil(const std::string& tap, const std::function<bool()>& fDone, int seconds = 300) {
        for (int second = 0; second < seconds && !fDone(); ++second) {
            for (int i = 0; i < kTapsPerSecond; ++i) ASSERT_TRUE(game->ask(tap));
            ASSERT_TRUE(game->ask("wait 1"));
            settle();
        }
        ASSERT_TRUE(fDone()) << nlohmann::json(textsOf(*game)).dump();
    }

    void openSideTab() {
        if (shownOfType(treeOf(*game), "SpriteCheevo")) return;
        ASSERT_NO_FATAL_FAILURE(tapNode("Sprite", "cheevoTab"));
        ask(*game, "wait 1");
        ASSERT_TRUE(shownOfType(treeOf(*game), "SpriteCheevo")) << "the side tab shows its cards";
    }

    void closeSideTab() {
        // A tap while the tab still slides open, as a card done opens it, may be lost: tapped again.
        for (int i = 0; i < 3 && shownOfType(treeOf(*game), "SpriteCheevo"); ++i) {
            ASSERT_NO_FATAL_FAILURE(tapNode("Sprite", "cheevoTab"));
            ask(*game, "wait 1");
        }
        EXPECT_FALSE(shownOfType(treeOf(*game), "SpriteCheevo")) << "the side tab closed: " << nlohmann::json(textsOf(*game)).dump();
    }

    // The stones button over the scene, the stone's row and its USE.
    void useStone(const std::string& row) {
        ask(*game, "wait 1.5");
        ASSERT_NO_FATAL_FAILURE(tapNode("ButtonTouchExtendable", "stones"));
        ask(*game, "until \"" + row + "\" 2");
        ask(*game, "tap-text USE");
        ask(*game, "wait 1");
    }

    // The resources button drops the resources menu, whose row of the resource leads to its job;
    // the tap on its scene.
    std::string openJob(const std::string& resource) {
        ask(*game, "wait 1.5");
        // The menu's rows come with their pictures, which the local server sends in real time; a
        // level's reward may come up over it first.
        nlohmann::json tree;
        const nlohmann::json* row = nullptr;
        for (int second = 0; second < 60 && !row; ++second) {
            settle(false);
            if (!shownOfType(treeOf(*game), "ItemRendererResource")) tapNode("ButtonTouchExtendable", "resources");
            ask(*game, "wait 1");
            tree = treeOf(*game);
            row = shownNode(tree, [&](const nlohmann::json& node) {
                return node.value("type", "") == "ItemRendererResource" && shownWithText(node, resource);
            });
        }
        EXPECT_TRUE(row) << "the resources menu lists " << resource << ": " << nlohmann::json(textsOf(*game)).dump();
        const auto* harvest = row ? shownOfType(*row, "ButtonTouchExtendable", "resourceHarvest") : nullptr;
        EXPECT_TRUE(harvest) << resource << " has its way to the job";
        if (!harvest) return "wait 1";
        ask(*game, tapOn(*harvest));
        const auto scene = waitForNode(*game, "SpriteClickable");
        EXPECT_TRUE(scene) << "the " << resource << " scene is on";
        // The panel follows once its pictures are in, which come in real time: a game started from
        // a chapter's file has none of them yet.
        const auto fPanel = [this] {
            const nlohmann::json shown = treeOf(*game);
            return shownOfType(shown, "SpriteJobInfoHarvest") || shownOfType(shown, "SpriteJobInfoRefine");
        };
        EXPECT_TRUE(testsupport::waitUntil(fPanel, [this] {
            ask(*game, "wait 0.1");
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        })) << "with its panel";
        return scene.value_or("wait 1");
    }

    // Taps on the scene until the player holds the target of the resource, or until a second of
    // taps brought none: what the scene draws from is spent.
    void tapWhileItGains(const std::string& tap, const std::string& resource, double target) {
        double last = -1;
        ASSERT_NO_FATAL_FAILURE(tapUntil(tap, [&] {
            const double now = amount(resource);
            const bool fDone = now >= target || now == last;
            last = now;
            return fDone;
        }));
    }

    // Whether the player's own ways can bring so much of the goods now.
    bool fCanGather(const std::string& resource, double target) {
        if (resource == "Cloth") return amount("Cloth") + amount("Coal") + leftIn("Coal Mine") >= target;
        if (resource == "Lumber") return maxSupply("Lumber") >= target;
        if (resource == "Wool") return amount("Wool") + capacity("Wool") >= target;
        return amount(resource) + leftIn(resource + " Mine") >= target;
    }

    bool fShowsStart(ChildDriver& g, const std::string& start) {
        const auto texts = textsOf(g);
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& text) { return text.rfind(start, 0) == 0; });
    }

    // Goods by the player's own ways: taps on a job's scene or in a mine, or refining.
    void gather(const std::string& resource, double target) {
        if (resource == "Cloth") ASSERT_NO_FATAL_FAILURE(refineClothUpTo(target));
        else if (resource == "Lumber" || resource == "Wool") ASSERT_NO_FATAL_FAILURE(harvestUpTo(resource, target));
        else ASSERT_NO_FATAL_FAILURE(mineUpTo(resource, target));
    }

    static std::string withThousands(double value) {
        std::string digits = std::to_string(static_cast<long long>(value));
        for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), ",");
        return digits;
    }

    // Rounds of the Wool the sheep's pool holds, harvested by taps and refined into Cloth on the
    // Cloth Factory's scene, a pool's refill apart, until the player holds the Cloth.
    void refineClothUpTo(double target) {
        const double coal = target - amount("Cloth");
        if (amount("Coal") < coal) { ASSERT_NO_FATAL_FAILURE(mineUpTo("Coal", coal)); }
        for (int round = 0; round < 100 && amount("Cloth") < target; ++round) {
            if (round > 0) ask(*game, "wait 600");
            settle();
            ASSERT_NO_FATAL_FAILURE(tapWhileItGains(openJob("Wool"), "Wool", 1e9));
            ASSERT_NO_FATAL_FAILURE(tapWhileItGains(openJob("Cloth"), "Cloth", target));
        }
        ASSERT_GE(amount("Cloth"), target) << "Coal " << amount("Coal");
    }

    // Lumber or Wool by taps on its job's scene until the player holds at least so much.
    void harvestUpTo(const std::string& resource, double target) {
        if (amount(resource) >= target) return;
        const std::string tap = openJob(resource);
        ASSERT_NO_FATAL_FAILURE(tapUntil(tap, [&] { return amount(resource) >= target; }));
    }

    // The resource by taps in the first mine of it with some left, from the mines menu filtered
    // to the resource.
    void mineUpTo(const std::string& resource, double target) {
        ChildDriver& g = *game;
        while (amount(resource) < target) {
            std::string scene;
            ASSERT_NO_FATAL_FAILURE(openAMineOf(resource, &scene));
            const double held = amount(resource);
            // Until the target, or a second of taps that mined nothing: the mine is spent.
            ASSERT_NO_FATAL_FAILURE(tapWhileItGains(scene, resource, target));
            ASSERT_GT(amount(resource), held) << "the taps mined: " << nlohmann::json(textsOf(g)).dump();
        }
    }

    // The scene of the first mine of the resource with some left, or of the nth one where the
    // menu shows that many, from the mines menu filtered to the resource; the tap on it goes to
    // `scene`, which stays empty where the menu shows fewer.
    void openAMineOf(const std::string& resource, std::string* scene, int nth = 0) {
        ChildDriver& g = *game;
        const std::string kind = resource + " Mine";
        ASSERT_GT(leftIn(kind), 0) << "a " << kind << " with " << resource << " left: " << g.ask("mines")->dump();
        ASSERT_NO_FATAL_FAILURE(tapBottom("Mines"));
        ASSERT_NO_FATAL_FAILURE(tapNode("Button", "pickerButton"));
        ask(g, "wait 1");
        ask(g, "tap-text " + resource);
        ask(g, "wait 1");
        const nlohmann::json tree = treeOf(g);
        int skipped = 0;
        const auto* row = shownNode(tree, [&](const nlohmann::json& node) {
            return node.value("type", "") == "ItemRendererListMine" && shownWithText(node, kind) &&
                   !shownNode(node, [](const nlohmann::json& value) { return value.value("text", "").rfind("0/", 0) == 0; }) &&
                   skipped++ == nth;
        });
        if (!row && nth > 0) return;
        ASSERT_TRUE(row) << "the mines menu lists it: " << nlohmann::json(textsOf(g)).dump();
        ask(g, tapOn(*shownWithText(*row, kind)));
        const auto tap = waitForNode(g, "SpriteClickable", kind);
        ASSERT_TRUE(tap) << "the mine's scene";
        *scene = *tap;
    }

    // Workers on the scene's job by its up arrow, at most so many, or as many as it takes: the
    // population's room. How many are at work there.
    int staffTheScene(int cMost = 40) {
        ChildDriver& g = *game;
        const auto add = waitForNode(g, "ButtonTouchExtendable", "worker_add");
        EXPECT_TRUE(add) << "the job's arrows";
        if (!add) return 0;
        std::string count = textIn(treeOf(g), "worker_count");
        for (int i = 0; i < cMost; ++i) {
            ask(g, *add);
            ask(g, "wait 1.5");
            const std::string now = textIn(treeOf(g), "worker_count");
            if (now == count) break;
            count = now;
        }
        return std::atoi(count.c_str());
    }

    // The resource by miners while the game is closed, the Knarr's six-hour trips for another
    // mine at a time: before each, the first mines of the resource with some left get two miners
    // each. Each start draws anew, as a player's game does, so that the trips find mines of
    // every kind.
    void mineWhileAway(const std::string& resource, double target) {
        const std::string kind = resource + " Mine";
        for (int trip = 0; trip < 30 && amount(resource) < target; ++trip) {
            // The first rows of the mines menu, which shows them without a drag. A small mine may
            // be spent while the ones before it are staffed.
            const int cMines = std::min(3, minesOfWithSomeLeft(kind));
            for (int i = 0; i < cMines; ++i) {
                std::string scene;
                ASSERT_NO_FATAL_FAILURE(openAMineOf(resource, &scene, i));
                if (scene.empty()) break;
                staffTheScene(2);
            }
            ASSERT_NO_FATAL_FAILURE(sendTheKnarrFor("Mine", 6));
            ASSERT_NO_FATAL_FAILURE(comeBackWhenTheKnarrIsBack("You've discovered a new Mine!", GameSetup::kSeed + 1 + cTripsForMines++));
        }
        ASSERT_GE(amount(resource), target) << game->ask("mines")->dump();
        ASSERT_NO_FATAL_FAILURE(sendTheWorkersHome());
    }

    // The resource by taps in its mines, free where miners are paid, and the Knarr's six-hour
    // trips for another mine whenever those held are dug out. Each start draws anew, as in
    // mineWhileAway.
    void mineByTapsBetweenTrips(const std::string& resource, double target) {
        const std::string kind = resource + " Mine";
        for (int trip = 0; trip < 40 && amount(resource) < target; ++trip) {
            if (leftIn(kind) >= 1) {
                ASSERT_NO_FATAL_FAILURE(mineUpTo(resource, std::min(target, amount(resource) + leftIn(kind) - 1)));
            }
            if (amount(resource) >= target) break;
            ASSERT_NO_FATAL_FAILURE(sendTheKnarrFor("Mine", 6));
            ASSERT_NO_FATAL_FAILURE(comeBackWhenTheKnarrIsBack("You've discovered a new Mine!", GameSetup::kSeed + 1 + cTripsForMines++));
        }
        ASSERT_GE(amount(resource), target) << game->ask("mines")->dump();
        later::goHome(*game);
    }

    int minesOfWithSomeLeft(const std::string& kind) {
        int count = 0;
        if (const auto mines = game->ask("mines"))
            for (const auto& mine : mines->at("mines"))
                if (mine.value("kind", "") == kind && mine.value("left", 0.0) >= 1) ++count;
        return count;
    }

    // Stone by taps in the Stone Mines, the Knarr sent for more mines while those held have too
    // little left.
    void gatherStone(double target) {
        for (int trip = 0; trip < 10 && amount("Stone") + leftIn("Stone Mine") < target; ++trip)
            ASSERT_NO_FATAL_FAILURE(exploreWithTheKnarr("Mine", 1));
        ASSERT_NO_FATAL_FAILURE(mineUpTo("Stone", target));
    }

    // What the mines of the kind still hold.
    double leftIn(const std::string& kind) {
        const auto mines = game->ask("mines");
        double left = 0;
        if (mines)
            for (const auto& mine : mines->at("mines"))
                if (mine.value("kind", "") == kind) left += mine.value("left", 0.0);
        return left;
    }

    // The bottom bar's menu of the option, tapped again where a tap on the bar while a reward still
    // flies to its counter went unheard.
    void openMenu(const std::string& option, const std::string& menuType) {
        for (int i = 0; i < 3 && !shownOfType(treeOf(*game), menuType); ++i) ASSERT_NO_FATAL_FAILURE(tapBottom(option));
        ASSERT_TRUE(shownOfType(treeOf(*game), menuType)) << option << ": " << nlohmann::json(textsOf(*game)).dump();
    }

    // The bottom bar's button, a second and a half after any other, as a quicker tap is ignored.
    void tapBottom(const std::string& option) {
        settle();
        ask(*game, "wait 1.5");
        ASSERT_NO_FATAL_FAILURE(tapNode("ButtonBottom", option));
        ask(*game, "wait 1");
    }

    // The build menu's list of the category (Basic unless named, whose kinds may be built again),
    // the kind's page at the level's row (the first unless named), its Build, then taps on the site,
    // with Builders put on it by its arrows for a large building, until the building stands and
    // its reward is collected.
    void placeAndBuild(const std::string& kind, const std::string& category = "tab_0", int level = 0,
                       bool fBuilders = false) {
        ChildDriver& g = *game;
        std::string site;
        ASSERT_NO_FATAL_FAILURE(placeASite(kind, &site, category, level));
        const int finished = cFinished(stored(), kind);
        const auto fStands = [&] { return shownOfType(treeOf(g), "SpriteBackgroundBuildFinished") != nullptr; };
        // Builders taken off by a reward's level-ups meanwhile are put back.
        const auto fBuildersOff = [&] { return fBuilders && textIn(treeOf(g), "worker_count") == "0"; };
        for (int round = 0; round < 5 && !fStands(); ++round) {
            if (fBuilders) { EXPECT_GT(staffTheScene(), 0) << "Builders for the " << kind; }
            ASSERT_NO_FATAL_FAILURE(tapUntil(site, [&] { return fStands() || fBuildersOff(); }));
        }
        ASSERT_TRUE(fStands()) << kind << " " << nlohmann::json(textsOf(g)).dump();
        settle();
        for (int second = 0; second < 30 && cFinished(stored(), kind) == finished; ++second) ask(g, "wait 1");
        EXPECT_EQ(cFinished(stored(), kind), finished + 1) << kind << " " << nlohmann::json(buildingsOf(stored())).dump();
        if (category == "tab_0") { EXPECT_TRUE(fShows(g, "BUILD ANOTHER")) << "the finished " << kind << "'s scene"; }
    }

    // The kind's page from the build menu's category, its level's Build tapped: the construction
    // scene takes over. The tap on its site goes to `site`.
    void placeASite(const std::string& kind, std::string* site = nullptr, const std::string& category = "tab_0",
                    int level = 0) {
        ChildDriver& g = *game;
        ASSERT_NO_FATAL_FAILURE(tapBottom("Build"));
        ASSERT_TRUE(shownOfType(treeOf(g), "ListKbuildableCat")) << "the build menu lists the kinds";
        ASSERT_NO_FATAL_FAILURE(tapNode("ToggleButton", category));
        // A kind just unlocked shows its lock burning away first, the list scrolled to it: a tap
        // meanwhile only stops the list.
        for (int i = 0; i < 3 && !shownOfType(treeOf(g), "SpriteBuildingData"); ++i) {
            ASSERT_NO_FATAL_FAILURE(tapListRow("ListKbuildableCat", kind));
            ask(g, "wait 2");
        }
        ASSERT_TRUE(waitForNode(g, "SpriteBuildingData")) << "the kind's page: " << nlohmann::json(textsOf(g)).dump();
        if (level > 0) {
            ASSERT_NO_FATAL_FAILURE(tapLevelRow(level));
        }
        {
            const nlohmann::json tree = treeOf(g);
            const auto* build = shownOfType(*shownOfType(tree, "SpriteBuildingData"), "Button", "build");
            ASSERT_TRUE(build) << "the page's Build";
            ask(g, tapOn(*build));
        }
        const auto tap = waitForNode(g, "SpriteClickableBuild");
        ASSERT_TRUE(tap) << "the construction scene took over";
        ASSERT_FALSE(shownOfType(treeOf(g), "SpriteMenuBuilding")) << "the menu closed";
        if (site) *site = *tap;
    }

    // The row of the level on the kind's page, one tile a level from the top; its tile takes
    // taps once the level's locks are gone.
    void tapLevelRow(int level) {
        const nlohmann::json tree = treeOf(*game);
        std::vector<const nlohmann::json*> rows;
        shownNode(*shownOfType(tree, "ListBuildingLevel"), [&rows](const nlohmann::json& node) {
            if (node.value("type", "") == "ItemRendererBuildLevel") rows.push_back(&node);
            return false;
        });
        ASSERT_GT(rows.size(), static_cast<std::size_t>(level)) << "a row for each level";
        // The rows stand from the top down, whatever their order among the list's children.
        std::sort(rows.begin(), rows.end(), [](const nlohmann::json* a, const nlohmann::json* b) {
            return a->at("bounds")[1].get<double>() < b->at("bounds")[1].get<double>();
        });
        const auto* tile = shownOfType(*rows[level], "CheckBox", "tile");
        ASSERT_TRUE(tile);
        EXPECT_TRUE(tile->value("touchable", false)) << "level " << level << " is open";
        EXPECT_FALSE(shownOfType(*rows[level], "Image", "lock")) << "level " << level << " is open";
        ask(*game, tapOn(*tile));
        ask(*game, "wait 1");
    }

    // Taps the row of a list showing the text (or it and a space), dragging the list from its top down until it shows.
    void tapListRow(const std::string& listType, const std::string& text) {
        ChildDriver& g = *game;
        const auto dragList = [&](double from, double to) {
            const nlohmann::json tree = treeOf(g);
            const auto* list = shownOfType(tree, listType);
            ASSERT_TRUE(list) << listType;
            const auto& b = list->at("bounds");
            const double x = b[0].get<double>() + b[2].get<double>() / 2;
            const auto y = [&b](double part) { return std::to_string(b[1].get<double>() + part * b[3].get<double>()); };
            ask(g, "drag " + std::to_string(x) + " " + y(from) + " " + std::to_string(x) + " " + y(to));
            ask(g, "wait 1");
        };
        for (int i = 0; i < 3; ++i) ASSERT_NO_FATAL_FAILURE(dragList(0.2, 0.9));
        for (int i = 0; i < 12; ++i) {
            const nlohmann::json tree = treeOf(g);
            const auto* list = shownOfType(tree, listType);
            ASSERT_TRUE(list) << listType;
            const auto& b = list->at("bounds");
            const auto* row = shownNode(*list, [&](const nlohmann::json& node) {
                // Captions may carry a trailing space.
                if (node.value("text", "").rfind(text, 0) != 0 || node.value("text", "").size() > text.size() + 1) return false;
                const double y = node.at("bounds")[1].get<double>() + node.at("bounds")[3].get<double>() / 2;
                return y > b[1].get<double>() && y < b[1].get<double>() + b[3].get<double>();
            });
            if (row) {
                ask(g, tapOn(*row));
                ask(g, "wait 1");
                return;
            }
            ASSERT_NO_FATAL_FAILURE(dragList(0.8, 0.4));
        }
        FAIL() << "no row " << text << " among " << nlohmann::json(textsOf(g)).dump();
    }

    GameSetup setup{"false", std::nullopt, true};
    std::unique_ptr<ChildDriver> game;
    // The menu and dialog classes the games quit before this one had shown.
    std::set<std::string> shownBefore;
    // How often the starter pack was offered and declined.
    int cStarterPackOffers = 0;
    // Whether a found city's map was bought for gems.
    bool fMapBought = false;
    // The Knarr's trips for mines with the game closed, each start seeded anew.
    int cTripsForMines = 0;
};

}  // namespace

// One new game played by taps alone in chapters, each its own test: the first starts a new
// game, each other one the game the chapter before quit, from the file that chapter's play wrote
// (tests/driver/fixtures/playthrough/, written anew by scripts/playthrough-fixtures.sh). Each
// checks at its end that it reached what the next one starts from, and that the classes of the
// screen class table its steps open were shown.

// The tutorial, the first buildings, workers, ships, mines and cities; the first trade, and the
// game quit and started again.
TEST_F(PlayThrough, Chapter1_TheTutorialToTheFirstTrade) {
    ASSERT_NO_FATAL_FAILURE(startANewGame());
    ASSERT_NO_FATAL_FAILURE(playTutorial());
    ASSERT_NO_FATAL_FAILURE(collectAchievementsAndDailyQuest());
    ASSERT_NO_FATAL_FAILURE(buildTheCity());
    ASSERT_NO_FATAL_FAILURE(hireAndLevelWorkers());
    ASSERT_NO_FATAL_FAILURE(sailShips());
    ASSERT_NO_FATAL_FAILURE(workMines());
    ASSERT_NO_FATAL_FAILURE(visitCities());
    ASSERT_NO_FATAL_FAILURE(buildTheSailorsGuild());
    ASSERT_NO_FATAL_FAILURE(findACity());
    ASSERT_NO_FATAL_FAILURE(tradeWithTheNewCity());
    ASSERT_NO_FATAL_FAILURE(restartAndFindTheCityWhole());
    endChapter("1-first-trade", {"workers", "ships", "mines", "cities", "updates", "city deal"});
}

// The Carpentry School, what the Sailor's Guild's second level opens, the Dragon Forge's Stone,
// the offer to end the ads and the Time Wonders.
TEST_F(PlayThrough, Chapter2_TheSchoolToTheTimeWonders) {
    ASSERT_NO_FATAL_FAILURE(resumeAfter("1-first-trade"));
    ASSERT_NO_FATAL_FAILURE(buildTheCarpentrySchool());
    ASSERT_NO_FATAL_FAILURE(seeWhatTheSailorsGuildsSecondLevelOpens());
    // The Dragon Forge's Stone, with mines the Knarr finds once the School has used up those held.
    ASSERT_NO_FATAL_FAILURE(gatherStone(2000));
    ASSERT_NO_FATAL_FAILURE(buildUntilTheNoAdsOffer());
    ASSERT_NO_FATAL_FAILURE(cityend::buildTheTimeWondersAndUseATimeStone(*game));
    endChapter("2-time-wonders", {"build", "time stones", "five ad breaks on a phone"});
}

// The home panel's dialogs, a purchase, a gem code (and a city's map for gems), the forge, the
// treasure menu, a second purchase's blueprint and gems spent on a mine's kind, the Knarr's trips
// to two more cities, a day away with a Lumber Yard left to its Builder, the daily stone the
// achievements bring, powered up four days running and collected, the Mining and Refining Schools.
TEST_F(PlayThrough, Chapter3_DaysAwayToTheRefiningSchool) {
    ASSERT_NO_FATAL_FAILURE(resumeAfter("2-time-wonders"));
    constexpr int kCodeGems = 25;
    const std::string code = later::offerFreshGemCode(setup, kCodeGems);
    later::playHomePanel(*game);
    later::playShopPurchase(*game);
    later::playGemCode(*game, code, kCodeGems);
    ASSERT_NO_FATAL_FAILURE(buyAMapLeftForGems());
    later::playStones(*game);
    later::playTreasure(*game);
    ASSERT_NO_FATAL_FAILURE(spendABlueprintFromTheShop());
    ASSERT_NO_FATAL_FAILURE(chooseAMineWithASuperMineStone());
    ASSERT_NO_FATAL_FAILURE(rowTheKnarrToAThirdCity());
    ASSERT_NO_FATAL_FAILURE(leaveALumberYardToItsBuilder());
    later::playDayAway(setup, game, onPhone(argsAtScale2(setup)), shownBefore);
    ASSERT_NO_FATAL_FAILURE(powerUpTheDailyStone());
    ASSERT_NO_FATAL_FAILURE(collectTheDailyStoneAtLevelFive());
    ASSERT_NO_FATAL_FAILURE(buildTheMiningSchool());
    ASSERT_NO_FATAL_FAILURE(buildTheRefiningSchool());
    endChapter("3-refining-school", {"tutorial", "cart", "home panel", "gem code", "stones", "treasure", "day away", "blueprint",
                                      "mine choice", "five days away", "third city", "daily stone", "refining school"});
}

// The Sailor's Guild's second level, the daily stone's chest, the treasure map followed and the
// Battleship's plunder.
TEST_F(PlayThrough, Chapter4_TheGuildsSecondLevelToThePlunder) {
    ASSERT_NO_FATAL_FAILURE(resumeAfter("3-refining-school"));
    ASSERT_NO_FATAL_FAILURE(buildTheSailorsGuildsSecondLevel());
    ASSERT_NO_FATAL_FAILURE(openTheRareChest());
    ASSERT_NO_FATAL_FAILURE(followTheTreasureMap());
    ASSERT_NO_FATAL_FAILURE(plunderWithTheBattleship());
    endChapter("4-plunder", {"chest", "treasure trip", "plunder"});
}

TEST_F(PlayThrough, Chapter5_TheMagicGuildAndTheBank) {
    ASSERT_NO_FATAL_FAILURE(resumeAfter("4-plunder"));
    ASSERT_NO_FATAL_FAILURE(buildTheMagicGuild());
    ASSERT_NO_FATAL_FAILURE(bankADeposit());
    endChapter("5-bank", {"bank"});
}

TEST_F(PlayThrough, Chapter6_TheCasino) {
    ASSERT_NO_FATAL_FAILURE(resumeAfter("5-bank"));
    ASSERT_NO_FATAL_FAILURE(scratchACasinoCard());
    endChapter("6-casino", {"casino"});
}

// The Altar, a flash sale and a full reset. A step whose classes are all shown only in a later
// chapter than its own is checked there, with what the chapters before showed: the tutorial's
// stone explanation shows with the stones, level twenty's offer on the way to the last buildings.
TEST_F(PlayThrough, Chapter7_TheAltarToTheFullReset) {
    ASSERT_NO_FATAL_FAILURE(resumeAfter("6-casino"));
    ASSERT_NO_FATAL_FAILURE(collectAnAltarsGift());
    ASSERT_NO_FATAL_FAILURE(meetAFlashSale());
    later::playFullReset(*game);
    expectClassesShownBy(*game, {"altar", "level twenty", "flash sale", "resets"}, shownBefore);
    if (fMapBought) expectClassesShownBy(*game, {"map for gems"}, shownBefore);
    ask(*game, "quit");
    EXPECT_EQ(game->waitExit(), 0);
}

namespace {

int cShown(const nlohmann::json& node, const std::string& type) {
    if (!node.value("visible", true)) return 0;
    int count = node.value("type", "") == type ? 1 : 0;
    if (node.contains("children"))
        for (const auto& child : node.at("children")) count += cShown(child, type);
    return count;
}

}  // namespace

// Levels reached while the first level's chooser waits, as workers bring them to an idle player,
// leave their rewards in the inbox: one chooser stays up, not one more for every level.
TEST(LevelChooserEndToEnd, LevelsReachedWhileTheChooserIsUpOpenNoSecondOne) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    ChildDriver game(setup.args());
    ASSERT_TRUE(game.started());
    waitForDownloads(game);
    ASSERT_TRUE(waitSettled(game));
    for (int level = 1; level <= 3; ++level) {
        auto reached = game.ask("levelup");
        ASSERT_TRUE(reached);
        ASSERT_EQ(reached->value("level", -1.0), level) << reached->dump();
        ask(game, "wait 1");
        EXPECT_EQ(cShown(treeOf(game), "DlgLevelBonus"), 1) << "level " << level;
    }
    EXPECT_TRUE(fShows(game, "Choose your Level 1 Reward:")) << "the oldest reward first";
    ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}

