#include "view/menu/SpriteMenuResources.h"

#include <algorithm>

#include "view/menu/ListResources.h"

SpriteMenuResources::SpriteMenuResources(AssetStore& assetman) : SpriteMenuBackground(assetman) {
    _listResources = std::make_shared<ListResources>(_assetman, widthMax(), 0.9 * dyFull());
    _listResources->setPosition(_spriteMain->x(), _spriteMain->y() + 0.055 * dyFull());
    // Above the panel, not in it: the panel is squeezed when the menu is shortened, the list is not.
    addChildAt(_listResources, getChildIndex(_spriteMain.get()) + 1);
    fitList();
}

void SpriteMenuResources::moveUp(double dyBottom) {
    _spriteMain->setScaleY(std::min(1.0, std::max(0.0, dyBottom - y()) / dyFull()));
    fitList();
}

void SpriteMenuResources::moveDown() {
    _spriteMain->setScaleY(1);
    fitList();
}

void SpriteMenuResources::fitList() {
    const double dyShown = _spriteMain->height();
    _listResources->setSize(_listResources->viewWidth(), std::max(0.0, dyShown - 0.1 * dyFull()));
}
