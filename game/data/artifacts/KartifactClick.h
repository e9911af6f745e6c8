#pragma once
#include <string>
#include <vector>

#include "data/artifacts/Kartifact.h"
#include "data/treasure/Loot.h"

// The artifacts a tap can find, each while not yet owned and when the tap's draw falls in its
// band.
class KartifactClick : public Kartifact, public Loot {
public:
    static KartifactClick Gem_Scales;
    static KartifactClick Lucky_Horseshoe;
    static const std::vector<KartifactClick*>& rg();

    KartifactClick(std::string name, double rLow, double rHigh) : Kartifact(std::move(name)), _rLow(rLow), _rHigh(rHigh) {}

    // Both ends of the band count.
    bool checkFound(double r) const { return !fCollected() && r >= _rLow && r <= _rHigh; }

    std::string getName() const override;
    void collect() override { setCollected(); }
    LootPoint getPointTweenEnd() const override { return lootpoint::kBottomCentre; }
    void getDob(const PictureCallback& callback) const override {
        callback(LootPicture::artifact(*this));
    }

private:
    double _rLow;
    double _rHigh;
};
