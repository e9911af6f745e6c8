/*
 * Fills a list with tiles for one ship kind and passes the selected tile on through one of two
 * callbacks. The constructor and refill() both store the kind and mode, clear the static selection
 * flag, build the items in initData() and draw them at once with validate(). Each item carries the
 * list's toggle group, and the selection that group reports goes to the ship callback or to the
 * free-place callback.
 */
#include "view/menu/ListShip.h"

#include <any>

#include "assets/AssetScale.h"
#include "data/Player.h"
#include "data/building/Building.h"
#include "data/building/Kbuildable.h"
#include "platform/ui/ToggleGroup.h"
#include "view/menu/BuildablePictures.h"
#include "view/menu/ItemRendererBuildLevel.h"

ListShip::ListShip(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context, Kbuildable& kship,
                   double height, double width, FunctionChooseEmptyShip functionChooseEmptyShip,
                   FunctionChoosePlayerShip functionChoosePlayerShip, int /*level*/)
    : ListShip(assetman, context, kship, height, width, std::move(functionChooseEmptyShip),
               std::move(functionChoosePlayerShip), false, nullptr) {}

ListShip::ListShip(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context, Kbuildable& kship,
                   double height, double width, FunctionChooseEmptyShip functionChooseEmptyShip,
                   FunctionChoosePlayerShip functionChoosePlayerShip, ShowOne one)
    : ListShip(assetman, context, kship, height, width, std::move(functionChooseEmptyShip),
               std::move(functionChoosePlayerShip), true, one.ship) {}

ListShip::ListShip(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context, Kbuildable& kship,
                   double height, double width, FunctionChooseEmptyShip functionChooseEmptyShip,
                   FunctionChoosePlayerShip functionChoosePlayerShip, bool fShowOne, Building* ship)
    : ListVH(assetman, context, width, height),
      _kship(&kship),
      _fShowOne(fShowOne),
      _ship(ship),
      _functionChooseEmptyShip(std::move(functionChooseEmptyShip)),
      _functionChoosePlayerShip(std::move(functionChoosePlayerShip)),
      _toggleGroup(std::make_shared<plat::ToggleGroup>()) {
    // The flag belongs to the renderer class, not to this list, so a value left by an earlier fill
    // would carry over into this one.
    ItemRendererBuildLevel::fSelected = false;
    setItemRendererFactory([] { return std::make_shared<ItemRendererBuildLevel>(); });
    _listenSelect = plat::ScopedListener(*_toggleGroup, ItemRendererBuildLevel::EVENT_SELECT, [this](plat::Event& e) {
        const auto* choice = std::any_cast<LevelChoice>(&e.data());
        // The pointer form of any_cast gives null for data of another type, so such an event is
        // ignored.
        if (!choice) return;
        if (choice->building) {
            if (_functionChoosePlayerShip) _functionChoosePlayerShip(*choice->building);
        } else if (_functionChooseEmptyShip) {
            _functionChooseEmptyShip(0);
        }
    });
    _listenRemoved = plat::ScopedListener(*this, plat::events::kRemovedFromStage, [this](plat::Event& event) {
        // An event whose target is something inside the list must not empty it.
        if (event.target() != this) return;
        _listcollection->removeAll();
        _toggleGroup->removeAllItems();
    });
    // The select listener is already in place here, because drawing the tiles can select one and
    // run a callback before the constructor returns.
    initData();
    validate();
}

ListShip::~ListShip() {
    // The listener goes first, so emptying the group cannot run a callback from a list being
    // destroyed.
    _listenSelect.reset();
    _toggleGroup->removeAllItems();
}

void ListShip::updateShip(Kbuildable& kship, int /*level*/) {
    refill(kship, false, nullptr);
}

void ListShip::updateShip(Kbuildable& kship, ShowOne one) { refill(kship, true, one.ship); }

void ListShip::refill(Kbuildable& kship, bool fShowOne, Building* ship) {
    _listcollection->removeAll();
    _toggleGroup->removeAllItems();
    _kship = &kship;
    _fShowOne = fShowOne;
    _ship = ship;
    ItemRendererBuildLevel::fSelected = false;
    initData();
    validate();
}

void ListShip::initData() {
    Kbuildable& kship = *_kship;
    auto itemShip = [this](Building& ship) {
        auto item = std::make_shared<ItemBuildLevel>();
        item->building = &ship;
        item->kbuildable = &ship.getKbuildable();
        item->level = ship.level();
        item->toggleGroup = _toggleGroup;
        // The picture is built when asked for; the ship is held by reference and must outlive the
        // item.
        item->functionBuildSprite = [&ship](ItemBuildLevel::Deliver deliver) {
            BuildablePictures::getBuilding(ship, std::move(deliver));
        };
        return item;
    };
    auto itemFree = [this, &kship](int iFirst) {
        auto item = std::make_shared<ItemBuildLevel>();
        item->kbuildable = &kship;
        item->level = 0;
        item->iFirst = iFirst;
        item->toggleGroup = _toggleGroup;
        item->functionBuildSprite = [&kship](ItemBuildLevel::Deliver deliver) {
            BuildablePictures::getSilhouette(kship, 0, AssetScale::Small, std::move(deliver));
        };
        return item;
    };
    if (_fShowOne) {
        if (_ship)
            _listcollection->add(itemShip(*_ship));
        else
            _listcollection->add(itemFree(0));
        return;
    }
    // With maxCanBuild 3 and two ships, places 0 and 1 show the ships and place 2 is free with
    // iFirst 2. Ships beyond maxCanBuild get no tile, and a maximum of 0 gives an empty list.
    const auto ships = Player::inst().findShips(kship);
    for (int i = 0; i < kship.maxCanBuild; ++i) {
        if (static_cast<std::size_t>(i) < ships.size())
            _listcollection->add(itemShip(*ships[static_cast<std::size_t>(i)]));
        else
            _listcollection->add(itemFree(i));
    }
}
