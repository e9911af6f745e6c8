/*
 * Raises a level with each collection and lets the base class pay the collection action again,
 * until _levelMax is reached. Loading restores the level without paying anything.
 */
#include "data/artifacts/KartifactLevel.h"

#include <algorithm>

KartifactLevel::KartifactLevel(std::string id, int iasset, Power power, Action collectPerLevel, int levelMax,
                               std::string stCondition)
    : KartifactPower(std::move(id), iasset, std::move(power), 0, {.collect = std::move(collectPerLevel)}, false,
                     std::move(stCondition)),
      _levelMax(levelMax) {}

const std::vector<KartifactLevel*>& KartifactLevel::rg() {
    static const std::vector<KartifactLevel*> list{&XmasBells, &EasterEvent, &HalloweenEvent};
    return list;
}

void KartifactLevel::collectKind(bool fHideDlg) {
    // At the highest level nothing follows: no reward, dialog or event.
    if (fMaxLevel()) return;
    // Raised before the base step, so the collection action and the change listeners see the new
    // level.
    ++_level;
    KartifactPower::collectKind(fHideDlg);
}

void KartifactLevel::reset() {
    KartifactPower::reset();
    _level = 0;
}

SaveObject KartifactLevel::getObjectSave() const {
    SaveObject record = KartifactPower::getObjectSave();
    record["level"] = _fCollected ? _level : 0;
    return record;
}

void KartifactLevel::loadFromObject(const SaveObject& record) {
    KartifactPower::loadFromObject(record);
    // Ownership must be loaded first, since it decides whether the level counts. With a highest
    // level of 5, a saved 8 becomes 5.
    _level = _fCollected ? std::clamp(record.value("level", 0), 0, _levelMax) : 0;
}
