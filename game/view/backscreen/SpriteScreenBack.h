#pragma once
#include <memory>

#include "platform/display/Sprite.h"

// The scene layer behind the HUD. Its scenes come with the scene screens.
class SpriteScreenBack : public plat::Sprite {
public:
    static const std::shared_ptr<SpriteScreenBack>& inst() {
        static const auto layer = std::make_shared<SpriteScreenBack>();
        return layer;
    }
    std::string typeName() const override { return "SpriteScreenBack"; }
};
