/*
 * Checks that a purchase id pays out once, and only when the game is able to save the result.
 * Tests send purchases through ShopCommands, then compare the live Player with what is read back
 * from a guest store in a temporary folder, so a grant that reached memory but not the save shows
 * up. The server date is fixed because bag sizes depend on it. Player and the artifacts outlive a
 * single test, so the fixture clears what purchases change. The final test runs without the
 * fixture and covers the shop table and its parser.
 */
#include "data/ShopCommands.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>

#include "PlayerFixture.h"
#include "app/LangH.h"
#include "data/Kbuybag.h"
#include "data/KbuybagItem.h"
#include "data/KbuybagStarterPack.h"
#include "data/Player.h"
#include "data/artifacts/ArtifactAutoClicker.h"
#include "data/artifacts/KartifactPower.h"
#include "data/stones/Kstone.h"
#include "helpers/SaveHelper.h"
#include "helpers/TimeHelper.h"
#include "support/GuestSaveStore.h"
#include "support/TempDir.h"

namespace {

// What a grant answered, in a word.
std::string answer(const CommandResult<ShopCommands::Granted>& result) {
    // A finished grant is told apart by fGrantedBefore alone. For the rest the localized refusal
    // text is compared, and a text that is neither of the two known ones is passed through whole,
    // so a failed expectation prints it.
    if (result.fDone) return result.changed.fGrantedBefore ? "granted before" : "granted";
    return result.refusal == LS("shop.refused.waiting") ? "waiting" : result.refusal == LS("shop.refused.unknown") ? "refused" : result.refusal;
}

// A guest's game saving to a store of its own, on a known day.
class ShopCommandsTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        TimeHelper::setDateServer(dateNoon);
        connectGuestSaves(folder.path() / "store.sqlite");
        // A fatal failure here ends SetUp, and GoogleTest then skips the test body, so no test
        // runs against a missing store.
        ASSERT_NE(SaveHelper::getLocalSave(), nullptr);
        Player::inst().stPurchaseGranted.clear();
        Player::inst().stSpent.clear();
    }
    void TearDown() override {
        SaveHelper::clearForTests();
        Player::inst().stPurchaseGranted.clear();
        Player::inst().stSpent.clear();
        // The casts give the braced list one element type, which the loop needs to deduce it. The
        // artifacts are static objects, so one collected here would still be owned in the next
        // test.
        for (Kartifact* kartifact : {static_cast<Kartifact*>(&KartifactPower::SupportCoin),
                                     static_cast<Kartifact*>(&KartifactPower::ShipBottle),
                                     static_cast<Kartifact*>(&ArtifactAutoClicker::AutoClick)})
            kartifact->reset();
        PlayerTest::TearDown();
    }

    static double gems() { return Player::inst().getStoneValue(KstoneOther::Gem); }
    // The gem stones the stored save holds.
    static double gemsSaved() {
        // -1 means there is no save at all, while 0 below means a save without a gem record. A
        // test expecting 0 gems therefore can't pass just because nothing was written.
        const auto saved = SaveHelper::getObjectSave();
        if (!saved) return -1;
        for (const auto& stone : saved->at("Player").at("stone"))
            if (stone.at("name") == KstoneOther::Gem.name()) return stone.at("value").get<double>();
        return 0;
    }
    static std::string grantedSaved() {
        const auto saved = SaveHelper::getObjectSave();
        return saved ? saved->at("Player").value("stPurchaseGranted", std::string()) : std::string();
    }
    // The lookup answers null for an id it doesn't know and the result is dereferenced at once, so
    // pass only names from the shipped table.
    static const Kbuybag& bag(const char* name) { return *Kbuybag::fromProductId(Kbuybag::productIdOf(name)); }

    // 7 March 2024, noon UTC: neither it nor the day before has a flash sale, which would double the bags.
    static constexpr double dateNoon = 1'709'812'800'000.0;
    // As a member it is destroyed with the fixture object, after TearDown has cleared the save
    // helper, so the folder is still there while the store is in use.
    testsupport::TempDir folder;
};

}  // namespace

