// The base game's resource kinds. They are defined here together because the order of creation
// is the order of the registries, and seeded draws index those: plain kinds first, then pools,
// Lumber and the refined goods, each in table order.
#include "data/Kresource.h"
#include "data/KresourceConfined.h"
#include "data/KresourceRefined.h"
#include "data/KresourceSupply.h"

// C++ constructs the objects of one source file from top to bottom, so the order of these
// definitions is the creation order. Moving, inserting or splitting off an entry shifts the
// indexes of those after it.
Kresource Kresource::Experience("Experience", "resource.experience", 0x000000, 0xFFFFFF, 12);
Kresource Kresource::ExperienceWork("ExperienceWork", "resource.experience_work", 0x000000, 0xFFFFFF, 0);
Kresource Kresource::None("None", "resource.none", 0x000000, 0xFFFFFF, 0);
// The closing true marks the kind as mined; the kinds above leave it at its default.
Kresource Kresource::Stone("Stone", "resource.stone", 0xD3D3D3, 0x000000, 9, true);
Kresource Kresource::Clay("Clay", "resource.clay", 0xEA6303, 0x000000, 1, true);
Kresource Kresource::Iron("Iron", "resource.iron", 0x323839, 0xFFFFFF, 6, true);
Kresource Kresource::Marble("Marble", "resource.marble", 0xCDB332, 0x000000, 7, true);
Kresource Kresource::Coal("Coal", "resource.coal", 0x222222, 0xFFFFFF, 3, true);
Kresource Kresource::Gold("Gold", "resource.gold", 0xFFD700, 0x000000, 5, true);

// Wool names a separate key for what is harvested and sets its own full-refill time. The stamina
// pools below keep the defaults for both.
KresourceConfined KresourceConfined::Wool("Wool", "resource.wool", 0xE8E8E8, 0x000000, 11, "resource.sheep", 600000);
KresourceConfined KresourceConfined::Stamina("Stamina", "resource.stamina", 0x000000, 0xFFFFFF, 12);
KresourceConfined KresourceConfined::CasinoStamina("Casino_Stamina", "resource.casino_stamina", 0x000000, 0xFFFFFF,
                                                   12);
KresourceConfined KresourceConfined::ShipStamina("Ship_Stamina", "resource.ship_stamina", 0x000000, 0xFFFFFF, 12);
// The empty braces only fill the harvest key's place so that the refill time after it can be
// given.
KresourceConfined KresourceConfined::InnCoin("Inn_Coins", "resource.inn_coins", 0x000000, 0xD8D035, 4, {},
                                             21600000);

KresourceSupply KresourceSupply::Lumber("Lumber", "resource.lumber", 0x663300, false, 10, 300);

// Each good keeps the address of its source, here an object already defined above.
KresourceRefined KresourceRefined::Cloth("Cloth", "resource.cloth", KresourceConfined::Wool, 0xFAEBD7, 0x000000, 2);
KresourceRefined KresourceRefined::Coin("Coin", "resource.coin", Kresource::Gold, 0xD8D035, 0x000000, 4);
KresourceRefined KresourceRefined::Oil("Oil", "resource.oil", Kresource::Coal, 0x111111, 0xFFFFFF, 8);
// The last three flags make Paper start locked, refinable by workers only, and hidden.
KresourceRefined KresourceRefined::Paper("Paper", "resource.paper", KresourceSupply::Lumber, 0xFFFFFF, 0x000000, 13,
                                         false, true, true);
