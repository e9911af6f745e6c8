#pragma once
#include <functional>

#include "platform/display/Sprite.h"

class AssetStore;
class Building;
class Kbuildable;

// The ship slots of a ship kind. The slots come with the ships' own menus; until then the list
// shows none and so chooses nothing.
class ListShip : public plat::Sprite {
public:
    ListShip(AssetStore& assetman, Kbuildable& kship, double height, double width,
             std::function<void(int level)> functionChooseBuilding,
             std::function<void(Building& building)> functionChoosePlayerBuilding, int iitemDefault = 0)
        : _kship(&kship) {
        (void)assetman, (void)height, (void)width, (void)functionChooseBuilding, (void)functionChoosePlayerBuilding,
            (void)iitemDefault;
    }
    void updateShip(Kbuildable& kship, int iitemDefault = 0) {
        _kship = &kship;
        (void)iitemDefault;
    }
    Kbuildable& kship() const { return *_kship; }
    std::string typeName() const override { return "ListShip"; }

private:
    Kbuildable* _kship;
};
