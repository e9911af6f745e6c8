/*
 * Loads small hand-written save sections into the player and checks the converted values and the
 * notices they raise. Most cases run through one table: the loop resets shared state, lets the row
 * prepare globals, passes the section through checkObject and loadFromObject, then runs the row's
 * own checks. Further tests cover ship limits, blueprint and hidden states, and sections that
 * checkObject must refuse. Conversions read more than the section, such as the stamina capacity
 * and the New Game+ level, so these must be set after clearing and before loading.
 */
#include "building/BenefitFixture.h"

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "data/KresourceConfined.h"
#include "data/NewGamePlus.h"
#include "data/artifacts/KartifactPower.h"
#include "data/building/Building.h"
#include "data/building/Kbuildable.h"
#include "data/building/Kbuilding.h"
#include "data/daily/DailyReward.h"
#include "data/daily/LevelBonus.h"
#include "data/ship/Kship.h"
#include "data/stones/Kstone.h"
#include "data/stones/KstoneStamina.h"

namespace {

// Old saves, crafted by hand, each holding what one conversion of the reader carries forward; the
// messages read as the shipped language file words them.
class PlayerSectionMigrationTest : public CatalogueTest {
protected:
    // The tests change the New Game+ level, the mushroom flag, hidden states and blueprint locks,
    // directly or through a load. These belong to shared objects, so they are put back before the
    // base fixture closes.
    void TearDown() override {
        NewGamePlus::iNewGamePlus = 0;
        KartifactPower::MagicMushroom.reset();
        Player::inst().clear();
        Kbuildable::removeNewGamePlus(0);
        Kbuildable::resetBuildPhase(true);
        CatalogueTest::TearDown();
    }

