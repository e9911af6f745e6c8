#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "view/menu/SpriteMenuBackground.h"

class Kresource;
class ListResources;

// The resources menu, dropping from the top; it may be open beside a bottom menu, and is then
// shortened to end above it. Each row's button leads to where its resource is made, or, while
// the menu is a picker, hands the resource to the picker's caller. The host hands the picker in
// at every opening, so a plain opening ends a picker left from before.
class SpriteMenuResources : public SpriteMenuBackground {
public:
    using CallbackChoose = std::function<void(Kresource&)>;

    // Set: the menu is a picker. Shared by the main and the event menus, like their rows' reading.
    static inline CallbackChoose _callbackKresourceChoose;
    // The rows that may show a button; empty: all.
    static inline std::vector<Kresource*> _rgkresourceAllow;

    // An empty list of resources lists the menu's usual ones.
    SpriteMenuResources(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context,
                        CallbackChoose callbackKresourceChoose = {}, std::vector<Kresource*> rgkresourceAllow = {},
                        std::vector<Kresource*> rgkresourceTotal = {});
    void update(CallbackChoose callbackKresourceChoose = {}, std::vector<Kresource*> rgkresourceAllow = {});
    // Ends above dyBottom, the top of the bottom menu, without its close button.
    void moveUp(double dyBottom);
    void moveDown();
    const std::shared_ptr<ListResources>& listResources() const { return _listResources; }
    std::string typeName() const override { return "SpriteMenuResources"; }

private:
    double dyFull() const { return _spriteMain->height() / _spriteMain->scaleY(); }
    // The list fills the panel's visible part below its top margin.
    void fitList();

    std::shared_ptr<ListResources> _listResources;
};
