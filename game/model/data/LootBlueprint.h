#pragma once
#include "data/treasure/Loot.h"

// A blueprint as something found: chests and shop bags hand it out.
class LootBlueprint : public Loot {
public:
    std::string getName() const override;
    std::string getKsound() const override { return "Blueprint_Find"; }
    LootPoint getPointTweenEnd() const override { return lootpoint::kBottomCentre; }
    void getDob(const PictureCallback& callback) const override { callback(LootPicture::blueprint()); }
    void collect() override;
};
