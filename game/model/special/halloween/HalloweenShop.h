#pragma once
#include <memory>

class Kbuybag;
class KbuybagCandy;
class SpecialDataHalloween;

// The Halloween event's shop: in the event data's list, the Evil Eye Ward, the Moon Generator and
// six candy bags, in that order; beside it the discount offer's bag and the two free reward bags.
// The items' grants run inside the store's grant, which saves them with the purchase.
class HalloweenShop {
public:
    static constexpr const char* stWardBought = "Congrats, you got the Evil Eye Ward!";
    // What the Moon Generator gives at once, to the bought stock.

    // Fills the data's bag list and its offer bag.
    explicit HalloweenShop(SpecialDataHalloween& specialdata);
    ~HalloweenShop();

    KbuybagCandy& kbuybagOffer() const { return *_kbuybagOffer; }
    // A watched ad, a like or a review.
    KbuybagCandy& kbuybagReward() const { return *_kbuybagReward; }
    // A redeemed code; offered by the Cthulhu reward.
    KbuybagCandy& kbuybagRewardBig() const { return *_kbuybagRewardBig; }

    static void grantWard(SpecialDataHalloween& specialdata);
    static void grantMoonGenerator(SpecialDataHalloween& specialdata);
    static bool fShowMoonGenerator(const SpecialDataHalloween& specialdata);

private:
    std::unique_ptr<KbuybagCandy> _kbuybagOffer;
    std::unique_ptr<KbuybagCandy> _kbuybagReward;
    std::unique_ptr<KbuybagCandy> _kbuybagRewardBig;
};
