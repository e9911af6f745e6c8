#pragma once
#include <string>

#include "platform/display/Sprite.h"

class Building;

// What a finished building's row in the Updates inbox says: that it was completed, to go and see
// it, and how many workers came back from it, one line under the other. A refinery of recipes
// says nothing: its work goes on.
class SpriteBuildingComplete : public plat::Sprite {
public:
    // A width of -1 is 0.45 of the stage's.
    explicit SpriteBuildingComplete(const Building& building, double width = -1);
    std::string typeName() const override { return "SpriteBuildingComplete"; }
};
