#pragma once
#include <memory>

class Loot;

// What a counted tap finds. All draws come from the shared seeded stream, so the same seed and
// the same earlier draws give the same finds.
class LootHelper {
public:
    // The chance that a tap worth multiplier ordinary taps finds ordinary loot: at least one of
    // them would. Nothing until the remote configuration has been read.
    static double getPercentLootChance(double multiplier = 1);
    // A click artifact in its band, else ordinary loot within the chance; none most of the time.
    static std::shared_ptr<Loot> getRandomLootOnClick(double multiplier = 1);
};
