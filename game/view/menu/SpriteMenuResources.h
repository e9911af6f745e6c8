#pragma once
#include <memory>

#include "view/menu/SpriteMenuBackground.h"

class ListResources;

// The resources menu, dropping from the top; it may be open beside a bottom menu, and is then
// shortened to end above it. It lists the player's resources; the harvest and picker buttons of
// its rows come with the menu's own work.
class SpriteMenuResources : public SpriteMenuBackground {
public:
    explicit SpriteMenuResources(AssetStore& assetman);
    // Ends above dyBottom, the top of the bottom menu.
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
