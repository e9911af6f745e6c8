#pragma once
#include "special/halloween/MonsterHooks.h"

// What the event's screens answer the monsters: a figure's pictures freed, the open menu closed,
// and the story of a game won told by the mascot.
MonsterHooks monsterViewHooks();
