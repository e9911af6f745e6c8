#pragma once
#include <memory>

#include "view/menu/SpriteMenuBackground.h"

class Kbuildable;
class SpriteBuildingData;

// The tab-less build menu of one kind: only its page, whose Back, Build and Use close the menu.
// Whoever opens it opens the resources menu beside it.
class SpriteMenuBuildingSingle : public SpriteMenuBackground {
public:
    SpriteMenuBuildingSingle(const Kbuildable& kbuildable, AssetStore& assetman,
                             const std::shared_ptr<ScreenContext>& context);

    const std::shared_ptr<SpriteBuildingData>& spriteBuildingData() const { return _spriteData; }
    std::string typeName() const override { return "SpriteMenuBuildingSingle"; }

private:
    const Kbuildable& _kbuildable;
    std::shared_ptr<SpriteBuildingData> _spriteData;
};
