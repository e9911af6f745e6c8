// The running event's commands and shop: its codes, its "Reset Game", its currency bags over the
// shared products and their grant once the store has confirmed a purchase, each saved at once.
#include "data/commands/SpecialEventCommands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PlayerFixture.h"
#include "app/LangH.h"
#include "data/Currency.h"
#include "data/Kbuybag.h"
#include "data/Player.h"
#include "data/ShopCommands.h"
#include "helpers/SaveHelper.h"
#include "helpers/TimeHelper.h"
#include "special/KbuybagCurrency.h"
#include "special/SpecialEventSave.h"
#include "special/TestEvent.h"
#include "support/GuestSaveStore.h"
#include "support/RecordedNotices.h"
#include "support/TempDir.h"

namespace {


// A guest's game saving to a store of its own, with the test event running in it.
class SpecialEventCommandsTest : public PlayerTest {
protected:
    // PlayerTest comes up first because the rest works on its player. The event starts last, once
    // notices, date and store are in place, since the commands refuse to act until it runs. A
    // failed ASSERT here skips the test body, but TearDown still runs.
    void SetUp() override {
        PlayerTest::SetUp();
        notices = RecordedNotices::install();
        TimeHelper::setDateServer(dateNoon);
        SpecialEventSave::resetForTests();
        connectGuestSaves(folder.path() / "store.sqlite");
        ASSERT_NE(SaveHelper::getLocalSave(), nullptr);
        // The player is one shared object, so the granted purchases are cleared here and again in
        // TearDown. An order id left over from another test could otherwise count as a replay.
        Player::inst().stPurchaseGranted.clear();
        event = std::make_unique<TestEvent>();
        ASSERT_TRUE(event->row.start().fStarted());
    }
    // Roughly the reverse of SetUp: the event goes first, while its save and the notices are still
    // in place. Resetting the pointer does no harm if SetUp stopped before the event was made.
    void TearDown() override {
        event.reset();
        SpecialEventSave::resetForTests();
        SaveHelper::clearForTests();
        Player::inst().stPurchaseGranted.clear();
        RecordedNotices::uninstall();
        PlayerTest::TearDown();
    }

    // Still usable after the event is left, which lets a test check that a refused command gave
    // nothing.
    Currency& sparks() const { return *event->row.specialdata()->currencyMain; }
    // The event's record as the store holds it.
    static SaveObject recordSaved() {
        // Reads through the store rather than the running event, so a change that was made but not
        // saved shows up as a failure. Without a save the result is an empty object.
        const auto saved = SaveHelper::getObjectSave();
        return saved ? saved->at("Special_Event").at("test_event") : SaveObject();
    }
    // Turns the product's name into its store id and looks that up among the event's own bags. The
    // result is dereferenced unchecked, so the name must be one the event sells.
    Kbuybag& bag(const char* product) const {
        return *event->row.specialdata()->kbuybagFromProductId(Kbuybag::productIdOf(product));
    }

