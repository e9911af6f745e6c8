#include "view/special/halloween/DlgLevelBonusCthulhu.h"

#include "special/halloween/LevelBonusHalloween.h"
#include "special/halloween/SpecialDataHalloween.h"
#include "special/halloween/SpecialPlayerHalloween.h"

DlgLevelBonusCthulhu::DlgLevelBonusCthulhu(LevelBonus& token, SpecialDataHalloween& data)
    : DlgLevelBonusSimple(token, {}, &data, std::string(stTitle)), _data(data) {}

DlgLevelBonusSimple::RgAttrB DlgLevelBonusCthulhu::generateRandomAttrB(double) {
    return level_bonus_halloween::offerCthulhu(_levelbonus, _data);
}

void DlgLevelBonusCthulhu::onCollectClosed() {
    // A token already spent, by another chooser of it, pays nothing more.
    if (SpecialPlayerHalloween* player = _data.player())
        level_bonus_halloween::collectCthulhu(*player, _levelbonus, _rgattrbSelected);
}
