#pragma once
#include <string>
#include <vector>

#include "data/artifacts/KartifactPower.h"
#include "data/treasure/Loot.h"

// The artifacts a tap can find, each while not yet owned and when the tap's draw falls in its
// band; as loot it is collected with its dialog.
class KartifactClick : public KartifactPower, public Loot {
public:
    static KartifactClick Gem_Scales;
    static KartifactClick Lucky_Horseshoe;
    static const std::vector<KartifactClick*>& rg();

    KartifactClick(std::string id, int iasset, Power power, int cUse, Actions actions, double rLow, double rHigh);

    // The first click artifact not collected whose band holds r, both ends included; none else.
    static KartifactClick* checkFound(double r);
    bool fInBand(double r) const { return r >= _rLow && r <= _rHigh; }

    std::string getName() const override { return name(); }
    void collect() override { setCollected(); }
    LootPoint getPointTweenEnd() const override { return lootpoint::kBottomCentre; }
    void getDob(const PictureCallback& callback) const override;
    std::string getKsound() const override { return "AchievementBig"; }

private:
    double _rLow;
    double _rHigh;
};
