#pragma once
#include <functional>
#include <memory>

#include "platform/core/EventDispatcher.h"
#include "view/bottombar/Koptionbottom.h"
#include "view/special/SpriteUISpecial.h"

namespace plat {
class Image;
}  // namespace plat
class Kmonster;
class SpecialDataHalloween;
class SpecialPlayerHalloween;
class SpriteLevelbar;

// The Halloween event's HUD: the event level bar, the home button and the bottom bar of six
// options. "Cheevo" and "Special" carry a lock picture while the player's save keeps them locked,
// and a tap on a locked option (the Ghost's too) tells the player how to unlock it; the Ghost's
// option, unlocked, opens the Ghost's fight. It follows the monster of the fight on show, none on
// the home screen.
class SpriteUIHalloween : public SpriteUISpecial {
public:
    static constexpr const char* stLockedGhost =
        "Reset your game to unlock this new feature! You'll keep any Candy you paid for.";
    static constexpr const char* stLocked = "Reset your game to unlock this new feature!";

    SpriteUIHalloween(std::shared_ptr<ScreenContext> context, SpecialDataHalloween& specialdata,
                      SpecialPlayerHalloween& specialplayer);
    ~SpriteUIHalloween() override;

    // Loads the event's pictures, then builds the HUD's parts; callback runs once they stand.
    void start(std::function<void()> callback = {});

    void setKmonster(Kmonster* kmonster) { _kmonsterCurrent = kmonster; }
    Kmonster* kmonsterCurrent() const { return _kmonsterCurrent; }

    void openMenu(Koptionbottom& koptionbottom) override;
    void linkToMenuBuySpecial() override;

    const std::shared_ptr<SpriteLevelbar>& spriteLevelbar() const { return _spriteLevelbar; }
    const std::shared_ptr<plat::Image>& imageLockSpecial() const { return _imageLockSpecial; }
    const std::shared_ptr<plat::Image>& imageLockCheevo() const { return _imageLockCheevo; }
    std::string typeName() const override { return "SpriteUIHalloween"; }

protected:
    void dispose() override;

private:
    void addLevelbar();
    void setupLocks();
    void refreshLocks();
    std::shared_ptr<plat::Image> addLock(const std::string& stOption);

    SpecialDataHalloween& _specialdata;
    SpecialPlayerHalloween& _specialplayer;
    Kmonster* _kmonsterCurrent = nullptr;
    Koptionbottom _optionUpgrades, _optionStones, _optionUpdates, _optionCheevo, _optionGhost, _optionSpecial;
    std::shared_ptr<SpriteLevelbar> _spriteLevelbar;
    std::shared_ptr<plat::Image> _imageLockSpecial;
    std::shared_ptr<plat::Image> _imageLockCheevo;
    plat::ScopedListener _subPlayerChange;
};
