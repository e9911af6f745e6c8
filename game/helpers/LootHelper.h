#pragma once
#include <memory>

class Loot;

// What a tap may find. Until the loot tables exist a tap finds nothing.
class LootHelper {
public:
    static std::shared_ptr<Loot> getRandomLootOnClick(double /*multiplier*/) { return nullptr; }
};
