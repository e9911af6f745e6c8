#include "view/special/halloween/DlgLevelBonusCthulhu.h"

#include "special/halloween/LevelBonusHalloween.h"
#include "special/halloween/SpecialDataHalloween.h"
#include "special/halloween/SpecialPlayerHalloween.h"
#include "view/dialog/DlgBuyBag.h"

DlgLevelBonusCthulhu::DlgLevelBonusCthulhu(LevelBonus& token, SpecialDataHalloween& data)
    : DlgLevelBonusSimple(token, {}, &data, std::string(stTitle)), _data(data) {}

DlgLevelBonusSimple::RgAttrB DlgLevelBonusCthulhu::generateRandomAttrB(double) {
    return level_bonus_halloween::offerCthulhu(_levelbonus, _data);
}

void DlgLevelBonusCthulhu::onCollectClosed() {
    // A token already spent, by another chooser of it, pays nothing more.
    SpecialPlayerHalloween* player = _data.player();
    if (!player) return;
    const auto collected = level_bonus_halloween::collectCthulhu(*player, _levelbonus, _rgattrbSelected);
    // The candies are the player's and saved already; their bag is opened to show them.
    if (collected.fDone && collected.changed.kbuybag)
        DlgBuyBag::showBought(*collected.changed.kbuybag, collected.changed.rgloot, {}, {});
}
