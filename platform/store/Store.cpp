/*
 * Answers purchases without a payment service: one store refuses each of them, the other replies
 * as it was set to and keeps a ledger in a key-value file. A confirmed purchase takes the next
 * number from the counter, is recorded as pending and flushed, and only then reaches the callback.
 * Later calls read those records back or erase one. The callback runs before purchase returns.
 */
#include "platform/store/Store.h"

#include <algorithm>

#include "platform/storage/KeyValueStore.h"

namespace plat {

namespace {

constexpr const char* kObjectPending = "pending";
constexpr const char* kObjectCounter = "counter";
constexpr const char* kKeyNext = "next";

}  // namespace

void StoreUnavailable::purchase(const std::string&, Callback callback) {
    callback(StoreAnswer::Unavailable, {});
}

Result<std::unique_ptr<StoreTest>> StoreTest::open(const std::filesystem::path& file) {
    auto opened = KeyValueStore::open(file);
    if (!opened) return Error{opened.error()};
    return std::unique_ptr<StoreTest>(new StoreTest(std::move(*opened)));
}

StoreTest::StoreTest(std::unique_ptr<KeyValueStore> file) : _file(std::move(file)) {}

StoreTest::~StoreTest() = default;

void StoreTest::purchase(const std::string& idProduct, Callback callback) {
    if (_answer != StoreAnswer::Confirmed) {
        callback(_answer, {});
        return;
    }
    const nlohmann::json next = _file->get(kObjectCounter, kKeyNext);
    // A new file has no counter, so get gives null and numbering starts at 1.
    const long long n = next.is_number_integer() ? next.get<long long>() : 1;
    StorePurchase purchase{"test-" + std::to_string(n), idProduct};
    // Pending keys sort by their confirmation: the number is padded.
    std::string key = std::to_string(n);
    // Keys iterate in text order, where "10" would come before "9"; 7 becomes 000000000007. The
    // min stops the subtraction from wrapping once a number exceeds twelve digits.
    key.insert(0, 12 - std::min<std::size_t>(12, key.size()), '0');
    _file->set(kObjectPending, key, {{"idPurchase", purchase.idPurchase}, {"idProduct", idProduct}});
    _file->set(kObjectCounter, kKeyNext, n + 1);
    // Not written: the store failed, and a real one would not confirm either.
    if (!_file->flush().empty()) {
        callback(StoreAnswer::Failed, {});
        return;
    }
    callback(StoreAnswer::Confirmed, purchase);
}

std::vector<StorePurchase> StoreTest::pending() const {
    std::vector<StorePurchase> rgpurchase;
    for (const auto& [key, record] : _file->object(kObjectPending).items()) {
        // A missing field defaults to null, which is no string, so at() below cannot throw.
        if (!record.is_object() || !record.value("idPurchase", nlohmann::json()).is_string() ||
            !record.value("idProduct", nlohmann::json()).is_string())
            continue;
        rgpurchase.push_back({record.at("idPurchase").get<std::string>(), record.at("idProduct").get<std::string>()});
    }
    return rgpurchase;
}

void StoreTest::consume(const std::string& idPurchase) {
    std::string keyFound;
    // The key is only noted here, because erasing inside the loop would change the object being
    // iterated.
    for (const auto& [key, record] : _file->object(kObjectPending).items())
        if (record.is_object() && record.value("idPurchase", nlohmann::json()) == idPurchase) keyFound = key;
    if (keyFound.empty()) return;
    _file->erase(kObjectPending, keyFound);
    _file->flush();
}

}  // namespace plat
