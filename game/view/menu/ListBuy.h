#pragma once
#include <functional>

#include "view/menu/ListVH.h"

// The gem shop list: the shop's bags of gems and stones.
// Its bags come with the shop; until then it is an empty list.
class ListBuy : public ListVH {
public:
    ListBuy(AssetStore& assetman, double width, double height, std::function<void()> /*functionClose*/)
        : ListVH(assetman, width, height) {}

    // Refreshes the first row.
    void updateFirst() {}
    void initData() override {}
    std::string typeName() const override { return "ListBuy"; }
};
