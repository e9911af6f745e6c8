#pragma once
#include <array>
#include <cstddef>
#include <string_view>

// The ladder of thirteen monsters as plain data, in the order the player meets them. The Cthulhus
// carry the mini games of monsters fought before them; `shares` names those monsters by their row.
enum class ClickModKind { None, Critical, Burst, Meter, Time, Stake, Ufo, Orvid, Ghost, Demon, Krampus, Rex };

struct MonsterRow {
    std::string_view folder;
    std::string_view name;
    std::string_view id;
    double valueArmor = 0;
    // The monster's own mini game; None for a Cthulhu, which shares those of the rows in `shares`.
    ClickModKind clickmod = ClickModKind::None;
    std::array<int, 5> shares{-1, -1, -1, -1, -1};
    // The new game from which the chooser shows the monster.
    int iNewGameShow = 0;
    // Figure shift on the fight screen, in layout units at asset scale 1.
    double dxOffset = 0;
    // 0: the monster has no hit points and never dies.
    double hp = 0;
    // "#" and six hex digits, optionally two more for alpha; missing digits read as 0.
    std::string_view color = "#FFFFFF";
};

namespace monster_table {

enum Row : int {
    Skeleton,
    Mummy,
    Zombie,
    Cthulhu,
    Werewolf,
    CthulhuPrime,
    Vampire,
    ShadowCthulhu,
    Alien,
    GhostCthulhu,
    Orvid,
    CthulhuForever,
    Ghost,
    cRow
};

inline constexpr std::array<MonsterRow, cRow> rgrow = {{
    {"skeleton", "Skeletons", "skel", 1, ClickModKind::Critical, {-1, -1, -1, -1, -1}, 0, 0, 0, "#FFFFFF"},
    {"mummy", "Mummies", "mumm", 100, ClickModKind::Burst, {-1, -1, -1, -1, -1}, 0, 160, 0, "#FFFFFF"},
    {"zombie", "Zombies", "zomb", 5'000, ClickModKind::Meter, {-1, -1, -1, -1, -1}, 0, 0, 0, "#FFFFFF"},
    {"cthulhu", "Cthulhu", "cthul", 2e8, ClickModKind::None, {Skeleton, Mummy, Zombie, -1, -1}, 0, 140, 5e10,
     "#FFFFFF"},
    {"werewolf", "Werewolves", "were", 300'000, ClickModKind::Time, {-1, -1, -1, -1, -1}, 1, 80, 0, "#FFFFFF"},
    {"cthulhu", "Cthulhu Prime", "cthul2", 5e14, ClickModKind::None, {Skeleton, Mummy, Zombie, Werewolf, -1}, 1,
     140, 5e16, "#FF0000"},
    {"vampire", "Vampires", "vamp", 2.5e8, ClickModKind::Stake, {-1, -1, -1, -1, -1}, 2, 200, 0, "#FFFFFF"},
    {"cthulhu", "Shadow Cthulhu", "cthul3", 1e18, ClickModKind::None, {Skeleton, Mummy, Werewolf, Vampire, -1}, 2,
     140, 1e20, "#0"},
    {"alien", "Aliens", "alien", 2e10, ClickModKind::Ufo, {-1, -1, -1, -1, -1}, 3, 0, 0, "#FFFFFF"},
    {"cthulhu", "Ghost Cthulhu", "cthul4", 2e22, ClickModKind::None, {Skeleton, Zombie, Mummy, Werewolf, Alien}, 3,
     140, 1e24, "#FFFFFF60"},
    {"alien", "Orvids", "orvd", 2e13, ClickModKind::Orvid, {-1, -1, -1, -1, -1}, 4, 0, 0, "#FFFFFF"},
    // The total is the double just above 5e28, as the ladder's own sums made it.
    {"cthulhu", "Cthulhu Forever", "cthul5", 1e27, ClickModKind::None, {Skeleton, Vampire, Werewolf, Alien, Orvid},
     4, 140, 5.0000000000000005e28, "#00FF00"},
    // Fought only while its trap holds it: the chooser never shows it.
    {"ghost", "Ghost", "gost", 1, ClickModKind::Ghost, {-1, -1, -1, -1, -1}, 0, 280, 0, "#FFFFFF"},
}};

}  // namespace monster_table
