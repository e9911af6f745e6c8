#pragma once
#include <memory>

#include "data/treasure/Ktreasure.h"

// The loot reveal of an opened chest. The reveal comes with the loot dialogs; until then the chest,
// already out of the player's list, is simply let go.
class DlgOpenTreasure {
public:
    static void show(std::unique_ptr<Treasure> /*treasure*/) {}
};
