#pragma once

class SpecialDataHalloween;

// When the hidden candies show: the Surprise Egg from the first new game on, the Moon Cookie once
// the Werewolf is unlocked or from the second new game on. Nothing hides them again in a run.
namespace CandyReveal {

// A record was loaded at that new game.
void onLoad(SpecialDataHalloween& specialdata, int iNewGame);
void onNewGame(SpecialDataHalloween& specialdata);

}  // namespace CandyReveal
