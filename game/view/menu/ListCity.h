#pragma once
#include <functional>
#include <string>

#include "view/menu/ListVH.h"

// The player's cities, nearest first; sorting leaves the player's own list in that order too.
class ListCity : public ListVH {
public:
    ListCity(AssetStore& assetman, double width, double height, std::function<void()> callbackClose);
    void initData() override;
    std::string typeName() const override { return "ListCity"; }

private:
    std::function<void()> _callbackClose;
};
