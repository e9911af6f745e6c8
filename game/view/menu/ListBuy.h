#pragma once
#include <functional>
#include <memory>

#include "platform/core/EventDispatcher.h"
#include "view/menu/ItemRendererVH.h"
#include "view/menu/ListVH.h"

class Kbuybag;
namespace plat {
class Button;
class TextField;
}  // namespace plat

// A row item of the shop: a bag, item or pack for sale, none for the daily free gem, or the
// notice about ads.
struct ItemBuy : ItemVH {
    const Kbuybag* kbuybag = nullptr;
    bool fAdNotice = false;
};

// One offer: its picture, name and what it holds, and a button with its price that buys it from
// the store (or Collect, for the free gem); or the notice that any purchase ends the ads.
class ItemRendererListBuy : public ItemRendererVH {
public:
    ItemRendererListBuy(AssetStore& assetman, std::function<void()> functionClose);

    const Kbuybag* kbuybag() const { return _kbuybag; }
    const std::shared_ptr<plat::Button>& buttonBuy() const { return _buttonBuy; }
    std::string typeName() const override { return "ItemRendererListBuy"; }

protected:
    void build() override;
    // The price button's tap: the store is asked for the bag, or the free gem is collected.
    virtual void onBuy();
    const std::function<void()>& functionClose() const { return _functionClose; }

private:
    void buildAdNotice();

    const Kbuybag* _kbuybag = nullptr;
    std::function<void()> _functionClose;
    std::shared_ptr<plat::Button> _buttonBuy;
};

// The gem shop: a notice above the offers while forced ads are shown, the free gem while one is
// ready, the starter pack while its offer runs, the gem bags, then the items the player can still
// buy. Follows the free gem, the starter pack and the flash sales, which double what bags hold.
class ListBuy : public ListVH {
public:
    ListBuy(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context, double width, double height,
            std::function<void()> functionClose);

    // Refreshes the first row, where the free gem and the starter pack come and go.
    void updateFirst() { update(); }
    void initData() override;
    std::string typeName() const override { return "ListBuy"; }

private:
    void updateSoon();

    std::function<void()> _functionClose;
    plat::ScopedListener _listenFreeGem;
    plat::ScopedListener _listenStarterPack;
    plat::ScopedListener _listenSaleStart;
    plat::ScopedListener _listenSaleEnd;
    // The store is asked for its prices once, when the shop first shows.
    bool _fPricesAsked = false;
};
