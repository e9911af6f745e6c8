#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Result.h"

namespace plat {

class KeyValueStore;

// A purchase the store has confirmed: it stays the store's pending purchase, also across runs,
// until the application consumes it.
struct StorePurchase {
    std::string idPurchase;
    std::string idProduct;
};

enum class StoreAnswer { Confirmed, Cancelled, Failed, Unavailable };

// The application's in-app store: it takes the payment and remembers what it confirmed until the
// application has delivered it.
class Store {
public:
    using Callback = std::function<void(StoreAnswer, const StorePurchase&)>;

    virtual ~Store() = default;
    // Asks the player to pay for the product; the callback hears the answer once. The purchase
    // is set only for Confirmed, and it is already pending when the callback runs.
    virtual void purchase(const std::string& idProduct, Callback callback) = 0;
    // The confirmed purchases not consumed yet, in the order they were confirmed.
    virtual std::vector<StorePurchase> pending() const = 0;
    // The purchase was delivered: the store forgets it. An unknown id changes nothing.
    virtual void consume(const std::string& idPurchase) = 0;
    // The store's price texts of the products it sells; products it does not know are left out.
    virtual std::map<std::string, std::string> prices(const std::vector<std::string>& rgidProduct) const = 0;
};

// The store of a build that reaches none: every purchase is answered Unavailable.
class StoreUnavailable : public Store {
public:
    void purchase(const std::string& idProduct, Callback callback) override;
    std::vector<StorePurchase> pending() const override { return {}; }
    void consume(const std::string&) override {}
    std::map<std::string, std::string> prices(const std::vector<std::string>&) const override { return {}; }
};

// A store for tests and scripted runs: it answers each purchase as it was told (Confirmed until
// told otherwise) and keeps its pending purchases in a file of its own, written before it answers,
// so they outlive a killed application as a real store's do.
class StoreTest : public Store {
public:
    static Result<std::unique_ptr<StoreTest>> open(const std::filesystem::path& file);
    ~StoreTest() override;

    void setAnswer(StoreAnswer answer) { _answer = answer; }
    StoreAnswer answer() const { return _answer; }

    void purchase(const std::string& idProduct, Callback callback) override;
    std::vector<StorePurchase> pending() const override;
    void consume(const std::string& idPurchase) override;
    // It sells everything, at the prices the application has built in.
    std::map<std::string, std::string> prices(const std::vector<std::string>&) const override { return {}; }

private:
    explicit StoreTest(std::unique_ptr<KeyValueStore> file);

    std::unique_ptr<KeyValueStore> _file;
    StoreAnswer _answer = StoreAnswer::Confirmed;
};

}  // namespace plat
