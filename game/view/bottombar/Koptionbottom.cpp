/*
 * Defines the options of the base game's bottom bar as static objects and lists them in bar order.
 * Code tells them apart by address, as when a button compares its option with Cart, while the bar
 * looks its buttons up by the name given here.
 */
#include "view/bottombar/Koptionbottom.h"

#include <utility>

#include "view/menu/SpriteMenuBuilding.h"
#include "view/menu/SpriteMenuBuy2.h"
#include "view/menu/SpriteMenuCities.h"
#include "view/menu/SpriteMenuMine.h"
#include "view/menu/SpriteMenuShip2.h"
#include "view/menu/SpriteMenuTreasure.h"
#include "view/menu/SpriteMenuUpdates.h"
#include "view/menu/SpriteMenuWorkers.h"

Koptionbottom Koptionbottom::Build("Build", "Button_Build", MenuClass::of<SpriteMenuBuilding>());
Koptionbottom Koptionbottom::Ships("Ships", "Button_Ships", MenuClass::of<SpriteMenuShip2>());
Koptionbottom Koptionbottom::Mines("Mines", "Button_Mines", MenuClass::of<SpriteMenuMine>());
Koptionbottom Koptionbottom::Treasure("Treasure", "Button_Treasure", MenuClass::of<SpriteMenuTreasure>());
Koptionbottom Koptionbottom::Cities("Cities", "Button_Cities", MenuClass::of<SpriteMenuCities>());
Koptionbottom Koptionbottom::Workers("Workers", "Button_Workers", MenuClass::of<SpriteMenuWorkers>());
Koptionbottom Koptionbottom::Updates("Updates", "Button_Updates", MenuClass::of<SpriteMenuUpdates>());
// Its picture is a single one beside the atlas, set when its button is built.
Koptionbottom Koptionbottom::Cart("Cart", std::nullopt, MenuClass::of<SpriteMenuBuy2>());

// The bar compares its own list with this one entry by entry to tell whether it is the base bar,
// so order and length matter. The bar's spacing also counts on eight entries.
const std::vector<Koptionbottom*>& Koptionbottom::rgoption() {
    static const std::vector<Koptionbottom*> options{&Build, &Ships, &Mines, &Treasure, &Cities, &Workers, &Updates, &Cart};
    return options;
}

// An option without a texture name, a picture or a fallback object still works: its button then
// shows the Cities picture.
Koptionbottom::Koptionbottom(std::string name, std::optional<std::string> textureName, std::optional<MenuClass> menu,
                             std::shared_ptr<plat::Texture> picture, bool fNotify,
                             std::shared_ptr<plat::DisplayObject> dobFallback)
    : stname(std::move(name)),
      sttexture(std::move(textureName)),
      classMenu(std::move(menu)),
      texture(std::move(picture)),
      fSpriteNotify(fNotify),
      dobDefault(std::move(dobFallback)) {}