TEST_F(ShopCommandsTest, APurchaseGrantsItsBagOnceSavedWithItsId) {
    const Kbuybag& pouch = bag("Pouch of Gems");
    const auto granted = ShopCommands::grantPurchase("test-1", pouch.stid());
    ASSERT_EQ(answer(granted), "granted");
    EXPECT_EQ(granted.changed.kbuybag, &pouch);
    const double cGem = gems();
    // A roll of 10 gives 10 × 1.3 = 13 and a roll of 12 gives 15.6. The upper bound of 15 means
    // the fraction is not paid out.
    EXPECT_GE(cGem, 13);
    EXPECT_LE(cGem, 15) << "10 to 12 raised by 30%";
    // The loot lists one entry per gem, not one entry per kind of stone.
    EXPECT_EQ(static_cast<double>(granted.changed.rgloot.size()), cGem);
    EXPECT_DOUBLE_EQ(gemsSaved(), cGem) << "written out with the grant";
    EXPECT_EQ(grantedSaved(), "test-1");
    EXPECT_TRUE(ShopCommands::fRecorded("test-1"));
    EXPECT_FALSE(ShopCommands::fRecorded("test-2"));
    // Each price is followed by a comma, even the last one, unlike the purchase ids, which have
    // commas only between them.
    EXPECT_EQ(Player::inst().stSpent, "$1.99,") << "a paying player";

    // The same id again still counts as done, so a repeated delivery is answered as a success, but
    // the gems stay as they were.
    const auto again = ShopCommands::grantPurchase("test-1", pouch.stid());
    EXPECT_EQ(answer(again), "granted before");
    EXPECT_DOUBLE_EQ(gems(), cGem);
    EXPECT_EQ(answer(ShopCommands::grantPurchase("test-2", pouch.stid())), "granted") << "another purchase of the same bag";
    EXPECT_EQ(grantedSaved(), "test-1,test-2");
    EXPECT_TRUE(ShopCommands::fGranted("test-2"));
    // "test-" is the beginning of both recorded ids. It must not count as granted, so ids are
    // matched whole and not as a piece of the joined list.
    EXPECT_FALSE(ShopCommands::fGranted("test-"));
}

TEST_F(ShopCommandsTest, UnderASaveLockAPurchaseWaitsAndThenGrants) {
    const Kbuybag& pouch = bag("Pouch of Gems");
    SaveHelper::addSaveLock("progressreset");
    // While a save lock is held the purchase is put off before anything changes: no loot, no gems,
    // no recorded id. That is why the same id can be granted in full once the lock is gone.
    const auto waiting = ShopCommands::grantPurchase("test-7", pouch.stid());
    EXPECT_EQ(answer(waiting), "waiting");
    EXPECT_TRUE(waiting.changed.rgloot.empty());
    EXPECT_DOUBLE_EQ(gems(), 0) << "nothing the save could not record";
    EXPECT_FALSE(ShopCommands::fGranted("test-7"));
    EXPECT_FALSE(ShopCommands::fRecorded("test-7"));
    SaveHelper::removeSaveLock("progressreset");
    EXPECT_EQ(answer(ShopCommands::grantPurchase("test-7", pouch.stid())), "granted");
    EXPECT_GT(gemsSaved(), 0);
    EXPECT_EQ(grantedSaved(), "test-7");
}

TEST_F(ShopCommandsTest, UnknownProductsAndIdsThatCannotBeRecordedAreRefused) {
    struct Case {
        const char* idPurchase;
        std::string idProduct;
    };
    const std::string pouch = bag("Pouch of Gems").stid();
    // The first case has a good id and an unknown product, the others a good product and a bad id.
    // Ids are stored joined by commas, so "a,b" would read back as two purchases.
    for (const Case& c : {Case{"test-1", "vornhall.no_such_bag"}, Case{"", pouch}, Case{"a,b", pouch},
                          Case{"id with blanks", pouch}}) {
        EXPECT_EQ(answer(ShopCommands::grantPurchase(c.idPurchase, c.idProduct)), "refused") << c.idPurchase;
    }
    // 201 characters is over the accepted length.
    EXPECT_EQ(answer(ShopCommands::grantPurchase(std::string(201, 'x'), pouch)), "refused");
    EXPECT_DOUBLE_EQ(gems(), 0);
    EXPECT_TRUE(Player::inst().stPurchaseGranted.empty());
}

