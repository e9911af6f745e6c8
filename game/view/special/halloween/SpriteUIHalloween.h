#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "view/bottombar/Koptionbottom.h"
#include "view/special/SpriteUISpecial.h"

namespace plat {
class Button;
class Image;
class Texture;
}  // namespace plat
class ButtonBottom;
class CandyUpsell;
class Kmonster;
class SpecialDataHalloween;
class SpecialPlayerHalloween;
class SpriteLevelbar;
class SpriteButtonGhost;
class SpriteMenuMonster;

// The Halloween event's HUD: the fight button that opens the monster chooser, the event level
// bar, the home button and the bottom bar of six options, the Ghost's being its trap. An open
// bottom menu or chooser pauses the fight on show; closing the menu resumes it and takes the
// chooser away too. The bar's badges count the affordable upgrades and tell of updates, of
// achievements to collect and of special bosses new or fallen; "Cheevo" and "Special" carry a lock
// picture while the player's save keeps them locked, and a tap on a locked option (the Ghost's
// too) tells the player how to unlock it. As it starts it asks a save from the city's event for
// its forced reset, gives an owner of the Moon Generator the day's cookies (again each new day)
// and walks a first-time player into the tutorial. It follows the monster of the fight on show,
// none on the home screen.
class SpriteUIHalloween : public SpriteUISpecial {
public:
    static constexpr const char* stLockedGhost =
        "Reset your game to unlock this new feature! You'll keep any Candy you paid for.";
    static constexpr const char* stLocked = "Reset your game to unlock this new feature!";
    // The Ghost's trap: its frames from the asset server, their description shipped with the game.
    static constexpr const char* stAtlasTrap = "trap";
    static constexpr const char* stFileTrap = "assets/special_event/halloween/ui/trap.png";
    static constexpr const char* stFileTrapAtlas = "xml/special_event/halloween/ui/trap.xml";

    SpriteUIHalloween(std::shared_ptr<ScreenContext> context, SpecialDataHalloween& specialdata,
                      SpecialPlayerHalloween& specialplayer);
    ~SpriteUIHalloween() override;

    // Loads the event's pictures, then builds the HUD's parts; callback runs once they stand, the
    // bottom bar aside, which follows once the candies' pictures are in.
    void start(std::function<void()> callback = {});

    void setKmonster(Kmonster* kmonster) { _kmonsterCurrent = kmonster; }
    Kmonster* kmonsterCurrent() const { return _kmonsterCurrent; }

    void openMenu(Koptionbottom& koptionbottom) override;
    void linkToMenuBuySpecial() override;
    void showCheat() override;
    void setupMenu(std::shared_ptr<SpriteMenuBackground> menu) override;
    // The home button larger than other events', 1.3 times, still 50 units from the right edge.
    void addButtonHome() override;
    // 560 units above the stage's foot, lower than other events' box.
    double getSpriteAutoY() const override;
    // The fight button's tap: the chooser (made once, kept until reset) over everything.
    void showMonsterMenu();
    // A new game or world: the open menu and the chooser go; the next tap makes a new chooser.
    void reset();

    const std::shared_ptr<SpriteLevelbar>& spriteLevelbar() const { return _spriteLevelbar; }
    const std::shared_ptr<plat::Button>& buttonMonster() const { return _buttonMonster; }
    const std::shared_ptr<SpriteMenuMonster>& spriteMenuMonster() const { return _spriteMenuMonster; }
    const std::shared_ptr<SpriteButtonGhost>& spriteButtonGhost() const { return _spriteButtonGhost; }
    const std::shared_ptr<plat::Image>& imageLockSpecial() const { return _imageLockSpecial; }
    const std::shared_ptr<plat::Image>& imageLockCheevo() const { return _imageLockCheevo; }
    std::string typeName() const override { return "SpriteUIHalloween"; }

    // The tutorial's arrow over the bar's option of that name, pointing down at it.
    void addTutArrow(const std::string& stOption);

    static constexpr const char* stForceReset =
        "It appears that this save file comes from Vornhall and you've played the Vornhall Halloween event. "
        "Unfortunately, your save game will have to be Reset, but you'll keep all your bought Candy and items. "
        "You'll also receive a Bonus Candy Bag and 8 Candies! Are you sure you want to Reset?";
    static constexpr const char* stForceResetButton = "RESET";
    static const std::vector<std::string>& linesTutorial();

protected:
    void setupNotify() override;
    void loadMore(AssetStore& assetman, PictureLoader::Files& files) override;
    void moveTopMenuUp(bool fMoveDown) override;
    void dispose() override;

private:
    void addLevelbar();
    void addBottombar();
    void addButtonMonster();
    std::vector<std::shared_ptr<plat::Texture>> framesTrap() const;
    void onClose();
    bool fChooserShown() const;
    void pauseFight(bool fPause) const;
    void showForceReset();
    void onForceReset();
    void checkCookie();
    void checkCanUpgrade();
    void onUpdatesChange();
    void onChangeMonster();
    void startTutorial();
    void watchTutorial();
    ButtonBottom* buttonBottom(const std::string& stOption) const;
    std::weak_ptr<SpriteUIHalloween> weakSelf();
    void setupLocks();
    void refreshLocks();
    std::shared_ptr<plat::Image> addLock(const std::string& stOption);

    SpecialDataHalloween& _specialdata;
    SpecialPlayerHalloween& _specialplayer;
    Kmonster* _kmonsterCurrent = nullptr;
    Koptionbottom _optionUpgrades, _optionStones, _optionUpdates, _optionCheevo, _optionGhost, _optionSpecial;
    std::shared_ptr<SpriteLevelbar> _spriteLevelbar;
    std::shared_ptr<plat::Button> _buttonMonster;
    std::shared_ptr<SpriteMenuMonster> _spriteMenuMonster;
    std::shared_ptr<SpriteButtonGhost> _spriteButtonGhost;
    // The candy menus' discount-bag offer, which may come after its menu has closed.
    std::shared_ptr<CandyUpsell> _upsellCandy;
    plat::ScopedListener _subChooserClose;
    plat::ScopedListener _subNewDay;
    plat::ScopedListener _subSecond;
    plat::ScopedListener _subUpdates;
    plat::ScopedListener _subSpecialPlayer;
    std::vector<plat::ScopedListener> _rgsubCheevo;
    std::vector<plat::ScopedListener> _rgsubBoss;
    // The tutorial's three watchers, each let go when it has fired.
    plat::ScopedListener _subTutBones;
    plat::ScopedListener _subTutUpdates;
    plat::ScopedListener _subTutCandy;
    std::shared_ptr<plat::Image> _imageLockSpecial;
    std::shared_ptr<plat::Image> _imageLockCheevo;
    plat::ScopedListener _subPlayerChange;
};
