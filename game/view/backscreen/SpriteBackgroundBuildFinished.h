#pragma once
#include <string>

#include "view/backscreen/KspriteBackground.h"
#include "view/backscreen/SpriteBackground.h"

class Building;

// The scene of a finished building: for now its background alone.
class SpriteBackgroundBuildFinished : public SpriteBackground {
public:
    SpriteBackgroundBuildFinished(Building& building, PopupFunction functionPopup, double dy)
        : SpriteBackground(KspriteBackground::Building, std::move(functionPopup), dy), _building(&building) {}
    Building& building() const { return *_building; }
    bool compareAssets(const SpriteBackground& other) const override {
        const auto* finished = dynamic_cast<const SpriteBackgroundBuildFinished*>(&other);
        return finished && finished->_building == _building;
    }
    std::string typeName() const override { return "SpriteBackgroundBuildFinished"; }

private:
    Building* _building;
};
