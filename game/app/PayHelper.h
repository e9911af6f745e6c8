#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/store/Store.h"

class Kbuybag;

// The purchase service, created on first use with the store the settings name. A purchase is the
// player's only once the store has confirmed it: then it is granted once per purchase id, in one
// step with the save that records it, and only then consumed, so a purchase the game did not get
// to grant stays the store's pending one and is granted at the next start. While a save lock
// holds, a confirmed purchase waits for it to end.
class PayHelper {
public:
    static PayHelper& inst();

    // Buys the bag, item or pack from the store. Confirmed, it is granted (a bag through its
    // reveal, an item at once) and callback runs; cancelled or failed it never calls back, and a
    // store out of reach says so.
    void buyBuyBag(const Kbuybag& kbuybag, std::function<void()> callback = {});
    // Grants a purchase the store confirmed and consumes it once granted and saved; one already
    // granted is only consumed. callback runs after the grant.
    void finalizeBuy(const plat::StorePurchase& purchase, std::function<void()> callback = {});
    // Finalizes every purchase the store still holds, as at start.
    void checkPending();
    // Asks the store for the prices of the bags; bags it gives none for keep their built-in ones.
    void requestItemDetails(std::function<void()> callback, const std::vector<Kbuybag*>& rgkbuybag);

    plat::Store& store() { return *_store; }
    // The test store when the settings chose it, else none.
    plat::StoreTest* storeTest() { return dynamic_cast<plat::StoreTest*>(_store.get()); }

    static constexpr const char* stUnavailable = "The store is unavailable right now. Nothing was bought.";
    static constexpr const char* stFailed = "The purchase didn't go through. Nothing was bought.";

private:
    PayHelper();
    void consumeOnceRecorded(const std::string& idPurchase);
    void retryLater();

    std::unique_ptr<plat::Store> _store;
    // What the buyers of purchases waiting for a save lock asked to run, by purchase id.
    std::map<std::string, std::function<void()>> _mpid_callback;
    plat::ScopedListener _retry;
    bool _fRetrying = false;
};
