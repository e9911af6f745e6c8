/*
 * Buys through the platform store and turns confirmed purchases into game goods. New purchases and
 * pending ones both go through finalizeBuy, which grants, then consumes once the grant is
 * recorded. Whatever cannot finish yet is left with the store, and a one-second timer runs
 * checkPending to try again.
 */
#include "app/PayHelper.h"

#include "app/FileH.h"
#include "app/AppConfig.h"
#include "platform/files/Files.h"
#include "data/Kbuybag.h"
#include "data/ShopCommands.h"
#include "helpers/DelayedSeconds.h"
#include "helpers/PlayerNotices.h"
#include "platform/core/Log.h"
#include "view/dialog/DlgBuyBag.h"

namespace {

std::unique_ptr<plat::Store> makeStore() {
    if (!AppConfig::current().fTestStore) return std::make_unique<plat::StoreUnavailable>();
    auto opened = plat::StoreTest::open(FileH::files().dataDir() / "teststore.sqlite");
    if (opened) return std::move(*opened);
    plat::log("test store: {}", opened.error());
    // A test store that fails to open falls back to the unavailable one, so _store is never null.
    return std::make_unique<plat::StoreUnavailable>();
}

}  // namespace

PayHelper& PayHelper::inst() {
    static PayHelper helper;
    return helper;
}

PayHelper::PayHelper() : _store(makeStore()) {}

void PayHelper::buyBuyBag(const Kbuybag& kbuybag, std::function<void()> callback) {
    _store->purchase(kbuybag.stid(), [this, callback = std::move(callback)](plat::StoreAnswer answer,
                                                                             const plat::StorePurchase& purchase) {
        switch (answer) {
            case plat::StoreAnswer::Confirmed: finalizeBuy(purchase, callback); break;
            case plat::StoreAnswer::Unavailable: PlayerNotices::get().message(stUnavailable); break;
            case plat::StoreAnswer::Failed: PlayerNotices::get().message(stFailed); break;
            // The player changed their mind: nothing to say.
            case plat::StoreAnswer::Cancelled: break;
        }
    });
}

void PayHelper::finalizeBuy(const plat::StorePurchase& purchase, std::function<void()> callback) {
    CommandResult<ShopCommands::Granted> result = ShopCommands::grantPurchase(purchase.idPurchase, purchase.idProduct);
    if (!result.fDone && ShopCommands::fGrantWaits()) {
        // The retry arrives through checkPending, which passes no callback, so the buyer's is
        // parked here under the purchase id.
        if (callback) _mpid_callback[purchase.idPurchase] = std::move(callback);
        retryLater();
        return;
    }
    // The grant failed for a reason waiting will not cure: no retry is scheduled and nothing is
    // consumed.
    if (!result.fDone) {
        plat::log("purchase {}: no product {} to grant; kept with the store", purchase.idPurchase, purchase.idProduct);
        return;
    }
    ShopCommands::Granted& granted = result.changed;
    // The goods were handed out earlier, so neither the reveal nor a callback runs again.
    if (granted.fGrantedBefore) {
        consumeOnceRecorded(purchase.idPurchase);
        return;
    }
    // Extracting also removes the parked entry, so it cannot run twice; a callback passed in
    // directly takes precedence over it.
    if (auto waiting = _mpid_callback.extract(purchase.idPurchase); waiting && !callback) callback = std::move(waiting.mapped());
    auto consume = [this, idPurchase = purchase.idPurchase] { consumeOnceRecorded(idPurchase); };
    if (granted.rgloot.empty()) {
        consume();
    } else {
        // With loot to reveal, consuming is left to the dialog; without loot it happens at once.
        DlgBuyBag::showBought(*granted.kbuybag, std::move(granted.rgloot), [this] { checkPending(); }, consume);
    }
    if (callback) callback();
}

void PayHelper::consumeOnceRecorded(const std::string& idPurchase) {
    // A save that did not reach the store (a lock, a failed write) leaves the purchase the
    // store's, to be consumed once a later save holds it.
    if (ShopCommands::fRecorded(idPurchase)) _store->consume(idPurchase);
    else retryLater();
}

void PayHelper::checkPending() {
    for (const plat::StorePurchase& purchase : _store->pending()) finalizeBuy(purchase);
}

void PayHelper::retryLater() {
    // One timer serves every waiting purchase: three that wait within the same second lead to a
    // single checkPending.
    if (_fRetrying) return;
    _fRetrying = true;
    _retry = DelayedSeconds::call(1, [this] {
        // Cleared before the check, so a purchase that still has to wait can schedule the next
        // try.
        _fRetrying = false;
        checkPending();
    });
}

void PayHelper::requestItemDetails(std::function<void()> callback, const std::vector<Kbuybag*>& rgkbuybag) {
    std::vector<std::string> rgid;
    for (const Kbuybag* kbuybag : rgkbuybag) rgid.push_back(kbuybag->stid());
    const auto mpid_price = _store->prices(rgid);
    for (Kbuybag* kbuybag : rgkbuybag)
        if (auto it = mpid_price.find(kbuybag->stid()); it != mpid_price.end()) kbuybag->setPrice(it->second);
    if (callback) callback();
}
