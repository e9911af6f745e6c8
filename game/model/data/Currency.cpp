/*
 * Keeps earned and bought amounts as two balances that spending treats as one total. Amounts are
 * changed before the change event goes out, so listeners read the finished balance, and the sound
 * of an add or spend follows the event.
 */
#include "data/Currency.h"

Currency::Currency(std::string stname, std::function<void()> playSound)
    : name(std::move(stname)), _playSound(std::move(playSound)) {}

void Currency::add(double amount, bool fBought) {
    (fBought ? _bought : _earned) += amount;
    _events.dispatchEventWith(plat::events::kChange);
    playSound();
}

bool Currency::subtractValue(double amount) {
    if (amount > value()) return false;
    // Only a spend of exactly 1 is counted; spending 5 at once leaves the count alone.
    if (amount == 1) _used += 1;
    _earned -= amount;
    // With 3 earned and 5 bought, spending 4 takes earned to -1; that shortfall lowers bought to 4
    // and earned returns to 0.
    if (_earned < 0) {
        _bought += _earned;
        _earned = 0;
    }
    _events.dispatchEventWith(plat::events::kChange);
    playSound();
    return true;
}

void Currency::setValue(double earned) {
    _earned = earned;
    _events.dispatchEventWith(plat::events::kChange);
}

void Currency::setValueBought(double bought) {
    _bought = bought;
    _events.dispatchEventWith(plat::events::kChange);
}

void Currency::setValueUsed(double used) {
    _used = used;
    _events.dispatchEventWith(plat::events::kChange);
}

void Currency::resetNonBought() {
    _earned = 0;
    _events.dispatchEventWith(plat::events::kChange);
}

void Currency::resetAll() {
    _earned = 0;
    _bought = 0;
    _events.dispatchEventWith(plat::events::kChange);
}

void Currency::playSound() const {
    if (_playSound) _playSound();
}
