/*
 * Follows the player's state into a save section and back: what getObjectSave writes, what
 * checkObject refuses and what loadFromObject restores. The round trips write a section, clear the
 * player and load it again, so that a value kept only in memory is told apart from a saved one.
 * Loaded keys that no field owns are carried into the next save until a clear drops them. The
 * direct text writer has to agree with the tree writer.
 */
#include "PlayerFixture.h"

#include <algorithm>

#include "data/Account.h"
#include "data/NewGamePlus.h"
#include "data/PlayerSection.h"
#include "data/treasure/Ktreasure.h"

namespace {

TEST_F(PlayerTest, TheSectionCarriesThePlayedTimesAndTheFlagsTheContainerReads) {
    Player& player = Player::inst();
    player.dtickPlayed = 90'000;
    player.dtickWaited = 3'600'000;
    player.fLoggedIn = true;
    // getObjectSave turns this flag on as a side effect, so it starts off here to make the change
    // visible. It is static and is set back at the end of the test.
    Account::fFloxTransfer = false;
    const SaveObject section = player.getObjectSave();
    EXPECT_EQ(section.at("dtickPlayed"), 90'000);
    EXPECT_EQ(section.at("dtickWaited"), 3'600'000);
    EXPECT_EQ(section.at("fLoggedIn"), true);
    EXPECT_EQ(section.at("iNewGamePlus"), 0);
    EXPECT_EQ(section.at("fClearSteamXmas"), true);
    EXPECT_EQ(section.at("fForceServerLoad"), false) << "only an operator forces the server's copy";
    EXPECT_TRUE(Account::fFloxTransfer) << "a written section lets the next save go to the server";
    Account::fFloxTransfer = false;
}

TEST_F(PlayerTest, ALoadedSectionComesBackWithTheKeysNoOwnerWritesYet) {
    // rgdealOld and multiplierXP must come out again as they went in, while fWorkersConverted and
    // dtickPlayed land in fields of the player.
    const SaveObject loaded = {{"dtickPlayed", 5000}, {"fWorkersConverted", true}, {"rgdealOld", {{"0", {{"k", 1}}}}},
                               {"multiplierXP", 3}};
    Player& player = Player::inst();
    ASSERT_EQ(Player::checkObject(loaded), "");
    player.loadFromObject(loaded);
    EXPECT_DOUBLE_EQ(player.dtickPlayed, 5000);
    EXPECT_DOUBLE_EQ(player.dtickWaited, 0) << "a section without it waited nothing";
    EXPECT_TRUE(player.fWorkersConverted);
    // Moves the live value away from the loaded one: 6000 in the written section shows that the
    // field is saved and not the old 5000 carried over.
    player.dtickPlayed += 1000;
    const SaveObject written = player.getObjectSave();
    EXPECT_EQ(written.at("dtickPlayed"), 6000);
    EXPECT_EQ(written.at("rgdealOld"), loaded.at("rgdealOld"));
    EXPECT_EQ(written.at("multiplierXP"), 3);
    player.clear();
    EXPECT_FALSE(player.getObjectSave().contains("rgdealOld")) << "a new game carries nothing of the old one";
}

TEST_F(PlayerTest, AnUnreadableSectionIsRefusedNamingItsKey) {
    struct Case {
        const char* key;
        SaveObject value;
    };
    // One wrong form per row: text for a number, a negative time, a fraction for a count of
    // levels, and a number for a flag, so 1 is not taken as true.
    for (const Case& c : {Case{"dtickPlayed", "long"}, Case{"dtickWaited", -1}, Case{"iNGPSold", 1.5},
                          Case{"fLoggedIn", 1}}) {
        SCOPED_TRACE(c.key);
        const std::string why = Player::checkObject({{c.key, c.value}});
        EXPECT_NE(why.find(c.key), std::string::npos) << why;
    }
}

TEST_F(PlayerTest, ANewGamePlusLevelBeyondTheHighestASaveHoldsIsRefused) {
    // The level drives the loops that copy the kind tables, so it is refused before anything loads.
    struct Case {
        const char* key;
        double value;
    };
    // The first level that is too high. The last check of the test accepts kLevelMax itself, so
    // the bound is inclusive.
    const double over = NewGamePlus::kLevelMax + 1;
    for (const Case& c : {Case{"iNewGamePlus", over}, Case{"iNewGamePlus", -1}, Case{"iNewGamePlus", 1e9},
                          Case{"iNGPSold", over}, Case{"cHighestNGP", over}, Case{"cDivisor", -1}}) {
        SCOPED_TRACE(testing::Message() << c.key << " " << c.value);
        const std::string why = Player::checkObject({{c.key, c.value}});
        EXPECT_NE(why.find(c.key), std::string::npos) << why;
    }
    EXPECT_EQ(Player::checkObject({{"iNewGamePlus", NewGamePlus::kLevelMax}, {"cHighestNGP", NewGamePlus::kLevelMax}}),
              "");
}

TEST_F(PlayerTest, TheNewGamePlusStateComesBackWithTheDivisorOfTheSoldLevels) {
    struct Case {
        int level, sold;
        // The smaller of level and sold: level 2 with 5 sold loads as 2.
        int soldLoaded;
    };
    for (const Case& c : {Case{7, 3, 3}, Case{4, 4, 4}, Case{2, 5, 2}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", sold " << c.sold);
        Player& player = Player::inst();
        player.clear();
        // The divisor is saved as 0 in every case, yet has to come back equal to the sold levels,
        // so the load derives it instead of taking the stored number.
        player.loadFromObject({{"iNewGamePlus", c.level},
                               {"iNGPSold", c.sold},
                               {"cHighestNGP", 9},
                               {"fNewGameStuck", true},
                               {"cDivisor", 0}});
        EXPECT_EQ(player.iNGPSold(), c.soldLoaded) << "no level above the current one is sold";
        EXPECT_EQ(player.cDivisor(), c.soldLoaded) << "stored values are divided by the sold levels";
        EXPECT_EQ(player.cHighestNGP, 9);
        EXPECT_TRUE(player.fNewGameStuck);
        // The next save carries the corrected numbers: 5 sold at level 2 is written back as 2 sold
        // with a divisor of 2.
        const SaveObject written = player.getObjectSave();
        EXPECT_EQ(written.at("iNGPSold"), c.soldLoaded);
        EXPECT_EQ(written.at("cDivisor"), c.soldLoaded);
        EXPECT_EQ(written.at("cHighestNGP"), 9);
        EXPECT_EQ(written.at("fNewGameStuck"), true);
    }
}

}  // namespace

namespace {

// Each first-stone explanation shows once, and the save remembers it: after a save and a load,
// as after a restart, the kind's next stone explains nothing.
TEST_F(PlayerTest, EachStoneExplanationShowsOnceAlsoAcrossASaveAndLoad) {
    Player& player = Player::inst();
    // A reset keeps the New Game+ stone's flag, so an earlier New Game+ stone of the run spent it.
    SaveObject unexplained = player.getObjectSave();
    unexplained["fFirstNewGameStone"] = true;
    ASSERT_EQ(Player::checkObject(unexplained), "");
    player.loadFromObject(unexplained);
    for (KstoneOther* kind : {&KstoneOther::Sheep, &KstoneOther::Treasure, &KstoneOther::City, &KstoneOther::Mine,
                              &KstoneOther::Gem, &KstoneOther::Sailing, &KstoneOther::NewGameBuild}) {
        // clear leaves the stones in place and clearOut drops them, so both calls are needed to
        // begin a new game with no stones.
        player.clearOut();
        player.clear();
        told->stonesExplained.clear();
        // The third argument keeps its default here; with false, as other tests pass it, the stone
        // would be added without an explanation.
        player.addStone(*kind, 1);
        ASSERT_EQ(told->stonesExplained.size(), 1U) << kind->name();
        const SaveObject written = player.getObjectSave();
        // Wipes what the player remembers, so the second stone can stay silent only through what
        // the load brings back.
        player.clear();
        ASSERT_EQ(Player::checkObject(written), "");
        player.loadFromObject(written);
        player.addStone(*kind, 1);
        // Other kinds may be explained meanwhile: a load can hand out gems.
        const auto& told_ = told->stonesExplained;
        EXPECT_EQ(std::count(told_.begin(), told_.end(), kind), 1) << kind->name() << " explained again after a load";
    }
}

}  // namespace

namespace {

TEST_F(PlayerTest, TheSectionsTextIsTheTextOfItsTree) {
    Player& player = Player::inst();
    // The quotes inside the deal need escaping, so a text writer that copied carried strings raw
    // would differ from the tree.
    const SaveObject carried = {{"dtickPlayed", 5000}, {"rgdealOld", {{"0", {{"k", "a \"quoted\" deal"}}}}}};
    player.loadFromObject(carried);
    struct Case {
        const char* name;
        std::vector<std::pair<Ktreasure*, int>> chests;
    };
    const Case cases[] = {
        {"no chests", {}},
        {"chests of every kind, locks open and shut",
         {{&Ktreasure::Bronze, 3}, {&Ktreasure::Silver, 0}, {&Ktreasure::Gold, 2}, {&Ktreasure::Platinum, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player.rgtreasure.clear();
        for (const auto& [kind, cLock] : c.chests) player.rgtreasure.push_back(std::make_unique<Treasure>(*kind, cLock));
        // Puts map data into the section as well. It is not cleared between the cases but after
        // the loop.
        player.addMapMeters(120);
        const std::string text = PlayerSection::writeText(player);
        // The comparison is exact, so key order, spacing and number format have to match too.
        EXPECT_EQ(text, PlayerSection::write(player).dump());
        const SaveObject read = SaveObject::parse(text);
        // at() throws on a missing key, so the treasure list must be written even when there are
        // no chests.
        EXPECT_EQ(read.at("treasure").size(), c.chests.size());
        EXPECT_EQ(read.at("rgdealOld"), carried.at("rgdealOld")) << "the keys carried are in the text too";
    }
    player.rgtreasure.clear();
    player.rgmap.clear();
}

TEST_F(PlayerTest, TheFirstChestIsExplainedOnceAlsoAcrossASaveAndLoad) {
    Player& player = Player::inst();
    // With true, the clear also forgets that chests were explained, so the count starts from a
    // known state.
    player.clear(true);
    player.addTreasure(std::make_unique<Treasure>(Ktreasure::Bronze));
    player.addTreasure(std::make_unique<Treasure>(Ktreasure::Bronze));
    EXPECT_EQ(told->cTreasureExplained, 1);
    const SaveObject written = player.getObjectSave();
    player.clear();
    player.loadFromObject(written);
    // A chest of another kind raises no new explanation, so the memory covers chests as a whole
    // and not each kind.
    player.addTreasure(std::make_unique<Treasure>(Ktreasure::Silver));
    EXPECT_EQ(told->cTreasureExplained, 1) << "a restarted game remembers";
    player.clear(true);
    player.addTreasure(std::make_unique<Treasure>(Ktreasure::Silver));
    // The recorder is not emptied during the test, so the count goes from 1 to 2.
    EXPECT_EQ(told->cTreasureExplained, 2) << "a complete reset explains again";
    player.rgtreasure.clear();
}

}  // namespace
