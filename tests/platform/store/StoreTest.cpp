#include "platform/store/Store.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace {

struct Heard {
    int cCalled = 0;
    plat::StoreAnswer answer = plat::StoreAnswer::Failed;
    plat::StorePurchase purchase;
};

Heard buy(plat::Store& store, const std::string& idProduct) {
    Heard heard;
    store.purchase(idProduct, [&heard](plat::StoreAnswer answer, const plat::StorePurchase& purchase) {
        ++heard.cCalled;
        heard.answer = answer;
        heard.purchase = purchase;
    });
    return heard;
}

std::unique_ptr<plat::StoreTest> open(const testsupport::TempDir& dir) {
    auto store = plat::StoreTest::open(dir.path() / "teststore.sqlite");
    EXPECT_TRUE(store) << store.error();
    return store ? std::move(*store) : nullptr;
}

}  // namespace

TEST(StoreTest, TheUnavailableStoreAnswersOnceAndHoldsNothing) {
    plat::StoreUnavailable store;
    const Heard heard = buy(store, "vornhall.pouch_of_gems");
    EXPECT_EQ(heard.cCalled, 1);
    EXPECT_EQ(heard.answer, plat::StoreAnswer::Unavailable);
    EXPECT_TRUE(store.pending().empty());
    EXPECT_TRUE(store.prices({"vornhall.pouch_of_gems"}).empty());
}

TEST(StoreTest, TheTestStoreAnswersAsToldAndKeepsOnlyConfirmedPurchasesPending) {
    testsupport::TempDir dir;
    auto store = open(dir);
    ASSERT_TRUE(store);
    for (const auto answer : {plat::StoreAnswer::Cancelled, plat::StoreAnswer::Failed}) {
        store->setAnswer(answer);
        const Heard heard = buy(*store, "vornhall.pouch_of_gems");
        EXPECT_EQ(heard.cCalled, 1);
        EXPECT_EQ(heard.answer, answer);
        EXPECT_TRUE(heard.purchase.idPurchase.empty());
    }
    EXPECT_TRUE(store->pending().empty()) << "nothing was confirmed";
    store->setAnswer(plat::StoreAnswer::Confirmed);
    std::vector<plat::StorePurchase> pendingWhenHeard;
    std::optional<plat::StorePurchase> confirmed;
    store->purchase("vornhall.sack_of_gems", [&](plat::StoreAnswer, const plat::StorePurchase& purchase) {
        pendingWhenHeard = store->pending();
        confirmed = purchase;
    });
    ASSERT_TRUE(confirmed);
    EXPECT_EQ(confirmed->idProduct, "vornhall.sack_of_gems");
    ASSERT_EQ(pendingWhenHeard.size(), 1u) << "pending before the application hears of it";
    EXPECT_EQ(pendingWhenHeard[0].idPurchase, confirmed->idPurchase);
}

TEST(StoreTest, PendingPurchasesOutliveTheStoreUntilConsumedAndIdsNeverRepeat) {
    testsupport::TempDir dir;
    std::string idFirst, idSecond;
    {
        auto store = open(dir);
        ASSERT_TRUE(store);
        idFirst = buy(*store, "vornhall.pouch_of_gems").purchase.idPurchase;
        idSecond = buy(*store, "vornhall.crate_of_gems").purchase.idPurchase;
    }
    auto store = open(dir);
    ASSERT_TRUE(store);
    auto pending = store->pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].idPurchase, idFirst) << "in the order confirmed";
    EXPECT_EQ(pending[1].idProduct, "vornhall.crate_of_gems");
    store->consume(idFirst);
    store->consume("no-such-purchase");
    const std::string idThird = buy(*store, "vornhall.pouch_of_gems").purchase.idPurchase;
    EXPECT_NE(idThird, idFirst);
    EXPECT_NE(idThird, idSecond);
    store.reset();
    store = open(dir);
    ASSERT_TRUE(store);
    pending = store->pending();
    ASSERT_EQ(pending.size(), 2u) << "the consumed one is gone for good";
    EXPECT_EQ(pending[0].idPurchase, idSecond);
    EXPECT_EQ(pending[1].idPurchase, idThird);
}

TEST(StoreTest, AFileThatIsNoStoreIsRefusedAndLeftAsItWas) {
    testsupport::TempDir dir;
    const auto file = dir.path() / "teststore.sqlite";
    {
        std::ofstream out(file);
        out << "not a database";
    }
    EXPECT_FALSE(plat::StoreTest::open(file));
    std::ifstream in(file);
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "not a database");
}
