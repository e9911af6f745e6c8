/*
 * Shows the city list under a single tab and drops callbackCity when a shown menu closes.
 */
#include "view/menu/SpriteMenuCities.h"

#include "assets/KlabelTabbar.h"
#include "view/menu/ListCity.h"

SpriteMenuCities::SpriteMenuCities(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context)
    : SpriteMenuBackground(assetman, context) {
    _listCity = std::make_shared<ListCity>(_assetman, context, widthMax(), heightMax(), [this] { close(); });
    _listCity->validate();
    addSpriteToMain(_listCity);
    addEventListener(plat::events::kAddedToStage, [this](plat::Event& event) {
        // The flag keeps later showings from rebuilding the bar.
        if (event.target() != this || _fTabbarBuilt) return;
        _fTabbarBuilt = true;
        buildTabbar({MenuTab{&KlabelTabbar::Cities}});
    });
}

void SpriteMenuCities::reinit() { _listCity->update(); }

void SpriteMenuCities::close() {
    // Closing a menu that isn't on display leaves the callback in place.
    if (parent()) callbackCity = nullptr;
    SpriteMenuBackground::close();
}
