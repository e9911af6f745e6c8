#pragma once
#include <string>
#include <vector>

#include "data/artifacts/KartifactPower.h"

// The artifacts granted after a special event, with a level that repeats their reward: each
// collection below the highest level raises the level and pays the collection action once.
class KartifactLevel : public KartifactPower {
public:
    static KartifactLevel XmasBells;
    static KartifactLevel EasterEvent;
    static KartifactLevel HalloweenEvent;
    static const std::vector<KartifactLevel*>& rg();

    KartifactLevel(std::string id, int iasset, Power power, Action collectPerLevel, int levelMax, std::string stCondition);

    // A finished event waits for its finish at the next start; the event framework sets it.
    static inline bool fNeedsCollected = false;

    int level() const { return _level; }
    int levelMax() const { return _levelMax; }
    bool fMaxLevel() const { return _level >= _levelMax; }
    bool fCollectsAgain() const override { return true; }

    void reset() override;
    SaveObject getObjectSave() const override;
    void loadFromObject(const SaveObject& record) override;

protected:
    void collectKind(bool fHideDlg) override;

private:
    int _levelMax;
    int _level = 0;
};
