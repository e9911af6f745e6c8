/*
 * Hands the artifact's level to AutoClicker::init through restartClicker, which also serves as the
 * start action of the base class. Collecting and loading therefore set _level before they call the
 * base, which then starts the clicker at the right level. Upgrades and resets restart it
 * themselves.
 */
#include "data/artifacts/ArtifactAutoClicker.h"

#include <cmath>

#include "app/LangH.h"
#include "data/Player.h"
#include "helpers/AutoClicker.h"

ArtifactAutoClicker::ArtifactAutoClicker()
    : KartifactPower("auto_click", 23, Power::key("autoclicker.desc"), 0, {.start = [] { AutoClick.restartClicker(); }},
                     false, "In App Purchase or Researched in Library") {}

int ArtifactAutoClicker::levelEffective() const {
    return Player::inst().iLibraryCompleted >= 4 ? _level - 1 : _level;
}

double ArtifactAutoClicker::findCGemAutoClickTrade() const {
    const int level = levelEffective();
    // Doubles per effective level: level 4 with the Library at 4 counts as 3 and costs 80. Outside
    // 0 to 6 the answer is 0, no price.
    return level >= 0 && level <= 6 ? 10 * std::pow(2.0, level) : 0;
}

void ArtifactAutoClicker::upgrade() {
    ++_level;
    restartClicker();
}

void ArtifactAutoClicker::setCollectedUpgraded(int level) {
    resetSoft();
    collectBase(true);
    collectPowered();
    _level = level;
    // collectPowered has already started the clicker, but at the old level, so it is started
    // again.
    restartClicker();
    raiseChange();
    saveGrant();
}

std::string ArtifactAutoClicker::descPower() const {
    // The bonus comes on top of 2 per level: level 5 shows 10, level 6 shows 14, level 8 shows 22.
    const int extra = _level >= 8 ? 6 : _level == 7 ? 4 : _level == 6 ? 2 : 0;
    return LS("autoclicker.desc", _level, 2 * _level + extra);
}

void ArtifactAutoClicker::reset() {
    KartifactPower::reset();
    _level = 0;
    restartClicker();
}

SaveObject ArtifactAutoClicker::getObjectSave() const {
    SaveObject record = KartifactPower::getObjectSave();
    record["level"] = _level;
    return record;
}

void ArtifactAutoClicker::loadFromObject(const SaveObject& record) {
    _level = std::max(0, record.value("level", 0));
    SaveObject powered = record;
    // A record with a level counts as owned even if its fCollected says otherwise; the base then
    // runs the start action.
    if (_level > 0) powered["fCollected"] = true;
    KartifactPower::loadFromObject(powered);
}

void ArtifactAutoClicker::collectKind(bool fHideDlg) {
    if (_fCollected) {
        upgrade();
        showDlgUnlockArtifact(true);
        raiseChange();
        return;
    }
    _level = 1;
    KartifactPower::collectKind(fHideDlg);
}

void ArtifactAutoClicker::restartClicker() const { AutoClicker::init(_level); }
