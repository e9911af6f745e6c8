#pragma once
#include <memory>

#include "platform/core/EventDispatcher.h"
#include "view/menu/SpriteMenuBackground.h"

class ListBuy;
class SpriteSaleBuyHeader;

// The shop of the Cart button: the gem shop list, the sale header behind it above the panel, made
// again at each opening and as a flash sale begins or ends.
class SpriteMenuBuy2 : public SpriteMenuBackground {
public:
    SpriteMenuBuy2(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context);

    void reinit() override;
    const std::shared_ptr<ListBuy>& listBuy() const { return _listBuy; }
    const std::shared_ptr<SpriteSaleBuyHeader>& spriteSale() const { return _spriteSale; }
    std::string typeName() const override { return "SpriteMenuBuy2"; }

private:
    void buildSaleHeader();

    std::shared_ptr<ListBuy> _listBuy;
    std::shared_ptr<SpriteSaleBuyHeader> _spriteSale;
    plat::ScopedListener _listenSaleStart;
    plat::ScopedListener _listenSaleEnd;
};
