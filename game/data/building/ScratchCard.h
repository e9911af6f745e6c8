#pragma once
#include <memory>
#include <vector>

class AttrB;
class BuildPhaseScratchCard;
class Building;

// The offers of a casino level's card: four base rewards and four multipliers. They are drawn
// again from the level's seed each time the card is shown, so a card opened twice offers the
// same until it is redrawn.
struct ScratchCard {
    std::vector<std::shared_ptr<AttrB>> rgattrbReward;
    std::vector<int> rgmultiplier;

    static ScratchCard draw(const BuildPhaseScratchCard& level);
    // Grants the picked reward as many times as the picked multiplier says and collects the
    // building, once; false while a pick is missing or the building was already collected.
    static bool collect(const BuildPhaseScratchCard& level, Building& building);
};
