/*
 * Keeps a resource list laid over a panel whose vertical scale says how much of the menu is shown.
 * Shortening or restoring the menu changes that scale, and fitList() then derives the list's
 * height and the close button's place from it. The picker's callback and allowed rows are static,
 * so constructing or updating one such menu replaces them for all.
 */
#include "view/menu/SpriteMenuResources.h"

#include <algorithm>

#include "platform/display/Button.h"
#include "view/menu/ListResources.h"

SpriteMenuResources::SpriteMenuResources(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context,
                                         CallbackChoose callbackKresourceChoose,
                                         std::vector<Kresource*> rgkresourceAllow,
                                         std::vector<Kresource*> rgkresourceTotal)
    : SpriteMenuBackground(assetman, context) {
    _callbackKresourceChoose = std::move(callbackKresourceChoose);
    _rgkresourceAllow = std::move(rgkresourceAllow);
    _listResources = std::make_shared<ListResources>(_assetman, context, widthMax(), 0.9 * dyFull(),
                                                     [this] { close(); }, std::move(rgkresourceTotal));
    _listResources->setPosition(_spriteMain->x(), _spriteMain->y() + 0.055 * dyFull());
    // Above the panel, not in it: the panel is squeezed when the menu is shortened, the list is not.
    addChildAt(_listResources, getChildIndex(_spriteMain.get()) + 1);
    fitList();
}

void SpriteMenuResources::update(CallbackChoose callbackKresourceChoose, std::vector<Kresource*> rgkresourceAllow) {
    // Both are stored before the list is refreshed, so that its rows read the new picker.
    _callbackKresourceChoose = std::move(callbackKresourceChoose);
    _rgkresourceAllow = std::move(rgkresourceAllow);
    _listResources->update(false);
}

void SpriteMenuResources::moveUp(double dyBottom) {
    // With a full height of 1000, y() at 0 and dyBottom at 600 the scale becomes 0.6; room beyond
    // the full height leaves it at 1. dyFull() divides the present scale out, so repeated calls
    // don't compound.
    _spriteMain->setScaleY(std::min(1.0, std::max(0.0, dyBottom - y()) / dyFull()));
    // Above a bottom menu that menu's own close button serves.
    _buttonClose->removeFromParent();
    fitList();
}

void SpriteMenuResources::moveDown() {
    _spriteMain->setScaleY(1);
    addChild(_buttonClose);
    fitList();
}

void SpriteMenuResources::fitList() {
    const double dyShown = _spriteMain->height();
    // Continuing that example, a shown height of 600 less 100 for the margins leaves the list 500.
    // Its width stays.
    _listResources->setSize(_listResources->viewWidth(), std::max(0.0, dyShown - 0.1 * dyFull()));
    // Hanging over the panel's lower edge, at its right end.
    const plat::Rect panel = _spriteMain->getBounds(this);
    _buttonClose->setPosition(panel.right() - _buttonClose->width(), panel.bottom() - _buttonClose->height() / 2.3);
}
