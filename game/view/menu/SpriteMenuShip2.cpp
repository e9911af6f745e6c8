/*
 * Fills the menu's body with the ship grid at construction and adds its single tab when the menu
 * itself first reaches the stage.
 */
#include "view/menu/SpriteMenuShip2.h"

#include "assets/KlabelTabbar.h"
#include "view/menu/ListShip2.h"

SpriteMenuShip2::SpriteMenuShip2(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context)
    : SpriteMenuBackground(assetman, context) {
    _listShips = std::make_shared<ListShip2>(_assetman, context, widthMax(), heightMax());
    addSpriteToMain(_listShips);
    _listenAdded = plat::ScopedListener(*this, plat::events::kAddedToStage, [this](plat::Event& event) {
        if (event.target() != this) return;
        buildTabbar({MenuTab{&KlabelTabbar::Ships}});
        // Ends the listening after the first time, so reopening builds no second tab bar.
        _listenAdded.reset();
    });
}
