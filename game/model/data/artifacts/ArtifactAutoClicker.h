#pragma once
#include "data/artifacts/KartifactPower.h"

// The Auto Click: its level drives the automatic clicker. Collected again it goes up a level.
class ArtifactAutoClicker : public KartifactPower {
public:
    static ArtifactAutoClicker AutoClick;

    ArtifactAutoClicker();

    int level() const { return _level; }
    // The level less the one the Library's fourth research grants, once it has been done 4 times.
    int levelEffective() const;
    bool fCanUpgrade() const { return levelEffective() < 7; }
    // The gem stones the next level costs.
    double findCGemAutoClickTrade() const;
    void upgrade();
    // Owned at that level (it may go down), without a dialog.
    void setCollectedUpgraded(int level);

    std::string descPower() const override;
    void reset() override;
    SaveObject getObjectSave() const override;
    void loadFromObject(const SaveObject& record) override;

protected:
    void collectKind(bool fHideDlg) override;

private:
    void restartClicker() const;
    int _level = 0;
};
