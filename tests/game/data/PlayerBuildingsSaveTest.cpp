/*
 * Saves the player's section, loads it back and compares the two, and checks how the buildings
 * part treats records it cannot use. A section goes through Player::checkObject, which answers
 * with an empty string or a reason, and then through loadFromObject. The buildings, the city and
 * the catalogue are shared between tests, so teardown empties or resets them.
 */
#include "PlayerFixture.h"

#include <nlohmann/json.hpp>

#include <string>

#include "data/building/Building.h"
#include "data/building/Kbuildable.h"
#include "data/worker/Kworker.h"
#include "support/LateGameCity.h"

namespace {

// The order of keys inside a record is the writer's matter, not part of what it holds. A finished
// level's paid amounts are written but never read back, so they are left out of the comparison.
nlohmann::json comparable(const SaveObject& object) {
    // Parsing into nlohmann::json sorts the keys of an object, so two texts that differ just in
    // key order compare equal.
    nlohmann::json json = nlohmann::json::parse(object.dump());
    // Indexing a mutable json object with an absent key would insert a null, so a section without
    // buildings returns early.
    if (!json.contains("buildings")) return json;
    for (auto& [index, record] : json["buildings"].items()) {
        if (!record.value("fPhaseFinished", false)) continue;
        for (const Kresource* kresource : Kresource::rgTotal()) record.erase(kresource->getName());
    }
    return json;
}

class PlayerBuildingsSaveTest : public PlayerTest {
protected:
    void TearDown() override {
        Player::inst().rgbuilding.clear();
        late_game::city().clear();
        Player::inst().clear();
        Kbuildable::removeNewGamePlus(0);
        Kbuildable::resetBuildPhase(true);
        PlayerTest::TearDown();
    }

    // As a restart: the old buildings are gone and the section is read back from its text.
    static void reload(const std::string& text) {
        Player::inst().rgbuilding.clear();
        late_game::city().clear();
        Player::inst().clear();
        const SaveObject section = SaveObject::parse(text);
        // A failed fatal assertion leaves only this function: the load below is skipped, and the
        // caller goes on to its own checks with an emptied player.
        ASSERT_EQ(Player::checkObject(section), "");
        Player::inst().loadFromObject(section);
    }
};

TEST_F(PlayerBuildingsSaveTest, ALateGameCityLoadsBackAsItWasSaved) {
    // The altars were collected today, so they load back collected.
    TimeHelper::setDateServer(20000 * 86'400'000.0 + 43'200'000.0);
    late_game::setUpCity(1e12);
    const std::size_t cBuilding = Player::inst().rgbuilding.size();
    const std::size_t cWorker = Workable::getCWorkerTotal();
    ASSERT_GT(cBuilding, 100u);
    ASSERT_EQ(cWorker, static_cast<std::size_t>(late_game::kWorkers));
    const SaveObject saved = Player::inst().getObjectSave();
    ASSERT_EQ(saved.at("buildings").size(), cBuilding);

    reload(saved.dump());

    EXPECT_EQ(Player::inst().rgbuilding.size(), cBuilding);
    EXPECT_EQ(Workable::getCWorkerTotal(), cWorker);
    const nlohmann::json before = comparable(saved);
    const nlohmann::json after = comparable(Player::inst().getObjectSave());
    // Records are compared one at a time first, so that a failure names the building. The
    // comparison of the whole section afterwards covers the other keys.
    for (const auto& [index, record] : before.at("buildings").items())
        ASSERT_EQ(after.at("buildings").at(index), record) << "building " << index;
    EXPECT_EQ(after, before) << nlohmann::json::diff(before, after).dump().substr(0, 3000);
}

TEST_F(PlayerBuildingsSaveTest, ARecordOfAKindThisBuildLacksIsSkippedAndTheRestLoad) {
    const SaveObject section{{"buildings",
                              {{"1", {{"kbuildable", "Farm"}, {"fPhaseFinished", true}}},
                               {"0", {{"kbuildable", "Castle of Nowhere"}}},
                               {"2", {{"kbuildable", "Keep"}, {"Lumber", 10}}}}}};
    // An unknown kind passes the check and is dropped on loading. Record 1 becomes rgbuilding[0]
    // and record 2 becomes rgbuilding[1], so the skipped record leaves no gap.
    ASSERT_EQ(Player::checkObject(section), "");
    Player::inst().loadFromObject(section);
    ASSERT_EQ(Player::inst().rgbuilding.size(), 2u);
    EXPECT_EQ(Player::inst().rgbuilding[0]->getKbuildable().getName(), "Farm");
    EXPECT_EQ(Player::inst().rgbuilding[1]->getKbuildable().getName(), "Keep");
}

// Record 0 and the played time are sound; 1e12 builders on one Farm are not, and the reason must
// name "buildings 1". An array in place of the object is refused even when it is empty.
TEST_F(PlayerBuildingsSaveTest, ASectionWithAnUnsoundBuildingRecordIsRefusedWholeNamingIt) {
    const std::string builder = Kworker::Builder.workerType().stname();
    const SaveObject section{{"dtickPlayed", 5000},
                             {"buildings", {{"0", {{"kbuildable", "Farm"}}}, {"1", {{"kbuildable", "Farm"}, {builder, 1e12}}}}}};
    const std::string why = Player::checkObject(section);
    EXPECT_NE(why.find("buildings 1"), std::string::npos) << why;
    EXPECT_NE(Player::checkObject({{"buildings", SaveObject::array()}}), "");
}

}  // namespace
