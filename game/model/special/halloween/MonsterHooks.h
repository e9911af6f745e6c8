#pragma once
#include <functional>
#include <string>
#include <vector>

#include "helpers/HookSlots.h"

class Kmonster;

// What the monsters ask of the event's screens, handed in when the event's view starts.
struct MonsterHooks {
    // Frees the monster's animated figure and its pictures (leaving the event, a fight screen's clean-up).
    std::function<void(const Kmonster& kmonster)> releaseFigure;
    std::function<void()> closeMenus;
    // The story of a first Cthulhu kill, told before the next new game or world starts.
    std::function<void(const Kmonster& kmonster)> showStory;

    std::vector<std::string> unset() const {
        return unsetSlots("MonsterHooks", {HOOK_SLOT(releaseFigure), HOOK_SLOT(closeMenus), HOOK_SLOT(showStory)});
    }
};
static_assert(sizeof(MonsterHooks) == 3 * kHookSlotSize, "every slot is listed in unset()");
