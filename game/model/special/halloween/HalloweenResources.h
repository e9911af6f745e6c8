#pragma once
#include <vector>

#include "data/Kresource.h"

// The Halloween event's 21 resources: the monsters' spoils, Experience and the Cthulhu Heads.
// They are made while the event builds its tables, so they join the event's resource list and
// not the city's; the members are declared, and so made, in the order of the event's record and
// of its icon loading. The name is the key of a resource's record, the key its language key.
class HalloweenResources {
public:
    HalloweenResources();
    HalloweenResources(const HalloweenResources&) = delete;
    HalloweenResources& operator=(const HalloweenResources&) = delete;

    Kresource kresourceBones{"Bones", "Bones", 0xE3DAC9, 0xF0A2D2, 0};
    Kresource kresourceSkull{"Skulls", "Skulls", 0xABA080, 0xF0A2D2, 1};
    Kresource kresourceBandage{"Gauze", "Gauze", 0xE9DBC2, 0xF0A2D2, 2};
    Kresource kresourceAnkh{"Ankhs", "Ankh", 0xFEDB97, 0xF0A2D2, 3};
    Kresource kresourceHand{"Hands", "Hands", 0x97C6B6, 0xF0A2D2, 4};
    Kresource kresourceBrains{"Brains", "Brains", 0xFEE2F0, 0xF0A2D2, 5};
    Kresource kresourceBlood{"Blood", "Blood", 0xFA6364, 0xF0A2D2, 6};
    Kresource kresourceWing{"Bat Wings", "Bat Wings", 0x8E8E8E, 0xF0A2D2, 7};
    Kresource kresourceClaw{"Claws", "Claw", 0x7D7D86, 0xFFFFFF, 8};
    Kresource kresourceSilver{"Silver", "Silver", 0xC0C0C0, 0xFFFFFF, 9};
    Kresource kresourceClicks{"Clicks", "Clicks", 0xFFC27F, 0xFFFFFF, 12};
    Kresource kresourceGame{"Games", "Games", 0xADADAD, 0xFFFFFF, 13};
    Kresource kresourceGun{"Rayguns", "Rayguns", 0xFFD601, 0xFFFFFF, 10};
    Kresource kresourceUfo{"UFOs", "UFOs", 0xC7E7F8, 0xFFFFFF, 11};
    Kresource kresourceCoal{"Coal", "Coal", 0x556D7C, 0xFFD700, 16};
    Kresource kresourceTentacles{"Tentacles", "Tentacles", 0xF2D0CB, 0x000000, 14};
    Kresource kresourceExperience{"Experience", "resource.experience", 0x000000, 0xFFFFFF, 0};
    Kresource kresourceCthulhuHead{"Cthulhu Head", "Cthulhu Head", 0xF2D0CB, 0xFFFFFF, 15};
    Kresource kresourceSouls{"Souls", "Souls", 0x44DFFF, 0x000000, 17};
    Kresource kresourceJaw{"Jawbone", "Jawbone", 0x92825A, 0x000000, 19};
    Kresource kresourcePlasma{"Ectoplasm", "Ectoplasm", 0x48F2F2, 0xFFFFFF, 18};

    // All 21, in the order above.
    const std::vector<Kresource*>& rg() const { return _rg; }

private:
    std::vector<Kresource*> _rg;
};
