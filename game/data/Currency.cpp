/*
 * Keeps earned and bought amounts apart and spends the earned part first. Every change notifies
 * listeners, but only add and a successful subtractValue play the sound.
 */
#include "data/Currency.h"

Currency::Currency(std::string stname, std::function<void()> playSound)
    : name(std::move(stname)), _playSound(std::move(playSound)) {}

void Currency::add(double amount, bool fBought) {
    (fBought ? _bought : _earned) += amount;
    change.notify();
    playSound();
}

bool Currency::subtractValue(double amount) {
    if (amount > value()) return false;
    if (amount == 1) _used += 1;
    _earned -= amount;
    // An overdrawn earned part is taken from the bought one: with 5 earned and 10 bought, spending
    // 8 leaves -3, then 7 bought and 0 earned.
    if (_earned < 0) {
        _bought += _earned;
        _earned = 0;
    }
    change.notify();
    playSound();
    return true;
}

void Currency::setValue(double earned) {
    _earned = earned;
    change.notify();
}

void Currency::setValueBought(double bought) {
    _bought = bought;
    change.notify();
}

void Currency::setValueUsed(double used) {
    _used = used;
    change.notify();
}

void Currency::resetNonBought() {
    _earned = 0;
    change.notify();
}

void Currency::resetAll() {
    _earned = 0;
    _bought = 0;
    change.notify();
}

void Currency::playSound() const {
    if (_playSound) _playSound();
}
