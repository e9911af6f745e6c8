#pragma once
#include <memory>

#include "special/halloween/MonsterTable.h"

class ClickModifier;

// The mini game of a monster's row: the member of the family that plays it, or the base, which
// multiplies nothing, for a member not built yet. None for ClickModKind::None.
std::unique_ptr<ClickModifier> makeClickModifier(ClickModKind kind);
