#pragma once
#include <functional>
#include <memory>
#include <string>

#include "view/menu/ListVH.h"

struct ScreenContext;

// The player's cities, nearest first; sorting leaves the player's own list in that order too. A
// row goes to its city on the screen manager of the context the list was made for.
class ListCity : public ListVH {
public:
    ListCity(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context, double width, double height,
             std::function<void()> callbackClose);
    void initData() override;
    std::string typeName() const override { return "ListCity"; }

private:
    std::function<void()> _callbackClose;
    // Held weakly: the context's HUD holds the menu that holds the list.
    std::weak_ptr<ScreenContext> _context;
};
