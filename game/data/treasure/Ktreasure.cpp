/*
 * Defines the four chest kinds and sets up the chests that refer to them. A chest keeps only its
 * own lock count and reads the rest from its kind.
 */
#include "data/treasure/Ktreasure.h"

#include <algorithm>

#include "app/LangH.h"
#include "data/treasure/Loot.h"

// The third argument must match the kind's position in rg. The chance per lock halves with each
// step up, from about 125 counted taps on average here to 1000 for Platinum.
Ktreasure Ktreasure::Bronze("Common Chest", "ktreasure.common", 0, 0.008, 1);
Ktreasure Ktreasure::Silver("Rare Chest", "ktreasure.rare", 1, 0.004, 3);
Ktreasure Ktreasure::Gold("Grand Chest", "ktreasure.grand", 2, 0.002, 7);
Ktreasure Ktreasure::Platinum("Majestic Chest", "ktreasure.majestic", 3, 0.001, 14);

Ktreasure::Ktreasure(std::string nameIn, std::string key, unsigned iasset, double percentBreakLock, double clootMin)
    : name(std::move(nameIn)),
      _key(std::move(key)),
      _iasset(iasset),
      _percentBreakLock(percentBreakLock),
      _clootMin(clootMin) {}

const std::vector<Ktreasure*>& Ktreasure::rg() {
    static const std::vector<Ktreasure*> list{&Bronze, &Silver, &Gold, &Platinum};
    return list;
}

std::string Ktreasure::nameDisplay() const { return LS(_key); }

// The loot roll comes with the chests' own work; until then a chest holds nothing.
std::vector<std::shared_ptr<Loot>> Ktreasure::generateLoot() const { return {}; }

Treasure::Treasure(Ktreasure& ktreasureIn, int cLock)
    : ktreasure(ktreasureIn), _cLockCurrent(std::min(cLock, Ktreasure::cLock)) {}
