#pragma once
#include <memory>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "view/menu/SpriteMenuBackground.h"

namespace plat {
class TextField;
}  // namespace plat
class Kstone;
class ListBuy;
class ListStones;
class SpriteSaleBuyHeader;

// The stones menu: one tab per stone family (Power, Other, and Time once time stones are
// unlocked) listing the player's stones to use and forge, a box with the player's Gem stones above
// the tabs, and, in buy mode, the gem shop in place of the stones. Both lists are made on first
// use and swapped in and out of the body. The shop's sale header stands behind it all, above the
// gem box, made again at each opening and as a flash sale begins or ends.
class SpriteMenuStones : public SpriteMenuBackground {
public:
    SpriteMenuStones(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context);

    // Each later opening shows the first tab again; a tab already marked changes nothing.
    void reinit() override;
    // Marks the tab of that family and shows its stones; none shows the gem shop.
    void linkToStones(std::vector<Kstone*> rgkstone);
    // The stones of the family, or the gem shop for none.
    void showListKstones(const std::vector<Kstone*>& rgkstone);

    const std::shared_ptr<ListStones>& listStones() const { return _listStones; }
    const std::shared_ptr<ListBuy>& listBuy() const { return _listBuy; }
    const std::shared_ptr<plat::TextField>& labelGem() const { return _labelGem; }
    // What the body shows: the stones list, the gem shop, or none before the first showing.
    std::shared_ptr<plat::DisplayObject> listShown() const;
    std::string typeName() const override { return "SpriteMenuStones"; }

private:
    static const std::vector<const std::vector<Kstone*>*>& rgtable();
    void ensureBuilt();
    void showSelectedTab();
    void buildGemBox();
    void writeGem();
    void buildSaleHeader();
    void showInBody(const std::shared_ptr<plat::DisplayObject>& list, double dyOffset = 0);

    bool _fBuilt = false;
    std::shared_ptr<ListStones> _listStones;
    std::shared_ptr<ListBuy> _listBuy;
    std::shared_ptr<plat::Sprite> _spriteGem;
    std::shared_ptr<plat::TextField> _labelGem;
    plat::ScopedListener _listenStones;
    std::shared_ptr<SpriteSaleBuyHeader> _spriteSale;
    plat::ScopedListener _listenSaleStart;
    plat::ScopedListener _listenSaleEnd;
};
