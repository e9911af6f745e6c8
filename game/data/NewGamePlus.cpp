#include "data/NewGamePlus.h"

#include <algorithm>

#include "app/LangH.h"
#include "data/Player.h"
#include "helpers/PlayerNotices.h"

bool NewGamePlus::addNewGamePlus() {
    Player& player = Player::inst();
    if (iNewGamePlus - 10 >= player.iNGPSold()) {
        PlayerNotices::get().message(LS("ngp.window_full"));
        player.fNewGameStuck = true;
        return false;
    }
    if (iNewGamePlus >= kLevelMax) return false;
    ++iNewGamePlus;
    player.cHighestNGP = std::max(player.cHighestNGP, iNewGamePlus);
    return true;
}
