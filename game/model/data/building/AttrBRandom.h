#pragma once
#include <memory>

#include "data/Savable.h"
#include "data/building/AttrB.h"

// A level-bonus reward drawn from a seed, standing in for the benefit drawn: every operation is
// the drawn benefit's. After each grant a new seed is taken where the shared stream stands and
// the next benefit drawn, so a text read afterwards tells the next grant. Only the seed is saved.
class AttrBRandom : public AttrB {
public:
    AttrBRandom() { init(true); }

    // The drawn benefit; none while the level-bonus pool has nothing to offer.
    std::shared_ptr<AttrB> attrB;

    // Draws the benefit for the player's current level, from a new seed when asked.
    void init(bool fNewSeed = false);
    SaveObject save() const { return {{"seed", _seed}}; }
    // A record without a usable seed gets a fresh one.
    void load(const SaveObject& record);

    void trigger() override;
    std::string getStDescriptor() const override { return attrB ? attrB->getStDescriptor() : ""; }
    bool fTriggerBuildAttrOnLoad() const override { return attrB && attrB->fTriggerBuildAttrOnLoad(); }
    std::shared_ptr<AttrB> makeAttrBPlus(int iPlus) override { return attrB ? attrB->makeAttrBPlus(iPlus) : nullptr; }
    std::optional<LootPicture> getIcon() const override { return attrB ? attrB->getIcon() : std::nullopt; }

private:
    double _seed = 0;
};
