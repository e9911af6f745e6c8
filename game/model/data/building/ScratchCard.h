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

    // A redraw of the card costs this many gem stones, unless it is free.
    static constexpr int cGemRedo = 3;
    // From this level number on, collecting a card also brings the Loaded Dice.
    static constexpr int iLevelDice = 2;

    static ScratchCard draw(const BuildPhaseScratchCard& level);
    // Grants the picked reward of the card shown as many times as the picked multiplier says and
    // collects the building, once; on a level from iLevelDice on it also grants the Loaded Dice.
    // False while a pick is missing or the building was already collected.
    static bool collect(const ScratchCard& card, const BuildPhaseScratchCard& level, Building& building);
    // The level's first redraw is free while the player owns the Loaded Dice.
    static bool fRedoFree(const BuildPhaseScratchCard& level);
    // A new card for the level when the redraw is free or the gem stones can be paid; every
    // redraw uses the free one up. False, with nothing taken or changed, when the gems are short.
    static bool redo(BuildPhaseScratchCard& level, bool fFree);
};
