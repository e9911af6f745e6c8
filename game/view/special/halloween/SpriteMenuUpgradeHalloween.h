#pragma once
#include <memory>
#include <string>
#include <vector>

#include "view/menu/SpriteMenuBackground.h"

class Kmonster;
class ListUpgrade;
class SpecialDataHalloween;
class UpgradeItemMonster;

// The event's Upgrades menu: "Skills" lists the upgrades of the monster on screen (its Shield
// Break, then its mini games'), "Upgrades" the event's trainings and unlocks, and "Special", once
// the player has reached a new game or a new world, the special upgrades. Each tab's list is made
// on its first showing and kept while the menu lives; the HUD makes a new menu at each opening.
class SpriteMenuUpgradeHalloween : public SpriteMenuBackground {
public:
    static constexpr const char* stNoMonster = "Go to a Monster screen to\nUpgrade Monster skills!";
    static constexpr const char* stTutorialDone1 = "Good work, keep on upgrading to dispatch your foes!";
    static constexpr const char* stTutorialDone2 =
        "You'll need to harvest these Monsters and Upgrade a lot if you want to get very far!";

    // kmonster: the monster on screen, none on the home screen.
    SpriteMenuUpgradeHalloween(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context, Kmonster* kmonster,
                               SpecialDataHalloween& specialdata);
    ~SpriteMenuUpgradeHalloween() override;

    // The list on show; none before the menu reaches the stage.
    const std::shared_ptr<ListUpgrade>& listShown() const { return _listShown; }
    std::string typeName() const override { return "SpriteMenuUpgradeHalloween"; }

private:
    enum Tab { Skills, Upgrades, Special, cTab };

    void ensureBuilt();
    void showTab(int index);
    std::vector<UpgradeItemMonster*> rgupgradeitemOf(int index) const;
    void onUpgrade(UpgradeItemMonster& upgradeitem);

    Kmonster* _kmonster;
    SpecialDataHalloween& _specialdata;
    bool _fBuilt = false;
    std::shared_ptr<ListUpgrade> _rglist[cTab];
    std::shared_ptr<ListUpgrade> _listShown;
};
