#pragma once
#include <functional>
#include <string>

#include "platform/core/EventDispatcher.h"

// A special event's main currency. What the player bought is kept apart from what was earned,
// because the end of the event gives the bought part back as gems.
class Currency {
public:
    std::string name;

    // playSound plays the currency's sound on every add and every successful spend; none when empty.
    explicit Currency(std::string stname, std::function<void()> playSound = {});

    void add(double amount, bool fBought = false);
    // Spends earned amounts first. Refuses, changing nothing, when the amount exceeds the total.
    bool subtractValue(double amount);

    double value() const { return _earned + _bought; }
    double getValueEarned() const { return _earned; }
    double getValueBought() const { return _bought; }
    // How many single units were spent.
    double valueUsed() const { return _used; }
    void setValue(double earned);
    void setValueBought(double bought);
    void setValueUsed(double used);
    void resetNonBought();
    // The used count stays.
    void resetAll();
    void playSound() const;
    // Raises plat::events::kChange whenever an amount changes.
    plat::EventDispatcher& events() { return _events; }

private:
    double _earned = 0;
    double _bought = 0;
    double _used = 0;
    std::function<void()> _playSound;
    plat::EventDispatcher _events;
};
