#pragma once
#include <memory>
#include <string>

#include "view/backscreen/SpriteClickable.h"

class Building;

namespace plat {
class Image;
}

// The picture of a building under construction: a dark silhouette of the level with the built
// share of the real picture over it, growing from the bottom as the building is paid.
class SpriteClickableBuild : public SpriteClickable {
public:
    SpriteClickableBuild(Building& building, AssetBlock& assetblock, Callback functionOnTouch);
    Building& getBuilding() const { return *_building; }
    // Shows the share paid by now.
    void update();
    // The fraction of the height shown built.
    double fractionDrawn() const { return _fractionDrawn; }
    std::string typeName() const override { return "SpriteClickableBuild"; }

protected:
    void addPicture(std::shared_ptr<plat::DisplayObject> picture) override;

private:
    Building* _building;
    std::shared_ptr<plat::Image> _imageLevel;
    std::shared_ptr<plat::Image> _imageBuilt;
    double _fractionDrawn = 0;
};
