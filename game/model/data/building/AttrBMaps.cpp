#include "data/building/AttrBMaps.h"

#include "app/LangH.h"
#include "data/Player.h"
#include "helpers/Dispatcher.h"
#include "helpers/Rndm.h"

void AttrBMaps::trigger() {
    if (Dispatcher::hooks().playSound) Dispatcher::hooks().playSound("Letter_Open");
    Player& player = Player::inst();
    for (int i = 0; i < _c; ++i) {
        // Whole milliseconds from the shared stream where it stands; the seed is not set here.
        const double dtick = Rndm::shared().number(86400000, 172800000);
        player.addMapMeters(player.getMpsFastest() * dtick / 1000);
    }
}

std::string AttrBMaps::getStDescriptor() const { return LS("attrb.maps", _c); }

std::shared_ptr<AttrB> AttrBMaps::makeAttrBPlus(int iPlus) {
    if (iPlus > 4) return nullptr;
    return shared_from_this();
}
