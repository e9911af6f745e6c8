#pragma once
#include <optional>

#include "data/commands/CommandResult.h"
#include "special/halloween/ClickModifier.h"

class Kmonster;
class WorkerTypeHalloween;

// What one tap on a monster did; the fight screen shows this and nothing else.
struct MonsterTap {
    // The tap's power before armor: the click factor times the modifiers' product.
    double power = 0;
    // armor / power: 1 or more exactly when the tap was blocked.
    double ratioArmor = 0;
    // Paid in the main resource (and, on ordinary monsters, as experience); 0 for a blocked tap.
    double damage = 0;
    bool fBlocked() const { return damage <= 0; }
    // One of the rare resource was found and paid.
    bool fRareFound = false;
    // Where a modifier asked the damage popup to float.
    std::optional<TapPoint> pointPopup;
};

// What the player does on a monster's fight screen and its job panel.
namespace MonsterCommands {

// One tap, fAuto for the auto clicker's and a held press's repeats. Refused, with nothing to
// tell, while the monster is not bound to the event or its hit points are at 0. Through the
// modifiers (on an auto tap only those that take part in auto taps), damage = power - armor; a
// blocked tap earns nothing. A damaging tap takes up to the hit points left, pays what it took
// in the main resource and, except on a Cthulhu or a special boss, as experience, and rolls the
// rare resource. A tap on a due Ghost opens its trap, blocked or not. The modifiers hear the end
// of every manual tap, and of every tap on the T-Rex.
CommandResult<MonsterTap> tap(Kmonster& kmonster, bool fAuto);

// A fighter's check box on the monster's panel: ticked sends the fighter there (taking it off any
// other monster), refused for a Cthulhu, the Ghost outside its window and a boss out of play;
// unticked calls it back from this monster, refused when it is not on it.
CommandResult<> setFighter(WorkerTypeHalloween& fighter, Kmonster& kmonster, bool fOn);

}  // namespace MonsterCommands
