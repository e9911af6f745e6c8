#pragma once
#include <string>

#include "view/dialog/DlgLevelBonusSimple.h"

class SpecialDataHalloween;

// The Halloween event's level-up reward chooser: the level-1 bonus offers Pixie Sticks, every
// other level three different rewards. During the first-run tutorial the arrow points at Choose,
// and collecting the level-1 bonus lets the mascot speak.
class DlgLevelBonusCandy : public DlgLevelBonusSimple {
public:
    static constexpr const char* stTutorialCollected =
        "Trick or treat! Let's use our new Power to really slay these creatures!";
    // The tutorial's arrow comes once the Choose button stands.
    static constexpr double secondsArrow = 0.01;

    DlgLevelBonusCandy(LevelBonus& levelbonus, SpecialDataHalloween& data);
    std::string typeName() const override { return "DlgLevelBonusCandy"; }

protected:
    RgAttrB generateRandomAttrB(double level) override;
    void onCollectClosed() override;

private:
    void pointTutorialArrow();

    SpecialDataHalloween& _data;
    bool _fTutorial;
};
