/*
 * Checks the player's section of a save from both ends: what getObjectSave writes, and what
 * checkObject and loadFromObject make of a given section. The one player instance is shared, so
 * the fixture's reset before a test supplies the defaults the expectations count on, such as a
 * waited time of 0.
 */
#include "PlayerFixture.h"

#include "data/Account.h"

namespace {

TEST_F(PlayerTest, TheSectionCarriesThePlayedTimesAndTheFlagsTheContainerReads) {
    Player& player = Player::inst();
    player.dtickPlayed = 90'000;
    player.dtickWaited = 3'600'000;
    player.fLoggedIn = true;
    // Writing a section raises this flag as a side effect. It is lowered first to make the change
    // visible, and lowered again at the end because it is static and would outlast the test.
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
    const SaveObject loaded = {{"dtickPlayed", 5000}, {"fWorkersConverted", true}, {"ships", {{"0", {{"k", 1}}}}},
                               {"multiplierXP", 3}};
    Player& player = Player::inst();
    ASSERT_EQ(Player::checkObject(loaded), "");
    player.loadFromObject(loaded);
    EXPECT_DOUBLE_EQ(player.dtickPlayed, 5000);
    EXPECT_DOUBLE_EQ(player.dtickWaited, 0) << "a section without it waited nothing";
    EXPECT_TRUE(player.fWorkersConverted);
    // The sum 5000 + 1000 = 6000 shows that this key is written from the live field, while ships
    // and multiplierXP are written back as they were loaded.
    player.dtickPlayed += 1000;
    const SaveObject written = player.getObjectSave();
    EXPECT_EQ(written.at("dtickPlayed"), 6000);
    EXPECT_EQ(written.at("ships"), loaded.at("ships"));
    EXPECT_EQ(written.at("multiplierXP"), 3);
    player.clear();
    EXPECT_FALSE(player.getObjectSave().contains("ships")) << "a new game carries nothing of the old one";
}

TEST_F(PlayerTest, AnUnreadableSectionIsRefusedNamingItsKey) {
    struct Case {
        const char* key;
        SaveObject value;
    };
    // The values break different rules: text for a number, a negative time, a fraction for a count
    // and a number for a flag.
    for (const Case& c : {Case{"dtickPlayed", "long"}, Case{"dtickWaited", -1}, Case{"iNGPSold", 1.5},
                          Case{"fLoggedIn", 1}}) {
        SCOPED_TRACE(c.key);
        const std::string why = Player::checkObject({{c.key, c.value}});
        EXPECT_NE(why.find(c.key), std::string::npos) << why;
    }
}

}  // namespace
