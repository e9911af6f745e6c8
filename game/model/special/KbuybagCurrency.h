#pragma once
#include <string>

#include "data/Kbuybag.h"

class Currency;

// A bag of an event's currency. Confirmed by the store, it gives its amount raised as every bag's
// stones are (by 30 %, doubled in a flash sale), cut to a whole number, as bought currency, which
// the event's end turns into gem stones.
class KbuybagCurrency : public Kbuybag {
public:
    // name: the product it is sold under; nameShown: what the shop calls it.
    KbuybagCurrency(std::string name, std::string nameShown, Currency& currency, int amount, std::string stPrice,
                    double dollars, bool fOfferOnly = false);

    int amount() const { return _amount; }
    // What one purchase gives now.
    int amountRaised() const;
    // The currency's name and "!".
    std::string desc() const override;
    void trigger() const override;

private:
    Currency* _currency;
    int _amount;
};
