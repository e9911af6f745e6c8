#pragma once
#include "data/artifacts/KartifactPower.h"

// The Champagne, levelled by the New Year fireworks up to 7: each level adds a daily stone of it.
class ArtifactChampagne : public KartifactPower {
public:
    static ArtifactChampagne Champagne;
    static constexpr int levelMax = 7;

    ArtifactChampagne();

    int level() const { return _level; }
    bool fCanUpgrade() const { return _level < levelMax; }
    void upgrade() {
        if (fCanUpgrade()) ++_level;
    }

    std::string descPower() const override;
    void reset() override;
    SaveObject getObjectSave() const override;
    void loadFromObject(const SaveObject& record) override;
    bool fCollectsAgain() const override { return true; }

protected:
    void collectKind(bool fHideDlg) override;

private:
    int _level = 0;
};
