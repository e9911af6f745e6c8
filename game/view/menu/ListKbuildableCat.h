#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "helpers/Tutorial.h"
#include "platform/core/EventDispatcher.h"
#include "view/menu/ListVH.h"

namespace plat {
class Button;
class DisplayObject;
class Sprite;
}  // namespace plat
class ItemRendererKbuildable;
class Kbuildable;
class Kbuildcat;
class SpriteNumberFlipper;
struct ScreenContext;

// The build menu's list: the kinds of one category at one new-game-plus level, one row each.
// From new game plus 1 on a selector above the rows picks the level and offers to sell old ones.
// The level chosen is shared by every list, so it stays across tabs and openings until the next
// new-game-plus change. Lengths are written for the largest pictures and divided by the asset
// scale.
class ListKbuildableCat : public ListVH {
public:
    using FunctionSelect = std::function<void(Kbuildable&)>;

    // The new-game-plus level listed, without the new-new-game-plus offset.
    static inline int iNGP = 0;
    // The tutorial's step when a list last came on the stage; the rows compare theirs with it.
    static inline std::optional<TutStep> tutstep;

    // The kinds a page lists, those taking part in new game plus first, the Research Lab in its
    // own place.
    static std::vector<Kbuildable*> rgkbuildableSorted(const Kbuildcat& kbuildcat, int iNGPShown);

    // Selling closes the menus of context's HUD.
    ListKbuildableCat(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context, const Kbuildcat& kbuildcat,
                      double height, double width, FunctionSelect functionSelect);
    ~ListKbuildableCat() override;

    const Kbuildcat* kbuildcat() const { return _kbuildcat; }
    void updateKbuildcat(const Kbuildcat& kbuildcat);
    void initData() override;
    void scrollTo(const ItemRendererKbuildable& row);

    const std::vector<Kbuildable*>& rgkbuildable() const { return _rgkbuildable; }
    const std::shared_ptr<plat::Sprite>& spriteSelector() const { return _spriteSelector; }
    const std::shared_ptr<SpriteNumberFlipper>& flipper() const { return _flipper; }
    const std::shared_ptr<plat::Button>& buttonSell() const { return _buttonSell; }
    std::string typeName() const override { return "ListKbuildableCat"; }

private:
    void buildSpriteNGPSelector();
    void layoutSelector();
    void onFlipperChange();
    void onSell();
    void placeSelector();
    void onNewGamePlus();
    void freePictures();

    const Kbuildcat* _kbuildcat;
    std::vector<Kbuildable*> _rgkbuildable;
    FunctionSelect _functionSelect;
    double _heightFull;
    // How far the selector pushed the list down from where the menu placed it.
    double _dyShift = 0;
    int _iNGPDisplay = 0;
    std::shared_ptr<plat::Sprite> _spriteSelector;
    std::shared_ptr<plat::DisplayObject> _bgSelector;
    std::shared_ptr<plat::Sprite> _spriteCentre;
    std::shared_ptr<SpriteNumberFlipper> _flipper;
    std::shared_ptr<plat::Button> _buttonSell;
    plat::ScopedListener _listenNGP;
    plat::ScopedListener _listenBuildComplete;
    // What delayed calls reach the list through; cleared when the list goes.
    std::shared_ptr<ListKbuildableCat*> _self;
    // Held weakly: the context's HUD holds the menu that holds the list.
    std::weak_ptr<ScreenContext> _context;
};
