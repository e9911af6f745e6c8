// The base game's stone kinds, in creation order: the registry lists them so. They are defined
// in this one file so that the order is the order written here.
#include "data/stones/Kstone.h"
#include "data/stones/KstonePower.h"
#include "data/stones/KstoneStamina.h"
#include "data/stones/KstoneTime.h"

// The last number is the price in Gem stones. At -1 the Gem stone cannot be bought with itself; at
// 4, eight Gem stones make two Treasure stones. These two share picture 3 and differ by colour.
KstoneOther KstoneOther::Gem("Gem", "kstone.gem", "Achievement7", 3, 0x22FFFF, -1);
KstoneOther KstoneOther::Treasure("Treasure", "kstone.treasure", "Bonus_Rise", 3, 0xFFFF00, 4);
KstoneOther KstoneOther::Sheep("Sheep", "kstone.sheep", "Sheep1", 8, std::nullopt, 2);
KstoneOther KstoneOther::Sailing("Sailing", "kstone.sailing", "Big_Water", 12, std::nullopt, 5);
KstoneOther KstoneOther::SuperSailing("Super Sailing", "kstone.supersailing", "Big_Water", 13, std::nullopt, 8);
KstoneOther KstoneOther::City("City", "kstone.city", "City", 6, 0xCCCCCC, 4);
KstoneOther KstoneOther::Mine("Mine", "kstone.mine", "Vein_Found", 0, 0x777777, 2);
KstoneOther KstoneOther::SuperMine("Super Mine", "kstone.supermine", "Vein_Found", 4, std::nullopt, 10);
// The closing true hides this kind and the next from the start, so StoneForge::fForgeableToGem
// rejects them until unhide is called.
KstoneOther KstoneOther::Reset("Reset Stone", "kstone.reset", "Firework2", 6, 0xFF9999, 50, true);
KstoneOther KstoneOther::NewGameBuild("New Game+", "kstone.newgame", "RedButton", 13, std::nullopt, 30, true);

// The last two numbers are the multiplier and the minutes: 0.5 makes dtick 30'000. The -1 before
// them means forgeStones refuses this kind.
KstonePower KstonePower::CommonPower("Common Power", "kstone.commonpower", "Notify1", 0, -1, 3, 0.5);
KstonePower KstonePower::RarePower("Rare Power", "kstone.rarepower", "Achievement6", 2, 2, 5, 1);
KstonePower KstonePower::MajesticPower("Majestic Power", "kstone.majesticpower", "AchievementBig", 3, 5, 10, 3);

const std::vector<Kstone*>& KstonePower::rg() {
    // Order matters: Kstone::getRandom favours the first entry, so Common is drawn most often.
    static const std::vector<Kstone*> list{&CommonPower, &RarePower, &MajesticPower};
    return list;
}

// The 1 after the picture is the Gem cost of using the stone, not a purchase price, which stays at
// its default of -1. The next number is milliseconds moved: 3'600'000 is one hour, and the kinds
// below move 4 and 24 hours.
KstoneTime KstoneTime::Common("Common Time", "kstone.commontime", "Steam1", 9, 1, 3'600'000, 10);
KstoneTime KstoneTime::Rare("Rare Time", "kstone.raretime", "Steam3", 10, 2, 14'400'000, 11);
KstoneTime KstoneTime::Majestic("Majestic Time", "kstone.majestictime", "Steam2", 11, 4, 86'400'000, 12);

const std::vector<Kstone*>& KstoneTime::rg() {
    static const std::vector<Kstone*> list{&Common, &Rare, &Majestic};
    return list;
}

// The last number is the stamina restored. These definitions register the kinds, but they join
// their family list only through KstoneStamina::init.
KstoneStamina KstoneStamina::Common("Common Stamina", "Notify_Tiny", 4, -1, 300);
KstoneStamina KstoneStamina::Rare("Rare Stamina", "Notify_Small", 5, 1, 900);
KstoneStamina KstoneStamina::Majestic("Full Stamina", "Positive_Win", 7, 3, 1'000'000);
