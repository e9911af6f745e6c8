#pragma once
#include "data/treasure/Loot.h"

class Kartifact;

// An artifact as loot, or, with a level, the auto clicker set to that level.
class LootArtifact : public Loot {
public:
    explicit LootArtifact(Kartifact& kartifact, int level = -1, bool fHideDlg = false)
        : _kartifact(&kartifact), _level(level), _fHideDlg(fHideDlg) {}

    const Kartifact& kartifact() const { return *_kartifact; }
    bool fHideDlg() const { return _fHideDlg; }

    // A level of 0 or more sets the auto clicker to it whatever artifact is held; -1 collects
    // the artifact.
    void collect() override;
    LootPoint getPointTweenEnd() const override { return lootpoint::kBottomCentre; }
    std::string getName() const override;
    void getDob(const PictureCallback& callback) const override {
        callback(LootPicture::artifact(*_kartifact));
    }
    std::string getKsound() const override { return "AchievementBig"; }

private:
    Kartifact* _kartifact;
    int _level;
    bool _fHideDlg;
};
