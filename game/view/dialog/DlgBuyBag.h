#pragma once
#include <functional>
#include <memory>

#include "view/dialog/DlgLoot.h"

class AssetScale;
class Kbuybag;

// The reveal of a bought bag or an event's reward bag: one tap empties the bag into the tally.
// When the bag is empty, a player owning the Gem Scales with a use left is offered more gem
// stones for a use, once, outside events. Closing brings the Crown with the first bag, asks a
// guest to register the save, and runs the caller's continuation in every case: the purchase
// flow's continuation re-reads the store's pending purchases, which must not wait on the answer
// to an invitation.
class DlgBuyBag : public DlgLoot {
public:
    // A bag given, not bought: the reveal grants and saves its loot. callback runs after the
    // reveal has closed.
    static std::shared_ptr<DlgBuyBag> show(const Kbuybag& kbuybag, std::function<void()> callback = {});
    // A bought bag whose loot the purchase's grant already made the player's and saved:
    // callbackAdded runs as the reveal opens (the purchase flow consumes the store purchase
    // there), callback after it has closed.
    static std::shared_ptr<DlgBuyBag> showBought(const Kbuybag& kbuybag, RgLoot rglootGranted,
                                                 std::function<void()> callback, std::function<void()> callbackAdded);
    DlgBuyBag(const Kbuybag& kbuybag, RgLoot rgloot, Options options, std::function<void()> callback);

    void close() override;
    const Kbuybag& kbuybag() const { return *_kbuybag; }
    int cGemExtra() const { return _cGemExtra; }
    bool fOfferMade() const { return _fOfferMade; }
    // The answer Yes to the Gem Scales' offer.
    void onUseGemScales();

    static constexpr double secondsOffer = 2;
    std::string typeName() const override { return "DlgBuyBag"; }

    // The large picture of the full bag, now or later.
    static void getImageBag(DobCallback callback);
    // Picture iasset of the bags picture set at that scale, now or later.
    static void getImageBagAt(int iasset, const AssetScale& scale, DobCallback callback);
    // Replaces the bag set's picture (tests).
    static inline std::function<void(DobCallback)> pictureSource;

protected:
    void checkExtraOnFinish(std::function<void()> finishNow) override;

private:
    void askGemScales();

    const Kbuybag* _kbuybag;
    std::function<void()> _callback;
    int _cGemExtra = 0;
    bool _fOfferMade = false;
};
