/*
 * Checks the static identity in Account, made of email, platformid and playerid: who counts as a
 * guest, what the save section holds and what logout clears. The last test covers AccountCommands,
 * which refuses to transfer a save a second time.
 */
#include "data/Account.h"

#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "data/Player.h"
#include "data/commands/AccountCommands.h"
#include "helpers/FloxH.h"
#include "helpers/FloxLinks.h"

namespace {

class AccountTest : public testing::Test {
protected:
    void SetUp() override { Account::init(std::nullopt, std::nullopt, std::nullopt); }
    void TearDown() override {
        Account::init(std::nullopt, std::nullopt, std::nullopt);
        // The links can hold a lambda that refers to a test's local variables, so they must not
        // outlive the test.
        FloxH::setLinks({});
    }
};

TEST_F(AccountTest, GuestIsWhoeverHasNeitherEmailNorPlatformId) {
    EXPECT_TRUE(Account::fGuest());
    // A player id alone leaves the player a guest.
    Account::init(std::nullopt, std::nullopt, "p1");
    EXPECT_TRUE(Account::fGuest());
    Account::init("a@b.c", std::nullopt, std::nullopt);
    EXPECT_FALSE(Account::fGuest());
    Account::init(std::nullopt, "steam-7", std::nullopt);
    EXPECT_FALSE(Account::fGuest());
}

TEST_F(AccountTest, SectionHoldsOnlyWhatIsSetAndLoadKeepsWhatIsMissing) {
    Account::init("a@b.c", std::nullopt, "p1");
    EXPECT_EQ(Account::getObjectSave(), (nlohmann::json{{"email", "a@b.c"}, {"playerid", "p1"}}));

    // The e-mail is absent and stays, the player id is replaced, and 42 is ignored because a
    // platform id must be text.
    Account::loadFromObject({{"playerid", "p2"}, {"platformid", 42}});
    EXPECT_EQ(Account::email, "a@b.c");
    EXPECT_EQ(Account::playerid, "p2");
    // A value of the wrong kind is not taken.
    EXPECT_FALSE(Account::platformid);
    Account::loadFromObject(nlohmann::json::array());
    EXPECT_EQ(Account::playerid, "p2");
}

TEST_F(AccountTest, LogoutForgetsEverythingAndSavesLocally) {
    int cSaves = 0;
    FloxLinks links;
    links.save = [&] {
        ++cSaves;
        // Seen from inside the save: the identity is already cleared when it runs, so what is
        // stored is a guest.
        EXPECT_TRUE(Account::fGuest());
    };
    FloxH::setLinks(std::move(links));
    Account::init("a@b.c", "k", "p1");
    Account::logout();
    EXPECT_FALSE(Account::email || Account::platformid || Account::playerid);
    EXPECT_EQ(cSaves, 1);
}

}  // namespace

namespace {

class SaveTransferTest : public PlayerTest {};

}  // namespace

// The browser's save goes to an e-mail account once: a second transfer is refused before anything
// is asked of the server, and the game keeps that it is spent.
TEST_F(SaveTransferTest, ASpentSaveTransferIsRefused) {
    // The flag alone causes the refusal, and the completion callback is not called.
    Player::inst().fSaveTransfer = true;
    bool fDone = false;
    const auto result = AccountCommands::transferSave("player@example.com", "secret1", [&fDone] { fDone = true; });
    EXPECT_FALSE(result.fDone);
    EXPECT_EQ(result.refusal, "Your save has been transferred already.");
    EXPECT_FALSE(fDone);
    EXPECT_TRUE(Player::inst().fSaveTransfer);
}
