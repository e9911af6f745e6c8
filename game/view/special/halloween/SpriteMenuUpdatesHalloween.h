#pragma once
#include <memory>
#include <string>

#include "view/menu/SpriteMenuUpdates.h"

class ListUpdatesH;
class SpecialDataHalloween;

// The Halloween event's Updates menu: the event's inbox under its badge, and the event's leaderboard.
class SpriteMenuUpdatesHalloween : public SpriteMenuUpdates {
public:
    SpriteMenuUpdatesHalloween(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context,
                               SpecialDataHalloween& data);

    std::shared_ptr<ListUpdatesH> listUpdatesH() const;
    std::string typeName() const override { return "SpriteMenuUpdatesHalloween"; }
};
