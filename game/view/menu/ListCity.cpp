/*
 * Lists the player's cities by distance and gives each row its name, its picture loader and what
 * it needs to react to a tap. The rows point into Player's city list, so those cities must outlive
 * them.
 */
#include "view/menu/ListCity.h"

#include <algorithm>

#include "assets/AssetBlock.h"
#include "assets/AssetScale.h"
#include "data/Player.h"
#include "data/city/City.h"
#include "data/city/Kcity.h"
#include "platform/display/Image.h"
#include "view/backscreen/SpriteBackgroundCity.h"
#include "view/menu/ItemRendererCity.h"
#include "view/menu/SpriteMenuCities.h"

ListCity::ListCity(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context, double width, double height,
                   std::function<void()> callbackClose)
    : ListVH(assetman, context, width, height), _callbackClose(std::move(callbackClose)), _context(context) {
    // The context is locked when a row is made, so a row made after the context has gone gets a
    // null one.
    setItemRendererFactory([this] { return std::make_shared<ItemRendererCity>(_assetman, _context.lock()); });
    initData();
}

void ListCity::initData() {
    auto& rgcity = Player::inst().rgcity;
    // Distances of 120, 40 and 900 end up as 40, 120, 900; cities equally far away keep their
    // order.
    std::stable_sort(rgcity.begin(), rgcity.end(),
                     [](const auto& a, const auto& b) { return a->metersAway() < b->metersAway(); });
    // Read once for the whole pass: setting or clearing the callback later does not change rows
    // already made.
    const bool fSelectable = static_cast<bool>(SpriteMenuCities::callbackCity);
    for (const auto& city : rgcity) {
        auto item = std::make_shared<ItemCity>();
        item->city = city.get();
        item->onClose = _callbackClose;
        item->fSelectable = fSelectable;
        item->text = city->kcity().nameDisplay();
        const int iasset = city->kcity().iasset();
        item->functionDobIcon = [iasset](ItemVH::Deliver deliver) {
            auto arrive = [deliver = std::move(deliver)](std::shared_ptr<plat::DisplayObject> picture) {
                deliver(std::move(picture));
            };
            // A picture source, when set, takes over the loading; otherwise the small picture
            // comes from the shared block. Both hand their result to the same function.
            if (SpriteBackgroundCity::pictureSource) SpriteBackgroundCity::pictureSource(SpriteBackgroundCity::pictures(), iasset, arrive);
            else SpriteBackgroundCity::pictures().getImage(iasset, AssetScale::Small, false, arrive);
        };
        _listcollection->add(std::move(item));
    }
}