    // checkObject answers with an empty text for a section it accepts, and loading happens only
    // after that. ASSERT_EQ leaves this helper, not the test that called it, so after a refusal
    // the caller goes on with nothing loaded.
    static void load(const SaveObject& section) {
        ASSERT_EQ(Player::checkObject(section), "");
        Player::inst().loadFromObject(section);
    }
    // Builds the saved form of a stone list, an array of records with a name and a value. Neither
    // is checked here, which lets a row name a stone that does not exist or give a count below
    // zero.
    static SaveObject stones(std::vector<std::pair<const char*, double>> list) {
        SaveObject records = SaveObject::array();
        for (const auto& [name, value] : list) records.push_back({{"name", name}, {"value", value}});
        return records;
    }
    // The lengths are compared first because text.size() - end.size() is unsigned and would wrap
    // around for a text shorter than the ending.
    static bool endsWith(const std::string& text, const std::string& end) {
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    }
};

struct MigrationCase {
    const char* name;
    SaveObject section;
    // Optional step that sets globals the section does not carry, such as the stamina capacity. A
    // row writes {} for none, and the loop tests for that, since calling an empty std::function
    // throws.
    std::function<void()> before;
    // Gets the recorded notices as well, so a row can also check that a load said nothing.
    std::function<void(const Player&, const RecordedNotices&)> expect;
    // SCOPED_TRACE prints the case through this, so a failure names the row it came from.
    friend std::ostream& operator<<(std::ostream& os, const MigrationCase& c) { return os << c.name; }
};

const std::string kShipFasterReset = "Due to issues, added mps per Ship from building Level 3 Whole City has been reset";

// The keys every save of this game holds, so a case's conversion is the only one that speaks.
SaveObject current(SaveObject section) {
    // Marks the speed reset as done. Without this key a load sets cmpsShipFaster to 0 and raises a
    // notice, which would disturb rows about something else.
    section["resetcmpsShipFaster"] = true;
    // Keeps the flag if the row sets it and otherwise writes false, which leaves the stamina
    // conversion open. The capacity then decides whether anything is converted.
    section["fTradedStaminaForBonus"] = section.value("fTradedStaminaForBonus", false);
    return section;
}

TEST_F(PlayerSectionMigrationTest, OldSavesLoadToTheValuesOfToday) {
    // Rows do not build on each other: each starts from a cleared player, so their order does not
    // matter.
    const std::vector<MigrationCase> cases{
        {"two permanent daily stones keep only the first",
         current({{"dailyreward",
                   {{{"level", 3}, {"dtickLeveled", 0}, {"fPerm", true}},
                    {{"level", 5}, {"dtickLeveled", 0}, {"fPerm", true}},
                    {{"level", 9}, {"dtickLeveled", 0}, {"fPerm", false}}}}}),
         {},
         [](const Player& player, const RecordedNotices&) {
             // Three records go in and the permanent one of level 5 is dropped, so the level 9
             // record moves up to index 1. The size is asserted first because the lines below
             // index into the list.
             ASSERT_EQ(player.rgdailyreward.size(), 2u);
             EXPECT_TRUE(player.rgdailyreward[0]->fPermanent());
             EXPECT_EQ(player.rgdailyreward[0]->levelCurrent(), 3);
             EXPECT_FALSE(player.rgdailyreward[1]->fPermanent());
             EXPECT_EQ(player.rgdailyreward[1]->levelCurrent(), DailyReward::levelMax) << "a level above 7 is capped";
         }},
        {"Super Sailing stones become Sailing stones",
         current({{"stone", stones({{"Super Sailing", 7}, {"Sailing", 2}})}}),
         {},
         [](const Player& player, const RecordedNotices& notices) {
             // 7 + 2: converted stones are added to those already held and do not replace them.
             EXPECT_EQ(player.getStoneValue(KstoneOther::Sailing), 9);
             EXPECT_EQ(player.getStoneValue(KstoneOther::SuperSailing), 0);
             EXPECT_EQ(player.getValueStoneUsed(KstoneOther::SuperSailing), 0) << "a trade is no use";
             EXPECT_TRUE(KstoneOther::SuperSailing.fHidden());
             ASSERT_EQ(notices.messages.size(), 1u);
             // rfind with position 0 can match at the start alone, so this tests for a prefix. The
             // next check covers the ending with its count, and the text between the two is left
             // open.
             EXPECT_EQ(notices.messages[0].rfind("Super Sailing Stones have been removed from the game", 0), 0u);
             EXPECT_TRUE(endsWith(notices.messages[0], "\n\n7 of your Super Sailing Stones have been changed to Sailing Stones."))
                 << notices.messages[0];
         }},
        {"stamina stones are traded for gems",
         current({{"stone", stones({{"Common Stamina", 5}, {"Rare Stamina", 1}, {"Full Stamina", 2}, {"Gem", 4}})},
                  {"stoneUsed", stones({{"Gem", 6}})}}),
         {},
         [](const Player& player, const RecordedNotices& notices) {
             // Common gives 5 / 3 = 1, Rare gives 1 and Full gives 2 x 3 = 6, so 8 gems join the 4
             // in the save.
             EXPECT_EQ(player.cGem(), 4 + 8) << "5 / 3 rounded down, 1 and 2 x 3";
             EXPECT_EQ(player.getStoneValue(KstoneStamina::Common), 0);
             EXPECT_EQ(player.getStoneValue(KstoneStamina::Majestic), 0);
             EXPECT_EQ(player.getValueStoneUsed(KstoneStamina::Common), 0) << "the saved used counts replace the trade's";
             EXPECT_EQ(player.getValueStoneUsed(KstoneOther::Gem), 6);
             EXPECT_EQ(notices.messages,
                       std::vector<std::string>{
                           "Stamina has been removed.  Your Stamina Stones have been traded in for 8 Gem Stones!"});
         }},
        {"a stone of no kind is skipped and a count below none reads as none",
         current({{"stone", stones({{"Moon Stone", 3}, {"Gem", -2}, {"City", 4}})}}),
         {},
         [](const Player& player, const RecordedNotices& notices) {
             EXPECT_EQ(player.cGem(), 0);
             EXPECT_EQ(player.getStoneValue(KstoneOther::City), 4);
             // Gem and City have entries, Gem with 0. The unknown Moon Stone adds none and does
             // not stop the load.
             EXPECT_EQ(player.mpkstone_value.size(), 2u);
             EXPECT_TRUE(notices.messages.empty());
         }},
        {"a stamina capacity 500 above the base gives three bonus level-ups",
         current({}),
         [] { KresourceConfined::Stamina.setValueCanHarvestTotal(2000); },
         [](const Player& player, const RecordedNotices& notices) {
             // The base is 1500, so 2000 leaves a surplus of 500. In the steps of 200 that the
             // next row uses, this is 2.5 and gives 3, so a part step is not dropped. That row's
             // surplus of 200 x 45.5 = 9100 would give more than 40 and is held at 30.
             ASSERT_EQ(player.rglevelbonus.size(), 3u);
             EXPECT_TRUE(player.rglevelbonus[0]->fNonLevelBonus());
             EXPECT_TRUE(player.fTradedStaminaForBonus);
             EXPECT_EQ(notices.messages, std::vector<std::string>{"Stamina has been removed, your bonus Stamina has been "
                                                               "converted to 3 Bonus Level Ups!"});
         }},
        {"a large stamina surplus gives no more than 30",
         current({}),
         [] { KresourceConfined::Stamina.setValueCanHarvestTotal(1500 + 200 * 45.5); },
         [](const Player& player, const RecordedNotices&) { EXPECT_EQ(player.rglevelbonus.size(), 30u); }},
        {"exactly the base stamina gives none",
         current({}),
         [] { KresourceConfined::Stamina.setValueCanHarvestTotal(1500); },
         [](const Player& player, const RecordedNotices& notices) {
             EXPECT_TRUE(player.rglevelbonus.empty());
             // The flag records a trade that took place. With no surplus there was none, so it
             // stays false.
             EXPECT_FALSE(player.fTradedStaminaForBonus);
             EXPECT_TRUE(notices.messages.empty());
         }},
        {"stamina already traded is not traded twice",
         current({{"fTradedStaminaForBonus", true}}),
         [] { KresourceConfined::Stamina.setValueCanHarvestTotal(5000); },
         [](const Player& player, const RecordedNotices&) { EXPECT_TRUE(player.rglevelbonus.empty()); }},
        {"no level above the current one is sold",
         current({{"iNewGamePlus", 3}, {"iNGPSold", 5}}),
         {},
         [](const Player& player, const RecordedNotices&) {
             // The sold levels are cut from 5 to the current level 3, and the divisor follows the
             // cut number.
             EXPECT_EQ(player.iNGPSold(), 3);
             EXPECT_EQ(player.cDivisor(), 3);
         }},
        {"no city lies closer than a ship sails in a second, and ships never slow down",
         current({{"meterNearestCity", 0.5}, {"percentShipFaster", 0.5}}),
         {},
         [](const Player& player, const RecordedNotices&) {
             // The saved distance of 0.5 is raised to the fastest speed, which is the way made in
             // one second, and the speed factor of 0.5 is raised to 1.
             EXPECT_DOUBLE_EQ(player.meterNearestCity, player.getMpsFastest());
             EXPECT_DOUBLE_EQ(player.percentShipFaster, 1);
         }},
        {"a free gem never collected is ready at once",
         current({{"dateFreeGem", nullptr}}),
         {},
         [](const Player& player, const RecordedNotices&) { EXPECT_TRUE(player.fFreeGemReady()); }},
        {"the new experience multiplier comes from the old one",
         current({{"multiplierXP", 11}}),
         {},
         [](const Player& player, const RecordedNotices&) {
             // The old factor is read as a power of 1.1 and the new value is its exponent: 1.1 to
             // about 25.16 is 11. In the next row 1.05 would give about 0.51, which is raised to
             // 1.
             EXPECT_NEAR(player.multiplierXPNew(), std::log(11) / std::log(1.1), 1e-9);
         }},
        {"the new experience multiplier is at least 1",
         current({{"multiplierXP", 1.05}}),
         {},
         [](const Player& player, const RecordedNotices&) { EXPECT_DOUBLE_EQ(player.multiplierXPNew(), 1); }},
        {"ship speed from extractors built before it was saved",
         current({{"buildings",
                   {{"0", {{"kbuildable", "Mineral Extractor"}, {"fPhaseFinished", true}, {"fAttrbCollected", true},
                           {"cKbuildableComplete", 4}}}}}}),
         {},
         [](const Player& player, const RecordedNotices&) {
             // 0.75 x 4 = 3 and 1.2^3 = 1.728. The section holds no percentShipFaster, so the
             // speed has to be worked out from the extractors.
             EXPECT_NEAR(player.percentShipFaster, std::pow(1.2, 3), 1e-12) << "1.2 to int(0.75 x 4)";
         }},
        {"speed per ship from the Whole City is reset once",
         {{"cmpsShipFaster", 40}, {"fTradedStaminaForBonus", true}},
         {},
         [](const Player& player, const RecordedNotices& notices) {
             // This row does not go through current(), because resetcmpsShipFaster has to be
             // absent for the reset to happen. It sets the stamina flag itself.
             EXPECT_EQ(player.cmpsShipFaster, 0);
             EXPECT_EQ(notices.messages, std::vector<std::string>{kShipFasterReset});
         }},
        {"speed per ship saved after the reset is kept",
         current({{"cmpsShipFaster", 40}}),
         {},
         [](const Player& player, const RecordedNotices& notices) {
             // The same 40 as in the row above; the key that current() adds is what saves it from
             // the reset.
             EXPECT_EQ(player.cmpsShipFaster, 40);
             EXPECT_TRUE(notices.messages.empty());
         }},
        {"more than two researches give the Magic Mushrooms",
         current({{"iLibraryCompleted", 3}}),
         {},
         [](const Player&, const RecordedNotices&) { EXPECT_TRUE(KartifactPower::MagicMushroom.fCollected()); }},
        {"two researches do not",
         current({{"iLibraryCompleted", 2}}),
         {},
         [](const Player&, const RecordedNotices&) { EXPECT_FALSE(KartifactPower::MagicMushroom.fCollected()); }},
        {"a save without the Battleship flag refuses it from level 3",
         current({}),
         [] { NewGamePlus::iNewGamePlus = 3; },
         [](const Player& player, const RecordedNotices&) { EXPECT_FALSE(player.fAllowBattleship); }},
        {"a saved refusal of the Battleship is kept",
         current({{"fAllowBattleship", false}}),
         {},
         [](const Player& player, const RecordedNotices&) { EXPECT_FALSE(player.fAllowBattleship); }},
        {"two unfinished farms at one level keep the earlier",
         current({{"buildings",
                   {{"0", {{"kbuildable", "Farm"}, {"Lumber", 10}}},
                    {"1", {{"kbuildable", "Farm"}, {"Lumber", 20}}},
                    {"2", {{"kbuildable", "Farm"}, {"ibuildPhase", 1}}}}}}),
         {},
         [](const Player& player, const RecordedNotices&) {
             // Records 0 and 1 are both farms at the first phase, so the second goes and the one
             // with 10 lumber stays. Record 2 stands at phase 1, a different level, and is kept.
             ASSERT_EQ(player.rgbuilding.size(), 2u);
             EXPECT_DOUBLE_EQ(player.rgbuilding[0]->getValueResBuilt(), 10);
             EXPECT_EQ(player.rgbuilding[1]->level(), 1);
         }},
        {"two unfinished copies of a stack keep the later when a finished original stands",
         current({{"buildings",
                   {{"0", {{"kbuildable", "Keep"}, {"Lumber", 10}}},
                    {"1", {{"kbuildable", "Keep"}, {"fPhaseFinished", true}, {"fAttrbCollected", true},
                           {"cKbuildableComplete", 3}}},
                    {"2", {{"kbuildable", "Keep"}, {"Lumber", 20}}}}}}),
         {},
         [](const Player& player, const RecordedNotices&) {
             // Beside the finished stack, the unfinished copy with 20 lumber wins over the one
             // with 10, the reverse of the farm row. The finished building comes first in the
             // list.
             ASSERT_EQ(player.rgbuilding.size(), 2u);
             EXPECT_TRUE(player.rgbuilding[0]->fPhaseFinished());
             EXPECT_DOUBLE_EQ(player.rgbuilding[1]->getValueResBuilt(), 20);
         }},
    };
    for (const MigrationCase& c : cases) {
        SCOPED_TRACE(c);
        // All rows share one fixture whose TearDown runs once, after the loop, so the state that
        // rows depend on is put back here.
        Player::inst().clear();
        KresourceConfined::Stamina.setValueCanHarvestTotal(0);
        NewGamePlus::iNewGamePlus = 0;
        KartifactPower::MagicMushroom.reset();
        // Emptied after the resets, so the recorder holds nothing but what this row causes.
        told->messages.clear();
        // Runs after the resets, which would undo its settings, and before the load, which reads
        // them.
        if (c.before) c.before();
        load(c.section);
        c.expect(Player::inst(), *told);
    }
}

TEST_F(PlayerSectionMigrationTest, FoundShipsRaiseTheLimitsOfTheFirstShipKinds) {
    // The limits are read before any load and the checks are relative to them, so the test does
    // not depend on the numbers in the table.
    const int knarr = Kship::Knarr->maxCanBuild;
    const int galley = Kship::Galley->maxCanBuild;
    const int clipper = Kship::Clipper->maxCanBuild;
    for (int cLoad = 1; cLoad <= 2; ++cLoad) {
        SCOPED_TRACE(testing::Message() << "load " << cLoad);
        Player::inst().clear();
        load(current({{"cShipFound", 2}}));
        EXPECT_EQ(Player::inst().cShipFound, 2);
        EXPECT_EQ(Kship::Knarr->maxCanBuild, knarr + 1) << "a second load raises nothing twice";
        // The 2 finds raise two kinds by 1 each, Knarr and Galley, and leave Clipper as it was.
        EXPECT_EQ(Kship::Galley->maxCanBuild, galley + 1);
        EXPECT_EQ(Kship::Clipper->maxCanBuild, clipper);
    }
    // No clear comes before this load, so the load itself must take the earlier raise back.
    load(current({{"cShipFound", 0}}));
    EXPECT_EQ(Kship::Knarr->maxCanBuild, knarr) << "a save with fewer finds has the lower limits";
}

TEST_F(PlayerSectionMigrationTest, BlueprintStatesAndHiddenKindsComeBackByName) {
    Kbuildable& farm = *Kbuildable::fromName("Farm");
    Kbuildable& library = *Kbuildable::fromName("Library");
    Kbuildable& wholeCity = *Kbuildable::fromName("Full City");
    BuildPhase* locked = nullptr;
    int lockedLevel = 0;
    Kbuildable* lockedKind = nullptr;
    // Finds a locked phase in the catalogue instead of relying on a fixed one. Once locked is set
    // the inner loop no longer runs, so the first match stays. Kind and level are kept because a
    // blueprint record names its phase by these two.
    for (Kbuildable* kind : Kbuildable::rg())
        for (int i = 0; !locked && i < static_cast<int>(kind->getRgbuildPhase().size()); ++i)
            if (kind->getBuildPhaseAt(i)->fBlueprintLocked()) {
                locked = kind->getBuildPhaseAt(i);
                lockedLevel = i;
                lockedKind = kind;
            }
    // Both asserts are preconditions: locked is dereferenced below, and a library that was already
    // visible could not show that the load reveals it.
    ASSERT_NE(locked, nullptr);
    ASSERT_TRUE(library.fHidden());
    // Read before the load, because the Whole City is not in the hidden list either and still must
    // not be shown for that reason.
    const bool fWholeCityHidden = wholeCity.fHidden();

    // The first blueprint record matches the phase found above. The second names an unknown kind
    // and the third asks for level 99 of Farm; neither may make the check refuse the section or
    // keep the hidden list from loading.
    load(current({{"blueprints",
                   {{"rgobjectBlueprint",
                     {{{"kbuildable", lockedKind->getName()}, {"level", lockedLevel}, {"fBlueL", false}, {"fBlueUS", true},
                       {"fBuildUS", true}},
                      {{"kbuildable", "Castle of Nowhere"}, {"level", 0}, {"fBlueL", false}},
                      {{"kbuildable", "Farm"}, {"level", 99}, {"fBlueL", false}}}}}},
                  {"hidden", {{"rgobjectHidden", {{{"kbuildable", "Farm"}, {"fHid", true}}}}}}}));
    EXPECT_FALSE(locked->fBlueprintLocked());
    EXPECT_TRUE(locked->fBlueprintUnlockedSeen);
    EXPECT_TRUE(locked->fBuildingUnlockedSeen);
    EXPECT_TRUE(farm.fHidden());
    EXPECT_FALSE(library.fHidden()) << "every kind not listed is shown";
    EXPECT_EQ(wholeCity.fHidden(), fWholeCityHidden) << "the Whole City keeps its own rule";

    // The save has to name the farm again. Otherwise its hidden state would be lost at the next
    // load, which shows every kind not listed.
    const SaveObject written = Player::inst().getObjectSave();
    bool fFarmHidden = false;
    for (const SaveObject& record : written.at("hidden").at("rgobjectHidden"))
        fFarmHidden = fFarmHidden || record.at("kbuildable") == "Farm";
    EXPECT_TRUE(fFarmHidden);
}

struct BadSectionCase {
    const char* name;
    SaveObject section;
    // The refusal must mention this key, so a section refused with a text about something else
    // fails the case.
    const char* key;
    friend std::ostream& operator<<(std::ostream& os, const BadSectionCase& c) { return os << c.name; }
};

TEST_F(PlayerSectionMigrationTest, NumbersThatDriveLoopsOrAllocationAreRefusedBeforeAnythingLoads) {
    // Each section holds one top-level key, so it is clear which one the refusal has to name.
    // Nothing is loaded here: checkObject must judge the tree alone, before a number such as 1e12
    // levels could drive a loop.
    const std::vector<BadSectionCase> cases{
        {"more ships found than there are kinds", {{"cShipFound", 8}}, "cShipFound"},
        {"ships found below none", {{"cShipFound", -1}}, "cShipFound"},
        {"a stone count as text", {{"stone", {{{"name", "Gem"}, {"value", "9"}}}}}, "stone"},
        {"a stone count that is no number", {{"stone", {{{"name", "Gem"}, {"value", nullptr}}}}}, "stone"},
        {"a used count without a name", {{"stoneUsed", {{{"value", 3}}}}}, "stoneUsed"},
        {"a daily stone of a billion levels", {{"dailyreward", {{{"level", 1e12}}}}}, "dailyreward"},
        {"a level bonus without a level", {{"levelbonus", {{{"seed", 3}}}}}, "levelbonus"},
        {"stones as a map", {{"stone", {{"Gem", 3}}}}, "stone"},
        {"a blueprint state of a fractional level",
         {{"blueprints", {{"rgobjectBlueprint", {{{"kbuildable", "Farm"}, {"level", 0.5}}}}}}},
         "blueprints"},
        {"a map without its distance", {{"map", {SaveObject::object()}}}, "map"},
        {"a countdown with no end", {{"timeleftStarterPack", nullptr}}, "timeleftStarterPack"},
        {"an exploring time below none", {{"dtickExplore", -5}}, "dtickExplore"},
        {"a leaderboard name as a number", {{"leaderinfo", {{"username", 5}}}}, "leaderinfo"},
    };
    for (const BadSectionCase& c : cases) {
        SCOPED_TRACE(c);
        const std::string why = Player::checkObject(c.section);
        EXPECT_NE(why.find(c.key), std::string::npos) << why;
    }
    SaveObject longList = SaveObject::array();
    // These records have the level that the levelbonus row above lacks, so what is left to refuse
    // is the length of 100'001. The wording of the refusal is not checked here.
    for (int i = 0; i < 100'001; ++i) longList.push_back({{"level", 1}});
    EXPECT_NE(Player::checkObject({{"levelbonus", longList}}), "");
}

}  // namespace
