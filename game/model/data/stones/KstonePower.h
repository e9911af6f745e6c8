#pragma once
#include <string>
#include <vector>

#include "data/stones/Kstone.h"

// A power stone: for its minutes, taps and workers are multiplied.
class KstonePower : public Kstone {
public:
    KstonePower(std::string name, std::string key, std::string ksound, int iasset, int ratioGem, int multiplierIn,
                double minutesIn);

    static KstonePower CommonPower;
    static KstonePower RarePower;
    static KstonePower MajesticPower;
    // Common, rare, majestic.
    static const std::vector<Kstone*>& rg();
    static std::string getStMaxStone() { return "Majestic Power"; }

    int multiplier;
    double minutes;
    double dtick() const { return minutes * 60000; }

    std::string getDescMenu() const override { return "Power Stone"; }
    std::string getDesc() const override;
    // Starts the stone's countdown. While another power stone runs the stone is kept and the
    // player told to wait: starting it would cut short the one running.
    void trigger() override;
};
