#include "data/NewGamePlus.h"

#include <algorithm>

#include "app/LangH.h"
#include "data/Player.h"
#include "data/building/Kbuildable.h"
#include "helpers/PlayerNotices.h"

bool NewGamePlus::addNewGamePlus() {
    Player& player = Player::inst();
    if (iNewGamePlus - 10 >= player.iNGPSold()) {
        PlayerNotices::get().message(LS("ngp.window_full"));
        player.fNewGameStuck = true;
        return false;
    }
    if (iNewGamePlus >= kLevelMax) return false;
    initNewGamePlus(iNewGamePlus + 1);
    Kbuildable::unlockBlueprintsNGP();
    return true;
}

void NewGamePlus::initNewGamePlus(int level) {
    if (iNewGamePlus > level) Kbuildable::removeNewGamePlus(level);
    // Level by level, so a level reached at once (as on load) has every lower level beside it.
    for (int i = iNewGamePlus + 1; i <= level; ++i) Kbuildable::updateNewGamePlus(i);
    Player& player = Player::inst();
    player.cHighestNGP = std::max(player.cHighestNGP, level);
    iNewGamePlus = level;
}
