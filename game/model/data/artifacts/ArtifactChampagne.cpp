/*
 * Pays a daily stone for each level collected: the first collection goes through the base class,
 * later ones raise _level here and skip the base step with its hub event. At levelMax a further
 * collection pays nothing.
 */
#include "data/artifacts/ArtifactChampagne.h"

#include <algorithm>

#include "data/Player.h"

ArtifactChampagne::ArtifactChampagne()
    : KartifactPower("champagne", 41, Power::literal(""), 0, {}, false, "Create Fireworks during New Year") {}

std::string ArtifactChampagne::descPower() const {
    return "Level " + std::to_string(_level) + " - Added a Level " + std::to_string(_level) + " Daily Stone!";
}

void ArtifactChampagne::reset() {
    KartifactPower::reset();
    _level = 0;
}

SaveObject ArtifactChampagne::getObjectSave() const {
    SaveObject record = KartifactPower::getObjectSave();
    record["level"] = _level;
    return record;
}

void ArtifactChampagne::loadFromObject(const SaveObject& record) {
    // A saved level outside the range is pulled into it: 9 loads as 7, -1 as 0.
    _level = std::clamp(record.value("level", 0), 0, levelMax);
    SaveObject powered = record;
    if (_level > 0) powered["fCollected"] = true;
    KartifactPower::loadFromObject(powered);
}

void ArtifactChampagne::collectKind(bool fHideDlg) {
    // The field is read, not fCollected(), which a debug switch can make true before the first
    // level was granted.
    if (_fCollected) {
        if (!fCanUpgrade()) return;
        ++_level;
        if (!fHideDlg) showDlgLater(2.5);
        // The stone has the level just reached, so going from 2 to 3 adds a level 3 stone.
        Player::inst().addDailyRewardLevel(_level);
        raiseChange();
        return;
    }
    _level = 1;
    Player::inst().addDailyRewardLevel(1);
    KartifactPower::collectKind(fHideDlg);
}
