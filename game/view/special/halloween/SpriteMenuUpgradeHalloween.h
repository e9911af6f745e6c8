#pragma once
#include <memory>
#include <string>
#include <vector>

#include "view/menu/SpriteMenuBackground.h"

namespace plat {
class Image;
}  // namespace plat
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
    // The arrow that steers a new player to the Upgrades tab, from 0.3 s after the menu reaches
    // the stage until the first change of tab; none where it is not wanted.
    const std::shared_ptr<plat::Image>& imageHint() const { return _imageHint; }
    std::string typeName() const override { return "SpriteMenuUpgradeHalloween"; }

private:
    enum Tab { Skills, Upgrades, Special, cTab };

    void ensureBuilt();
    void showTab(int index);
    std::vector<UpgradeItemMonster*> rgupgradeitemOf(int index) const;
    void onUpgrade();
    bool fHint() const;
    void addHint();
    void removeHint();

    Kmonster* _kmonster;
    SpecialDataHalloween& _specialdata;
    bool _fBuilt = false;
    std::shared_ptr<ListUpgrade> _rglist[cTab];
    std::shared_ptr<ListUpgrade> _listShown;
    std::shared_ptr<plat::Image> _imageHint;
    bool _fHintGone = false;
    // Tells the delayed hint whether the menu is still there.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
