/*
 * Sells an amount of an event's currency through the base bag's sale data and credits it when the
 * purchase is triggered.
 */
#include "special/KbuybagCurrency.h"

#include <cmath>

#include "data/Currency.h"

KbuybagCurrency::KbuybagCurrency(std::string name, std::string nameShown, Currency& currency, int amount,
                                 std::string stPrice, double dollars, bool fOfferOnly)
    : Kbuybag(std::move(name), nullptr, 0, 0, 0, Sale{std::move(stPrice), dollars, 0, fOfferOnly, std::move(nameShown)}),
      _currency(&currency), _amount(amount) {}

// Rounds down: 25 at a multiplier of 1.3 is 32.5 and gives 32. trigger() works this out anew, so
// the multiplier at that moment counts.
int KbuybagCurrency::amountRaised() const { return static_cast<int>(std::floor(_amount * multiplierStone())); }

std::string KbuybagCurrency::desc() const { return _currency->name + "!"; }

void KbuybagCurrency::trigger() const { _currency->add(amountRaised(), true); }
