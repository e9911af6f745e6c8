#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"

namespace plat {
class Button;
class DisplayObject;
class Juggler;
class Texture;
}  // namespace plat
class AssetStore;
class CheevoSideTab;
class City;
class Kbuildable;
class Koptionbottom;
class Kresource;
class Kstone;
class MapTreasure;
class SpriteBottomBar;
class SpriteJobInfo;
class SpriteKstonePower;
class SpriteMenuBackground;
struct MenuClass;
class SpriteTimeLeft;
class SpriteTopbar;
class SpriteWorkerChooser;
class SpriteWorkerRotator;
class Workable;
struct ScreenContext;

// The base game's HUD over the scene: the top bar, the bottom bar and the menu it opens, the
// resources and home buttons, the current job's panel, worker chooser and time-left box. It loads
// the menu pictures every dialog, menu and widget draws with; ensureAtlas holds their callers until
// they are there. Built once at start-up; invisible in the event editions. Lengths are written for
// the largest pictures and divided by the asset scale. It is made for a context, which holds it: its
// home button goes to that context's screen manager and its fades run on that context's engine.
class SpriteUI : public plat::Sprite {
public:
    // callbackLoad: once the pictures are loaded and the parts built; callbackBottomBar: once the
    // bottom bar stands in place.
    static std::shared_ptr<SpriteUI> create(const std::shared_ptr<ScreenContext>& context,
                                            std::function<void()> callbackLoad, std::function<void()> callbackBottomBar);
    explicit SpriteUI(const std::shared_ptr<ScreenContext>& context);
    ~SpriteUI() override;

    static inline bool fLoaded = false;
    // The workable of the screen on show, whether or not it takes workers; none on the home screen.
    static inline Workable* workableCurrent = nullptr;
    // Calls back once the menu pictures are loaded and the top bar has a width: at once when they
    // are, else checking every 0.5 s, without limit. Each caller is answered once, in the order
    // they came.
    static void ensureAtlas(std::function<void()> callback);
    // As before the first HUD: nothing loaded, no workable on show.
    static void resetStatics();

    // The top bar's height; 0 without one.
    double dyTopbar() const;
    double dyBottomHeight() const;
    // The height job panels may use, between the bars and 40/S below the top one.
    double dyBottom() const;
    bool fHasTopbar() const { return _spriteTopbar != nullptr; }
    double getWidthTopbar() const;
    void setTopbar(std::shared_ptr<plat::DisplayObject> topbar) { _spriteTopbar = std::move(topbar); }
    const std::shared_ptr<plat::DisplayObject>& topbar() const { return _spriteTopbar; }

    // Moves the HUD down by dy (the screen cut-out), remembered.
    void squeeze(double dy);
    // The job switch, in this order: the workable on show, then its panel (none empties the slot).
    void switchToWorkable(Workable* workable);
    void addSpriteJob(std::shared_ptr<SpriteJobInfo> spriteJob, bool fAnimate = false);
    // The menu host. Each bottom menu is built on its first opening and kept; showing it again
    // refreshes it (reinit). While one is open it stands on the bottom bar, the scene takes no taps
    // and the power-stone countdown stands still. The resources menu drops from the top and may be
    // open beside a bottom menu.
    // The option's menu, replacing one that is open; the option of the open menu refreshes it.
    void onButtonBottomClick(Koptionbottom& koptionbottom);
    void onStoneClick();
    void closeMenus();
    // Closes the bottom menu on show, else the resources menu; false when neither shows.
    bool closeMenuShown();
    void linkToMenuBuilding(const Kbuildable* kbuildable, int level);
    void linkToMenuStones(std::vector<Kstone*> rgkstone);
    // The stones menu's gem shop list.
    void linkToMenuBuy();
    void linkToMenuUpdates();
    // The treasure menu's maps tab as a picker that hands the chosen map to the callback.
    void linkToMenuMaps(std::function<void(MapTreasure&)> callback);
    // A callback makes the cities menu a picker; none clears a picker left from before.
    void linkToMenuCity(std::function<void(City&)> callbackCity = {});
    // A callback makes the resources menu a picker among the allowed resources (all when none are
    // given); none clears a picker left from before.
    void openMenuResource(std::function<void(Kresource&)> callbackKresourceChoose = {},
                          std::vector<Kresource*> rgkresourceAllow = {});
    // A new game's tutorial starts at the Resources button; the home button waits for its end.
    void enableTutorial();
    // The achievement list has loaded: the side tab shows its cards.
    void enableCheevo();
    // The current achievements changed: the side tab builds its cards again.
    void resetCheevoSidetab();
    const std::shared_ptr<CheevoSideTab>& cheevoSideTab() const { return _cheevoSideTab; }

