#pragma once
#include <string>

#include "data/stones/Kstone.h"

// A power stone: while it runs, clicks and workers are multiplied.
class KstonePower : public Kstone {
public:
    KstonePower(std::string name, double multiplierIn, double minutesIn)
        : Kstone(std::move(name)), multiplier(multiplierIn), minutes(minutesIn) {}
    double multiplier;
    double minutes;
    double dtick() const { return minutes * 60000; }

    static KstonePower CommonPower;
    static KstonePower RarePower;
    static KstonePower MajesticPower;
};
