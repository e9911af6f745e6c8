#pragma once
#include <string>

#include "view/dialog/DlgLevelBonusSimple.h"

class SpecialDataHalloween;

// The chooser of a Cthulhu token: two different rare rewards. Collecting spends the token from the
// player's Cthulhu rewards, never a level bonus; candies chosen are shown in their bag's reveal.
class DlgLevelBonusCthulhu : public DlgLevelBonusSimple {
public:
    static constexpr const char* stTitle = "You defeated Cthulhu! Choose one of these Rare Rewards!";

    DlgLevelBonusCthulhu(LevelBonus& token, SpecialDataHalloween& data);
    std::string typeName() const override { return "DlgLevelBonusCthulhu"; }

protected:
    RgAttrB generateRandomAttrB(double level) override;
    void onCollectClosed() override;

private:
    SpecialDataHalloween& _data;
};
