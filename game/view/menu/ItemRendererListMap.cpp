/*
 * Fills one row per treasure map, adding a distance label and a check button to the standard row.
 * When a new item arrives the base class calls build, which copies the map, the close function and
 * the selectable flag out of the item; onChoose later acts on those copies. The picker waiting for
 * a map sits in the static SpriteMenuTreasure::callbackChooseMap, shared by the rows, and the
 * first choice takes it.
 */
#include "view/menu/ItemRendererListMap.h"

#include <utility>

#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/treasure/MapTreasure.h"
#include "view/helpers/DisplayH.h"
#include "platform/display/Button.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "view/menu/SpriteMenuTreasure.h"

namespace {
double s() { return AssetScale::scale(); }
constexpr double kButtonScale = 1.2;
}  // namespace

ItemRendererListMap::ItemRendererListMap(AssetStore& assetman) : ItemRendererVH(assetman, false, false) {}

std::string ItemRendererListMap::stMeters(const MapTreasure& map) { return Kfont::formatInteger(map.metersAway()) + " M"; }

void ItemRendererListMap::initialize() {
    ItemRendererVH::initialize();
    const plat::Rect bg = _imageBg->getBounds(_sprite.get());
    _labelDistance = DisplayH::makeTextFieldSmall("?", 80 / s(), Kfont::KoriganBold);
    _labelDistance->setName("mapDistance");
    _labelDistance->setPosition(0.27 * bg.width, bg.y + 0.35 * bg.height);
    _sprite->addChild(_labelDistance);
    const double dxTouch = 20 / s();
    _buttonChoose = DisplayH::makeButtonCheck(dxTouch, dxTouch);
    _buttonChoose->setName("mapChoose");
    _buttonChoose->setScale(kButtonScale);
    _buttonChoose->setPosition(bg.right() - 1.1 * _buttonChoose->width(), bg.y + (bg.height - _buttonChoose->height()) / 2);
    _buttonChoose->addEventListener(plat::events::kTriggered, [this](plat::Event&) { onChoose(); });
    _sprite->addChild(_buttonChoose);
}

std::vector<const plat::DisplayObject*> ItemRendererListMap::rgdobKeep() const {
    return {_labelDistance.get(), _buttonChoose.get()};
}

void ItemRendererListMap::build() {
    // An item of another type gives null here, which leaves the row with no map, no close function
    // and a hidden button.
    const auto* item = dynamic_cast<const ItemMap*>(_dataPrev.get());
    _map = item ? item->map : nullptr;
    _onClose = item ? item->onClose : nullptr;
    _fSelectable = item && item->fSelectable;
    ItemRendererVH::build();
    _buttonChoose->setVisible(_fSelectable);
    if (_map) _labelDistance->setText(stMeters(*_map));
}

void ItemRendererListMap::onChoose() {
    if (!_fSelectable || !_map) return;
    // Cleared before it runs, so a second tap finds no callback, and a new one set during the call
    // is not wiped afterwards.
    auto callback = std::exchange(SpriteMenuTreasure::callbackChooseMap, nullptr);
    // Held in locals because a rebuild during the callback would change the members.
    MapTreasure* map = _map;
    auto close = _onClose;
    if (callback) callback(*map);
    if (close) close();
}

void ItemRendererListMap::disposeExtra() {
    if (_buttonChoose) _buttonChoose->dispose();
    ItemRendererVH::disposeExtra();
}
