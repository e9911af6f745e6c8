#pragma once
#include "helpers/HubEvent.h"

namespace hub {
// A progress reset starts; a new new game plus starts. Nothing in the game listens yet.
inline constexpr HubEvent progressReset{"progress_reset"};
inline constexpr HubEvent newNewGamePlus{"new_new_game_plus"};
}  // namespace hub

// The three roads back to a new game that the reset dialogs offer, as the model runs them. Each
// runs in one go; the dialogs only ask, wait and show.
class GameReset {
public:
    // The price of a progress reset is held and the run is past its first new game plus.
    static bool fCanProgressReset();
    // The price of the next progress reset is held (or the debug switch waives it).
    static bool fPriceHeld();
    // Back to the first new-game-plus level worth keeping, keeping almost everything, for the
    // price in Reset Stones, which then rises by one. False when it could not run or failed:
    // then nothing is paid and a failed reset puts the game back as it was last saved.
    static bool progressReset();
    // The whole game erased; artifacts stay, stones become gems (at most 3,000), and as many gems
    // as the new-game-plus level left are added on top. False when a save lock refused it.
    static bool fullReset();
    // The game erased for the next new new game plus: the shown new-game-plus count, the
    // leaderboard scores, the gems and the artifacts carry over, every other stone becomes gems
    // and the next gem artifact is collected. False when a save lock refused it.
    static bool newNewGamePlus();
};