    // 7 March 2024, noon UTC: no flash sale, so bags are raised by 30 %.
    static constexpr double dateNoon = 1'709'812'800'000.0;
    // Destroyed with the fixture, after TearDown has run, so the directory outlasts the saves kept
    // in it.
    testsupport::TempDir folder;
    std::shared_ptr<RecordedNotices> notices;
    std::unique_ptr<TestEvent> event;
};

TEST_F(SpecialEventCommandsTest, ACodeGivesItsCurrencyOnceLetterForLetterAndIsSavedWithIt) {
    // A null refusal marks a code that must succeed; a non-null one is the refusal the result must
    // carry.
    struct Case {
        const char* name;
        std::string typed;
        const char* refusal;  // none when done
        double sparksAfter;
    };
    // The rows share one event and build on each other: the first code brings 5, the five refusals
    // leave it at 5, and the second code makes it 10. Moving a row changes the balances expected
    // after it.
    const Case rgcase[] = {
        {"a code of the list", "SPARKLE", nullptr, 5},
        {"the same code again", "SPARKLE", SpecialEventCommands::stCodeUsed, 5},
        {"another case of it", "sparkle", "", 5},
        {"a blank after it", "SPARKLE ", "", 5},
        {"nothing typed", "", "", 5},
        {"a page of text", std::string(10'000, 'x'), "", 5},
        {"the second code", "Glow", nullptr, 10},
    };
    for (const Case& c : rgcase) {
        SCOPED_TRACE(c.name);
        // Emptied for each row, so a notice from an earlier success cannot hide one wrongly sent
        // with a refusal.
        notices->messages.clear();
        const auto result = SpecialEventCommands::redeemCode(c.typed);
        EXPECT_EQ(result.fDone, c.refusal == nullptr);
        if (c.refusal) {
            EXPECT_EQ(result.refusal, c.refusal);
        }
        EXPECT_EQ(sparks().value(), c.sparksAfter);
        EXPECT_EQ(notices->messages, c.refusal ? std::vector<std::string>{} : std::vector<std::string>{"You earned 5 Sparks! Cool!"});
        // The default of 0 cannot pass by accident, as the lowest balance expected is 5.
        EXPECT_EQ(recordSaved().value("currencyMain", 0.0), c.sparksAfter) << "the grant is saved with its flag";
    }
    // Two codes were accepted above, so the first two flags are set and the third is still open.
    EXPECT_EQ(recordSaved().at("rgfCodeRedeem").at(0), true);
    EXPECT_EQ(recordSaved().at("rgfCodeRedeem").at(1), true);
    EXPECT_EQ(recordSaved().at("rgfCodeRedeem").at(2), false);
}

TEST_F(SpecialEventCommandsTest, ResetGameDropsWhatWasEarnedKeepsWhatWasBoughtAndSaves) {
    // The second argument of the next call books its 13 as bought, so the reset starts from 40
    // earned and 13 bought.
    sparks().add(40);
    sparks().add(13, true);
    event->player()->addStone(KstoneOther::Sheep, 3);
    ASSERT_TRUE(SpecialEventCommands::resetGame().fDone);
    EXPECT_EQ(sparks().getValueEarned(), 0);
    EXPECT_EQ(sparks().getValueBought(), 13);
    EXPECT_EQ(event->player()->getStoneValue(KstoneOther::Sheep), 0);
    // The record keeps the two parts under separate keys, so this one is 0 although 13 are still
    // owned.
    EXPECT_EQ(recordSaved().at("currencyMain"), 0);
    EXPECT_EQ(recordSaved().at("currencyMainBought"), 13);
}

TEST_F(SpecialEventCommandsTest, NothingIsDoneForAnEventThatIsNotRunning) {
    // Taken while the event runs, so the bag itself is a valid one and the refusals below come
    // from the event having been left.
    Kbuybag& micro = bag("Special Event Micro Bag");
    event->row.leave();
    for (const auto& result : {SpecialEventCommands::redeemCode("SPARKLE"), SpecialEventCommands::resetGame(),
                               SpecialEventCommands::offerBag(micro)}) {
        EXPECT_FALSE(result.fDone);
        EXPECT_EQ(result.refusal, SpecialEventCommands::stNoEvent);
    }
    // A refused code must not be used up, or the player could not redeem it once the event runs
    // again.
    EXPECT_FALSE(event->player()->rgfCodeRedeem[0]);
    // A purchase confirmed while no event runs stays the store's, for when the event runs again.
    EXPECT_EQ(ShopCommands::grantPurchase("order-1", micro.stid()).refusal, LS("shop.refused.unknown"));
    EXPECT_EQ(sparks().value(), 0);
}

TEST_F(SpecialEventCommandsTest, TheShopSellsSixCurrencyBagsOverTheSharedProductsAndTheOfferApart) {
    struct Row {
        const char* product;
        const char* shown;
        const char* price;
        int amount;
        bool fShow;
    };
    // Compared by index, so this is also the order of the event's list. The amounts are those
    // before any raise. The offer holds the same 75 as the Novice bag for $4.99 instead of $9.99
    // and is the one row not shown.
    const Row rows[] = {
        {"Special Event Offer Bag", "Special Event Offer Bag", "$4.99", 75, false},
        {"Special Event Micro Bag", "Pinch of Sparks", "$1.99", 10, true},
        {"Special Event Mini Bag", "Pouch of Sparks", "$4.99", 30, true},
        {"Special Event Novice Bag", "Jar of Sparks", "$9.99", 75, true},
        {"Special Event Pro Bag", "Crate of Sparks", "$19.99", 200, true},
        {"Special Event Mega Bag", "Cart of Sparks", "$49.99", 600, true},
        {"Special Event King Bag", "Hoard of Sparks", "$99.99", 1250, true},
    };
    const auto& rgkbuybag = event->row.specialdata()->rgkbuybag;
    // Fatal, because the loop runs to the list's size and would read past the end of rows if the
    // list were longer.
    ASSERT_EQ(rgkbuybag.size(), std::size(rows));
    for (std::size_t i = 0; i < rgkbuybag.size(); ++i) {
        SCOPED_TRACE(rows[i].product);
        const auto* kbuybag = dynamic_cast<const KbuybagCurrency*>(rgkbuybag[i].get());
        ASSERT_NE(kbuybag, nullptr);
        EXPECT_EQ(kbuybag->stid(), Kbuybag::productIdOf(rows[i].product));
        EXPECT_EQ(kbuybag->name(), rows[i].shown);
        EXPECT_EQ(kbuybag->stPrice(), rows[i].price);
        EXPECT_EQ(kbuybag->amount(), rows[i].amount);
        EXPECT_EQ(kbuybag->fShow(), rows[i].fShow);
        EXPECT_EQ(kbuybag->desc(), "Sparks!");
        EXPECT_EQ(Kbuybag::fromProductId(kbuybag->stid()), kbuybag) << "the store's confirmation finds it";
    }
    // Compared by address: the offer is the very object at the front of the list, not a second bag
    // with the same product.
    EXPECT_EQ(event->row.specialdata()->kbuybagOfferCurrency, rgkbuybag.front().get());
    // Index 3 is the Novice bag, one of those shown in the shop.
    EXPECT_TRUE(SpecialEventCommands::offerBag(*rgkbuybag[3]).fDone);
    const auto refused = SpecialEventCommands::offerBag(*Kbuybag::rg().front());
    EXPECT_FALSE(refused.fDone) << "the city's bags are not the event's to sell";
    EXPECT_EQ(refused.refusal, SpecialEventCommands::stNotSold);
}

TEST_F(SpecialEventCommandsTest, AConfirmedPurchaseGivesBoughtCurrencyOnceSavedWithItsId) {
    const Kbuybag& novice = bag("Special Event Novice Bag");
    // The order id identifies the purchase. It is recorded with the grant, and a later call with
    // the same id is answered as granted before.
    const auto granted = ShopCommands::grantPurchase("order-7", novice.stid());
    ASSERT_TRUE(granted.fDone);
    EXPECT_FALSE(granted.changed.fGrantedBefore);
    EXPECT_TRUE(granted.changed.rgloot.empty()) << "currency has no reveal";
    EXPECT_EQ(sparks().getValueBought(), 97) << "75 raised by 30 %, cut to a whole number";
    EXPECT_EQ(sparks().getValueEarned(), 0);
    EXPECT_EQ(recordSaved().at("currencyMainBought"), 97);
    EXPECT_TRUE(ShopCommands::fRecorded("order-7")) << "the store may forget it only now";

    // With the same id and product, the balance must stay at 97 instead of doubling to 194.
    EXPECT_TRUE(ShopCommands::grantPurchase("order-7", novice.stid()).changed.fGrantedBefore);
    EXPECT_EQ(sparks().getValueBought(), 97) << "a replayed confirmation gives nothing more";
}

TEST_F(SpecialEventCommandsTest, OnAFlashSaleDayABagGivesTwiceItsCurrency) {
    // 9 March 2024, noon UTC: a sale day.
    TimeHelper::setDateServer(1'709'985'600'000.0);
    // The unchecked cast relies on the event's bags being currency bags, as the shop test above
    // verifies with dynamic_cast.
    const auto& micro = static_cast<const KbuybagCurrency&>(bag("Special Event Micro Bag"));
    // The sale takes the place of the usual raise and is not added to it: 10 becomes 20, where an
    // ordinary day gives 13 and both together would give 26. The date was changed after the event
    // started, so the raise follows the date at the time of asking.
    EXPECT_EQ(micro.amountRaised(), 20);
    ASSERT_TRUE(ShopCommands::grantPurchase("order-9", micro.stid()).fDone);
    EXPECT_EQ(sparks().getValueBought(), 20);
}

}  // namespace
