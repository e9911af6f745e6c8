/*
 * Keeps the reasons that hold back level checks and passes earned experience on to its resource.
 */
#include "helpers/ClickHelper.h"

#include <algorithm>

#include "data/Kresource.h"
#include "data/Player.h"
#include "special/Kspecialevent.h"

void ClickHelper::init() {
    if (!rgLevelCheck) rgLevelCheck.emplace();
    addLevelCheckLock("startup");
}

void ClickHelper::addLevelCheckLock(std::string reason) {
    if (!rgLevelCheck) rgLevelCheck.emplace();
    rgLevelCheck->push_back(std::move(reason));
}

// Drops one matching entry: a reason added twice must be removed twice, and an unknown one changes
// nothing.
void ClickHelper::removeLevelCheckLock(std::string_view reason) {
    if (!rgLevelCheck) return;
    auto it = std::find(rgLevelCheck->begin(), rgLevelCheck->end(), reason);
    if (it != rgLevelCheck->end()) rgLevelCheck->erase(it);
}

void ClickHelper::addXP(double value, bool fIncludeMultiplier) {
    if (Kspecialevent::current || fXPLock) return;
    if (fIncludeMultiplier) value *= Player::inst().multiplierXPNew;
    // Tested after the multiplier, so a multiplier of 0 harvests nothing.
    if (value > 0) _kresourceXP->harvestValue(value);
}
