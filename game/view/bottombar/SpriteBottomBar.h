#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"
#include "view/bottombar/ButtonBottom.h"

namespace plat {
class Image;
class Juggler;
}
class AssetStore;
class Koptionbottom;
struct ScreenContext;
class NotMan;
class SpriteNotify;

// The row of large buttons along the bottom of the screen, one per option, over the bar's picture.
// The buttons share the width with even gaps (the same gap rule for every bar, so an event bar of
// fewer options spreads wider), and a row that comes out too wide is squeezed to 98 % of the bar.
// It carries the count badges its notification manager keeps current, and in the base game the
// Cart's "!" while the free gem waits. Built once the menu pictures are there.
class SpriteBottomBar : public plat::Sprite {
public:
    // rgkoptionbottom: none means the base game's options; notman: none means the base game's.
    // Made for the context of its HUD, whose engine runs the bar's delays and its buttons' fades.
    static std::shared_ptr<SpriteBottomBar> create(const std::shared_ptr<ScreenContext>& context, AssetStore& assetmanMenu,
                                                   std::function<void(Koptionbottom&)> functionButtonClick,
                                                   std::function<void()> callback,
                                                   const std::vector<Koptionbottom*>* rgkoptionbottom = nullptr,
                                                   double dxButtonOffset = 0, double percentSqueeze = 1,
                                                   NotMan* notman = nullptr);
    SpriteBottomBar(const std::shared_ptr<ScreenContext>& context, AssetStore& assetmanMenu,
                    std::function<void(Koptionbottom&)> functionButtonClick,
                    const std::vector<Koptionbottom*>& rgkoptionbottom, double dxButtonOffset, double percentSqueeze,
                    NotMan& notman);
    ~SpriteBottomBar() override;

    // The picture's height; 412/S before the bar is built.
    double dyHeight() const;
    const ButtonBottom::Row& rgbuttonbottom() const { return _rgbuttonbottom; }
    // Throws "No button bottom" when no option of the bar has that name.
    ButtonBottom& getButtonBottomByName(const std::string& name) const;
    double getWidthButtons() const;
    double getXButtons() const;
    void showFreeGemNotify();
    void removeFreeGemNotify();
    void enableButtonsBottom();
    const std::shared_ptr<plat::Sprite>& spriteButtons() const { return _spriteButtons; }
    const std::vector<std::shared_ptr<SpriteNotify>>& rgspriteNotify() const { return _rgspriteNotify; }
    std::string typeName() const override { return "SpriteBottomBar"; }

private:
    void build(const std::function<void()>& callback);
    bool fBaseBar() const;
    // The tutorial hands the buttons over one by one, then all at once when it finishes.
    void unlockWithTutorial();
    // The context's juggler; none without an engine.
    plat::Juggler* juggler() const;

    // Held weakly: the context holds the HUD that holds the bar.
    std::weak_ptr<ScreenContext> _context;
    AssetStore& _assetmanMenu;
    std::function<void(Koptionbottom&)> _functionButtonClick;
    std::vector<Koptionbottom*> _rgkoptionbottom;
    double _dxButtonOffset;
    double _percentSqueeze;
    NotMan& _notman;
    std::shared_ptr<plat::Image> _imageBg;
    std::shared_ptr<plat::Sprite> _spriteButtons;
    ButtonBottom::Row _rgbuttonbottom;
    std::vector<std::shared_ptr<SpriteNotify>> _rgspriteNotify;
    plat::ScopedListener _listenFreeGem;
};
