#pragma once
#include <functional>
#include <memory>

#include "platform/core/EventDispatcher.h"
#include "view/menu/ListVH.h"

class Building;
class Kbuildable;
namespace plat {
class ToggleGroup;
}

// The slots of one ship kind as level tiles: one per ship the kind allows, the player's ships
// first and then the free places, or a single tile for one ship or one free place. Its group
// selects the first tile drawn, so the list reports a choice as soon as it is filled: a free
// place calls back with level 0, a ship's tile with the ship. A ship's tile carries the ship's
// live information. The tiles are only held while the list is on the stage.
class ListShip : public ListVH {
public:
    using FunctionChooseEmptyShip = std::function<void(int level)>;
    using FunctionChoosePlayerShip = std::function<void(Building& ship)>;
    // The one ship (none: the kind's first free place) of a single-tile list.
    struct ShowOne {
        Building* ship = nullptr;
    };

    // A ship kind has no default level: which tile ends selected follows from the drawing order.
    ListShip(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context, Kbuildable& kship, double height,
             double width, FunctionChooseEmptyShip functionChooseEmptyShip,
             FunctionChoosePlayerShip functionChoosePlayerShip, int level = 0);
    ListShip(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context, Kbuildable& kship, double height,
             double width, FunctionChooseEmptyShip functionChooseEmptyShip,
             FunctionChoosePlayerShip functionChoosePlayerShip, ShowOne one);
    ~ListShip() override;

    // Every tile of the kind.
    void updateShip(Kbuildable& kship, int level = 0);
    void updateShip(Kbuildable& kship, ShowOne one);
    void initData() override;

    Kbuildable& kship() const { return *_kship; }
    bool fShowOne() const { return _fShowOne; }
    const std::shared_ptr<plat::ToggleGroup>& toggleGroup() const { return _toggleGroup; }
    std::string typeName() const override { return "ListShip"; }

private:
    ListShip(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context, Kbuildable& kship, double height,
             double width, FunctionChooseEmptyShip functionChooseEmptyShip,
             FunctionChoosePlayerShip functionChoosePlayerShip, bool fShowOne, Building* ship);
    void refill(Kbuildable& kship, bool fShowOne, Building* ship);

    Kbuildable* _kship;
    bool _fShowOne = false;
    Building* _ship = nullptr;
    FunctionChooseEmptyShip _functionChooseEmptyShip;
    FunctionChoosePlayerShip _functionChoosePlayerShip;
    std::shared_ptr<plat::ToggleGroup> _toggleGroup;
    plat::ScopedListener _listenSelect, _listenRemoved;
};
