/*
 * Makes one row for each of the player's treasure maps, with its text set at once and its picture
 * fetched only when functionDobIcon is called. Whether rows can be selected is read from
 * SpriteMenuTreasure::callbackChooseMap during the fill, so that callback must be set before the
 * list is made.
 */
#include "view/menu/ListMaps.h"

#include <algorithm>

#include "assets/AssetBlock.h"
#include "assets/AssetBlockFamily.h"
#include "assets/AssetScale.h"
#include "data/Player.h"
#include "data/treasure/MapTreasure.h"
#include "platform/display/Image.h"
#include "view/backscreen/SpriteBackgroundCity.h"
#include "view/menu/ItemRendererListMap.h"
#include "view/menu/SpriteMenuTreasure.h"

ListMaps::ListMaps(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context, double width, double height,
                   std::function<void()> onClose)
    : ListVH(assetman, context, width, height), _onClose(std::move(onClose)) {
    setItemRendererFactory([this] { return std::make_shared<ItemRendererListMap>(_assetman); });
    initData();
    addEventListener(plat::events::kRemovedFromStage, [this](plat::Event& event) {
        if (event.target() != this) return;
        // Cleared before update, because a new fill reads it to decide on selectable rows.
        SpriteMenuTreasure::callbackChooseMap = nullptr;
        update();
    });
}

void ListMaps::initData() {
    auto& rgmap = Player::inst().rgmap;
    // The sort is stable, so maps equally far away keep their order between fills.
    std::stable_sort(rgmap.begin(), rgmap.end(),
                     [](const auto& a, const auto& b) { return a->metersAway() < b->metersAway(); });
    const bool fSelectable = static_cast<bool>(SpriteMenuTreasure::callbackChooseMap);
    for (const auto& map : rgmap) {
        auto item = std::make_shared<ItemMap>();
        // A plain pointer: the map must stay in the player's list as long as a row uses it.
        item->map = map.get();
        item->onClose = _onClose;
        item->fSelectable = fSelectable;
        item->text = ItemRendererListMap::stMeters(*map);
        item->functionDobIcon = [](ItemVH::Deliver deliver) {
            auto arrive = [deliver = std::move(deliver)](std::shared_ptr<plat::DisplayObject> picture) {
                deliver(std::move(picture));
            };
            AssetBlock& pictures = SpriteBackgroundCity::pictures();
            constexpr int iasset = AssetBlockCity::iassetMap;
            if (SpriteBackgroundCity::pictureSource) SpriteBackgroundCity::pictureSource(pictures, iasset, arrive);
            else pictures.getImage(iasset, AssetScale::Medium, false, arrive);
        };
        _listcollection->add(std::move(item));
    }
}
