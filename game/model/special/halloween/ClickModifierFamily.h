#pragma once
#include <functional>
#include <span>
#include <string_view>
#include <vector>

class ClickModifier;

// The eleven click modifiers, each the mini game of its own monster.
enum class ClickModifierKind { Critical, Burst, Meter, Time, Stake, Ufo, Orvid, Ghost, Krampus, Demon, Rex };

// Who owns each modifier, and which the Cthulhus share: a Cthulhu owns none and fights with the
// very objects of earlier monsters, so their upgrades, mini-game state and records stay the owner's.
namespace ClickModifierFamily {

struct Member {
    ClickModifierKind kind;
    // The id of the monster that owns it.
    std::string_view idMonster;
    // Whether it also takes part in auto taps.
    bool fIncreaseAuto;
};

const Member& member(ClickModifierKind kind);

// The kinds a Cthulhu's screen uses, in order; none for a monster that is no Cthulhu.
std::span<const ClickModifierKind> rgkindShared(std::string_view idCthulhu);

// A monster's own modifiers by its id, none for an id it does not know.
using FunctionRgclickmod = std::function<const std::vector<ClickModifier*>*(std::string_view idMonster)>;

// The owners' modifier objects a Cthulhu holds, in its order; a kind whose owner has no such
// modifier is left out.
std::vector<ClickModifier*> rgclickmodShared(std::string_view idCthulhu, const FunctionRgclickmod& rgclickmodOf);

}  // namespace ClickModifierFamily
