#include "data/NewGamePlus.h"

#include <algorithm>

#include "data/Player.h"
#include "helpers/PlayerNotices.h"

bool NewGamePlus::addNewGamePlus() {
    Player& player = Player::inst();
    if (iNewGamePlus - 10 >= player.iNGPSold()) {
        PlayerNotices::get().message(
            "You can only have 10 New Game Plus Cities enabled at once.  Once you sell some the next New Game Plus "
            "will unlock!");
        player.fNewGameStuck = true;
        return false;
    }
    ++iNewGamePlus;
    player.cHighestNGP = std::max(player.cHighestNGP, iNewGamePlus);
    return true;
}
