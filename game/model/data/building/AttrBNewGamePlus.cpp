#include "data/building/AttrBNewGamePlus.h"

#include "app/LangH.h"
#include "data/NewGamePlus.h"
#include "data/Player.h"
#include "helpers/PlayerNotices.h"

void AttrBNewGamePlus::trigger() {
    if (!NewGamePlus::addNewGamePlus()) return;
    // Level 3 is the first at which an earlier city can be sold.
    if (NewGamePlus::iNewGamePlus == 3 && Player::inst().iNGPSold() == 0)
        PlayerNotices::get().message(LS("ngp.sell_open"));
}
