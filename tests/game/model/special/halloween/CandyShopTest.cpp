/*
 * Checks the shop's stock against the running event: which items are listed and at what price, how
 * many candies a bag yields, and what a granted purchase leaves behind. Each test starts the event
 * from an empty save, picks an item by its place in the list and grants it through ShopCommands by
 * order id and product id. Results are read from the live player, and in the purchase tests also
 * from the stored save or after ending the run and starting the event again. The Werewolf's lock
 * and the granted order ids outlive a test, so the fixture resets them around each one.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "HalloweenWorld.h"
#include "app/Ktimespecial.h"
#include "data/Player.h"
#include "data/ShopCommands.h"
#include "helpers/FlashSaleH.h"
#include "special/halloween/HalloweenShop.h"
#include "special/halloween/KbuybagCandy.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/MoonCookieGift.h"

namespace {

class CandyShopTest : public HalloweenWorld {
protected:
    void SetUp() override {
        HalloweenWorld::SetUp();
        // The purchases granted live in the city's player, which outlives a test.
        Player::inst().stPurchaseGranted.clear();
        // The empty save has to be stored before the event starts, so that the event loads from it
        // and not from what an earlier test saved.
        storeGame(SaveObject::object());
        startEvent();
    }
    void TearDown() override {
        // The Moon Generator's test leaves the Werewolf unlocked, while the test of the bag before
        // the first new game asserts that it is locked. Locking it here keeps the tests
        // independent of their order.
        Kmonster::Werewolf().setLocked(true);
        HalloweenWorld::TearDown();
    }

    // Asks the same conditions that double a bag at the moment of the call, so expected counts
    // hold on whatever day the tests run.
    static bool fDoubled() { return FlashSaleH::fFlashSale() || Ktimespecial::fHas(Ktimespecial::Winter); }
    // The index follows the table of the first test: 0 is the ward, 1 the generator, 2 to 7 the
    // bags by rising price. A change in the shop's order shifts the item that the other tests
    // pick.
    static Kbuybag& listed(std::size_t i) { return *data().rgkbuybag.at(i); }
    // The cast is unchecked, so pass only loot made by candy bags, where each entry is a
    // LootCandies.
    static double candies(const std::vector<std::shared_ptr<Loot>>& rgloot) {
        double c = 0;
        for (const auto& loot : rgloot) c += static_cast<const LootCandies&>(*loot).value;
        return c;
    }
    double heldTotal() const { return hplayer().getStoneValueTotal(); }
};

TEST_F(CandyShopTest, TheShopListsTheTwoItemsThenSixCandyBagsOverTheEventProducts) {
    const struct {
        const char* shown;
        const char* product;
        const char* price;
        double dollars;
        int cCandy;
    } rows[] = {
        {"Evil Eye Ward", "Evil Eye Ward", "$3.99", 5, 0},
        {"Moon Generator", "Moon Generator", "$3.99", 4, 0},
        {"Bite Size Bag", "Special Event Micro Bag", "$1.99", 2, 8},
        {"Snack Bag", "Special Event Mini Bag", "$4.99", 5, 22},
        {"Sticky Bag", "Special Event Novice Bag", "$9.99", 10, 51},
        {"All Night Bag", "Special Event Pro Bag", "$19.99", 20, 110},
        {"Tummy Ache Bag", "Special Event Mega Bag", "$49.99", 50, 240},
        {"Overflowing Bag", "Special Event King Bag", "$99.99", 100, 513},
    };
    // Asserted, not expected, because the loop indexes both lists by the same i and would run past
    // the shop's if that were shorter.
    ASSERT_EQ(data().rgkbuybag.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].shown);
        const Kbuybag& kbuybag = listed(i);
        EXPECT_EQ(kbuybag.name(), rows[i].shown);
        EXPECT_EQ(kbuybag.stid(), Kbuybag::productIdOf(rows[i].product));
        EXPECT_EQ(kbuybag.stPrice(), rows[i].price);
        EXPECT_EQ(kbuybag.dollars(), rows[i].dollars);
        // Compares addresses: the product id must lead back to this very object, since a purchase
        // is granted by id alone.
        EXPECT_EQ(Kbuybag::fromProductId(kbuybag.stid()), &kbuybag);
        // The ward and the generator are not candy bags, so the cast gives null and the 0 in their
        // rows is never compared.
        if (const auto* bag = dynamic_cast<const KbuybagCandy*>(&kbuybag)) {
            EXPECT_EQ(bag->cCandy(), rows[i].cCandy);
            EXPECT_EQ(bag->desc(), "Candies!");
            EXPECT_TRUE(bag->fShow());
        }
    }
    // The offer holds the Sticky Bag's 51 candies at $4.99 where the list asks $9.99. It stands
    // outside the list, so its lookup by product id is checked separately.
    const KbuybagCandy& offer = data().shop->kbuybagOffer();
    EXPECT_EQ(data().kbuybagOfferCurrency, &offer);
    EXPECT_EQ(offer.cCandy(), 51);
    EXPECT_EQ(offer.stPrice(), "$4.99");
    EXPECT_EQ(Kbuybag::fromProductId(offer.stid()), &offer) << "the offer's purchase is granted too";
    EXPECT_EQ(Kbuybag::fromProductId(data().shop->kbuybagReward().stid()), nullptr) << "never sold";
}

TEST_F(CandyShopTest, ABagHoldsItsCountRaisedAndDoubledInASaleOrInWinter) {
    // The normal column fits 1.3 times the count, rounded up: 8 gives 10.4 and so 11, and 110
    // gives 143 exactly. The doubled column is twice the plain count, not twice the raised one: 8
    // gives 16, not 22.
    const struct {
        int cCandy, normally, doubled;
    } rows[] = {{8, 11, 16},     {22, 29, 44},     {51, 67, 102}, {110, 143, 220},
                {240, 312, 480}, {513, 667, 1026}, {1, 2, 2},     {2, 3, 4}};
    for (const auto& row : rows) {
        EXPECT_EQ(KbuybagCandy::cCandyRaised(row.cCandy, false), row.normally) << row.cCandy;
        EXPECT_EQ(KbuybagCandy::cCandyRaised(row.cCandy, true), row.doubled) << row.cCandy;
    }
    for (Kbuybag* kbuybag : {&listed(2), &listed(5), static_cast<Kbuybag*>(&data().shop->kbuybagRewardBig())}) {
        const auto& bag = static_cast<const KbuybagCandy&>(*kbuybag);
        // Only the sum over the groups is fixed, however the candies are split among kinds: the
        // bag of 8 must total 11, or 16 when doubled.
        EXPECT_EQ(candies(bag.generateLoot()), KbuybagCandy::cCandyRaised(bag.cCandy(), fDoubled())) << bag.name();
    }
}

TEST_F(CandyShopTest, ABagBeforeTheFirstNewGameAndTheWerewolfHoldsNoEggNorCookieAndGroupsByCandy) {
    ASSERT_EQ(hplayer().iNewGame, 0);
    ASSERT_TRUE(Kmonster::Werewolf().fLocked());
    // The largest bag, of 513, makes 667 or 1026 candies, which gives an egg or a cookie the most
    // room to turn up.
    const auto rgloot = static_cast<const KbuybagCandy&>(listed(7)).generateLoot();
    std::map<std::string, int> seen;
    for (const auto& loot : rgloot) {
        const auto& group = static_cast<const LootCandies&>(*loot);
        EXPECT_NE(group.kstone, &data().kstoneSurpriseEgg);
        EXPECT_NE(group.kstone, &data().kstoneFullMoon);
        EXPECT_TRUE(group.fBought);
        // A new key in the map starts at 0, so the first group of a name counts 1 and a second
        // group of the same name would count 2 and fail.
        EXPECT_EQ(++seen[group.getName()], 1) << "one group per candy";
    }
    // Without this check the loop below would pass on an empty reward.
    EXPECT_FALSE(data().shop->kbuybagReward().generateLoot().empty());
    for (const auto& loot : data().shop->kbuybagReward().generateLoot())
        EXPECT_FALSE(static_cast<const LootCandies&>(*loot).fBought) << "free rewards are earned";
}

TEST_F(CandyShopTest, ABoughtBagIsGrantedOnceAsBoughtCandyThatOutlivesAFullReset) {
    const Kbuybag& snack = listed(3);
    const auto granted = ShopCommands::grantPurchase("order-31", snack.stid());
    ASSERT_TRUE(granted.fDone) << granted.refusal;
    // The snack bag's 22 candies become 29, or 44 when doubled.
    const double cCandy = KbuybagCandy::cCandyRaised(22, fDoubled());
    EXPECT_EQ(candies(granted.changed.rgloot), cCandy);
    EXPECT_EQ(heldTotal(), cCandy);
    const SaveObject saved = storedSave();
    double cSaved = 0;
    // The save keeps bought candies by name under the event's own record, so the counts are added
    // up to compare with the total.
    for (const auto& [name, count] : saved.at("Special_Event").at(row().stidSave()).at("stoneBought").items())
        cSaved += count.get<double>();
    EXPECT_EQ(cSaved, cCandy) << "written out with the purchase";

    // The order id is the same as before; that repeat is what marks the purchase as already
    // granted.
    const auto again = ShopCommands::grantPurchase("order-31", snack.stid());
    EXPECT_TRUE(again.changed.fGrantedBefore);
    EXPECT_EQ(heldTotal(), cCandy) << "a purchase finalised again gives nothing more";

    endRun();
    startEvent();
    EXPECT_EQ(heldTotal(), cCandy) << "as saved";
    // A full reset drops earned candies, so an unchanged total shows that the whole bag was booked
    // as bought.
    hplayer().resetProgress(true);
    EXPECT_EQ(heldTotal(), cCandy);
}

TEST_F(CandyShopTest, TheEvilEyeWardGivesAFighterAndDoubleClickPowerOnceAndLeavesTheList) {
    const Kbuybag& ward = listed(0);
    ASSERT_TRUE(ward.fShow());
    // Both baselines are read before the grant, as the checks are relative: one fighter more and
    // twice the click boost.
    const std::size_t fighters = hplayer().getRgWorkertype().size();
    const double click = hplayer().percentClickBoostPermanent;
    int cShown = 0;
    MonsterHooks hooks;
    hooks.showWardBought = [&cShown] { ++cShown; };
    Kmonster::setHooks(hooks);
    ASSERT_TRUE(ShopCommands::grantPurchase("order-40", ward.stid()).fDone);
    EXPECT_EQ(hplayer().getRgWorkertype().size(), fighters + 1);
    EXPECT_DOUBLE_EQ(hplayer().percentClickBoostPermanent, click * 2);
    EXPECT_TRUE(hplayer().fItemBought);
    EXPECT_FALSE(ward.fShow());
    EXPECT_EQ(cShown, 1) << "its message";
    ASSERT_TRUE(ShopCommands::grantPurchase("order-40", ward.stid()).changed.fGrantedBefore);
    EXPECT_EQ(hplayer().getRgWorkertype().size(), fighters + 1) << "restored again, granted once";
    EXPECT_EQ(cShown, 1);
    // The hook refers to the local cShown, so it is removed before that variable goes out of
    // scope.
    Kmonster::setHooks({});

    endRun();
    startEvent();
    EXPECT_TRUE(hplayer().fItemBought) << "saved with the purchase";
    // Still twice the baseline, not four times: loading restores the boost without applying the
    // ward again.
    EXPECT_DOUBLE_EQ(hplayer().percentClickBoostPermanent, click * 2);
}

TEST_F(CandyShopTest, TheMoonGeneratorIsListedOnceTheWerewolfIsOrFromTheSecondNewGame) {
    const struct {
        const char* name;
        bool fWerewolfLocked;
        int iNewGame;
        bool fShow;
    } cases[] = {{"at the start", true, 0, false},
                 {"the first new game", true, 1, false},
                 {"the second new game", true, 2, true},
                 {"the Werewolf unlocked", false, 0, true}};
    const Kbuybag& generator = listed(1);
    for (const auto& c : cases) {
        // The last case goes back to iNewGame 0, showing that the unlocked Werewolf is enough by
        // itself. It also leaves the generator listed for the purchase below.
        if (Kmonster::Werewolf().fLocked() != c.fWerewolfLocked) Kmonster::Werewolf().setLocked(c.fWerewolfLocked);
        hplayer().iNewGame = c.iNewGame;
        EXPECT_EQ(generator.fShow(), c.fShow) << c.name;
    }
    ASSERT_TRUE(ShopCommands::grantPurchase("order-41", generator.stid()).fDone);
    EXPECT_TRUE(hplayer().fItemCookieBought);
    EXPECT_FALSE(generator.fShow());
    EXPECT_EQ(hplayer().getStoneValue(data().kstoneFullMoon), MoonCookieGift::cFirst);
    hplayer().resetProgress(true);
    EXPECT_EQ(hplayer().getStoneValue(data().kstoneFullMoon), MoonCookieGift::cFirst) << "bought";
}

}  // namespace
