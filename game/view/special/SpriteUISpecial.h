#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/PictureLoader.h"
#include "platform/display/Sprite.h"

namespace plat {
class Button;
}  // namespace plat
class AssetStore;
class Dlg;
class Kspecialevent;
class Koptionbottom;
class SpecialData;
class SpecialPlayer;
class SpriteBottomBar;
class SpriteJobInfo;
class SpriteMenuBackground;
class SpriteWorkerRotator;
class Workable;
struct ScreenContext;

// The base of an event's HUD, over the scenes of the event's screen manager: a bottom layer (the
// job panel, the worker rotator, the bottom bar) and a top layer (the open menu, the buttons). It
// loads the event's interface pictures, which the running event lends to its dialogs while the
// HUD lives, and hosts one bottom menu at a time. An event's own HUD builds its parts once the
// pictures are in, and opens its own menus. Made with the event's context, which holds it.
// Lengths are written for the largest pictures and divided by the asset scale.
class SpriteUISpecial : public plat::Sprite {
public:
    static constexpr const char* stLoading = "Loading, please Wait...";

    // In the base edition the context must know its way back to the city.
    SpriteUISpecial(std::shared_ptr<ScreenContext> context, SpecialData& specialdata, SpecialPlayer& specialplayer);
    ~SpriteUISpecial() override;

    // The event data's interface pictures, from "special_event/<stevent>/ui/" at the large scale,
    // with those of loadMore and the base game's home button, behind stLoading; then the store's
    // purchases of the event's bags still waiting are granted, callback runs, and 0.1 s later the
    // achievements' side tab comes when the event has achievements.
    void loadUI(const std::string& stevent, std::function<void()> callback);
    AssetStore& assetmanUI() const { return *_assetmanUI; }

    // The bottom bar of the options, on the bottom layer along the stage's foot, with the event's
    // update counter; a tap opens the option's menu (openMenu). ready runs 0.5 s after it stands.
    void setupBottombar(std::function<void()> ready, std::vector<Koptionbottom*> rgkoptionbottom, double dxButtonOffset,
                        double percentSpacing);
    // Shows the menu as the open one, on the top layer with its foot on the bar, replacing one that is open.
    virtual void setupMenu(std::shared_ptr<SpriteMenuBackground> menu);
    void closeMenus();
    // The job on show: the open menu closes and the worker rotator follows it.
    void setWorkable(Workable* workable);
    // Replaces the job panel, fading the old one out over 1 s when asked, 52/S below the top.
    void addSpriteJob(std::shared_ptr<SpriteJobInfo> spriteJob, bool fFade = false);

    // The option's menu, the event's own.
    virtual void openMenu(Koptionbottom& koptionbottom) = 0;
    // The event's shop, as the dialog that finds too little currency sends the player to it.
    virtual void linkToMenuBuySpecial() = 0;
    virtual void linkToMenuUpdates() {}
    // The event's debug panel, from the Cheat button.
    virtual void showCheat() {}
    // The home button, top right: the event's home in a stand-alone edition, else back to the city;
    // with the debug switches on, the Cheat button in the corner above it.
    virtual void addButtonHome();
    // Where the auto-click box stands: 760/S above the stage's foot.
    virtual double getSpriteAutoY() const;

    const std::shared_ptr<plat::Sprite>& spriteBottom() const { return _spriteBottom; }
    const std::shared_ptr<plat::Sprite>& spriteTop() const { return _spriteTop; }
    const std::shared_ptr<plat::Sprite>& spriteAutoClick() const { return _spriteAutoClick; }
    const std::shared_ptr<SpriteWorkerRotator>& spriteRotater() const { return _spriteRotater; }
    const std::shared_ptr<SpriteBottomBar>& spriteBottomBar() const { return _spriteBottomBar; }
    const std::shared_ptr<SpriteMenuBackground>& spriteMenuCurrent() const { return _spriteMenuCurrent; }
    const std::shared_ptr<SpriteJobInfo>& spriteJob() const { return _spriteJob; }
    const std::shared_ptr<plat::Button>& buttonHome() const { return _buttonHome; }
    std::string typeName() const override { return "SpriteUISpecial"; }

protected:
    // Files of the event's own beyond the data's list, loaded in the same batch: pictures to
    // fetch added to files, what ships with the game queued in the store.
    virtual void loadMore(AssetStore& /*assetman*/, PictureLoader::Files& /*files*/) {}
    // Once the bottom bar stands: the event's badges on it.
    virtual void setupNotify() {}
    // The open menu's foot moved to the bar, or (fMoveDown) the menu went.
    virtual void moveTopMenuUp(bool /*fMoveDown*/) {}
    virtual void initCheevoSidetab() {}

    const std::shared_ptr<ScreenContext>& context() const { return _context; }
    SpecialData& specialdata() const { return _specialdata; }
    SpecialPlayer& specialplayer() const { return _specialplayer; }
    void dispose() override;

private:
    std::weak_ptr<SpriteUISpecial> weakThis();
    void placeBottombar(const std::function<void()>& ready);
    void takeBackPictures();
    void onHome();
    void addButtonCheat();

    std::shared_ptr<ScreenContext> _context;
    SpecialData& _specialdata;
    SpecialPlayer& _specialplayer;
    std::unique_ptr<AssetStore> _assetmanUI;
    // The event row the pictures are lent to; none before they are in and once taken back.
    Kspecialevent* _eventLent = nullptr;
    std::shared_ptr<Dlg> _dlgLoading;
    std::shared_ptr<plat::Sprite> _spriteBottom;
    std::shared_ptr<plat::Sprite> _spriteTop;
    std::shared_ptr<plat::Sprite> _spriteAutoClick;
    std::shared_ptr<SpriteWorkerRotator> _spriteRotater;
    std::shared_ptr<SpriteBottomBar> _spriteBottomBar;
    std::weak_ptr<plat::DisplayObjectContainer> _parentToastBefore;
    std::shared_ptr<SpriteMenuBackground> _spriteMenuCurrent;
    std::shared_ptr<SpriteJobInfo> _spriteJob;
    std::shared_ptr<plat::Button> _buttonHome;
    std::shared_ptr<plat::Button> _buttonCheat;
};
