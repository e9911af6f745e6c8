/*
 * Holds the gem list in the content slot and replaces the sale header on opening and on flash sale
 * events.
 */
#include "view/menu/SpriteMenuBuy2.h"

#include "helpers/Dispatcher.h"
#include "view/menu/ListBuy.h"
#include "view/menu/SpriteSaleBuyHeader.h"

SpriteMenuBuy2::SpriteMenuBuy2(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context)
    : SpriteMenuBackground(assetman, context) {
    _listBuy = std::make_shared<ListBuy>(_assetman, this->context(), widthMax(), heightMax(), [this] { close(); });
    addSpriteToMain(_listBuy);
    _listenSaleStart = Dispatcher::listen(hub::flashSaleStart, [this] { buildSaleHeader(); });
    _listenSaleEnd = Dispatcher::listen(hub::flashSaleEnd, [this] { buildSaleHeader(); });
    buildSaleHeader();
}

void SpriteMenuBuy2::reinit() {
    buildSaleHeader();
    _listBuy->update();
}

// The old header is handed over and the returned one kept, so _spriteSale names the current
// header; the panel's y tells where it belongs.
void SpriteMenuBuy2::buildSaleHeader() { _spriteSale = SpriteSaleBuyHeader::replaceIn(*this, _spriteSale, _spriteMain->y()); }
