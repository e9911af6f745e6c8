#include "view/menu/SpriteMenuBuy2.h"

#include "view/menu/ListBuy.h"

SpriteMenuBuy2::SpriteMenuBuy2(AssetStore& assetman) : SpriteMenuBackground(assetman) {
    _listBuy = std::make_shared<ListBuy>(_assetman, widthMax(), heightMax(), [this] { close(); });
    addSpriteToMain(_listBuy);
}

void SpriteMenuBuy2::reinit() { _listBuy->update(); }
