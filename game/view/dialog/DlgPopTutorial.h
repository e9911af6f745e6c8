#pragma once
#include <memory>

class Dlg;

// The population explanation, opened modally the first time a new game gains population: what
// population and coin are for, fading in one after another, then an Okay button.
class DlgPopTutorial {
public:
    static constexpr const char* stPopulation =
        "Population determines how many Workers you can use.  Basic Workers require 1 Population.";
    static constexpr const char* stCoin = "Coin is used to pay Workers.  Basic Workers are paid 1 Coin per second.";

    static std::shared_ptr<Dlg> open();
    static inline int cOpened = 0;
};
