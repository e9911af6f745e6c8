#pragma once

// A power stone: while it runs, clicks and workers are multiplied.
class KstonePower {
public:
    constexpr KstonePower(double multiplierIn, double minutesIn) : multiplier(multiplierIn), minutes(minutesIn) {}
    double multiplier;
    double minutes;
    double dtick() const { return minutes * 60000; }

    static const KstonePower CommonPower;
    static const KstonePower RarePower;
    static const KstonePower MajesticPower;
};
