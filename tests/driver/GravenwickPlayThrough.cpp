#include "GravenwickPlayThrough.h"

#include <cmath>

#include "DriverPlay.h"
#include "DriverScreen.h"
#include "HalloweenPlay.h"
#include "PlayThroughFixture.h"
#include "ScreenClassTable.h"
#include "helpers/SaveHelper.h"

namespace drivertest::gravenwick {

namespace {

constexpr const char* kBook = playthrough::kGravenwickBook;
const std::string kRegenerate = std::string(playthrough::kRegenerate) + " build gravenwick";

// The upgrades of a list held at a level above 0, as "owner name level".
void addLevelsHeld(const nlohmann::json& upgrades, const std::string& owner, nlohmann::json& held) {
    if (!upgrades.is_array()) return;
    for (const auto& upgrade : upgrades)
        if (upgrade.value("level", 0) > 0)
            held.push_back(owner + upgrade.value("name", "") + " " + std::to_string(upgrade.value("level", 0)));
}

}  // namespace

nlohmann::json eventRecordIn(const nlohmann::json& save) {
    if (!save.is_object() || !save.contains("Special_Event")) return nullptr;
    return save.at("Special_Event").value("halloween_event", nlohmann::json());
}

nlohmann::json reachedBy(const nlohmann::json& save) {
    const nlohmann::json record = eventRecordIn(save);
    if (!record.is_object()) return {{"event", "none"}};
    const nlohmann::json none = nlohmann::json::object();
    nlohmann::json upgrades = nlohmann::json::array();
    addLevelsHeld(record.value("rgupgradeitem", nlohmann::json()), "", upgrades);
    addLevelsHeld(record.value("rgupgradeitemSpecial", nlohmann::json()), "", upgrades);
    // Each list bound to a name of its own: a range over a temporary's items would outlive it.
    const nlohmann::json monsterRecords = record.value("kmonster", none);
    nlohmann::json monsters = nlohmann::json::object();
    for (const auto& [id, monster] : monsterRecords.items()) {
        monsters[id] = monster.value("fCollected", false) ? "beaten" : monster.value("fLocked", true) ? "locked" : "open";
        addLevelsHeld(monster.value("rgupgrade", nlohmann::json()), id + " ", upgrades);
        for (const auto& modifier : monster.value("rgclickmod", nlohmann::json::array()))
            addLevelsHeld(modifier.value("rgupgradeitem", nlohmann::json()), id + " ", upgrades);
    }
    const nlohmann::json fighterRecords = record.value("workers", none);
    nlohmann::json fighters = nlohmann::json::array();
    for (const auto& [key, fighter] : fighterRecords.items())
        fighters.push_back(fighter.value("name", "") + " on " + fighter.value("kmonster", "nothing"));
    // Candies and experience follow the taps' draws and the seconds of play: amounts.
    nlohmann::json amounts = nlohmann::json::object();
    for (const char* stock : {"stone", "stoneBought"}) {
        const nlohmann::json candies = record.value(stock, none);
        for (const auto& [candy, count] : candies.items()) amounts[candy] = amounts.value(candy, 0.0) + count.get<double>();
    }
    amounts["Experience"] = record.value("resource", none).value("Experience", none).value("value", 0.0);
    amounts["level rewards waiting"] = record.value("levelbonus", nlohmann::json::array()).size();
    amounts["Cthulhu rewards waiting"] = record.value("levelbonusSpecial", nlohmann::json::array()).size();
    return {{"world", record.value("iNewWorld", 0)}, {"new game", record.value("iNewGame", 0)}, {"monsters", monsters},
            {"upgrades", upgrades},          {"fighters", fighters},                          {"amounts", amounts}};
}

void GravenwickPlayThrough::SetUp() { ASSERT_EQ(setup.server.error(), ""); }

void GravenwickPlayThrough::startANewGame() {
    ASSERT_TRUE(setup.server.setClock(quietNoon()));
    game = std::make_unique<ChildDriver>(halloween::gravenwickArgs(setup));
    ASSERT_TRUE(game->started());
    ASSERT_TRUE(waitForEventHome(*game)) << nlohmann::json(textsOf(*game)).dump();
    waitForDownloads(*game);
}

void GravenwickPlayThrough::resumeAfter(const std::string& chapter) {
    const auto end = playthrough::readChapterEnd(chapter, kBook);
    ASSERT_TRUE(end) << playthrough::fixtureFile(chapter, kBook) << " is missing or unreadable: run " << kRegenerate;
    ASSERT_EQ(playthrough::writeStores(setup.dir.path() / "data", end->stores), "");
    shownBefore = end->play.at("shownBefore").get<std::set<std::string>>();
    ASSERT_TRUE(setup.server.setClock(end->clock));
    game = std::make_unique<ChildDriver>(halloween::gravenwickArgs(setup));
    ASSERT_NO_FATAL_FAILURE(halloween::startGravenwick(*game, false));
    halloween::closeEventDialogs(*game);
}

void GravenwickPlayThrough::endChapter(const std::string& chapter) {
    halloween::closeEventDialogs(*game);
    halloween::closeUpgrades(*game);
    for (const auto& name : shownClassesOf(*game)) shownBefore.insert(name);
    ask(*game, "flush");
    ask(*game, "quit");
    ASSERT_EQ(game->waitExit(), 0);
    const auto stores = playthrough::readStores(setup.dir.path() / "data");
    ASSERT_TRUE(stores) << "the game's store files";
    const nlohmann::json save = playthrough::saveIn(*stores);
    ASSERT_TRUE(eventRecordIn(save).is_object()) << "the event's save the game wrote as it quit";
    const auto date = SaveHelper::dateFromText(save.at("date").get<std::string>());
    ASSERT_TRUE(date);
    const playthrough::ChapterEnd reached{*stores, std::llround(*date / 1000), {{"shownBefore", shownBefore}}, reachedBy(save)};
    if (playthrough::fWritingFixtures()) {
        ASSERT_EQ(playthrough::writeChapterEnd(chapter, reached, kBook), "");
        return;
    }
    const auto fixture = playthrough::readChapterEnd(chapter, kBook);
    ASSERT_TRUE(fixture) << playthrough::fixtureFile(chapter, kBook) << " is missing or unreadable: run " << kRegenerate;
    EXPECT_EQ(playthrough::differences(fixture->reached, reached.reached), "")
        << "this chapter no longer ends where " << playthrough::fixtureFile(chapter, kBook)
        << " says the next one starts: if the change of play is meant, run " << kRegenerate
        << " to play every chapter anew and write their files";
}

nlohmann::json GravenwickPlayThrough::stored() {
    const auto answer = game->ask("save");
    return answer && answer->contains("save") ? answer->at("save") : nlohmann::json();
}

nlohmann::json GravenwickPlayThrough::storedEvent() { return eventRecordIn(stored()); }

}  // namespace drivertest::gravenwick
