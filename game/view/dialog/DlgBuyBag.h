#pragma once
#include <functional>
#include <memory>

#include "view/dialog/DlgLoot.h"

class Kbuybag;

// The reveal of a bought bag or an event's reward bag: one tap empties the bag into the tally.
// Closing asks a guest to register the save, and runs the caller's continuation in every case:
// the purchase flow's continuation re-reads the store's pending purchases, which must not wait
// on the answer to an invitation.
class DlgBuyBag : public DlgLoot {
public:
    // callbackAdded runs once the bag's loot is granted and saved (the purchase flow consumes
    // the store purchase there); callback runs after the reveal has closed.
    static std::shared_ptr<DlgBuyBag> show(const Kbuybag& kbuybag, std::function<void()> callback = {},
                                           std::function<void()> callbackAdded = {});
    DlgBuyBag(const Kbuybag& kbuybag, std::function<void()> callback, std::function<void()> callbackAdded);

    void close() override;
    const Kbuybag& kbuybag() const { return *_kbuybag; }
    std::string typeName() const override { return "DlgBuyBag"; }

    // The large picture of the full bag, now or later.
    static void getImageBag(DobCallback callback);
    // Replaces the bag set's picture (tests).
    static inline std::function<void(DobCallback)> pictureSource;

private:
    const Kbuybag* _kbuybag;
    std::function<void()> _callback;
};
