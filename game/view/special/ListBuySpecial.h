#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "view/menu/ListBuy.h"
#include "view/menu/ListVH.h"

namespace plat {
class Texture;
}  // namespace plat
class Kbuybag;

// A row of an event's shop: its price button asks the store for the bag only while the running
// event sells it.
class ItemRendererListBuySpecial : public ItemRendererListBuy {
public:
    using ItemRendererListBuy::ItemRendererListBuy;
    std::string typeName() const override { return "ItemRendererListBuySpecial"; }

protected:
    void onBuy() override;
};

// An event's shop: a row for each of the bags it lists now, in its order, each drawn with the
// picture given. The store is asked for the prices the first time the list shows.
class ListBuySpecial : public ListVH {
public:
    ListBuySpecial(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context, double width, double height,
                   std::function<void()> functionClose, std::vector<Kbuybag*> rgkbuybag,
                   std::shared_ptr<plat::Texture> texturePicture);

    void initData() override;
    std::string typeName() const override { return "ListBuySpecial"; }

private:
    std::vector<Kbuybag*> _rgkbuybag;
    std::shared_ptr<plat::Texture> _texturePicture;
    bool _fPricesAsked = false;
};
