#pragma once
#include <string_view>

#include "special/halloween/UpgradeItemMonster.h"

class Kstone;

// The ghost trap's candy shop: "Trick or Treat" and the candy's name, each level one candy,
// paid in the Ghost's resource once the Ghost binds it. Listed while the candy is not hidden.
class UpgradeItemStone : public UpgradeItemMonster {
public:
    explicit UpgradeItemStone(Kstone& kstone);

    bool fShow() const override;
    // The candies bought live in the player's stock, so a loaded level grows the cost only.
    void load(const SaveObject& record, bool fReplayEffects) override;

    // What a candy costs: its starting amount, and the growth number whose double multiplies the
    // cost at each purchase.
    struct Price {
        double costStart;
        double growth;
    };

private:
    static Price priceOf(std::string_view nameCandy);

    Kstone& _kstone;
};
