#pragma once
#include <functional>
#include <memory>
#include <string>

#include "view/menu/ListVH.h"

// The player's treasure maps, nearest first; sorting leaves the player's own list in that order
// too. While the menu picks a map its rows carry a check button; once the list leaves the stage
// the pick is over and the rows are made again without one.
class ListMaps : public ListVH {
public:
    ListMaps(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context, double width, double height,
             std::function<void()> onClose);
    void initData() override;
    std::string typeName() const override { return "ListMaps"; }

private:
    std::function<void()> _onClose;
};
