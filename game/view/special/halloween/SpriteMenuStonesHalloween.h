#pragma once
#include <memory>
#include <vector>

#include "helpers/HubEvent.h"
#include "platform/core/EventDispatcher.h"
#include "view/menu/SpriteMenuBackground.h"

namespace plat {
class Button;
class Image;
class Sprite;
}  // namespace plat
class CandyUpsell;
class Kbuybag;
class ListBuySpecial;
class ListStonesSimple;
class SpecialDataHalloween;
class SpriteSaleBuyHeader;

// The candy menu: a Power tab listing the seven candies to use and a Buy tab with the event's
// shop, the shop first now and then for a player past level 7; above it the button that opens
// the candy trade (locked until the Surprise Egg shows), behind it the shop's sale header. A player
// past level 7 who opens the candy list with no candy at all may be offered the discount bag a
// little later, unless this menu turns to its shop first.
class SpriteMenuStonesHalloween : public SpriteMenuBackground {
public:
    static constexpr int levelShopFirst = 7;
    static constexpr double chanceShopFirst = 0.3;
    static constexpr const char* stTradeFor = "Trade for: ";

    // upsell: the HUD's discount-bag offer, which this menu may schedule and cancel.
    SpriteMenuStonesHalloween(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context,
                              SpecialDataHalloween& specialdata, std::vector<Kbuybag*> rgkbuybag,
                              std::shared_ptr<CandyUpsell> upsell);
    ~SpriteMenuStonesHalloween() override;

    bool fShopFirst() const { return _fShopFirst; }
    const std::shared_ptr<ListStonesSimple>& listStones() const { return _listStones; }
    const std::shared_ptr<ListBuySpecial>& listBuy() const { return _listBuy; }
    const std::shared_ptr<plat::Button>& buttonTrade() const { return _buttonTrade; }
    // The list the body shows; none before the first showing.
    std::shared_ptr<plat::DisplayObject> listShown() const;
    std::string typeName() const override { return "SpriteMenuStonesHalloween"; }

private:
    void ensureBuilt();
    void showSelectedTab();
    void showCandies();
    void showShop();
    void showInBody(const std::shared_ptr<plat::DisplayObject>& list);
    void buildSaleHeader();
    void buildTradeButton();

    SpecialDataHalloween& _specialdata;
    std::vector<Kbuybag*> _rgkbuybag;
    bool _fShopFirst;
    bool _fBuilt = false;
    std::shared_ptr<ListStonesSimple> _listStones;
    std::shared_ptr<ListBuySpecial> _listBuy;
    std::shared_ptr<plat::Sprite> _spriteTrade;
    std::shared_ptr<plat::Button> _buttonTrade;
    std::shared_ptr<SpriteSaleBuyHeader> _spriteSale;
    plat::ScopedListener _listenSaleStart;
    plat::ScopedListener _listenSaleEnd;
    std::shared_ptr<CandyUpsell> _upsell;
    bool _fUpsellScheduled = false;
};
