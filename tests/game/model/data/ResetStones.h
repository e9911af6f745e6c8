#pragma once
#include "data/NewGamePlus.h"
#include "data/Player.h"
#include "data/stones/Kstone.h"

// The stones a reset test holds, set to an exact count whatever the level handed out.
namespace resetstones {

inline void setStones(Kstone& kstone, int count) {
    Player& player = Player::inst();
    const int held = player.getStoneValue(kstone);
    if (held > count) player.removeStone(kstone, held - count, false);
    if (held < count) player.addStone(kstone, count - held, false);
}

inline int stones(const Kstone& kstone) { return Player::inst().getStoneValue(kstone); }

// Reaching a level hands out Reset Stones; the test decides how many are held.
inline void reach(int level, int cResetStone) {
    NewGamePlus::initNewGamePlus(level);
    setStones(KstoneOther::Reset, cResetStone);
}

}  // namespace resetstones
