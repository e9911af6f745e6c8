#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "helpers/HubEvent.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"

namespace plat {
class Button;
class Image;
class TabBar;
class ToggleButton;
}  // namespace plat
class AssetStore;
class KlabelTabbar;
struct ScreenContext;

// One tab of a menu's tab bar: the label picture that names it. A menu reads back the tab it
// finds selected.
struct MenuTab {
    const KlabelTabbar* klabel = nullptr;
};

// The base of the bottom menus: the panel standing above the bottom bar, a close button over
// everything, an optional row of picture tabs along the panel's top (tabs of features not yet
// unlocked carry a lock and take no taps) and one content slot for the menu's own list or panel.
// Built once per menu class and kept: closing only takes the menu off the display tree, and each
// later showing calls reinit. Lengths are written for the largest pictures and divided by the
// asset scale. A menu is made for the context of the HUD that shows it and switches scenes on that
// context's screen manager.
class SpriteMenuBackground : public plat::Sprite {
public:
    SpriteMenuBackground(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context);
    ~SpriteMenuBackground() override;

    // The width of the whole menu area: the stage, or beside a wide screen's top bar a little more
    // than the bar.
    static double widthTotal();
    // The panel's width, and the widest a row of a list may be.
    static double widthMax();
    // The height menus give their lists.
    static double heightMax();

    virtual void close();
    virtual void reinit() {}
    // Puts dob into the content slot; fRemove first takes out the content directly above the panel.
    virtual void addSpriteToMain(const std::shared_ptr<plat::DisplayObject>& dob, double dyOffset = 0,
                                 bool fRemove = true);
    // The first tab with that label; none without.
    virtual const MenuTab* getDataFromTabbar(const KlabelTabbar* klabel) const;
    // Tabs in the order given; a first tab without a label means no tab bar.
    virtual void buildTabbar(std::vector<MenuTab> rgobject, std::function<void()> functionTabbarChange = {});
    // How far the host lifts the menu above the bottom bar.
    virtual double getHeightDisplay() const;

    const std::shared_ptr<plat::Sprite>& spriteMain() const { return _spriteMain; }
    const std::shared_ptr<plat::Button>& buttonClose() const { return _buttonClose; }
    const std::shared_ptr<plat::TabBar>& tabbar() const { return _tabbar; }
    const std::vector<MenuTab>& rgobject() const { return _rgobject; }
    const std::vector<std::shared_ptr<plat::Image>>& rgimageLock() const { return _rgimageLock; }
    std::string typeName() const override { return "SpriteMenuBackground"; }

protected:
    // The context the menu was made for; none once it has gone.
    std::shared_ptr<ScreenContext> context() const { return _context.lock(); }

    AssetStore& _assetman;
    std::shared_ptr<plat::Sprite> _spriteMain;
    std::shared_ptr<plat::Button> _buttonClose;
    std::shared_ptr<plat::TabBar> _tabbar;

private:
    void buildMain();
    void buildButtonClose();
    std::shared_ptr<plat::ToggleButton> tabFactory();
    void tabInitializer(plat::ToggleButton& tab, std::size_t index);
    void onSpecialUnlocked();

    std::vector<MenuTab> _rgobject;
    std::vector<std::shared_ptr<plat::Image>> _rgimageLock;
    std::vector<plat::ToggleButton*> _rgtabbarSpecial;
    std::vector<plat::ScopedListener> _rglistenUnlock;
    // Held weakly: the context's HUD holds its menus.
    std::weak_ptr<ScreenContext> _context;
};
