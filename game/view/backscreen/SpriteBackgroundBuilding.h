#pragma once
#include <string>

#include "view/backscreen/KspriteBackground.h"
#include "view/backscreen/SpriteBackground.h"

class Building;

// The scene of a building under construction.
class SpriteBackgroundBuilding : public SpriteBackground {
public:
    SpriteBackgroundBuilding(Building& building, PopupFunction functionPopup, double dy)
        : SpriteBackground(KspriteBackground::Building, std::move(functionPopup), dy), _building(&building) {}
    Building& building() const { return *_building; }
    bool compareAssets(const SpriteBackground& other) const override {
        const auto* building = dynamic_cast<const SpriteBackgroundBuilding*>(&other);
        return building && building->_building == _building;
    }
    std::string typeName() const override { return "SpriteBackgroundBuilding"; }

private:
    Building* _building;
};
