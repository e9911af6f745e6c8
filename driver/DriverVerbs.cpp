/*
 * Keeps one constant table of script verbs and serves it in two ways: verbs() lends the whole
 * table, and usages() turns the rows of one kind into wrapped text for the program's help. Nothing
 * changes the table after compilation, so both can be called at any time and in any order. A row
 * carries text and a kind but no handler, so adding one documents a verb without making a command
 * work.
 */
#include "driver/DriverVerbs.h"

#include <array>

namespace driver {
namespace {

constexpr VerbKind P = VerbKind::Player;
constexpr VerbKind T = VerbKind::Test;
// P already marks Player, so Play goes under L.
constexpr VerbKind L = VerbKind::Play;

// The array takes its length from the rows, so a new row needs no count changed. Rows appear in
// the help in this order within their kind. Each usage repeats the verb's name because usages()
// prints the usage alone.
constexpr std::array kVerbs{
    Verb{"build", "build KIND", P},
    Verb{"hire", "hire RESOURCE|mine N COUNT", P},
    Verb{"explore", "explore N|last City|Mine|Treasure|Plunder [SECONDS]", P},
    Verb{"collect-achievement", "collect-achievement N", P},
    Verb{"dismiss", "dismiss RESOURCE|mine N", P},
    Verb{"levelup-workers", "levelup-workers KIND COUNT", P},
    Verb{"buy-back-levels", "buy-back-levels", P},
    Verb{"cancel-voyage", "cancel-voyage N|last", P},
    Verb{"plunder", "plunder N|last", P},
    Verb{"open-chest", "open-chest N [stone]", P},
    Verb{"take-deal", "take-deal N [rose]", P},
    Verb{"free-gem", "free-gem", P},
    Verb{"dismiss-all", "dismiss-all", P},
    Verb{"sailing-stone", "sailing-stone N|last", P},
    Verb{"upgrade-ship", "upgrade-ship N|last", P},
    Verb{"cancel-upgrade", "cancel-upgrade N|last", P},
    Verb{"collect-daily", "collect-daily N", P},
    Verb{"power-up-daily", "power-up-daily N", P},
    Verb{"use-blueprint", "use-blueprint KIND LEVEL", P},
    Verb{"mine-stone", "mine-stone N KIND", P},
    Verb{"use-artifact", "use-artifact ID", P},
    Verb{"redeem-code", "redeem-code TEXT", P},
    Verb{"recruit-advisor", "recruit-advisor", P},
    Verb{"new-game-round", "new-game-round", P},
    Verb{"goto-event", "goto-event [ID]", P},
    Verb{"leave-event", "leave-event", P},

    Verb{"place", "place KIND", T},
    Verb{"finish", "finish [uncollected]", T},
    Verb{"give", "give RESOURCE AMOUNT", T},
    Verb{"levelup", "levelup", T},
    Verb{"use-stone", "use-stone KIND", T},
    Verb{"stone", "stone COUNT KIND", T},
    Verb{"reward-mine", "reward-mine RESOURCE AMOUNT", T},
    Verb{"ship", "ship KIND [METERS]", T},
    Verb{"give-chest", "give-chest KIND", T},
    Verb{"city-deal", "city-deal N extractor|compass|skull|trade|gems", T},
    Verb{"ability", "ability KEY", T},
    Verb{"arrive", "arrive N|last", T},
    Verb{"artifact", "artifact ID", T},
    Verb{"reset-bonus", "reset-bonus N", T},
    Verb{"find", "find stone COUNT KIND|chest KIND|resource RESOURCE AMOUNT|population COUNT|map METERS|daily-stone LEVEL [permanent]", T},
    Verb{"ngp-state", "ngp-state [LEVEL]", T},
    Verb{"worker-levels", "worker-levels [N]", T},
    Verb{"blueprints", "blueprints [N]", T},
    Verb{"store", "store [confirm|cancel|fail]", T},
    Verb{"save-lock", "save-lock REASON", T},
    Verb{"save-unlock", "save-unlock REASON", T},
    Verb{"clock", "clock [YYYY-MM-DD[THH:MM]|+SECONDS]", T},

    Verb{"wait", "wait S", L},
    Verb{"until", "until TEXT [S]", L},
    Verb{"tap", "tap X Y", L},
    Verb{"tap-repeat", "tap-repeat X Y N", L},
    Verb{"hold", "hold X Y S", L},
    Verb{"hover", "hover X Y", L},
    Verb{"drag", "drag X1 Y1 X2 Y2", L},
    Verb{"tap-text", "tap-text TEXT", L},
    Verb{"tap-choice", "tap-choice TEXT", L},
    Verb{"tap-node", "tap-node TYPE [NAME]", L},
    Verb{"type", "type TEXT", L},
    Verb{"key", "key Backspace|Delete|Tab|Return|Left|Right|Home|End|Escape", L},
    Verb{"open", "open login|register|name|gem-code", L},
    Verb{"menu", "menu build|ships|mines|treasure|cities|workers|updates|cart|stones", L},
    Verb{"offer", "offer starter-pack|flash-sale|support|auto-click|battleship-upsell|battleship|no-ads", L},
    Verb{"settings-dialog", "settings-dialog", L},
    Verb{"reset-chooser", "reset-chooser", L},
    Verb{"job", "job RESOURCE", L},
    Verb{"mine", "mine N", L},
    Verb{"ship-scene", "ship-scene N|last", L},
    Verb{"texts", "texts", L},
    Verb{"tree", "tree", L},
    Verb{"shown-classes", "shown-classes", L},
    Verb{"shot", "shot FILE", L},
    Verb{"notices", "notices", L},
    Verb{"counts", "counts", L},
    Verb{"frames", "frames N", L},
    Verb{"amount", "amount RESOURCE", L},
    Verb{"mines", "mines", L},
    Verb{"ships", "ships", L},
    Verb{"cities", "cities", L},
    Verb{"chests", "chests", L},
    Verb{"artifacts", "artifacts", L},
    Verb{"achievements", "achievements", L},
    Verb{"calendar", "calendar", L},
    Verb{"event", "event", L},
    Verb{"advisor", "advisor", L},
    Verb{"tutorial", "tutorial", L},
    Verb{"layout", "layout [SCREEN]", L},
    Verb{"save", "save", L},
    Verb{"flush", "flush", L},
    Verb{"deactivate", "deactivate", L},
    Verb{"activate", "activate", L},
    Verb{"quit", "quit", L},
};

}  // namespace

// The span views the static table without copying it, so it stays valid for the whole run.
std::span<const Verb> verbs() { return kVerbs; }

// The text ends without a comma or line break, so the caller closes the list; a kind with no rows
// gives an empty string.
std::string usages(VerbKind kind) {
    constexpr std::size_t widthLine = 100;
    std::string text;
    std::size_t widthCurrent = 0;
    for (const Verb& verb : kVerbs) {
        if (verb.kind != kind) continue;
        // The comma is added before the width test, so it stays at the end of the old line when
        // the next usage wraps.
        if (!text.empty()) {
            text += ',';
            ++widthCurrent;
        }
        // The 1 is the space before the usage. After "build KIND" and its comma the width is 12,
        // and the 26 characters of the hire usage make 12 + 26 + 1 = 39, so it stays on the line.
        // A usage is never split: the 115 characters of find get a line of their own, past the
        // limit.
        if (widthCurrent + verb.usage.size() + 1 > widthLine) {
            text += "\n ";
            // The break already put one space on the new line; the next append adds another, so
            // continued lines are indented by two.
            widthCurrent = 1;
        }
        text += ' ';
        text += verb.usage;
        widthCurrent += verb.usage.size() + 1;
    }
    return text;
}

}  // namespace driver
