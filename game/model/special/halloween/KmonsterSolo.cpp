#include "special/halloween/KmonsterSolo.h"

#include <limits>

namespace {

constexpr int iNewGameNever = std::numeric_limits<int>::max();

// Armor 1, white, each with a mini game of its own; the Demon's figure wears "diablo" by its folder.
constexpr MonsterRow rowDemon{"demon", "Demon", "demon", 1, ClickModKind::Demon, {-1, -1, -1, -1, -1},
                              iNewGameNever, 280, 1'000, "#FFFFFF"};
constexpr MonsterRow rowKrampus{"krampus", "Krampus", "kramp", 1, ClickModKind::Krampus, {-1, -1, -1, -1, -1},
                                iNewGameNever, 280, 1'000, "#FFFFFF"};
constexpr MonsterRow rowTrex{"trex", "T-Rex", "trex", 1, ClickModKind::Rex, {-1, -1, -1, -1, -1},
                             iNewGameNever, 380, 2'000, "#FFFFFF"};

}  // namespace

// Behind the ladder, which comes first. Never freed, as the ladder is not: fighters may still
// stand on them while the statics go.
const std::vector<KmonsterSolo*>& KmonsterSolo::rgSolo() {
    static const auto& bosses = *new auto([] {
        Kmonster::Skeleton();
        return std::vector<KmonsterSolo*>{new KmonsterSolo(rowDemon), new KmonsterSolo(rowKrampus),
                                          new KmonsterSolo(rowTrex)};
    }());
    return bosses;
}

KmonsterSolo& KmonsterSolo::Demon() { return *rgSolo()[0]; }
KmonsterSolo& KmonsterSolo::Krampus() { return *rgSolo()[1]; }
KmonsterSolo& KmonsterSolo::Trex() { return *rgSolo()[2]; }

void KmonsterSolo::reset(bool fCompleteErase) {
    if (fCompleteErase) Kmonster::reset(true);
}