TEST_F(ShopCommandsTest, ItemsGrantTheirArtifactsAndTheStarterPackItsGemsCoinAndAutoClick) {
    ArtifactAutoClicker& autoClick = ArtifactAutoClicker::AutoClick;
    const auto& items = KbuybagItem::rg();
    // The test relies on positions: 0 and 1 are the two artifacts, and the Auto Click levels start
    // at 2, so items[2] brings level 1 and items[3] level 2.
    ASSERT_EQ(items.size(), 9u);
    EXPECT_EQ(items[0]->name(), "Ship in a Bottle");
    EXPECT_EQ(items[1]->name(), "Support Coin");
    // Only the next Auto Click level is on sale.
    auto autoClickOnSale = [&] {
        // Joining the names of whatever is on sale lets one comparison prove both that the right
        // level is offered and that no other is.
        std::string names;
        for (std::size_t i = 2; i < items.size(); ++i)
            if (items[i]->fShow()) names += items[i]->name() + ";";
        return names;
    };
    EXPECT_EQ(autoClickOnSale(), "Auto Click 1;");
    ASSERT_EQ(answer(ShopCommands::grantPurchase("test-1", items[2]->stid())), "granted");
    EXPECT_EQ(autoClick.level(), 1);
    EXPECT_EQ(autoClickOnSale(), "Auto Click 2;");
    ASSERT_EQ(answer(ShopCommands::grantPurchase("test-2", items[3]->stid())), "granted");
    EXPECT_EQ(autoClick.level(), 2);
    ASSERT_EQ(answer(ShopCommands::grantPurchase("test-3", items[0]->stid())), "granted");
    EXPECT_TRUE(KartifactPower::ShipBottle.fCollected());
    EXPECT_FALSE(items[0]->fShow()) << "owned, off sale";

    const KbuybagStarterPack& pack = *KbuybagStarterPack::rg().at(0);
    EXPECT_FALSE(pack.fShow()) << "only while its offer runs";
    // The grant goes through although the pack is not on show, so a purchase doesn't depend on the
    // offer still running when it arrives.
    ASSERT_EQ(answer(ShopCommands::grantPurchase("test-4", pack.stid())), "granted");
    // 80 × 1.3 = 104 is the whole balance, so the three item purchases before it added no gems.
    EXPECT_DOUBLE_EQ(gems(), 104) << "80 raised by 30%";
    EXPECT_TRUE(KartifactPower::SupportCoin.fCollected());
    // Level 2 was already owned, and the pack still ends at its own fixed level instead of adding
    // to it.
    EXPECT_EQ(autoClick.level(), KbuybagStarterPack::levelAutoClick);
    EXPECT_DOUBLE_EQ(gemsSaved(), 104);
}

TEST_F(ShopCommandsTest, TheFreeGemIsCollectedOnceADayAndSaved) {
    Player& player = Player::inst();
    tick();
    ASSERT_TRUE(player.fFreeGemReady());
    EXPECT_TRUE(ShopCommands::collectFreeGem().fDone);
    EXPECT_FALSE(player.fFreeGemReady());
    EXPECT_DOUBLE_EQ(gems(), 1);
    EXPECT_DOUBLE_EQ(gemsSaved(), 1);
    EXPECT_EQ(ShopCommands::collectFreeGem().refusal, LS("shop.refused.free_gem")) << "a second tap the same day";
    EXPECT_DOUBLE_EQ(gems(), 1);
    // 86,400,000 milliseconds are 24 hours, which makes it noon on 8 March.
    TimeHelper::setDateServer(dateNoon + 86'400'000);
    tick();
    EXPECT_TRUE(player.fFreeGemReady()) << "back the next day";
    EXPECT_TRUE(ShopCommands::collectFreeGem().fDone);
    EXPECT_DOUBLE_EQ(gemsSaved(), 2);
}

TEST(KbuybagTableTest, TheShippedTableReadsAndABrokenOneIsRefusedWhole) {
    ASSERT_EQ(Kbuybag::rg().size(), 7u);
    EXPECT_EQ(std::count_if(Kbuybag::rg().begin(), Kbuybag::rg().end(), [](const Kbuybag* bag) { return bag->fShow(); }), 6)
        << "the half-price gems only their offer sells";
    EXPECT_EQ(Kbuybag::rg()[0]->stid(), "vornhall.pouch_of_gems");
    EXPECT_EQ(Kbuybag::rg()[0]->stPrice(), "$1.99");
    EXPECT_EQ(Kbuybag::rg()[0]->desc(), "13 to 15 " + KstoneOther::Gem.nameDisplay() + "s");
    // The lookup covers the items too, although they are kept in a list of their own beside the
    // seven bags.
    EXPECT_EQ(Kbuybag::fromProductId("vornhall.ship_in_a_bottle"), KbuybagItem::rg()[0]);
    EXPECT_EQ(Kbuybag::fromProductId("vornhall.nothing"), nullptr);
    // In order: text that doesn't parse, a row with fields missing, an unknown stone, a minimum of
    // 3 above a maximum of 2, and a maximum that is too large. The last three rows are otherwise
    // complete, so a single field is what gets them refused.
    for (const char* broken :
         {"not json", R"({"bags": [{"name": "A"}]})",
          R"({"bags": [{"name": "A", "stone": "Nope", "min": 1, "max": 2, "blueprints": 0, "price": "$1", "dollars": 1, "picture": 1}]})",
          R"({"bags": [{"name": "A", "stone": "Gem", "min": 3, "max": 2, "blueprints": 0, "price": "$1", "dollars": 1, "picture": 1}]})",
          R"({"bags": [{"name": "A", "stone": "Gem", "min": 1, "max": 9999999, "blueprints": 0, "price": "$1", "dollars": 1, "picture": 1}]})"}) {
        std::string error;
        // An empty table together with an error text is how the parser reports failure; no partly
        // read rows come back.
        EXPECT_TRUE(Kbuybag::parseTable(broken, error).empty()) << broken;
        EXPECT_FALSE(error.empty()) << broken;
    }
}