    const std::shared_ptr<SpriteJobInfo>& spriteJob() const { return _spriteJob; }
    const std::shared_ptr<SpriteTimeLeft>& spriteTimeLeft() const { return _spriteTimeLeft; }
    const std::shared_ptr<SpriteWorkerChooser>& spriteWorkerChooser() const { return _spriteWorkerChooser; }
    const std::shared_ptr<SpriteWorkerRotator>& spriteWorkerRotator() const { return _spriteWorkerRotator; }
    const std::shared_ptr<SpriteBottomBar>& spriteBottomBar() const { return _spriteBottomBar; }
    const std::shared_ptr<SpriteMenuBackground>& spriteMenuBottom() const { return _spriteMenuBottom; }
    const std::shared_ptr<SpriteMenuBackground>& spriteMenuTop() const { return _spriteMenuTop; }
    const std::shared_ptr<SpriteKstonePower>& spriteKstonePower() const { return _spriteKstonePower; }
    const std::shared_ptr<plat::Button>& buttonResources() const { return _buttonResources; }
    const std::shared_ptr<plat::Button>& buttonHome() const { return _buttonHome; }
    // Only while the debug switch shows the cheat panel.
    const std::shared_ptr<plat::Button>& buttonCheat() const { return _buttonCheat; }
    std::string typeName() const override { return "SpriteUI"; }

private:
    void onLoaded(const std::function<void()>& callbackLoad, const std::function<void()>& callbackBottomBar);
    void buildTopbar();
    void buildButtons(const std::shared_ptr<plat::Texture>& textureLumber);
    // The badge of the running power stone, made anew; none without one.
    void buildKstonePower();
    // The figures of the job's workers, circling its picture.
    void placeRotator(Workable* workable);
    // Puts the children that exist back into their fixed order, back to front.
    void restoreLayering();
    void buildCheevoSideTab();
    SpriteMenuBackground& showMenuClass(const MenuClass& classMenu);
    // Lets the resources menu end above an open bottom menu, or take its full height.
    void adjustMenuTop();
    // The context's juggler; none without an engine or once the context is gone.
    plat::Juggler* juggler() const;

    // Held weakly: the context holds its HUD.
    std::weak_ptr<ScreenContext> _context;
    std::unique_ptr<AssetStore> _assetman;
    std::shared_ptr<plat::DisplayObject> _spriteTopbar;
    std::shared_ptr<SpriteBottomBar> _spriteBottomBar;
    std::shared_ptr<plat::Sprite> _spriteButtons;
    std::shared_ptr<CheevoSideTab> _cheevoSideTab;
    std::shared_ptr<plat::Button> _buttonResources;
    std::shared_ptr<plat::Button> _buttonHome;
    std::shared_ptr<plat::Button> _buttonCheat;
    std::shared_ptr<SpriteJobInfo> _spriteJob;
    std::shared_ptr<SpriteWorkerChooser> _spriteWorkerChooser;
    std::shared_ptr<SpriteWorkerRotator> _spriteWorkerRotator;
    std::shared_ptr<SpriteTimeLeft> _spriteTimeLeft;
    std::map<std::type_index, std::shared_ptr<SpriteMenuBackground>> _mpclassMenu_sprite;
    std::shared_ptr<SpriteMenuBackground> _spriteMenuBottom;
    std::shared_ptr<SpriteMenuBackground> _spriteMenuTop;
    std::shared_ptr<SpriteKstonePower> _spriteKstonePower;
    plat::ScopedListener _listenPowerStone;
    double _dySqueeze = 0;
};
