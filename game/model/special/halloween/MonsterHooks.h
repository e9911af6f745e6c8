#pragma once
#include <functional>
#include <string>
#include <vector>

#include "helpers/HookSlots.h"

class Kmonster;

// What the monsters and the event's shop ask of the event's screens, handed in when the event's
// view starts.
struct MonsterHooks {
    // Frees the monster's animated figure and its pictures (leaving the event, a fight screen's clean-up).
    std::function<void(const Kmonster& kmonster)> releaseFigure;
    std::function<void()> closeMenus;
    // The story of a first Cthulhu kill, told before the next new game or world starts.
    std::function<void(const Kmonster& kmonster)> showStory;
    // A new game or world begins: the event's menus close, its monster menu goes and its home shows.
    std::function<void()> goHome;
    // The welcome-back dialog: it shows what the fighters gathered away (Kmonster::rgresvalStatic)
    // and empties the list.
    std::function<void()> showWelcomeBack;
    // The Moon Generator just bought: its home screen and the dialog of the cookies already given.
    std::function<void(int cCookie)> showMoonCookie;
    // The Evil Eye Ward just bought: the message of its gifts, with its picture.
    std::function<void()> showWardBought;
    // Seconds on the frame clock the game's delayed calls run on, for what drains frame by frame
    // while a delayed call ends it (the Orvids' pie).
    std::function<double()> secondsFrameClock;
    // A regenerating boss's taunt at a fall, in its speech bubble.
    std::function<void(const Kmonster& kmonster, const std::string& st)> showTaunt;
    // The mascot's words, one line after another, in her dialog (a new world's news).
    std::function<void(const std::vector<std::string>& lines)> showMascot;

    std::vector<std::string> unset() const {
        return unsetSlots("MonsterHooks", {HOOK_SLOT(releaseFigure), HOOK_SLOT(closeMenus), HOOK_SLOT(showStory), HOOK_SLOT(goHome),
                                             HOOK_SLOT(showWelcomeBack), HOOK_SLOT(showMoonCookie),
                                             HOOK_SLOT(showWardBought), HOOK_SLOT(secondsFrameClock),
                                             HOOK_SLOT(showTaunt), HOOK_SLOT(showMascot)});
    }
};
static_assert(sizeof(MonsterHooks) == 10 * kHookSlotSize, "every slot is listed in unset()");
