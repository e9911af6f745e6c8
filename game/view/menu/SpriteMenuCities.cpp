#include "view/menu/SpriteMenuCities.h"

#include "assets/KlabelTabbar.h"
#include "view/menu/ListCity.h"

SpriteMenuCities::SpriteMenuCities(AssetStore& assetman) : SpriteMenuBackground(assetman) {
    _listCity = std::make_shared<ListCity>(_assetman, widthMax(), heightMax(), [this] { close(); });
    _listCity->validate();
    addSpriteToMain(_listCity);
    addEventListener(plat::events::kAddedToStage, [this](plat::Event& event) {
        if (event.target() != this || _fTabbarBuilt) return;
        _fTabbarBuilt = true;
        buildTabbar({MenuTab{&KlabelTabbar::Cities}});
    });
}

void SpriteMenuCities::reinit() { _listCity->update(); }

void SpriteMenuCities::close() {
    if (parent()) callbackCity = nullptr;
    SpriteMenuBackground::close();
}
