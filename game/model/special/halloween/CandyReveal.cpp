/*
 * Decides at load which hidden candies show: new game 1 with the Werewolf locked shows only the
 * egg, new game 2 shows both.
 */
#include "special/halloween/CandyReveal.h"

#include "special/halloween/Kmonster.h"
#include "special/halloween/SpecialDataHalloween.h"

namespace CandyReveal {

void onLoad(SpecialDataHalloween& specialdata, int iNewGame) {
    if (iNewGame > 0) specialdata.kstoneSurpriseEgg.unhide();
    if (iNewGame > 1 || !Kmonster::Werewolf().fLocked()) specialdata.kstoneFullMoon.unhide();
}

void onNewGame(SpecialDataHalloween& specialdata) { specialdata.kstoneSurpriseEgg.unhide(); }

}  // namespace CandyReveal
